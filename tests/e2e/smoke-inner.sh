#!/usr/bin/env bash
# The part of the smoke run that runs inside the X server: the window and its
# map are drawn, and a real click on one of the player's units draws its
# selection and reach markers.
set -euo pipefail
bin=$1
work=$2
cd "$work"
ORYN_E2E_DUMP=1 "$bin" >"$work/oryn.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
wid=$(timeout 30 xdotool search --sync --onlyvisible --name "^Oryn V1\.0$" | head -n1)
[ -n "$wid" ] || { echo "FAIL: no window titled Oryn V1.0"; exit 1; }
sleep 2
import -window root "$work/shot.png"
# The map area (left part, below the top buttons) must not be one flat colour.
colours=$(convert "$work/shot.png" -crop 800x500+10+60 +repage -format %k info:)
echo "window $wid, $colours colours in the map area"
if [ "${ORYN_E2E_EXPECT_MAP:-1}" = 1 ] && [ "$colours" -lt 50 ]; then
  echo "FAIL: map area looks empty"
  exit 1
fi

# The program names, in window pixels, a unit of the player that can move.
unit=$(grep -m1 '^ORYN_E2E unit' "$work/oryn.log" || true)
if [ -z "$unit" ]; then
  echo "FAIL: the program named no unit of the player in view"
  exit 1
fi
read -r _ _ _ _ hx hy _ ux uy <<<"$unit"
echo "clicking unit at hex $hx,$hy (window pixel $ux,$uy)"
xdotool mousemove --window "$wid" "$ux" "$uy"
sleep 0.5
import -window root "$work/before.png"
xdotool click 1
sleep 1
import -window root "$work/selected.png"
# The selected hex changes (its marker) and so do the hexes around it (reach).
diff_in() {  # w h x y
  compare -metric AE -crop "$1x$2+$3+$4" "$work/before.png" "$work/selected.png" null: 2>&1 || true
}
own=$(diff_in 72 72 $((ux - 36)) $((uy - 36)))
around=$(diff_in 440 440 $((ux - 220)) $((uy - 220)))
echo "pixels changed: $own on the unit's hex, $around around it"
if [ "${ORYN_E2E_EXPECT_SELECT:-1}" = 1 ] && { [ "${own%.*}" -lt 100 ] || [ "$((${around%.*} - ${own%.*}))" -lt 500 ]; }; then
  echo "FAIL: no selection or reach markers drawn after the click"
  exit 1
fi
kill $pid
wait $pid 2>/dev/null || true
trap - EXIT
echo PASS
