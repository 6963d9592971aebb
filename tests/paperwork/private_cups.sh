#!/usr/bin/env bash
# A print service of the test's own: Debian's cupsd with its configuration, socket, spool and
# logs under FOLDER, and one default queue "worksheet" that writes every job it receives, as it
# was handed over, to FOLDER/out/page.pdf (and the job's name to page.pdf.title). Nothing of the machine's own print service is used.
#
#   private_cups.sh start FOLDER [BYTES]   starts it; prints the socket (for CUPS_SERVER). With
#                                          BYTES, it takes no request larger than that.
#   private_cups.sh stop FOLDER            stops it
set -euo pipefail
command=${1:?usage: private_cups.sh start|stop FOLDER [BYTES]}
folder=$(cd "${2:?usage: private_cups.sh start|stop FOLDER [BYTES]}" && pwd)
most_bytes=${3:-0}
root=$folder/cups
socket=$root/cups.sock
if [ ${#socket} -gt 100 ]; then
  echo "private_cups.sh: $socket is too long a name for a socket" >&2
  exit 1
fi

stop() {
  [ -f "$root/cupsd.pid" ] || return 0
  local pid
  pid=$(cat "$root/cupsd.pid")
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$root/cupsd.pid"
}

if [ "$command" = stop ]; then
  stop
  exit 0
fi

# cupsd is in /usr/sbin, which a clean environment may not have on its PATH.
export PATH=/usr/sbin:/usr/bin:/sbin:/bin:$PATH
mkdir -p "$root"/{spool/tmp,cache,state/certs,log,out,bin/backend}
# As root, cupsd runs its helpers as the unprivileged "lp" user, which must reach the spool.
chmod 0755 "$folder" "$root"
chmod 0777 "$root/out"

# As root, helpers run as "lp" and "root" administers; as anyone else, all runs as them.
accounts="SystemGroup $(id -gn)"
if [ "$(id -u)" -eq 0 ]; then
  accounts=$'User lp\nGroup lp\nSystemGroup root'
fi

# The service's programs are Debian's, but for one backend of ours: a raw queue runs no filter,
# and CUPS' own file: device then writes nothing, so this backend copies the job to the file
# its device URI names ("worksheet-file:/path").
for d in cgi-bin daemon driver filter monitor notifier; do
  ln -sfn "/usr/lib/cups/$d" "$root/bin/$d"
done
cat >"$root/bin/backend/worksheet-file" <<'BACKEND'
#!/bin/sh
if [ $# -eq 0 ]; then
  echo 'direct worksheet-file "Unknown" "Pages written to a file"'
  exit 0
fi
out=${DEVICE_URI#worksheet-file:}
printf '%s\n' "$3" >"$out.title"
if [ $# -ge 6 ]; then cat "$6" >"$out.part"; else cat >"$out.part"; fi && mv "$out.part" "$out"
BACKEND
chmod 0755 "$root/bin/backend/worksheet-file"

cat >"$root/cups-files.conf" <<CONF
ServerRoot $root
StateDir $root/state
CacheDir $root/cache
RequestRoot $root/spool
TempDir $root/spool/tmp
AccessLog $root/log/access_log
ErrorLog $root/log/error_log
PageLog $root/log/page_log
DataDir /usr/share/cups
ServerBin $root/bin
$accounts
ConfigFilePerm 0644
LogFilePerm 0644
CONF

cat >"$root/cupsd.conf" <<CONF
Listen $socket
LogLevel warn
Browsing No
BrowseLocalProtocols none
DefaultAuthType None
WebInterface No
DefaultShared No
PreserveJobFiles No
PreserveJobHistory Yes
LimitRequestBody $most_bytes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

# -f: stays in the foreground of its own process, which we own and stop by its id.
env -i PATH="$PATH" HOME="$root" LANG=C /usr/sbin/cupsd -f -c "$root/cupsd.conf" \
  -s "$root/cups-files.conf" >"$root/log/stdout" 2>&1 &
echo $! >"$root/cupsd.pid"

answers() { lpstat -h "$socket" -r 2>/dev/null | grep -q 'is running'; }
for _ in $(seq 1 100); do
  answers && break
  kill -0 "$(cat "$root/cupsd.pid")" 2>/dev/null || break
  sleep 0.1
done
if ! answers; then
  cat "$root/log/stdout" "$root/log/error_log" >&2 2>/dev/null || true
  echo "private_cups.sh: cupsd did not start" >&2
  stop
  exit 1
fi

# A raw queue: the file receives the job exactly as the program handed it over.
# (lpadmin warns that raw queues are deprecated; they are what this test needs.)
if ! said=$(lpadmin -h "$socket" -p worksheet -E -v "worksheet-file:$root/out/page.pdf" -m raw 2>&1 &&
  lpadmin -h "$socket" -d worksheet 2>&1); then
  echo "$said" >&2
  stop
  exit 1
fi
echo "$socket"
