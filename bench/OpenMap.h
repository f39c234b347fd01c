// The benchmarks' empty battlefield: a 38 x 18 map of clear ground with empty
// rosters, so a figure measures the order and not the map that happens to
// come out of generation.
#pragma once

#include "Game.h"
#include "HexMap.h"
#include "UTroops.h"

inline void OpenMap(Platform* platform) {
  ResetGameState();
  SetPlatform(platform);
  XMAX = 38;
  YMAX = 18;
  AllocGrid(MAP, XMAX, YMAX);
  AllocGrid(UMAP, XMAX, YMAX);
  for (int x = 1; x <= XMAX; ++x)
    for (int y = 1; y <= YMAX; ++y) MAP[x][y] = tcClear;
  TroopsInit();
  Buildings.SetLength(MaxBuilding + 1);
}
