#!/usr/bin/env bash
# The installed game opens a full-screen window, stays up, and F12 ends it
# with exit code 0. A second copy says on one line that the game runs,
# brings the running game's window in front of a window over it and leaves
# with exit code 0.
set -u
. "$(dirname "$0")/lib.sh"
start_game "$1" '[Zt]\nInstall=12\nVideo=3\nWin=32\n'
wait_window Grimveil 40 >/dev/null || fail "no game window"
nap 1
id=$(wait_window Grimveil 1) || fail "the game window went away"
kill -0 $pid 2>/dev/null || fail "the game did not stay up"
geometry=$(xdotool getwindowgeometry "$id")
echo "$geometry" | grep -q "Geometry: 1024x768" || fail "window does not cover the screen: $geometry"

# The window that lies on top at the middle of the screen.
top_window() {
  xdotool mousemove 512 384
  xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p'
}
xmessage -center "over the game" & cover=$!
trap 'kill $cover 2>/dev/null; cleanup "$game" $pid' EXIT
for ((i = 0; i < 50 * slow; i++)); do [ "$(top_window)" != "$((id))" ] && break; sleep 0.1; done
[ "$(top_window)" != "$((id))" ] || fail "the other window did not come over the game"

"$game/Zt" 2>"$game/second"; code=$?
[ $code -eq 0 ] || fail "second copy exit code $code"
[ "$(wc -l <"$game/second")" -eq 1 ] || fail "second copy said: $(cat "$game/second")"
grep -q "already running" "$game/second" || fail "second copy said: $(cat "$game/second")"
for ((i = 0; i < 50 * slow; i++)); do [ "$(top_window)" = "$((id))" ] && break; sleep 0.1; done
[ "$(top_window)" = "$((id))" ] || fail "the running game did not come to the front"
kill $cover 2>/dev/null

focus_window "$id"
xdotool key F12
wait_exit $pid 40; code=$?
[ $code -eq 0 ] || fail "exit code $code after F12"
[ -d "$game/bmp" ] || [ -d "$game/BMP" ] || fail "screenshot folder not made"
grep -q '^Win=32' "$game/data/Zt.ini" || fail "view size not written back"
echo "ok"
