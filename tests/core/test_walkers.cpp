// The two walkers: where the unit ends, what UMAP holds, the movement points
// left and the time the walk takes on the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "HexMap.h"
#include "Movement.h"
#include "Pictures.h"
#include "TestPlatform.h"
#include "UTroops.h"
#include "UnitTypes.h"

namespace {

using Hexes = std::vector<std::pair<int, int>>;

// Every test here starts on an open map from the fixture; the walkers read the unit to move from
// the first hex in PATH and follow the hexes after it.
class Walkers : public OpenMapTest {
 protected:
  void SetPath(const Hexes& hs) {
    // PATH is emptied first so that no hex from an earlier, longer path is left after the new one;
    // entries start at index 1.
    PATH = {};
    for (size_t i = 0; i < hs.size(); ++i) PATH[i + 1] = XYtoHexNum(hs[i].first, hs[i].second);
  }
  // Returns the unit's hex as a pair so it compares directly with a case's expected end.
  std::pair<int, int> At(int u) const { return {Troops[u].x, Troops[u].y}; }
};

TEST_F(Walkers, MoveUnitWalksTheWholePathAt200msAHex) {
  const int p = AddTroop(5, 5, utPikemen, "Pikemen").ID;
  SetPath({{5, 5}, {5, 6}, {5, 7}});
  MoveUnit();
  EXPECT_EQ(At(p), std::make_pair(5, 7));
  EXPECT_EQ(UMAP[5][7], p);
  EXPECT_EQ(UMAP[5][5], 0);
  EXPECT_EQ(UMAP[5][6], 0);
  EXPECT_EQ(Troops[p].MoveLeft, 3);  // the caller pays
  // One 200 ms pause per hex in the path, the start included: three hexes give three pauses and
  // 600 ms on the virtual clock.
  EXPECT_EQ(plat.sleeps, (std::vector<int>{200, 200, 200}));
  EXPECT_EQ(plat.clockMs, 600);
  EXPECT_EQ(CheckInvariants(), "");
}

TEST_F(Walkers, MoveUnitGivesAFriendBackItsHex) {
  const int p = AddTroop(5, 5, utPikemen, "Pikemen").ID;
  const int a = AddTroop(5, 6, utArchers, "Archers").ID;
  SetPath({{5, 5}, {5, 6}, {5, 7}, {5, 8}});
  // The archer on 5:6 is walked through, not displaced, so UMAP must hold it again once the
  // pikeman has passed; four hexes make 800 ms.
  MoveUnit();
  EXPECT_EQ(At(p), std::make_pair(5, 8));
  EXPECT_EQ(UMAP[5][6], a);
  EXPECT_EQ(UMAP[5][7], 0);
  EXPECT_EQ(plat.clockMs, 800);
  EXPECT_EQ(CheckInvariants(), "");
}

TEST_F(Walkers, NothingToWalk) {
  AddTroop(5, 5, utPikemen, "Pikemen");
  SetPath({});
  MoveUnit();
  AIMoveUnit();
  SetPath({{6, 6}, {6, 7}});  // no unit on the first hex
  MoveUnit();
  AIMoveUnit();
  // Neither walker draws or pauses when the path is empty or when its first hex holds no unit.
  EXPECT_TRUE(plat.draws.empty());
  EXPECT_TRUE(plat.sleeps.empty());
}

// Undead walks: each case gives the movers, the blockers, the path and what
// the walk leaves. Every step entered costs 14 pauses of 30 ms.
TEST_F(Walkers, AIMoveUnitStopsAndStepsBack) {
  struct Case {
    const char* name;
    UnitTypeCode type;
    int moveLeft;
    Hexes path;
    Hexes woods, skels, pikes;
    std::pair<int, int> end;
    int moveLeftAfter;
    int steps;
  } cases[] = {
      {"zombie through woods, out of points",
       utZombies,
       1,
       {{5, 5}, {5, 6}, {5, 7}},
       {{5, 6}},
       {},
       {},
       {5, 6},
       0,
       1},
      {"all the way", utSkeletons, 2, {{5, 5}, {5, 6}, {5, 7}}, {}, {}, {}, {5, 7}, 0, 2},
      {"zone of control takes the rest",
       utSkeletons,
       2,
       {{5, 5}, {5, 6}, {5, 7}},
       {},
       {},
       {{6, 6}},
       {5, 6},
       0,
       1},
      {"stops before a player's unit, keeps its points",
       utSkeletons,
       2,
       {{5, 5}, {5, 6}},
       {},
       {},
       {{5, 6}},
       {5, 5},
       2,
       0},
      {"steps back off another skeleton",
       utSkeletons,
       2,
       {{5, 5}, {5, 6}, {5, 7}},
       {},
       {{5, 7}},
       {},
       {5, 6},
       1,
       2},
      {"steps back to the start, all points back",
       utSkeletons,
       2,
       {{5, 5}, {5, 6}},
       {},
       {{5, 6}},
       {},
       {5, 5},
       2,
       1},
      // Out of points on a held hex: the first step back stays put and
      // refunds the hex before, the second leaves and refunds the start's.
      {"refund counts from the hex not entered",
       utSkeletons,
       2,
       {{5, 5}, {5, 6}, {5, 7}, {5, 8}},
       {},
       {{5, 7}},
       {},
       {5, 6},
       2,
       2},
      {"cannot pay the first step", utZombies, 0, {{5, 5}, {5, 6}}, {}, {}, {}, {5, 5}, 0, 0},
  };
  // Map, recorded draws, pauses and clock are reset for each case so the counts checked below
  // belong to that case alone.
  for (const Case& c : cases) {
    ClearMapOf(38, 18);
    plat.ClearRecords();
    plat.clockMs = 0;
    for (auto [x, y] : c.woods) MAP[x][y] = tcWoods;
    // The mover is added before any blocker, on the path's first hex, with its points set by the
    // case rather than by its type.
    const int u = AddTroop(c.path[0].first, c.path[0].second, c.type, "Mover").ID;
    Troops[u].MoveLeft = c.moveLeft;
    std::vector<int> others;
    for (auto [x, y] : c.skels) others.push_back(AddTroop(x, y, utSkeletons, "Skels").ID);
    for (auto [x, y] : c.pikes) others.push_back(AddTroop(x, y, utPikemen, "Pikemen").ID);
    SetPath(c.path);
    AIMoveUnit();
    EXPECT_EQ(At(u), c.end) << c.name;
    EXPECT_EQ(UMAP[c.end.first][c.end.second], u) << c.name;
    // The start is checked as free only when the mover ended elsewhere; when it stepped back to
    // the start, the check above already shows it there.
    if (c.end != c.path[0]) {
      EXPECT_EQ(UMAP[c.path[0].first][c.path[0].second], 0) << c.name;
    }
    EXPECT_EQ(Troops[u].MoveLeft, c.moveLeftAfter) << c.name;
    // Time follows the steps entered: two steps give 2 × 14 × 30 = 840 ms and 28 pauses.
    EXPECT_EQ(plat.clockMs, 14 * 30 * c.steps) << c.name;
    EXPECT_EQ(plat.sleeps.size(), 14u * c.steps) << c.name;
    // Every blocker still owns its hex, so a step back never leaves the mover's entry over another
    // unit's.
    for (int o : others) EXPECT_EQ(UMAP[Troops[o].x][Troops[o].y], o) << c.name;
    EXPECT_EQ(CheckInvariants(), "") << c.name;
    EXPECT_FALSE(plat.draws.empty()) << c.name;  // the hex is redrawn at least
    EXPECT_TRUE(RenderUnits) << c.name;
  }
}

// The blinking alternates the selection marker between the two hexes.
TEST_F(Walkers, AIMoveUnitBlinksBetweenTheHexes) {
  AddTroop(5, 5, utSkeletons, "Skels");
  SetPath({{5, 5}, {5, 6}});
  AIMoveUnit();
  const std::string marker = "image Hex " + std::to_string(HexPic::SelectMarker) + " @";
  std::vector<std::string> marks;
  for (const std::string& d : plat.draws)
    if (d.starts_with(marker)) marks.push_back(d.substr(marker.size()));
  std::vector<std::string> expected;
  // One step makes 14 pauses and the marker alternates, so it is drawn seven times on each hex,
  // the start first.
  for (int i = 0; i < 7; ++i) {
    expected.push_back("224,292");  // (5,5)
    expected.push_back("224,365");  // (5,6)
  }
  EXPECT_EQ(marks, expected);
}

TEST_F(Walkers, DisplaySpeedScalesThePause) {
  // Position 0 gives no pause, 100 keeps the 30 ms and 200 doubles it; the other pairs pin down
  // the rounding.
  const std::pair<int, int> cases[] = {
      {0, 0},  {100, 30}, {200, 60}, {1, 1}, {4, 2},  // 1.5 rounds to the even 2
      {14, 4},                                        // 4.5 rounds to the even 4
  };
  for (auto [position, ms] : cases) {
    plat.trackBars["TBDisplaySpeed"] = position;
    EXPECT_EQ(DisPC(30), ms) << position;
  }
  // At position 200 each pause is 60 ms, so two steps cost 2 × 14 × 60 = 1680 ms.
  plat.trackBars["TBDisplaySpeed"] = 200;
  AddTroop(5, 5, utSkeletons, "Skels");
  SetPath({{5, 5}, {5, 6}, {5, 7}});
  AIMoveUnit();
  EXPECT_EQ(plat.clockMs, 2 * 14 * 60);
}

}  // namespace
