// Hex grid geometry, the mouse hit test, terrain codes and line of sight:
// pure functions of the map's state, no drawing.
#include "HexMap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "MiscFunctions.h"

// ---- Geometry --------------------------------------------------------------

bool ValidHex(int x, int y) { return x >= 1 && x <= XMAX && y >= 1 && y <= YMAX; }
bool ValidHex(const THexNum& hex) { return ValidHex(hex.x, hex.y); }

THexNum XYtoHexNum(int x, int y) {
  if (!ValidHex(x, y)) return {};
  return {x, y};
}

bool COMPHNUM(const THexNum& h1, const THexNum& h2) { return h1.x == h2.x && h1.y == h2.y; }

std::string HexNumToString(const THexNum& h) {
  return std::to_string(h.x.Value()) + ":" + std::to_string(h.y.Value());
}

// Clockwise from the top; odd columns are the high ones, so their side
// neighbours sit one row higher than an even column's.
TMHEX GetMHEX(const THexNum& hex) {
  const int x = hex.x, y = hex.y;
  const int side = (x % 2 == 1) ? -1 : 0;
  const int dx[7] = {0, 0, 1, 1, 0, -1, -1};
  const int dy[7] = {0, -1, side, side + 1, 1, side + 1, side};
  TMHEX m;
  for (int i = 0; i <= 6; ++i) {
    int nx = x + dx[i], ny = y + dy[i];
    m[i].y = ny;
    m[i].x = ValidHex(nx, ny) ? nx : 0;
  }
  return m;
}

// Cube-style distance on the column layout; C++ division truncates toward
// zero as the rule needs.
int Range(int x, int y, int x1, int y1) {
  const int d0 = y - (x - 1) / 2;
  const int d1 = y1 - (x1 - 1) / 2;
  const int a = std::abs(x - x1);
  const int b = std::abs((d0 + x) - (d1 + x1));
  const int c = std::abs(d0 - d1);
  return a + b + c - std::max({a, b, c});
}

int Range(const THexNum& H1, const THexNum& H2) { return Range(H1.x, H1.y, H2.x, H2.y); }

int UnitRange(int Selected, int u) {
  const TTroop& a = Troops[Selected];
  const TTroop& b = Troops[u];
  if (!ValidHex(a.x, a.y) || !ValidHex(b.x, b.y)) return -1;
  return Range(a.x, a.y, b.x, b.y);
}

std::vector<THexLoc> THexLoc::Neighbours() const {
  const TMHEX m = GetMHEX(Num());
  std::vector<THexLoc> on;
  for (int i = 1; i <= 6; ++i)
    if (m[i].x != 0) on.push_back(Of(m[i]));
  return on;
}

TPoint HexOrigin(int x, int y) { return {HexOriginX(x), HexOriginY(x, y)}; }

namespace {

// The hit test repeats every two columns: its tile, kTileWidth x YSCALE,
// holds one odd-column hexagon in its left HexCell pixels and the corners of
// the even-column hexes on either side.
constexpr int kTileWidth = 2 * XSCALE;
// The top and bottom edges of a hexagon start this far in from its cell's
// sides; the slanted edges then move one pixel sideways every two rows.
constexpr int kEdgeInset = 18;
// The last row of a cell's upper half, where the side corners are.
constexpr int kUpperHalfLast = HalfRowDrop - 1;

}  // namespace

// The tile's last row lies below the HexCell-row mask; it is the second middle
// row of the even-column hexes, so it is classified like the row above it.
THexNum MouseHex(int x, int y) {
  x = std::max(x, 1);
  y = std::max(y, 1);
  const int t = x / kTileWidth, r = y / YSCALE;
  const int mx = x % kTileWidth, my = std::min(y % YSCALE, HexCell - 1);
  int hx = 2 * t + 1, hy = r + 1;  // centre
  if (my <= kUpperHalfLast) {
    const int k = (my + 1) / 2;
    if (mx < kEdgeInset - k)
      hx = 2 * t, hy = r;
    else if (mx >= HexCell - kEdgeInset + k)
      hx = 2 * t + 2, hy = r;
  } else {
    const int k = (my - kUpperHalfLast) / 2;
    if (mx < k)
      hx = 2 * t;
    else if (mx >= HexCell - k)
      hx = 2 * t + 2;
  }
  HexCurs = ValidHex(hx, hy) ? THexNum{hx, hy} : THexNum{};
  return HexCurs;
}

// ---- Terrain ---------------------------------------------------------------

int TERR(int hexdata) { return hexdata & 15; }

std::string TerrainName(int code) {
  static const char* const kNames[16] = {
      "Unknown!", "Clear",  "Woods", "Hills",    "Mountains", "Swamp",    "Shrine",   "City",
      "Village",  "Fields", "Tower", "Unknown!", "Unknown!",  "Unknown!", "Unknown!", "Unknown!"};
  return kNames[TERR(code)];
}

