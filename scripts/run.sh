#!/usr/bin/env bash
# Installs what is needed, builds the client and runs it. Arguments go to the client
# (for example: -gwsip 127.0.0.1 -gwsport 7000 -account name -password secret).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWB_TESTS=OFF
cmake --build "$build" --target client

# The client runs from an installation: the program in "zazor", the data beside it in "share".
# Without content of its own, the files the start-up cannot do without are made here.
install="$build/run"
mkdir -p "$install/zazor" "$install/share/dat" "$install/share/role" "$install/share/pic"
ln -f "$build/app/client" "$install/zazor/client" 2>/dev/null ||
  cp -f "$build/app/client" "$install/zazor/client"
data="$install/share"
[ -e "$data/dat/Effect.dat" ] || printf '\0\0\0\0' >"$data/dat/Effect.dat"
[ -e "$data/dat/DayLoginItem.dat" ] ||
  printf '\1\0\0\0\1\0\0\0\144\0\2\0\0\0\0\0\0\0\0\0' >"$data/dat/DayLoginItem.dat"
for f in dat/item3.dat role/girl.pal role/boy01.pal role/boy02.pal; do
  [ -e "$data/$f" ] || : >"$data/$f"
done
[ -e "$data/role/npc31.mrg" ] || truncate -s 36000000 "$data/role/npc31.mrg"
[ -e "$data/role/npc32.mrg" ] || truncate -s 30000000 "$data/role/npc32.mrg"

cd "$install/zazor"
if (($#)); then
  exec ./client "$@"
fi
exec ./client -gwsip 127.0.0.1 -gwsport 7000
