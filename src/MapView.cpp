// The map view: drawing hexes, units and markers onto the map surface, the
// sprite animations, and scrolling the view.
#include "MapView.h"

#include <string>

#include "HexMap.h"
#include "Messages.h"
#include "MiscFunctions.h"
#include "Pictures.h"
#include "UTroops.h"

// ---- Rendering -------------------------------------------------------------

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

void Pause(int ms) {
  if (!SkipPauses) Plat().Sleep(ms);
}

int ImageForBuilding(int x, int y) {
  const int b = BuildingInHex(x, y);
  return b == 0 ? HexPic::Empty : Buildings[b].Image.Value();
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

// ---- Range highlighting ----------------------------------------------------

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
