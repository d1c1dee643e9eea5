#!/usr/bin/env bash
# The install step of the scripts on machines it cannot serve:
# - without apt-get it names the packages for Debian, Fedora and Arch and succeeds, so
#   the build goes on;
# - with RIVALKIT_NO_INSTALL=1 it installs nothing even where apt-get exists.
#   install-deps-check.sh SOURCE_DIR
set -euo pipefail
script="$1/scripts/install-deps.sh"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
status=0

# A PATH with the everyday tools but no package manager.
mkdir "$scratch/bin"
for tool in bash dirname grep id cat; do ln -s "$(command -v "$tool")" "$scratch/bin/$tool"; done
out="$(PATH="$scratch/bin" bash "$script" qt6-base-dev g++ fonts-liberation)" || {
  echo "failed without apt-get"; status=1; }
for expected in "apt-get install qt6-base-dev g++ fonts-liberation" \
                "dnf install qt6-qtbase-devel gcc-c++ liberation-sans-fonts" \
                "pacman -S --needed qt6-base gcc ttf-liberation"; do
  grep -qF -- "$expected" <<<"$out" || { echo "not said: $expected"; status=1; }
done

# A package manager that notes every call.
for tool in apt-get dpkg-query sudo; do
  printf '#!/bin/sh\necho %s >> "%s/calls"\nexit 1\n' "$tool" "$scratch" > "$scratch/bin/$tool"
  chmod +x "$scratch/bin/$tool"
done
RIVALKIT_NO_INSTALL=1 PATH="$scratch/bin" bash "$script" qt6-base-dev || {
  echo "failed with RIVALKIT_NO_INSTALL=1"; status=1; }
if [ -e "$scratch/calls" ]; then
  echo "called despite RIVALKIT_NO_INSTALL=1: $(tr '\n' ' ' < "$scratch/calls")"
  status=1
fi
# Without the switch the same PATH does reach the package manager.
PATH="$scratch/bin" bash "$script" qt6-base-dev >/dev/null 2>&1 || true
[ -e "$scratch/calls" ] || { echo "the package manager was never asked"; status=1; }
exit "$status"
