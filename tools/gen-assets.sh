#!/usr/bin/env bash
# Regenerates every picture and sound under assets/ from tools/artgen.
# The output is deterministic: running it twice gives identical files.
#   tools/gen-assets.sh              build the generator and write assets/
#   tools/gen-assets.sh --build-only only build it (used by contact-sheet.sh)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
build="$here/build-tools/artgen"

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S "$here/artgen" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" >/dev/null
[[ "${1:-}" == "--build-only" ]] && exit 0

QT_QPA_PLATFORM=offscreen "$build/artgen" assets "$root/assets"
echo "assets written to $root/assets"
