#!/usr/bin/env bash
# Own-rank latency of zorvik-server ("/GetRankKV.php") against Redis's ZREVRANK on the same scores,
# at growing numbers of players, in one run on one machine.
#   bench/server/own_rank.sh
# Env: BUILD_DIR (default build), SIZES (default "10000 100000 1000000 10000000"), DURATION seconds
# per run (default 10), CONNECTIONS (default 32), SERVER_THREADS (default: half the cores).
# Both servers run pinned to one half of the cores, the load generators to the other half. Without
# redis-server (scripts/install-deps.sh) the Redis figures are skipped and the server's still printed.
# nginx answering a constant "Done" to the same requests gives the floor of HTTP under wrk on the
# machine: redis-benchmark speaks Redis's own protocol and measures without that floor.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${BUILD_DIR:-$root/build}
server_bin=$build/server/zorvik-server
duration=${DURATION:-10}
connections=${CONNECTIONS:-32}
read -r -a sizes <<<"${SIZES:-10000 100000 1000000 10000000}"

for tool in wrk taskset sqlite3; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh)" >&2; exit 1; }
done
[ -x "$server_bin" ] || { echo "build zorvik-server first: ninja -C $build zorvik-server" >&2; exit 1; }
have_redis=1
for tool in redis-server redis-cli redis-benchmark; do command -v "$tool" >/dev/null || have_redis=0; done
[ "$have_redis" -eq 1 ] || echo "redis-server not installed: Redis figures skipped"

cores=$(nproc)
half=$(( cores / 2 )); [ "$half" -ge 1 ] || half=1
server_cores="0-$(( half - 1 ))"
client_cores="$half-$(( cores - 1 ))"; [ "$cores" -gt 1 ] || client_cores=0
server_threads=${SERVER_THREADS:-$half}
client_threads=$(( cores - half )); [ "$client_threads" -ge 1 ] || client_threads=1
[ "$client_threads" -le "$connections" ] || client_threads=$connections

work=$(mktemp -d /tmp/zorvik-rank-bench-XXXXXX)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

