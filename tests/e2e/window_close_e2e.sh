#!/usr/bin/env bash
# The window manager's close, as people use it (Alt+F4 under openbox), on the real programs:
# during the picture break (the program must live on, its title window answering), and right
# after a wrong answer (the next work window must not show that answer again).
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
  # while it plays.
  open_correction "$program"
  for _ in $(seq 10); do
    xdotool type --delay 30 "$answer"
    xdotool key Return
  done
  sleep 1
  xdotool key alt+F4
  eventually no_work_window || fail "$program: work window still open after Alt+F4 in the break"
  sleep 0.5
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
