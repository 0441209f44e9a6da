#!/usr/bin/env bash
# A whole game of 10 turns played with the mouse, every answer right, ends in the "High Score" prompt; the name typed
# there is shown in the high-score window and saved in the score file in the program's exact form.
# Files, E&xit ends the program normally after that.
source "$(dirname "$0")/lib.sh"
e2e_all_right_questions 12 >"$E2E_WORK/mirel.qtn"
e2e_start_x
e2e_start_game
e2e_main_window 15
e2e_screenshot start
[ -f "$E2E_WORK/mirel.scr" ] && [ ! -s "$E2E_WORK/mirel.scr" ] || e2e_fail "start-up did not create an empty score file"

e2e_click "$E2E_MAIN" "$E2E_BAR" "${E2E_BTN_BEGIN[@]}"
for turn in $(seq 10); do
  e2e_wait_for 5 e2e_question_shown || e2e_fail "no question on screen for turn $turn"
  e2e_screenshot "turn-$turn"
  # All four answers are right; take a different button each turn.
  # shellcheck disable=SC2046
  e2e_click "$E2E_MAIN" "$E2E_BAR" $(e2e_answer $(((turn - 1) % 4 + 1)))
  [ "$turn" -eq 10 ] && break
  e2e_wait_for 3 e2e_question_hidden || e2e_fail "the question stayed on screen after the answer of turn $turn"
done

prompt=$(e2e_wait_window "High Score" 10) || e2e_fail "no 'High Score' prompt after the last turn"
e2e_screenshot high-score-prompt
e2e_keys "$prompt"
xdotool type --delay 40 "Ann Mirel"
e2e_screenshot name-typed
xdotool key Return
e2e_wait_gone "High Score" 5 || e2e_fail "the 'High Score' prompt did not close on Return"
scores=$(e2e_wait_window "Quillimor by Vellmar Scores--mirel.scr" 10) ||
  e2e_fail "no high-score window titled 'Quillimor by Vellmar Scores--mirel.scr'"
e2e_screenshot high-score-window

score=$(e2e_check_score_file "Ann Mirel") || exit 1
# 1500 for ten right first answers, then the bonus of a 3-minute game: 50 points for each second left.
bonus=$((score - 1500))
[ "$bonus" -ge 0 ] && [ "$bonus" -le 9000 ] && [ $((bonus % 50)) -eq 0 ] ||
  e2e_fail "score $score is not 1500 plus a bonus of 0 to 9000 in steps of 50"
kill -0 "$E2E_GAME_PID" || e2e_fail "the game is not running after the entry"
# The program ends the normal way, so that a sanitizer build checks it for leaks at the end.
e2e_keys "$E2E_MAIN" alt+f
xdotool key x
e2e_wait_exit 20 || e2e_fail "Files, E&xit did not end the program after the entry"
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the program ended with status $E2E_GAME_STATUS"
e2e_pass "a whole game scored $score, saved for 'Ann Mirel', window $scores"
