#!/usr/bin/env bash
# End to end: clicks made while a help plays wait their turn, on the real programs at level 3,
# where the column work pauses a second or two at each step. A click on Answer during the
# Picture help gives the Answer help once the picture is over: it types into the entry and ends
# by showing the right answer in magenta (in ZOSUBH its last step pauses on the whole answer,
# which must be the one shown). A click on a digit during the Answer help is the next command
# after it: it brings the next problem (the window is erased) and types nothing.
set -euo pipefail
bin=$1
root=$2
source "$(dirname "$0")/x_session.sh"
x_session_start
shots=$(mktemp -d)

on_window() { stage_on_window "$WORK" "$@"; }

# Clicks the middle of the button at stage rectangle x y w h.
click_button() {
  local at
  at=$(on_window $(($1 + $3 / 2)) $(($2 + $4 / 2)))
  xdotool mousemove --window "$WORK" "${at% *}" "${at#* }" click 1
}

shoot() { import -window "$WORK" -crop "$(on_window "$@")" +repage "$shots/now.png"; }

# The share of the pixels of picture $1 near colour $2.
share() {
  convert "$1" -fuzz 20% -fill white -opaque "$2" -fill black +opaque white -format '%[fx:mean]' \
    info:
}
more_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# The column work's heading, black on green over the columns: drawn when a help begins, gone
# when the window is erased for the next problem.
heading_shown() { shoot 430 35 130 12 && more_than "$(share "$shots/now.png" '#00FF00')" 0.3; }
heading_gone() { shoot 430 35 130 12 && ! more_than "$(share "$shots/now.png" '#00FF00')" 0.01; }

# The answer row: the entry in yellow, or the right answer in magenta once a help is over.
answer_row() { shoot 50 228 240 94; }

# Pictures $1 and $2 of the answer row show the same number, in colour $3 and $4: the same
# digits where $2 has them (the entry may hold leading zeros where the answer has blanks).
same_number() {
  convert "$1" -fuzz 25% -fill white -opaque "$3" -fill black +opaque white "$shots/a.png"
  convert "$2" -fuzz 25% -fill white -opaque "$4" -fill black +opaque white "$shots/b.png"
  local box ink differ
  box=$(convert "$shots/b.png" -format '%@' info:)
  convert "$shots/a.png" -crop "$box" +repage "$shots/a.png"
  convert "$shots/b.png" -crop "$box" +repage "$shots/b.png"
  ink=$(convert "$shots/b.png" -format '%[fx:round(mean*w*h)]' info:)
  differ=$(compare -metric AE "$shots/a.png" "$shots/b.png" null: 2>&1 || true)
  [ "$ink" -gt 200 ] && [ "${differ%% *}" -le $((ink / 10)) ]
}

check_program() {
  local program=$1 offset=$2 pauses_on_answer=$3
  local folder
  folder=$(mktemp -d)
  bash "$root/scripts/prepare-data" "$folder"
  printf 'NNNNNT 3 10' | dd of="$folder/zotal.\$\$\$" bs=1 seek="$offset" conv=notrunc \
    status=none
  start_program "$bin/$program" "$folder"
  xdotool mousemove 0 0
  activate "$TITLE"
  xdotool key Return
  WORK=$(wait_window '<- Tutorial ->') || fail "$program: no work window on Enter"
  sleep 0.5

  # Answer clicked as the Picture help begins: the picture plays on, then the Answer help.
  click_button 570 280 60 30  # Picture
  eventually heading_shown || fail "$program: the Picture help did not begin"
  click_button 570 340 60 30  # Answer
  rm -f "$shots/last-entry.png"
  local shown=0
  for _ in $(seq 1 400); do
    answer_row
    if more_than "$(share "$shots/now.png" '#FF00FF')" 0.02; then
      shown=1
      break
    fi
    mv "$shots/now.png" "$shots/last-entry.png"
    sleep 0.1
  done
  [ "$shown" = 1 ] || fail "$program: the Answer clicked during the picture never played"
  [ -e "$shots/last-entry.png" ] || fail "$program: the right answer was shown at once"
  more_than "$(share "$shots/last-entry.png" '#FFFF00')" 0.01 ||
    fail "$program: the Answer help typed nothing"
  if [ "$pauses_on_answer" = yes ]; then
    same_number "$shots/last-entry.png" "$shots/now.png" '#FFFF00' '#FF00FF' ||
      fail "$program: the Answer help's last entry is not the right answer (pictures in $shots)"
  fi

  # After the Answer help the next click only moves on.
  click_button 200 430 60 30  # CL
  eventually heading_gone || fail "$program: a click after the Answer help did not move on"

  # A digit clicked during the Answer help: once the help is over it brings the next problem.
  click_button 570 340 60 30  # Answer
  eventually heading_shown || fail "$program: the Answer help did not begin"
  click_button 160 400 40 30  # 5
  LOOKS=200 eventually heading_gone ||
    fail "$program: the click during the Answer help did not bring the next problem"
  answer_row
  ! more_than "$(share "$shots/now.png" '#FFFF00')" 0.005 ||
    fail "$program: the next problem does not start with an empty entry"
  ! more_than "$(share "$shots/now.png" '#FF00FF')" 0.005 ||
    fail "$program: the right answer is still shown"

  xdotool key e
  eventually no_work_window || fail "$program: work window still open after e"
  quit_program "$program"
  rm -rf "$folder"
  echo "ok: $program"
}

check_program zosubh 200 yes
# The addition's last column types its digits and shows the answer at once.
check_program zoaddh 0 no
rm -rf "$shots"
echo "2 passed, 0 failed"
