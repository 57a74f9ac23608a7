# Shared by the end-to-end scripts: a virtual screen of the script's own, a
# program folder with its own copy of a built program, and waiting with a
# time limit.

. "$(dirname "${BASH_SOURCE[0]}")/../support/virtual-screen.sh"

# ZT_E2E_SLOW=N stretches every pause and time limit N times (a build under
# the sanitizers runs several times slower).
slow=${ZT_E2E_SLOW:-1}

# nap SECONDS: sleep, stretched.
nap() { sleep "$(awk -v s="$1" -v f="$slow" 'BEGIN { print s * f }')"; }

fail() {
  echo "FAIL: $*" >&2
  [ -n "${game:-}" ] && [ -s "$game/stderr" ] && { echo "--- the program said:" >&2; tail -n 60 "$game/stderr" >&2; }
  [ -n "${game:-}" ] && [ -s "$game/ERROR/ERROR.TXT" ] && { echo "--- its error log:" >&2; cat "$game/ERROR/ERROR.TXT" >&2; }
  describe_game >&2
  exit 1
}

# describe_game: what the game was doing when a test failed: its process,
# the windows on the screen and where each of its threads stood.
describe_game() {
  local zt
  zt=$(game_process) || return 0
  echo "--- the game (pid $zt):"
  ps -o pid,stat,etime,time,wchan:20,cmd -p "$zt"
  echo "--- the windows:"
  xwininfo -root -children 2>&1 | tail -n +6
  command -v gdb >/dev/null || return 0
  echo "--- its threads:"
  timeout 30 gdb -batch -p "$zt" -ex "thread apply all bt 12" 2>/dev/null | grep -E '^(Thread|#)' | head -n 80
}

# game_process: the pid of the running game itself (under its time limit).
game_process() { [ -n "${pid:-}" ] && pgrep -P "$pid" | head -n 1 | grep .; }

