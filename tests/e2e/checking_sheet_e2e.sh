#!/usr/bin/env bash
# The checking loop end to end in the real ZOSUBH (level 3, no picture break): drill answers taken
# the smaller-from-larger way (kept in the history as the program keeps them, by history_probe)
# make that procedure suspected; zotal-report --checking-sheet writes a checking worksheet into
# the program's folder (the old problem file kept beside it, the side file, the page as a PDF for
# want of a printer); its answers typed in with Paperwork Correct as a child following that
# procedure writes them make --summary --json say "confirmed". A second sheet answered right
# makes it "not-confirmed". Each wrong answer plays the place-value picture for several seconds,
# so the child of the first sheet leaves the last of its telling problems blank (skipped with n):
# five followed out of five answered are enough, and the test stays short.
set -euo pipefail
bin=$1
root=$2
source "$(dirname "$0")/x_session.sh"
x_session_start

folder=$(mktemp -d)
trap 'x_session_stop; rm -rf "$folder"' EXIT
bash "$root/scripts/prepare-data" "$folder"
# ZOSUBH's record: level 3 (11-99), the child's name, and no picture break (offset 40).
printf 'NNNNNT 3 10Ann' | dd of="$folder/zotal.\$\$\$" bs=1 seek=200 conv=notrunc status=none
printf 'Y' | dd of="$folder/zotal.\$\$\$" bs=1 seek=240 conv=notrunc status=none
# The problem file of the last printed worksheet, kept as it was beside the checking sheet.
for p in '85 47' '61 25' '73 21' '64 32' '73 28' '64 39' '81 46' '50 24' '43 18' '72 35' '91 54' '60 33'; do
  set -- $p
  printf '%4d%4d  %4d ' "$1" "$2" $(($1 - $2))
done >"$folder/subprob.\$\$\$"
cp "$folder/subprob.\$\$\$" "$folder/printed"

# The answer a child taking the smaller digit from the larger in each column writes.
smaller_from_larger() {
  local top=$1 bottom=$2 answer="" t b
  while [ ${#top} -gt 0 ]; do
    t=${top: -1}
    top=${top%?}
    if [ ${#bottom} -gt 0 ]; then
      b=${bottom: -1}
      bottom=${bottom%?}
      answer="$((t > b ? t - b : b - t))$answer"
    else
      answer="$t$answer"
    fi
  done
  echo $((10#$answer))
}

# Level 3 fills the entry from the right: a child types the ones first.
answer() {
  xdotool type --delay 40 "$(rev <<<"$1")"
  xdotool key Return
}

correct() {
  activate "$TITLE"
  xdotool key c
  local work
  work=$(wait_window '<- Tutorial ->') || fail "no work window on c"
  activate "$work"
  sleep 0.2
}

# After a wrong answer the place-value picture is worked; the key that follows moves on once it
# is over (keys typed during it wait their turn).
wrong() {
  answer "$1"
  xdotool key Return
}

state_of() {
  env -u DISPLAY "$bin/zotal-report" --summary --json "$folder" |
    grep -o '"procedure": [^,]*, "state": "[a-z-]*"'
}

# Four drill answers: 52 - 17 -> 45, 61 - 25 -> 44, 85 - 47 -> 42, 92 - 56 -> 44.
"$bin/history_probe" "$folder" Ann 4 || fail "history_probe"
[ "$(state_of)" = '"procedure": "smaller-from-larger", "state": "suspected"' ] ||
  fail "not suspected: $(state_of)"

# No printer answers here: the page goes to a PDF in the folder.
made=$(env -u DISPLAY "$bin/zotal-report" --checking-sheet Ann --program zosubh --to "$folder" \
  --seed 5 "$folder") || fail "zotal-report --checking-sheet"
echo "$made"
grep -q 'at 11-99 (level 3)' <<<"$made" || fail "the output does not say the level"
grep -q "kept as $folder/subprob.\\\$\\\$\\\$.previous" <<<"$made" || fail "the output does not say where the old file is"
cmp -s "$folder/printed" "$folder/subprob.\$\$\$.previous" || fail "the previous problem file is not kept"
[ -s "$folder/subprob.chk" ] || fail "no side file"
pdftotext "$folder/zosubh-checking-sheet.pdf" - | grep -q 'Ann' || fail "the sheet's PDF does not name the child"

mapfile -t problems < <(sed -n 's/^problem \([0-9]*\) \([0-9]*\) 0\r$/\1 \2/p' "$folder/subprob.chk")
[ "${#problems[@]}" -eq 12 ] || fail "the side file lists ${#problems[@]} problems"
start_program "$bin/zosubh" "$folder"
xdotool mousemove 0 0
correct
followed=0
for p in "${problems[@]}"; do
  set -- $p
  typed=$(smaller_from_larger "$1" "$2")
  if [ "$typed" -eq $(($1 - $2)) ]; then
    answer "$typed"
    sleep 0.3
  elif [ "$followed" -lt 5 ]; then
    wrong "$typed"
    followed=$((followed + 1))
  else
    xdotool key n
  fi
done
completed() { xdotool search --onlyvisible --name '^Exit$' >/dev/null 2>&1; }
LOOKS=400 eventually completed || fail "no \"All Problems Completed\" after the sheet"
xdotool key Return
eventually no_work_window || fail "work window still open after the sheet"
eventually test "$(state_of)" = '"procedure": "smaller-from-larger", "state": "confirmed"' ||
  fail "not confirmed: $(state_of)"

# A later sheet answered right: the drill answers were a passing confusion.
env -u DISPLAY "$bin/zotal-report" --checking-sheet Ann --program zosubh --to "$folder" --seed 6 \
  --pdf "$folder/second.pdf" "$folder" >/dev/null || fail "the second checking sheet"
mapfile -t problems < <(sed -n 's/^problem \([0-9]*\) \([0-9]*\) 0\r$/\1 \2/p' "$folder/subprob.chk")
correct
for p in "${problems[@]}"; do
  set -- $p
  answer $(($1 - $2))
  sleep 0.3
done
eventually completed || fail "no \"All Problems Completed\" after the second sheet"
xdotool key Return
eventually no_work_window || fail "work window still open after the second sheet"
quit_program zosubh
json=$(env -u DISPLAY "$bin/zotal-report" --summary --json "$folder")
echo "$json"
grep -q '"procedure": "smaller-from-larger", "state": "not-confirmed", .*"sheetProblems": 12, ' <<<"$json" ||
  fail "not not-confirmed"
echo "1 passed, 0 failed"
