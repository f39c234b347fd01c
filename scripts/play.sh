#!/usr/bin/env bash
# Installs what is missing, builds the game alone and starts it. Warnings do
# not stop this build (a newer compiler may warn where CI's does not); CI
# builds with warnings as errors into build/, this goes to build-play/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --play
cmake -S . -B build-play -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORYN_WERROR=OFF -DORYN_TESTS=OFF \
  >/dev/null
cmake --build build-play -j"$(nproc)" --target oryn
exec build-play/oryn "$@"
