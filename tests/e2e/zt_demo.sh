#!/usr/bin/env bash
# The real game left alone on the title plays demo 1 after five seconds;
# a key brings the menu. ZT_E2E_KEEP=FOLDER keeps the screenshots.
set -u
. "$(dirname "$0")/lib.sh"
start_game "$1" '[Zt]\nInstall=12\nQuality=0\nVideo=0\nWin=32\nMaxLevel=1\nMaxDemo=1\n'
focus_game
take_shot 0 "the title"
sleep 6
take_shot 1 "the demo"
xdotool key Up; sleep 1.5
take_shot 2 "the menu"
quit_game
differ() { ! cmp -s "$game/BMP/zt-$1.bmp" "$game/BMP/zt-$2.bmp" || fail "$3"; }
differ 0 1 "no demo after five seconds"
differ 1 2 "the key did not end the demo"
differ 0 2 "the key did not bring the menu"
echo "ok"
