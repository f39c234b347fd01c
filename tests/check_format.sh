#!/usr/bin/env bash
# Fails on any C++ source or header of the project that does not follow
# .clang-format, and names the files; `clang-format -i FILE` mends them.
#   check_format.sh <source-dir>
set -euo pipefail
cd "$1"
command -v clang-format >/dev/null || { echo "FAIL: clang-format is not installed (scripts/setup.sh)"; exit 1; }
mapfile -t files < <(find src platform ui tests tools bench fuzz \
  -path tools/build-tools -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort)
bad=()
for f in "${files[@]}"; do
  clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done
if [ ${#bad[@]} -ne 0 ]; then
  printf 'FAIL: not formatted by .clang-format: %s\n' "${bad[@]}"
  exit 1
fi
echo "PASS: ${#files[@]} files formatted"
