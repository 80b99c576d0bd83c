#!/usr/bin/env bash
# A long fuzzing session with AFL++ on the receive road: builds the fuzz programs instrumented for
# AFL++'s persistent mode with UndefinedBehaviorSanitizer (optimised, in build-afl), writes the
# corpus, and fuzzes the client at one stage. Findings land in build-afl/findings-<stage>/;
# replay one with the test build's fuzz_receive (see the README).
#
#   bash scripts/fuzz.sh [login|create|world] [seconds]     (world and 3600 by default)
set -euo pipefail
cd "$(dirname "$0")/.."

stage=${1:-world}
seconds=${2:-3600}
scripts/install-deps.sh afl++
build=${BUILD_DIR:-build-afl}
mkdir -p "$build"

# Debian's AFL++ instrumentation pass is refused by Debian's compiler over its package name
# alone; the shim, preloaded into the compiler, hands the pass the version it was built for.
g++ -O2 -shared -fPIC -o "$build/plugin_version_shim.so" tools/fuzz/afl/plugin_version_shim.cpp -ldl
export LD_PRELOAD="$PWD/$build/plugin_version_shim.so"
export AFL_QUIET=1
sanitize="-fsanitize=undefined -fsanitize=float-cast-overflow -fno-sanitize-recover=all"
CC=afl-gcc-fast CXX=afl-g++-fast cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_C_FLAGS="$sanitize" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=undefined" -DWB_FUZZ_AFL=ON -DWB_UNITY=ON
cmake --build "$build" --target fuzz_receive fuzz_corpus_folder client_installation
unset LD_PRELOAD

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
export AFL_SKIP_CPUFREQ=1 AFL_NO_UI=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1
findings="$build/findings-$stage"
status=0
afl-fuzz -i "$build/tools/fuzz/corpus/receive" -o "$findings" -V "$seconds" -t 2000 -- \
  "$build/tools/fuzz/fuzz_receive" "$build/tools/test_server/client_installation" "$stage" ||
  status=$?
sed -n 's/^\(run_time\|execs_done\|execs_per_sec\|bitmap_cvg\|saved_crashes\|saved_hangs\) *: /\1: /p' \
  "$findings/default/fuzzer_stats"
exit "$status"
