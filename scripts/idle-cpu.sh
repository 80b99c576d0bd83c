#!/usr/bin/env bash
# Measures the processor time the client spends while the player does nothing: once in the login
# window, once in the demonstration world (the account hero, which enters it without role
# creation). Each run starts the client of the demonstration (made by scripts/run.sh) against the
# scripted server without a window (with --display: in a window on the display), lets it
# settle, and reads its user and system time from /proc over the given number of seconds
# (default 10), and its peak memory when that time is over. A last run starts the client and
# ends it at its first tick: the processor time it takes to start (and stop). With --xvfb it
# starts a virtual X display of its own and runs the client in a window on it; the X server's
# processor time over the same seconds is printed beside the client's, since what the client
# sends to the display is drawn there.
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: bash scripts/idle-cpu.sh [--display | --xvfb] [seconds]"
video=(SDL_VIDEODRIVER=dummy)
xvfb=false
case "${1:-}" in
  --display)
    video=(-u SDL_VIDEODRIVER)
    shift
    ;;
  --xvfb)
    xvfb=true
    shift
    ;;
esac
seconds=${1:-10}
if (($# > 1)) || ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "$usage" >&2
  exit 2
fi
build=${BUILD_DIR:-build-run}
root=out/demo
server_program="$build/tools/test_server/test_server"
if [ ! -x "$root/zazor/client" ] || [ ! -x "$server_program" ]; then
  echo "idle-cpu.sh: no demonstration yet; run scripts/run.sh first" >&2
  exit 1
fi

work=$(mktemp -d)
server=
client=
display_server=
stop() {
  for pid in $client $server $display_server; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap stop EXIT

# The processor time of a process so far, in clock ticks: fields 14 and 15 of its stat, user and
# system time (the name in field 2 holds no blanks here).
cpu_ticks() {
  awk '{print $14 + $15}' "/proc/$1/stat"
}

if $xvfb; then
  command -v Xvfb >/dev/null || { echo "idle-cpu.sh: no Xvfb (Debian package xvfb)" >&2; exit 1; }
  # The server picks a free display number and writes it to the descriptor once it accepts
  # connections.
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  display_server=$!
  for _ in $(seq 500); do
    [ -s "$work/display" ] && break
    sleep 0.02
  done
  [ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; exit 1; }
  video=(-u SDL_VIDEODRIVER DISPLAY=":$(head -1 "$work/display")")
fi

# Starts the scripted server and sets port to the one it listens on.
port=
start_server() {
  "$server_program" tools/test_server/demo/world.txt 0 >"$work/server.log" 2>&1 &
  server=$!
  port=
  for _ in $(seq 500); do
    port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\) .*/\1/p' "$work/server.log")
    [ -n "$port" ] && break
    sleep 0.02
  done
  [ -n "$port" ] || { cat "$work/server.log" >&2; exit 1; }
}

# One measurement: the event script brings the client where it idles; prints the share of one
# core it used. The client must have sent the server the message of the given code by then
# (none: nothing at all).
measure() {
  local sent=$1 events=$2
  shift 2
  start_server
  printf '%s\n' "$events" >"$work/events.txt"
  (cd "$root/zazor" && exec env "${video[@]}" SDL_AUDIODRIVER=dummy \
    WB_EVENT_SCRIPT="$work/events.txt" ./client -gwsip 127.0.0.1 -gwsport "$port" \
    -password secret1 "$@" >/dev/null 2>&1) &
  client=$!
  sleep 5  # the steps played and the frames settled
  local hz before after x_before=0 x_after=0
  hz=$(getconf CLK_TCK)
  before=$(cpu_ticks "$client")
  [ -z "$display_server" ] || x_before=$(cpu_ticks "$display_server")
  sleep "$seconds"
  after=$(cpu_ticks "$client")
  [ -z "$display_server" ] || x_after=$(cpu_ticks "$display_server")
  local peak
  peak=$(awk '$1 == "VmHWM:" {print $2}' "/proc/$client/status")
  kill "$client" "$server" 2>/dev/null || true
  wait "$client" "$server" 2>/dev/null || true
  client= server=
  local there=true
  if [ "$sent" = none ]; then
    ! grep -q '^<- ' "$work/server.log" || there=false
  else
    grep -q "^<- $sent " "$work/server.log" || there=false
  fi
  if ! $there; then
    echo "idle-cpu.sh: the client did not get there; the server's log:" >&2
    cat "$work/server.log" >&2
    exit 1
  fi
  awk -v t=$((after - before)) -v x=$((x_after - x_before)) -v xvfb="$xvfb" -v hz="$hz" \
    -v s="$seconds" -v kb="$peak" 'BEGIN {
      printf "%.3f CPU s/s (%.1f %% of a core)", t / hz / s, 100 * t / hz / s
      if (xvfb == "true") printf ", X server %.3f CPU s/s", x / hz / s
      printf ", peak memory %.0f MB\n", kb / 1024
    }'
}

# The intro left with Enter; the login window stays.
printf 'login window: '
measure none '20 key 13' -account player
# The login confirmed; the role of hero enters the world (message 25 asks for it).
printf 'world:        '
measure 25 $'20 key 13\n60 click 288 395\n62 click 288 395' -account hero
# The login window's first tick ends the run; the subshell's times of its children are the
# client's alone.
printf 'start-up:     '
start_server
printf '1 quit\n' >"$work/events.txt"
(
  cd "$root/zazor"
  env "${video[@]}" SDL_AUDIODRIVER=dummy WB_EVENT_SCRIPT="$work/events.txt" ./client \
    -gwsip 127.0.0.1 -gwsport "$port" -password secret1 -account player >/dev/null 2>&1 || true
  times >"$work/times.txt"
)
# The second line: the children's user and system time, as 0m0.123s.
awk -F'[ ms]+' 'NR == 2 { printf "%.2f s of processor time\n", $1 * 60 + $2 + $3 * 60 + $4 }' \
  "$work/times.txt"
