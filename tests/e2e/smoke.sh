#!/usr/bin/env bash
# End-to-end smoke run: the real program under xvfb-run; its window and map
# are drawn, a click selects a unit and End Turn plays a turn.
# Usage: smoke.sh <path-to-oryn> <work-dir>. Exit 77 = skipped.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
run_under_xvfb "$(dirname "$0")/smoke-inner.sh" "$1" "$2"
