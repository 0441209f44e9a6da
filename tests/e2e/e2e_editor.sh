#!/usr/bin/env bash
# The question editor as a user meets it: "quillimor --edit FILE" opens it alone, without the game's window; typed
# into, it marks its title modified, Ctrl+S saves the game's format, Ctrl+W with unsaved changes asks first (Esc
# stays, Alt+D drops them) and the program ends with the editor. In the game, Files, Edit Questions (Alt+F, D) opens
# it on the current question file. Opened alone, F5 (Play This Quiz) starts the game's window on its quiz.
source "$(dirname "$0")/lib.sh"
e2e_all_right_questions 3 >"$E2E_WORK/quiz.qtn"
e2e_all_right_questions 2 >"$E2E_WORK/mirel.qtn"
e2e_start_x

e2e_start_editor() {
  (cd "$E2E_WORK" && exec env XDG_RUNTIME_DIR="$E2E_WORK" XDG_CONFIG_HOME="$E2E_WORK/config" QT_QPA_PLATFORM=xcb "$E2E_GAME" "$@" >"$E2E_WORK/game.log" 2>&1) &
  E2E_GAME_PID=$!
  E2E_PIDS+=($E2E_GAME_PID)
}

e2e_start_editor --edit quiz.qtn
editor=$(e2e_wait_window "quiz.qtn - Question Editor" 15) || e2e_fail "no window titled 'quiz.qtn - Question Editor'"
xdotool search --onlyvisible --name "^Quillimor by Vellmar\$" >/dev/null 2>&1 && e2e_fail "the game's window opened too"
e2e_screenshot opened
# The first cell has the focus: typing replaces it.
e2e_keys "$editor" W h y question Return
e2e_wait_window "quiz.qtn\\* - Question Editor" 5 >/dev/null || e2e_fail "the title does not show the change"
e2e_screenshot typed
e2e_keys "$editor" ctrl+s
e2e_wait_window "quiz.qtn - Question Editor" 5 >/dev/null || e2e_fail "the title still shows a change after Ctrl+S"
[ "$(head -c 6 "$E2E_WORK/quiz.qtn" | od -An -c | tr -s ' ')" = " W h y ? \r \n" ] ||
  e2e_fail "the saved file does not begin with the typed question and CR LF"
[ "$(wc -c <"$E2E_WORK/quiz.qtn")" -eq $(( $(e2e_all_right_questions 3 | wc -c) - 29 + 4 )) ] ||
  e2e_fail "the saved file is not the three records with the first question replaced"
# Ctrl+H opens the replace bar even with no desktop running to name a key for it.
e2e_keys "$editor" ctrl+h W h y alt+w H o w alt+a
e2e_wait_window "quiz.qtn\\* - Question Editor" 5 >/dev/null || e2e_fail "Ctrl+H and Replace All changed nothing"
e2e_keys "$editor" Escape ctrl+s
e2e_wait_window "quiz.qtn - Question Editor" 5 >/dev/null || e2e_fail "the title still shows a change after the replacement was saved"
[ "$(head -c 4 "$E2E_WORK/quiz.qtn")" = "How?" ] || e2e_fail "Ctrl+H did not replace the question's first word"
saved=$(md5sum <"$E2E_WORK/quiz.qtn")

e2e_keys "$editor" ctrl+z
e2e_wait_window "quiz.qtn\\* - Question Editor" 5 >/dev/null || e2e_fail "undo did not mark the title"
e2e_keys "$editor" ctrl+w
question=$(e2e_wait_window "Question Editor" 5) || e2e_fail "closing with unsaved changes asked nothing"
e2e_screenshot asked
e2e_keys "$question" Escape
e2e_wait_gone "Question Editor" 5 || e2e_fail "Esc did not take the question away"
kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the program ended although the question was cancelled"
e2e_keys "$editor" ctrl+w
question=$(e2e_wait_window "Question Editor" 5) || e2e_fail "closing again asked nothing"
e2e_keys "$question" alt+d
e2e_wait_exit 5 || e2e_fail "the program did not end when its editor closed"
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the program ended with status $E2E_GAME_STATUS"
[ "$(md5sum <"$E2E_WORK/quiz.qtn")" = "$saved" ] || e2e_fail "Discard changed the file"
[ -s "$E2E_WORK/game.log" ] && e2e_fail "the editor printed to the console"

e2e_start_game
e2e_main_window 15
e2e_keys "$E2E_MAIN" alt+f
e2e_screenshot files-menu
xdotool key d
editor=$(e2e_wait_window "mirel.qtn - Question Editor" 10) || e2e_fail "Files, Edit Questions opened no editor on mirel.qtn"
e2e_screenshot editor-in-game
e2e_keys "$editor" ctrl+w
e2e_wait_gone "mirel.qtn - Question Editor" 5 || e2e_fail "Ctrl+W did not close the unchanged editor"
e2e_keys "$E2E_MAIN" alt+f x
e2e_wait_exit 5 || e2e_fail "Files, Exit did not end the program"

# Alone, "Play This Quiz" (F5) starts the game's window, which plays the quiz at once and quits with the editor.
e2e_start_editor --edit quiz.qtn
editor=$(e2e_wait_window "quiz.qtn - Question Editor" 15) || e2e_fail "the editor did not open on quiz.qtn again"
e2e_keys "$editor" F5
e2e_main_window 15
e2e_screenshot played
e2e_keys "$E2E_MAIN" alt+f x
e2e_wait_exit 5 || e2e_fail "Files, Exit did not end the program that Play This Quiz started"
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the program ended with status $E2E_GAME_STATUS after Play This Quiz"
e2e_pass "the editor opened alone and from the game, saved, asked before dropping changes, and played its quiz"