# make_game_folder PROGRAM [SETTINGS]: prints the folder; the program is
# copied (not linked) so that its own folder is the temporary one, and the
# game data generated beside it is brought in (all but its settings file:
# the libraries linked, the rest copied, since the game writes demos).
make_game_folder() {
  local folder item
  folder=$(mktemp -d /tmp/zt-e2e-XXXXXX)
  mkdir -p "$folder/data" "$folder/run"
  cp "$1" "$folder/"
  for item in "$(dirname "$1")"/data/*; do
    case "$(basename "$item")" in
      Zt.ini) ;;
      *.dat) ln -s "$item" "$folder/data/" ;;
      *) cp "$item" "$folder/data/" ;;
    esac
  done
  [ -n "${2:-}" ] && printf '%b' "$2" > "$folder/data/Zt.ini"
  echo "$folder"
}

# wait_window NAME SECONDS: prints the id of a top-level window of that exact
# name once one shows (the time is stretched).
wait_window() {
  local id i
  for ((i = 0; i < $2 * 10 * slow; i++)); do
    id=$(xwininfo -root -children 2>/dev/null | awk -v name="\"$1\":" '$2 == name { print $1; exit }')
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# focus_window ID: no window manager hands out the keyboard focus, so put
# the pointer on the window and give it the focus.
focus_window() {
  xdotool mousemove --window "$1" 20 20
  xdotool windowfocus "$1"
}

# wait_exit PID SECONDS: the exit code, or 255 after killing it at the limit
# (the time is stretched).
wait_exit() {
  local i
  for ((i = 0; i < $2 * 10 * slow; i++)); do
    if ! kill -0 "$1" 2>/dev/null; then wait "$1"; return $?; fi
    sleep 0.1
  done
  kill -9 "$1" 2>/dev/null
  return 255
}

# cleanup FOLDER PID...: removes the folder and kills what still runs, the
# virtual screen last.
cleanup() {
  local folder=$1; shift
  for p in "$@"; do pkill -KILL -P "$p" 2>/dev/null; kill -9 "$p" 2>/dev/null; done
  rm -rf "$folder"
  stop_virtual_screen
}

# start_game PROGRAM SETTINGS [PREPARE]: sets $game to a new program folder
# with those settings (PREPARE, when given, is run with the folder first),
# starts the program there in the background ($pid), and cleans both up
# when the script ends.
start_game() {
  game=$(make_game_folder "$1" "$2")
  pid=
  trap 'cleanup "$game" $pid' EXIT
  start_virtual_screen || fail "the virtual screen did not start"
  if [ -n "${3:-}" ]; then "$3" "$game" || fail "cannot prepare the game folder"; fi
  export XDG_RUNTIME_DIR=$game/run
  # The time limit makes sure no game outlives its test, whatever ends it.
  timeout -s KILL $((100 * slow)) "$game/Zt" 2>"$game/stderr" & pid=$!
}

# focus_game: waits for the game window, lets it settle and gives it the
# keyboard.
focus_game() {
  wait_window Grimveil 40 >/dev/null || fail "no game window"
  nap 1
  local id
  id=$(wait_window Grimveil 1) || fail "the game window went away"
  focus_window "$id"
}

# snap WHAT: Print Screen; $shot becomes the path of the screenshot it
# wrote (the game numbers them from 0; a file appears only once whole).
shots=0
snap() {
  local next="$game/BMP/zt-$shots.bmp" i
  xdotool key Print
  for ((i = 0; i < 50 * slow; i++)); do [ -s "$next" ] && break; sleep 0.1; done
  [ -s "$next" ] || fail "no screenshot of $1"
  shots=$((shots + 1))
  shot=$next
}

# snap_settled WHAT: snaps every half second until two pictures in a row
# are the same (a screen waiting for a key), for at most 20 stretched
# seconds.
snap_settled() {
  local i before=
  for ((i = 0; i < 40 * slow; i++)); do
    snap "$1"
    [ -n "$before" ] && cmp -s "$shot" "$before" && return 0
    before=$shot
    sleep 0.5
  done
  fail "$1 did not settle"
}

# snap_until WHAT same|other PICTURE: snaps every half second until the
# screen is the same as (or other than) the picture, for at most 20
# stretched seconds: a slow machine makes the test wait, not fail.
snap_until() {
  local i
  for ((i = 0; i < 40 * slow; i++)); do
    snap "$1"
    if cmp -s "$shot" "$3"; then [ "$2" = same ] && return 0; else [ "$2" = other ] && return 0; fi
    sleep 0.5
  done
  fail "$1 did not show"
}

# new_game LEVEL: from the title through the menu's new game to LEVEL
# waiting at its attempt prompt ($shot); $title and $menu keep the title's
# and the menu's screenshots.
new_game() {
  snap_settled "the title"; title=$shot
  xdotool key Return
  snap_until "the menu" other "$title"; menu=$shot
  xdotool key Return
  snap_until "$1 after new game" other "$menu"
  snap_settled "$1 with its attempt prompt"
}

# quit_game: F12 ends the game with exit code 0; ZT_E2E_KEEP=FOLDER keeps
# the screenshots.
quit_game() {
  kill -0 $pid 2>/dev/null || fail "the game ended on the way"
  xdotool key F12
  wait_exit $pid 40
  local code=$?
  [ $code -eq 0 ] || fail "exit code $code after F12"
  if [ -n "${ZT_E2E_KEEP:-}" ]; then cp "$game"/BMP/zt-*.bmp "$ZT_E2E_KEEP/"; fi
}

# logged_level_one PROGRAM SETTINGS: a new game in a folder of its own with
# those settings, every shown frame logged into $ZT_FRAME_LOG, played past
# level 1's attempt prompt.
logged_level_one() {
  shots=0
  start_game "$1" "$2"
  focus_game
  new_game "level 1"
  xdotool key Return; nap 1
}

# end_logged_run: quits that game and takes away its folder and its log, so
# that another run can follow in the same script.
end_logged_run() {
  quit_game
  rm -f "$ZT_FRAME_LOG"
  cleanup "$game" $pid
  trap - EXIT
}
