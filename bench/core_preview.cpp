// What the hover line costs on each pointer move: an attack's preview (its
// refusal checks and the exact odds) and the widest spell preview (Rain of
// Fire over seven occupied hexes), beside the bare hover line of an empty hex
// as the baseline; and the overview's picture made anew, beside a full
// DrawMap on the null platform. "per_frame" is how many fit in 16.7 ms.
#include <benchmark/benchmark.h>

#include "Combat.h"
#include "Hover.h"
#include "MapView.h"
#include "OpenMap.h"
#include "Overview.h"
#include "PerFrame.h"

namespace {

NullPlatform gNull;

// The hero at (10,10) selected, swordmen (the most dice of the roster) next to
// a zombie, and undead all round (11,12) for the rain.
void Scene() {
  OpenMap(&gNull);
  const int hero = AddTroop(10, 10, utHero, "Oryn").ID;
  AddTroop(20, 5, utSwordmen, "S");
  AddTroop(20, 6, utZombies, "Z");
  const TMHEX around = GetMHEX(XYtoHexNum(11, 12));
  for (int i = 0; i <= 6; ++i) AddTroop(around[i].x, around[i].y, utSkeletons, "K");
  Uselected = hero;
  MyHero.Mana = 4;
}

void BM_HoverEmptyHex(benchmark::State& state) {
  Scene();
  Phase = MOVE;
  PerFrame(state, [] { benchmark::DoNotOptimize(HoverText(30, 15)); });
}
BENCHMARK(BM_HoverEmptyHex)->Unit(benchmark::kMicrosecond);

void BM_AttackPreview(benchmark::State& state) {
  Scene();
  Phase = MOVE;
  Uselected = UMAP[20][5];
  PerFrame(state, [] { benchmark::DoNotOptimize(HoverText(20, 6)); });
}
BENCHMARK(BM_AttackPreview)->Unit(benchmark::kMicrosecond);

void BM_RainOfFirePreview(benchmark::State& state) {
  Scene();
  Phase = CAST;
  MyHero.SpellBeingCast = spRainOfFire;
  PerFrame(state, [] { benchmark::DoNotOptimize(HoverText(11, 12)); });
}
BENCHMARK(BM_RainOfFirePreview)->Unit(benchmark::kMicrosecond);

void BM_DrawMapNull(benchmark::State& state) {
  Scene();
  PerFrame(state, [] { DrawMap(); });
}
BENCHMARK(BM_DrawMapNull)->Unit(benchmark::kMicrosecond);

void BM_PaintOverview(benchmark::State& state) {
  Scene();
  TOverview o;
  PerFrame(state, [&] { PaintOverview(o, 7); });
}
BENCHMARK(BM_PaintOverview)->Unit(benchmark::kMicrosecond);

}  // namespace