std::string TerName(int x, int y) {
  if (!ValidHex(x, y)) return {};
  return TerrainName(TERR(MAP[x][y]));
}

// ---- Line of sight ---------------------------------------------------------

std::vector<THexNum>* LosTrace = nullptr;

namespace {

// Sight through a terrain code: Clear, Swamp, Shrine, Fields and Tower let it
// through; everything else, unknown codes included, blocks.
constexpr bool kSeeThrough[16] = {false, true, false, false, false, true,  true,  false,
                                  false, true, true,  false, false, false, false, false};

using i64 = std::int64_t;

i64 Even(i64 x) { return x % 2 == 0 ? 1 : 0; }  // e(x): even columns sit half a hex lower

// Every hex the walk tests goes through here, so the trace sees them all.
bool Sees(i64 x, i64 y) {
  if (LosTrace) LosTrace->push_back({x, y});
  return CheckHex(static_cast<int>(x), static_cast<int>(y));
}

}  // namespace

bool TerrainLetsSightThrough(int code) { return code >= 0 && code < 16 && kSeeThrough[code]; }

bool CheckHex(const THexNum& Hex) {
  return ValidHex(Hex) && TerrainLetsSightThrough(TERR(MAP[Hex.x][Hex.y]));
}
bool CheckHex(int x, int y) { return CheckHex(XYtoHexNum(x, y)); }

namespace {

// The walk's frame: each hex a hexagon of side kLosSide (also its half width,
// centre to side corner), so a column is one and a half sides wide, the top and
// bottom edges reach half a side either way of the centre, and a half row
// (centre to top edge) is kLosHalfRow high.
constexpr i64 kLosSide = 112;
constexpr i64 kLosHalfEdge = kLosSide / 2;
constexpr i64 kLosColumn = kLosSide * 3 / 2;
constexpr i64 kLosHalfRow = 73;

}  // namespace

// Walks the line from centre to centre hex by hex in that frame. The entry point (sx, sy) into each
// hex carries the truncation of the earlier steps, which near a corner decides which hex comes
// next, so the walk is kept exactly as the game has it rather than replaced by a geometric test.
// Used by ranged attacks and the spells.
bool CheckLOS(int x1, int y1, int x2, int y2) {
  if (!ValidHex(x1, y1) || !ValidHex(x2, y2)) return false;
  const i64 tx = kLosColumn * (x2 - x1);
  const i64 ty =
      kLosHalfRow * ((2 * static_cast<i64>(y2) + Even(x2)) - (2 * static_cast<i64>(y1) + Even(x1)));
  // Equal when the line runs exactly through the corners of the hexes.
  const i64 X = std::abs(tx / kLosHalfEdge), Y = std::abs(ty / kLosHalfRow);
  i64 cx = x1, cy = y1, sx = 0, sy = 0;
  while (cx != x2 || cy != y2) {
    if (ty == 0) {
      // Along the edge between the two side neighbours: one open flank suffices.
      const i64 s = Sgn(tx);
      if (!Sees(cx + s, cy - cx % 2) && !Sees(cx + s, cy + Even(cx))) return false;
      cx += 2 * s;
    } else if (X == Y) {
      // Through corners, along the edge between the hex above or below and the side one.
      const i64 v = Sgn(ty), s = Sgn(tx);
      if (!Sees(cx, cy + v) && !Sees(cx + s, cy + (v - 1) / 2 + Even(cx))) return false;
      cy += (3 * v - 1) / 2 + Even(cx);
      cx += s;
    } else {
      i64 ey = Sgn(ty) * kLosHalfRow;
      i64 ex = ((ey - sy) * tx) / ty + sx;
      if (std::abs(ex) < kLosHalfEdge ||
          (std::abs(ex) == kLosHalfEdge && X < Y)) {  // top or bottom edge
        sx = ex;
        sy = -ey;
        cy += Sgn(ty);
      } else if (std::abs(ex) <= kLosSide) {  // slanted edge, in the line's vertical direction
        sx = ex - Sgn(ex) * kLosColumn;
        sy = 0;
        cy += (Sgn(ty) + 2 * Even(cx) - 1) / 2;
        cx += Sgn(ex);
      } else {  // slanted edge before the line reaches that height
        ex = Sgn(tx) * kLosSide;
        ey = ((ex - sx) * ty) / tx + sy;
        sx = Sgn(tx) * (kLosSide - kLosColumn);
        if (ey > 0 || (ey == 0 && ty > 0)) {
          sy = ey - kLosHalfRow;
          cy += Even(cx);
        } else {
          sy = ey + kLosHalfRow;
          cy -= cx % 2;
        }
        cx += Sgn(tx);
      }
    }
    if ((cx != x2 || cy != y2) && !Sees(cx, cy)) return false;
  }
  return true;
}
