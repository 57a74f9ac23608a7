#!/usr/bin/env bash
# The real game left alone on the title plays demo 1 after five seconds;
# a key brings the menu. ZT_E2E_KEEP=FOLDER keeps the screenshots.
set -u
. "$(dirname "$0")/lib.sh"
start_game "$1" '[Zt]\nInstall=12\nQuality=0\nVideo=0\nWin=32\nMaxLevel=1\nMaxDemo=1\n'
focus_game
snap_settled "the title"; title=$shot
snap_until "the demo" other "$title"; demo=$shot
xdotool key Up
snap_until "the end of the demo" other "$demo"
snap_settled "the menu"
cmp -s "$shot" "$title" && fail "the key did not bring the menu"
quit_game
echo "ok"
