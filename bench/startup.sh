#!/usr/bin/env bash
# Start-up of both programs against the bare Qt floor, in one run on one X server: wall time
# from process start to the end of the first painted frame (the probe quits right after it), the
# processor time taken meanwhile (user and system: less swayed by other work on the machine than
# the wall time), resident memory and threads at that moment. Prints medians and the ratios to
# the floor, and to the title window's content drawn in plain Qt (qt_title: fonts, text, menu
# bar, SVG pictures), which tells what showing that much costs from what the programs add to it.
set -euo pipefail
bin=$(cd "${1:-build/bin}" && pwd)
runs=${RUNS:-15}
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tests/e2e/x_session.sh"
x_session_start

folder=$(mktemp -d)
bash "$root/scripts/prepare-data" "$folder"
cd "$folder"
# zosubh-de: the same program started in German (its translation and Qt's own loaded).
programs=(qt_floor qt_title zosubh zoaddh zosubh-de)
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES

measure() {  # prints "wall-ms cpu-ms rss-kb threads"
  local start end cpu out binary=$1 language=C.UTF-8
  if [[ $binary == *-de ]]; then
    binary=${binary%-de}
    language=de_DE.UTF-8
  fi
  start=$(date +%s%N)
  cpu=$( { TIMEFORMAT='%U %S'; time LANG=$language ZOTAL_STARTUP_PROBE=1 "$binary" >"$folder/probe" 2>/dev/null; } 2>&1)
  end=$(date +%s%N)
  out=$(<"$folder/probe")
  out=${out#rss-kb=}
  echo "$(( (end - start) / 1000000 )) $(awk '{printf "%d", ($1 + $2) * 1000}' <<<"$cpu")" \
    "${out% threads=*} ${out#* threads=}"
}

median() { tr ' ' '\n' | grep . | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

declare -A times cpus mems threads
for program in "${programs[@]}"; do
  measure "$bin/$program" >/dev/null  # warm the caches once
done
for _ in $(seq 1 "$runs"); do
  for program in "${programs[@]}"; do
    read -r ms cpu kb count < <(measure "$bin/$program")
    times[$program]+="$ms "
    cpus[$program]+="$cpu "
    mems[$program]+="$kb "
    threads[$program]+="$count "
  done
done
printf '%-9s %5s %6s %7s %7s | %-16s | %-16s\n' program ms cpu-ms rss-kb threads \
  "time cpu  memory" "time cpu  memory"
printf '%-9s %5s %6s %7s %7s | %-16s | %-16s\n' "" "" "" "" "" "x the floor" "x the title"
for program in "${programs[@]}"; do
  for table in times cpus mems; do
    declare -n values=$table
    for reference in qt_floor qt_title "$program"; do
      printf '%s ' "$(median <<<"${values[$reference]}")"
    done
  done | awk -v p="$program" -v n="$(median <<<"${threads[$program]}")" '{
    printf "%-9s %5d %6d %7d %7d | %4.2f %4.2f %6.2f | %4.2f %4.2f %6.2f\n", p, $3, $6, $9, n,
      $3 / $1, $6 / $4, $9 / $7, $3 / $2, $6 / $5, $9 / $8 }'
done
rm -rf "$folder"
