#!/usr/bin/env bash
# Load figures for zorvik-server against nginx answering a constant "Done".
#   bench/server/run.sh [--with-1e7 | --only-postgres]
# Ends with two servers on one PostgreSQL (fsync on) behind nginx as a load balancer, when the
# PostgreSQL binaries are installed.
# Env: BUILD_DIR (default build), DURATION seconds per wrk run (default 10), CONNECTIONS (default 256).
# Server and nginx run on one half of the cores, wrk on the other half, each pinned with taskset.
# Everything stays on 127.0.0.1 and every wrk run ends after DURATION seconds.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${BUILD_DIR:-$root/build}
server_bin=$build/server/zorvik-server
duration=${DURATION:-10}
connections=${CONNECTIONS:-256}
with_1e7=0
only_postgres=0
[ "${1:-}" = "--with-1e7" ] && with_1e7=1
[ "${1:-}" = "--only-postgres" ] && only_postgres=1

for tool in wrk nginx taskset curl; do
  command -v "$tool" >/dev/null || [ -x "/usr/sbin/$tool" ] || { echo "missing $tool (scripts/install-deps.sh)" >&2; exit 1; }
done
[ -x "$server_bin" ] || { echo "build zorvik-server first: ninja -C $build zorvik-server" >&2; exit 1; }
nginx_bin=$(command -v nginx || echo /usr/sbin/nginx)

cores=$(nproc)
half=$(( cores / 2 )); [ "$half" -ge 1 ] || half=1
server_cores="0-$(( half - 1 ))"
wrk_cores="$half-$(( cores - 1 ))"; [ "$cores" -gt 1 ] || wrk_cores=0
wrk_threads=$(( cores - half )); [ "$wrk_threads" -ge 1 ] || wrk_threads=1
[ "$wrk_threads" -le "$connections" ] || wrk_threads=$connections

