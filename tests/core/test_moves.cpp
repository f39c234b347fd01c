// Movement costs, zones of control and the reachable-hex flood of a unit.
#include <gtest/gtest.h>

#include <map>

#include "HexMap.h"
#include "Movement.h"
#include "TestPlatform.h"
#include "UTroops.h"

namespace {

class Reach : public OpenMapTest {
 protected:
  // The table as hex -> cost; checks the table's own shape on the way.
  std::map<std::pair<int, int>, int> Table() {
    std::map<std::pair<int, int>, int> t;
    for (int i = 1; i <= MAXPATHS && HexNodes[i].Open; ++i) {
      auto key = std::make_pair(HexNodes[i].HexNum.x.Value(), HexNodes[i].HexNum.y.Value());
      EXPECT_EQ(t.count(key), 0u) << "hex twice in the table";
      t[key] = HexNodes[i].H;
    }
    return t;
  }
  int Marks(const std::string& what) {
    int n = 0;
    for (const auto& d : plat.draws) n += d.rfind(what, 0) == 0;
    return n;
  }
  int At(int x, int y) {
    auto t = Table();
    auto it = t.find({x, y});
    return it == t.end() ? -1 : it->second;
  }
};

TEST_F(Reach, HeroOnOpenGroundReachesEveryHexWithinFour) {
  const int h = AddTroop(19, 9, utHero, "Oryn").ID;
  ASSERT_TRUE(CalcMovesForUnit(h, true));
  const auto t = Table();
  EXPECT_EQ(t.size(), 61u);  // 1 + 6 + 12 + 18 + 24
  for (int x = 1; x <= XMAX; ++x)
    for (int y = 1; y <= YMAX; ++y) {
      const int r = Range(19, 9, x, y);
      auto it = t.find({x, y});
      if (r <= 4) {
        ASSERT_NE(it, t.end()) << x << ":" << y;
        EXPECT_EQ(it->second, r);
      } else {
        EXPECT_EQ(it, t.end());
      }
    }
  EXPECT_EQ(Marks("image Hex 51 "), 60);  // every hex but its own
  EXPECT_EQ(Marks("text ' 4' "), 24);
  EXPECT_EQ(plat.draws[1], "text ' 1' @1033,523 Ariel Narrow 12 FFFFFF on 147814");
}

TEST_F(Reach, TerrainCostsAndCavalryKeepsToOpenGround) {
  const int s = AddTroop(10, 10, utSwordmen, "Swordmen").ID;  // MoveLeft 2
  MAP[10][9] = tcWoods;
  CalcMovesForUnit(s, true);
  EXPECT_EQ(At(10, 9), 2);
  EXPECT_EQ(At(10, 8), -1);  // only reachable through the wood

  ClearMapOf(38, 18);
  const int c = AddTroop(10, 10, utCavalry, "Cavalry").ID;
  const int codes[] = {tcWoods, tcHills, tcMountains, tcSwamp, tcWoods, tcHills};
  const TMHEX m = GetMHEX(XYtoHexNum(10, 10));
  for (int i = 1; i <= 6; ++i) MAP[m[i].x][m[i].y] = codes[i - 1];
  CalcMovesForUnit(c, true);
  EXPECT_EQ(Table().size(), 1u);  // boxed in: only its own hex
}

TEST_F(Reach, EnemyZoneCostsAllPointsAndStopsTheFlood) {
  const int p = AddTroop(10, 10, utPikemen, "Pikemen").ID;  // MoveLeft 3
  AddTroop(10, 7, utSkeletons, "Skels");                    // its zone includes (10,8)
  CalcMovesForUnit(p, true);
  EXPECT_EQ(At(10, 9), 1);
  EXPECT_EQ(At(10, 8), 3);   // one step further, but in the zone: all points
  EXPECT_EQ(At(10, 7), -1);  // the enemy's own hex is never in the table
  EXPECT_EQ(At(10, 6), -1);  // behind the skeleton
}

TEST_F(Reach, AUnitStandingInAZoneMayStillStepOut) {
  const int p = AddTroop(10, 10, utPikemen, "Pikemen").ID;
  AddTroop(10, 9, utSkeletons, "Skels");
  CalcMovesForUnit(p, true);
  EXPECT_EQ(At(10, 11), 1);
  EXPECT_EQ(At(10, 12), 2);
  EXPECT_EQ(At(9, 10), 3);  // next to the skeleton again
}

TEST_F(Reach, FriendsArePassedThroughButNotMarked) {
  const int p = AddTroop(10, 10, utPikemen, "Pikemen").ID;
  AddTroop(10, 9, utSwordmen, "Swordmen");
  MAP[10][9] = tcWoods;
  CalcMovesForUnit(p, true);
  EXPECT_EQ(At(10, 9), 2);
  EXPECT_EQ(At(10, 8), 3);
  const TPoint o = HexOrigin(10, 9);
  for (const auto& d : plat.draws)
    EXPECT_EQ(d.find("@" + std::to_string(o.x) + "," + std::to_string(o.y)), std::string::npos)
        << d;
}

TEST_F(Reach, NoPointsOrNoUnit) {
  const int p = AddTroop(10, 10, utPikemen, "Pikemen").ID;
  Troops[p].MoveLeft = 0;
  EXPECT_TRUE(CalcMovesForUnit(p, true));
  EXPECT_EQ(Table().size(), 1u);
  EXPECT_TRUE(plat.draws.empty());
  StateBrokenOnPurpose();  // UMAP still names the unit made inactive below
  Troops[p].Active = false;
  EXPECT_FALSE(CalcMovesForUnit(p, true));
  EXPECT_EQ(Table().size(), 0u);
  EXPECT_FALSE(HexNodes[1].Open);
}

TEST_F(Reach, ClearShownMovesRedrawsOnlyWhenShowing) {
  const int p = AddTroop(10, 10, utWorkers, "Workers").ID;  // MoveLeft 3
  CalcMovesForUnit(p, true);
  plat.ClearRecords();
  ClearShownMoves();
  EXPECT_TRUE(plat.draws.empty());
  ShowingMoves = true;
  ClearShownMoves();
  EXPECT_EQ(Marks("image Hex "), 37);  // 1 + 6 + 12 + 18 hexes, own hex included
}

TEST_F(Reach, MoveCostRules) {
  const int p = AddTroop(10, 10, utDemonicInfantry, "Demonic Infantry").ID;
  MAP[10][11] = tcVillage;
  MAP[11][10] = tcSwamp;
  AddTroop(9, 10, utSkeletons, "Skels");
  AddTroop(10, 9, utPikemen, "Pikemen");
  EXPECT_EQ(MoveCost(p, 10, 11), 0);  // demons stay out of towns
  EXPECT_EQ(MoveCost(p, 11, 10), 0);
  EXPECT_EQ(MoveCost(p, 9, 10), 0);  // the other side's hex
  EXPECT_EQ(MoveCost(p, 10, 9), 1);  // a friend's hex costs its terrain
  EXPECT_EQ(MoveCost(p, 0, 9), 0);
  EXPECT_EQ(MPCost(3, 11, 10), 1);  // the undead cross swamps
  EXPECT_GT(IsHexInZOC(10, 10, true), 0);
  EXPECT_EQ(IsHexInZOC(10, 10, false), UMAP[10][9]);
}

}  // namespace
