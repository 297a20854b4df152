#!/usr/bin/env bash
# Builds the game and runs it in a window. Unless --server is given, a local zorvik-server is started
# for it (scores, rankings, missions and races work out of the box) and stopped when the game ends.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C "$root/build" zorvik $( [ -f "$root/server/CMakeLists.txt" ] && echo zorvik-server )

args=("$@")
server_pid=""
if [[ " ${args[*]} " != *" --server "* ]] && [ -x "$root/build/server/zorvik-server" ]; then
  data="${XDG_DATA_HOME:-$HOME/.local/share}/zorvik/server"
  mkdir -p "$data"
  port=$(shuf -i 20000-60000 -n 1)
  "$root/build/server/zorvik-server" --listen "127.0.0.1:$port" --data "$data" &
  server_pid=$!
  trap '[ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true' EXIT
  # The game's first requests go out at once: give the server a moment to listen.
  for _ in $(seq 50); do
    curl -s -o /dev/null "http://127.0.0.1:$port/" && break
    sleep 0.1
  done
  args+=(--server "http://127.0.0.1:$port")
fi
"$root/build/src/zorvik" "${args[@]}"
