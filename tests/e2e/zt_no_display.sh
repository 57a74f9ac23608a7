#!/usr/bin/env bash
# With no display at all, the hint goes to standard error instead, and the
# game exits with 0 (not installed); installed, the game says it has no
# display and exits with 1, writing nothing into its settings (SDL is held
# to X11 there: without it SDL may try a driver of its own that draws
# nowhere).
set -u
. "$(dirname "$0")/lib.sh"
game=$(make_game_folder "$1" '')
trap 'rm -rf "$game"' EXIT
export XDG_RUNTIME_DIR=$game/run
unset DISPLAY WAYLAND_DISPLAY
timeout 20 "$game/Zt" 2>"$game/stderr"; code=$?
[ $code -eq 0 ] || fail "exit code $code"
grep -q "Run Setup for select video mode" "$game/stderr" || fail "no hint on standard error: $(cat "$game/stderr")"

installed='[Zt]\nInstall=12\nVideo=0\nWin=9\n'
printf '%b' "$installed" >"$game/data/Zt.ini"
SDL_VIDEODRIVER=x11 timeout 20 "$game/Zt" 2>"$game/stderr"; code=$?
[ $code -eq 1 ] || fail "installed without a display: exit code $code"
grep -qi "display" "$game/stderr" || fail "nothing said about the display: $(cat "$game/stderr")"
[ "$(cat "$game/data/Zt.ini")" = "$(printf '%b' "$installed")" ] || fail "settings changed: $(cat "$game/data/Zt.ini")"
echo "ok"
