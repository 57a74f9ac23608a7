#!/usr/bin/env bash
# The installed game, run headless from its prefix with a home of its own:
# a new game played to level 1's exit (which saves), a screenshot and the
# end. Its settings, the save and the screenshot land in the XDG folders and
# nothing under the prefix changes. The same run from a game folder (the
# installed files copied beside the program) writes beside the program, as
# the build folder does, and leaves the home alone.
#   installed_game.sh BUILD ROUTE
set -u
. "$(dirname "$0")/lib.sh"
build=$1 route=$2
work=$(mktemp -d /tmp/zt-install-XXXXXX)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
install_into "$build" "$prefix" || fail "the install failed"

for file in games/zt games/zt-setup bin/ztpack bin/zt-headless share/zt/data/Zt.dat share/zt/data/Zt-1.dat \
            share/zt/data/LEVEL1.lv share/zt/data/rec1.cmd share/zt/data/Zt.ini share/zt/music/track01.ogg \
            share/zt/cd.dat share/icons/hicolor/48x48/apps/zt.png share/man/man6/zt.6.gz; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
[ -x "$prefix/games/zt" ] || fail "zt is not a program"

# Play, shoot the screen, quit at once.
{ cat "$route"; printf 'press PrintScreen\nwait 200\npress F12\nwait 200\n'; } > "$work/play"
before=$(listing "$prefix")
mkdir "$work/home"
env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$work/home" "$prefix/bin/zt-headless" play --script "$work/play" \
  > "$work/said" 2>&1 || { cat "$work/said"; fail "the installed game's play failed"; }
grep -q '^end ' "$work/said" || { cat "$work/said"; fail "no end line"; }
[ "$(listing "$prefix")" = "$before" ] || fail "files under the prefix changed"
grep -q '^Install=12' "$work/home/.config/zt/Zt.ini" || fail "no settings in ~/.config/zt"
[ "$(stat -c %s "$work/home/.local/share/zt/SAVE/ZT.SAV" 2>/dev/null)" = 140 ] || fail "no save in ~/.local/share/zt/SAVE"
[ -s "$work/home/.local/share/zt/BMP/zt-0.bmp" ] || fail "no screenshot in ~/.local/share/zt/BMP"

# XDG variables move both folders.
mkdir "$work/home2"
HOME=$work/home2 XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/share "$prefix/bin/zt-headless" play \
  --root "$prefix/games" --script "$work/play" > "$work/said" 2>&1 || fail "the play with XDG folders set failed"
[ -f "$work/config/zt/Zt.ini" ] && [ -f "$work/share/zt/SAVE/ZT.SAV" ] && [ -s "$work/share/zt/BMP/zt-0.bmp" ] \
  || fail "the XDG variables were not followed"
[ -z "$(ls -A "$work/home2")" ] || fail "the home was written with the XDG variables set"

# A game folder: the data beside the program.
folder=$work/folder
mkdir "$folder" "$work/home3"
cp -r "$prefix/share/zt/." "$folder/"
cp "$prefix/bin/zt-headless" "$folder/"
HOME=$work/home3 "$folder/zt-headless" play --script "$work/play" > "$work/said" 2>&1 || fail "the game folder's play failed"
[ "$(stat -c %s "$folder/SAVE/ZT.SAV" 2>/dev/null)" = 140 ] || fail "no save beside the program"
[ -s "$folder/BMP/zt-0.bmp" ] || fail "no screenshot beside the program"
[ -z "$(ls -A "$work/home3")" ] || fail "the game folder's run wrote into the home"
echo ok
