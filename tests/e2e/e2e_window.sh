#!/usr/bin/env bash
# The real program opens its main window with the credit title, with no question file and no score file around.
source "$(dirname "$0")/lib.sh"
e2e_start_x
e2e_start_game
id=$(e2e_wait_window "Quillimor by Vellmar" 15) || e2e_fail "no window titled 'Quillimor by Vellmar'"
e2e_screenshot window
kill -0 "$E2E_GAME_PID" || e2e_fail "the game is not running"
[ -s "$E2E_WORK/game.log" ] && e2e_fail "the game printed to the console"
echo "PASS: window $id is up"
