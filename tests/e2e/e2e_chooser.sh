#!/usr/bin/env bash
# The question-file chooser opened by its access keys (Alt+F, then N): caption "Quillimor by Vellmar--Load New
# Questions". A click on a file in its list chooses that file and the score file named after it, "OK" closes it, the
# high-score window then names the new score file, and the chosen questions can be played at once.
source "$(dirname "$0")/lib.sh"
e2e_all_right_questions 3 >"$E2E_WORK/mirel.qtn"
# Sorted before mirel.qtn, so it is the first name in the list.
e2e_all_right_questions 4 >"$E2E_WORK/aaa-history.qtn"
e2e_start_x
e2e_start_game
e2e_main_window 15
e2e_keys "$E2E_MAIN" alt+f
e2e_screenshot files-menu
e2e_keys "$E2E_MAIN" n
chooser=$(e2e_wait_window "Quillimor by Vellmar--Load New Questions" 5) ||
  e2e_fail "Alt+F, N opened no window titled 'Quillimor by Vellmar--Load New Questions'"
e2e_screenshot chooser
# The file list File1 at 240,120, 2295 x 2430: its first row, 10 pixels below the list's top edge.
xdotool mousemove --window "$chooser" $((240 / 15 + 30)) $((120 / 15 + 10)) click 1
sleep 0.5
e2e_screenshot file-clicked
# "OK" at 3720,3000, 1095 x 375.
e2e_click "$chooser" 0 3720 3000 1095 375
e2e_wait_gone "Quillimor by Vellmar--Load New Questions" 5 || e2e_fail "OK did not close the chooser"
e2e_screenshot chooser-closed

# "&High Scores" is a command on the menu bar; its caption names the score file of the chosen questions.
e2e_keys "$E2E_MAIN" alt+h Return
scores=$(e2e_wait_window "Quillimor by Vellmar--aaa-history.scr" 5) ||
  e2e_fail "the high-score window does not name aaa-history.scr: the click on the file did not choose it"
e2e_screenshot high-scores
e2e_click "$scores" 0 3120 3840 975 375
e2e_wait_gone "Quillimor by Vellmar--aaa-history.scr" 5 || e2e_fail "OK did not close the high-score window"

e2e_click "$E2E_MAIN" "$E2E_BAR" "${E2E_BTN_BEGIN[@]}"
e2e_wait_for 5 e2e_question_shown || e2e_fail "no question on screen after the chooser closed"
e2e_screenshot question
e2e_pass "chooser $chooser chose aaa-history.qtn; the game goes on"
