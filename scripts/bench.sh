#!/usr/bin/env bash
# Runs the benchmarks of build/bin/bench_*. With --short each runs briefly (as in ./test) and
# prints its figures; without it they run long enough for the figures of the README.
# The large game's benchmarks (bench_liveopen) report the process's peak memory, which depends on
# what the process did before: each of them runs in a process of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
min_time=0.5
if [ "${1:-}" = "--short" ]; then min_time=0.02; fi
found=0
for b in build/bin/bench_*; do
  [ -x "$b" ] || continue
  found=1
  echo "== $(basename "$b")"
  if [ "$(basename "$b")" = bench_liveopen ]; then
    "$b" --benchmark_list_tests | while read -r name; do
      "$b" --benchmark_filter="^${name}\$" --benchmark_min_time="$min_time" --benchmark_counters_tabular=true </dev/null
    done
  else
    "$b" --benchmark_min_time="$min_time" --benchmark_counters_tabular=true
  fi
done
[ "$found" = 1 ] || echo "no benchmarks built"
