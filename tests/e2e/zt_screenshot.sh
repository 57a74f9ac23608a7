#!/usr/bin/env bash
# Print Screen in the real game writes a screenshot that an independent
# reader opens with the display's size.
set -u
. "$(dirname "$0")/lib.sh"
start_game "$1" '[Zt]\nInstall=12\nVideo=0\n'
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
echo "ok"
