#!/usr/bin/env bash
# End to end through AT-SPI, as a screen reader reads the programs: in a private D-Bus session
# with the AT-SPI registry, each program is read by atspi_probe.py (Debian's python3 with
# pyatspi): the title menu's items by name, the problem in words after Enter, and the right
# answer the window says after a wrong one; in English and in German.
set -euo pipefail
bin=$1
root=$2
here=$(dirname "$0")
source "$here/x_session.sh"
x_session_start

# The session bus and the accessibility bus are this test's own; nothing of the machine's.
bus=$(mktemp)
dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=3 >"$bus" 3>"$bus.pid"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$bus")
export DBUS_SESSION_BUS_ADDRESS
BUS_PID=$(head -n1 "$bus.pid")
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
LAUNCHER_PID=$!
stop_all() {
  kill "$LAUNCHER_PID" "$BUS_PID" 2>/dev/null || true
  rm -f "$bus" "$bus.pid"
  x_session_stop
}
trap stop_all EXIT

passed=0
for run in "zosubh en" "zosubh de" "zoaddh de"; do
  read -r program language <<<"$run"
  folder=$(mktemp -d)
  bash "$root/scripts/prepare-data" "$folder"
  /usr/bin/python3 "$here/atspi_probe.py" "$bin/$program" "$folder" "$language" ||
    fail "$program in $language"
  rm -rf "$folder"
  passed=$((passed + 1))
done
echo "$passed passed, 0 failed"
