#!/usr/bin/env bash
# Installs what is needed, builds every test with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs them through CTest. A sanitizer report fails the run. Its last lines give the build
# time, the test time and the compiler cache's hit rate.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
build=${BUILD_DIR:-build-test}
mkdir -p "$build"

# The compiler cache is shared by every clone on the machine: paths are taken relative to the
# source root and the build folder stays out of the hash, so a fresh clone hits what another
# clone's run stored. This run's own counts are kept in a log of its own.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
export CCACHE_STATSLOG="$PWD/$build/ccache-stats.log"
rm -f "$CCACHE_STATSLOG"

# Unoptimised code with line tables: it compiles in half the time of -O1 under the sanitizers
# and the tests, which mostly start programs, run as fast; the reports stay readable. Unity
# batches compile each target in a few large units (see docs/architecture.md). The short suites
# of a test program run 40 to a process: a sanitized program takes about a second to start and
# to check for leaks at its end, most suites a fraction of that.
build_start=$SECONDS
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" \
  -DCMAKE_C_FLAGS_DEBUG="-O0 -g1" -DWB_SANITIZE=ON -DWB_BENCH=ON -DWB_UNITY=ON \
  -DWB_SUITE_BATCH=40
cmake --build "$build"
build_time=$((SECONDS - build_start))

# No test needs a display or a sound card.
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:halt_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
test_start=$SECONDS
status=0
# No test is retried: one that fails under load is a fault to mend.
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" || status=$?
test_time=$((SECONDS - test_start))

# The compose worker, the program's own thread, is checked for races in a small build of its own
# tests under ThreadSanitizer.
thread_start=$SECONDS
tsan_build=${TSAN_BUILD_DIR:-build-tsan}
cmake -S . -B "$tsan_build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DWB_TSAN=ON
cmake --build "$tsan_build"
ctest --test-dir "$tsan_build" --output-on-failure || status=$?
thread_time=$((SECONDS - thread_start))

hit_rate="no compiler cache"
if command -v ccache >/dev/null && [ -s "$CCACHE_STATSLOG" ]; then
  hit_rate=$(ccache --show-log-stats | sed -n 's/^ *Hits: *//p' | head -1)
fi
echo "Build time: ${build_time} s"
echo "Test time: ${test_time} s"
echo "Thread check time: ${thread_time} s"
echo "Compiler cache hits: ${hit_rate}"
exit "$status"
