#!/usr/bin/env bash
# Throwaway PostgreSQL cluster for the server tests; needs no systemd.
#   with-postgres.sh start DIR PORT   create a cluster in DIR listening on 127.0.0.1:PORT, print its URL
#   with-postgres.sh stop DIR         stop it and delete DIR
# Env: PG_FSYNC=on for a cluster that syncs its commits (benchmarks); tests run without.
# Exit status 3 means no PostgreSQL binaries are installed.
set -euo pipefail
cmd=${1:?start or stop}
dir=${2:?cluster folder}
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
if [ -z "$bin" ]; then
  echo "no PostgreSQL binaries under /usr/lib/postgresql" >&2
  exit 3
fi
# PostgreSQL refuses to run as root, so as root the cluster belongs to the postgres user.
as=()
if [ "$(id -u)" -eq 0 ]; then
  as=(runuser -u postgres --)
fi
case "$cmd" in
  start)
    port=${3:?port}
    mkdir -p "$dir"
    [ ${#as[@]} -eq 0 ] || chown postgres:postgres "$dir"
    "${as[@]}" "$bin/initdb" -D "$dir/data" -U postgres --auth=trust -E UTF8 --no-sync >"$dir/initdb.log" 2>&1
    "${as[@]}" "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
      -o "-h 127.0.0.1 -p $port -k $dir -c fsync=${PG_FSYNC:-off} -c max_connections=200" start >"$dir/pg_ctl.log" 2>&1 \
      || { cat "$dir/server.log" >&2; exit 1; }
    echo "postgresql://postgres@127.0.0.1:$port/postgres"
    ;;
  stop)
    if [ -d "$dir/data" ]; then
      "${as[@]}" "$bin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
    fi
    rm -rf "$dir"
    ;;
  *)
    echo "unknown command $cmd" >&2
    exit 2
    ;;
esac
