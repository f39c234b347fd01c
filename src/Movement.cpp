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

bool CalcMovesForUnit(int, bool) { return false; }

void ClearShownMoves() {}
