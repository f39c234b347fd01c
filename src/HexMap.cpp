// Hex grid geometry, the mouse hit test, terrain and map generation.
#include "HexMap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Game.h"
#include "MiscFunctions.h"
#include "Pictures.h"
#include "UTroops.h"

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

std::string TerName(int x, int y) {
  static const char* const kNames[16] = {
      "Unknown!", "Clear",  "Woods", "Hills",    "Mountains", "Swamp",    "Shrine",   "City",
      "Village",  "Fields", "Tower", "Unknown!", "Unknown!",  "Unknown!", "Unknown!", "Unknown!"};
  if (!ValidHex(x, y)) return {};
  return kNames[TERR(MAP[x][y])];
}

int TerrainImage(int code, int x, int y) {
  using namespace HexPic;
  switch (code) {
    case tcClear:
      return Variant(ClearFirst, ClearCount, x, y);
    case tcWoods:
      return Variant(WoodsFirst, WoodsCount, x, y);
    case tcHills:
      return Variant(HillsFirst, HillsCount, x, y);
    case tcMountains:
      return Variant(MountainsFirst, MountainsCount, x, y);
    case tcSwamp:
      return Variant(SwampFirst, SwampCount, x, y);
    case tcFields:
      return Fields;
    case tcTower:
      return Tower;
    default:
      return Empty;
  }
}

namespace {

bool IsVillageOrShrine(int x, int y) {
  const int c = TERR(MAP[x][y]);
  return c == tcVillage || c == tcShrine;
}

// Turns neighbour t (1..6) of a building into Fields unless a village or a
// shrine stands there.
void FieldAt(const TMHEX& m, int t) {
  const THexNum& n = m[t];
  if (!IsVillageOrShrine(n.x, n.y)) MAP[n.x][n.y] = tcFields;
}

}  // namespace

// The draws happen in a fixed order (terrain column by column, villages,
// shrines, city) so a seed always gives the same map.
void MapGen() {
  for (int x = 1; x <= XMAX; ++x)
    for (int y = 1; y <= YMAX; ++y) {
      const int r = DRoll(100);
      MAP[x][y] = r <= 80 ? tcClear : r <= 94 ? tcWoods : r <= 97 ? tcHills : tcSwamp;
    }

  for (int v = 0; v < MyScenario.StartVillages; ++v) {
    int x, y;
    do {
      x = DRoll(XMAX - 8) + 4;
      y = DRoll(YMAX - 8) + 4;
    } while (TERR(MAP[x][y]) == tcVillage);
    MAP[x][y] = tcVillage;
    const TMHEX m = GetMHEX(XYtoHexNum(x, y));
    if (DRoll(6) > 3) FieldAt(m, DRoll(6));
  }

  for (int s = 0; s < MyScenario.StartShrines; ++s) {
    int x, y;
    do {
      x = DRoll(XMAX - 12) + 6;
      y = DRoll(YMAX - 12) + 6;
    } while (IsVillageOrShrine(x, y));
    MAP[x][y] = tcShrine;
  }

  int x, y;
  do {
    x = DRoll(XMAX - 16) + 8;
    y = DRoll(YMAX - 16) + 8;
  } while (IsVillageOrShrine(x, y));
  MAP[x][y] = tcCity;
  const TMHEX m = GetMHEX(XYtoHexNum(x, y));
  const int n = DRoll(3);
  for (int i = 0; i < n; ++i) FieldAt(m, DRoll(6));
}

THexNum RandEntryHex(int MapSide) {
  if (MapSide == 0) MapSide = DRoll(4);
  switch (MapSide) {
    case 1:
      return {DRollBetween(1, XMAX), 1};
    case 2:
      return {XMAX, DRollBetween(1, YMAX)};
    case 3:
      return {DRollBetween(1, XMAX), YMAX};
    case 4:
      return {1, DRollBetween(1, YMAX)};
    default:
      return {1, 1};
  }
}

// ---- Rendering -------------------------------------------------------------

