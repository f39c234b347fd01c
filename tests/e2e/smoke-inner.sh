#!/usr/bin/env bash
# The part of the smoke run that runs inside the X server.
set -euo pipefail
bin=$1
work=$2
cd "$work"
"$bin" >"$work/oryn.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
wid=$(timeout 30 xdotool search --sync --onlyvisible --name "Oryn" | head -n1)
[ -n "$wid" ] || { echo "FAIL: no window titled Oryn"; exit 1; }
sleep 2
import -window root "$work/shot.png"
# The map area (left part, below the top buttons) must not be one flat colour.
colours=$(convert "$work/shot.png" -crop 800x500+10+60 +repage -format %k info:)
echo "window $wid, $colours colours in the map area"
if [ "${ORYN_E2E_EXPECT_MAP:-0}" = 1 ] && [ "$colours" -lt 50 ]; then
  echo "FAIL: map area looks empty"
  exit 1
fi
kill $pid
wait $pid 2>/dev/null || true
trap - EXIT
echo PASS
