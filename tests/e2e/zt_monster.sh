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

new_game "the arena"
xdotool key Return; nap 0.5     # "Attempt 1"
snap "the imp idle"; idle=$shot
xdotool keydown Up; sleep 0.6; xdotool keyup Up; nap 1
snap "the imp turned on the player"; turned=$shot
for bolt in 1 2 3; do xdotool keydown Control; sleep 0.2; xdotool keyup Control; nap 1; done
nap 1
snap "the imp dead"; dead=$shot
quit_game
! cmp -s "$idle" "$turned" || fail "the imp did not stir"
! cmp -s "$turned" "$dead" || fail "nothing happened to the imp"
echo "ok"
