#!/usr/bin/env bash
# The installed game opens a full-screen window, stays up, and F12 ends it
# with exit code 0.
set -u
. "$(dirname "$0")/lib.sh"
start_game "$1" '[Zt]\nInstall=12\nVideo=3\nWin=32\n'
wait_window Zt 40 >/dev/null || fail "no game window"
nap 1
id=$(wait_window Zt 1) || fail "the game window went away"
kill -0 $pid 2>/dev/null || fail "the game did not stay up"
geometry=$(xdotool getwindowgeometry "$id")
echo "$geometry" | grep -q "Geometry: 1024x768" || fail "window does not cover the screen: $geometry"

# A second copy leaves at once, silently.
"$game/Zt"; code=$?
[ $code -eq 0 ] || fail "second copy exit code $code"

focus_window "$id"
xdotool key F12
wait_exit $pid 40; code=$?
[ $code -eq 0 ] || fail "exit code $code after F12"
[ -d "$game/bmp" ] || [ -d "$game/BMP" ] || fail "screenshot folder not made"
grep -q '^Win=32' "$game/data/Zt.ini" || fail "view size not written back"
echo "ok"
