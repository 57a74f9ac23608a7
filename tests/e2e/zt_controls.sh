#!/usr/bin/env bash
# Today's controls and display on the real game under the virtual screen
# (1024 x 768): "Windowed=1" makes a window smaller than the screen (the
# largest whole multiple of the mode: 960 x 720 for 320 x 200 shown at 4:3);
# the switch key (F10) takes it to the whole screen and back; a key bound
# in [Keys] walks (W for Forward, and Up no longer does); relative mouse
# motion turns the view. On the whole screen, "Scale=1" shows the title at
# a whole multiple (960 x 720) with black borders, "Scale=0" fills it.
set -u
. "$(dirname "$0")/lib.sh"

# geometry: the size of the game's window ("WxH").
geometry() {
  local id
  id=$(wait_window Grimveil 5) || fail "no game window"
  xdotool getwindowgeometry "$id" | sed -n 's/.*Geometry: //p'
}

# wait_geometry SIZE: until the window has that size (20 stretched seconds).
wait_geometry() {
  local i now
  for ((i = 0; i < 40 * slow; i++)); do
    now=$(geometry)
    [ "$now" = "$1" ] && return 0
    sleep 0.5
  done
  fail "the window is $now, not $1"
}

start_game "$1" '[Zt]\nInstall=12\nVideo=0\nWin=32\nMaxLevel=1\nSmooth=0\nWindowed=1\n[Keys]\nForward=W\n'
focus_game
wait_geometry 960x720
new_game "level 1"
xdotool key Return
snap_settled "level 1 in play"; before=$shot

xdotool keydown Up; sleep 1; xdotool keyup Up
snap_settled "after Up"; cmp -s "$shot" "$before" || fail "Up walked though Forward is W alone"

xdotool keydown w; sleep 1; xdotool keyup w
snap_settled "after W"; cmp -s "$shot" "$before" && fail "W did not walk"
walked=$shot

for ((i = 0; i < 10; i++)); do xdotool mousemove_relative -- 40 0; sleep 0.05; done
snap_settled "after the mouse"; cmp -s "$shot" "$walked" && fail "the mouse did not turn the view"

xdotool key F10
wait_geometry 1024x768
xdotool key F10
wait_geometry 960x720
quit_game
cleanup "$game" $pid
trap - EXIT

# pixel X Y: the screen's colour there ("R,G,B").
pixel() { import -window root -crop "1x1+$1+$2" txt:- | sed -n '2s/^[^(]*(\([0-9,]*\)).*/\1/p'; }

# wait_title: until the middle of the screen shows the title (20 stretched seconds).
wait_title() {
  local i
  for ((i = 0; i < 40 * slow; i++)); do
    [ "$(pixel 512 384)" != "0,0,0" ] && return 0
    sleep 0.5
  done
  fail "no title on the screen"
}

# Three rows from the top, in the middle: the border of a 960 x 720 picture.
for scale in 1 0; do
  start_game "$1" "[Zt]\nInstall=12\nVideo=0\nWin=32\nScale=$scale\n"
  focus_game
  wait_title
  top=$(pixel 512 3)
  if [ "$scale" = 1 ]; then [ "$top" = "0,0,0" ] || fail "no border with Scale=1: $top"
  else [ -n "$top" ] && [ "$top" != "0,0,0" ] || fail "a border with Scale=0: $top"; fi
  quit_game
  cleanup "$game" $pid
  trap - EXIT
done
echo ok
