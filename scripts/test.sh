#!/usr/bin/env bash
# Builds everything and runs every test headlessly; then runs every test again under the address and
# undefined-behaviour sanitizers.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
jobs="$(nproc)"

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C "$root/build" -j "$jobs"
ctest --test-dir "$root/build" --output-on-failure -j "$jobs" --timeout 900

# The browser build, played in headless Chromium against the zorvik-server just built. Its libraries
# are compiled once into ${ZORVIK_WEB_CACHE:-~/.cache/zorvik-web}, outside the clone.
bash "$root/scripts/build-web.sh" -j"$jobs"
bash "$root/scripts/test-web.sh"

# Every test program again under the address and undefined-behaviour sanitizers. Optimised, so the
# process-level tests (the autopilot plays minutes of game time) stay quick on two cores.
cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVIK_SANITIZE=ON \
  -DZORVIK_BENCH=OFF >/dev/null
ninja -C "$root/build-asan" -j "$jobs"
export UBSAN_OPTIONS=print_stacktrace=1
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs" --timeout 900 \
  -LE desktop
# Mesa's drivers keep allocations past their unloading, which the leak checker cannot attribute: the
# window tests are checked for memory errors only.
ASAN_OPTIONS=detect_leaks=0 ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs" --timeout 900 \
  -L desktop

# Every fuzz target for a short while on its seeds.
bash "$root/scripts/fuzz.sh" 10
