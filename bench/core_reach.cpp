// How long the reachable-hex flood of a selected unit takes, on the null
// platform so only computation is timed.
#include <benchmark/benchmark.h>

#include "Game.h"
#include "HexMap.h"
#include "Movement.h"
#include "UTroops.h"

namespace {

void OpenMap() {
  ResetGameState();
  XMAX = 38;
  YMAX = 18;
  AllocGrid(MAP, XMAX, YMAX);
  AllocGrid(UMAP, XMAX, YMAX);
  for (int x = 1; x <= XMAX; ++x)
    for (int y = 1; y <= YMAX; ++y) MAP[x][y] = tcClear;
  TroopsInit();
  Buildings.SetLength(MaxBuilding + 1);
}

// Cavalry (6 points) in the middle of open ground: 127 reachable hexes.
void BM_CalcMovesCavalryOpenGround(benchmark::State& state) {
  OpenMap();
  const int u = AddTroop(19, 9, 5, "Cavalry").ID;
  for (auto _ : state) benchmark::DoNotOptimize(CalcMovesForUnit(u, true));
}
BENCHMARK(BM_CalcMovesCavalryOpenGround);

// The same on a real new game's map, with its units and zones of control.
void BM_CalcMovesCavalryNewGame(benchmark::State& state) {
  ResetGameState();
  NewGame();
  int u = 0;
  for (int s = 1; s <= MaxUnit && u == 0; ++s)
    if (Troops[s].Active && Troops[s].UnitType == 5) u = s;
  for (auto _ : state) benchmark::DoNotOptimize(CalcMovesForUnit(u, true));
}
BENCHMARK(BM_CalcMovesCavalryNewGame);

}  // namespace
