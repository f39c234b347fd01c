// One square per hex, the even columns half a square lower as on the map; a
// unit is a smaller square inside its hex's. Nothing is cached: a repaint
// costs a few microseconds, so the picture is simply made anew.
#include "Overview.h"

#include <algorithm>

#include "Activity.h"
#include "HexGeometry.h"
#include "HexMap.h"
#include "Main.h"
#include "UTroops.h"

namespace {

int OriginX(const TOverview& o, int x) { return (x - 1) * o.HexPx; }
int OriginY(const TOverview& o, int x, int y) { return HexOriginY(x, y) * o.HexPx / YSCALE; }

void Fill(TOverview& o, const TRect& r, std::uint32_t colour) {
  for (int py = std::max(r.top, 0); py < std::min(r.bottom, o.Height); ++py)
    std::fill(o.Pixels.begin() + py * o.Width + std::max(r.left, 0),
              o.Pixels.begin() + py * o.Width + std::min(r.right, o.Width), colour);
}

std::uint32_t UnitColour(int u) {
  return u == MyHero.UN     ? OverviewColour::Hero
         : Troops[u].Player ? OverviewColour::PlayerUnit
                            : OverviewColour::Undead;
}

}  // namespace

std::uint32_t OverviewColour::OfTerrain(int code) {
  switch (code) {
    case tcClear:
      return 0xFF7FA650;
    case tcWoods:
      return 0xFF2E5E29;
    case tcHills:
      return 0xFF9C8450;
    case tcMountains:
      return 0xFF8C8C8C;
    case tcSwamp:
      return 0xFF4E6A5A;
    case tcFields:
      return 0xFFD8C060;
    case tcTower:
      return 0xFFB4B4CC;
    default:
      return Background;  // a building's terrain without its building, or no terrain
  }
}

std::uint32_t OverviewColour::OfBuilding(int type) {
  switch (type) {
    case btVillage:
      return 0xFFE0802C;
    case btCity:
      return 0xFFFFD21E;
    case btShrine:
      return 0xFFB45AE6;
    default:
      return Background;
  }
}

// Down to the lowest (even) column's last row.
int OverviewHeight(int hexPx) {
  return XMAX >= 2 ? HexOriginY(2, YMAX) * hexPx / YSCALE + hexPx : YMAX * hexPx;
}

int OverviewHexPx(int width, int height) {
  if (XMAX < 1 || YMAX < 1) return 0;
  int p = width / XMAX;
  while (p > 0 && OverviewHeight(p) > height) --p;
  return p;
}

TRect OverviewHexRect(const TOverview& o, int x, int y) {
  const int left = OriginX(o, x), top = OriginY(o, x, y);
  return {left, top, left + o.HexPx, top + o.HexPx};
}

void PaintOverview(TOverview& o, int hexPx) {
  o.HexPx = std::max(hexPx, 0);
  o.Width = XMAX * o.HexPx;
  o.Height = OverviewHeight(o.HexPx);
  o.Pixels.assign(static_cast<std::size_t>(o.Width) * static_cast<std::size_t>(o.Height),
                  OverviewColour::Background);
  if (o.HexPx == 0) return;
  for (int x = 1; x <= XMAX; ++x)
    for (int y = 1; y <= YMAX; ++y)
      Fill(o, OverviewHexRect(o, x, y), OverviewColour::OfTerrain(TERR(MAP[x][y])));
  // Buildings over their terrain, each once rather than a search for every
  // hex; backwards, so that of two slots on a hex the first shows, as it
  // does for BuildingInHex.
  for (int b = std::min<int>(MaxBuilding, static_cast<int>(Buildings.Length()) - 1); b >= 1; --b) {
    const TBuilding& bd = Buildings[b];
    if (!ValidHex(bd.x, bd.y)) continue;
    Fill(o, OverviewHexRect(o, bd.x, bd.y),
         bd.Active ? OverviewColour::OfBuilding(bd.BuildingType) : OverviewColour::Ruin);
  }
  // A unit's square leaves a ring of its hex's colour where there is room for one.
  const int inset = o.HexPx >= 4 ? 1 : 0;
  for (int x = 1; x <= XMAX; ++x)
    for (int y = 1; y <= YMAX; ++y)
      if (const int u = UnumInHex(x, y); u > 0) {
        const TRect r = OverviewHexRect(o, x, y);
        Fill(o, {r.left + inset, r.top + inset, r.right - inset, r.bottom - inset}, UnitColour(u));
      }
}

TRect OverviewOfMapRect(const TOverview& o, const TRect& map) {
  return {map.left * o.HexPx / XSCALE, map.top * o.HexPx / YSCALE,
          (map.right * o.HexPx + XSCALE - 1) / XSCALE,
          (map.bottom * o.HexPx + YSCALE - 1) / YSCALE};
}

TRect OverviewViewRect(const TOverview& o) { return OverviewOfMapRect(o, Plat().ShownMap()); }

// Not while an order scrolls the view itself, or the undead act. The scroll
// position and the shown part's corner may lie a margin apart.
void OverviewPress(const TOverview& o, int ox, int oy) {
  if (o.HexPx < 1 || !MayRun(Order::OverviewPress)) return;
  const TRect shown = Plat().ShownMap();
  Plat().SetScrollH(ox * XSCALE / o.HexPx - (shown.right - shown.left) / 2 +
                    (Plat().ScrollH() - shown.left));
  Plat().SetScrollV(oy * YSCALE / o.HexPx - (shown.bottom - shown.top) / 2 +
                    (Plat().ScrollV() - shown.top));
}
