#!/usr/bin/env bash
# The demonstration script scripts/run.sh as a player meets it, in a copy of the scripts: the
# package tools, CMake, the content generator and the client are stand-ins that write down how
# they were called; the scripted server is the real one.
# usage: run_script_test.sh <source folder> <test_server program>
set -uo pipefail
source_root=$1
server_program=$2

work=$(mktemp -d /tmp/wbtest-run-script.XXXXXX)
trap 'rm -rf "$work"' EXIT
tree="$work/tree"
calls="$work/calls"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# expect <what> <actual> <wanted>
expect() {
  [ "$2" = "$3" ] || fail "$1: got [$2], wanted [$3]"
}
# contains <what> <text> <part>
contains() {
  [[ "$2" == *"$3"* ]] || fail "$1: [$3] not in [$2]"
}

# The copy of the scripts, with the stand-ins in place of the three programs of the build.
mkdir -p "$tree/scripts" "$tree/tools/test_server/demo" "$tree/build-run/app" \
  "$tree/build-run/tools/make_content" "$tree/build-run/tools/test_server" "$work/bin"
cp -p "$source_root/scripts/run.sh" "$source_root/scripts/install-deps.sh" "$tree/scripts/"
cp "$source_root/tools/test_server/demo/world.txt" "$tree/tools/test_server/demo/"
ln -s "$server_program" "$tree/build-run/tools/test_server/test_server"
cat >"$tree/build-run/tools/make_content/make_content" <<'EOF'
#!/bin/sh
echo "make_content $*" >>"$CALLS"
mkdir -p "$1/zazor" "$1/share"
EOF
cat >"$tree/build-run/app/client" <<'EOF'
#!/bin/sh
echo "client $PWD $*" >>"$CALLS"
exit "${CLIENT_STATUS:-0}"
EOF
# CMake: configuring writes the build file, building does nothing.
cat >"$work/bin/cmake" <<'EOF'
#!/bin/bash
echo "cmake $*" >>"$CALLS"
if [ "$1" = -S ]; then mkdir -p "$4" && touch "$4/build.ninja"; fi
EOF
# Every package is installed but those named in MISSING.
cat >"$work/bin/dpkg-query" <<'EOF'
#!/bin/bash
shift 2
for p in "$@"; do [[ " $MISSING " == *" $p "* ]] || echo "install ok installed $p"; done
EOF
cat >"$work/bin/apt-get" <<'EOF'
#!/bin/sh
echo "apt-get $*" >>"$CALLS"
EOF
cat >"$work/bin/sudo" <<'EOF'
#!/bin/sh
exec "$@"
EOF
chmod +x "$tree/build-run/app/client" "$tree/build-run/tools/make_content/make_content" \
  "$work/bin/"*

# run <arguments...>: the script started from the copy's folder as README says, with the
# environment of run_env (by default SDL's dummy driver in place of a display); sets status,
# out, err and called.
status=0 out= err= called=
on_dummy=(SDL_VIDEODRIVER=dummy)
run_env=("${on_dummy[@]}")
run() {
  : >"$calls"
  out=$(cd "$tree" && env "${run_env[@]}" PATH="$work/bin:$PATH" CALLS="$calls" \
    bash scripts/run.sh "$@" 2>"$work/stderr")
  status=$?
  err=$(cat "$work/stderr")
  called=$(cat "$calls")
}

configure="cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=Release -DWB_TESTS=ON -DWB_UNITY=ON"
build="cmake --build build-run --target client make_content test_server"
client_line() {  # the client's call for the port of the server's log, with the extra arguments
  local port
  port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\) .*/\1/p' "$tree/out/demo/test_server.log")
  echo "client $tree/out/demo/zazor -gwsip 127.0.0.1 -gwsport $port -account player" \
    "-password secret1${1:+ $1}"
}

