#!/usr/bin/env bash
# Builds everything and runs every test headlessly; then runs the engine-layer tests again under the
# address and undefined-behaviour sanitizers.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
jobs="$(nproc)"

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C "$root/build" -j "$jobs"
ctest --test-dir "$root/build" --output-on-failure -j "$jobs" --timeout 900

cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORVIK_SANITIZE=ON \
  -DZORVIK_SERVER=OFF -DZORVIK_BENCH=OFF >/dev/null
asan_targets=$(ninja -C "$root/build-asan" -t targets all | grep -o '^test_platform[a-z_]*' | sort -u)
ninja -C "$root/build-asan" -j "$jobs" $asan_targets
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs" --timeout 900 \
  -L 'platform'

# Every fuzz target for a short while on its seeds.
bash "$root/scripts/fuzz.sh" 10
