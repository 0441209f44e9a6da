#!/usr/bin/env bash
# Two games started in one folder, both before either has saved, each played to a high score: the second save keeps
# the first game's entry, its high-score window shows both, and neither a copy nor a lock file is left behind.
source "$(dirname "$0")/lib.sh"
e2e_all_right_questions 12 >"$E2E_WORK/mirel.qtn"
e2e_start_x

# Starts a game with its own console log $1; prints nothing, sets GAME_PID.
start_game() {
  (cd "$E2E_WORK" && exec env XDG_RUNTIME_DIR="$E2E_WORK" QT_QPA_PLATFORM=xcb "$E2E_GAME" >"$E2E_WORK/$1" 2>&1) &
  GAME_PID=$!
  E2E_PIDS+=($GAME_PID)
}

# The main window of the game with the process $1 at the screen position $2,$3, as E2E_MAIN for the helpers.
take_main_window() {
  local pid=$1 id="" i X Y WIDTH HEIGHT SCREEN WINDOW
  for i in $(seq 150); do
    id=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Quillimor by Vellmar$' 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || e2e_fail "no main window of the game with process $pid"
  xdotool windowmove --sync "$id" "$2" "$3" 2>/dev/null || xdotool windowmove "$id" "$2" "$3"
  sleep 0.3
  eval "$(xdotool getwindowgeometry --shell "$id")"
  E2E_MAIN=$id E2E_MAIN_X=$X E2E_MAIN_Y=$Y E2E_BAR=$((HEIGHT - 554))
}

# Plays the game of E2E_MAIN, whose process is GAME_PID, to the end (10 turns, every answer right) and enters the
# name $1 at the prompt; prints the id of the high-score window that follows, which must be that game's.
play_to_a_high_score() {
  local name=$1 prompt scores
  e2e_click "$E2E_MAIN" "$E2E_BAR" "${E2E_BTN_BEGIN[@]}"
  e2e_play_right_answers 10 "$name" >&2
  prompt=$(e2e_wait_window "High Score" 10) || e2e_fail "$name: no 'High Score' prompt after the last turn"
  e2e_keys "$prompt"
  xdotool type --delay 40 "$name"
  xdotool key Return
  e2e_wait_gone "High Score" 5 || e2e_fail "$name: the 'High Score' prompt did not close on Return"
  scores=$(e2e_wait_window "Quillimor by Vellmar Scores--mirel.scr" 10) ||
    e2e_fail "$name: no high-score window after the entry"
  [ "$(xdotool getwindowpid "$scores")" = "$GAME_PID" ] || e2e_fail "$name: the high-score window is another game's"
  echo "$scores"
}

start_game first.log
first=$GAME_PID
take_main_window "$first" 0 0
start_game second.log
second=$GAME_PID
take_main_window "$second" 1100 0  # off the screen while the first game is played
[ -f "$E2E_WORK/mirel.scr" ] && [ ! -s "$E2E_WORK/mirel.scr" ] || e2e_fail "start-up did not leave an empty score file"

take_main_window "$first" 0 0
GAME_PID=$first
scores=$(play_to_a_high_score "Ann Mirel")
e2e_screenshot first-saved
head -c 11 "$E2E_WORK/mirel.scr" | grep -q '^Ann Mirel' || e2e_fail "the first game did not save its entry"
e2e_keys "$scores" space  # OK has the focus
e2e_wait_gone "Quillimor by Vellmar Scores--mirel.scr" 5 || e2e_fail "OK did not close the first high-score window"
xdotool windowmove "$E2E_MAIN" 1100 0
first_main=$E2E_MAIN

take_main_window "$second" 0 0
GAME_PID=$second
scores=$(play_to_a_high_score "Bea Vell")
e2e_screenshot second-saved
mapfile -t lines < <(tr -d '\r' <"$E2E_WORK/mirel.scr")
names=$(printf '%s\n' "${lines[0]}" "${lines[2]}" | sort | tr '\n' '/')
[ "$names" = "Ann Mirel/Bea Vell/" ] ||
  e2e_fail "the score file's first two names are '${lines[0]}' and '${lines[2]}', not both games' entries"
[ "${lines[4]}" = "                    " ] || e2e_fail "the score file holds a third entry '${lines[4]}'"
[ ! -e "$E2E_WORK/mirel.scr.bak" ] || e2e_fail "a copy mirel.scr.bak was made"
[ ! -e "$E2E_WORK/mirel.scr.lock" ] || e2e_fail "the lock file mirel.scr.lock was left behind"
xdotool search --onlyvisible --name '^(Scores Not Saved|Old Scores Kept|High Scores Changed)$' >/dev/null 2>&1 &&
  e2e_fail "a message box came up"

for main in "$E2E_MAIN" "$first_main"; do
  e2e_keys "$main" alt+f
  xdotool key x
done
for pid in "$first" "$second"; do
  e2e_wait_for 20 sh -c "! kill -0 $pid 2>/dev/null" || e2e_fail "Files, E&xit did not end the game $pid"
done
for log in first.log second.log; do
  [ -s "$E2E_WORK/$log" ] && { cat "$E2E_WORK/$log" >>"$E2E_WORK/game.log"; e2e_fail "a game printed to the console"; }
done
e2e_pass "two games in one folder saved '${lines[0]}' and '${lines[2]}' into one score file"
