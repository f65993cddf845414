#!/usr/bin/env bash
# Builds the libraries and their tests with AddressSanitizer and UndefinedBehaviorSanitizer (clang)
# in build-asan/, runs the tests, then runs each fuzz target for a short bounded time.
# FUZZ_SECONDS sets the time per target (default 20); any finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build-asan/build.ninja ]; then
  CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DBS_LIBS_ONLY=ON -DBS_SANITIZE=ON -DBS_FUZZ=ON -DBS_BUILD_BENCH=OFF
fi
cmake --build build-asan --parallel "$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
# use_tls=0: the leak checker's runtime here crashes ("Tracer caught signal 11") on a dynamic TLS
# block whose range it records wrongly, failing a run that leaks nothing; thread-local memory of
# system libraries is then suppressed by name in lsan.supp instead.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0:use_tls=0"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" --timeout 600

seconds="${FUZZ_SECONDS:-20}"
for target in build-asan/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target" | sed 's/^fuzz_//')
  corpus="tests/data/corpus/$name"
  work=$(mktemp -d)
  cp -r "$corpus/." "$work/" 2>/dev/null || true
  echo "fuzzing $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="build-asan/fuzz/$name-" \
    "$work" 2>&1 | tail -n 3
  rm -rf "$work"
done
echo "sanitizer build and fuzzing: no findings"
