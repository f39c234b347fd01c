// Path finding: the undead's search (results, ties, walls, the node table and
// the expansion guard), the player's path read from the reachable hexes, and
// the second-pass target test.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "HexMap.h"
#include "Movement.h"
#include "TestPlatform.h"
#include "UTroops.h"

namespace {

using Hexes = std::vector<std::pair<int, int>>;

Hexes PathHexes() {
  Hexes out;
  for (int i = 1; i <= MAXPATHS && PATH[i].x != 0; ++i) out.emplace_back(PATH[i].x, PATH[i].y);
  return out;
}

THexNum H(int x, int y) { return XYtoHexNum(x, y); }

class Pathing : public OpenMapTest {
 protected:
  void TearDown() override {
    PathIterLimit = DefaultPathIterLimit;
    CoreTest::TearDown();
  }
  void Wall(int x, int y) {
    MAP[x][y] = tcMountains;
    const TMHEX m = GetMHEX(H(x, y));
    for (int i = 1; i <= 6; ++i)
      if (m[i].x != 0) MAP[m[i].x][m[i].y] = tcMountains;
    MAP[x][y] = tcClear;
  }
  int Skel(int x, int y) { return AddTroop(x, y, utSkeletons, "Skels").ID; }
};

TEST_F(Pathing, StraightAndTiedRoutes) {
  struct Case {
    const char* name;
    int x1, y1, x2, y2;
    int cost;
    Hexes path;
  } cases[] = {
      {"two hexes down", 5, 5, 5, 7, 2, {{5, 5}, {5, 6}, {5, 7}}},
      // Two cheapest routes each: the middle hex created first (neighbour
      // order up, upper right, lower right, down, lower left, upper left) wins.
      {"tie, lower right before down", 5, 5, 6, 6, 2, {{5, 5}, {6, 5}, {6, 6}}},
      {"tie, down before lower left", 5, 5, 4, 6, 2, {{5, 5}, {5, 6}, {4, 6}}},
      {"neighbour", 5, 5, 6, 4, 1, {{5, 5}, {6, 4}}},
  };
  for (const Case& c : cases) {
    ClearMapOf(38, 18);
    const int s = Skel(c.x1, c.y1);
    EXPECT_EQ(FindPath(H(c.x1, c.y1), H(c.x2, c.y2), s), c.cost) << c.name;
    EXPECT_EQ(PathHexes(), c.path) << c.name;
    EXPECT_EQ(PATH[c.path.size() + 1].x, 0) << c.name;
  }
  EXPECT_TRUE(plat.logs.empty());
}

// Each pass of the loop lets window events run once: start, middle hex, and
// the pass that takes the target.
TEST_F(Pathing, EventsRunOncePerPass) {
  const int s = Skel(5, 5);
  int seenInside = 0;
  plat.onProcessEvents = [&] { ++seenInside; };
  EXPECT_EQ(FindPath(H(5, 5), H(5, 7), s), 2);
  EXPECT_EQ(plat.pumps, 3);
  EXPECT_EQ(seenInside, 3);
}

TEST_F(Pathing, WoodsAreWorthAFootSoldiersDetour) {
  const int p = AddTroop(5, 5, utPikemen, "Pikemen").ID;
  MAP[5][6] = MAP[5][7] = tcWoods;  // straight on costs 2 + 2 + 1
  EXPECT_EQ(FindPath(H(5, 5), H(5, 8), p), 4);
  const Hexes path = PathHexes();
  ASSERT_EQ(path.size(), 5u);
  EXPECT_EQ(path.front(), std::make_pair(5, 5));
  EXPECT_EQ(path.back(), std::make_pair(5, 8));
  for (size_t i = 1; i < path.size(); ++i) {
    EXPECT_EQ(TERR(MAP[path[i].first][path[i].second]), tcClear);
    EXPECT_EQ(Range(path[i - 1].first, path[i - 1].second, path[i].first, path[i].second), 1);
  }
}

TEST_F(Pathing, SameAndInvalidHexes) {
  const int s = Skel(5, 5);
  PATH[1] = H(9, 9);
  EXPECT_EQ(FindPath(H(5, 5), H(5, 5), s), 0);
  EXPECT_TRUE(COMPHNUM(PATH[0], H(5, 5)));
  EXPECT_EQ(PATH[1].x, 0);
  PATH[1] = H(9, 9);
  EXPECT_EQ(FindPath(THexNum{}, H(5, 5), s), -1);
  EXPECT_EQ(FindPath(H(5, 5), THexNum{39, 1}, s), -1);
  EXPECT_TRUE(COMPHNUM(PATH[1], H(9, 9)));  // left as it was
  EXPECT_EQ(plat.logs,
            (std::vector<std::string>{
                "ERROR! FindPath function got passed an the same hex h1 and h2 =5:5 and 5:5",
                "ERROR! FindPath function got passed invalid Hex =0:0 and 5:5",
                "ERROR! FindPath function got passed invalid Hex =5:5 and 39:1"}));
  EXPECT_EQ(plat.pumps, 0);
}

// A walled-off target: every reachable hex becomes one node and is expanded
// once, then no node is open. 407 hexes less the target and its six walls
// fill the table exactly; one more hex needs a 401st node.
TEST_F(Pathing, WalledOffTargetAndTheNodeTable) {
  struct Case {
    int xmax, ymax;
    const char* log;
  } cases[] = {
      {10, 10, nullptr},                                                            // 93 nodes
      {37, 11, nullptr},                                                            // 400 nodes
      {24, 17, "ERROR! MaxNodes Exceeded pathing between 1:1 and 12:6 by Unit:1"},  // 401
  };
  for (const Case& c : cases) {
    ClearMapOf(c.xmax, c.ymax);
    plat.ClearRecords();
    const int s = Skel(1, 1);
    Wall(c.log ? 12 : 5, c.log ? 6 : 5);
    const THexNum target = c.log ? H(12, 6) : H(5, 5);
    EXPECT_EQ(FindPath(H(1, 1), target, s), -1) << c.xmax;
    if (c.log) {
      EXPECT_EQ(plat.logs, std::vector<std::string>{c.log});
    } else {
      EXPECT_TRUE(plat.logs.empty()) << c.xmax;
      EXPECT_EQ(plat.pumps, c.xmax * c.ymax - 7 + 1) << c.xmax;
    }
  }
}

// At most 400 expansions happen, so the guard is reached only with a lower
// limit: the search gives up in the pass after the limit, not at it.
TEST_F(Pathing, ExpansionLimit) {
  const int s = Skel(5, 5);
  PathIterLimit = 2;
  EXPECT_EQ(FindPath(H(5, 5), H(5, 7), s), 2);  // two expansions, then the target
  PathIterLimit = 1;
  plat.ClearRecords();
  EXPECT_EQ(FindPath(H(5, 5), H(5, 7), s), -1);
  EXPECT_EQ(plat.logs, std::vector<std::string>{"ERROR! Exiting Pathfinder because Iters>1"});
  EXPECT_EQ(plat.pumps, 2);
}

// A one-hex corridor through mountains with another unit in it.
TEST_F(Pathing, CorridorBlockedByUndeadOnlyInTheSecondPass) {
  for (int x = 1; x <= XMAX; ++x)
    for (int y = 1; y <= YMAX; ++y)
      if (x != 5 || y > 8) MAP[x][y] = tcMountains;
  const int s = Skel(5, 1);
  const int blocker = Skel(5, 3);
  const Hexes corridor{{5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}};
  EXPECT_EQ(FindPath(H(5, 1), H(5, 6), s), 5);
  EXPECT_EQ(PathHexes(), corridor);
  NO_MOVE_THROUGH_UNITS = true;
  EXPECT_EQ(FindPath(H(5, 1), H(5, 6), s), -1);
  EXPECT_TRUE(plat.logs.empty());
  // The player's units never block the search.
  Troops[blocker].Active = false;
  UMAP[5][3] = 0;
  AddTroop(5, 3, utPikemen, "Pikemen");
  EXPECT_EQ(FindPath(H(5, 1), H(5, 6), s), 5);
  EXPECT_EQ(PathHexes(), corridor);
}

TEST_F(Pathing, SecondPassTargetTest) {
  Skel(5, 5);
  AddTroop(6, 6, utPikemen, "Pikemen");
  const int gone = Skel(7, 7);
  StateBrokenOnPurpose();
  Troops[gone].Active = false;  // UMAP still names it
  NO_MOVE_THROUGH_UNITS = true;
  EXPECT_TRUE(AITarHexFullandNoMoveThrough(H(5, 5)));
  EXPECT_FALSE(AITarHexFullandNoMoveThrough(H(6, 6)));
  EXPECT_FALSE(AITarHexFullandNoMoveThrough(H(7, 7)));
  EXPECT_FALSE(AITarHexFullandNoMoveThrough(H(8, 8)));
  NO_MOVE_THROUGH_UNITS = false;
  EXPECT_FALSE(AITarHexFullandNoMoveThrough(H(5, 5)));
}

TEST_F(Pathing, BuildPathReadsTheReachableHexes) {
  const int p = AddTroop(5, 5, utPikemen, "Pikemen").ID;
  MAP[5][6] = tcWoods;
  ASSERT_TRUE(CalcMovesForUnit(p, false));
  // Down through the woods costs 2 + 1; round by the clear side 1 + 1 + 1.
  EXPECT_EQ(BuildPath(H(5, 5), H(5, 7)), 3);
  const Hexes path = PathHexes();
  ASSERT_EQ(path.front(), std::make_pair(5, 5));
  ASSERT_EQ(path.back(), std::make_pair(5, 7));
  EXPECT_EQ(BuildPath(H(5, 5), H(5, 6)), 2);
  EXPECT_EQ(PathHexes(), (Hexes{{5, 5}, {5, 6}}));
  EXPECT_EQ(BuildPath(H(5, 5), H(5, 9)), 0);  // four away: not in the table
  EXPECT_EQ(PATH[1].x, 0);
  PATH[1] = H(5, 5);
  EXPECT_EQ(BuildPath(H(5, 5), THexNum{}), 0);
  EXPECT_TRUE(COMPHNUM(PATH[1], H(5, 5)));
}

TEST_F(Pathing, ReversePath) {
  ReversePath();  // empty: nothing to do
  EXPECT_EQ(PATH[1].x, 0);
  PATH[1] = H(3, 4);
  ReversePath();
  EXPECT_EQ(PathHexes(), (Hexes{{3, 4}}));
  PATH[2] = H(3, 5);
  PATH[3] = H(3, 6);
  ReversePath();
  EXPECT_EQ(PathHexes(), (Hexes{{3, 6}, {3, 5}, {3, 4}}));
  // A path that fills every entry has no terminator but is still reversed.
  for (int i = 1; i <= MAXPATHS; ++i) PATH[i] = H(1 + (i - 1) % 38, 1 + (i - 1) / 38);
  ReversePath();
  EXPECT_TRUE(COMPHNUM(PATH[1], H(1 + 399 % 38, 1 + 399 / 38)));
  EXPECT_TRUE(COMPHNUM(PATH[MAXPATHS], H(1, 1)));
}

}  // namespace
