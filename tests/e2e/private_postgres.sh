# A PostgreSQL server of the test's own, for end-to-end tests (sourced): Debian's initdb and
# pg_ctl in a temporary folder of its own (short, for the socket's path, and open to the server's
# user), a Unix socket there and no network, run as the postgres system user when
# the test runs as root (initdb refuses root). Its superuser postgres comes in by the socket
# without a password, every other login with one (scram-sha-256). pg_start makes it and the
# database zotal; pg_sql runs SQL as the superuser; pg_stop_server / pg_start_server stop and
# start it; pg_remove stops it for good.

pg_bin() {
  local configured
  configured=$(pg_config --bindir 2>/dev/null || true)
  if [ -x "$configured/initdb" ]; then echo "$configured"; return; fi
  ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1
}

pg_as_server_user() {
  if [ "$(id -u)" -eq 0 ]; then
    (cd "$PG_FOLDER" && setpriv --reuid=postgres --regid=postgres --init-groups -- "$@")
  else
    (cd "$PG_FOLDER" && "$@")
  fi
}

pg_start() {
  PG_FOLDER=$(mktemp -d /tmp/zotal-pg-XXXXXX)
  PG_BIN=$(pg_bin)
  [ -n "$PG_BIN" ] || fail "no PostgreSQL server binaries (Debian's postgresql package)"
  mkdir -p "$PG_FOLDER"
  [ "$(id -u)" -ne 0 ] || chown postgres:postgres "$PG_FOLDER"
  pg_as_server_user "$PG_BIN/initdb" --no-sync --auth=trust -U postgres -E UTF8 --locale=C \
    -D "$PG_FOLDER/data" >"$PG_FOLDER/initdb.log" 2>&1 || fail "initdb: $(cat "$PG_FOLDER/initdb.log")"
  printf 'local all postgres trust\nlocal all all scram-sha-256\n' >"$PG_FOLDER/data/pg_hba.conf"
  cat >>"$PG_FOLDER/data/postgresql.conf" <<CONF
listen_addresses = ''
unix_socket_directories = '$PG_FOLDER'
fsync = off
shared_buffers = 32MB
CONF
  pg_start_server
  pg_sql postgres "CREATE DATABASE zotal" >/dev/null
}

pg_start_server() {
  pg_as_server_user "$PG_BIN/pg_ctl" -D "$PG_FOLDER/data" -l "$PG_FOLDER/server.log" -w -t 30 \
    start >/dev/null || fail "the server did not start: $(cat "$PG_FOLDER/server.log")"
}

pg_stop_server() {
  pg_as_server_user "$PG_BIN/pg_ctl" -D "$PG_FOLDER/data" -m fast -w stop >/dev/null
}

pg_remove() {
  [ -n "${PG_FOLDER:-}" ] || return 0
  pg_stop_server 2>/dev/null || true
  rm -rf "$PG_FOLDER"
}

# pg_sql DATABASE SQL: as the superuser; the rows unaligned, without headers.
pg_sql() {
  psql -X -q -At -v ON_ERROR_STOP=1 "host=$PG_FOLDER dbname=$1 user=postgres" -c "$2"
}

# pg_conninfo USER: a connection string for USER to zotal, its password in $PG_FOLDER/pgpass.
pg_conninfo() {
  echo "host=$PG_FOLDER dbname=zotal user=$1 passfile=$PG_FOLDER/pgpass"
}

# pg_login USER PASSWORD GROUP: a login role in GROUP, its password in the password file.
pg_login() {
  pg_sql zotal "CREATE ROLE $1 LOGIN PASSWORD '$2' IN ROLE $3" >/dev/null
  echo "*:*:zotal:$1:$2" >>"$PG_FOLDER/pgpass"
  chmod 600 "$PG_FOLDER/pgpass"
}
