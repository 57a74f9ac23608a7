#!/usr/bin/env bash
# Keys sent to the real game play from the title into level 1 and back out
# to the menu; the game's own screenshots show each screen on the way.
# ZT_E2E_KEEP=FOLDER keeps the screenshots there.
set -u
. "$(dirname "$0")/lib.sh"
start_game "$1" '[Zt]\nInstall=12\nVideo=0\nWin=32\nMaxLevel=1\n'
focus_game

take_shot 0 "the title"
xdotool key Return; sleep 1
take_shot 1 "the menu"
xdotool key Return; sleep 3
take_shot 2 "level 1 with its attempt prompt"
xdotool key Return; sleep 0.5
xdotool keydown Up; sleep 1; xdotool keyup Up; sleep 0.5
take_shot 3 "level 1 after a walk"
xdotool key Escape; sleep 0.5
take_shot 4 "the exit prompt"
xdotool key Return; sleep 1.5
take_shot 5 "the menu again"
quit_game

differ() { ! cmp -s "$game/BMP/zt-$1.bmp" "$game/BMP/zt-$2.bmp" || fail "$3"; }
cmp -s "$game/BMP/zt-1.bmp" "$game/BMP/zt-5.bmp" || fail "the menu is not back as it was"
differ 0 1 "the menu did not open on the title"
differ 1 2 "no level after new game"
differ 2 3 "the walk changed nothing"
differ 3 4 "no exit prompt"
echo "ok"
