#!/usr/bin/env bash
# Runs the benchmarks of build/bin/bench_*. With --short each runs briefly (as in ./test) and
# prints its figures; without it they run long enough for the figures of the README.
# The large game's benchmarks (bench_liveopen) report the process's peak memory, which depends on
# what the process did before: each of them runs in a process of its own.
# A benchmark binary that fails (a benchmark that reported an error, a crash) makes the run fail:
# the others still run, and the run ends with status 1 naming the ones that failed.
set -euo pipefail
cd "$(dirname "$0")/.."
min_time=0.5
if [ "${1:-}" = "--short" ]; then min_time=0.02; fi
found=0
failed=()
for b in build/bin/bench_*; do
  [ -x "$b" ] || continue
  found=1
  echo "== $(basename "$b")"
  if [ "$(basename "$b")" = bench_liveopen ]; then
    names=$("$b" --benchmark_list_tests) || { failed+=("$(basename "$b")"); continue; }
    while read -r name; do
      [ -n "$name" ] || continue
      "$b" --benchmark_filter="^${name}\$" --benchmark_min_time="$min_time" --benchmark_counters_tabular=true </dev/null ||
        failed+=("$(basename "$b") $name")
    done <<<"$names"
  else
    "$b" --benchmark_min_time="$min_time" --benchmark_counters_tabular=true || failed+=("$(basename "$b")")
  fi
done
[ "$found" = 1 ] || echo "no benchmarks built"
if [ "${#failed[@]}" -gt 0 ]; then
  printf 'bench.sh: failed: %s\n' "${failed[@]}" >&2
  exit 1
fi
