#!/usr/bin/env bash
# The real game walking under the virtual screen, the frames it shows
# logged (ZT_FRAME_LOG): with "Smooth=1" well over 50 different frames a
# second, with "Smooth=0" one a logic step (about 18). Prints the share of
# a core the game used while walking.
set -u
. "$(dirname "$0")/lib.sh"

# walk SMOOTH: plays into level 1, walks two seconds, quits; sets $rate to
# the different frames a second shown during the walk and $cpu to the
# per cent of a core used then.
walk() {
  export ZT_FRAME_LOG=/tmp/zt-frames-$$-$1.log
  logged_level_one "$2" "[Zt]\\nInstall=12\\nVideo=0\\nWin=32\\nMaxLevel=1\\nSmooth=$1\\n"
  local zt first last ticks0 ticks1
  zt=$(game_process) || fail "no game process"
  first=$(wc -l < "$ZT_FRAME_LOG")
  ticks0=$(awk '{ print $14 + $15 }' "/proc/$zt/stat")
  xdotool keydown Up; sleep 2; xdotool keyup Up
  ticks1=$(awk '{ print $14 + $15 }' "/proc/$zt/stat")
  last=$(wc -l < "$ZT_FRAME_LOG")
  rate=$(awk -v a="$first" -v b="$last" 'NR > a && NR <= b { if (!t0) t0 = $1; t1 = $1; seen[$2] = 1 }
    END { n = 0; for (k in seen) n++; print (t1 > t0) ? int(n * 1000 / (t1 - t0)) : 0 }' "$ZT_FRAME_LOG")
  cpu=$(( (ticks1 - ticks0) * 100 / $(getconf CLK_TCK) / 2 ))
  end_logged_run
}

walk 1 "$1"
echo "Smooth=1: $rate different frames a second, $cpu% of a core"
[ "$rate" -gt 50 ] || fail "only $rate different frames a second with Smooth=1"
walk 0 "$1"
echo "Smooth=0: $rate different frames a second, $cpu% of a core"
[ "$rate" -ge 12 ] && [ "$rate" -le 20 ] || fail "$rate different frames a second with Smooth=0"
echo "ok"
