#!/usr/bin/env bash
# The real program among files that are no regular files, and a hostile help document: FIFOs in the place of the
# question, score and settings files, then of the question file and the logo that the settings name; a help
# document whose pictures are a FIFO, /dev/zero and a file outside its folder, and one of 5,000 nested tables. The
# window comes up each time, the help viewer and the About window open, the game still plays, Files, E&xit ends the
# program normally (so that a sanitizer build reports leaks), and nothing is printed on the console, not even Qt's
# remarks on the markup.
source "$(dirname "$0")/lib.sh"
e2e_start_x

# Leaves by Files, E&xit and checks that the program ended normally and quietly.
leave() {
  e2e_keys "$E2E_MAIN" alt+f
  xdotool key x
  e2e_wait_exit 20 || e2e_fail "$1: Files, E&xit did not end the program"
  [ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "$1: the program ended with status $E2E_GAME_STATUS"
  [ -s "$E2E_WORK/game.log" ] && e2e_fail "$1: the game printed to the console"
  return 0
}

# Opens the help document from the Help menu (Alt+H twice, then H) and waits for the viewer.
open_help() {
  e2e_keys "$E2E_MAIN" alt+h alt+h h
  E2E_HELP=$(e2e_wait_window "Quillimor by Vellmar--Help" 20) || e2e_fail "$1: the help viewer did not open"
}

mkfifo "$E2E_WORK/mirel.qtn" "$E2E_WORK/mirel.scr" "$E2E_WORK/Mirel.ini"
e2e_start_game
e2e_main_window 20
e2e_screenshot fifos-started
leave "FIFOs in the working directory"
[ -p "$E2E_WORK/mirel.qtn" ] && [ -p "$E2E_WORK/mirel.scr" ] && [ -p "$E2E_WORK/Mirel.ini" ] ||
  e2e_fail "a FIFO in the working directory was replaced"
rm -f "$E2E_WORK/mirel.qtn" "$E2E_WORK/mirel.scr" "$E2E_WORK/Mirel.ini"

e2e_all_right_questions 6 >"$E2E_WORK/mirel.qtn"
mkfifo "$E2E_WORK/quiz.qtn" "$E2E_WORK/logo.png" "$E2E_WORK/fifo.png"
printf 'quiz: quiz.qtn\r\nlogo: logo.png\r\n' >"$E2E_WORK/Mirel.ini"
cat >"$E2E_WORK/Mirel.hlp" <<'EOF'
<html><head><title>Help</title><style>@import url("/etc/shadow"); body { background-image: url(/etc/group) }</style></head>
<body><h1><a name="contents">Contents</a></h1><p>Pictures that are not shown:</p>
<p><img src="fifo.png"> <img src="/dev/zero"> <img src="../../../../../../../../etc/passwd"> <img src="/etc/passwd"></p>
<p style="font-size: 0px">Markup Qt would remark on:</p><p><font color="nosuchcolour">no such colour</font></p>
</body></html>
EOF
e2e_start_game
e2e_main_window 20
e2e_screenshot named-fifos-started
open_help "hostile pictures"
e2e_screenshot hostile-pictures-help
e2e_keys "$E2E_MAIN" alt+h alt+h a
e2e_wait_window "About Quillimor by Vellmar" 10 >/dev/null || e2e_fail "the About window did not open"
e2e_screenshot about-with-fifo-logo
leave "FIFOs named by the settings"

# The settings file named a FIFO as the question file: the default question file was never loaded in its place, and
# the game with the sample questions still plays after a help document that is refused.
rm -f "$E2E_WORK/Mirel.ini"
{
  for _ in $(seq 5000); do printf '<table><tr><td>'; done
  printf 'deep'
  for _ in $(seq 5000); do printf '</td></tr></table>'; done
} >"$E2E_WORK/Mirel.hlp"
e2e_start_game
e2e_main_window 20
open_help "nested tables"
e2e_screenshot nested-tables-help
xdotool windowmove "$E2E_HELP" 800 300  # out of the way of the question frame (there is no window manager)
e2e_click "$E2E_MAIN" "$E2E_BAR" "${E2E_BTN_BEGIN[@]}"
e2e_wait_for 10 e2e_question_shown || e2e_fail "no question on screen after the help viewer refused a document"
e2e_screenshot game-after-help
leave "nested tables"
e2e_pass "FIFOs for every file read, hostile pictures and 5,000 nested tables in the help document"
