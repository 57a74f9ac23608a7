#!/usr/bin/env bash
# How long an input takes to show in the real game under the virtual screen:
# from a sideways mouse motion, and from pressing the turn key, to the first
# shown frame that differs (ZT_FRAME_LOG's wall-clock column against
# `date`), in level 1 standing still, TRIALS times each (default 6), for
# Smooth=1 and Smooth=0. Prints every trial and the medians. A measurement,
# not a test: `make latency` runs it.
set -u
. "$(dirname "$0")/lib.sh"
trials=${TRIALS:-6}

now_us() { date +%s%6N; }

# The checksum of the last frame once none different has shown for 0.4 s.
settled_sum() {
  local i sum last
  for ((i = 0; i < 100; i++)); do
    sum=$(tail -n 1 "$ZT_FRAME_LOG" | awk '{ print $2 }')
    last=$(awk -v s="$sum" '$2 != s { t = $3 } END { printf "%.0f\n", t }' "$ZT_FRAME_LOG")
    [ $(( $(now_us) - last )) -gt 400000 ] && { echo "$sum"; return 0; }
    sleep 0.1
  done
  fail "the picture did not settle"
}

# latency SUM T0: milliseconds from T0 to the first frame after it that
# differs from SUM (waits up to 2 s).
latency() {
  local i t
  for ((i = 0; i < 200; i++)); do
    t=$(awk -v s="$1" -v t0="$2" '$3 >= t0 && $2 != s { print $3; exit }' "$ZT_FRAME_LOG")
    [ -n "$t" ] && { echo $(( (t - $2) / 1000 )); return 0; }
    sleep 0.01
  done
  echo "none"
}

median() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

measure() {
  export ZT_FRAME_LOG=/tmp/zt-latency-$$-$1.log
  logged_level_one "$2" "[Zt]\\nInstall=12\\nVideo=0\\nWin=32\\nMaxLevel=1\\nSmooth=$1\\nMouse=1\\n"
  local n sum t0 mouse="" keys="" m k
  for ((n = 0; n < trials; n++)); do
    sum=$(settled_sum); t0=$(now_us)
    xdotool mousemove_relative -- 40 0
    m=$(latency "$sum" "$t0"); mouse="$mouse $m"
    sum=$(settled_sum); t0=$(now_us)
    xdotool keydown Left
    k=$(latency "$sum" "$t0"); keys="$keys $k"
    sleep 0.2; xdotool keyup Left
    echo "Smooth=$1 trial $((n + 1)): mouse $m ms, turn key $k ms"
  done
  echo "Smooth=$1 medians: mouse turn $(median <<<"$mouse") ms, turn key $(median <<<"$keys") ms"
  end_logged_run
}

measure 1 "$1"
measure 0 "$1"
