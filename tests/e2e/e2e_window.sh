#!/usr/bin/env bash
# The real program opens its main window with the credit title, with no question file and no score file around.
source "$(dirname "$0")/lib.sh"
e2e_start_x
e2e_start_game
e2e_main_window 15
e2e_screenshot window
kill -0 "$E2E_GAME_PID" || e2e_fail "the game is not running"
e2e_pass "window $E2E_MAIN is up"
