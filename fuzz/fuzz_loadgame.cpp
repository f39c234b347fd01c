// libFuzzer target for loading saved games. The first byte chooses how the
// rest reaches the loader: as the saved-game text, wrapped in a valid
// container (so the bytes get past the checksum to the reader), or as a whole
// container as it stands. A refused input must leave the whole game state as
// it was; an accepted one must keep every invariant and save back to a text
// that loads to itself.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Game.h"
#include "Main.h"
#include "MiscFunctions.h"
#include "PasZip.h"
#include "SaveGame.h"
#include "StateDump.h"
#include "Story.h"
#include "UTroops.h"
#include "UnitTypes.h"

namespace {

// A small game, so that every input's before-and-after comparison is cheap:
// a 5 x 4 map with a village, the hero and an undead unit.
std::string BaselineText() {
  ResetGameState();
  XMAX = 5;
  YMAX = 4;
  AllocGrid(MAP, XMAX, YMAX);
  AllocGrid(UMAP, XMAX, YMAX);
  for (int x = 1; x <= XMAX; ++x)
    for (int y = 1; y <= YMAX; ++y) MAP[x][y] = 1;
  MAP[3][2] = 8;  // a village
  Troops.SetLength(7);
  MaxUnit = 6;
  Buildings.SetLength(MaxBuilding + 1);
  AddBuilding(3, 2, btVillage, "Village");
  AddTroop(2, 2, utHero, "Hero");
  AddTroop(4, 3, utSkeletons, "Skels");
  MyScenario.Name = "Basic Game";
  TurnNumber = 3;
  GOLD = 25;
  // A story of three turns, so that the corpus starts with story lines.
  GameStory = {{1, 0, 10, 1, 1}, {2, 4, 18, 1, 2}};
  RecordTurn();
  return SaveGameText();
}

// The small game as a load leaves it, kept whole so that an accepted input
// can be undone by copying instead of by loading again.
struct Baseline {
  std::string text, dump;
  Integer turn = 0, xmax = 0, ymax = 0, maxUnit = 0, gold = 0;
  TGrid map, umap;
  Array<TTroop> troops;
  Array<TBuilding> buildings;
  TScenario scenario;
  THero hero;
  TGameStats stats;
  std::vector<TStoryTurn> story;
  Baseline() {
    text = BaselineText();
    if (!LoadGameText(text)) abort();
    dump = DumpGameState();
    turn = TurnNumber, xmax = XMAX, ymax = YMAX, maxUnit = MaxUnit, gold = GOLD;
    map = MAP, umap = UMAP, troops = Troops, buildings = Buildings;
    scenario = MyScenario, hero = MyHero, stats = MyGameStats, story = GameStory;
  }
  void Restore() const {
    TurnNumber = turn, XMAX = xmax, YMAX = ymax, MaxUnit = maxUnit, GOLD = gold;
    MAP = map, UMAP = umap, Troops = troops, Buildings = buildings;
    MyScenario = scenario, MyHero = hero, MyGameStats = stats, GameStory = story;
  }
};

const Baseline& Base() {
  static const Baseline base;
  return base;
}

void Fail(const char* why, const std::string& detail) {
  std::fprintf(stderr, "fuzz_loadgame: %s %s\n", why, detail.c_str());
  abort();
}

// A container around the bytes made of stored deflate blocks: as valid as a
// compressed one for the loader, and much cheaper to build for every input.
std::vector<uint8_t> StoredContainer(const uint8_t* data, size_t len) {
  std::vector<uint8_t> c(12);
  for (int i = 0; i < 8; ++i) c[i] = static_cast<uint8_t>(static_cast<uint64_t>(len) >> (8 * i));
  const uint32_t crc = ~UpdateCrc32(0xFFFFFFFFu, data, static_cast<int32_t>(len));
  for (int i = 0; i < 4; ++i) c[8 + i] = static_cast<uint8_t>(crc >> (8 * i));
  size_t at = 0;
  do {
    const size_t n = std::min<size_t>(len - at, 65535);
    const bool last = at + n == len;
    c.push_back(last ? 1 : 0);
    c.push_back(static_cast<uint8_t>(n));
    c.push_back(static_cast<uint8_t>(n >> 8));
    c.push_back(static_cast<uint8_t>(~n));
    c.push_back(static_cast<uint8_t>(~n >> 8));
    c.insert(c.end(), data + at, data + at + n);
    at += n;
  } while (at < len);
  return c;
}

void WriteSeed(const std::filesystem::path& file, uint8_t mode, const std::vector<uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.put(static_cast<char>(mode));
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

}  // namespace

// With ORYN_FUZZ_SEEDS naming a folder, writes the starting corpus there: the
// small game as text and as a container, and a saved new game as text.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* folder = std::getenv("ORYN_FUZZ_SEEDS");
  if (folder == nullptr) return 0;
  const std::filesystem::path dir(folder);
  std::filesystem::create_directories(dir);
  const std::string small = BaselineText();
  std::vector<uint8_t> container;
  PackContainer(reinterpret_cast<const uint8_t*>(small.data()), small.size(), container);
  WriteSeed(dir / "small_text", 0, Bytes(small));
  WriteSeed(dir / "small_container", 1, container);
  ResetGameState();
  SeedRandom(1);
  NewGame();
  WriteSeed(dir / "new_game_text", 0, Bytes(SaveGameText()));
  ResetGameState();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Baseline& base = Base();
  if (size == 0) return 0;
  const bool raw = data[0] & 1;
  std::vector<uint8_t> container;
  if (raw) {
    container.assign(data + 1, data + size);
  } else {
    if (size == 1) return 0;  // nothing to wrap
    container = StoredContainer(data + 1, size - 1);
  }
  if (!LoadGameContainer(container)) {
    if (const std::string d = FirstDifference(DumpGameState(), base.dump); !d.empty())
      Fail("a refused input changed the game:", d);
    return 0;
  }
  if (const std::string e = CheckInvariants(); !e.empty()) Fail("an accepted game is broken:", e);
  const std::string again = SaveGameText();
  if (!LoadGameText(again) || SaveGameText() != again) Fail("an accepted game does not reload", "");
  base.Restore();  // back to the small game for the next input
  return 0;
}