free_port() {
  local p
  while :; do
    p=$(( 20000 + RANDOM % 40000 ))
    (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null || { echo "$p"; return; }
  done
}

# Every request asks for the rank of a random seeded player, as many different players would.
cat >"$work/rank.lua" <<'LUA'
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
local players = tonumber(os.getenv("BENCH_PLAYERS"))
local seed = 0
function setup(thread) seed = seed + 1; thread:set("seed", seed) end
function init(args) math.randomseed(tonumber(wrk.thread:get("seed")) * 7919) end
request = function()
  return wrk.format(nil, "/GetRankKV.php", nil, "table=useKorvane&idUser=seed-" .. math.random(0, players - 1))
end
done = function(summary, latency, requests)
  local errors = summary.errors.status + summary.errors.connect + summary.errors.read + summary.errors.write + summary.errors.timeout
  io.write(string.format("RESULT rps=%.0f p50_ms=%.3f p99_ms=%.3f errors=%d\n", summary.requests / (summary.duration / 1e6),
    latency:percentile(50) / 1000, latency:percentile(99) / 1000, errors))
end
LUA

wrk_rank() {  # wrk_rank PORT PLAYERS: prints wrk's RESULT line for rank requests
  BENCH_PLAYERS=$2 taskset -c "$client_cores" wrk -t "$client_threads" -c "$connections" -d "${duration}s" \
    -s "$work/rank.lua" "http://127.0.0.1:$1/" 2>&1 | grep '^RESULT' || echo "RESULT failed"
}

echo "cores: servers $server_cores, clients $client_cores ($client_threads threads, $connections connections, ${duration}s per run)"
echo "load at start: $(uptime)"
summary=()
nginx_bin=$(command -v nginx || echo /usr/sbin/nginx)
if [ -x "$nginx_bin" ]; then
  nport=$(free_port)
  mkdir -p "$work/nginx"
  cat >"$work/nginx/nginx.conf" <<CONF
worker_processes $server_threads;
daemon off;
pid $work/nginx/nginx.pid;
error_log $work/nginx/error.log;
events { worker_connections 4096; }
http {
  access_log off;
  client_body_temp_path $work/nginx; proxy_temp_path $work/nginx; fastcgi_temp_path $work/nginx;
  uwsgi_temp_path $work/nginx; scgi_temp_path $work/nginx;
  keepalive_requests 1000000;
  server { listen 127.0.0.1:$nport reuseport; location / { default_type text/plain; return 200 "Done"; } }
}
CONF
  taskset -c "$server_cores" "$nginx_bin" -c "$work/nginx/nginx.conf" -p "$work/nginx" &
  nginx_pid=$!; pids+=("$nginx_pid")
  sleep 0.5
  line=$(wrk_rank "$nport" 1000)
  kill "$nginx_pid"; wait "$nginx_pid" 2>/dev/null || true
  line=$(printf '%-34s %s' "nginx constant Done (HTTP floor)" "${line#RESULT }")
  echo "$line"; summary+=("$line")
fi
for n in "${sizes[@]}"; do
  dir=$work/d$n
  t0=$(date +%s.%N)
  "$server_bin" --data "$dir" --seed-players "$n" >/dev/null
  t1=$(date +%s.%N)
  port=$(free_port)
  taskset -c "$server_cores" "$server_bin" --listen "127.0.0.1:$port" --data "$dir" --threads "$server_threads" --rate-limit 0 \
    >"$work/server.log" 2>&1 &
  server_pid=$!; pids+=("$server_pid")
  # The index is built from the store before the server listens.
  for _ in $(seq 3000); do grep -q "listening on" "$work/server.log" && break; sleep 0.1; done
  grep -q "listening on" "$work/server.log" || { cat "$work/server.log" >&2; exit 1; }
  t2=$(date +%s.%N)
  rss=$(awk '/VmRSS/ { printf "%.0f", $2 / 1024 }' "/proc/$server_pid/status")
  line=$(wrk_rank "$port" "$n")
  kill "$server_pid"; wait "$server_pid" 2>/dev/null || true
  line=$(printf '%-34s %s' "zorvik-server rank ($n players)" "${line#RESULT }")
  line+=$(awk -v a="$t0" -v b="$t1" -v c="$t2" -v m="$rss" 'BEGIN { printf " seed_s=%.1f start_s=%.1f rss_mb=%d", b - a, c - b, m }')
  echo "$line"; summary+=("$line")

  if [ "$have_redis" -eq 1 ]; then
    rport=$(free_port)
    taskset -c "$server_cores" redis-server --port "$rport" --bind 127.0.0.1 --save "" --appendonly no \
      --daemonize no --logfile "$work/redis.log" &
    redis_pid=$!; pids+=("$redis_pid")
    for _ in $(seq 100); do redis-cli -p "$rport" ping >/dev/null 2>&1 && break; sleep 0.1; done
    # The same scores, one sorted-set member per player, named the way redis-benchmark draws them.
    sqlite3 "$dir/scores.db" "SELECT score FROM players" |
      awk '{ m = sprintf("p:%012d", NR - 1); printf "*4\r\n$4\r\nZADD\r\n$5\r\nboard\r\n$%d\r\n%s\r\n$%d\r\n%s\r\n", length($1), $1, length(m), m }' |
      redis-cli -p "$rport" --pipe >/dev/null
    members=$(redis-cli -p "$rport" zcard board)
    requests=$(( duration * 40000 ))
    csv=$(taskset -c "$client_cores" redis-benchmark -p "$rport" -c "$connections" --threads "$client_threads" \
          -n "$requests" -r "$n" --csv ZREVRANK board "p:__rand_int__" 2>/dev/null | tail -n 1)
    kill "$redis_pid"; wait "$redis_pid" 2>/dev/null || true
    # "test","rps","avg","min","p50","p95","p99","max"
    line=$(awk -F, -v m="$members" '{ gsub(/"/, ""); printf "rps=%.0f p50_ms=%.3f p99_ms=%.3f members=%d", $2, $5, $7, m }' <<<"$csv")
    line=$(printf '%-34s %s' "redis ZREVRANK ($n players)" "$line")
    echo "$line"; summary+=("$line")
  fi
  rm -rf "$dir"
done
echo
echo "summary"
printf '%s\n' "${summary[@]}"
echo "load at end: $(uptime)"
