// A whole game of the careful player (tests/soak/Bot.cpp): 200 End Turns on
// the test platform with the display speed at 0, a lost game replaced by a
// new one from the game-over dialog, every handler followed by the
// invariant check. The random soak player's 200 turns of the same seed are
// the baseline of the same run.
#include <benchmark/benchmark.h>

#include "SoakPlayer.h"

namespace {

constexpr unsigned kSeed = 7;
constexpr int kTurns = 200;

void BM_Game200Turns(benchmark::State& state) {
  const bool bot = state.range(0) != 0;
  SoakResult r;
  for (auto _ : state) {
    SoakOptions o;
    o.seed = kSeed;
    o.maxTurns = kTurns;
    o.bot = bot;
    o.pumpPressPercent = 0;
    r = PlaySoakGame(o);
    benchmark::DoNotOptimize(r.handlers);
  }
  state.SetLabel(bot ? "bot" : "random player");
  state.counters["handlers"] = r.handlers;
  state.counters["games"] = r.gamesLost + 1;
  state.counters["turns"] = r.turnsPlayed;
}
BENCHMARK(BM_Game200Turns)->ArgName("bot")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
