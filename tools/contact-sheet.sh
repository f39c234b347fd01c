#!/usr/bin/env bash
# Renders every picture of every image list, labelled with list and index,
# and a sample map laid out with the game's hex geometry, for review.
#   tools/contact-sheet.sh [contact-sheet.png [sample-map.png]]
# Defaults: tools/build-tools/contact-sheet.png and tools/build-tools/sample-map.png.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
sheet="${1:-$here/build-tools/contact-sheet.png}"
map="${2:-$(dirname "$sheet")/sample-map.png}"
mkdir -p "$(dirname "$sheet")" "$(dirname "$map")"

"$here/gen-assets.sh" --build-only
QT_QPA_PLATFORM=offscreen "$here/build-tools/artgen/artgen" sheet "$root/assets" "$sheet" "$map"
echo "contact sheet: $sheet"
echo "sample map:    $map"
