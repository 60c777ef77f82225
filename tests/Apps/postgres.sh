# Sourced by the tests of the shared record store: a PostgreSQL server of the test's own, on a
# Unix socket in a fresh folder, reachable by nothing else. Run as the postgres user when the
# test runs as root (the server refuses root), else as the test's user.
# start_postgres      a new cluster in $pgdir, started; fails with the server's log
# pg_down / pg_up     stop it (fast) and start it again, the data kept
# stop_postgres       stop it and remove the folder
# pg_url DB           the URL of database DB
# pg_sql DB SQL       runs SQL, unaligned output without headers
# pg_fsync=on         (set before start_postgres) a server that syncs its writes, as a real one;
#                     the tests run without

pg_bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)

as_postgres() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

start_postgres() {
  if [ -z "$pg_bin" ]; then
    echo "PostgreSQL server not installed (Debian package postgresql; scripts/setup.sh installs it)" >&2
    return 1
  fi
  pgdir=$(mktemp -d)
  chmod 755 "$pgdir"
  [ "$(id -u)" -eq 0 ] && chown postgres "$pgdir"
  if ! as_postgres "$pg_bin/initdb" -D "$pgdir/data" -A trust -U postgres --no-sync \
    >"$pgdir/initdb.log" 2>&1; then
    cat "$pgdir/initdb.log" >&2
    return 1
  fi
  pg_up
}

pg_up() {
  if ! as_postgres "$pg_bin/pg_ctl" -D "$pgdir/data" -l "$pgdir/log" -w \
    -o "-c listen_addresses='' -c unix_socket_directories='$pgdir' -c fsync=${pg_fsync:-off}" start >/dev/null; then
    cat "$pgdir/log" >&2
    return 1
  fi
}

pg_down() { as_postgres "$pg_bin/pg_ctl" -D "$pgdir/data" -m fast -w stop >/dev/null; }

stop_postgres() {
  [ -n "${pgdir:-}" ] || return 0
  as_postgres "$pg_bin/pg_ctl" -D "$pgdir/data" -m immediate -w stop >/dev/null 2>&1
  rm -rf "$pgdir"
}

pg_url() { echo "postgresql:///$1?host=$pgdir&user=postgres"; }

pg_sql() { psql -X -q -A -t -v ON_ERROR_STOP=1 "$(pg_url "$1")" -c "$2"; }
