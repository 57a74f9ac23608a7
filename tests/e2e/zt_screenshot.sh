#!/usr/bin/env bash
# Print Screen in the real game writes a screenshot that an independent
# reader opens with the display's size.
set -u
. "$(dirname "$0")/lib.sh"
start_game "$1" '[Zt]\nInstall=12\nVideo=0\n'
wait_window Zt 40 >/dev/null || fail "no game window"
sleep 1
id=$(wait_window Zt 1) || fail "the game window went away"
focus_window "$id"
xdotool key Print
for ((i = 0; i < 50; i++)); do [ -s "$game/BMP/zt-0.bmp" ] && break; sleep 0.1; done
sleep 0.5
xdotool key F12
wait_exit $pid 40; code=$?
[ $code -eq 0 ] || fail "exit code $code"
shot="$game/BMP/zt-0.bmp"
[ -f "$shot" ] || fail "no screenshot: $(ls -R "$game")"
size=$(identify -format '%w %h %[type]' "$shot") || fail "identify cannot read it"
[ "${size%% *}" = 320 ] || fail "width: $size"
echo "$size" | grep -q '^320 200 ' || fail "size: $size"
[ "$(stat -c %s "$shot")" -eq $((320 * 200 * 3 + 1078)) ] || fail "file size"
echo "ok"
