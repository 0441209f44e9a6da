#!/usr/bin/env bash
# Under a window manager (Openbox): the high-score window opens centred on the main window and stays above it when
# the main window is clicked; Esc closes it.
source "$(dirname "$0")/lib.sh"
e2e_start_x
e2e_start_wm
e2e_start_game
e2e_main_window 15
xdotool windowactivate --sync "$E2E_MAIN"
# "High Scores" is a command on the menu bar: Alt+H highlights it, Enter opens the window.
e2e_keys "$E2E_MAIN" alt+h Return
scores=$(e2e_wait_window "Quillimor by Vellmar--mirel.scr" 10) || e2e_fail "no high-score window"
sleep 0.5
centre() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
}
read -r mx my < <(centre "$E2E_MAIN")
read -r sx sy < <(centre "$scores")
# The frame's title bar lies above the client area: the centres may differ by about half its height.
[ $((sx > mx ? sx - mx : mx - sx)) -le 4 ] && [ $((sy > my ? sy - my : my - sy)) -le 20 ] ||
  e2e_fail "the high-score window is centred at $sx,$sy, the main window at $mx,$my"

# A click on the main window's meadow, beside the high-score window, gives it the keyboard but not the top.
above() {
  local stacking main_at=-1 scores_at=-1 i=0 id
  stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
  for id in $stacking; do
    [ "$((id))" -eq "$E2E_MAIN" ] && main_at=$i
    [ "$((id))" -eq "$scores" ] && scores_at=$i
    i=$((i + 1))
  done
  [ "$main_at" -ge 0 ] && [ "$scores_at" -gt "$main_at" ]
}
xdotool mousemove --window "$E2E_MAIN" 30 $((E2E_BAR + 500)) click 1
sleep 1
e2e_screenshot after-click
above || e2e_fail "the high-score window went behind the main window when the main window was clicked"

e2e_keys "$scores" Escape
e2e_wait_gone "Quillimor by Vellmar--mirel.scr" 5 || e2e_fail "Esc did not close the high-score window"
e2e_pass "the high-score window stays above the main window, and Esc closes it"
