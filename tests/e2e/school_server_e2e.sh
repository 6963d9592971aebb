#!/usr/bin/env bash
# The school server end to end, on a private PostgreSQL made as the teachers' guide says
# (zotal-report --setup-server, then a pupil's login in zotal_pupil and a teacher's in
# zotal_teacher). A child's answers typed in the real ZOSUBH (a worksheet's answers, two wrong
# the smaller-from-larger way) and ZOADDH are in zotal.answers within 5 seconds; answers typed
# while the server is stopped arrive, each once, within 30 seconds of its start;
# zotal-report --summary with the teacher's login names the child and her procedure from the
# server alone (an empty home); the pupil's login may neither read nor delete the answers.
set -euo pipefail
bin=$1
root=$2
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/private_postgres.sh"
x_session_start

scratch=$(mktemp -d)
trap 'pg_remove; x_session_stop; rm -rf "$scratch"' EXIT
data="$scratch/data"
bash "$root/scripts/prepare-data" "$data"

pg_start
setup=$(env -u DISPLAY "$bin/zotal-report" --setup-server "host=$PG_FOLDER dbname=zotal user=postgres") ||
  fail "zotal-report --setup-server"
echo "$setup"
grep -q "role zotal_pupil: made" <<<"$setup" || fail "no pupil role made: $setup"
pg_login pupil pupil-secret zotal_pupil
pg_login teacher teacher-secret zotal_teacher
echo "server = $(pg_conninfo pupil)" >"$scratch/zotal.conf"
echo "class = 4b" >>"$scratch/zotal.conf"
export ZOTAL_CONFIG="$scratch/zotal.conf"

rows() { pg_sql zotal "SELECT count(*) FROM zotal.answers WHERE ${1:-true}"; }
# SECONDS_LEFT s for `rows $1` to be at least $2.
rows_within() {
  local until=$((SECONDS + $1))
  while [ "$SECONDS" -le "$until" ]; do
    [ "$(rows "$2")" -ge "$3" ] && return 0
    sleep 0.2
  done
  return 1
}
local_records() {
  local n=0 f
  for f in "$data"/zotal-history-*.sqlite; do
    n=$((n + $(sqlite3 "file:$f?mode=ro" "SELECT count(*) FROM answers")))
  done
  echo "$n"
}

printf 'NNNNNT 3 10Zoe' | dd of="$data/zotal.\$\$\$" bs=1 seek=200 conv=notrunc status=none
printf 'NNNNNT 0 10Zoe' | dd of="$data/zotal.\$\$\$" bs=1 seek=0 conv=notrunc status=none
for p in '85 47' '61 25' '73 21' '64 32' '73 28' '64 39' '81 46' '50 24' '43 18' '72 35' '91 54' '60 33'; do
  set -- $p
  printf '%4d%4d  %4d ' "$1" "$2" $(($1 - $2))
done >"$data/subprob.\$\$\$"

shot="$scratch/shot.png"
magenta_pixels() {
  import -window root "$shot"
  convert "$shot" -fill black +opaque '#FF00FF' -fill white -opaque '#FF00FF' \
    -format '%[fx:round(mean*w*h)]' info:
}
magenta_shown() { [ "$(magenta_pixels)" -gt 50 ]; }
magenta_gone() { [ "$(magenta_pixels)" -eq 0 ]; }

# ZOSUBH: the worksheet's answers typed in (c); each on the server within 5 s of its answer.
start_program "$bin/zosubh" "$data"
activate "$TITLE"
xdotool key c
work=$(wait_window '<- Tutorial ->') || fail "zosubh: no work window on c"
activate "$work"
sleep 0.2
typed=0
for a in 42 44; do
  xdotool type --delay 60 "$(rev <<<"$a")"
  xdotool key Return
  typed=$((typed + 1))
  rows_within 5 "program = 'ZOSUBH'" "$typed" || fail "ZOSUBH's answer $a not on the server within 5 s"
  LOOKS=150 eventually magenta_shown || fail "no right answer shown after $a"
  xdotool key Return
  LOOKS=100 eventually magenta_gone || fail "the next problem did not come after $a"
done
for a in 52 32; do
  xdotool type --delay 60 "$(rev <<<"$a")"
  xdotool key Return
  typed=$((typed + 1))
  rows_within 5 "program = 'ZOSUBH'" "$typed" || fail "ZOSUBH's answer $a not on the server within 5 s"
  sleep 0.3
done
xdotool key e
eventually no_work_window || fail "zosubh: work window still open after e"
quit_program zosubh

# ZOADDH: one answer in the drill, on the server within 5 s; then the server stops, and what
# is typed meanwhile arrives once it is back.
start_program "$bin/zoaddh" "$data"
activate "$TITLE"
xdotool key Return
wait_window '<- Tutorial ->' >/dev/null || fail "zoaddh: no work window on Enter"
xdotool key 3 Return
rows_within 5 "program = 'ZOADDH'" 1 || fail "ZOADDH's answer not on the server within 5 s"
sleep 0.3
pg_stop_server
before=$(local_records)
xdotool key 5 Return
sleep 0.5
xdotool key 7 Return
sleep 0.5
for _ in $(seq 50); do [ "$(local_records)" -gt "$before" ] && break; sleep 0.2; done
[ "$(local_records)" -gt "$before" ] || fail "no answer kept while the server was stopped"
sleep 2 # a few retries against the stopped server
pg_start_server
all=$(local_records)
rows_within 30 true "$all" || fail "$(rows) of $all answers on the server 30 s after its start"
[ "$(rows)" -eq "$all" ] || fail "$(rows) rows for $all answers"
[ "$(pg_sql zotal 'SELECT count(DISTINCT id) FROM zotal.answers')" -eq "$all" ] ||
  fail "an answer arrived twice"
xdotool key e e
for _ in 1 2 3 4; do eventually no_work_window && break; done
quit_program zoaddh
[ "$(rows)" -eq "$(local_records)" ] || fail "$(rows) rows for $(local_records) answers at the end"
[ "$(rows "class = '4b' AND child = 'Zoe'")" -eq "$(rows)" ] || fail "class or name not kept"

# The teacher's summary from the server alone: no data folder in an empty home.
echo "server = $(pg_conninfo teacher)" >"$scratch/teacher.conf"
summary=$(env -u DISPLAY -u ZOTAL_DATA HOME="$scratch/empty-home" ZOTAL_CONFIG="$scratch/teacher.conf" \
  "$bin/zotal-report" --summary) || fail "zotal-report --summary from the server"
echo "$summary"
expected=$'child: Zoe\nclass: 4b\nprocedure: smaller-from-larger (2 of 2 wrong answers)'
[ "$(grep -v '^state: ' <<<"$summary")" = "$expected" ] ||
  fail "summary is '$summary', expected '$expected'"
grep -q '^state: ZOSUBH suspected smaller-from-larger ' <<<"$summary" ||
  fail "no suspected state from the server: $summary"

# The pupil's login: permission denied on reading and on deleting.
for sql in "SELECT * FROM zotal.answers" "DELETE FROM zotal.answers"; do
  out=$(psql -X -At "$(pg_conninfo pupil)" -c "$sql" 2>&1) && fail "the pupil may: $sql"
  grep -q "permission denied" <<<"$out" || fail "$sql: $out"
done
[ "$(rows)" -eq "$(local_records)" ] || fail "the pupil's DELETE removed answers"
echo "1 passed, 0 failed"
