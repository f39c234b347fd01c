#!/usr/bin/env bash
# End-to-end spell run: the real program under xvfb-run; real clicks select the
# hero, arm Rain of Fire and cast it; screenshots show the flames during the
# animation and the spell panel after it, fitted to the mana left.
# Usage: spell.sh <path-to-oryn> <work-dir>. Exit 77 = skipped.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
run_under_xvfb "$(dirname "$0")/spell-inner.sh" "$1" "$2"
