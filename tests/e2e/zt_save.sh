#!/usr/bin/env bash
# Saved games pass between the real game and zt-headless: a quicksave made
# by zt-headless loads in the real game with F9 on its title, and the
# quicksave the real game then makes with F6 loads in zt-headless, with
# the level in play as the game left it.
set -u
. "$(dirname "$0")/lib.sh"
headless=$2
settings='[Zt]\nInstall=12\nVideo=0\nWin=32\nMaxLevel=1\n'

# Level 1 played a little and quicksaved, before the game starts.
quicksave_headless() {
  printf 'wait 300\npress Return\nwait 300\npress Return\nwait 600\npress Return\nwait 100\nhold Up 700\npress F6\nwait 200\n' >"$1/made.play"
  "$headless" play --root "$1" --trace --script "$1/made.play" >"$1/made.txt" || return 1
  [ -s "$1/SAVE/ZT-QUICK.ZTS" ] && cp "$1/SAVE/ZT-QUICK.ZTS" "$1/made.zts"
}
start_game "$1" "$settings" quicksave_headless
focus_game

snap_settled "the title"; title=$shot
xdotool key F9
snap_until "the loaded level" other "$title"
snap_settled "the loaded level"; loaded=$shot
grep -q "refused" "$game/ERROR/ERROR.TXT" 2>/dev/null && fail "the game refused the quicksave"
xdotool keydown Left; nap 0.5; xdotool keyup Left
snap_until "the level after a turn" other "$loaded"
xdotool key F6
for ((i = 0; i < 50 * slow; i++)); do cmp -s "$game/SAVE/ZT-QUICK.ZTS" "$game/made.zts" || break; sleep 0.1; done
cmp -s "$game/SAVE/ZT-QUICK.ZTS" "$game/made.zts" && fail "F6 in the game saved nothing"
quit_game

# The game's quicksave goes on in zt-headless: level 1, turned, with the
# message the save showed.
printf 'wait 300\npress F9\nwait 300\n' >"$game/load.play"
"$headless" play --root "$game" --trace --script "$game/load.play" >"$game/load.txt" || fail "zt-headless failed"
first=$(grep -m1 '^step=' "$game/load.txt") || fail "zt-headless did not load the game's quicksave: $(tail -n 1 "$game/load.txt")"
grep -q 'level=1 ' <<<"$first" || fail "not level 1: $first"
grep -q 'message="Game saved"' <<<"$first" || fail "not the saved level: $first"
made=$(grep -m1 'message="Game saved"' "$game/made.txt" | sed 's/.* heading=\([0-9]*\) .*/\1/')
[ -n "$made" ] || fail "zt-headless made no quicksave"
now=$(sed 's/.* heading=\([0-9]*\) .*/\1/' <<<"$first")
[ "$made" != "$now" ] || fail "the turn made in the game is not in its save (heading $now)"
echo "ok"
