#!/usr/bin/env bash
# With no display at all, the hint goes to standard error instead.
set -u
. "$(dirname "$0")/lib.sh"
game=$(make_game_folder "$1" '')
trap 'rm -rf "$game"' EXIT
export XDG_RUNTIME_DIR=$game/run
unset DISPLAY WAYLAND_DISPLAY
timeout 20 "$game/Zt" 2>"$game/stderr"; code=$?
[ $code -eq 0 ] || fail "exit code $code"
grep -q "Run Setup for select video mode" "$game/stderr" || fail "no hint on standard error: $(cat "$game/stderr")"
echo "ok"
