#!/usr/bin/env bash
# Start-up of both programs against the bare Qt floor, in one run on one X server: wall time
# from process start to the end of the first painted frame (the probe quits right after it),
# resident memory and threads at that moment. Prints medians and the ratios to the floor, and to
# the title window's content drawn in plain Qt (qt_title: fonts, text, menu bar, SVG pictures),
# which tells what showing that much costs from what the programs add to it.
set -euo pipefail
bin=$(cd "${1:-build/bin}" && pwd)
runs=${RUNS:-15}
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tests/e2e/x_session.sh"
x_session_start

folder=$(mktemp -d)
bash "$root/scripts/prepare-data" "$folder"
cd "$folder"
programs=(qt_floor qt_title zosubh zoaddh)

measure() {  # prints "milliseconds rss-kb threads"
  local start end out
  start=$(date +%s%N)
  out=$(ZOTAL_STARTUP_PROBE=1 "$1")
  end=$(date +%s%N)
  out=${out#rss-kb=}
  echo "$(( (end - start) / 1000000 )) ${out% threads=*} ${out#* threads=}"
}

median() { tr ' ' '\n' | grep . | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

declare -A times mems threads
for program in "${programs[@]}"; do
  measure "$bin/$program" >/dev/null  # warm the caches once
done
for _ in $(seq 1 "$runs"); do
  for program in "${programs[@]}"; do
    read -r ms kb count < <(measure "$bin/$program")
    times[$program]+="$ms "
    mems[$program]+="$kb "
    threads[$program]+="$count "
  done
done
floor_ms=$(median <<<"${times[qt_floor]}")
floor_kb=$(median <<<"${mems[qt_floor]}")
title_ms=$(median <<<"${times[qt_title]}")
title_kb=$(median <<<"${mems[qt_title]}")
printf '%-9s %6s %8s %7s %6s %6s %12s %12s\n' program ms rss-kb threads time memory \
  "time/title" "memory/title"
for program in "${programs[@]}"; do
  awk -v p="$program" -v ms="$(median <<<"${times[$program]}")" \
    -v kb="$(median <<<"${mems[$program]}")" -v n="$(median <<<"${threads[$program]}")" \
    -v fms="$floor_ms" -v fkb="$floor_kb" -v tms="$title_ms" -v tkb="$title_kb" \
    'BEGIN { printf "%-9s %6d %8d %7d %6.2f %6.2f %12.2f %12.2f\n",
             p, ms, kb, n, ms / fms, kb / fkb, ms / tms, kb / tkb }'
done
rm -rf "$folder"
