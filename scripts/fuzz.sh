#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) and runs each one for a while on its seed corpus; any crash,
# sanitizer report, broken invariant, leak or hang fails the run.
#   scripts/fuzz.sh [seconds per target, default 20]
# ZORVIK_FUZZ_BUILD picks the build folder (default build-fuzz in the checkout).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-20}"
build="${ZORVIK_FUZZ_BUILD:-$root/build-fuzz}"
jobs="$(nproc)"

# -O1 with line tables builds quickly and still gives stacks with lines; asserts stay on.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVIK_FUZZ=ON -DZORVIK_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only" >/dev/null
ninja -C "$build" -j "$jobs" fuzz_all

# New inputs go to a working corpus in the build folder, so the checked-in seeds stay as they are.
work="$build/fuzz-work"
failed=()
for seeds in "$root"/fuzz/corpus/*/; do
  name="$(basename "$seeds")"
  program="$build/fuzz/fuzz_$name"
  if [[ ! -x "$program" ]]; then
    echo "fuzz_$name: not built in this configuration, skipped"
    continue
  fi
  mkdir -p "$work/corpus/$name" "$work/crashes/$name"
  log="$work/$name.log"
  if ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$program" -max_len=4096 -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
      -artifact_prefix="$work/crashes/$name/" "$work/corpus/$name" "$seeds" >"$log" 2>&1; then
    echo "fuzz_$name: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') inputs," \
      "$(grep -o 'cov: [0-9]*' "$log" | tail -1), no crash"
  else
    echo "fuzz_$name: FAILED (log $log, input in $work/crashes/$name/)"
    tail -n 60 "$log"
    failed+=("fuzz_$name")
  fi
done
if ((${#failed[@]})); then
  echo "fuzzing found problems in: ${failed[*]}"
  exit 1
fi
