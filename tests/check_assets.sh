#!/usr/bin/env bash
# Regenerates every picture and sound with the art generator and checks that
# the result is byte for byte what assets/ holds: the committed assets are
# what the generator's source makes, and the generator is deterministic.
#   check_assets.sh <artgen> <assets-dir> <scratch-dir>
set -euo pipefail
artgen=$1
assets=$2
scratch=$3
rm -rf "$scratch"
mkdir -p "$scratch"
"$artgen" assets "$scratch" >/dev/null
if ! diff -r "$assets" "$scratch"; then
  echo "FAIL: regenerated assets differ from $assets; run tools/gen-assets.sh and commit the result"
  exit 1
fi
echo "PASS: $(find "$scratch" -type f | wc -l) files regenerated identically"
