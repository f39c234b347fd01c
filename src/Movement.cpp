// Movement costs and the reachable-hex flood of the selected unit.
#include "Movement.h"

#include "HexMap.h"
#include "UTroops.h"

namespace {

// Points to enter a terrain, by terrain code (rows) and unit type 1..9; 0 = may not enter.
constexpr int kMoveCost[11][10] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 0 unknown
    {0, 1, 1, 1, 1, 1, 1, 1, 1, 1},  // 1 Clear
    {0, 2, 2, 1, 1, 0, 2, 2, 2, 2},  // 2 Woods
    {0, 2, 2, 1, 1, 0, 2, 2, 2, 2},  // 3 Hills
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 4 Mountains
    {0, 0, 0, 1, 1, 0, 0, 0, 0, 0},  // 5 Swamp
    {0, 1, 1, 1, 1, 1, 1, 1, 1, 1},  // 6 Shrine
    {0, 1, 1, 1, 1, 1, 1, 1, 0, 1},  // 7 City
    {0, 1, 1, 1, 1, 1, 1, 1, 0, 1},  // 8 Village
    {0, 1, 1, 1, 1, 1, 1, 1, 1, 1},  // 9 Fields
    {0, 1, 1, 1, 1, 1, 1, 1, 1, 1},  // 10 Tower
};

}  // namespace

int MPCost(int UType, int x, int y) {
  if (!ValidHex(x, y)) return 0;
  const int code = TERR(MAP[x][y]);
  if (code > 10 || UType < 1 || UType > 9) return 0;
  return kMoveCost[code][UType];
}

int MoveCost(int Unum, int x, int y) {
  if (!ValidHex(x, y)) return 0;
  const int ufound = UnumInHex(x, y);
  if (ufound > 0 && Troops[ufound].Player != Troops[Unum].Player) return 0;
  return MPCost(Troops[Unum].UnitType, x, y);
}

namespace {

constexpr TColor clCostBack = 0x147814;  // RGB(20, 120, 20)
constexpr TColor clCostText = 0xFFFFFF;

void ShowCost(int x, int y, int cost) {
  ShowTextInHex(x, y, 25, 12, 12, std::to_string(cost), clCostBack, clCostText);
}

// The highest-numbered entry among 1..count whose hex is (x, y), or 0.
int FindNode(int count, int x, int y) {
  for (int i = count; i >= 1; --i)
    if (HexNodes[i].HexNum.x == x && HexNodes[i].HexNum.y == y) return i;
  return 0;
}

}  // namespace

// Floods outward in passes; entries added in a pass are first expanded in the
// next one, and the passes stop when one adds nothing. A hex in an enemy zone
// costs all remaining points, so nothing continues from it.
bool CalcMovesForUnit(int Unum, bool Show) {
  HexNodes = {};
  const TTroop& unit = Troops[Unum];
  if (!unit.Active) return false;
  const int mp = unit.MoveLeft;
  HexNodes[1].HexNum = UnitsHex(Unum);
  HexNodes[1].Open = true;
  int NodeMax = 1;

  for (bool added = true; added;) {
    added = false;
    const int n = NodeMax;
    for (int t = 1; t <= n; ++t) {
      const TMHEX m = GetMHEX(HexNodes[t].HexNum);
      for (int i = 1; i <= 6; ++i) {
        if (m[i].x == 0) continue;
        const int nx = m[i].x, ny = m[i].y;
        const int mc = MoveCost(Unum, nx, ny);
        if (mc <= 0) continue;
        const int NodePnt = FindNode(NodeMax, nx, ny);
        const int ZOC = IsHexInZOC(nx, ny, unit.Player);
        const int cost = HexNodes[t].H + mc;
        if (NodePnt > 0) {
          if (cost < HexNodes[NodePnt].H && ZOC == 0) {
            HexNodes[NodePnt].H = cost;
            HexNodes[NodePnt].ParNode = t;
            if (Show && UMAP[nx][ny] == 0) ShowCost(nx, ny, cost);
          }
          continue;
        }
        // A unit that could reach more than the table holds keeps the first 400.
        if (cost > mp || NodeMax >= MAXPATHS) continue;
        ++NodeMax;
        TPathNode& node = HexNodes[NodeMax];
        node.HexNum = m[i];
        node.ParNode = t;
        node.H = ZOC > 0 ? mp : cost;
        node.G = 0;
        node.Open = true;
        if (UMAP[nx][ny] == 0 && Show) {
          HighlightHex(nx, ny, 51);
          ShowCost(nx, ny, node.H);
        }
        added = true;
      }
    }
  }
  return true;
}

void ClearShownMoves() {
  if (!ShowingMoves) return;
  for (const TPathNode& node : HexNodes)
    if (node.Open) RenderHex(node.HexNum.x, node.HexNum.y);
}
