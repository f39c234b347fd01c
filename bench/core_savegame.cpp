// Saving and loading a game in its 50th turn (a seeded new game through 49
// End Turns of the core), each beside
// zlib's own raw deflate at level 2 and inflate of the same text, timed in
// turn in every iteration so that both see the same machine load. "ratio" is
// ours over zlib's; the guard is a save and a load in memory each well under
// one 60 Hz frame (16.7 ms). The file variants write to a Data
// folder under the system's temporary folder and include forcing the file to
// disk; the memory variants do the text and the container only. A load ends
// with the redraw of the whole map: "redraw_us" is that redraw timed alone and
// "ratio_without_redraw" the ratio without it; "sync_us" and
// "ratio_without_sync" do the same for a save's forcing to disk.
#include <benchmark/benchmark.h>
#include <unistd.h>
// zlib names a type Byte, as the game does: keep its name out of the way.
#define ZLIB_CONST
#define Byte ZlibByte
#include <zlib.h>
#undef Byte

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Game.h"
#include "HexMap.h"
#include "Main.h"
#include "MapView.h"
#include "MiscFunctions.h"
#include "PasZip.h"
#include "Platform.h"
#include "SaveGame.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Answers Yes to the overwrite question; everything else does nothing.
class YesPlatform : public NullPlatform {
 public:
  bool AskYesNo(std::string_view, std::string_view, YesNoDefault) override { return true; }
};
YesPlatform gYes;

// The soak player resets the game when it is done, so the turns are played
// here through the core's End Turn, the player standing still. The undead
// end the game on the way, and a lost game is neither saved nor loaded: the
// fallen hero stands up again on a free clear hex, so that what is timed is
// the state of a 50-turn game.
void Turn50Game() {
  ResetGameState();
  SetPlatform(&gYes);
  const fs::path root = fs::temp_directory_path() / ("oryn_bench_" + std::to_string(getpid()));
  fs::create_directories(root / "Data");
  RootDir = root.string();
  SeedRandom(50);
  RenderUnits = true;
  NewGame();
  while (TurnNumber < 50) NewTurn();
  MyGameStats.GameOver = false;
  TTroop& hero = Troops[MyHero.UN];
  for (int x = 1; x <= XMAX && !hero.Active; ++x)
    for (int y = 1; y <= YMAX && !hero.Active; ++y)
      if (UMAP[x][y] == 0 && TERR(MAP[x][y]) == tcClear) {
        hero.Active = true;
        hero.Hp = hero.MaxHp.Value();
        hero.x = x;
        hero.y = y;
        UMAP[x][y] = MyHero.UN;
      }
  if (const std::string broken = CheckInvariants(); !broken.empty()) {
    std::fprintf(stderr, "no live game to time: %s\n", broken.c_str());
    std::abort();
  }
}

