#!/usr/bin/env bash
# Start-up of both programs against the bare Qt floor, in one run on one X server: wall time
# from process start to the end of the first painted frame (the probe quits right after it),
# and resident memory at that moment. Prints medians and the ratios.
set -euo pipefail
bin=${1:-build/bin}
runs=${RUNS:-15}
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tests/e2e/x_session.sh"
x_session_start

folder=$(mktemp -d)
bash "$root/scripts/prepare-data" "$folder"
cd "$folder"

measure() {  # prints "milliseconds rss-kb"
  local start end out
  start=$(date +%s%N)
  out=$(ZOTAL_STARTUP_PROBE=1 "$1")
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000000 )) ${out#rss-kb=}"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

declare -A times mems
for program in qt_floor zosubh zoaddh; do
  measure "$bin/$program" >/dev/null  # warm the caches once
done
for _ in $(seq 1 "$runs"); do
  for program in qt_floor zosubh zoaddh; do
    read -r ms kb < <(measure "$bin/$program")
    times[$program]+="$ms "
    mems[$program]+="$kb "
  done
done
floor_ms=$(echo "${times[qt_floor]}" | tr ' ' '\n' | grep . | median)
floor_kb=$(echo "${mems[qt_floor]}" | tr ' ' '\n' | grep . | median)
printf '%-9s %8s %10s %10s %10s\n' program "ms" "rss-kb" "time" "memory"
for program in qt_floor zosubh zoaddh; do
  ms=$(echo "${times[$program]}" | tr ' ' '\n' | grep . | median)
  kb=$(echo "${mems[$program]}" | tr ' ' '\n' | grep . | median)
  awk -v p="$program" -v ms="$ms" -v kb="$kb" -v fms="$floor_ms" -v fkb="$floor_kb" \
    'BEGIN { printf "%-9s %8d %10d %10.2f %10.2f\n", p, ms, kb, ms / fms, kb / fkb }'
done
rm -rf "$folder"
