#!/usr/bin/env bash
# The installed zt under the virtual screen, for a player with a home of
# their own: it opens its window from the installed data, Print Screen
# saves into ~/.local/share/zt/BMP, F12 ends it with exit code 0, its
# settings are in ~/.config/zt, and nothing under the prefix changed.
#   zt_installed.sh PROGRAM BUILD
set -u
. "$(dirname "$0")/../install/lib.sh"
. "$(dirname "$0")/lib.sh"
work=$(mktemp -d /tmp/zt-e2e-XXXXXX)
pid=
trap 'cleanup "$work" $pid' EXIT
prefix=$work/prefix
install_into "$2" "$prefix" || fail "the install failed"
before=$(listing "$prefix")
mkdir -p "$work/home" "$work/run"
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
unset XDG_CONFIG_HOME XDG_DATA_HOME
start_virtual_screen || fail "the virtual screen did not start"
timeout -s KILL $((100 * slow)) "$prefix/games/zt" 2>"$work/stderr" & pid=$!

focus_game
game=$HOME/.local/share/zt
snap "the installed game"
quit_game
grep -q '^Install=12' "$HOME/.config/zt/Zt.ini" || fail "no settings in ~/.config/zt"
[ "$(listing "$prefix")" = "$before" ] || fail "files under the prefix changed"
echo ok
