#!/usr/bin/env bash
# Runs the benchmarks of build/bin/bench_*. With --short each runs briefly (as in ./test) and
# prints its figures; without it they run long enough for the figures of the README.
set -euo pipefail
cd "$(dirname "$0")/.."
min_time=0.5
if [ "${1:-}" = "--short" ]; then min_time=0.02; fi
found=0
for b in build/bin/bench_*; do
  [ -x "$b" ] || continue
  found=1
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time="$min_time" --benchmark_counters_tabular=true
done
[ "$found" = 1 ] || echo "no benchmarks built"
