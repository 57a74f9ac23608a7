#!/usr/bin/env bash
# What a desktop and man read from an install: the desktop entries pass
# desktop-file-validate, the AppStream metadata appstreamcli, every manual
# page renders without a warning, and the icon is there at every size.
#   installed_files.sh BUILD
set -u
. "$(dirname "$0")/lib.sh"
work=$(mktemp -d /tmp/zt-install-XXXXXX)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
install_into "$1" "$prefix" || fail "the install failed"

for entry in "$prefix"/share/applications/*.desktop; do
  desktop-file-validate "$entry" || fail "$(basename "$entry") is not a valid desktop entry"
  program=$(sed -n 's/^Exec=//p' "$entry")
  [ -x "$program" ] || fail "$(basename "$entry") starts $program, which is not installed"
done
[ "$(ls "$prefix"/share/applications/*.desktop | wc -l)" = 2 ] || fail "not two desktop entries"
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml || fail "the AppStream metadata is not valid"

for page in man6/zt.6 man6/zt-setup.6 man1/ztpack.1 man1/zt-headless.1; do
  file=$prefix/share/man/$page.gz
  [ -f "$file" ] || fail "no manual page $page"
  said=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$file" 2>&1 >/dev/null)
  [ -z "$said" ] || fail "$page renders with warnings: $said"
  lexgrog "$file" >/dev/null || fail "$page has no whatis line"
done

for size in 16 22 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x$size/apps/zt.png
  identify -format '%wx%h' "$icon" 2>/dev/null | grep -qx "${size}x$size" || fail "no ${size}x$size icon"
done
echo ok