work=$(mktemp -d /tmp/zorvik-bench-XXXXXX)
server_pid=""
nginx_pid=""
extra_pids=()
pg_dir=""
cleanup() {
  [ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null || true
  [ -z "$nginx_pid" ] || kill "$nginx_pid" 2>/dev/null || true
  for p in "${extra_pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  [ -z "$pg_dir" ] || bash "$root/server/tests/with-postgres.sh" stop "$pg_dir" || true
  rm -rf "$work"
}
trap cleanup EXIT

free_port() {  # a loopback port nothing answers on
  local p
  while :; do
    p=$(( 20000 + RANDOM % 40000 ))
    (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null || { echo "$p"; return; }
  done
}

# Lua for wrk: every request a form POST like the game's.
cat >"$work/common.lua" <<'LUA'
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
counter = 0
tid = 0
threads = 0
function setup(thread)
  threads = threads + 1
  thread:set("tid", threads)
end
function init(args)
  tid = tonumber(wrk.thread:get("tid")) or 0
end
LUA
cat >"$work/country.lua" <<'LUA'
dofile(os.getenv("BENCH_DIR") .. "/common.lua")
wrk.path = "/GetScoreCountryKV.php"
wrk.body = "table=useKorvane&limit=30&country=US"
LUA
cat >"$work/top.lua" <<'LUA'
dofile(os.getenv("BENCH_DIR") .. "/common.lua")
wrk.path = "/GetScoreKV.php"
wrk.body = "table=useKorvane&limit=30"
LUA
cat >"$work/nobeat.lua" <<'LUA'
dofile(os.getenv("BENCH_DIR") .. "/common.lua")
local players = tonumber(os.getenv("BENCH_PLAYERS"))
request = function()
  counter = counter + 1
  local id = (counter * 7919 + tid * 104729) % players
  return wrk.format(nil, "/PostScoreKV.php", nil,
    "table=useKorvane&idUser=seed-" .. id .. "&name=Seeded&avatar=Null&score=0&country=US&win=0&lose=0&fail=0")
end
LUA
cat >"$work/beat.lua" <<'LUA'
dofile(os.getenv("BENCH_DIR") .. "/common.lua")
request = function()
  counter = counter + 1
  return wrk.format(nil, "/PostScoreKV.php", nil,
    "table=useKorvane&idUser=beat-" .. tid .. "-" .. (counter % 1000) .. "&name=Climber&avatar=Null&score=" ..
    (2000000 + counter) .. "&country=VN&win=0&lose=0&fail=0")
end
LUA
cat >"$work/report.lua" <<'LUA'
done = function(summary, latency, requests)
  local errors = summary.errors.status + summary.errors.connect + summary.errors.read + summary.errors.write + summary.errors.timeout
  io.write(string.format("RESULT rps=%.0f p50_ms=%.3f p99_ms=%.3f errors=%d requests=%d\n",
    summary.requests / (summary.duration / 1e6), latency:percentile(50) / 1000, latency:percentile(99) / 1000, errors,
    summary.requests))
end
LUA
for f in country top nobeat beat; do cat "$work/report.lua" >>"$work/$f.lua"; done

# CPU time used so far by a process (all its threads) and its child processes, in clock ticks.
cpu_ticks() {  # cpu_ticks PID
  local p total=0
  for p in "$1" $(pgrep -P "$1" || true); do
    total=$(( total + $(awk '{ print $14 + $15 }' "/proc/$p/stat" 2>/dev/null || echo 0) ))
  done
  echo "$total"
}

# wrk_run NAME SCRIPT PORT PID: prints one result line. Requests per second swing with other
# work on the machine; the CPU time the answering process spent per request is steadier.
summary=()
wrk_run() {
  local name=$1 script=$2 port=$3 pid=$4
  local out before after
  before=$(cpu_ticks "$pid")
  out=$(BENCH_DIR=$work BENCH_PLAYERS=${BENCH_PLAYERS:-1000000} taskset -c "$wrk_cores" \
        wrk -t "$wrk_threads" -c "$connections" -d "${duration}s" -s "$work/$script.lua" "http://127.0.0.1:$port/" 2>&1) || true
  after=$(cpu_ticks "$pid")
  local line
  line=$(grep '^RESULT' <<<"$out" || echo "RESULT failed: $out")
  if [[ $line =~ requests=([0-9]+) ]] && [ "${BASH_REMATCH[1]}" -gt 0 ]; then
    line+=$(awk -v t=$(( after - before )) -v hz="$(getconf CLK_TCK)" -v n="${BASH_REMATCH[1]}" \
            'BEGIN { printf " cpu_us_per_request=%.1f", t * 1e6 / hz / n }')
  fi
  printf '%-44s %s\n' "$name" "${line#RESULT }"
  summary+=("$(printf '%-44s %s' "$name" "${line#RESULT }")")
}

seed() {  # seed DIR COUNT
  local t0 t1
  t0=$(date +%s.%N)
  "$server_bin" --data "$1" --seed-players "$2" >/dev/null
  t1=$(date +%s.%N)
  awk -v n="$2" -v a="$t0" -v b="$t1" 'BEGIN { printf "seeded %d players in %.1f s\n", n, b - a }'
}

start_server() {  # start_server DIR [flags...]
  local dir=$1; shift
  local port; port=$(free_port)
  taskset -c "$server_cores" "$server_bin" --listen "127.0.0.1:$port" --data "$dir" --threads "$half" \
    --rate-limit 0 "$@" >"$work/server.log" 2>&1 &
  server_pid=$!
  for _ in $(seq 100); do grep -q "listening on" "$work/server.log" && break; sleep 0.1; done
  grep -q "listening on" "$work/server.log" || { cat "$work/server.log" >&2; exit 1; }
  server_port=$port
}
stop_server() { kill "$server_pid"; wait "$server_pid" 2>/dev/null || true; server_pid=""; }

# nginx_conf DIR PORT HTTP_LINES LOCATION_BODY: an nginx.conf in DIR serving 127.0.0.1:PORT.
nginx_conf() {
  mkdir -p "$1"
  cat >"$1/nginx.conf" <<CONF
worker_processes $half;
daemon off;
pid $1/nginx.pid;
error_log $1/error.log;
events { worker_connections 4096; }
http {
  access_log off;
  client_body_temp_path $1;
  proxy_temp_path $1;
  fastcgi_temp_path $1;
  uwsgi_temp_path $1;
  scgi_temp_path $1;
  keepalive_requests 1000000;
  $3
  server {
    listen 127.0.0.1:$2 reuseport;
    location / { $4 }
  }
}
CONF
}

echo "cores: server/nginx $server_cores, wrk $wrk_cores ($wrk_threads threads, $connections connections, ${duration}s per run)"
# Other work on the machine moves the figures; the load is printed at both ends.
echo "load at start: $(uptime)"

# nginx baseline: the cheapest possible "Done".
nginx_port=$(free_port)
nginx_conf "$work/nginx" "$nginx_port" "" 'default_type text/plain; return 200 "Done";'
taskset -c "$server_cores" "$nginx_bin" -c "$work/nginx/nginx.conf" -p "$work/nginx" &
nginx_pid=$!
sleep 0.5
wrk_run "nginx constant Done" top "$nginx_port" "$nginx_pid"

if [ "$only_postgres" -eq 0 ]; then
seed "$work/d1e6" 1000000
start_server "$work/d1e6"
BENCH_PLAYERS=1000000 wrk_run "country top-30 (1e6 players)" country "$server_port" "$server_pid"
BENCH_PLAYERS=1000000 wrk_run "post not beating the best (1e6)" nobeat "$server_port" "$server_pid"
# Players posting again and again: from the second post of each on, their best is cached.
BENCH_PLAYERS=10000 wrk_run "post not beating the best, repeat players" nobeat "$server_port" "$server_pid"
BENCH_PLAYERS=1000000 wrk_run "post beating the best (1e6)" beat "$server_port" "$server_pid"
stop_server
# nginx once more (it sat idle meanwhile): the two figures show how much the machine moved.
wrk_run "nginx constant Done, again" top "$nginx_port" "$nginx_pid"
kill "$nginx_pid"; wait "$nginx_pid" 2>/dev/null || true; nginx_pid=""

sizes=(10000 100000 1000000)
[ "$with_1e7" -eq 0 ] || sizes+=(10000000)
for n in "${sizes[@]}"; do
  dir=$work/d1e6
  if [ "$n" -ne 1000000 ]; then dir=$work/d$n; seed "$dir" "$n"; fi
  start_server "$dir"
  wrk_run "world top-30, cached ($n players)" top "$server_port" "$server_pid"
  stop_server
  start_server "$dir" --no-cache
  wrk_run "world top-30, from the store ($n players)" top "$server_port" "$server_pid"
  stop_server
  [ "$dir" = "$work/d1e6" ] || rm -rf "$dir"
done
fi

# Two servers on one PostgreSQL behind nginx: the scale-out set-up of the README, on this machine.
if ls /usr/lib/postgresql/*/bin/initdb >/dev/null 2>&1; then
  # Its own folder under /tmp: as root the cluster runs as the postgres user, who cannot enter $work.
  pg_dir=$(mktemp -d /tmp/zorvik-bench-pg-XXXXXX)
  pg_url=$(PG_FSYNC=on bash "$root/server/tests/with-postgres.sh" start "$pg_dir" "$(free_port)") ||
    { echo "PostgreSQL did not start: $(cat "$pg_dir"/*.log 2>/dev/null)" >&2; exit 1; }
  head -c 48 /dev/urandom >"$work/pg.key"
  pg_players=${BENCH_PG_PLAYERS:-100000}
  t0=$(date +%s.%N)
  "$server_bin" --db "$pg_url" --hash-key-file "$work/pg.key" --seed-players "$pg_players" >/dev/null
  awk -v n="$pg_players" -v a="$t0" -v b="$(date +%s.%N)" 'BEGIN { printf "seeded %d players into PostgreSQL in %.1f s\n", n, b - a }'
  upstreams=""
  for i in 1 2; do
    port=$(free_port)
    taskset -c "$server_cores" "$server_bin" --listen "127.0.0.1:$port" --db "$pg_url" --hash-key-file "$work/pg.key" \
      --threads $(( (half + 1) / 2 )) --rate-limit 0 --trusted-proxy 127.0.0.1 >"$work/pg-server-$i.log" 2>&1 &
    extra_pids+=($!)
    for _ in $(seq 100); do grep -q "listening on" "$work/pg-server-$i.log" && break; sleep 0.1; done
    grep -q "listening on" "$work/pg-server-$i.log" || { cat "$work/pg-server-$i.log" >&2; exit 1; }
    upstreams+="server 127.0.0.1:$port; "
  done
  lb_port=$(free_port)
  nginx_conf "$work/lb" "$lb_port" "upstream zorvik { $upstreams keepalive 512; keepalive_requests 1000000; }" \
    'proxy_pass http://zorvik; proxy_http_version 1.1; proxy_set_header Connection "";
     proxy_set_header X-Forwarded-For $proxy_add_x_forwarded_for;'
  taskset -c "$server_cores" "$nginx_bin" -c "$work/lb/nginx.conf" -p "$work/lb" &
  lb_pid=$!
  extra_pids+=($lb_pid)
  sleep 0.5
  BENCH_PLAYERS=$pg_players wrk_run "2 servers, PostgreSQL, nginx: country top-30" country "$lb_port" "$lb_pid"
  BENCH_PLAYERS=$pg_players wrk_run "2 servers, PostgreSQL, nginx: post beating" beat "$lb_port" "$lb_pid"
  for p in "${extra_pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  extra_pids=()
  bash "$root/server/tests/with-postgres.sh" stop "$pg_dir"
  pg_dir=""
fi

echo
echo "summary"
printf '%s\n' "${summary[@]}"
echo "load at end: $(uptime)"
