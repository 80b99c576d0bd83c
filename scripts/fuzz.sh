#!/usr/bin/env bash
# A long fuzzing session with AFL++: builds the fuzz programs instrumented for AFL++'s persistent
# mode with UndefinedBehaviorSanitizer (optimised, in build-afl), writes the corpus, and fuzzes
# one entry point: the receive road with the client at a stage, or a file reader. Findings land
# in build-afl/findings-<target>/; replay one with the test build's program (see the README).
#
#   bash scripts/fuzz.sh [login|create|world|content|widgets|settings] [seconds]
#                                                           (world and 3600 by default)
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:-world}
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
case "$target" in
  login | create | world)
    program=fuzz_receive corpora=(receive receive-families)
    targets=(fuzz_receive client_installation) ;;
  content | widgets | settings)
    program=fuzz_$target corpora=("$target") targets=(fuzz_$target) ;;
  *)
    echo "unknown target $target: login, create, world, content, widgets or settings" >&2
    exit 2 ;;
esac
cmake --build "$build" --target fuzz_corpus_folder "${targets[@]}"
unset LD_PRELOAD

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
export AFL_SKIP_CPUFREQ=1 AFL_NO_UI=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1
arguments=()
if [ "$program" = fuzz_receive ]; then
  arguments=("$build/tools/test_server/client_installation" "$target")
fi
findings="$build/findings-$target"
status=0
seeds="$build/seeds-$target"
rm -rf "$seeds"
mkdir -p "$seeds"
for folder in "${corpora[@]}"; do cp "$build/tools/fuzz/corpus/$folder"/* "$seeds"/; done
afl-fuzz -i "$seeds" -o "$findings" -V "$seconds" -t 3000 -- \
  "$build/tools/fuzz/$program" "${arguments[@]}" || status=$?
stats="$findings/default/fuzzer_stats"
sed -n 's/^\(run_time\|execs_done\|execs_per_sec\|bitmap_cvg\|saved_crashes\|saved_hangs\) *: /\1: /p' "$stats"
# A finding fails the run.
grep -q '^saved_crashes *: 0$' "$stats" || status=1
exit "$status"
