#!/usr/bin/env bash
# The part of the smoke run that runs inside the X server: the window and its
# map are drawn, a real click on one of the player's units draws its
# selection and reach markers, and End Turn plays the undead's turn with the
# window drawn throughout, after which the game still answers. Every wait
# polls with a deadline.
set -euo pipefail
bin=$1
work=$2
cd "$work"
touch "$work/started"  # tells smoke.sh that the X server came up
. "$(dirname "$0")/lib.sh"

# A fixed seed: the same map, so the same unit is clicked on every run.
ORYN_E2E_DUMP=1 ORYN_DEBUG=1 "$bin" --seed "${ORYN_E2E_SEED:-1}" >"$work/oryn.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
wid=$(timeout 30 xdotool search --sync --onlyvisible --name "^Oryn V1\.0$" | head -n1 || true)
[ -n "$wid" ] || { echo "FAIL: no window titled Oryn V1.0"; exit 1; }

# The map area (left part, below the top buttons) must not be one flat colour.
colours=0
map_drawn() {
  import -window root "$work/shot.png"
  colours=$(convert "$work/shot.png" -crop 800x500+10+60 +repage -format %k info:)
  [ "$colours" -ge 50 ]
}
if ! wait_for 30 map_drawn && [ "${ORYN_E2E_EXPECT_MAP:-1}" = 1 ]; then
  echo "FAIL: map area looks empty ($colours colours)"
  exit 1
fi
echo "window $wid, $colours colours in the map area"

# The program names, in window pixels, a unit of the player that can move.
wait_for 30 grep -q '^ORYN_E2E unit\|^ORYN_E2E no unit' "$work/oryn.log" || true
unit=$(grep -m1 '^ORYN_E2E unit' "$work/oryn.log" || true)
if [ -z "$unit" ]; then
  echo "FAIL: the program named no unit of the player in view"
  exit 1
fi
read -r _ _ _ _ hx hy _ ux uy <<<"$unit"
echo "clicking unit at hex $hx,$hy (window pixel $ux,$uy)"
xdotool mousemove --window "$wid" "$ux" "$uy"
settled_shot "$work/before.png" || { echo "FAIL: the screen does not settle"; exit 1; }
xdotool click 1

# The selected hex changes (its marker) and so do the hexes around it (reach).
diff_in() {  # w h x y
  compare -metric AE -crop "$1x$2+$3+$4" "$work/before.png" "$work/selected.png" null: 2>&1 || true
}
own=0 around=0
selection_drawn() {
  import -window root "$work/selected.png"
  own=$(diff_in 72 72 $((ux - 36)) $((uy - 36)))
  around=$(diff_in 440 440 $((ux - 220)) $((uy - 220)))
  [ "${own%.*}" -ge 100 ] && [ "$((${around%.*} - ${own%.*}))" -ge 500 ]
}
if ! wait_for 10 selection_drawn && [ "${ORYN_E2E_EXPECT_SELECT:-1}" = 1 ]; then
  echo "FAIL: no selection or reach markers drawn after the click ($own on the hex, $around around)"
  exit 1
fi
echo "pixels changed: $own on the unit's hex, $around around it"

# Whether the program's log has a line matching $1.
logged() { grep -q "$1" "$work/oryn.log"; }
# Whether a screenshot's map area and right column are drawn (not one flat colour).
drawn() {  # png
  local map col
  map=$(convert "$1" -crop 800x500+10+60 +repage -format %k info:)
  col=$(convert "$1" -crop 280x520+1310+0 +repage -format %k info:)
  echo "$1: $map colours in the map area, $col in the right column"
  [ "$map" -ge 50 ] && [ "$col" -ge 8 ]
}

# End Turn: the undead act (End Turn greyed out meanwhile), then "Turn 2".
wait_for 10 logged '^ORYN_E2E button BtnEndTurn' || true
button=$(grep -m1 '^ORYN_E2E button BtnEndTurn' "$work/oryn.log" || true)
[ -n "$button" ] || { echo "FAIL: the program did not say where End Turn is"; exit 1; }
read -r _ _ _ _ ex ey <<<"$button"
echo "pressing End Turn at $ex,$ey"
xdotool mousemove --window "$wid" "$ex" "$ey" click 1
wait_for 10 logged '^ORYN_E2E BtnEndTurn disabled' || { echo "FAIL: End Turn started no turn"; exit 1; }
# A screenshot during the turn shows the window drawn.
during_turn() {
  logged '^ORYN_E2E turn line Turn 2 ' && return 0
  import -window root "$work/undead-turn.png"
  logged '^ORYN_E2E turn line Turn 2 ' || drawn "$work/undead-turn.png"
}
wait_for 10 during_turn || { echo "FAIL: the window is not drawn during the undead turn"; exit 1; }
wait_for 120 logged '^ORYN_E2E turn line Turn 2 ' || { echo "FAIL: the turn line never read Turn 2"; exit 1; }
wait_for 10 logged '^ORYN_E2E BtnEndTurn enabled' || { echo "FAIL: End Turn stayed greyed out"; exit 1; }
grep '^ORYN_E2E turn line Turn 2 ' "$work/oryn.log" | tail -n1

# Still answering: the next-unit button selects a unit and the map shows it.
settled_shot "$work/turn2.png" || { echo "FAIL: the screen does not settle after the turn"; exit 1; }
drawn "$work/turn2.png" || { echo "FAIL: the window is not drawn after the turn"; exit 1; }
next=$(grep -m1 '^ORYN_E2E button BtnNextUnit' "$work/oryn.log")
read -r _ _ _ _ nx ny <<<"$next"
xdotool mousemove --window "$wid" "$nx" "$ny" click 1
changed=0
answered() {
  import -window root "$work/next-unit.png"
  changed=$(compare -metric AE -crop 1200x1100+0+40 "$work/turn2.png" "$work/next-unit.png" null: 2>&1 || true)
  changed=$(printf '%.0f' "$changed")  # compare may write 1.3e+06
  [ "$changed" -ge 100 ]
}
if ! wait_for 10 answered; then
  echo "FAIL: the game did not answer the next-unit button after the turn ($changed pixels changed)"
  exit 1
fi
echo "pixels changed on the map after next unit: $changed"
kill -0 $pid || { echo "FAIL: the program is gone"; exit 1; }

kill $pid
wait $pid 2>/dev/null || true
trap - EXIT
echo PASS
