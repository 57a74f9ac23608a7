#!/usr/bin/env bash
# The Debian package: lintian finds no error in it, its Depends come from
# the libraries the programs link, and its files, unpacked as they would
# lie under /usr, run the game: the first demo replays from the packaged
# data for a player with a home of their own.
#   package.sh BUILD
set -u
. "$(dirname "$0")/lib.sh"
work=$(mktemp -d /tmp/zt-package-XXXXXX)
trap 'rm -rf "$work"' EXIT
cpack --config "$1/CPackConfig.cmake" -B "$work" > "$work/said" 2>&1 || { cat "$work/said"; fail "cpack failed"; }
deb=$(ls "$work"/zt_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no package made"
lintian --fail-on error "$deb" || fail "lintian found errors"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2 libsdl2-mixer libfltk1.3 libpng16 libstdc++6 libc6; do
  echo "$depends" | grep -q "\b$library\b" || fail "Depends lacks $library: $depends"
done

dpkg-deb -x "$deb" "$work/root"
mkdir "$work/home"
env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$work/home" "$work/root/usr/bin/zt-headless" replay --demo 1 \
  > "$work/said" 2>&1 || { cat "$work/said"; fail "the packaged game did not replay its demo"; }
grep -Eq '^steps=[0-9]+ hash=[0-9a-f]{16}$' "$work/said" || { cat "$work/said"; fail "no replay line"; }
echo ok
