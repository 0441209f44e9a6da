#!/usr/bin/env bash
# Full screen on a 3840 x 2160 screen under a window manager: F11 fills the screen with the designed window at one
# scale, centred; a click on the scaled leprechaun catches him and a click on a scaled answer answers; Esc gives back
# the designed window, and the next start, remembering, is full screen again until it is left. The ordinary window has
# its maximise box.
source "$(dirname "$0")/lib.sh"
e2e_all_right_questions 12 >"$E2E_WORK/mirel.qtn"
e2e_start_x 3840x2160
e2e_start_wm
e2e_start_game
e2e_main_window 15
xprop -id "$E2E_MAIN" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_MAXIMIZE_HORZ ||
  e2e_fail "the window manager offers no maximise box for the main window"

# Where the designed window lies in full screen: scale, the menu bar's height, the client area's origin. The sizes
# of the whole window are integers of pixels; the scale is kept in millionths.
fs_layout() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$E2E_MAIN")"
  FS_WIDTH=$WIDTH FS_HEIGHT=$HEIGHT FS_X=$X FS_Y=$Y
  local sw=$((WIDTH * 1000000 / 792)) sh=$((HEIGHT * 1000000 / (554 + E2E_BAR)))
  FS_SCALE=$((sw < sh ? sw : sh))
  local bar=$((E2E_BAR * FS_SCALE / 1000000))
  local cw=$(((792 * FS_SCALE + 500000) / 1000000)) ch=$(((554 * FS_SCALE + 500000) / 1000000))
  FS_LEFT=$(((WIDTH - cw) / 2)) FS_TOP=$((bar + (HEIGHT - bar - ch) / 2))
}
# The screen pixel of a designed client-area pixel.
fs_x() { echo $((FS_X + FS_LEFT + $1 * FS_SCALE / 1000000)); }
fs_y() { echo $((FS_Y + FS_TOP + $1 * FS_SCALE / 1000000)); }
# Clicks the middle of a control given in twips in the designed client area.
fs_click() {
  xdotool mousemove "$(fs_x $(((2 * $1 + $3) / 30)))" "$(fs_y $(((2 * $2 + $4) / 30)))" click 1
}
fs_question_shown() {
  local r g b
  read -r r g b < <(e2e_pixel "$(fs_x 175)" "$(fs_y 60)") || return 1
  [ "$r" -lt 40 ] && [ "$g" -gt 40 ] && [ "$g" -lt 100 ] && [ "$b" -lt 40 ]
}
fs_question_hidden() { ! fs_question_shown; }
# The first pot, Gold(0), stands in the front middle of the meadow.
fs_pot_shown() {
  local r g b
  read -r r g b < <(e2e_pixel "$(fs_x 323)" "$(fs_y 460)") || return 1
  ! { [ "$r" -eq 82 ] && [ "$g" -eq 255 ] && [ "$b" -eq 82 ]; }
}
fs_full() {
  fs_layout
  [ "$FS_WIDTH" -eq 3840 ] && [ "$FS_HEIGHT" -eq 2160 ]
}
# The peeking places lep2(0..12), in twips, as the game puts them.
PEEKS=("1755 1785 780 975" "2595 3600 945 600" "345 2475 510 960" "8055 2160 765 1065" "11415 2235 510 960"
  "405 7935 945 600" "-315 2070 780 975" "11130 3360 945 600" "8475 7905 1140 645" "2040 7710 1545 615"
  "120 7875 1545 615" "5970 7680 1545 615" "9795 6540 3000 2250")

e2e_keys "$E2E_MAIN" F11
e2e_wait_for 10 fs_full || e2e_fail "F11 did not fill the 3840 x 2160 screen (the window is ${FS_WIDTH} x ${FS_HEIGHT})"
sleep 1
e2e_screenshot full-screen
# Sky round the designed window, left of it.
read -r r g b < <(e2e_pixel 5 "$(fs_y 100)")
[ "$r $g $b" = "82 82 255" ] || e2e_fail "left of the designed window the screen shows $r $g $b, not sky"

# The leprechaun peeks at one of thirteen places, a new one every second: a click on each place within one second
# catches him wherever he is.
caught=""
for attempt in $(seq 8); do
  for place in "${PEEKS[@]}"; do
    # shellcheck disable=SC2086
    fs_click $place
  done
  if e2e_wait_for 1 fs_pot_shown; then caught=yes; break; fi
done
[ -n "$caught" ] || e2e_fail "no click on the scaled leprechaun caught him"
e2e_screenshot caught

fs_click 30 60 3300 345
e2e_wait_for 5 fs_question_shown || e2e_fail "no question on screen after a click on the scaled BEGIN NEW GAME"
e2e_screenshot question
fs_click 2760 2160 6375 495
e2e_wait_for 3 fs_question_hidden || e2e_fail "a click on the scaled third answer did not answer the question"
e2e_wait_for 5 fs_question_shown || e2e_fail "no second question after the first was answered"

e2e_keys "$E2E_MAIN" Escape
windowed() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$E2E_MAIN")"
  [ "$WIDTH" -eq 792 ] && [ "$HEIGHT" -eq $((554 + E2E_BAR)) ]
}
e2e_wait_for 10 windowed || e2e_fail "Esc did not give back the designed window"
e2e_screenshot windowed-again
e2e_keys "$E2E_MAIN" F11
e2e_wait_for 10 fs_full || e2e_fail "F11 did not fill the screen a second time"

# Ends with the window's close box: the next start remembers full screen.
e2e_keys "$E2E_MAIN" alt+F4
e2e_wait_exit 20 || e2e_fail "the game did not end with its window"
grep -q "fullScreen=true" "$E2E_WORK/config/quillimor/quillimor.conf" ||
  e2e_fail "the preferences do not remember full screen"
e2e_start_game
E2E_MAIN=$(e2e_wait_window "Quillimor by Vellmar" 15) || e2e_fail "no window at the second start"
e2e_wait_for 10 fs_full || e2e_fail "the second start was not full screen"
e2e_screenshot second-start
e2e_keys "$E2E_MAIN" alt+F4
e2e_wait_exit 20 || e2e_fail "the game did not end at the second start"
e2e_pass "full screen at scale $FS_SCALE/1000000, clicks on the leprechaun and an answer"
