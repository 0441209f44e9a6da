#!/usr/bin/env bash
# Saves that cannot simply replace the score file, played for real. With a folder in the place of the score file,
# the end of a game brings up "Scores Not Saved" before the high-score window, which shows the new entry all the
# same, and the folder stays as it was. With a score file that the game cannot read to its end (LF line ends make it
# one long line), "Old Scores Kept" comes up once, the old file is kept as mirel.scr.bak and the new table is saved.
source "$(dirname "$0")/lib.sh"
e2e_all_right_questions 8 >"$E2E_WORK/mirel.qtn"
e2e_start_x

# Starts the game, makes the next game 5 turns long, plays it with right answers and enters the name $2 at the
# prompt. $1 names the screenshots.
play_to_a_high_score() {
  local step=$1 name=$2 options prompt
  e2e_start_game
  e2e_main_window 15
  e2e_keys "$E2E_MAIN" alt+o g
  options=$(e2e_wait_window "Quillimor by Vellmar--Options" 5) || e2e_fail "$step: no options window"
  e2e_click_option "$options" 0 "${E2E_OPT_FIVE_POTS[@]}"
  e2e_click "$options" 0 "${E2E_OPT_OK[@]}"
  e2e_wait_gone "Quillimor by Vellmar--Options" 5 || e2e_fail "$step: OK did not close the options window"
  e2e_click "$E2E_MAIN" "$E2E_BAR" "${E2E_BTN_BEGIN[@]}"
  e2e_play_right_answers 5 "$step"
  prompt=$(e2e_wait_window "High Score" 10) || e2e_fail "$step: no 'High Score' prompt after 5 turns"
  e2e_keys "$prompt"
  xdotool type --delay 40 "$name"
  xdotool key Return
  e2e_wait_gone "High Score" 5 || e2e_fail "$step: the 'High Score' prompt did not close on Return"
}

# Waits for the message box titled $2, keeps its picture, closes it with Return; then the high-score window shows.
told_then_table() {
  local step=$1 title=$2 box
  box=$(e2e_wait_window "$title" 10) || e2e_fail "$step: no message box titled '$title' after the entry"
  e2e_screenshot "$step-message"
  e2e_wait_gone "Quillimor by Vellmar Scores--mirel.scr" 1 || e2e_fail "$step: the table showed before the message"
  e2e_keys "$box" Return
  e2e_wait_gone "$title" 5 || e2e_fail "$step: Return did not close the box '$title'"
  e2e_wait_window "Quillimor by Vellmar Scores--mirel.scr" 10 >/dev/null ||
    e2e_fail "$step: no high-score window after the message"
  e2e_screenshot "$step-table"
}

leave() {
  e2e_keys "$E2E_MAIN" alt+f
  xdotool key x
  e2e_wait_exit 20 || e2e_fail "$1: Files, E&xit did not end the program"
  [ -s "$E2E_WORK/game.log" ] && e2e_fail "$1: the game printed to the console"
  return 0
}

mkdir "$E2E_WORK/mirel.scr"
echo kept >"$E2E_WORK/mirel.scr/inside.txt"
play_to_a_high_score folder "Nuala"
told_then_table folder "Scores Not Saved"
kill -0 "$E2E_GAME_PID" || e2e_fail "folder: the game is not running after the failed save"
leave folder
[ -d "$E2E_WORK/mirel.scr" ] && [ "$(cat "$E2E_WORK/mirel.scr/inside.txt")" = kept ] ||
  e2e_fail "the folder in the place of the score file was changed"
rm -rf "$E2E_WORK/mirel.scr"

printf 'Bo\n 900 \nCal\n 800 \n' >"$E2E_WORK/mirel.scr"
cp "$E2E_WORK/mirel.scr" "$E2E_WORK/scores.orig"
play_to_a_high_score partly-read "Ann Mirel"
told_then_table partly-read "Old Scores Kept"
leave partly-read
cmp -s "$E2E_WORK/mirel.scr.bak" "$E2E_WORK/scores.orig" || e2e_fail "mirel.scr.bak is not the old score file"
head -c 11 "$E2E_WORK/mirel.scr" | grep -q '^Ann Mirel' || e2e_fail "the new table was not saved"
e2e_pass "a folder in the score file's place told as such; an LF score file kept as mirel.scr.bak"
