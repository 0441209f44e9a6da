#!/usr/bin/env bash
# Questions from the internet, from a local server that answers as the Open Trivia Database does (the test helper
# trivia_server, named by QUILLIMOR_TRIVIA_URL): Alt+F, O opens "Quillimor by Vellmar--Get Questions Online", which
# lists the service's categories; "General Knowledge", 10 questions and Alt+G fetch them, at the service's pace of one
# request every 5 seconds, into "General Knowledge.qtn" in the working folder; the high-score window then names
# "General Knowledge.scr", and the next game, in a folder that had no questions before, asks the fetched ones. The
# network's code comes in with the window, from the module beside the program, and not before.
#     e2e_online.sh GAME SCREENSHOT_FOLDER TRIVIA_SERVER
source "$(dirname "$0")/lib.sh"
server_program=${3:?the trivia_server test helper}
e2e_start_x

"$server_program" >"$E2E_WORK/server.log" 2>&1 &
E2E_PIDS+=($!)
e2e_wait_for 10 test -s "$E2E_WORK/server.log" || e2e_fail "trivia_server did not start"
QUILLIMOR_TRIVIA_URL=$(head -n 1 "$E2E_WORK/server.log")
[[ $QUILLIMOR_TRIVIA_URL == http://127.0.0.1:* ]] || e2e_fail "trivia_server said '$QUILLIMOR_TRIVIA_URL', not its address"
export QUILLIMOR_TRIVIA_URL
answered() { grep -qx "answered $1" "$E2E_WORK/server.log"; }

e2e_start_game
e2e_main_window 15
# The network's code (Qt Network, TLS) is loaded when questions are first fetched, not at the start.
network_loaded() { grep -q -e libQt6Network -e libmirel_network "/proc/$E2E_GAME_PID/maps"; }
network_loaded && e2e_fail "the game loaded the network's code at its start"
e2e_keys "$E2E_MAIN" alt+f
e2e_screenshot files-menu
e2e_keys "$E2E_MAIN" o
online=$(e2e_wait_window "Quillimor by Vellmar--Get Questions Online" 5) ||
  e2e_fail "Alt+F, O opened no window titled 'Quillimor by Vellmar--Get Questions Online'"
e2e_wait_for 10 answered api_category.php || e2e_fail "the window did not ask for the list of categories"
network_loaded || e2e_fail "the categories came, but not through the network module beside the program"
sleep 0.5
e2e_screenshot online-window
# The first category after "Any category", and 10 instead of 50.
e2e_keys "$online" alt+c Down alt+m ctrl+a 1 0 Tab
e2e_screenshot chosen
e2e_keys "$online" alt+g
e2e_screenshot fetching
file="$E2E_WORK/General Knowledge.qtn"
e2e_wait_for 30 test -s "$file" || e2e_fail "no 'General Knowledge.qtn' in the working folder after the fetch"
lines=$(tr -cd '\n' <"$file" | wc -c)
[ "$lines" -eq 50 ] || e2e_fail "'General Knowledge.qtn' has $lines lines, not the 50 of 10 records"
[ "$(tr -cd '\r' <"$file" | wc -c)" -eq 50 ] || e2e_fail "'General Knowledge.qtn' does not end its lines with CR LF"
sleep 0.5
e2e_screenshot fetched
e2e_keys "$online" Escape
e2e_wait_gone "Quillimor by Vellmar--Get Questions Online" 5 || e2e_fail "Esc did not close the window"

e2e_keys "$E2E_MAIN" alt+h Return
scores=$(e2e_wait_window "Quillimor by Vellmar--General Knowledge.scr" 5) ||
  e2e_fail "the high-score window does not name 'General Knowledge.scr': the fetched file is not the game's"
e2e_click "$scores" 0 3120 3840 975 375
e2e_wait_gone "Quillimor by Vellmar--General Knowledge.scr" 5 || e2e_fail "OK did not close the high-score window"

e2e_click "$E2E_MAIN" "$E2E_BAR" "${E2E_BTN_BEGIN[@]}"
e2e_wait_for 5 e2e_question_shown || e2e_fail "no question on screen: the next game does not ask the fetched questions"
e2e_screenshot question
e2e_pass "window $online fetched 10 questions into 'General Knowledge.qtn'; the next game asks them"