namespace {

constexpr TColor clBlack = 0x000000;
constexpr TColor clBarPlayer = 0x00FF00;
constexpr TColor clBarUndead = 0x0000FF;

// The black frame, then the bar over it, each outlined in black.
void DrawHpBar(const TPoint& o, const TTroop& t) {
  const int left = o.x + HpBarLeft, top = o.y + HpBarTop, bottom = top + HpBarHeight;
  const TRect frame{left, top, left + HpBarFull, bottom};
  Plat().FillRect(frame, clBlack);
  Plat().FrameRect(frame, clBlack);
  const int w = HpBarWidth(t.Hp, t.MaxHp);
  if (w <= 0) return;
  const TRect bar{left, top, left + w, bottom};
  Plat().FillRect(bar, t.Player ? clBarPlayer : clBarUndead);
  Plat().FrameRect(bar, clBlack);
}

void DrawUnitMarks(const TPoint& o, const TTroop& t) {
  DrawHpBar(o, t);
  if (t.MoveLeft == 0) Plat().DrawImage(ImageList::HexImages, HexPic::NoMovesMarker, o.x, o.y);
}

int HexTerrainImage(int x, int y) {
  const int code = TERR(MAP[x][y]);
  if (BuildingTypeOfTerrain(code) != btNone) return ImageForBuilding(x, y);
  return TerrainImage(code, x, y);
}

}  // namespace

TPoint MapSurfaceSize() { return {MapPictureWidth(XMAX), MapPictureHeight(YMAX)}; }

void ClearMap() {
  Plat().FillRect({0, 0, Plat().SurfaceWidth(), Plat().SurfaceHeight()}, clMapBackground);
}

void DrawMap() {
  ClearMap();
  for (int x = 1; x <= XMAX; ++x)
    for (int y = 1; y <= YMAX; ++y) RenderHex(x, y);
}

void RenderHex(int X, int Y) {
  const TPoint o = HexOrigin(X, Y);
  Plat().DrawImage(ImageList::HexImages, HexTerrainImage(X, Y), o.x, o.y);
  if (RenderUnits) {
    if (const int u = UnumInHex(X, Y); u > 0) {
      const TTroop& t = Troops[u];
      Plat().DrawImage(ImageList::UnitImages, t.Image, o.x, o.y);
      DrawUnitMarks(o, t);
    }
  }
  if (SHOW_HEX_NUMS) {
    Plat().SetFont("Ariel Narrow", 6, 0x999999, false);
    std::string label = " ";
    label.append(LeftPad(X, 2, '0')).append(":").append(LeftPad(Y, 2, '0')).append(" ");
    Plat().TextOut(o.x + 25, o.y + 2, label, clMapBackground);
  }
  if (SHOW_HEX_LINES) HighlightHex(X, Y, HexPic::Outline);
}

void RenderUnit(int x, int y, int UImage) {
  const TPoint o = HexOrigin(x, y);
  Plat().DrawImage(ImageList::UnitImages, UImage, o.x, o.y);
  const int u = UMAP[x][y];
  if (u >= 1 && Troops[u].Active) DrawUnitMarks(o, Troops[u]);
}

void HighlightHex(int X, int Y, int Inum) {
  const TPoint o = HexOrigin(X, Y);
  Plat().DrawImage(ImageList::HexImages, Inum, o.x, o.y);
}

void ShowTextInHex(int x, int y, int Ox, int Oy, int Fs, const std::string& MyText, TColor BGCol,
                   TColor FntCol) {
  const TPoint o = HexOrigin(x, y);
  Plat().SetFont("Ariel Narrow", Fs, FntCol, false);
  Plat().TextOut(o.x + Ox, o.y + Oy, " " + MyText, BGCol);
}

