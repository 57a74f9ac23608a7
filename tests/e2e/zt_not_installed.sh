#!/usr/bin/env bash
# Without the installation mark the game shows its hint, Enter closes it,
# and it leaves with exit code 0 without making any folder.
set -u
. "$(dirname "$0")/lib.sh"
start_game "$1" '[Zt]\nInstall=11\n'
id=$(wait_window Information 40) || fail "no message box"
nap 0.5
focus_window "$id"
xdotool key Return
wait_exit $pid 40; code=$?
[ $code -eq 0 ] || fail "exit code $code"
for f in BMP bmp ERROR error SAVE save TEST test; do
  [ -e "$game/$f" ] && fail "folder $f was made"
done
echo "ok"
