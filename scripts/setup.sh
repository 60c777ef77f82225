#!/usr/bin/env bash
# Installs every build and test dependency from Debian packages, skipping what is already there.
# "setup.sh package" adds the tools that make and check the Debian package and its install test.
set -euo pipefail

packages=(
  g++ clang libclang-rt-14-dev cmake ninja-build pkg-config
  libgtest-dev libgmock-dev googletest
  qt6-base-dev qt6-translations-l10n qt6-tools-dev qt6-l10n-tools
  libssl-dev libzip-dev nlohmann-json3-dev libcli11-dev libpq-dev postgresql
  fonts-dejavu-core poppler-utils
)
if [ "${1:-}" = package ]; then
  packages+=(dpkg-dev help2man lintian appstream desktop-file-utils debootstrap)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all build dependencies are installed"
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
else
  sudo=(sudo)
fi

echo "setup: installing ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
