#!/usr/bin/env bash
# The Debian package as a school's technician gets it: its files, its Depends, valid desktop
# entries and metainfo, no lintian error; then the launcher as a new user meets it, unpacked into
# a scratch root and installed with cmake --install to another prefix: the first start prepares
# the data folder, a second start changes nothing. Last, the modules beside the installed
# programs at work: a worksheet printed and an answer kept, and without the print module the
# kit's printer error.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log"; fail "cpack"; }
deb=$(ls "$build"/zotal_*_*.deb | head -n1)
[ -f "$deb" ] || fail "no package in $build"

files=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')
for f in /usr/bin/zosubh /usr/bin/zoaddh /usr/lib/zotal/zosubh /usr/lib/zotal/zoaddh \
  /usr/lib/zotal/modules/zotal-print.so /usr/lib/zotal/modules/zotal-history.so \
  /usr/lib/zotal/prepare-data /usr/bin/zotal-report \
  /usr/share/applications/org.zotal.zosubh.desktop /usr/share/applications/org.zotal.zoaddh.desktop \
  /usr/share/applications/org.zotal.report.desktop \
  /usr/share/metainfo/org.zotal.zosubh.metainfo.xml /usr/share/metainfo/org.zotal.zoaddh.metainfo.xml \
  /usr/share/metainfo/org.zotal.report.metainfo.xml \
  /usr/share/icons/hicolor/scalable/apps/zotal.svg \
  /usr/share/man/man1/zosubh.1.gz /usr/share/man/man1/zoaddh.1.gz /usr/share/man/man1/zotal-report.1.gz \
  /usr/share/zotal/help/zosubh.hlp /usr/share/zotal/help/zoaddh.hlp \
  /usr/share/doc/zotal/copyright /usr/share/doc/zotal/changelog.gz /etc/zotal/zotal.conf \
  /usr/share/zotal/zotal-server.sql; do
  grep -qx "$f" <<<"$files" || fail "package lacks $f"
done

depends=$(dpkg-deb -f "$deb" Depends)
for d in qt6-qpa-plugins libqt6svg6 fonts-dejavu-core fonts-urw-base35 libqt6widgets6 libqt6gui6 \
  libqt6charts6 libqt6printsupport6 libcups2 libsqlite3-0 libpq5; do
  grep -qE "(^|, )$d( |,|$)" <<<"$depends" || fail "Depends lacks $d: $depends"
done

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
# The example configuration: a conffile, every key commented out, each key the programs know.
dpkg-deb -e "$deb" "$scratch/control"
grep -qx /etc/zotal/zotal.conf "$scratch/control/conffiles" || fail "zotal.conf is no conffile"
conf="$root/etc/zotal/zotal.conf"
! grep -vE '^[[:space:]]*(#|$)' "$conf" || fail "the example configuration sets a key"
for key in class_folder class server; do
  grep -qE "^#$key = " "$conf" || fail "the example configuration does not show $key"
done
# The server's schema as psql runs it: the text zotal-report --setup-server runs.
grep -q "CREATE TABLE IF NOT EXISTS zotal.answers" "$root/usr/share/zotal/zotal-server.sql" ||
  fail "zotal-server.sql is not the server's schema"
