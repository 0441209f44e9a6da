#!/usr/bin/env bash
# A question whose correct answer is empty can only be answered wrongly: a click on any of its buttons brings up the
# box titled "WRONG!  The correct answer is:", and after OK the same question comes back. There is no window manager
# to give the keyboard back when the box closes: the game does, so a key 1 to 4 answers the question again.
source "$(dirname "$0")/lib.sh"
printf 'Which of these is the right answer?\r\n\r\nthe first wrong one\r\nthe second wrong one\r\nthe third wrong one\r\n' \
  >"$E2E_WORK/mirel.qtn"
e2e_start_x
e2e_start_game
e2e_main_window 15
e2e_click "$E2E_MAIN" "$E2E_BAR" "${E2E_BTN_BEGIN[@]}"
e2e_wait_for 5 e2e_question_shown || e2e_fail "no question on screen after BEGIN NEW GAME"
e2e_screenshot question

# Three of the four places hold a button, in random order; the first place with one gets the click.
box=""
for i in 1 2 3 4; do
  # shellcheck disable=SC2046
  e2e_click "$E2E_MAIN" "$E2E_BAR" $(e2e_answer "$i")
  box=$(e2e_wait_window "WRONG!  The correct answer is:" 2) && break
done
[ -n "$box" ] || e2e_fail "no box titled 'WRONG!  The correct answer is:' after clicking the answers"
e2e_screenshot wrong-box
e2e_keys "$box" Return
e2e_wait_gone "WRONG!  The correct answer is:" 5 || e2e_fail "the box did not close on Return"
e2e_wait_for 5 e2e_question_shown || e2e_fail "the question did not come back after the box"
e2e_screenshot asked-again

# Keys go wherever the X server has its focus: no window is focused here but by the game itself.
for key in 1 2 3 4; do
  xdotool key "$key"
  box=$(e2e_wait_window "WRONG!  The correct answer is:" 2) && break
done
[ -n "$box" ] || e2e_fail "no key 1 to 4 answered the question after the box had closed"
e2e_screenshot wrong-box-by-key
e2e_keys "$box" Return
e2e_wait_gone "WRONG!  The correct answer is:" 5 || e2e_fail "the second box did not close on Return"
e2e_pass "the wrong-answer box came up (window $box), the question came back, and the keys answered it again"
