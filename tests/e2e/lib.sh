# Shared helpers of the end-to-end tests: a private X server, the game in a temporary working directory, bounded
# waits, screenshots, and clean-up of every process started here.
set -euo pipefail

E2E_GAME=$(readlink -f "$1")
E2E_OUT=$2
mkdir -p "$E2E_OUT"
E2E_WORK=$(mktemp -d)
E2E_PIDS=()

e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$E2E_WORK"
}
trap e2e_cleanup EXIT

e2e_fail() { echo "FAIL: $*" >&2; [ -f "$E2E_WORK/game.log" ] && sed 's/^/  game: /' "$E2E_WORK/game.log" >&2; exit 1; }

# Starts a private Xvfb; it picks a free display number itself, so tests can run side by side.
e2e_start_x() {
  command -v Xvfb >/dev/null || e2e_fail "Xvfb is not installed"
  command -v xdotool >/dev/null || e2e_fail "xdotool is not installed"
  local fifo="$E2E_WORK/displayfd" n="" i
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  E2E_PIDS+=($!)
  for i in $(seq 100); do n=$(head -n 1 "$fifo" 2>/dev/null || true); [ -n "$n" ] && break; sleep 0.1; done
  [ -n "$n" ] || e2e_fail "Xvfb did not start"
  export DISPLAY=":$n"
}

# Starts the game in the working directory; files may be put there first.
e2e_start_game() {
  (cd "$E2E_WORK" && exec env XDG_RUNTIME_DIR="$E2E_WORK" QT_QPA_PLATFORM=xcb "$E2E_GAME" >"$E2E_WORK/game.log" 2>&1) &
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

e2e_screenshot() {
  if command -v import >/dev/null; then import -window root "$E2E_OUT/$1.png" 2>/dev/null || true; fi
}
