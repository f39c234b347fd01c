// Map generation: terrain, villages, shrines and the City, and the hexes
// where new undead enter.
#include "MapGen.h"

#include "HexMap.h"
#include "MiscFunctions.h"

namespace {

bool IsVillageOrShrine(int x, int y) {
  const int c = TERR(MAP[x][y]);
  return c == tcVillage || c == tcShrine;
}

// Turns neighbour t (1..6) of a building into Fields unless a village or a
// shrine stands there.
void FieldAt(const TMHEX& m, int t) {
  const THexNum& n = m[t];
  if (!IsVillageOrShrine(n.x, n.y)) MAP[n.x][n.y] = tcFields;
}

}  // namespace

// The draws happen in a fixed order (terrain column by column, villages,
// shrines, city) so a seed always gives the same map.
void MapGen() {
  for (int x = 1; x <= XMAX; ++x)
    for (int y = 1; y <= YMAX; ++y) {
      const int r = DRoll(100);
      MAP[x][y] = r <= 80 ? tcClear : r <= 94 ? tcWoods : r <= 97 ? tcHills : tcSwamp;
    }

  for (int v = 0; v < MyScenario.StartVillages; ++v) {
    int x, y;
    do {
      x = DRoll(XMAX - 8) + 4;
      y = DRoll(YMAX - 8) + 4;
    } while (TERR(MAP[x][y]) == tcVillage);
    MAP[x][y] = tcVillage;
    const TMHEX m = GetMHEX(XYtoHexNum(x, y));
    if (DRoll(6) > 3) FieldAt(m, DRoll(6));
  }

  for (int s = 0; s < MyScenario.StartShrines; ++s) {
    int x, y;
    do {
      x = DRoll(XMAX - 12) + 6;
      y = DRoll(YMAX - 12) + 6;
    } while (IsVillageOrShrine(x, y));
    MAP[x][y] = tcShrine;
  }

  int x, y;
  do {
    x = DRoll(XMAX - 16) + 8;
    y = DRoll(YMAX - 16) + 8;
  } while (IsVillageOrShrine(x, y));
  MAP[x][y] = tcCity;
  const TMHEX m = GetMHEX(XYtoHexNum(x, y));
  const int n = DRoll(3);
  for (int i = 0; i < n; ++i) FieldAt(m, DRoll(6));
}

THexNum RandEntryHex(int MapSide) {
  if (MapSide == 0) MapSide = DRoll(4);
  switch (MapSide) {
    case 1:
      return {DRollBetween(1, XMAX), 1};
    case 2:
      return {XMAX, DRollBetween(1, YMAX)};
    case 3:
      return {DRollBetween(1, XMAX), YMAX};
    case 4:
      return {1, DRollBetween(1, YMAX)};
    default:
      return {1, 1};
  }
}
