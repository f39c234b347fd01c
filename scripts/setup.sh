#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the game need,
# only those that are missing. Runs as root or through sudo.
#   setup.sh         everything: building, testing and playing
#   setup.sh --play  only what building and playing the game need
set -euo pipefail

# Building and playing: compiler, CMake, Qt (with Qt Charts for the game's
# story), zlib, and the stand-ins for the game's fonts (Liberation Sans
# Narrow, DejaVu Sans Condensed).
packages=(build-essential cmake qt6-base-dev qt6-multimedia-dev qt6-charts-dev zlib1g-dev
  fonts-liberation fonts-dejavu-extra)
if [ "${1:-}" != "--play" ]; then
  # Tests: GoogleTest, the formatting check, the end-to-end run under Xvfb
  # (xdotool, ImageMagick), the desktop install check; and the benchmarks.
  packages+=(libgtest-dev clang-format xvfb xauth xdotool imagemagick
    desktop-file-utils libxml2-utils shared-mime-info libbenchmark-dev)
fi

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
