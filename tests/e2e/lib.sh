# Shared by the end-to-end scripts: a program folder with its own copy of a
# built program, and waiting with a time limit.

fail() {
  echo "FAIL: $*" >&2
  [ -n "${game:-}" ] && [ -s "$game/stderr" ] && { echo "--- the program said:" >&2; tail -n 60 "$game/stderr" >&2; }
  exit 1
}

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
# name once one shows.
wait_window() {
  local id i
  for ((i = 0; i < $2 * 10; i++)); do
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

# wait_exit PID SECONDS: the exit code, or 255 after killing it at the limit.
wait_exit() {
  local i
  for ((i = 0; i < $2 * 10; i++)); do
    if ! kill -0 "$1" 2>/dev/null; then wait "$1"; return $?; fi
    sleep 0.1
  done
  kill -9 "$1" 2>/dev/null
  return 255
}

# cleanup FOLDER PID...: removes the folder and kills what still runs.
cleanup() {
  local folder=$1; shift
  for p in "$@"; do pkill -KILL -P "$p" 2>/dev/null; kill -9 "$p" 2>/dev/null; done
  rm -rf "$folder"
}

# start_game PROGRAM SETTINGS [PREPARE]: sets $game to a new program folder
# with those settings (PREPARE, when given, is run with the folder first),
# starts the program there in the background ($pid), and cleans both up
# when the script ends.
start_game() {
  game=$(make_game_folder "$1" "$2")
  pid=
  trap 'cleanup "$game" $pid' EXIT
  if [ -n "${3:-}" ]; then "$3" "$game" || fail "cannot prepare the game folder"; fi
  export XDG_RUNTIME_DIR=$game/run
  # The time limit makes sure no game outlives its test, whatever ends it.
  timeout -s KILL 100 "$game/Zt" 2>"$game/stderr" & pid=$!
}

# focus_game: waits for the game window, lets it settle and gives it the
# keyboard.
focus_game() {
  wait_window Zt 40 >/dev/null || fail "no game window"
  sleep 1
  local id
  id=$(wait_window Zt 1) || fail "the game window went away"
  focus_window "$id"
}

# take_shot N WHAT: Print Screen, then waits for BMP/zt-N.bmp.
take_shot() {
  xdotool key Print
  for ((i = 0; i < 50; i++)); do [ -s "$game/BMP/zt-$1.bmp" ] && return 0; sleep 0.1; done
  fail "no screenshot of $2"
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
