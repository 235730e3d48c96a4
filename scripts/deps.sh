#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Pellatra
# need, but only those that are missing. Sourced by run.sh and test.sh.
set -euo pipefail

PELLATRA_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-charts-dev qt6-svg-dev
  libsimpleini-dev libsodium-dev libbenchmark-dev
  fonts-liberation
  xvfb xauth
  clang libclang-rt-14-dev
  dpkg-dev desktop-file-utils appstream shared-mime-info poppler-utils
)

pellatra_install_missing() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

pellatra_configure_and_build() {
  # $1: build folder; the rest: extra CMake arguments
  local build_dir=$1
  shift
  cmake -S "$PELLATRA_ROOT" -B "$build_dir" -G Ninja "$@"
  cmake --build "$build_dir" --parallel "$(nproc)"
}

PELLATRA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
pellatra_install_missing "${PELLATRA_PACKAGES[@]}"
