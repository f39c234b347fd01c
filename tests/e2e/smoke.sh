#!/usr/bin/env bash
# End-to-end smoke run: starts the real program under xvfb-run, waits for its
# window, takes a screenshot and checks that the map area is drawn.
# Usage: smoke.sh <path-to-oryn> <work-dir>. Exit 77 = skipped.
set -euo pipefail
bin=$1
work=$2
for tool in xvfb-run xdotool import convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/setup.sh installs it)"
    exit 77
  fi
done
mkdir -p "$work"
exec xvfb-run -a -s "-screen 0 1600x1200x24" "$(dirname "$0")/smoke-inner.sh" "$bin" "$work"