// Keeps whatever font name the surface last had, on purpose: only size,
// weight and colour change here.
void DrawShadowText(const std::string& Text, int X, int Y, int MyFntSize, int HexX, int HexY,
                    int Opacity, TColor TextColor, TColor ShadowColor) {
  const std::string text = Text.size() == 1 ? " " + Text : Text;
  const TPoint o = HexOrigin(HexX, HexY);
  const int tx = X + o.x, ty = Y + o.y;
  Plat().SetFontBold(true);
  Plat().SetFontSize(MyFntSize);
  Plat().BlendShadowPlate(tx, ty, text, ShadowColor, Opacity);
  Plat().SetFontColor(TextColor);
  Plat().TextOut(tx, ty - 1, text, std::nullopt);
}

void UpdateDisplay() { Plat().UpdateDisplay(); }

int ImageForBuilding(int x, int y) {
  const int b = BuildingInHex(x, y);
  return b == 0 ? HexPic::Empty : Buildings[b].Image.Value();
}

int BuildNumInHex(const THexNum& Hexnum) {
  for (int b = 1; b <= MaxBuilding; ++b)
    if (Buildings[b].Active && Buildings[b].x == Hexnum.x && Buildings[b].y == Hexnum.y) return b;
  return 0;
}

// ---- Sprites and scrolling -------------------------------------------------

void AddSprite(const TSprite& MySprite) {
  for (TSprite& s : Sprites)
    if (!s.Active) {
      s = MySprite;
      return;
    }
  MMES("Sprites array full!");
}

// Frames pile up over each other during a run; only the redraw at the end of
// a run clears them.
void UpdateSprites() {
  // The counter goes back to 1 two steps short of the largest Cardinal: it
  // never overflows, and never passes 0, on which every animation would step at
  // once. At ten ticks a second that takes over thirteen years of play.
  ++GblTick;
  if (GblTick > 4294967293u) GblTick = 1;
  for (TSprite& s : Sprites) {
    if (!s.Active || s.TickSpeed == 0 || GblTick % static_cast<Cardinal>(s.TickSpeed.Value()) != 0)
      continue;
    Plat().DrawImage(ImageList::AniFlames, s.ImgCount, s.tx, s.ty);
    ++s.ImgCount;
    if (s.ImgCount <= s.ImgLast) continue;
    if (s.Loops == 1) {
      RenderHex(s.x, s.y);
      s.Active = false;
    } else if (s.Loops >= 2) {
      --s.Loops;
      s.ImgCount = s.ImgFirst;
    } else {
      RenderHex(s.x, s.y);
      s.ImgCount = s.ImgFirst;
    }
  }
  UpdateDisplay();
}

bool IsSpriteStillLooping(int FstImage) {
  for (const TSprite& s : Sprites)
    if (s.Active && s.ImgFirst == FstImage) return true;
  return false;
}

namespace {

// The two animations: their frames in AniFlames, pace, offset and runs.
struct TAnimation {
  int ImgFirst, ImgLast, TickSpeed, OffsetY, Loops;
};
// 15 frames, 1.5 s.
constexpr TAnimation kFlames{.ImgFirst = FlamePic::FlamesFirst,
                             .ImgLast = FlamePic::FlamesLast,
                             .TickSpeed = 1,
                             .OffsetY = 0,
                             .Loops = 1};
// Two runs of 6 frames, 2.4 s, drawn lower in the hex.
constexpr TAnimation kBolt{.ImgFirst = FlamePic::BoltFirst,
                           .ImgLast = FlamePic::BoltLast,
                           .TickSpeed = 2,
                           .OffsetY = 15,
                           .Loops = 2};

void StartAnimation(const TAnimation& a, int x, int y) {
  const TPoint o = HexOrigin(x, y);
  TSprite s;
  s.Active = true;
  s.ImgFirst = a.ImgFirst;
  s.ImgLast = a.ImgLast;
  s.ImgCount = a.ImgFirst;
  s.TickSpeed = a.TickSpeed;
  s.tx = o.x;
  s.ty = o.y + a.OffsetY;
  s.x = x;
  s.y = y;
  s.Loops = a.Loops;
  AddSprite(s);
}

}  // namespace

// One flame per entry of the table; entries off the map are skipped.
void ShowFlames(const TMHEX& MyMhex) {
  for (const THexNum& h : MyMhex)
    if (h.x > 0) StartAnimation(kFlames, h.x, h.y);
}

