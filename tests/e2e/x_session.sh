# shellcheck shell=bash
# Sourced: starts Xvfb with openbox on a free display and stops both on exit, and gives the
# helpers the end-to-end scripts share.
# Sets DISPLAY. Screen size from ZOTAL_SCREEN (default 1280x1024).
x_session_start() {
  local screen=${ZOTAL_SCREEN:-1280x1024}
  # The programs speak English here, whatever the machine's locale: the tests read English texts.
  export LANG=C.UTF-8
  unset LANGUAGE LC_ALL LC_MESSAGES
  local fd_file
  fd_file=$(mktemp)
  Xvfb -displayfd 1 -screen 0 "${screen}x24" -nolisten tcp >"$fd_file" 2>/dev/null &
  XVFB_PID=$!
  for _ in $(seq 1 100); do
    [ -s "$fd_file" ] && break
    sleep 0.1
  done
  DISPLAY=":$(head -n1 "$fd_file")"
  export DISPLAY
  rm -f "$fd_file"
  openbox >/dev/null 2>&1 &
  WM_PID=$!
  sleep 0.5
  trap x_session_stop EXIT
}

x_session_stop() {
  kill "${WM_PID:-}" "${XVFB_PID:-}" 2>/dev/null || true
  wait 2>/dev/null || true
}

# Waits up to 20 s for a visible window whose name matches $1; prints its id.
wait_window() {
  local id
  for _ in $(seq 1 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1) || true
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.2
  done
  return 1
}

# Stage point x y of the 640 x 480 stage as a point of window $1, which the stage fills centred
# and scaled alike in both directions; given a width and height too, the crop geometry there.
stage_on_window() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$2" -v y="$3" -v cw="${4:-}" -v ch="${5:-}" 'BEGIN {
    s = w / 640 < h / 480 ? w / 640 : h / 480
    ox = (w - 640 * s) / 2 + x * s
    oy = (h - 480 * s) / 2 + y * s
    if (cw == "") printf "%d %d", ox, oy
    else printf "%dx%d+%d+%d", cw * s, ch * s, ox, oy
  }'
}

# What every end-to-end script says and waits with.
fail() { echo "FAIL: $*" >&2; exit 1; }

# Polls a condition (a command) every fifth of a second, 50 times or as many as LOOKS says: a
# loaded machine may be slow to answer a key.
eventually() {
  for _ in $(seq 1 "${LOOKS:-50}"); do
    "$@" && return 0
    sleep 0.2
  done
  return 1
}

no_work_window() { ! xdotool search --onlyvisible --name '<- Tutorial ->' >/dev/null 2>&1; }

# Starts program $1 (its path) in folder $2 and waits for its title window: sets PID and TITLE.
start_program() {
  local binary=$1 folder=$2
  (cd "$folder" && exec "$binary") &
  PID=$!
  TITLE=$(wait_window '^ZOTAL') || fail "$(basename "$binary"): no title window"
}

# Gives window $1 the keyboard and lets the window manager settle.
activate() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
  sleep 0.3
}

# q in the title window: program $1 must end within 10 s, with status 0.
quit_program() {
  activate "$TITLE"
  xdotool key q
  timeout 10 tail --pid="$PID" -f /dev/null || fail "$1: still running after q"
  local status=0
  wait "$PID" || status=$?
  [ "$status" -eq 0 ] || fail "$1: exit status $status"
}
