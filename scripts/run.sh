#!/usr/bin/env bash
# Installs what is needed, builds the client and runs it. Arguments go to the client
# (for example: -gwsip 127.0.0.1 -gwsport 7000 -account name -password secret).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWB_TESTS=OFF
cmake --build "$build" --target client
exec "$build/app/client" "$@"
