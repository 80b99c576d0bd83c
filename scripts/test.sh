#!/usr/bin/env bash
# Installs what is needed, builds every test with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs them through CTest. A sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
build=${BUILD_DIR:-build-test}
# -O1 with line tables keeps the sanitizer build quick to compile and its reports readable.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" -DWB_SANITIZE=ON -DWB_BENCH=ON
cmake --build "$build"
# No test needs a display or a sound card.
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:halt_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# No test is retried: one that fails under load is a fault to mend.
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
