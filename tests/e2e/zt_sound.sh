#!/usr/bin/env bash
# The real game's sound, written to a file by SDL's disk audio driver: the
# menu's music from the folder's track, then, after the player walks up to
# a door, the door's sound as it opens.
set -u
. "$(dirname "$0")/lib.sh"
fixture=$2
prepare() { "$fixture" make "$1"; }
sound=$(mktemp -d /tmp/zt-e2e-sound-XXXXXX)
audio=$sound/audio.raw
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$audio
now() { date +%s.%N; }
# seconds since the start, plus an offset
since() { awk -v a="$(now)" -v b="$start" -v c="${1:-0}" 'BEGIN { printf "%.2f", a - b + c }'; }
start_game "$1" '[Zt]\nInstall=12\nQuality=0\nVideo=0\nWin=32\nMaxLevel=1\nVolumeMusic=100\n' prepare
# The file's first sample is the moment the sound device opened.
for ((i = 0; i < 100; i++)); do [ -e "$audio" ] && break; sleep 0.05; done
start=$(now)
[ -e "$audio" ] || { rm -rf "$sound"; fail "no sound device was opened"; }
focus_game
nap 2.5
menu_end=$(since)
xdotool key Return; nap 1
xdotool key Return; nap 2.5
xdotool key Return; nap 0.5
walk=$(since)
door_to=$(since 2.5)
xdotool keydown Up; sleep 0.8; xdotool keyup Up; nap 2
quit_game
"$fixture" check "$audio" "$menu_end" "$walk" "$door_to" || { rm -rf "$sound"; fail "the sound is not as played"; }
rm -rf "$sound"
echo "ok"
