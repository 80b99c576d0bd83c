#!/usr/bin/env bash
# Installs the Debian packages the client needs to build, run and test, and the ones named as
# arguments. Safe to run again: it only calls apt-get when something is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  # LLVM's linker: the sanitized test programs link in half the time.
  lld
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-mixer-dev
  libjpeg62-turbo-dev libturbojpeg0-dev zlib1g-dev libqrencode-dev libopencc-dev
  # The content generator renders the bitmap fonts and captions from this CJK font.
  libfreetype-dev fonts-wqy-zenhei
  # The screenshot test runs the demonstration on a virtual X display.
  xvfb
  "$@"
)

# One query for all of them: a run that finds everything installed costs a few milliseconds.
# (It fails when it knows a package not at all.)
installed=" $({ dpkg-query -W -f='${Status} ${Package}\n' "${packages[@]}" 2>/dev/null || true; } |
  sed -n 's/^install ok installed //p' | tr '\n' ' ')"
missing=()
for p in "${packages[@]}"; do
  [[ "$installed" == *" $p "* ]] || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
