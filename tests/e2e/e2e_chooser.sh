#!/usr/bin/env bash
# The question-file chooser opened by its access keys (Alt+F, then N): caption "Quillimor by Vellmar--Load New
# Questions"; it is modal, its "OK" closes it, and the reloaded questions can be played at once.
source "$(dirname "$0")/lib.sh"
e2e_all_right_questions 3 >"$E2E_WORK/mirel.qtn"
e2e_start_x
e2e_start_game
e2e_main_window 15
e2e_keys "$E2E_MAIN" alt+f
e2e_screenshot files-menu
e2e_keys "$E2E_MAIN" n
chooser=$(e2e_wait_window "Quillimor by Vellmar--Load New Questions" 5) ||
  e2e_fail "Alt+F, N opened no window titled 'Quillimor by Vellmar--Load New Questions'"
e2e_screenshot chooser
# "OK" at 3720,3000, 1095 x 375.
e2e_click "$chooser" 0 3720 3000 1095 375
e2e_wait_gone "Quillimor by Vellmar--Load New Questions" 5 || e2e_fail "OK did not close the chooser"
e2e_screenshot chooser-closed
e2e_click "$E2E_MAIN" "$E2E_BAR" "${E2E_BTN_BEGIN[@]}"
e2e_wait_for 5 e2e_question_shown || e2e_fail "no question on screen after the chooser closed"
e2e_screenshot question
e2e_pass "chooser $chooser opened and closed; the game goes on"
