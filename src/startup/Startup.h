#pragma once
// The game program's start-up and its outermost failure boundary.

// Runs the game on the installed platform; returns the exit code.
int RunGame();
