# Sourced by the tests that drive a real window: a virtual X screen of the
# script's own. The server picks a free display number itself and writes
# it once it takes connections, so tests started side by side never race
# for a number or share a screen.

# start_virtual_screen: starts the server ($virtual_screen is its pid) and
# exports DISPLAY; false when it did not start.
start_virtual_screen() {
  local said i
  said=$(mktemp /tmp/zt-screen-XXXXXX)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$said" 2>/dev/null &
  virtual_screen=$!
  for ((i = 0; i < 300; i++)); do
    grep -q '[0-9]' "$said" && break
    kill -0 "$virtual_screen" 2>/dev/null || break
    sleep 0.1
  done
  DISPLAY=:$(tr -dc 0-9 < "$said")
  export DISPLAY
  rm -f "$said"
  [ "$DISPLAY" != ":" ]
}

# stop_virtual_screen: ends the server, if one was started.
stop_virtual_screen() { [ -n "${virtual_screen:-}" ] && kill "$virtual_screen" 2>/dev/null; return 0; }
