#!/usr/bin/env bash
# "E&xit" ends the program at once: the button in the top bar, and the item of the "&Files" menu (Alt+F, then X)
# during a game, which drops the game without a high-score entry.
source "$(dirname "$0")/lib.sh"
e2e_all_right_questions 3 >"$E2E_WORK/mirel.qtn"
e2e_start_x

e2e_start_game
e2e_main_window 15
e2e_screenshot before-exit-button
e2e_click "$E2E_MAIN" "$E2E_BAR" "${E2E_BTN_EXIT[@]}"
e2e_wait_exit 5 || e2e_fail "the E&xit button did not end the program"
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the program ended with status $E2E_GAME_STATUS after the E&xit button"
e2e_wait_gone "Quillimor by Vellmar" 5 || e2e_fail "the main window stayed after E&xit"
e2e_screenshot after-exit-button
[ -s "$E2E_WORK/game.log" ] && e2e_fail "the game printed to the console"

e2e_start_game
e2e_main_window 15
e2e_click "$E2E_MAIN" "$E2E_BAR" "${E2E_BTN_BEGIN[@]}"
e2e_wait_for 5 e2e_question_shown || e2e_fail "no question on screen after BEGIN NEW GAME"
e2e_keys "$E2E_MAIN" alt+f
e2e_screenshot files-menu-in-game
xdotool key x
e2e_wait_exit 5 || e2e_fail "E&xit in the Files menu did not end the program during a game"
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the program ended with status $E2E_GAME_STATUS after Files, E&xit"
e2e_screenshot after-menu-exit
[ ! -s "$E2E_WORK/mirel.scr" ] || e2e_fail "the score file was written although the game was dropped"
e2e_pass "both E&xit commands ended the program"
