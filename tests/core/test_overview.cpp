// The overview: the pixels of a few hexes against what stands on them, the
// view's frame and a press that moves the view.
#include <gtest/gtest.h>

#include <string>

#include "HexMap.h"
#include "Main.h"
#include "Overview.h"
#include "TestPlatform.h"
#include "UTroops.h"
#include "UnitTypes.h"

namespace {

class Overview : public OpenMapTest {
 protected:
  // The colour in the middle of a hex's square, and at its corner (the ring
  // a unit's square leaves).
  std::uint32_t Middle(int x, int y) const {
    const TRect r = OverviewHexRect(o, x, y);
    return At((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  std::uint32_t Corner(int x, int y) const {
    const TRect r = OverviewHexRect(o, x, y);
    return At(r.left, r.top);
  }
  std::uint32_t At(int px, int py) const {
    return o.Pixels[static_cast<std::size_t>(py * o.Width + px)];
  }
  TOverview o;
};

TEST_F(Overview, EachHexShowsItsTerrainBuildingAndUnit) {
  // Buildings before the ruin: a new building takes a ruin's slot.
  Build(12, 12, btVillage);
  MAP[4][4] = tcWoods;
  MAP[5][5] = tcMountains;
  Build(6, 6, btVillage);
  Build(7, 7, btCity);
  Ruin(Build(8, 8, btShrine));
  Add(9, 9, utPikemen);
  Add(10, 10, utSkeletons);
  Add(11, 11, utHero);
  Add(12, 12, utZombies);
  PaintOverview(o, 6);
  ASSERT_EQ(o.Width, 38 * 6);
  const struct {
    int x, y;
    std::uint32_t middle, corner;
  } cases[] = {
      {3, 3, OverviewColour::OfTerrain(tcClear), OverviewColour::OfTerrain(tcClear)},
      {4, 4, OverviewColour::OfTerrain(tcWoods), OverviewColour::OfTerrain(tcWoods)},
      {5, 5, OverviewColour::OfTerrain(tcMountains), OverviewColour::OfTerrain(tcMountains)},
      {6, 6, OverviewColour::OfBuilding(btVillage), OverviewColour::OfBuilding(btVillage)},
      {7, 7, OverviewColour::OfBuilding(btCity), OverviewColour::OfBuilding(btCity)},
      {8, 8, OverviewColour::Ruin, OverviewColour::Ruin},
      {9, 9, OverviewColour::PlayerUnit, OverviewColour::OfTerrain(tcClear)},
      {10, 10, OverviewColour::Undead, OverviewColour::OfTerrain(tcClear)},
      {11, 11, OverviewColour::Hero, OverviewColour::OfTerrain(tcClear)},
      {12, 12, OverviewColour::Undead, OverviewColour::OfBuilding(btVillage)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("hex " + std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(Middle(c.x, c.y), c.middle);
    EXPECT_EQ(Corner(c.x, c.y), c.corner);
  }
  // Even columns sit half a square lower, as on the map.
  EXPECT_EQ(OverviewHexRect(o, 2, 1).top, 2);
  EXPECT_EQ(OverviewHexRect(o, 3, 1).top, 0);
  // Off the hexes, under the odd columns' last row, the map's background.
  EXPECT_EQ(At(1, o.Height - 1), OverviewColour::Background);
}

TEST_F(Overview, AMoveShowsAtTheNextPaint) {
  const int u = Add(9, 9, utPikemen);
  PaintOverview(o, 6);
  EXPECT_EQ(Middle(9, 9), OverviewColour::PlayerUnit);
  UMAP[9][9] = 0;
  Troops[u].x = 9;
  Troops[u].y = 10;
  UMAP[9][10] = u;
  PaintOverview(o, 6);
  EXPECT_EQ(Middle(9, 9), OverviewColour::OfTerrain(tcClear));
  EXPECT_EQ(Middle(9, 10), OverviewColour::PlayerUnit);
}

TEST_F(Overview, SizeFitsTheRoomGiven) {
  const struct {
    int width, height, hexPx;
  } cases[] = {{281, 400, 7}, {281, 100, 5}, {76, 400, 2}, {37, 400, 0}, {281, 0, 0}};
  for (const auto& c : cases) {
    const int px = OverviewHexPx(c.width, c.height);
    EXPECT_EQ(px, c.hexPx) << c.width << "x" << c.height;
    PaintOverview(o, px);
    EXPECT_LE(o.Width, c.width);
    EXPECT_LE(o.Height, std::max(c.height, 0));
  }
}

// The frame follows the scroll positions; a press centres the view on the
// place pressed, kept within the map by the platform.
TEST_F(Overview, FrameAndPress) {
  PaintOverview(o, 7);
  plat.scrollH = 560;
  plat.scrollV = 730;
  plat.viewSize = {560, 365};
  const TRect frame = OverviewViewRect(o);
  EXPECT_EQ(frame.left, 70);
  EXPECT_EQ(frame.top, 70);
  EXPECT_EQ(frame.right, 140);
  EXPECT_EQ(frame.bottom, 105);
  OverviewPress(o, 140, 70);
  EXPECT_EQ(plat.scrollH, 140 * 56 / 7 - 280);
  EXPECT_EQ(plat.scrollV, 70 * 73 / 7 - 182);
  OverviewPress(o, 0, 0);
  EXPECT_EQ(plat.scrollH, 0);
  EXPECT_EQ(plat.scrollV, 0);
}

}  // namespace
