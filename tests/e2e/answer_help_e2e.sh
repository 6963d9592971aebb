#!/usr/bin/env bash
# End to end: the Answer help of each program, on a worksheet problem being corrected, takes
# the seconds its steps pause and ends on the right answer. Its last step leaves the entry in
# the answer row for two seconds before the right answer is shown in magenta on yellow; that
# entry, as the screen shows it, must match the child typing the answer by hand afterwards.
set -euo pipefail
bin=$1
root=$2
source "$(dirname "$0")/x_session.sh"
x_session_start
shots=$(mktemp -d)

# The answer row (50, 228) to (290, 322) of the 640 x 480 stage, as screen pixels of the
# window, which the stage fills centred and scaled alike in both directions.
answer_row_geometry() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  awk -v x="$X" -v y="$Y" -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
    s = w / 640 < h / 480 ? w / 640 : h / 480
    ox = x + (w - 640 * s) / 2; oy = y + (h - 480 * s) / 2
    printf "%dx%d+%d+%d", 240 * s, 94 * s, ox + 50 * s, oy + 228 * s
  }'
}

shoot() { import -window root -crop "$1" +repage "$2"; }

# The share of pixels near magenta: the caller's right answer, shown once the help is over.
magenta_share() {
  convert "$1" -fuzz 20% -fill white -opaque '#ff00ff' -fill black +opaque white \
    -format '%[fx:mean]' info:
}

check_help() {
  local program=$1 file=$2 record=$3 level=$4 offset=$5 keys=$6 least=$7
  local folder
  folder=$(mktemp -d)
  bash "$root/scripts/prepare-data" "$folder"
  printf 'NNNNNT%2d 10' "$level" |
    dd of="$folder/zotal.\$\$\$" bs=1 seek="$offset" conv=notrunc status=none
  : > "$folder/$file"
  for _ in $(seq 1 12); do printf '%-15s' "$record" >> "$folder/$file"; done

  start_program "$bin/$program" "$folder"
  activate "$TITLE"
  xdotool key c  # Paperwork Correct
  local work
  work=$(wait_window 'Level') || fail "$program: no work window on c"
  sleep 1
  local row
  row=$(answer_row_geometry "$work")

  xdotool key a
  local start end shown=0
  start=$(date +%s.%N)
  for _ in $(seq 1 400); do
    shoot "$row" "$shots/now.png"
    if awk -v m="$(magenta_share "$shots/now.png")" 'BEGIN { exit !(m > 0.02) }'; then
      shown=1
      break
    fi
    mv "$shots/now.png" "$shots/last-entry.png"
    sleep 0.1
  done
  end=$(date +%s.%N)
  [ "$shown" = 1 ] || fail "$program: the help never showed the right answer"
  [ -e "$shots/last-entry.png" ] || fail "$program: the help ended at once"
  awk -v a="$start" -v b="$end" -v least="$least" 'BEGIN { exit !(b - a >= least) }' ||
    fail "$program: the help took $(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }') s," \
      "expected at least $least s"

  # The next key only moves on (to the same problem again); then the child types the answer.
  xdotool key l
  sleep 0.5
  xdotool key $keys
  sleep 0.5
  shoot "$row" "$shots/typed.png"
  local differ
  differ=$(compare -metric AE -fuzz 5% "$shots/last-entry.png" "$shots/typed.png" null: 2>&1 ||
    true)
  [ "${differ%% *}" = 0 ] ||
    fail "$program: the help's last entry differs from the typed answer in $differ pixels" \
      "(pictures in $shots)"

  kill "$PID"
  wait "$PID" 2>/dev/null || true
  rm -rf "$folder"
  rm -f "$shots"/*.png
  echo "ok: $program"
}

# 52 - 17 worked in two columns: four 1-second pauses and one of 2 seconds each, ends 35.
check_help zosubh 'subprob.$$$' '  52  17    35 ' 3 200 '5 3' 9
# 6 + 5 counted in apples: eleven steps of 2 seconds, the count ends at 11.
check_help zoaddh 'addprob.$$$' '  6  5  0   11 ' 1 0 '1 1' 19
rm -rf "$shots"
echo "2 passed, 0 failed"
