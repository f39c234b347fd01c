#!/usr/bin/env bash
# The game core must build and run without Qt: no Qt header in its sources and
# no Qt symbol referenced by its library. Usage: check_core_without_qt.sh <src dir> <liboryn_core.a>
set -euo pipefail
src=$1
lib=$2
if grep -rnE '#\s*include\s*[<"]Q' "$src/src" "$src/platform/Platform.h" "$src/platform/Platform.cpp"; then
  echo "FAIL: the core includes a Qt header"
  exit 1
fi
if nm -C --undefined-only "$lib" | grep -E '\bQ[A-Z][A-Za-z]+::|qt_|Qt::' ; then
  echo "FAIL: the core library references Qt symbols"
  exit 1
fi
echo "core is free of Qt"
