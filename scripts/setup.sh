#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the game need,
# only those that are missing. Runs as root or through sudo.
set -euo pipefail

packages=(build-essential cmake pkg-config qt6-base-dev qt6-multimedia-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation fonts-dejavu-extra xvfb xauth imagemagick xdotool
  python3 libqt6svg6 desktop-file-utils libxml2-utils shared-mime-info)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq "${missing[@]}"
