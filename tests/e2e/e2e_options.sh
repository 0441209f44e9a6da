#!/usr/bin/env bash
# The options window opened by its access keys (Alt+O, then G): caption "Quillimor by Vellmar--Options"; a click on
# " 5 pots of gold" makes the next game 5 turns long, so five right answers bring up the "High Score" prompt.
source "$(dirname "$0")/lib.sh"
e2e_all_right_questions 8 >"$E2E_WORK/mirel.qtn"
e2e_start_x
e2e_start_game
e2e_main_window 15
e2e_keys "$E2E_MAIN" alt+o
e2e_screenshot options-menu
e2e_keys "$E2E_MAIN" g
options=$(e2e_wait_window "Quillimor by Vellmar--Options" 5) || e2e_fail "Alt+O, G opened no window titled 'Quillimor by Vellmar--Options'"
e2e_screenshot options-window
e2e_click_option "$options" 0 "${E2E_OPT_FIVE_POTS[@]}"
e2e_screenshot five-pots
e2e_click "$options" 0 "${E2E_OPT_OK[@]}"
e2e_wait_gone "Quillimor by Vellmar--Options" 5 || e2e_fail "OK did not close the options window"

e2e_click "$E2E_MAIN" "$E2E_BAR" "${E2E_BTN_BEGIN[@]}"
e2e_play_right_answers 5
prompt=$(e2e_wait_window "High Score" 10) || e2e_fail "no 'High Score' prompt after 5 turns: the option did not take"
e2e_screenshot high-score-prompt
# Cancel enters the score with an empty name.
e2e_keys "$prompt" Escape
e2e_wait_gone "High Score" 5 || e2e_fail "the 'High Score' prompt did not close on Escape"
e2e_wait_window "Quillimor by Vellmar Scores--mirel.scr" 10 >/dev/null || e2e_fail "no high-score window after the entry"
score=$(e2e_check_score_file "") || exit 1
[ "$score" -ge 1500 ] || e2e_fail "score $score is below the 1500 of five right answers"
e2e_pass "options window $options chose 5 turns; the game of 5 scored $score"
