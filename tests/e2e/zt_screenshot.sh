#!/usr/bin/env bash
# Print Screen in the real game writes a screenshot that an independent
# reader opens with the display's size, numbered after the screenshots of
# earlier runs, which stay as they were.
set -u
. "$(dirname "$0")/lib.sh"
earlier_shots() { mkdir -p "$1/BMP" && echo "earlier" >"$1/BMP/zt-4.bmp"; }
start_game "$1" '[Zt]\nInstall=12\nVideo=0\n' earlier_shots
shots=5
focus_game
snap "the title"
nap 0.5
xdotool key F12
wait_exit $pid 40; code=$?
[ $code -eq 0 ] || fail "exit code $code"
size=$(identify -format '%w %h %[type]' "$shot") || fail "identify cannot read it"
[ "${size%% *}" = 320 ] || fail "width: $size"
echo "$size" | grep -q '^320 200 ' || fail "size: $size"
[ "$(stat -c %s "$shot")" -eq $((320 * 200 * 3 + 1078)) ] || fail "file size"
[ "$shot" = "$game/BMP/zt-5.bmp" ] || fail "numbered $shot"
[ "$(cat "$game/BMP/zt-4.bmp")" = earlier ] || fail "the earlier screenshot was overwritten"
echo "ok"
