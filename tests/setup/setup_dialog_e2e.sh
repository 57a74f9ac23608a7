#!/usr/bin/env bash
# Drives the real setup dialog under a virtual X display: "Ok" by Enter
# makes a missing settings file with the installation mark, and otherwise
# writes only what the player changed (a key is bound by a click on its row
# and the key pressed, added by a click on the row's "+"; a fixed key is
# refused and a key bound twice stays bound), so that a file "Ok" did not
# change keeps every byte, also values the dialog has no item for; Escape,
# "Cancel" and Enter on a focused "Cancel" leave the settings file byte for
# byte, and without a display the program says so.
#
# Usage: setup_dialog_e2e.sh path/to/setup
# SETUP_E2E_SCREENSHOT=file.png keeps a picture of the dialog.
set -euo pipefail

setup_program=$(realpath "$1")

for tool in Xvfb xdotool xprop xwininfo; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

# A virtual screen of the test's own.
. "$(dirname "$(realpath "$0")")/../support/virtual-screen.sh"
start_virtual_screen || { echo "FAIL: the virtual screen did not start" >&2; exit 1; }

# Under the leak checker, the font library's lifetime caches are not ours.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "$(realpath "$0")")/lsan-suppressions.txt"

work=$(mktemp -d)
dialog_pid=
cleanup() {
    if [ -n "$dialog_pid" ]; then kill "$dialog_pid" 2>/dev/null || true; fi
    rm -rf "$work"
    stop_virtual_screen
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The program runs from its own folder, so a copy (not a link, whose target
# would be the build folder) makes the work folder its program folder.
cp "$setup_program" "$work/setup"
ini=$work/data/Zt.ini

# Places inside the dialog's client area.
readonly MODE_320X200=(30 34)
readonly MODE_800X600=(254 34)
readonly SOUND_OFF=(26 112)
readonly SMOOTH=(150 112)
readonly WINDOWED=(300 112)
readonly FORWARD_KEYS=(200 183)
readonly FORWARD_ADD=(432 183)
readonly FIRE_KEYS=(200 343)
readonly CANCEL=(270 665)

start_dialog() {
    "$work/setup" &
    dialog_pid=$!
    window=$(timeout 15 xdotool search --sync --onlyvisible --name '^Grimveil Setup$' | head -n 1) ||
        fail "the dialog window did not appear"
    [ -n "$window" ] || fail "the dialog window did not appear"
    xdotool windowfocus --sync "$window"
}

click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.2
}

press() {
    xdotool key --clearmodifiers "$1"
}

# Waits for the dialog to close by itself; its exit code must be 0.
expect_closed() {
    for _ in $(seq 100); do
        if ! kill -0 "$dialog_pid" 2>/dev/null; then
            local status=0
            wait "$dialog_pid" || status=$?
            dialog_pid=
            [ "$status" -eq 0 ] || fail "setup exited with $status"
            return 0
        fi
        sleep 0.1
    done
    fail "the dialog did not close"
}

expect_file() {
    local expected=$1
    [ -f "$ini" ] || fail "no settings file $ini"
    if [ "$(cat "$ini"; echo .)" != "$expected." ]; then
        echo "expected:"; printf '%s' "$expected"; echo "got:"; cat "$ini"
        fail "settings file differs"
    fi
}

# 1. No data folder: Enter confirms the defaults and creates data/Zt.ini.
start_dialog
press Return
expect_closed
expect_file $'[Zt]\nInstall=12\nVideo=3\nQuality=0\nMute=0\nTypeMixing=16\n'

# 2. Another video mode, "Sound off" and no "Smooth motion", then Enter;
#    every other line stays.
printf '; Zt settings\n[Zt]\nInstall=12\nVideo=3\nWin=32\n\n[Music]\nTrack=2\n' >"$ini"
start_dialog
geometry=$(xwininfo -id "$window")
grep -q 'Width: 460$' <<<"$geometry" || fail "client width is not 460"
grep -q 'Height: 690$' <<<"$geometry" || fail "client height is not 690"
grep -q 'Absolute upper-left X:  282$' <<<"$geometry" || fail "not centred across: $geometry"
grep -q 'Absolute upper-left Y:  39$' <<<"$geometry" || fail "not centred down: $geometry"
properties=$(xprop -id "$window")
grep -q '^WM_ICON_NAME(STRING) = "Zt Setup"$' <<<"$properties" || fail "no application title"
grep -q '_NET_WM_STATE(ATOM) = .*_NET_WM_STATE_ABOVE' <<<"$properties" || fail "not kept on top"
grep -q '^_NET_WM_ICON(CARDINAL) = ' <<<"$properties" || fail "no icon"
grep -q 'minimum size: 460 by 690' <<<"$properties" || fail "resizable"
grep -q 'maximum size: 460 by 690' <<<"$properties" || fail "resizable"
click "${MODE_800X600[@]}"
click "${SOUND_OFF[@]}"
click "${SMOOTH[@]}"
click "${WINDOWED[@]}"
click "${FORWARD_KEYS[@]}"
press w
press Return
expect_closed
confirmed=$'; Zt settings\n[Zt]\nInstall=12\nVideo=4\nWin=32\nMute=1\nSmooth=0\nWindowed=1\n\n[Music]\nTrack=2\n[Keys]\nForward=W,PadUp,LeftStickUp\n'
expect_file "$confirmed"

# 2b. A stored mode none of the items is (13: 640x480 at half size) and a
#     "Mute" the game reads as 1: "Ok" untouched keeps every byte.
cp "$ini" "$work/confirmed.ini"
printf '[Zt]\r\nInstall=12\r\nVideo=13\r\nMute=1x\r\nQuality=5\r\n' >"$ini"
cp "$ini" "$work/odd.ini"
start_dialog
press Return
expect_closed
cmp "$work/odd.ini" "$ini" || fail "Ok changed what the player never touched: $(cat -A "$ini")"
cp "$work/confirmed.ini" "$ini"

# 3. Changes, then Escape: the file keeps every byte. (The first Escape
#    leaves a key row waiting for its key as it was; the dialog stays.)
cp "$ini" "$work/before.ini"
start_dialog
click "${MODE_320X200[@]}"
click "${SOUND_OFF[@]}"
click "${FORWARD_KEYS[@]}"
press Escape
sleep 0.5
kill -0 "$dialog_pid" 2>/dev/null || fail "Escape for a waiting key row closed the dialog"
press Escape
expect_closed
cmp "$work/before.ini" "$ini" || fail "Escape changed the settings file"

# 3b. Changes, then Tab to "Cancel" and Enter: the same.
start_dialog
click "${MODE_320X200[@]}"
click "${SOUND_OFF[@]}"
# The click left the focus on "Sound off": four boxes and the slider, the
# twenty-two rows of keys with their "+" and "Ok" lie between it and
# "Cancel".
for _ in $(seq 50); do press Tab; done
press Return
expect_closed
cmp "$work/before.ini" "$ini" || fail "Enter on a focused Cancel changed the settings file"

# 4. Changes, then "Cancel": the same.
start_dialog
click "${MODE_320X200[@]}"
click "${SOUND_OFF[@]}"
click "${CANCEL[@]}"
expect_closed
cmp "$work/before.ini" "$ini" || fail "Cancel changed the settings file"

# 4b. A fixed key is refused and the row waits on: Escape then keeps the
#     row (and leaves the dialog open), and "Ok" leaves the file as it was.
start_dialog
click "${FIRE_KEYS[@]}"
press d
press Escape
sleep 0.5
kill -0 "$dialog_pid" 2>/dev/null || fail "the fixed key D was taken"
press Return
expect_closed
cmp "$work/before.ini" "$ini" || fail "a refused fixed key changed the settings file"

# 4c. "+" adds a key to the row's keys (a fixed key pressed first is
#     refused); a key bound to a second command stays bound to both.
start_dialog
click "${FORWARD_ADD[@]}"
press 1
press Up
click "${FIRE_KEYS[@]}"
press w
if [ -n "${SETUP_E2E_SCREENSHOT:-}" ] && command -v import >/dev/null; then
    import -window root "$SETUP_E2E_SCREENSHOT"
fi
press Return
expect_closed
expect_file "${confirmed%Forward=*}"$'Forward=W,Up,PadUp,LeftStickUp\nFire=W,MouseLeft,PadRightTrigger\n'
cp "$work/before.ini" "$ini"

# 5. A settings file that cannot be written: "Ok" keeps the dialog open and
#    says so; the message closes with Enter, the dialog with Escape.
mv "$work/data" "$work/data.kept"
echo "not a folder" >"$work/data"
start_dialog
windows_before=$(xdotool search --onlyvisible --name '' | wc -l)
press Return
sleep 1
kill -0 "$dialog_pid" 2>/dev/null || fail "a failed write closed the dialog"
windows_after=$(xdotool search --onlyvisible --name '' | wc -l)
[ "$windows_after" -gt "$windows_before" ] || fail "no message about the failed write"
press Return
sleep 0.5
xdotool windowfocus --sync "$window"
press Escape
expect_closed
[ "$(cat "$work/data")" = "not a folder" ] || fail "the file in the way was changed"
rm "$work/data"
mv "$work/data.kept" "$work/data"

# 6. No display: a message on standard error and a failure code.
status=0
env -u DISPLAY "$work/setup" 2>"$work/stderr" || status=$?
[ "$status" -ne 0 ] || fail "setup without a display exited with 0"
grep -qi 'display' "$work/stderr" || fail "setup without a display did not say so"
cmp "$work/before.ini" "$ini" || fail "setup without a display changed the settings file"

echo "PASS"
