#!/usr/bin/env bash
# End to end: each program starts in a prepared folder, shows its title as caption, opens the
# options dialog on 'o' showing the stored level (SAVE writes back what the dialog shows), opens
# the work window on Enter, takes an answer and leaves it on 'e', and ends with status 0 on 'q'.
set -euo pipefail
bin=$1
root=$2
source "$(dirname "$0")/x_session.sh"
x_session_start

other_window_active() { [ "$(xdotool getactivewindow 2>/dev/null)" != "$1" ]; }
record_is() { [ "$(dd if="$1" bs=1 skip="$2" count=14 status=none)" = "$3" ]; }

check_program() {
  local program=$1 title=$2 level=$3 offset=$4
  local folder
  folder=$(mktemp -d)
  bash "$root/scripts/prepare-data" "$folder"
  # Store the level in this program's record (bytes 6-7 of the record).
  printf '%2d' "$level" | dd of="$folder/zotal.\$\$\$" bs=1 seek=$((offset + 6)) conv=notrunc status=none

  start_program "$bin/$program" "$folder"
  local name
  name=$(xdotool getwindowname "$TITLE")
  [ "$name" = "$title" ] || fail "$program: caption '$name', expected '$title'"

  activate "$TITLE"
  xdotool key o
  eventually other_window_active "$TITLE" || fail "$program: no options dialog on o"
  sleep 0.3
  # The name edit has the focus: type a name, Tab to SAVE, Enter presses it.
  xdotool type --delay 50 Zed
  xdotool key Tab Return
  local expected
  expected="NNNNNT$(printf '%2d' "$level") 10Zed"
  eventually record_is "$folder/zotal.\$\$\$" "$offset" "$expected" ||
    fail "$program: record after SAVE is '$(dd if="$folder/zotal.\$\$\$" bs=1 skip="$offset" \
      count=14 status=none)', expected '$expected'"

  # The work window: Enter opens it, a digit and Enter answer, e leaves. A second e covers a
  # wrong answer, after which the first e only brings the next problem; in the title window e
  # means nothing.
  activate "$TITLE"
  xdotool key Return
  wait_window '<- Tutorial ->' >/dev/null || fail "$program: no work window on Enter"
  xdotool key 3 Return
  sleep 0.3
  xdotool key e e
  # The wrong answer's place-value picture pauses (up to 18 s on the larger levels), and the
  # keys wait for it.
  for _ in 1 2 3 4; do eventually no_work_window && break; done
  no_work_window || fail "$program: work window still open after e"

  quit_program "$program"
  rm -rf "$folder"
  echo "ok: $program"
}

check_program zosubh "ZOTAL * Vorplex * Subtraction * V3.00 6/93 " 3 200
check_program zoaddh "ZOTAL * Vorplex * Addition * V3.00 6/93 " 5 0
echo "2 passed, 0 failed"
