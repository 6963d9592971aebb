#!/usr/bin/env bash
# Start-up maps only what the title window needs: with the title window up, neither program has
# loaded printing (Qt's print support, the CUPS client), the answer history (SQLite), nor any of
# Qt's image-format or icon-engine plugins, nor in English any translation file, and no thread
# runs beside Qt's own X event reader and D-Bus connection. The modules come with their first
# use: a record, a print. Started in German, a program takes Qt's own German texts too.
set -euo pipefail
bin=$1
root=$2
source "$(dirname "$0")/x_session.sh"
x_session_start
unset PRINTER LPDEST

not_loaded='PrintSupport|libcups|libsqlite3|zotal-print|zotal-history|/imageformats/|/iconengines/|\.qm$'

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

folder=$(mktemp -d)
bash "$root/scripts/prepare-data" "$folder"
(cd "$folder" && LANG=de_DE.UTF-8 exec "$bin/zosubh") &
PID=$!
TITLE=$(wait_window '^ZOTAL') || fail "zosubh in German: no title window"
name=$(xdotool getwindowname "$TITLE")
[ "$name" = "ZOTAL * Vorplex * Subtraktion * V3.00 6/93 " ] || fail "zosubh in German: caption '$name'"
qt_german=$(ls /usr/share/qt6/translations/qtbase_de.qm 2>/dev/null || true)
if [ -n "$qt_german" ]; then
  eventually grep -q "$qt_german" "/proc/$PID/maps" || fail "zosubh in German: Qt's German not loaded"
fi
quit_program zosubh
rm -rf "$folder"
echo "ok: zosubh in German"
echo "3 passed, 0 failed"
