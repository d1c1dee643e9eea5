#!/usr/bin/env bash
# Installs the packages named on the command line (Debian and Ubuntu names) that are not
# installed yet. Without apt-get it names the packages for Debian, Fedora and Arch and
# returns, so the caller goes on and CMake says what it still misses.
# RIVALKIT_NO_INSTALL=1 skips this step.
set -euo pipefail
. "$(dirname "$0")/common.sh"

[ "${RIVALKIT_NO_INSTALL:-0}" = 1 ] && exit 0

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
  fedora=()
  arch=()
  for pkg in "$@"; do
    read -r on_fedora on_arch <<<"${PACKAGE_NAMES[$pkg]:-$pkg $pkg}"
    fedora+=("$on_fedora")
    arch+=("$on_arch")
  done
  echo "apt-get is not available here; please install these packages yourself:"
  echo "  Debian, Ubuntu: apt-get install $*"
  echo "  Fedora:         dnf install ${fedora[*]}"
  echo "  Arch:           pacman -S --needed ${arch[*]}"
  echo "Going on with what is installed (RIVALKIT_NO_INSTALL=1 skips this step)."
  exit 0
fi

missing=()
for pkg in "$@"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Please install as root: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
