# Shared helpers of the end-to-end tests: a private X server, the game in a temporary working directory, bounded
# waits, clicks at the designed places of the controls, screenshots, and clean-up of every process started here.
# A test script is run as: e2e_NAME.sh GAME SCREENSHOT_FOLDER
set -euo pipefail
# The tests look for the English texts, whatever the language of the desktop that runs them.
export LANGUAGE= LC_ALL=C.UTF-8

E2E_GAME=$(readlink -f "$1")
E2E_OUT=$2
E2E_NAME=$(basename "$0" .sh)
E2E_NAME=${E2E_NAME#e2e_}
E2E_STEP=0
mkdir -p "$E2E_OUT"
rm -f "$E2E_OUT/$E2E_NAME"-[0-9][0-9]-*.png
E2E_WORK=$(mktemp -d)
E2E_PIDS=()

e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$E2E_WORK"
}
trap e2e_cleanup EXIT

e2e_fail() {
  echo "FAIL: $*" >&2
  e2e_screenshot failure
  [ -f "$E2E_WORK/game.log" ] && sed 's/^/  game: /' "$E2E_WORK/game.log" >&2
  exit 1
}

# Starts a private Xvfb with a screen of $1 (default 1024x768); it picks a free display number itself, so tests can run
# side by side. It does not reset when its last client leaves, so a test can start the game more than once.
e2e_start_x() {
  command -v Xvfb >/dev/null || e2e_fail "Xvfb is not installed"
  command -v xdotool >/dev/null || e2e_fail "xdotool is not installed"
  local fifo="$E2E_WORK/displayfd" n="" i
  Xvfb -displayfd 3 -noreset -screen 0 "${1:-1024x768}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  E2E_PIDS+=($!)
  for i in $(seq 100); do n=$(head -n 1 "$fifo" 2>/dev/null || true); [ -n "$n" ] && break; sleep 0.1; done
  [ -n "$n" ] || e2e_fail "Xvfb did not start"
  export DISPLAY=":$n"
}

# Starts Openbox as the window manager of the X server, as most players have one; waits until it manages windows.
e2e_start_wm() {
  command -v openbox >/dev/null || e2e_fail "openbox is not installed"
  openbox >/dev/null 2>&1 &
  E2E_PIDS+=($!)
  e2e_wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' ||
    e2e_fail "openbox did not start"
}

# Starts the game in the working directory, with the arguments given; files may be put there first. The player's
# preferences are kept in the working directory too, so that no test starts as another left the game.
e2e_start_game() {
  (cd "$E2E_WORK" && exec env XDG_RUNTIME_DIR="$E2E_WORK" XDG_CONFIG_HOME="$E2E_WORK/config" QT_QPA_PLATFORM=xcb \
    "$E2E_GAME" "$@" >"$E2E_WORK/game.log" 2>&1) &
  E2E_GAME_PID=$!
  E2E_PIDS+=($E2E_GAME_PID)
}

