#!/usr/bin/env bash
# The game's balance as the bot player (tests/soak/Bot.cpp) finds it: one game
# per seed and difficulty, each to its loss or 200 turns. Prints the table of
# bench/README.md and draws bench/balance.svg; each difficulty's soak output
# stays in BUILD_DIR/balance/. Needs python3.
#   bench/balance.sh [BUILD_DIR] [SEEDS]      (defaults: build, 100)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
seeds=${2:-100}
cmake --build "$build" --target soak >/dev/null
out=$build/balance
mkdir -p "$out"
for difficulty in easy normal hard; do
  nice -n 10 "$build/soak" --bot --pump-percent 0 --stop-at-loss --seeds "$seeds" --turns 200 \
    --difficulty "$difficulty" >"$out/$difficulty.txt"
done
python3 "$here/balance.py" "$out" "$here/balance.svg"
