#!/usr/bin/env bash
# Keys sent to the real game play from the title into level 1 and back out
# to the menu; the game's own screenshots show each screen on the way, and
# each screen is awaited, not timed. ZT_E2E_KEEP=FOLDER keeps the
# screenshots.
set -u
. "$(dirname "$0")/lib.sh"
start_game "$1" '[Zt]\nInstall=12\nVideo=0\nWin=32\nMaxLevel=1\n'
focus_game

new_game "level 1"; level=$shot
xdotool key Return; nap 0.5
xdotool keydown Up; sleep 1; xdotool keyup Up
snap_until "level 1 after a walk" other "$level"
snap_settled "level 1 after a walk"; walked=$shot
xdotool key Escape
snap_until "the exit prompt" other "$walked"
xdotool key Return
snap_until "the menu as it was" same "$menu"
quit_game
echo "ok"
