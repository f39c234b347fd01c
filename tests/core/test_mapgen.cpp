// Map generation over many seeds, one scripted game that pins the order of
// draws, the entry hexes of arriving undead and terrain names.
#include <gtest/gtest.h>

#include "HexMap.h"
#include "MapGen.h"
#include "MapView.h"
#include "MiscFunctions.h"
#include "TestPlatform.h"

namespace {

class MapGeneration : public CoreTest {
 protected:
  // A scenario with 8 villages and 3 shrines on a blank full-size map.
  void BasicScenario() {
    ClearMapOf(38, 18);
    MyScenario.StartVillages = 8;
    MyScenario.StartShrines = 3;
  }
  int Count(int code) {
    int n = 0;
    for (int x = 1; x <= XMAX; ++x)
      for (int y = 1; y <= YMAX; ++y) n += TERR(MAP[x][y]) == code;
    return n;
  }
};

// Only on-map neighbours are looked at; directions off the map are skipped.
bool NextTo(int x, int y, int code) {
  const TMHEX m = GetMHEX(XYtoHexNum(x, y));
  for (int i = 1; i <= 6; ++i)
    if (m[i].x != 0 && TERR(MAP[m[i].x][m[i].y]) == code) return true;
  return false;
}

TEST_F(MapGeneration, PropertiesHoldOverManySeeds) {
  BasicScenario();
  // Each seed checks several properties. It must give exact village, shrine and city counts, the
  // city in row 9 or 10, and no empty, mountain or tower hex. Every Fields hex must lie next to a
  // village or city, and no building may sit on an edge, where a direction would be off the map.
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    SeedRandom(seed);
    MapGen();
    ASSERT_EQ(Count(tcVillage), 8) << "seed " << seed;
    ASSERT_EQ(Count(tcShrine), 3) << "seed " << seed;
    ASSERT_EQ(Count(tcCity), 1) << "seed " << seed;
    for (int x = 1; x <= XMAX; ++x)
      for (int y = 1; y <= YMAX; ++y) {
        const int c = TERR(MAP[x][y]);
        ASSERT_TRUE(c != 0 && c != tcMountains && c != tcTower) << x << ":" << y;
        if (c == tcFields) {
          ASSERT_TRUE(NextTo(x, y, tcVillage) || NextTo(x, y, tcCity)) << "seed " << seed;
        }
        if (c == tcCity) {
          ASSERT_TRUE(y == 9 || y == 10) << "seed " << seed;
        }
        if (c == tcVillage || c == tcShrine || c == tcCity) {
          const TMHEX m = GetMHEX(XYtoHexNum(x, y));
          for (int i = 1; i <= 6; ++i)
            ASSERT_NE(m[i].x, 0) << "building at the edge, seed " << seed;
        }
      }
  }
}

