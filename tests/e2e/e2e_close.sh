#!/usr/bin/env bash
# Under a window manager (Openbox), as a player has one. The wrong-answer box gets the keyboard and gives it back to
# the main window when it closes. Closing the main window by its frame leaves the About window open and the program
# running; closing that last window ends the program, quietly.
source "$(dirname "$0")/lib.sh"
printf 'Which of these is the right answer?\r\n\r\nthe first wrong one\r\nthe second wrong one\r\n\r\n' \
  >"$E2E_WORK/mirel.qtn"
e2e_start_x
e2e_start_wm
e2e_start_game
e2e_main_window 15
xdotool windowactivate --sync "$E2E_MAIN"
e2e_click "$E2E_MAIN" "$E2E_BAR" "${E2E_BTN_BEGIN[@]}"
e2e_wait_for 5 e2e_question_shown || e2e_fail "no question on screen after BEGIN NEW GAME"

# Both answers are wrong: the key of either brings the box (the empty correct answer's button is hidden, at a random
# place), and after the box the keys work again.
for round in 1 2; do
  box=""
  for key in 1 2 3; do
    xdotool key "$key"
    box=$(e2e_wait_window "WRONG!  The correct answer is:" 2) && break
  done
  [ -n "$box" ] || e2e_fail "no key 1 to 3 brought the wrong-answer box (round $round)"
  e2e_screenshot "wrong-box-$round"
  xdotool key Return
  e2e_wait_gone "WRONG!  The correct answer is:" 5 || e2e_fail "the box did not close on Return (round $round)"
  e2e_wait_for 5 sh -c "[ \"\$(xdotool getwindowfocus)\" = $E2E_MAIN ]" ||
    e2e_fail "the main window did not get the keyboard back after the box (round $round)"
done

# Help, About: the key H that "High Scores" and "Help" share moves to the Help menu the second time.
xdotool key alt+h alt+h a
about=$(e2e_wait_window "About Quillimor by Vellmar" 5) || e2e_fail "no About window"
xdotool windowactivate --sync "$E2E_MAIN"
xdotool key alt+F4
e2e_wait_gone "Quillimor by Vellmar" 5 || e2e_fail "the main window did not close on Alt+F4"
sleep 1
kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the program ended with the main window although About was still open"
e2e_wait_window "About Quillimor by Vellmar" 2 >/dev/null || e2e_fail "the About window went with the main window"
e2e_screenshot about-left-open

xdotool windowactivate --sync "$about"
xdotool key Escape
e2e_wait_exit 5 || e2e_fail "the program did not end when its last window, About, was closed"
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the program ended with status $E2E_GAME_STATUS"
e2e_pass "the keyboard came back after each box, and the program ended with its last open window"
