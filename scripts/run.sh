#!/usr/bin/env bash
# Installs what is needed, builds the client and runs the demonstration: generated content, the
# scripted server on loopback playing the demonstration script (login, role creation or choice,
# the world) and the client started as the launcher starts it. The client's own options go to it
# after the launcher's; anything else is refused. Closing the client stops the server.
set -euo pipefail

usage() {
  cat <<'EOF'
usage: bash scripts/run.sh [client options]
Runs the demonstration: the client against the scripted server on loopback.
Client options (any letter case), passed on after -gwsip, -gwsport, -account player
and -password secret1, so that they take their place:
  -account <name>    the account in the login window (hero already has a role)
  -password <text>   its password
  -lsname <name>     the login server's name in the window caption
  -gwsname <name>    the gateway server's name in the window caption
  -showcontract      the user agreement before the login window
EOF
}

client_options=()
while (($#)); do
  case "${1,,}" in
    -h | --help)
      usage
      exit 0
      ;;
    -account | -password | -lsname | -gwsname)
      if (($# < 2)); then
        echo "run.sh: $1 needs a value" >&2
        usage >&2
        exit 2
      fi
      client_options+=("$1" "$2")
      shift 2
      ;;
    -showcontract)
      client_options+=("$1")
      shift
      ;;
    *)
      echo "run.sh: unknown option: $1" >&2
      usage >&2
      exit 2
      ;;
  esac
done

# The event script and its pictures are named from where the run starts.
export WB_START_FOLDER="$PWD"
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  cat >&2 <<'EOF'
run.sh: no display. Run it on a virtual X display instead (Debian package xvfb):
  xvfb-run -a -s "-screen 0 800x600x24" bash scripts/run.sh
or without any window at all, the player's keys and clicks played from an event script (the
README's WB_EVENT_SCRIPT; without one the client waits at its intro for a key that never comes):
  SDL_VIDEODRIVER=dummy WB_EVENT_SCRIPT=<file> bash scripts/run.sh
EOF
  exit 1
fi

scripts/install-deps.sh
# An optimised build of its own, without debug information: the tests keep theirs. The
# scripted server shares the tests' server side of the wire, so the tests are configured (only
# the three programs are built). Configured once: the build itself configures again when a
# CMakeLists changes, and a change of the options below is noticed by the stamp.
build=${BUILD_DIR:-build-run}
# As in the test script: the compiler cache serves every clone on the machine.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
configuration=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DWB_TESTS=ON -DWB_UNITY=ON)
stamp="$build/run-configuration"
if [ ! -f "$build/build.ninja" ] || [ "$(cat "$stamp" 2>/dev/null)" != "${configuration[*]}" ]; then
  cmake -S . -B "$build" "${configuration[@]}"
  echo "${configuration[*]}" >"$stamp"
fi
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
# A copy, not a link: the program finds its folders from where its file is. Copied only when it
# differs, and then replaced by a rename so that a client still running keeps its file.
if ! cmp -s "$build/app/client" "$root/zazor/client"; then
  cp -f "$build/app/client" "$root/zazor/client.new"
  mv -f "$root/zazor/client.new" "$root/zazor/client"
fi

# The server picks a free port and says which.
log="$root/test_server.log"
"$build/tools/test_server/test_server" tools/test_server/demo/world.txt 0 >"$log" 2>&1 &
server=$!
# Waited for, so that a run started right after this one never shares its log with a server
# still going down.
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true' EXIT
port=
for _ in $(seq 500); do
  port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\) .*/\1/p' "$log")
  [ -n "$port" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.02
done
if [ -z "$port" ]; then
  echo "run.sh: the scripted server did not start:" >&2
  cat "$log" >&2
  exit 1
fi
echo "Scripted server on 127.0.0.1:$port (log: $log)"

cd "$root/zazor"
./client -gwsip 127.0.0.1 -gwsport "$port" -account player -password secret1 "${client_options[@]}"