# Waits (at most $2 seconds, default 10) for a visible window whose title matches $1 exactly; prints its id.
e2e_wait_window() {
  local title=$1 limit=${2:-10} id i
  for i in $(seq $((limit * 10))); do
    id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits (at most $2 seconds, default 10) until no visible window has the title $1.
e2e_wait_gone() {
  local title=$1 limit=${2:-10} i
  for i in $(seq $((limit * 10))); do
    xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# Waits (at most $1 seconds) until the command in the other arguments succeeds.
e2e_wait_for() {
  local limit=$1 i
  shift
  for i in $(seq $((limit * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Waits (at most $1 seconds) for the game to end; sets E2E_GAME_STATUS to its exit status.
e2e_wait_exit() {
  local limit=$1 i
  for i in $(seq $((limit * 10))); do
    if ! kill -0 "$E2E_GAME_PID" 2>/dev/null; then
      E2E_GAME_STATUS=0
      wait "$E2E_GAME_PID" || E2E_GAME_STATUS=$?
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Keeps a picture of the whole screen as the next step of this test: NAME-NN-STEP.png in the screenshot folder.
e2e_screenshot() {
  E2E_STEP=$((E2E_STEP + 1))
  if command -v import >/dev/null; then
    import -window root "$(printf '%s/%s-%02d-%s.png' "$E2E_OUT" "$E2E_NAME" "$E2E_STEP" "$1")" 2>/dev/null || true
  fi
}

# The main window: its id, position, and the height of the menu bar above its client area of 792 x 554 pixels.
e2e_main_window() {
  E2E_MAIN=$(e2e_wait_window "Quillimor by Vellmar" "${1:-15}") || e2e_fail "no window titled 'Quillimor by Vellmar'"
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$E2E_MAIN")"
  E2E_MAIN_X=$X E2E_MAIN_Y=$Y E2E_BAR=$((HEIGHT - 554))
  [ "$E2E_BAR" -ge 0 ] && [ "$WIDTH" -eq 792 ] || e2e_fail "the main window is ${WIDTH} x ${HEIGHT}, not 792 wide with 554 below its menu bar"
}

# Clicks the middle of a control given in twips (left top width height) in a window's client area; $1 is the window,
# $2 the height of its menu bar (0 for a window without one). 15 twips are one pixel.
e2e_click() {
  local id=$1 bar=$2 left=$3 top=$4 width=$5 height=$6
  xdotool mousemove --window "$id" $(((2 * left + width) / 30)) $(((2 * top + height) / 30 + bar)) click 1
}

# Clicks an option button given in twips 10 pixels from its left edge, on its round mark (the middle of a wide option
# button may lie past the end of its caption).
e2e_click_option() {
  local id=$1 bar=$2 left=$3 top=$4 height=$6
  xdotool mousemove --window "$id" $((left / 15 + 10)) $(((2 * top + height) / 30 + bar)) click 1
}

# Gives the window the keyboard focus (there is no window manager) and types the keys named in the other arguments.
e2e_keys() {
  local id=$1
  shift
  xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
  local key
  for key in "$@"; do xdotool key --clearmodifiers "$key"; sleep 0.3; done
}

# The red, green and blue of the screen pixel at x, y.
e2e_pixel() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*srgb(\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1 \2 \3/p'
}

# Whether the question frame is on screen: its dark green background (0, 64, 0) at client pixel 175,60, left of the
# question label, where the landscape shows sky.
e2e_question_shown() {
  local r g b
  read -r r g b < <(e2e_pixel $((E2E_MAIN_X + 175)) $((E2E_MAIN_Y + E2E_BAR + 60))) || return 1
  [ "$r" -lt 40 ] && [ "$g" -gt 40 ] && [ "$g" -lt 100 ] && [ "$b" -lt 40 ]
}
e2e_question_hidden() { ! e2e_question_shown; }

# Where the controls of the main window are, in twips in its client area (status bar Frame1 at 60,-30; question frame
# Frame2 at 2520,600).
E2E_BTN_BEGIN=(30 60 3300 345)
E2E_BTN_EXIT=(11025 75 855 330)
e2e_answer() { echo $((2520 + 240)) $((600 + 1080 + 480 * ($1 - 1))) 6375 495; }
# In the options window: Option1 " 5 pots of gold" in Frame1 (120,120) at 240,360, and "OK".
E2E_OPT_FIVE_POTS=(360 480 1575 255)
E2E_OPT_OK=(1680 2040 1095 375)

# Plays a game of $1 turns already begun, each answered right by the first button, up to the click of the last
# answer. $2, when given, starts every failure message.
e2e_play_right_answers() {
  local turns=$1 what=${2:+$2: } turn
  for turn in $(seq "$turns"); do
    e2e_wait_for 5 e2e_question_shown || e2e_fail "${what}no question on screen for turn $turn of $turns"
    # shellcheck disable=SC2046
    e2e_click "$E2E_MAIN" "$E2E_BAR" $(e2e_answer 1)
    [ "$turn" -eq "$turns" ] && break
    e2e_wait_for 3 e2e_question_hidden || e2e_fail "${what}the question stayed on screen after the answer of turn $turn"
  done
}

# Question files: N records whose four answers are all the same text, so that any button is right.
e2e_all_right_questions() {
  local k i
  for k in $(seq "$1"); do
    printf 'End-to-end question number %d?\r\n' "$k"
    for i in 1 2 3 4; do printf 'the answer to %d\r\n' "$k"; done
  done
}

# Checks the score file holds a first entry named $1 in the program's form and 14 default entries: 30 lines, each
# ended by CR LF, the score line as a blank, the digits and a blank; prints the score.
e2e_check_score_file() {
  local file="$E2E_WORK/mirel.scr" name=$1 lines score i
  [ -f "$file" ] || e2e_fail "no score file mirel.scr"
  [ "$(tail -c 2 "$file" | od -An -c | tr -d ' ')" = '\r\n' ] || e2e_fail "the score file does not end with CR LF"
  mapfile -t lines <"$file"
  [ "${#lines[@]}" -eq 30 ] || e2e_fail "the score file has ${#lines[@]} lines, not 30"
  for i in "${!lines[@]}"; do
    case ${lines[$i]} in *$'\r') ;; *) e2e_fail "line $((i + 1)) of the score file does not end with CR LF" ;; esac
    lines[$i]=${lines[$i]%$'\r'}
  done
  [ "${lines[0]}" = "$name" ] || e2e_fail "the first name in the score file is '${lines[0]}', not '$name'"
  [[ ${lines[1]} =~ ^\ ([1-9][0-9]*)\ $ ]] || e2e_fail "the first score line is '${lines[1]}', not ' DIGITS '"
  score=${BASH_REMATCH[1]}
  for ((i = 2; i < 30; i += 2)); do
    [ "${lines[$i]}" = "                    " ] && [ "${lines[$((i + 1))]}" = " 0 " ] ||
      e2e_fail "entry $((i / 2 + 1)) of the score file is not the default of 20 blanks and ' 0 '"
  done
  echo "$score"
}

# The end of every test: the game said nothing on the console.
e2e_pass() {
  [ -s "$E2E_WORK/game.log" ] && e2e_fail "the game printed to the console"
  echo "PASS: $*"
}
