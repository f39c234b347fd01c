// What End Turn costs in computation: the undead's turn with 100 undead on a
// new game's map, the whole turn cycle around it, and the target table built
// full. Null platform with the display speed at 0, so pauses, the event pump
// and drawing cost nothing. Each run starts from the same saved state.
#include <benchmark/benchmark.h>

#include "AI.h"
#include "Game.h"
#include "HexMap.h"
#include "MiscFunctions.h"
#include "Movement.h"
#include "OpenMap.h"
#include "UTroops.h"
#include "UnitTypes.h"

namespace {

// The null platform with the display-speed track bar at 0 (fastest).
class FastPlatform : public NullPlatform {
 public:
  int TrackBarPosition(std::string_view) override { return 0; }
};
FastPlatform gFast;

// Everything a turn changes, to put back before each run.
struct Snapshot {
  TGrid map, umap;
  Array<TTroop> troops;
  Array<TBuilding> buildings;
  Integer maxUnit, gold, turn;
  TGameStats stats;
  THero hero;
  void Take() {
    map = MAP, umap = UMAP, troops = Troops, buildings = Buildings;
    maxUnit = MaxUnit, gold = GOLD, turn = TurnNumber, stats = MyGameStats, hero = MyHero;
  }
  void Restore() const {
    MAP = map, UMAP = umap, Troops = troops, Buildings = buildings;
    MaxUnit = maxUnit, GOLD = gold, TurnNumber = turn, MyGameStats = stats, MyHero = hero;
    Phase = MOVE;
  }
};

// A new game (seed 7) with undead added on free walkable hexes up to `undead`.
Snapshot NewGameWithUndead(int undead) {
  ResetGameState();
  SetPlatform(&gFast);
  SeedRandom(7);
  RenderUnits = true;
  NewGame();
  int have = 0;
  for (int u = 1; u <= MaxUnit; ++u) have += Troops[u].Active && !Troops[u].Player;
  while (have < undead) {
    const int x = DRoll(XMAX), y = DRoll(YMAX);
    if (UnumInHex(x, y) || BuildingInHex(x, y) || MPCost(utSkeletons, x, y) == 0) continue;
    AddTroop(x, y, have % 3 == 0 ? utZombies : utSkeletons, "Undead");
    ++have;
  }
  Snapshot s;
  s.Take();
  return s;
}

// The undead that stand elsewhere after the turn, so a figure is known to
// include the marching.
int MovedUndead(const Snapshot& before) {
  int moved = 0;
  for (int u = 1; u <= MaxUnit; ++u) {
    const TTroop& t = Troops[u];
    const TTroop& b = before.troops[u];
    moved += t.Active && !t.Player && (t.x != b.x || t.y != b.y);
  }
  return moved;
}

// Times `turn` from the same state each run: a new game with 100 undead.
template <typename Turn>
void TimeFromNewGameWith100Undead(benchmark::State& state, Turn turn) {
  const Snapshot start = NewGameWithUndead(100);
  for (auto _ : state) {
    state.PauseTiming();
    start.Restore();
    SeedRandom(11);
    state.ResumeTiming();
    turn();
  }
  state.counters["moved"] = MovedUndead(start);
  SetPlatform(nullptr);
}

void BM_UndeadTurn100(benchmark::State& state) { TimeFromNewGameWith100Undead(state, UndeadTurn); }
BENCHMARK(BM_UndeadTurn100)->Unit(benchmark::kMillisecond);

// The whole End Turn: repairs, the undead's turn, upkeep, arrivals, income.
void BM_NewTurn100(benchmark::State& state) { TimeFromNewGameWith100Undead(state, NewTurn); }
BENCHMARK(BM_NewTurn100)->Unit(benchmark::kMillisecond);

// A full table: 50 buildings and 60 of the player's units on open ground, so
// slot 99 is overwritten and the sort runs its longest.
void BM_SetTargetsFull(benchmark::State& state) {
  OpenMap(&gFast);
  // Highest scores first, so the sort has the most to do.
  for (int b = 0; b < MaxBuilding; ++b) {
    MAP[1 + b % 38][1 + b / 38] = tcShrine;
    AddBuilding(1 + b % 38, 1 + b / 38, btShrine, "Shrine");
  }
  for (int i = 0; i < 60; ++i) AddTroop(1 + i % 38, 5 + i / 38, utSwordmen, "Swordmen");
  for (auto _ : state) {
    SetTargets();
    benchmark::DoNotOptimize(Targets[1].Score);
  }
  SetPlatform(nullptr);
}
BENCHMARK(BM_SetTargetsFull)->Unit(benchmark::kMicrosecond);

}  // namespace
