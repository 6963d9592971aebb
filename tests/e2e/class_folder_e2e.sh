#!/usr/bin/env bash
# The class folder end to end (and the history's notice shown at a start): a child answers in
# the real ZOSUBH (a worksheet's answers, two of them wrong the smaller-from-larger way) and ZOADDH, both configured with ZOTAL_CONFIG naming a
# class folder. Once both have ended, the class folder holds the child's copy and nothing else:
# no journal, no temporary file, nothing others may read. zotal-report --summary, with no folder
# named and an empty home, names the child and her procedure from the class folder alone; then
# zotal-report --remove leaves no byte of her name in the class folder or in the data folder's
# history files.
set -euo pipefail
bin=$1
root=$2
source "$(dirname "$0")/x_session.sh"
x_session_start

scratch=$(mktemp -d)
trap 'x_session_stop; rm -rf "$scratch"' EXIT
data="$scratch/data"
class="$scratch/class"
shot="$scratch/shot.png"
mkdir -p "$class"
bash "$root/scripts/prepare-data" "$data"
echo "class_folder = $class" >"$scratch/zotal.conf"
echo "class = 4b" >>"$scratch/zotal.conf"
export ZOTAL_CONFIG="$scratch/zotal.conf"

# ZOSUBH's record (offset 200): level 3, the child's name; ZOADDH's (offset 0): level 0, the same.
printf 'NNNNNT 3 10Zoe' | dd of="$data/zotal.\$\$\$" bs=1 seek=200 conv=notrunc status=none
printf 'NNNNNT 0 10Zoe' | dd of="$data/zotal.\$\$\$" bs=1 seek=0 conv=notrunc status=none
# Two borrows answered the smaller-from-larger way, then two without a borrow, where that way is
# right too (a right answer where it goes wrong would count against it).
for p in '85 47' '61 25' '73 21' '64 32' '73 28' '64 39' '81 46' '50 24' '43 18' '72 35' '91 54' '60 33'; do
  set -- $p
  printf '%4d%4d  %4d ' "$1" "$2" $(($1 - $2))
done >"$data/subprob.\$\$\$"

# Pure magenta is drawn only for the right answer shown after a wrong one.
magenta_pixels() {
  import -window root "$shot"
  convert "$shot" -fill black +opaque '#FF00FF' -fill white -opaque '#FF00FF' \
    -format '%[fx:round(mean*w*h)]' info:
}
magenta_shown() { [ "$(magenta_pixels)" -gt 50 ]; }
magenta_gone() { [ "$(magenta_pixels)" -eq 0 ]; }

# What the history left to be said (it could not use a file) is shown once at the next start.
echo "The answer history could not be used." >"$data/zotal-history-notice.txt"

# ZOSUBH: the worksheet's answers typed in (c), level 3 filling from the right.
start_program "$bin/zosubh" "$data"
notice=$(wait_window '^Answer history$') || fail "zosubh: the history's notice is not shown"
activate "$notice"
xdotool key Return
eventually test ! -e "$data/zotal-history-notice.txt" || fail "the notice is left for another start"
xdotool mousemove 0 0
activate "$TITLE"
xdotool key c
work=$(wait_window '<- Tutorial ->') || fail "zosubh: no work window on c"
activate "$work"
sleep 0.2
for a in 42 44; do
  xdotool type --delay 60 "$(rev <<<"$a")"
  xdotool key Return
  LOOKS=150 eventually magenta_shown || fail "no right answer shown after $a"
  xdotool key Return
  LOOKS=100 eventually magenta_gone || fail "the next problem did not come after $a"
done
for a in 52 32; do
  xdotool type --delay 60 "$(rev <<<"$a")"
  xdotool key Return
  sleep 0.5
done
xdotool key e
eventually no_work_window || fail "zosubh: work window still open after e"
quit_program zosubh

# ZOADDH: one answer in the drill.
start_program "$bin/zoaddh" "$data"
activate "$TITLE"
xdotool key Return
wait_window '<- Tutorial ->' >/dev/null || fail "zoaddh: no work window on Enter"
xdotool key 3 Return
sleep 0.3
xdotool key e e
for _ in 1 2 3 4; do eventually no_work_window && break; done
no_work_window || fail "zoaddh: work window still open after e"
quit_program zoaddh

copies=$(find "$class" -name 'zotal-copy-*-5a6f65.sqlite')
[ "$(wc -l <<<"$copies")" -eq 1 ] && [ -n "$copies" ] || fail "not one copy of Zoe's: $(ls -A "$class")"
[ "$(ls -A "$class" | wc -l)" -eq 1 ] || fail "more than the copy in the class folder: $(ls -A "$class")"
[ -z "$(find "$class" -type f -perm /o=rwx)" ] || fail "a file others may read: $(ls -l "$class")"

# From the copies alone: no data folder in an empty home.
summary=$(env -u DISPLAY -u ZOTAL_DATA HOME="$scratch/empty-home" "$bin/zotal-report" --summary) ||
  fail "zotal-report --summary from the class folder"
echo "$summary"
expected=$'child: Zoe\nclass: 4b\nprocedure: smaller-from-larger (2 of 2 wrong answers)'
[ "$(grep -v '^state: ' <<<"$summary")" = "$expected" ] ||
  fail "summary is '$summary', expected '$expected'"
grep -q '^state: ZOSUBH suspected smaller-from-larger ' <<<"$summary" ||
  fail "no state line for the suspected procedure"
programs=$(grep -aoE 'ZO(SUB|ADD)H' "$copies" | sort -u | tr '\n' ' ')
[ "$programs" = "ZOADDH ZOSUBH " ] || fail "the copy does not hold both programs' answers: $programs"

env -u DISPLAY "$bin/zotal-report" --remove Zoe "$class" "$data" || fail "zotal-report --remove"
held=$(grep -la 'Zoe' "$class"/* "$data"/zotal-history-* 2>/dev/null) || true
[ -z "$held" ] || fail "the name is still in: $held"
echo "1 passed, 0 failed"
