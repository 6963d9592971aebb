#!/usr/bin/env bash
# A print service that takes the connection and never answers (a socket that listens and never
# accepts): p puts the "Printing in Progress" box up at once and the program goes on taking
# events. Cancel in the box ends the job ("Print Job Aborted", the problem file unchanged, no
# page saved); left alone, the program gives up after ten seconds and saves the page as the PDF,
# as when there is no printer, with a message saying so.
set -euo pipefail
bin=$1
root=$2
source "$(dirname "$0")/x_session.sh"
x_session_start

unset PRINTER LPDEST
sockets=$(mktemp -d)
listener=
stop_all() {
  [ -z "$listener" ] || kill "$listener" 2>/dev/null || true
  rm -rf "$sockets"
  x_session_stop
}
trap stop_all EXIT
# Perl is part of every Debian system; the connections queue up and are never read.
perl -MSocket -e 'my $s; socket($s, PF_UNIX, SOCK_STREAM, 0) && bind($s, pack_sockaddr_un($ARGV[0]))
  && listen($s, 16) || die "silent socket: $!\n"; sleep' "$sockets/silent.sock" &
listener=$!
eventually test -S "$sockets/silent.sock" || fail "no silent socket"
export CUPS_SERVER="$sockets/silent.sock"

no_window() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

folder=$(mktemp -d)
bash "$root/scripts/prepare-data" "$folder"
problems="$folder/subprob.\$\$\$"
pdf="$folder/zosubh-worksheet.pdf"
blank=$(printf '%180s' '')
start_program "$bin/zosubh" "$folder"

# Cancel while the service is asked: the box answers at once.
activate "$TITLE"
xdotool key p
box=$(wait_window '^Print$') || fail "no \"Printing in Progress\" box after p"
activate "$box"
xdotool key Return
wait_window '^Printer Error$' >/dev/null || fail "Cancel did not end the job"
xdotool key Return
eventually no_window '^Printer Error$' || fail "the error box stays"
[ "$(cat "$problems")" = "$blank" ] || fail "a cancelled worksheet replaced the problem file"
[ ! -e "$pdf" ] || fail "a cancelled worksheet was saved"

# Left alone: after ten seconds the page is saved and a message says so.
activate "$TITLE"
xdotool key p
started=$SECONDS
wait_window '^Print$' >/dev/null || fail "no \"Printing in Progress\" box after p"
LOOKS=100 eventually test -s "$pdf" || fail "no page saved $((SECONDS - started)) s after p"
waited=$((SECONDS - started))
[ "$waited" -le 13 ] || fail "the page was saved only after $waited s"
sleep 0.5
message=$(wait_window '^Print$') || fail "no message saying where the page went"
activate "$message"
xdotool key Return
eventually no_window '^Print$' || fail "the message box stays"
[ "$(cat "$problems")" != "$blank" ] || fail "the saved worksheet's problems were not kept"

quit_program zosubh
rm -rf "$folder"
echo "ok: zosubh gave up on a silent print service after $waited s"
