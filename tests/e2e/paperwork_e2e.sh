#!/usr/bin/env bash
# Paperwork end to end on the real programs: p chooses a worksheet, writes the problem file and
# the page (with no print service answering, the page is the PDF in the working folder, and a
# message box says where); the page shows the heading and the rows of the problem file; c opens
# the correction, and the twelve right answers typed in lead to "All Problems Completed".
set -euo pipefail
bin=$1
root=$2
source "$(dirname "$0")/x_session.sh"
x_session_start

no_window() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

# Never a printer of this machine: the print client's server is a socket nobody listens on.
unset PRINTER LPDEST

# Field k (1-based, width w at offset o) of record r (0-based) of a problem file, as a number.
field() { echo $((10#$(dd if="$1" bs=1 skip=$(($2 * 15 + $3)) count="$4" status=none | tr -d ' '))); }

# The rows the page must show, blanks squeezed and none after a sign (as page_rows prints them).
expected_rows() {
  local file=$1 program=$2 three=$3
  local block k r line1 line2 line3 rule
  for block in 0 1 2; do
    line1="" line2="" line3="" rule=""
    for k in 0 1 2 3; do
      r=$((block * 4 + k))
      if [ "$program" = zosubh ]; then
        line1+=" $(field "$file" $r 0 4)"
        line2+=" -$(field "$file" $r 4 4)"
      else
        line1+=" $(field "$file" $r 0 3)"
        if [ "$three" = yes ]; then
          line2+=" $(field "$file" $r 3 3)"
          line3+=" +$(field "$file" $r 6 3)"
        else
          line2+=" +$(field "$file" $r 3 3)"
        fi
      fi
      rule+=" ---"
    done
    echo "${line1# }"
    echo "${line2# }"
    [ -z "$line3" ] || echo "${line3# }"
    echo "${rule# }"
  done
}
page_rows() {
  pdftotext -layout "$1" - | sed -E 's/\f//; s/ +/ /g; s/^ //; s/ $//; s/(^| )([-+]) /\1\2/g' |
    grep -v '^$' | tail -n +2
}

# The right answer of record r, its digits from the ones place up: the work window fills the
# entry from the ones place leftwards above level 0.
answer_keys() {
  local file=$1 program=$2 three=$3 r=$4 n
  if [ "$program" = zosubh ]; then
    n=$(($(field "$file" "$r" 0 4) - $(field "$file" "$r" 4 4)))
  else
    n=$(($(field "$file" "$r" 0 3) + $(field "$file" "$r" 3 3)))
    [ "$three" = yes ] && n=$((n + $(field "$file" "$r" 6 3)))
  fi
  echo "$n" | rev | sed 's/./& /g'
}

check_program() {
  local program=$1 level=$2 offset=$3 problems=$4 three=$5
  local folder pdf
  folder=$(mktemp -d)
  export CUPS_SERVER="$folder/no-print-service.sock"
  bash "$root/scripts/prepare-data" "$folder"
  printf '%2d' "$level" | dd of="$folder/zotal.\$\$\$" bs=1 seek=$((offset + 6)) conv=notrunc status=none
  pdf="$folder/$program-worksheet.pdf"
  local blank
  blank=$(printf '%180s' '')

  start_program "$bin/$program" "$folder"
  activate "$TITLE"

  # Print: the problem file and the page, then one message box ("Print") saying where.
  xdotool key p
  eventually test -s "$pdf" || fail "$program: no $pdf after p"
  [ "$(cat "$folder/$problems")" != "$blank" ] || fail "$program: problem file not written"
  sleep 0.5
  wait_window '^Print$' >/dev/null || fail "$program: no message saying where the page is"
  xdotool key Return
  eventually no_window '^Print$' || fail "$program: the message box stays"
  diff <(expected_rows "$folder/$problems" "$program" "$three") <(page_rows "$pdf") ||
    fail "$program: the page does not show the problem file's rows"

  # Correct: twelve right answers. The break after the tenth ends on a mouse move; keys typed
  # meanwhile wait for it.
  activate "$TITLE"
  xdotool key c
  local work
  work=$(wait_window '<- Tutorial ->') || fail "$program: no work window on c"
  activate "$work"
  local r
  for r in $(seq 0 11); do
    # shellcheck disable=SC2046
    xdotool key --delay 40 $(answer_keys "$folder/$problems" "$program" "$three" "$r") Return
    sleep 0.3
    if [ "$r" -eq 9 ]; then
      sleep 1
      xdotool mousemove 600 500 sleep 0.2 mousemove 620 520
      sleep 0.5
    fi
  done
  wait_window '^Exit$' >/dev/null || fail "$program: no \"All Problems Completed\" after twelve answers"
  xdotool key Return
  eventually no_window '<- Tutorial ->' || fail "$program: work window still open after completion"

  quit_program "$program"
  rm -rf "$folder"
  echo "ok: $program"
}

check_program zosubh 3 200 'subprob.$$$' no
check_program zoaddh 4 0 'addprob.$$$' yes
echo "2 passed, 0 failed"
