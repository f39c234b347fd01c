#!/usr/bin/env bash
# End-to-end spell run: the real program under xvfb-run; real clicks select the
# hero, arm Rain of Fire and cast it; screenshots show the flames during the
# animation and the spell panel after it, fitted to the mana left.
# Usage: spell.sh <path-to-oryn> <work-dir>. Exit 77 = skipped.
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
exec xvfb-run -a -s "-screen 0 1600x1200x24" "$(dirname "$0")/spell-inner.sh" "$bin" "$work"