# Options that are not the client's, a client option without its value and a stray word are
# refused with the usage before anything is installed, built or started.
for arguments in "--bogus" "-gwsport 7000" "-gwsip 10.0.0.1" "player" "-account" \
  "-account hero --bogus" "-showlog"; do
  # shellcheck disable=SC2086
  run $arguments
  expect "'$arguments' status" "$status" 2
  contains "'$arguments' stderr" "$err" "usage: bash scripts/run.sh"
  expect "'$arguments' calls" "$called" ""
done
run --help
expect "--help status" "$status" 0
contains "--help" "$out" "usage: bash scripts/run.sh"

# Without a display the script says how to run it on a virtual one, and stops.
run_env=(-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER)
run
expect "no display: status" "$status" 1
contains "no display" "$err" 'xvfb-run -a -s "-screen 0 800x600x24" bash scripts/run.sh'
contains "no display, dummy driver" "$err" 'SDL_VIDEODRIVER=dummy WB_EVENT_SCRIPT=<file> bash scripts/run.sh'
expect "no display: calls" "$called" ""
run_env=("${on_dummy[@]}")

# The first run configures, builds, generates the content, copies the client into the program
# folder and starts it there with the launcher's options and then the client options given;
# the server's log names its port. Every package being there, none is installed.
run -ACCOUNT hero -password x -showcontract -lsname L -GWSNAME G
expect "first run: status" "$status" 0
expect "first run: calls" "$called" "$configure
$build
make_content out/demo
$(client_line "-ACCOUNT hero -password x -showcontract -lsname L -GWSNAME G")"
port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\) .*/\1/p' "$tree/out/demo/test_server.log")
contains "first run: stdout" "$out" \
  "Scripted server on 127.0.0.1:$port (log: out/demo/test_server.log)"
cmp -s "$tree/build-run/app/client" "$tree/out/demo/zazor/client" ||
  fail "first run: the client was not copied"
# Closing the client stops the server (it may take a moment to go).
for _ in $(seq 100); do
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || break
  sleep 0.05
done
if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
  fail "first run: the server still listens on $port"
fi

# A second run neither configures nor generates, and starts the client in place.
inode=$(stat -c %i "$tree/out/demo/zazor/client")
run
expect "second run: status" "$status" 0
expect "second run: calls" "$called" "$build
$(client_line)"
expect "second run: the client's file" "$(stat -c %i "$tree/out/demo/zazor/client")" "$inode"

# What a run makes again, and when.
touch -d "1 hour ago" "$tree/out/demo/.made"
run
expect "newer generator" "$called" "$build
make_content out/demo
$(client_line)"
echo "# changed" >>"$tree/build-run/app/client"
run
cmp -s "$tree/build-run/app/client" "$tree/out/demo/zazor/client" ||
  fail "changed client: not copied"
rm -rf "$tree/out/demo"
run
expect "no content" "$called" "$build
make_content out/demo
$(client_line)"
echo "other options" >"$tree/build-run/run-configuration"
run
expect "other configuration" "$called" "$configure
$build
$(client_line)"

# The client's exit status is the script's.
for code in 1 2; do
  run_env=("${on_dummy[@]}" CLIENT_STATUS=$code)
  run
  expect "client status $code" "$status" "$code"
done

# Missing packages are installed, and only they.
run_env=("${on_dummy[@]}" MISSING="lld xvfb")
run
expect "missing packages: status" "$status" 0
contains "missing packages" "$called" "apt-get update -qq
apt-get install -y -qq --no-install-recommends lld xvfb
$build"
contains "missing packages: stdout" "$out" "Installing: lld xvfb"
run_env=("${on_dummy[@]}")

# A server that cannot start ends the run with its log, before the client.
rm "$tree/tools/test_server/demo/world.txt"
run
expect "no server: status" "$status" 1
contains "no server" "$err" "run.sh: the scripted server did not start:"
contains "no server: its log" "$err" "world.txt"
expect "no server: calls" "$called" "$build"

if ((failures)); then
  echo "$failures failed" >&2
  exit 1
fi
echo "all passed"
