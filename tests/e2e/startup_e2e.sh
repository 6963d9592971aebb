#!/usr/bin/env bash
# Start-up maps only what the title window needs: with the title window up, neither program has
# loaded printing (Qt's print support, the CUPS client), the answer history (SQLite), nor any of
# Qt's image-format or icon-engine plugins, and no thread runs beside Qt's own X event reader
# and D-Bus connection. The modules come with their first use: a record, a print.
set -euo pipefail
bin=$1
root=$2
source "$(dirname "$0")/x_session.sh"
x_session_start
unset PRINTER LPDEST

not_loaded='PrintSupport|libcups|libsqlite3|zotal-print|zotal-history|/imageformats/|/iconengines/'

check_program() {
  local program=$1
  local folder
  folder=$(mktemp -d)
  export CUPS_SERVER="$folder/no-print-service.sock"
  bash "$root/scripts/prepare-data" "$folder"
  start_program "$bin/$program" "$folder"
  sleep 1  # anything started right after the first frame has started by now

  local loaded threads
  loaded=$(awk '{print $6}' "/proc/$PID/maps" | grep -E "$not_loaded" | sort -u) || true
  [ -z "$loaded" ] || fail "$program: loaded at start-up: $loaded"
  threads=$(cat /proc/"$PID"/task/*/comm | grep -vx -e "$program" -e QXcbEventQueue -e QDBusConnection) ||
    true
  [ -z "$threads" ] || fail "$program: threads at start-up: $threads"

  # The first print loads the print module (no print service answers: the page is saved).
  activate "$TITLE"
  xdotool key p
  eventually test -s "$folder/$program-worksheet.pdf" || fail "$program: no page on p"
  grep -q zotal-print "/proc/$PID/maps" || fail "$program: printed without the print module"
  wait_window '^Print$' >/dev/null || fail "$program: no message saying where the page went"
  xdotool key Return
  sleep 0.5

  quit_program "$program"
  rm -rf "$folder"
  echo "ok: $program"
}

check_program zosubh
check_program zoaddh
echo "2 passed, 0 failed"