std::vector<uint8_t> ZlibDeflate(const std::string& text) {
  std::vector<uint8_t> out(text.size() + text.size() / 10 + 64);
  z_stream zs{};
  deflateInit2(&zs, 2, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
  zs.next_in = reinterpret_cast<const Bytef*>(text.data());
  zs.avail_in = static_cast<uInt>(text.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

std::string ZlibInflate(const std::vector<uint8_t>& packed, std::size_t size) {
  std::string out(size, '\0');
  z_stream zs{};
  inflateInit2(&zs, -15);
  zs.next_in = packed.data();
  zs.avail_in = static_cast<uInt>(packed.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  inflate(&zs, Z_FINISH);
  inflateEnd(&zs);
  return out;
}

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// Runs ours and zlib's in turn; the iteration time is ours. A named part
// (called after ours, outside every timing) gives the microseconds of ours
// that went to one piece of it, so the ratio can be quoted without it too.
template <typename Ours, typename Theirs, typename Part>
void BesideZlib(benchmark::State& state, Ours ours, Theirs theirs, const std::string& part,
                Part partMicros) {
  double mine = 0, zlib = 0, within = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    ours();
    const auto t1 = Clock::now();
    if (!part.empty()) within += partMicros();
    const auto t2 = Clock::now();
    theirs();
    const auto t3 = Clock::now();
    mine += Micros(t1 - t0);
    zlib += Micros(t3 - t2);
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ours_us"] = mine / n;
  state.counters["zlib_us"] = zlib / n;
  state.counters["ratio"] = mine / zlib;
  if (part.empty()) return;
  state.counters[part + "_us"] = within / n;
  state.counters["ratio_without_" + part] = (mine - within) / zlib;
}

template <typename Ours, typename Theirs>
void BesideZlib(benchmark::State& state, Ours ours, Theirs theirs) {
  BesideZlib(state, ours, theirs, "", [] { return 0.0; });
}

// The redraw a load ends with (the whole map, then the display), timed alone.
double RedrawMicros() {
  const auto t0 = Clock::now();
  DrawMap();
  UpdateDisplay();
  return Micros(Clock::now() - t0);
}

// Forcing the saved file and its folder to disk: from the "flush" step to
// the end of the save (the file's fsync and close, the rename, the folder's
// fsync).
struct SyncClock {
  Clock::time_point flush;
  SyncClock() {
    SaveStepHook = [this](std::string_view step) {
      if (step == "flush") flush = Clock::now();
      return true;
    };
  }
  ~SyncClock() { SaveStepHook = nullptr; }
  double Micros(Clock::time_point end) const {
    return std::chrono::duration<double, std::micro>(end - flush).count();
  }
};

void Describe(benchmark::State& state, const std::string& text, std::size_t packed) {
  state.counters["lines"] = static_cast<double>(std::count(text.begin(), text.end(), '\n'));
  state.counters["text_bytes"] = static_cast<double>(text.size());
  state.counters["file_bytes"] = static_cast<double>(packed);
  state.counters["MaxUnit"] = MaxUnit;
}

void BM_SaveGameFile(benchmark::State& state) {
  Turn50Game();
  const std::string text = SaveGameText();
  SyncClock sync;
  Clock::time_point end;
  BesideZlib(
      state,
      [&] {
        benchmark::DoNotOptimize(SaveGame("bench.Oryn"));
        end = Clock::now();
      },
      [&] { benchmark::DoNotOptimize(ZlibDeflate(text)); }, "sync",
      [&] { return sync.Micros(end); });
  Describe(state, text, fs::file_size(fs::path(RootDir) / "Data" / "bench.Oryn"));
}
BENCHMARK(BM_SaveGameFile)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_SaveGameMemory(benchmark::State& state) {
  Turn50Game();
  const std::string text = SaveGameText();
  std::vector<uint8_t> container;
  BesideZlib(
      state,
      [&] {
        const std::string t = SaveGameText();
        PackContainer(reinterpret_cast<const uint8_t*>(t.data()), t.size(), container);
      },
      [&] { benchmark::DoNotOptimize(ZlibDeflate(text)); });
  Describe(state, text, container.size());
}
BENCHMARK(BM_SaveGameMemory)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_LoadGameFile(benchmark::State& state) {
  Turn50Game();
  const std::string text = SaveGameText();
  SaveGame("bench.Oryn");
  const std::vector<uint8_t> packed = ZlibDeflate(text);
  BesideZlib(
      state, [] { benchmark::DoNotOptimize(LoadGame("bench.Oryn")); },
      [&] { benchmark::DoNotOptimize(ZlibInflate(packed, text.size())); }, "redraw", RedrawMicros);
  Describe(state, text, packed.size() + 12);
}
BENCHMARK(BM_LoadGameFile)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_LoadGameMemory(benchmark::State& state) {
  Turn50Game();
  const std::string text = SaveGameText();
  std::vector<uint8_t> container;
  PackContainer(reinterpret_cast<const uint8_t*>(text.data()), text.size(), container);
  const std::vector<uint8_t> packed = ZlibDeflate(text);
  BesideZlib(
      state, [&] { benchmark::DoNotOptimize(LoadGameContainer(container)); },
      [&] { benchmark::DoNotOptimize(ZlibInflate(packed, text.size())); }, "redraw", RedrawMicros);
  Describe(state, text, container.size());
}
BENCHMARK(BM_LoadGameMemory)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