void ShowBolt(int x, int y) { StartAnimation(kBolt, x, y); }

namespace {

// ScrollTo brings a hex's origin at least this far inside the view; more on the
// right, where the cell itself lies right of its origin.
constexpr int kScrollMarginLeft = 100;
constexpr int kScrollMarginTop = 100;
constexpr int kScrollMarginRight = 200;
constexpr int kScrollMarginBottom = 100;
constexpr int kScrollStep = 5;         // pixels per pass and axis, in both kinds of scrolling
constexpr int kScrollMaxPasses = 501;  // ScrollTo's last pass
constexpr int kEdgeBand = 60;          // edge scrolling: the pointer's band along each side

}  // namespace

// Approaches the margins kScrollStep pixels per pass and axis. A step the view
// cannot make still counts as a move, so near the border the loop runs all
// kScrollMaxPasses passes.
int ScrollTo(int x, int y) {
  const TPoint o = HexOrigin(x, y);
  int passes = 0;
  bool moved;
  do {
    moved = false;
    const TPoint view = Plat().ViewSize();
    if (o.x < Plat().ScrollH() + kScrollMarginLeft) {
      Plat().SetScrollH(Plat().ScrollH() - kScrollStep);
      moved = true;
    }
    if (o.x > Plat().ScrollH() + view.x - kScrollMarginRight) {
      Plat().SetScrollH(Plat().ScrollH() + kScrollStep);
      moved = true;
    }
    if (o.y < Plat().ScrollV() + kScrollMarginTop) {
      Plat().SetScrollV(Plat().ScrollV() - kScrollStep);
      moved = true;
    }
    if (o.y > Plat().ScrollV() + view.y - kScrollMarginBottom) {
      Plat().SetScrollV(Plat().ScrollV() + kScrollStep);
      moved = true;
    }
    UpdateDisplay();
    Plat().ProcessEvents();
    ++passes;
  } while (moved && passes < kScrollMaxPasses);
  return passes;
}

void MyAutoScroll() {
  const TPoint p = Plat().PointerInView();
  const TPoint view = Plat().ViewSize();
  // Each band is tested on its own axis below, so a pointer outside the view
  // (on the Options button, or left near a corner by a resize) must stop here;
  // so must a pointer on a scroll bar, or the map would move under a drag.
  const bool inside = 0 < p.x && p.x < view.x && 0 < p.y && p.y < view.y;
  if (!inside || Plat().PointerOnScrollBars()) return;
  if (view.x - kEdgeBand < p.x && p.x < view.x) Plat().SetScrollH(Plat().ScrollH() + kScrollStep);
  if (0 < p.x && p.x < kEdgeBand) Plat().SetScrollH(Plat().ScrollH() - kScrollStep);
  if (view.y - kEdgeBand < p.y && p.y < view.y) Plat().SetScrollV(Plat().ScrollV() + kScrollStep);
  if (0 < p.y && p.y < kEdgeBand) Plat().SetScrollV(Plat().ScrollV() - kScrollStep);
}

// ---- Line of sight and range highlighting ----------------------------------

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

bool CheckHex(const THexNum& Hex) { return ValidHex(Hex) && kSeeThrough[TERR(MAP[Hex.x][Hex.y])]; }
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

// Shows a spell's reach: marks every hex in range that the centre can see, or
// (Show false) redraws the whole square plainly, taking other markers with it.
// Draws only; the caller presents.
void HighlightRangeAndLosHexes(int Myx, int Myy, int MyRange, int MyImage, bool Show) {
  for (int x = Myx - MyRange; x <= Myx + MyRange; ++x)
    for (int y = Myy - MyRange; y <= Myy + MyRange; ++y) {
      if (!ValidHex(x, y)) continue;
      if (!Show)
        RenderHex(x, y);
      else if (Range(Myx, Myy, x, y) <= MyRange && CheckLOS(Myx, Myy, x, y))
        HighlightHex(x, y, MyImage);
    }
}
