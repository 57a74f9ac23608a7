#!/usr/bin/env bash
# The real game on an arena level: an imp standing idle with its back to
# the player, the imp turned on the player once it comes near, the imp
# dead after the crossbow's bolts. ZT_E2E_KEEP=FOLDER keeps the screenshots.
set -u
. "$(dirname "$0")/lib.sh"
arena() { "$MAKE_ARENA" "$1" "$GENERATED"; }
MAKE_ARENA=$2 GENERATED=$(dirname "$1")
start_game "$1" '[Zt]\nInstall=12\nQuality=0\nVideo=0\nWin=32\nMaxLevel=1\n' arena
focus_game

xdotool key Return; sleep 1       # the menu
xdotool key Return; sleep 3       # new game: the arena
xdotool key Return; sleep 0.5     # "Attempt 1"
take_shot 0 "the imp idle"
xdotool keydown Up; sleep 0.6; xdotool keyup Up; sleep 1
take_shot 1 "the imp turned on the player"
for bolt in 1 2 3; do xdotool keydown Control; sleep 0.2; xdotool keyup Control; sleep 1; done
sleep 1
take_shot 2 "the imp dead"
quit_game
! cmp -s "$game/BMP/zt-0.bmp" "$game/BMP/zt-1.bmp" || fail "the imp did not stir"
! cmp -s "$game/BMP/zt-1.bmp" "$game/BMP/zt-2.bmp" || fail "nothing happened to the imp"
echo "ok"
