#!/usr/bin/env bash
# The window manager's close, as people use it (Alt+F4 under openbox), on the real programs:
# during the picture break (the break must stop with it and the program live on, its title
# window answering), and right after a wrong answer (the next work window must not show that
# answer again).
set -euo pipefail
bin=$1
root=$2
source "$(dirname "$0")/x_session.sh"
x_session_start

alive() { kill -0 "$1" 2>/dev/null; }
# Pure magenta is drawn only for the right answer shown after a wrong one (magenta on yellow).
magenta_pixels() {
  import -window root "$1"
  convert "$1" -fill black +opaque '#FF00FF' -fill white -opaque '#FF00FF' \
    -format '%[fx:round(mean*w*h)]' info:
}

magenta_shown() { [ "$(magenta_pixels "$1")" -gt 50 ]; }

# The work window changes from one look to the next, a tenth of a second later (pictures in $1).
break_playing() {
  import -window "$WORK" "$1/before.png"
  sleep 0.1
  import -window "$WORK" "$1/after.png"
  local differ
  differ=$(compare -metric AE "$1/before.png" "$1/after.png" null: 2>&1 || true)
  [ "${differ%% *}" != 0 ]
}

# The program waits in its message loop: its main thread sleeps until something happens, where
# a step that pauses (a wait, a frame of the break) wakes many times in half a second.
idle() {
  local status=/proc/$PID/task/$PID/status before after
  before=$(awk '/^voluntary_ctxt_switches/ { print $2 }' "$status")
  sleep 0.5
  after=$(awk '/^voluntary_ctxt_switches/ { print $2 }' "$status")
  [ $((after - before)) -lt 20 ]
}

# A worksheet of twelve copies of one problem: 15-byte records as the programs read them.
write_worksheet() {
  local program=$1 folder=$2
  if [ "$program" = zosubh ]; then
    for _ in $(seq 12); do printf '%4d%4d  %4d ' 52 17 35; done >"$folder/subprob.\$\$\$"
  else
    for _ in $(seq 12); do printf '%3d%3d%3d %4d ' 48 27 0 75; done >"$folder/addprob.\$\$\$"
  fi
}

open_correction() {
  activate "$TITLE"
  xdotool key c
  WORK=$(wait_window '<- Tutorial ->') || fail "$1: no work window on c"
  activate "$WORK"
}

check_program() {
  local program=$1 answer=$2
  local folder shot
  folder=$(mktemp -d)
  shot="$folder/shot.png"
  bash "$root/scripts/prepare-data" "$folder"
  write_worksheet "$program" "$folder"
  start_program "$bin/$program" "$folder"
  xdotool mousemove 0 0

  # Ten right answers (the entry fills from the right at level 0): the break starts. Alt+F4
  # while it plays: the window leaves the screen, and the break stops with it rather than playing
  # on out of sight (every pattern lasts seconds).
  open_correction "$program"
  for _ in $(seq 10); do
    xdotool type --delay 30 "$answer"
    xdotool key Return
  done
  eventually break_playing "$folder" || fail "$program: no picture break after ten right answers"
  xdotool key alt+F4
  eventually no_work_window || fail "$program: work window still open after Alt+F4 in the break"
  LOOKS=2 eventually idle || fail "$program: the break played on after Alt+F4"
  alive "$PID" || fail "$program: died when closed during the break"

  # A wrong answer shows the right one in magenta once its picture has been worked (a few
  # seconds); Alt+F4, then the correction again: the new window starts clean.
  open_correction "$program"
  xdotool type --delay 30 9
  xdotool key Return
  LOOKS=150 eventually magenta_shown "$shot" ||
    fail "$program: the right answer is not shown after a wrong one"
  xdotool key alt+F4
  eventually no_work_window || fail "$program: work window still open after Alt+F4"
  open_correction "$program"
  sleep 0.5
  [ "$(magenta_pixels "$shot")" -eq 0 ] || fail "$program: a new window shows the old answer"
  xdotool key alt+F4
  eventually no_work_window || fail "$program: work window still open after the last Alt+F4"

  alive "$PID" || fail "$program: died"
  quit_program "$program"
  rm -rf "$folder"
  echo "ok: $program"
}

check_program zosubh 35
check_program zoaddh 75
echo "2 passed, 0 failed"
