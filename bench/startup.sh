#!/usr/bin/env bash
# Start-up time of the game beside a bare Qt Widgets window, in one run:
# from launch until the first frame is on the screen (for the game: the first
# paint of the drawn map), alternating the two programs, several runs each,
# medians and their ratio. Runs under xvfb-run unless a display is given.
#   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORYN_BENCH=ON
#   cmake --build build-bench -j"$(nproc)" --target oryn bare_window
#   bench/startup.sh build-bench [runs]
set -euo pipefail
build=$(cd "${1:?usage: startup.sh <build-dir> [runs]}" && pwd)
runs=${2:-15}
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1200x24" "$here/startup.sh" "$build" "$runs"
fi
game=$build/oryn
bare=$build/bench/bare_window
for p in "$game" "$bare"; do [ -x "$p" ] || { echo "missing $p: build it first" >&2; exit 1; }; done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"  # the game makes its Data folder here

# One launch: prints the milliseconds the program reports at its first frame.
launch() {
  local out
  out=$(ORYN_STARTUP_PROBE=$(date +%s%N) timeout 30 "$1" 2>/dev/null | grep '^ORYN_STARTUP_MS')
  echo "${out#ORYN_STARTUP_MS }"
}
median() { sort -g | awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }

launch "$bare" >/dev/null  # warm the file cache for both
launch "$game" >/dev/null
: >bare.txt
: >game.txt
for ((i = 0; i < runs; ++i)); do
  launch "$bare" >>bare.txt
  launch "$game" >>game.txt
done
b=$(median <bare.txt)
g=$(median <game.txt)
echo "bare window: median $b ms of $runs runs ($(sort -g bare.txt | tr '\n' ' '))"
echo "game:        median $g ms of $runs runs ($(sort -g game.txt | tr '\n' ' '))"
awk -v g="$g" -v b="$b" 'BEGIN {printf "ratio game / bare: %.2f (at most 2)\n", g / b}'
