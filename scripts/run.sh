#!/usr/bin/env bash
# Installs what is needed, builds the client and runs the demonstration: generated content, the
# scripted server on loopback playing the demonstration script (login, role creation or choice,
# the world) and the client started as the launcher starts it. Arguments go to the client after
# the launcher options (a second -account names another account). Closing the client stops the
# server.
set -euo pipefail
# The event script and its pictures are named from where the run starts.
export WB_START_FOLDER="$PWD"
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  cat >&2 <<'EOF'
run.sh: no display. Run it on a virtual X display instead (Debian package xvfb):
  xvfb-run -a -s "-screen 0 800x600x24" bash scripts/run.sh
or without any window at all: SDL_VIDEODRIVER=dummy bash scripts/run.sh
EOF
  exit 1
fi

scripts/install-deps.sh
build=${BUILD_DIR:-build}
# The scripted server shares the tests' server side of the wire, so it is built with the tests.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWB_TESTS=ON
cmake --build "$build" --target client make_content test_server

# The installation: the program and working folder in "zazor", the content in "share". The
# content is made again when the generator is newer than it.
root=out/demo
generator="$build/tools/make_content/make_content"
if [ ! "$root/.made" -nt "$generator" ]; then
  echo "Generating the demonstration content in $root"
  "$generator" "$root"
  touch "$root/.made"
fi
# A copy, not a link: the program finds its folders from where its file is. Replaced by a
# rename so that a client still running keeps its file.
cp -f "$build/app/client" "$root/zazor/client.new"
mv -f "$root/zazor/client.new" "$root/zazor/client"

# The server picks a free port and says which.
log="$root/test_server.log"
"$build/tools/test_server/test_server" tools/test_server/demo/world.txt 0 >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
port=
for _ in $(seq 100); do
  port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\) .*/\1/p' "$log")
  [ -n "$port" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$port" ]; then
  echo "run.sh: the scripted server did not start:" >&2
  cat "$log" >&2
  exit 1
fi
echo "Scripted server on 127.0.0.1:$port (log: $log)"

cd "$root/zazor"
./client -gwsip 127.0.0.1 -gwsport "$port" -account player -password secret1 "$@"
