#!/usr/bin/env bash
# The real program among files that are not what it expects stays responsive and loses nothing: a question file of
# one 50 MB line, a binary settings file and a score file that is a folder; then a sparse question file of a
# gigabyte and a binary score file. Each time the window comes up, a game starts and shows its question at once,
# Files, E&xit ends the program, and every file is left as it was.
source "$(dirname "$0")/lib.sh"
e2e_start_x

# Plays the opening of a game and leaves by the menu.
open_game_and_leave() {
  e2e_start_game
  e2e_main_window 20
  e2e_screenshot "$1-start"
  e2e_click "$E2E_MAIN" "$E2E_BAR" "${E2E_BTN_BEGIN[@]}"
  e2e_wait_for 10 e2e_question_shown || e2e_fail "$1: no question on screen after BEGIN NEW GAME"
  e2e_screenshot "$1-question"
  e2e_keys "$E2E_MAIN" alt+f
  xdotool key x
  e2e_wait_exit 10 || e2e_fail "$1: Files, E&xit did not end the program"
  [ -s "$E2E_WORK/game.log" ] && e2e_fail "$1: the game printed to the console"
  return 0
}

head -c $((50 * 1024 * 1024)) /dev/zero | tr '\0' 'q' >"$E2E_WORK/mirel.qtn"
head -c 65536 "$E2E_GAME" >"$E2E_WORK/Mirel.ini"
cp "$E2E_WORK/Mirel.ini" "$E2E_WORK/settings.orig"
mkdir "$E2E_WORK/mirel.scr"
echo kept >"$E2E_WORK/mirel.scr/inside.txt"
open_game_and_leave long-line
cmp -s "$E2E_WORK/Mirel.ini" "$E2E_WORK/settings.orig" || e2e_fail "the settings file was changed"
[ -d "$E2E_WORK/mirel.scr" ] && [ "$(cat "$E2E_WORK/mirel.scr/inside.txt")" = kept ] ||
  e2e_fail "the folder in the place of the score file was changed"
rm -rf "$E2E_WORK/mirel.scr" "$E2E_WORK/Mirel.ini"

e2e_all_right_questions 120 >"$E2E_WORK/mirel.qtn"
truncate -s 1G "$E2E_WORK/mirel.qtn"
head -c $((1024 * 1024)) "$E2E_GAME" >"$E2E_WORK/mirel.scr"
cp "$E2E_WORK/mirel.scr" "$E2E_WORK/scores.orig"
open_game_and_leave sparse-gigabyte
cmp -s "$E2E_WORK/mirel.scr" "$E2E_WORK/scores.orig" || e2e_fail "the binary score file was changed"
e2e_pass "a 50 MB line, binary settings and score files, a score folder and a sparse gigabyte"
