#!/usr/bin/env bash
# The answer history and the teacher's report, end to end: a child's wrong answers typed into the
# real ZOSUBH (level 3, a worksheet corrected, so the problems are known) reach the history, and
# zotal-report --summary names the procedure they follow: 45, 44, 42, 44 to 52-17, 61-25, 85-47,
# 92-56 take the smaller digit from the larger, and are not a borrow without a decrement (which
# gives 48 for 85-47). The right answers, four more and a second session on a second worksheet,
# are to problems without a borrow, where that procedure is right too: a right answer where it
# goes wrong would count against it. Then the report window opens on that folder; with
# ZOTAL_REPORT_SHOTS set, its screenshots go there.
set -euo pipefail
bin=$1
root=$2
source "$(dirname "$0")/x_session.sh"
x_session_start

# Pure magenta is drawn only for the right answer shown after a wrong one.
magenta_pixels() {
  import -window root "$shot"
  convert "$shot" -fill black +opaque '#FF00FF' -fill white -opaque '#FF00FF' \
    -format '%[fx:round(mean*w*h)]' info:
}
magenta_shown() { [ "$(magenta_pixels)" -gt 50 ]; }
magenta_gone() { [ "$(magenta_pixels)" -eq 0 ]; }

folder=$(mktemp -d)
shot="$folder/shot.png"
trap 'x_session_stop; rm -rf "$folder"' EXIT
bash "$root/scripts/prepare-data" "$folder"
# ZOSUBH's record: level 3 (11-99, borrowing), and the child's name.
printf 'NNNNNT 3 10Ann' | dd of="$folder/zotal.\$\$\$" bs=1 seek=200 conv=notrunc status=none
# A worksheet of twelve problems.
worksheet() {
  for p in "$@"; do
    set -- $p
    printf '%4d%4d  %4d ' "$1" "$2" $(($1 - $2))
  done >"$folder/subprob.\$\$\$"
}
# The four problems of the example, then problems without a borrow.
worksheet '52 17' '61 25' '85 47' '92 56' '73 21' '64 32' '81 51' '58 24' '43 12' '72 31' '97 54' '66 33'

start_program "$bin/zosubh" "$folder"
xdotool mousemove 0 0

correct_worksheet() {
  activate "$TITLE"
  xdotool key c
  local work
  work=$(wait_window '<- Tutorial ->') || fail "no work window on c"
  activate "$work"
  sleep 0.2
}

# Level 3 fills the entry from the right: a child types the ones first.
answer() {
  local typed=$1 reversed
  reversed=$(rev <<<"$typed")
  xdotool type --delay 60 "$reversed"
  xdotool key Return
}

wrong() {
  answer "$1"
  # The place-value picture is worked, then the right answer stays in magenta; the next key only
  # brings the next problem.
  LOOKS=150 eventually magenta_shown || fail "no right answer shown after $1"
  xdotool key Return
  LOOKS=100 eventually magenta_gone || fail "the next problem did not come after $1"
}

leave() {
  xdotool key e
  eventually no_work_window || fail "work window still open after e"
}

correct_worksheet
for a in 45 44 42 44; do wrong "$a"; done
for a in 52 32 30 34; do
  answer "$a"
  sleep 0.5
done
leave
sleep 1.2  # a new second: a new session
worksheet '43 12' '72 31' '97 54' '66 33' '58 24' '81 51' '73 21' '64 32' '75 42' '86 53' '39 16' '48 25'
correct_worksheet
for a in 31 41 43 33 34 30; do
  answer "$a"
  sleep 0.5
done
leave

quit_program zosubh

ls "$folder"/zotal-history-*.sqlite >/dev/null 2>&1 || fail "no history file in $folder"
summary=$(env -u DISPLAY "$bin/zotal-report" --summary "$folder") || fail "zotal-report --summary"
echo "$summary"
expected=$'child: Ann\nprocedure: smaller-from-larger (4 of 4 wrong answers)'
[ "$(grep -v '^state: ' <<<"$summary")" = "$expected" ] ||
  fail "summary is '$summary', expected '$expected'"
grep -q '^state: ZOSUBH suspected smaller-from-larger answers=14 wrong=4 ' <<<"$summary" ||
  fail "no state line for the suspected procedure"
grep -q borrow-no-decrement <<<"$summary" && fail "borrow-no-decrement named"

# The report window on that folder.
"$bin/zotal-report" "$folder" >/dev/null 2>&1 &
report=$!
window=$(wait_window '^Zotal report') || fail "no report window"
activate "$window"
xdotool windowsize --sync "$window" 1180 900 >/dev/null 2>&1 || true
sleep 1.5
import -window "$window" "$shot"
[ "$(identify -format '%w' "$shot")" -gt 600 ] || fail "report window screenshot"
if [ -n "${ZOTAL_REPORT_SHOTS:-}" ]; then
  mkdir -p "$ZOTAL_REPORT_SHOTS"
  cp "$shot" "$ZOTAL_REPORT_SHOTS/report-window.png"
fi

# Save as PDF through the window's own dialog: the whole report, the procedure in it.
xdotool key ctrl+shift+s
wait_window '^Save as PDF' >/dev/null || fail "no Save as PDF dialog"
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 20 "$folder/report.pdf"
xdotool key Return
pdf_written() { [ -s "$folder/report.pdf" ] && pdftotext "$folder/report.pdf" - >/dev/null 2>&1; }
eventually pdf_written || fail "no PDF written"
text=$(pdftotext "$folder/report.pdf" -)
grep -q 'Ann' <<<"$text" || fail "the PDF does not name the child"
grep -q 'smaller-from-larger' <<<"$text" || fail "the PDF does not name the procedure"
grep -q '11-99' <<<"$text" || fail "the PDF does not name the level as the programs do"
if [ -n "${ZOTAL_REPORT_SHOTS:-}" ]; then
  pdftoppm -png -r 70 -f 2 -l 2 -singlefile "$folder/report.pdf" "$ZOTAL_REPORT_SHOTS/report-pdf"
fi
kill "$report"
wait "$report" 2>/dev/null || true
echo "1 passed, 0 failed"
