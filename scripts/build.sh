#!/usr/bin/env bash
# Configures and builds the game, its tests and the art generator into build/,
# with warnings (-Wshadow among them) as errors: the build CI runs.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORYN_WERROR=ON -DORYN_TESTS=ON "$@" >/dev/null
cmake --build build -j"$(nproc)"
