#!/usr/bin/env bash
# Inside the X server for saves.sh. Every wait polls with a deadline.
set -euo pipefail
bin=$1
work=$2
touch "$work/started"
. "$(dirname "$0")/lib.sh"
saves="$XDG_DATA_HOME/Oryn/Data"
logged() { grep -q "$1" "$work/oryn.log"; }

# Starts the game in a folder of its own and presses End Turn once the
# program has said where it is; waits for the turn line to read "Turn $1".
play_a_turn() {  # turn-expected folder args...
  local turn=$1 folder=$2
  shift 2
  mkdir -p "$folder"
  cd "$folder"
  ORYN_E2E_DUMP=1 ORYN_DEBUG=1 "$bin" "$@" >"$work/oryn.log" 2>&1 &
  pid=$!
  trap 'kill $pid 2>/dev/null || true' EXIT
  wait_for 30 logged '^ORYN_E2E button BtnEndTurn' || { echo "FAIL: no End Turn button named"; exit 1; }
  local wid
  wid=$(timeout 30 xdotool search --sync --onlyvisible --name "^Oryn V1\.0$" | head -n1 || true)
  [ -n "$wid" ] || { echo "FAIL: no window"; exit 1; }
  # The window takes its final size a moment after it shows: click once it is still.
  settled_shot "$work/shot.png" || { echo "FAIL: the screen does not settle"; exit 1; }
  read -r _ _ _ _ ex ey <<<"$(grep -m1 '^ORYN_E2E button BtnEndTurn' "$work/oryn.log")"
  xdotool mousemove --window "$wid" "$ex" "$ey" click 1
  wait_for 120 logged "^ORYN_E2E turn line Turn $turn " ||
    { echo "FAIL: the turn line never read Turn $turn"; tail -5 "$work/oryn.log"; exit 1; }
}

play_a_turn 2 "$work/from-menu" --seed 1
wait_for 20 test -s "$saves/autosave.Oryn" || { echo "FAIL: no autosave in $saves"; exit 1; }
[ ! -e "$work/from-menu/Data" ] || { echo "FAIL: a Data folder where the game was started"; exit 1; }
kill $pid
wait $pid 2>/dev/null || true
echo "autosave in the user's data folder: $(stat -c %s "$saves/autosave.Oryn") bytes"

# The next start, from elsewhere, with that file: its next turn is turn 3.
cp "$saves/autosave.Oryn" "$work/turn2.Oryn"
play_a_turn 3 "$work/elsewhere" --seed 1 "$work/turn2.Oryn"
[ ! -e "$work/elsewhere/Data" ] || { echo "FAIL: a Data folder where the game was started"; exit 1; }
kill $pid
wait $pid 2>/dev/null || true
trap - EXIT
echo PASS
