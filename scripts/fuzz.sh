#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour
# sanitizers, coverage of the core) into build-fuzz/ and runs one of them.
#   scripts/fuzz.sh [target] [runs per job] [jobs]
# target: fuzz_loadgame (default) or fuzz_paszip. The corpus grows in
# build-fuzz/corpus-TARGET; each job's log, with its final figures
# (stat::number_of_executed_units), is build-fuzz/run-TARGET/fuzz-N.log.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:-fuzz_loadgame}
runs=${2:-1000000}
jobs=${3:-2}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORYN_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "$target"
corpus=$PWD/build-fuzz/corpus-$target
mkdir -p "$corpus" "build-fuzz/run-$target"
if [ "$target" = fuzz_loadgame ]; then
  ORYN_FUZZ_SEEDS="$corpus" "build-fuzz/fuzz/$target" -runs=0 >/dev/null 2>&1
fi
cd "build-fuzz/run-$target"
"../fuzz/$target" "$corpus" -max_len=16384 -runs="$runs" -jobs="$jobs" -workers="$jobs" \
  -print_final_stats=1
grep -h "stat::number_of_executed_units" fuzz-*.log | awk '{n += $2} END {print "inputs:", n}'
