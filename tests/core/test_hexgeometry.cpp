// Hex geometry over the whole 38 x 18 map as properties, plus hand-worked cases.
#include <gtest/gtest.h>

#include <queue>

#include "HexMap.h"
#include "TestPlatform.h"

namespace {

using HexGeometry = OpenMapTest;

std::string Entries(const TMHEX& m) {
  std::string s;
  for (const THexNum& h : m)
    s += "(" + std::to_string(h.x.Value()) + "," + std::to_string(h.y.Value()) + ")";
  return s;
}

// Direction i and its opposite: up/down, upper right/lower left, lower right/upper left.
int Opposite(int i) { return (i + 2) % 6 + 1; }

// For every hex, entry 0 of its table is the hex itself, and each on-map neighbour's table points
// back through the opposite direction. For example, Opposite(2) = (4 % 6) + 1 = 5 and Opposite(6)
// = (8 % 6) + 1 = 3, so the directions pair as 1-4, 2-5 and 3-6.
TEST_F(HexGeometry, NeighbourOfNeighbourInOppositeDirectionIsTheStart) {
  for (int x = 1; x <= XMAX; ++x)
    for (int y = 1; y <= YMAX; ++y) {
      const TMHEX m = GetMHEX(XYtoHexNum(x, y));
      ASSERT_TRUE(COMPHNUM(m[0], XYtoHexNum(x, y)));
      for (int i = 1; i <= 6; ++i) {
        // An x of 0 marks a direction that leaves the map. Such entries have no table of their
        // own, so they are skipped.
        if (m[i].x == 0) continue;
        const TMHEX back = GetMHEX(m[i]);
        EXPECT_TRUE(COMPHNUM(back[Opposite(i)], XYtoHexNum(x, y)))
            << x << ":" << y << " direction " << i;
        // The same step also checks Range: one table step is exactly one hex of distance.
        EXPECT_EQ(Range(x, y, m[i].x, m[i].y), 1);
      }
    }
}

// Range is checked against an independent breadth-first count of table steps from every start hex
// to every hex, 38 * 18 starts in all.
TEST_F(HexGeometry, RangeIsSymmetricAndEqualsBreadthFirstSteps) {
  for (int sx = 1; sx <= XMAX; ++sx)
    for (int sy = 1; sy <= YMAX; ++sy) {
      // Breadth-first walk from (sx, sy) over the whole map.
      std::vector<std::vector<int>> dist(XMAX + 1, std::vector<int>(YMAX + 1, -1));
      // Holds hexes that have been reached but whose neighbours have not yet been visited.
      std::queue<std::pair<int, int>> q;
      // A distance of -1 means the hex has not been reached yet; only the start hex begins at 0.
      dist[sx][sy] = 0;
      q.push({sx, sy});
      while (!q.empty()) {
        auto [x, y] = q.front();
        q.pop();
        const TMHEX m = GetMHEX(XYtoHexNum(x, y));
        for (int i = 1; i <= 6; ++i)
          if (m[i].x != 0 && dist[m[i].x][m[i].y] < 0) {
            // Breadth-first order expands hexes by increasing distance, so the first time a hex is
            // reached gives its shortest step count. Later arrivals are ignored by the -1 test.
            dist[m[i].x][m[i].y] = dist[x][y] + 1;
            q.push({m[i].x, m[i].y});
          }
      }
      for (int x = 1; x <= XMAX; ++x)
        for (int y = 1; y <= YMAX; ++y) {
          // This covers the start hex itself, which must have range 0.
          ASSERT_EQ(Range(sx, sy, x, y), dist[x][y]) << sx << ":" << sy << " to " << x << ":" << y;
          // Symmetry: the distance from A to B must equal the distance from B to A.
          ASSERT_EQ(Range(sx, sy, x, y), Range(x, y, sx, sy));
        }
    }
}

// The location type agrees with the tables on every hex of the map: equality,
// the on-map neighbours in GetMHEX's order, distance.
TEST_F(HexGeometry, LocationsAgreeWithTheTables) {
  for (int x = 1; x <= XMAX; ++x)
    for (int y = 1; y <= YMAX; ++y) {
      // The round trip through Num() and Of() must give back the same location.
      const THexLoc h{x, y};
      EXPECT_EQ(h, THexLoc::Of(h.Num()));
      std::string table;
      const TMHEX m = GetMHEX(XYtoHexNum(x, y));
      // Only on-map directions are collected, in table order 1..6. Neighbours() must therefore
      // skip the off-map directions and keep this order for the two strings to match.
      for (int i = 1; i <= 6; ++i)
        if (m[i].x != 0)
          table +=
              "(" + std::to_string(m[i].x.Value()) + "," + std::to_string(m[i].y.Value()) + ")";
      std::string listed;
      for (const THexLoc& n : h.Neighbours()) {
        listed += "(" + std::to_string(n.x) + "," + std::to_string(n.y) + ")";
        EXPECT_EQ(h.DistanceTo(n), 1);
      }
      EXPECT_EQ(listed, table) << x << ":" << y;
    }
  // Each of these fails one bound: the default value, column 0, column 39 and row 19.
  for (const THexLoc off : {THexLoc{}, THexLoc{0, 5}, THexLoc{39, 1}, THexLoc{1, 19}})
    EXPECT_FALSE(off.Valid()) << off.x << ":" << off.y;
  // Equality compares x with x and y with y, so swapping the two coordinates gives a different
  // hex.
  EXPECT_NE((THexLoc{5, 7}), (THexLoc{7, 5}));
  EXPECT_EQ((THexLoc{1, 1}).DistanceTo({38, 18}), Range(1, 1, 38, 18));
}

TEST_F(HexGeometry, NeighbourTablesAtTheCorner) {
  // The off-map entries are (0,0) except direction 5, which keeps y 1 with x 0. The tests treat an
  // entry as off the map by its x alone. Hex (2,1) has (3,1) upper right and (3,2) lower right,
  // which puts even columns half a hex below odd ones.
  EXPECT_EQ(Entries(GetMHEX(XYtoHexNum(1, 1))), "(1,1)(0,0)(0,0)(2,1)(1,2)(0,1)(0,0)");
  EXPECT_EQ(Entries(GetMHEX(XYtoHexNum(2, 1))), "(2,1)(0,0)(3,1)(3,2)(2,2)(1,2)(1,1)");
}

TEST_F(HexGeometry, NamedDistancesAndTexts) {
  struct Case {
    int x, y, x1, y1, range;
  } cases[] = {{1, 1, 2, 1, 1}, {1, 1, 2, 2, 2}, {2, 1, 1, 2, 1}, {5, 5, 9, 5, 4}, {5, 5, 5, 9, 4}};
  // The column shift shows here: (1,1) to (2,2) is 2 steps, while (2,1) to (1,2) is 1 step. Along
  // one row, (5,5) to (9,5) costs one step per column, so 4.
  for (const Case& c : cases) EXPECT_EQ(Range(c.x, c.y, c.x1, c.y1), c.range);
  EXPECT_EQ(HexNumToString(XYtoHexNum(5, 12)), "5:12");
  EXPECT_EQ(HexNumToString(XYtoHexNum(12, 3)), "12:3");
  // A coordinate off the map gives the zero hex.
  EXPECT_TRUE(COMPHNUM(XYtoHexNum(39, 1), THexNum{}));
  EXPECT_FALSE(ValidHex(0, 5));
  EXPECT_TRUE(ValidHex(38, 18));
}

// MouseHex turns a pixel into a hex, giving (0,0) for points on no hex, and leaves its result in
// HexCurs.
TEST_F(HexGeometry, MouseHexPoints) {
  struct Case {
    int px, py, x, y;
  } cases[] = {
      {40, 40, 1, 1},
      {100, 50, 2, 1},
      {130, 80, 3, 2},
      {0, 0, 0, 0},
      {100, 10, 0, 0},
      {-50, -3, 0, 0},  // negative coordinates count as 1: the off-map corner of
                        // (1,1)
      {-5, 36, 1, 1},
  };
  for (const Case& c : cases) {
    const THexNum h = MouseHex(c.px, c.py);
    EXPECT_EQ(h.x, c.x) << c.px << "," << c.py;
    EXPECT_EQ(h.y, c.y) << c.px << "," << c.py;
    // HexCurs follows every hit test, including those that land off the map.
    EXPECT_TRUE(COMPHNUM(HexCurs, h));
  }
}

// The flat-topped hexagon drawn in a 72 x 72 cell, as a polygon with corners
// (18,0), (54,0), (72,36), (54,72), (18,72), (0,36) in pixel-edge coordinates:
// a pixel belongs to it when its centre lies inside. Deliberately not the hit
// test's row arithmetic.
bool PixelInHexagon(int col, int row) {
  // The pixel is tested at its centre, as the comment above says.
  const double cx = col + 0.5, cy = row + 0.5;
  if (cy <= 0 || cy >= 72) return false;
  // The allowed half-width grows from about 18 at the top and bottom edges to 36 at cy = 36. That
  // last value is the full cell width at the middle row.
  return std::abs(cx - 36) < 18 + std::min(cy, 72 - cy) / 2;
}

TEST_F(HexGeometry, EveryPixelOfAHexagonMapsToItsHex) {
  // Hexes of both column parities, inside the map and along its edges.
  const THexNum hexes[] = {{1, 1},  {2, 1},   {3, 1},   {2, 5},  {3, 5}, {10, 9},
                           {11, 9}, {37, 18}, {38, 18}, {38, 1}, {1, 18}};
  for (const THexNum& h : hexes) {
    // HexOrigin gives the top-left corner of the hex's 72 x 72 cell.
    const TPoint o = HexOrigin(h.x, h.y);
    int pixels = 0;
    for (int row = 0; row < 72; ++row)
      for (int col = 0; col < 72; ++col) {
        if (!PixelInHexagon(col, row)) continue;
        ++pixels;
        const THexNum got = MouseHex(o.x + col, o.y + row);
        ASSERT_TRUE(COMPHNUM(got, h)) << "pixel " << col << "," << row << " of hex "
                                      << HexNumToString(h) << " maps to " << HexNumToString(got);
      }
    // 5184 - 1296 = 3888. The four cut-off corners are triangles 18 wide and 36 tall, each with an
    // area of 18 * 18.
    EXPECT_EQ(pixels, 72 * 72 - 4 * 18 * 18) << "the drawn hexagon's area";
  }
}

// Pixel rows 73r+71 and 73r+72 are compared across the map's width. r stops at 16, so the rows
// below the last row of hexes are not checked.
TEST_F(HexGeometry, LastPixelRowOfATileIsClassifiedLikeTheRowAbove) {
  for (int r = 0; r < 17; ++r)
    for (int px = 0; px < 38 * 56; ++px) {
      const THexNum above = MouseHex(px, 73 * r + 71);
      const THexNum last = MouseHex(px, 73 * r + 72);
      ASSERT_TRUE(COMPHNUM(last, above)) << px << " row " << r;
    }
}

TEST_F(HexGeometry, TheCentreOfEveryHexMapsToIt) {
  for (int x = 1; x <= XMAX; ++x)
    for (int y = 1; y <= YMAX; ++y) {
      const TPoint o = HexOrigin(x, y);
      // Adding 36 to the origin reaches the centre of the 72-pixel cell.
      const THexNum h = MouseHex(o.x + 36, o.y + 36);
      ASSERT_TRUE(COMPHNUM(h, XYtoHexNum(x, y))) << x << ":" << y;
    }
}

TEST_F(HexGeometry, UnitRangeNeedsBothUnitsOnTheMap) {
  Troops[1].x = 5, Troops[1].y = 5;
  Troops[2].x = 9, Troops[2].y = 5;
  // A column of 40 lies beyond the map's 38, so any range involving unit 3 fails with -1 in either
  // argument order.
  Troops[3].x = 40, Troops[3].y = 5;
  // Same value as Range(5, 5, 9, 5), one step per column.
  EXPECT_EQ(UnitRange(1, 2), 4);
  EXPECT_EQ(UnitRange(1, 3), -1);
  EXPECT_EQ(UnitRange(3, 1), -1);
}

}  // namespace
