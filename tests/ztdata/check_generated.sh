#!/usr/bin/env bash
# The generated data through the tools that read it: `ztpack check` on both
# libraries, and the game's level check on every level of both qualities,
# each quality chosen by its own settings file as a player's would.
# Usage: check_generated.sh ZTPACK ZT-HEADLESS DATA-FOLDER
set -u
ztpack=$1 headless=$2
data=$(cd "$3" && pwd) || { echo "FAIL: no data folder $3" >&2; exit 1; }
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

for library in Zt.dat Zt-1.dat; do
  "$ztpack" check "$data/$library" > /dev/null || fail "ztpack check $library"
done

root=$(mktemp -d /tmp/zt-data-check-XXXXXX)
trap 'rm -rf "$root"' EXIT
mkdir "$root/data"
for f in "$data"/*; do ln -s "$f" "$root/data/$(basename "$f")"; done
rm -f "$root/data/Zt.ini"
for quality in 0 1; do
  printf '[Zt]\nInstall=12\nQuality=%s\n' "$quality" > "$root/data/Zt.ini"
  suffix=""; [ "$quality" -ne 0 ] && suffix="-$quality"
  levels=0
  for file in "$data"/*.lv; do
    level=$(basename "$file" .lv)
    case "$level" in *-*) [ -n "$suffix" ] && [ "${level%$suffix}" != "$level" ] || continue ;; *) [ -z "$suffix" ] || continue ;; esac
    levels=$((levels + 1))
    out=$("$headless" check-level --root "$root/" "DATA\\$level") || fail "check-level $level: $out"
    case "$out" in OK\ *) echo "$level: $out" ;; *) fail "check-level $level said: $out" ;; esac
  done
  [ $levels -ge 8 ] || fail "only $levels levels of quality $quality"
done
[ $failures -eq 0 ] || exit 1
echo ok
