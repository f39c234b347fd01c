// Line of sight: the hexes the walk tests, in order, for the lines the game's
// rules name; the all-open property; and the range highlighting.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "HexMap.h"
#include "MapView.h"
#include "TestPlatform.h"
#include "UTroops.h"

namespace {

using Hexes = std::vector<std::pair<int, int>>;

class Los : public OpenMapTest {
 protected:
  // The cases treat woods as blocking, so every listed hex is turned to woods.
  void Block(const Hexes& hs) {
    for (auto [x, y] : hs) MAP[x][y] = tcWoods;
  }
  // Runs one walk and returns the hexes it tested.
  Hexes Walk(int x1, int y1, int x2, int y2, bool* seen) {
    std::vector<THexNum> trace;
    // The walk records every hex it tests into the vector while LosTrace points at it. The pointer
    // is cleared before the vector goes out of scope.
    LosTrace = &trace;
    *seen = CheckLOS(x1, y1, x2, y2);
    LosTrace = nullptr;
    Hexes out;
    for (const THexNum& h : trace) out.emplace_back(h.x, h.y);
    return out;
  }
};

struct WalkCase {
  const char* name;
  int x1, y1, x2, y2;
  Hexes blocked;
  Hexes tested;
  bool seen;
};

TEST_F(Los, WalksTestExactlyTheseHexes) {
  // A line that runs between two hexes tests both flanks and passes if either is open. In "off-map
  // flank blocks", (2,0) off the map counts as blocked, so closing (2,1) hides the target. The end
  // hexes are never tested.
  const WalkCase cases[] = {
      {"straight down", 5, 5, 5, 9, {}, {{5, 6}, {5, 7}, {5, 8}}, true},
      {"straight down, middle blocks", 5, 5, 5, 9, {{5, 7}}, {{5, 6}, {5, 7}}, false},
      {"ends never block", 5, 5, 5, 9, {{5, 5}, {5, 9}}, {{5, 6}, {5, 7}, {5, 8}}, true},
      {"level, upper flank open", 5, 5, 7, 5, {}, {{6, 4}}, true},
      {"level, lower flank open", 5, 5, 7, 5, {{6, 4}}, {{6, 4}, {6, 5}}, true},
      {"level, both flanks block", 5, 5, 7, 5, {{6, 4}, {6, 5}}, {{6, 4}, {6, 5}}, false},
      {"level, two steps", 5, 5, 9, 5, {}, {{6, 4}, {7, 5}, {8, 4}}, true},
      {"level, second pair", 5, 5, 9, 5, {{8, 4}}, {{6, 4}, {7, 5}, {8, 4}, {8, 5}}, true},
      {"corner, first open", 5, 5, 6, 6, {}, {{5, 6}}, true},
      {"corner, second open", 5, 5, 6, 6, {{5, 6}}, {{5, 6}, {6, 5}}, true},
      {"corner, both block", 5, 5, 6, 6, {{5, 6}, {6, 5}}, {{5, 6}, {6, 5}}, false},
      {"general", 5, 5, 8, 7, {}, {{6, 5}, {6, 6}, {7, 6}, {7, 7}}, true},
      {"general, long", 5, 5, 11, 8, {}, {{6, 5}, {7, 6}, {8, 6}, {9, 7}, {10, 7}}, true},
      {"truncation passes a touched corner",
       3,
       3,
       4,
       7,
       {},
       {{3, 4}, {3, 5}, {4, 5}, {3, 6}, {4, 6}},
       true},
      {"down the map", 1, 1, 2, 5, {}, {{1, 2}, {1, 3}, {2, 3}, {1, 4}, {2, 4}}, true},
      {"up the map", 2, 5, 1, 1, {}, {{2, 4}, {2, 3}, {1, 3}, {2, 2}, {1, 2}}, true},
      {"down, (1,4) hides", 1, 1, 2, 5, {{1, 4}}, {{1, 2}, {1, 3}, {2, 3}, {1, 4}}, false},
      {"up, (1,4) not on the way",
       2,
       5,
       1,
       1,
       {{1, 4}},
       {{2, 4}, {2, 3}, {1, 3}, {2, 2}, {1, 2}},
       true},
      {"off-map flank blocks", 1, 1, 3, 1, {{2, 1}}, {{2, 0}, {2, 1}}, false},
      {"off-map flank, other open", 1, 1, 3, 1, {}, {{2, 0}, {2, 1}}, true},
      {"itself", 7, 7, 7, 7, {{7, 7}}, {}, true},
  };
  for (const WalkCase& c : cases) {
    // Each case starts from an open map with only its own hexes blocked.
    ClearMapOf(38, 18);
    Block(c.blocked);
    bool seen = false;
    EXPECT_EQ(Walk(c.x1, c.y1, c.x2, c.y2, &seen), c.tested) << c.name;
    EXPECT_EQ(seen, c.seen) << c.name;
  }
}

TEST_F(Los, UnitsNeverBlockAndOffMapEndsNeverSee) {
  AddTroop(5, 7, utZombies, "Zombies");
  AddTroop(5, 6, utPikemen, "Pikemen");
  // Units standing on the line do not block sight.
  EXPECT_TRUE(CheckLOS(5, 5, 5, 9));
  // An end off the map, at column 0, column 39 or row 19, never sees.
  EXPECT_FALSE(CheckLOS(0, 5, 5, 9));
  EXPECT_FALSE(CheckLOS(5, 5, 39, 9));
  EXPECT_FALSE(CheckLOS(5, 5, 5, 19));
  MAP[5][7] = 12;  // a code outside the terrain table blocks
  EXPECT_FALSE(CheckLOS(5, 5, 5, 9));
  // These codes must leave the line open, and the codes in the next loop must block it.
  for (int code : {1, 5, 6, 9, 10}) {
    MAP[5][7] = code;
    EXPECT_TRUE(CheckLOS(5, 5, 5, 9)) << code;
  }
  for (int code : {2, 3, 4, 7, 8}) {
    MAP[5][7] = code;
    EXPECT_FALSE(CheckLOS(5, 5, 5, 9)) << code;
  }
}

// Whatever blocks, nothing lies between neighbours.
TEST_F(Los, NeighboursSeeEachOtherThroughMountains) {
  // Every hex is made mountains, which would block any walk that tested a hex between two
  // neighbours.
  for (int x = 1; x <= XMAX; ++x)
    for (int y = 1; y <= YMAX; ++y) MAP[x][y] = tcMountains;
  for (int x = 1; x <= XMAX; ++x)
    for (int y = 1; y <= YMAX; ++y) {
      const TMHEX m = GetMHEX(XYtoHexNum(x, y));
      for (int i = 1; i <= 6; ++i)
        if (m[i].x != 0) {
          ASSERT_TRUE(CheckLOS(x, y, m[i].x, m[i].y)) << x << ":" << y << " " << i;
        }
    }
}

// The walk reaches every target without stepping off the map: any stray step
// would test an invalid hex and fail.
TEST_F(Los, OnAnOpenMapEveryHexSeesEveryOther) {
  // All 684 * 684 pairs are checked. Only the first five failures are printed, and the total is
  // compared at the end.
  int failures = 0;
  for (int x1 = 1; x1 <= XMAX; ++x1)
    for (int y1 = 1; y1 <= YMAX; ++y1)
      for (int x2 = 1; x2 <= XMAX; ++x2)
        for (int y2 = 1; y2 <= YMAX; ++y2)
          if (!CheckLOS(x1, y1, x2, y2) && ++failures <= 5)
            ADD_FAILURE() << x1 << ":" << y1 << " -> " << x2 << ":" << y2;
  EXPECT_EQ(failures, 0);
}

// Returns the positions after "@" of every draw record of the given hex image.
std::set<std::string> Marked(const std::vector<std::string>& draws, int image) {
  std::set<std::string> out;
  const std::string prefix = "image Hex " + std::to_string(image) + " @";
  for (const std::string& d : draws)
    if (d.rfind(prefix, 0) == 0) out.insert(d.substr(prefix.size()));
  return out;
}

// Formats a hex's pixel origin the way the draw records write it.
std::string At(int x, int y) {
  const TPoint o = HexOrigin(x, y);
  return std::to_string(o.x) + "," + std::to_string(o.y);
}

TEST_F(Los, HighlightMarksHexesInRangeAndSight) {
  // Hills on (5,6) hide (5,7) straight behind them; the corner lines past
  // them to (4,6) and (6,6) go by the open flank, and (5,6) itself is a neighbour.
  MAP[5][6] = tcHills;
  // Marks with image 51 every hex within range 2 of (5,5) that is also in sight.
  HighlightRangeAndLosHexes(5, 5, 2, 51, true);
  std::set<std::string> expected;
  for (int x = 3; x <= 7; ++x)
    for (int y = 3; y <= 7; ++y)
      if (Range(5, 5, x, y) <= 2 && !(x == 5 && y == 7)) expected.insert(At(x, y));
  // Range 2 covers 1 + 6 + 12 = 19 hexes, and (5,7) is hidden, so 18 remain.
  EXPECT_EQ(expected.size(), 18u);
  EXPECT_EQ(Marked(plat.draws, 51), expected);
  EXPECT_EQ(plat.presents, 0);  // the caller presents
}

TEST_F(Los, HighlightAtTheEdgeAndWithRangeZero) {
  HighlightRangeAndLosHexes(1, 1, 1, 51, true);
  // At the corner, range 1 covers (1,1) and only its two on-map neighbours.
  EXPECT_EQ(Marked(plat.draws, 51), (std::set<std::string>{At(1, 1), At(1, 2), At(2, 1)}));
  plat.ClearRecords();
  HighlightRangeAndLosHexes(9, 9, 0, 51, true);
  // Range 0 marks only the centre hex.
  EXPECT_EQ(plat.draws, std::vector<std::string>{"image Hex 51 @" + At(9, 9)});
}

// Clearing redraws the whole square on the map, marked or not.
TEST_F(Los, ClearingRedrawsEveryValidHexOfTheSquare) {
  // Clearing around (1,2) at range 2 spans columns -1..3 and rows 0..4. Clipped to the map this is
  // 3 columns by 4 rows, giving 12 terrain draws.
  HighlightRangeAndLosHexes(1, 2, 2, 51, false);
  std::set<std::string> terrain;
  for (const std::string& d : plat.draws) terrain.insert(d.substr(d.find('@') + 1));
  std::set<std::string> expected;
  for (int x = 1; x <= 3; ++x)
    for (int y = 1; y <= 4; ++y) expected.insert(At(x, y));
  EXPECT_EQ(terrain, expected);
  EXPECT_EQ(plat.draws.size(), 12u);
}

}  // namespace
