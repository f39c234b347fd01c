#!/usr/bin/env bash
# An installed game keeps its saves in the user's data folder wherever it is
# started from: installed into a scratch prefix, started from another folder,
# End Turn writes the autosave there (and no Data folder where it started);
# started again from a third folder with that file, the game goes on from it.
# Usage: saves.sh <build-dir> <work-dir>. Exit 77 = skipped.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
run_under_xvfb "$(dirname "$0")/saves-inner.sh" "$work/prefix/bin/oryn" "$work"