TEST_F(MapGeneration, ScriptedDrawsPinTheOrder) {
  ClearMapOf(38, 18);
  MyScenario.StartVillages = 2;
  MyScenario.StartShrines = 1;
  std::vector<int> log;
  RollLog = &log;
  // One roll per hex, 684 in all, for the terrain pass. Since terrain is drawn column by column,
  // index 18 is the first hex of column 2.
  for (int i = 0; i < 38 * 18; ++i) ScriptedRolls.push_back(1);
  ScriptedRolls[0] = 81;   // (1,1) Woods: terrain is drawn column by column
  ScriptedRolls[1] = 95;   // (1,2) Hills
  ScriptedRolls[2] = 98;   // (1,3) Swamp
  // 80 still gives Clear while 81 gives Woods, which pins that boundary.
  ScriptedRolls[18] = 80;  // (2,1) still Clear
  const std::vector<int> rest = {
      1, 1, 4, 4,     // village (5,5), c = 4 > 3: Fields on neighbour 4, (5,6)
      1, 1, 2, 3, 1,  // (5,5) again is redrawn as (6,7); c = 1: no Fields
      1, 1,           // shrine (7,7)
      1, 1, 2, 1, 4,  // city (9,9), two Fields: up (9,8) and down (9,10)
  };
  for (int r : rest) ScriptedRolls.push_back(r);
  MapGen();
  // Every scripted roll must be used, so the number of draws matches the script exactly.
  EXPECT_TRUE(ScriptedRolls.empty());
  // The log records each draw's die size: 684 terrain draws, then the placement draws in order.
  std::vector<int> faces(38 * 18, 100);
  faces.insert(faces.end(), {30, 10, 6, 6, 30, 10, 30, 10, 6, 26, 6, 22, 2, 3, 6, 6});
  EXPECT_EQ(log, faces);
  struct Want {
    int x, y, code;
  } wants[] = {{1, 1, tcWoods},   {1, 2, tcHills},  {1, 3, tcSwamp},   {2, 1, tcClear},
               {5, 5, tcVillage}, {5, 6, tcFields}, {6, 7, tcVillage}, {7, 7, tcShrine},
               {9, 9, tcCity},    {9, 8, tcFields}, {9, 10, tcFields}, {9, 11, tcClear}};
  for (const Want& w : wants) EXPECT_EQ(TERR(MAP[w.x][w.y]), w.code) << w.x << ":" << w.y;
}

TEST_F(MapGeneration, FieldsNeverReplaceAVillageOrShrine) {
  ClearMapOf(38, 18);
  MyScenario.StartVillages = 2;
  MyScenario.StartShrines = 0;
  for (int i = 0; i < 38 * 18; ++i) ScriptedRolls.push_back(1);
  // First village (5,6) without Fields; the second at (6,6) draws Fields on its
  // upper-left neighbour, which is the first village.
  for (int r : {1, 2, 1, 2, 2, 6, 6, 1, 1, 1, 1}) ScriptedRolls.push_back(r);
  MapGen();
  EXPECT_TRUE(ScriptedRolls.empty());
  // Both hexes must stay villages, even though the second village's Fields draw pointed at the
  // first one.
  EXPECT_EQ(TERR(MAP[5][6]), tcVillage);
  EXPECT_EQ(TERR(MAP[6][6]), tcVillage);
}

TEST_F(MapGeneration, EntryHexesLieOnTheirEdge) {
  ClearMapOf(38, 18);
  // Edges 1 to 4 are the top row, the right column, the bottom row and the left column. Edge 0 may
  // give any hex on any edge.
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(RandEntryHex(1).y, 1);
    EXPECT_EQ(RandEntryHex(2).x, 38);
    EXPECT_EQ(RandEntryHex(3).y, 18);
    EXPECT_EQ(RandEntryHex(4).x, 1);
    const THexNum any = RandEntryHex(0);
    EXPECT_TRUE(ValidHex(any));
    EXPECT_TRUE(any.x == 1 || any.x == 38 || any.y == 1 || any.y == 18);
  }
  // An edge number outside 0..4 gives (1,1).
  EXPECT_TRUE(COMPHNUM(RandEntryHex(7), XYtoHexNum(1, 1)));
}

TEST_F(MapGeneration, TerrainNamesAndPictures) {
  ClearMapOf(38, 18);
  MAP[3][3] = 17;
  MAP[3][4] = 0;
  MAP[3][5] = 12;
  // 17 is expected to name Clear, and 0 and 12 give "Unknown!". A hex off the map gives an empty
  // name.
  EXPECT_EQ(TerName(3, 3), "Clear");
  EXPECT_EQ(TerName(3, 4), "Unknown!");
  EXPECT_EQ(TerName(3, 5), "Unknown!");
  EXPECT_EQ(TerName(0, 5), "");
  EXPECT_EQ(TerrainImage(tcClear, 3, 4), 5);
  EXPECT_EQ(TerrainImage(tcWoods, 1, 1), 29);
  // A code with no picture gives image 0.
  EXPECT_EQ(TerrainImage(12, 1, 1), 0);
}

}  // namespace
