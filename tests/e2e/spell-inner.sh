#!/usr/bin/env bash
# The part of the spell run inside the X server. The program (ORYN_E2E_DUMP=spell)
# brings the hero into view and names, in window pixels, the hero, a free hex
# in the rain's reach and the four spell buttons. Every wait polls with a
# deadline for what the step must show. ORYN_E2E_ZOOM=75 or 50 plays it on the
# map shown smaller (the remembered zoom); the hex and its flames shrink with it.
set -euo pipefail
bin=$1
work=$2
cd "$work"
touch "$work/started"  # tells spell.sh that the X server came up
. "$(dirname "$0")/lib.sh"

zoom=${ORYN_E2E_ZOOM:-100}
if [ "$zoom" != 100 ]; then
  mkdir -p "$XDG_CONFIG_HOME/Oryn"
  printf '[view]\nzoom=%s\n' "$zoom" >"$XDG_CONFIG_HOME/Oryn/Oryn.ini"
fi
cell=$((72 * zoom / 100))                                   # a hex's cell on the screen
many=$((100 * zoom * zoom / 10000)) few=$((50 * zoom * zoom / 10000)) # flame pixels
hex_crop() { echo "${cell}x${cell}+$((tx - 36 * zoom / 100))+$((ty - 30 * zoom / 100))"; }

ORYN_E2E_DUMP=spell "$bin" --seed "${ORYN_E2E_SEED:-7}" >"$work/oryn.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
wid=$(timeout 30 xdotool search --sync --onlyvisible --name "^Oryn V1\.0$" | head -n1 || true)
[ -n "$wid" ] || { echo "FAIL: no window titled Oryn V1.0"; exit 1; }
wait_for 30 grep -q '^ORYN_E2E button 4 ' "$work/oryn.log" || true
at() { grep -m1 "^ORYN_E2E $1" "$work/oryn.log" | awk '{print $(NF-1), $NF}'; }
read -r hx hy <<<"$(at hero)"
read -r tx ty <<<"$(at target)"
read -r rx ry <<<"$(at 'button 3 ')"
read -r dx dy <<<"$(at 'button 4 ')"
if [ -z "${hx:-}" ] || [ -z "${tx:-}" ] || [ -z "${dx:-}" ]; then
  echo "FAIL: the program did not name the hero, a target and the buttons"
  cat "$work/oryn.log"
  exit 1
fi
click() { xdotool mousemove --window "$wid" "$1" "$2" click 1; }
# Orange pixels (the flames) in the target's hex, colours in a button's place
# and red pixels in the frame around a button.
flames() { convert "$1" -crop "$(hex_crop)" +repage -fuzz 20% \
  -fill white -opaque '#ff8000' -fill black +opaque white -format '%[fx:round(mean*w*h)]' info:; }
colours() { convert "$1" -crop "60x60+$((dx - 30))+$((dy - 30))" +repage -format %k info:; }
red_frame() { convert "$1" -crop "70x72+$((rx - 35))+$((ry - 36))" +repage -fuzz 15% \
  -fill white -opaque '#ff0000' -fill black +opaque white -format '%[fx:round(mean*w*h)]' info:; }
shot() { import -window root "$work/$1.png"; }

click "$hx" "$hy"
# The hero is selected: the spell panel shows Summon Demon.
panel_shown() { shot selected && [ "$(colours "$work/selected.png")" -ge 100 ]; }
wait_for 10 panel_shown || { echo "FAIL: selecting the hero shows no spell panel"; exit 1; }
click "$rx" "$ry"  # Rain of Fire
armed() { shot armed && [ "$(red_frame "$work/armed.png")" -ge 40 ]; }
wait_for 10 armed || { echo "FAIL: Rain of Fire is not marked armed"; exit 1; }
click "$tx" "$ty"
# The flames show for about a second: grab only the target's hex, to look often.
most=0
during() {
  import -window root -crop "$(hex_crop)" +repage "$work/during.png"
  local n
  n=$(convert "$work/during.png" -fuzz 20% -fill white -opaque '#ff8000' -fill black +opaque white \
    -format '%[fx:round(mean*w*h)]' info:)
  [ "$n" -le "$most" ] || most=$n
  [ "$most" -ge "$many" ]
}
wait_for 10 during || true
# After the animation: no flames, and 4 mana less the rain's 2 no longer
# offers Summon Demon (cost 4).
after() { shot after && [ "$(flames "$work/after.png")" -le "$few" ] && [ "$(colours "$work/after.png")" -le 5 ]; }
wait_for 20 after || true

echo "flames in the target hex: $(flames "$work/armed.png") armed, $most during, $(flames "$work/after.png") after"
echo "colours where Summon Demon is: $(colours "$work/armed.png") armed, $(colours "$work/after.png") after"
if [ "$(flames "$work/armed.png")" -gt "$few" ] || [ "$most" -lt "$many" ] ||
  [ "$(flames "$work/after.png")" -gt "$few" ]; then
  echo "FAIL: no flames drawn on the target during the animation only"
  exit 1
fi
if [ "$(colours "$work/armed.png")" -lt 100 ] || [ "$(colours "$work/after.png")" -gt 5 ]; then
  echo "FAIL: the spell panel does not follow the mana left"
  exit 1
fi
kill $pid
wait $pid 2>/dev/null || true
trap - EXIT
echo PASS
