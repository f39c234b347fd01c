// The pixel geometry of the hex map: where a hex's cell lies, how big the map
// picture is and where a unit's hit-point bar goes. Shared by the game's
// drawing and hit test and by the art generator's sample map; no Qt.
#pragma once

#include <cmath>

constexpr int XSCALE = 56;  // pixel step from one hex column to the next
constexpr int YSCALE = 73;  // pixel step from one hex row to the next
// A hex's picture fills a HexCell x HexCell square; even columns sit
// HalfRowDrop lower than odd ones.
constexpr int HexCell = 72;
constexpr int HalfRowDrop = 36;

// The pixel origin of hex (x, y)'s cell, columns and rows counted from 1.
constexpr int HexOriginX(int x) { return (x - 1) * XSCALE; }
constexpr int HexOriginY(int x, int y) { return (y - 1) * YSCALE + (x % 2 == 0 ? HalfRowDrop : 0); }

// Every new game's map, in hexes.
constexpr int NewMapXMax = 38;
constexpr int NewMapYMax = 18;

// The map picture holds the last column's and the last row's cells and a
// margin of MapMargin pixels.
constexpr int MapMargin = 5;
constexpr int MapPictureWidth(int xmax) { return HexOriginX(xmax) + HexCell + MapMargin; }
constexpr int MapPictureHeight(int ymax) {
  return (ymax - 1) * YSCALE + HalfRowDrop + HexCell + MapMargin;
}

// The hit-point bar: a frame HpBarFull x HpBarHeight at the foot of the hex,
// below the unit's picture, filled to HpBarWidth.
constexpr int HpBarLeft = 18;
constexpr int HpBarTop = 65;
constexpr int HpBarFull = 37;
constexpr int HpBarHeight = 5;

// Width in pixels of a unit's hit-point bar: Hp / MaxHp of HpBarFull, through
// a 32-bit float and rounded half to even.
inline int HpBarWidth(int Hp, int MaxHp) {
  if (MaxHp <= 0) return 0;
  const float w = static_cast<float>(Hp) / static_cast<float>(MaxHp) * float{HpBarFull};
  return static_cast<int>(std::nearbyint(w));  // default rounding: halves to even
}
