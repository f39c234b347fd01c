// What one order of the player can cost in computation: path finding on the
// whole map, line of sight between every pair of hexes, and the reachable
// hexes of a unit with many points. Null platform, so waits, the event pump
// and drawing cost nothing. "per_frame" is how many calls fit in one 60 Hz
// frame (16.7 ms); the goal is at least 1 for whatever one order does.
#include <benchmark/benchmark.h>

#include "Game.h"
#include "HexMap.h"
#include "Movement.h"
#include "OpenMap.h"
#include "PerFrame.h"
#include "UTroops.h"

namespace {

// Baseline: the hex distance between every ordered pair of hexes (468 000).
void BM_RangeAllPairs(benchmark::State& state) {
  OpenMap(nullptr);
  PerFrame(state, [] {
    long sum = 0;
    for (int x1 = 1; x1 <= XMAX; ++x1)
      for (int y1 = 1; y1 <= YMAX; ++y1)
        for (int x2 = 1; x2 <= XMAX; ++x2)
          for (int y2 = 1; y2 <= YMAX; ++y2) sum += Range(x1, y1, x2, y2);
    benchmark::DoNotOptimize(sum);
  });
}
BENCHMARK(BM_RangeAllPairs)->Unit(benchmark::kMillisecond);

// Every ordered pair, with some woods so that walks also stop early.
void BM_CheckLOSAllPairs(benchmark::State& state) {
  OpenMap(nullptr);
  if (state.range(0))
    for (int x = 1; x <= XMAX; ++x)
      for (int y = 1; y <= YMAX; ++y)
        if ((x * 7 + y * 13) % 10 == 0) MAP[x][y] = tcWoods;
  PerFrame(state, [] {
    int seen = 0;
    for (int x1 = 1; x1 <= XMAX; ++x1)
      for (int y1 = 1; y1 <= YMAX; ++y1)
        for (int x2 = 1; x2 <= XMAX; ++x2)
          for (int y2 = 1; y2 <= YMAX; ++y2) seen += CheckLOS(x1, y1, x2, y2);
    benchmark::DoNotOptimize(seen);
  });
}
BENCHMARK(BM_CheckLOSAllPairs)->ArgName("woods")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A skeleton from one corner to the opposite one over open ground.
void BM_FindPathCornerToCorner(benchmark::State& state) {
  OpenMap(nullptr);
  const int s = AddTroop(1, 1, utSkeletons, "Skels").ID;
  PerFrame(state, [s] { benchmark::DoNotOptimize(FindPath({1, 1}, {38, 18}, s)); });
}
BENCHMARK(BM_FindPathCornerToCorner)->Unit(benchmark::kMicrosecond);

// The target ringed by mountains: the search fills all 400 nodes and gives up.
void BM_FindPathWalledOff(benchmark::State& state) {
  OpenMap(nullptr);
  const int s = AddTroop(1, 1, utSkeletons, "Skels").ID;
  const TMHEX m = GetMHEX({30, 12});
  for (int i = 1; i <= 6; ++i) MAP[m[i].x][m[i].y] = tcMountains;
  PerFrame(state, [s] { benchmark::DoNotOptimize(FindPath({1, 1}, {30, 12}, s)); });
}
BENCHMARK(BM_FindPathWalledOff)->Unit(benchmark::kMicrosecond);

// The reachable hexes of a unit with 30 points left in the middle of the map:
// more than the 400 entries of the table, marked as for a selection.
void BM_CalcMovesThirtyPoints(benchmark::State& state) {
  OpenMap(nullptr);
  const int u = AddTroop(19, 9, utCavalry, "Cavalry").ID;
  Troops[u].MoveLeft = 30;
  PerFrame(state, [u] { benchmark::DoNotOptimize(CalcMovesForUnit(u, true)); });
}
BENCHMARK(BM_CalcMovesThirtyPoints)->Unit(benchmark::kMicrosecond);

// Selecting a cavalry unit (6 points) in the middle of open ground: 127 hexes.
void BM_CalcMovesCavalryOpenGround(benchmark::State& state) {
  OpenMap(nullptr);
  const int u = AddTroop(19, 9, utCavalry, "Cavalry").ID;
  PerFrame(state, [u] { benchmark::DoNotOptimize(CalcMovesForUnit(u, true)); });
}
BENCHMARK(BM_CalcMovesCavalryOpenGround)->Unit(benchmark::kMicrosecond);

// The same on a new game's map, with its terrain, units and zones of control.
void BM_CalcMovesCavalryNewGame(benchmark::State& state) {
  OpenMap(nullptr);
  NewGame();
  int u = 0;
  for (int s = 1; s <= MaxUnit && u == 0; ++s)
    if (Troops[s].Active && Troops[s].UnitType == utCavalry) u = s;
  PerFrame(state, [u] { benchmark::DoNotOptimize(CalcMovesForUnit(u, true)); });
}
BENCHMARK(BM_CalcMovesCavalryNewGame)->Unit(benchmark::kMicrosecond);

}  // namespace
