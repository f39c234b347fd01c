// Saving and loading a game in its 50th turn (a seeded new game through 49
// End Turns of the core), each beside
// zlib's own raw deflate at level 2 and inflate of the same text, timed in
// turn in every iteration so that both see the same machine load. "ratio" is
// ours over zlib's (goal: at most 2). The file variants write to a Data
// folder under the system's temporary folder and include forcing the file to
// disk; the memory variants do the text and the container only.
#include <benchmark/benchmark.h>
#include <unistd.h>
// zlib names a type Byte, as the game does: keep its name out of the way.
#define ZLIB_CONST
#define Byte ZlibByte
#include <zlib.h>
#undef Byte

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "Game.h"
#include "Main.h"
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
  bool AskYesNo(std::string_view, std::string_view) override { return true; }
};
YesPlatform gYes;

// The soak player resets the game when it is done, so the turns are played
// here through the core's End Turn, the player standing still.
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

// Runs ours and zlib's in turn; the iteration time is ours.
template <typename Ours, typename Theirs>
void BesideZlib(benchmark::State& state, Ours ours, Theirs theirs) {
  double mine = 0, zlib = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    ours();
    const auto t1 = Clock::now();
    theirs();
    const auto t2 = Clock::now();
    mine += Micros(t1 - t0);
    zlib += Micros(t2 - t1);
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ours_us"] = mine / n;
  state.counters["zlib_us"] = zlib / n;
  state.counters["ratio"] = mine / zlib;
}

void Describe(benchmark::State& state, const std::string& text, std::size_t packed) {
  state.counters["lines"] = static_cast<double>(std::count(text.begin(), text.end(), '\n'));
  state.counters["text_bytes"] = static_cast<double>(text.size());
  state.counters["file_bytes"] = static_cast<double>(packed);
  state.counters["MaxUnit"] = MaxUnit;
}

void BM_SaveGameFile(benchmark::State& state) {
  Turn50Game();
  const std::string text = SaveGameText();
  BesideZlib(
      state, [] { benchmark::DoNotOptimize(SaveGame("bench.Oryn")); },
      [&] { benchmark::DoNotOptimize(ZlibDeflate(text)); });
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
      [&] { benchmark::DoNotOptimize(ZlibInflate(packed, text.size())); });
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
      [&] { benchmark::DoNotOptimize(ZlibInflate(packed, text.size())); });
  Describe(state, text, container.size());
}
BENCHMARK(BM_LoadGameMemory)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