desktop-file-validate "$root"/usr/share/applications/*.desktop || fail "desktop entries"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.xml >"$scratch/as.log" 2>&1 ||
  { cat "$scratch/as.log"; fail "metainfo"; }
lintian --no-tag-display-limit "$deb" >"$scratch/lintian.log" 2>&1 || true
if grep -q '^E:' "$scratch/lintian.log"; then
  cat "$scratch/lintian.log"
  fail "lintian reports errors"
fi

# Starts a launcher for a user whose home is $2; the program shows its title window once and
# ends (the start-up probe), without a display of its own.
start() {
  local launcher=$1 home=$2
  shift 2
  env -i PATH=/usr/bin:/bin HOME="$home" QT_QPA_PLATFORM=offscreen ZOTAL_STARTUP_PROBE=1 "$@" \
    timeout 30 "$launcher" >"$scratch/start.log" 2>&1 || { cat "$scratch/start.log"; fail "$launcher did not start"; }
  grep -q '^rss-kb=' "$scratch/start.log" || fail "$launcher: no title window"
}

snapshot() { (cd "$1" && find . -type f -printf '%p %s %T@\n' | sort && md5sum ./*); }

check_first_starts() {
  local prefix=$1 label=$2
  local home="$scratch/home-$label"
  mkdir -p "$home"
  start "$prefix/bin/zosubh" "$home"
  local data="$home/.local/share/zotal"
  [ -f "$data/zotal.\$\$\$" ] || fail "$label: no settings file in $data"
  [ "$(stat -c %a "$data")" = 700 ] || fail "$label: the data folder is not the user's alone"
  [ "$(stat -c %s "$data/zotal.\$\$\$")" -eq 301 ] || fail "$label: settings file is not two records"
  for f in 'subprob.$$$' 'addprob.$$$'; do
    [ "$(stat -c %s "$data/$f")" -eq 180 ] || fail "$label: problem file $f"
  done
  [ "$(ls -A "$data" | wc -l)" -eq 3 ] || fail "$label: unexpected files in $data: $(ls -A "$data")"
  local before
  before=$(snapshot "$data")
  sleep 1
  start "$prefix/bin/zoaddh" "$home"
  [ "$(snapshot "$data")" = "$before" ] || fail "$label: a second start changed the data folder"
  [ "$label" = package ] || [ -f "$prefix/etc/zotal/zotal.conf" ] || fail "$label: no zotal.conf"

  # XDG_DATA_HOME and ZOTAL_DATA choose the folder.
  start "$prefix/bin/zosubh" "$home" XDG_DATA_HOME="$home/xdg"
  [ -f "$home/xdg/zotal/zotal.\$\$\$" ] || fail "$label: XDG_DATA_HOME not used"
  start "$prefix/bin/zoaddh" "$home" ZOTAL_DATA="$home/elsewhere"
  [ -f "$home/elsewhere/zotal.\$\$\$" ] || fail "$label: ZOTAL_DATA not used"
  # The report reads that folder by default and, for --summary, needs no display: no answers
  # yet is "nothing found".
  local status=0
  env -i PATH=/usr/bin:/bin HOME="$home" timeout 30 "$prefix/bin/zotal-report" --summary \
    >"$scratch/summary.log" 2>&1 || status=$?
  [ "$status" -eq 1 ] || { cat "$scratch/summary.log"; fail "$label: zotal-report --summary said $status"; }
  [ ! -s "$scratch/summary.log" ] || { cat "$scratch/summary.log"; fail "$label: a summary of no answers"; }
  echo "ok: $label"
}

check_first_starts "$root/usr" package

prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
check_first_starts "$prefix" cmake-install

# The modules, under a display of the test's own; never a printer of this machine: the print
# client's server is a socket nobody listens on.
source "$(dirname "$0")/../e2e/x_session.sh"
x_session_start
trap 'x_session_stop; rm -rf "$scratch"' EXIT

no_window() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

# Starts ZOSUBH through the launcher under $1 for a user whose home is $2: sets PID and TITLE.
start_shown() {
  env -i PATH=/usr/bin:/bin HOME="$2" DISPLAY="$DISPLAY" CUPS_SERVER="$2/no-print-service.sock" \
    "$1/bin/zosubh" >"$scratch/shown.log" 2>&1 &
  PID=$!
  TITLE=$(wait_window '^ZOTAL') || { cat "$scratch/shown.log"; fail "$1: no title window"; }
  activate "$TITLE"
}

stop_shown() {
  kill "$PID" 2>/dev/null || true
  wait "$PID" 2>/dev/null || true
}

home="$scratch/home-modules"
data="$home/.local/share/zotal"
start_shown "$root/usr" "$home"
xdotool key p
eventually test -s "$data/zosubh-worksheet.pdf" || fail "package: no worksheet saved on p"
wait_window '^Print$' >/dev/null || fail "package: no message saying where the page went"
pdftotext "$data/zosubh-worksheet.pdf" - | grep -q Subtraction ||
  fail "package: the saved page lacks its heading"
xdotool key Return
eventually no_window '^Print$' || fail "package: the message box stays"
activate "$TITLE"
xdotool key Return
work=$(wait_window '<- Tutorial ->') || fail "package: no work window"
activate "$work"
xdotool key 9 Return
eventually compgen -G "$data/zotal-history-*.sqlite" >/dev/null || fail "package: no answer history"
stop_shown
echo "ok: modules"

rm "$prefix/lib/zotal/modules/zotal-print.so"
home="$scratch/home-no-print-module"
data="$home/.local/share/zotal"
start_shown "$prefix" "$home"
xdotool key p
wait_window '^Printer Error$' >/dev/null || fail "no printer error without the print module"
[ ! -e "$data/zosubh-worksheet.pdf" ] || fail "a page saved without the print module"
grep -q 'zotal-print.so' "$scratch/shown.log" || fail "no line naming the missing module"
stop_shown
echo "ok: no print module"

echo "4 passed, 0 failed"
