#pragma once
// The game program's start-up and its outermost failure boundary.

// Runs the game on the installed platform; returns the exit code: 0 after
// a normal end, when the game is not installed and beside a running copy;
// 1 after a failure it reported (nothing is written after it).
int RunGame();
