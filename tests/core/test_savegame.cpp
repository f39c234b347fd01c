// Saving and loading games: the text layout, round trips, damaged and
// malformed files refused with the game untouched, the player's files
// beside a save left alone, a save that fails half-way keeping the old file,
// and the options dialog's buttons on the core side.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Combat.h"
#include "Game.h"
#include "MapView.h"
#include "MiscFunctions.h"
#include "Options.h"
#include "PasZip.h"
#include "Pictures.h"
#include "SaveGame.h"
#include "StateDump.h"
#include "Story.h"
#include "TestPlatform.h"
#include "UTroops.h"
#include "UnitTypes.h"

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Lines = std::vector<std::string>;
using namespace std::string_view_literals;

namespace {

Lines SplitLines(const std::string& text) {
  Lines out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) {
      out.push_back(text.substr(at));
      break;
    }
    out.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return out;
}

std::string JoinLines(const Lines& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

Bytes ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& p, const Bytes& b) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

void WriteText(const fs::path& p, const std::string& s) {
  WriteBytes(p, Bytes(s.begin(), s.end()));
}

Bytes Pack(const std::string& text) {
  Bytes c;
  EXPECT_TRUE(PackContainer(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), c));
  return c;
}

std::set<std::string> FilesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

// The statistics section after the design's lines: its marker and three
// keys, then the story's lines.
constexpr std::size_t kSectionLines = 4;

// A save without the statistics section, as every earlier version wrote it.
Lines DesignLines() {
  Lines l = SplitLines(SaveGameText());
  l.erase(std::find(l.begin(), l.end(), "[Statistics]"), l.end());
  return l;
}

// A save with the statistics but without the story, as the version before
// stories wrote it.
Lines StorylessLines() {
  Lines l = DesignLines();
  const Lines all = SplitLines(SaveGameText());
  l.insert(l.end(), all.begin() + static_cast<std::ptrdiff_t>(l.size()),
           all.begin() + static_cast<std::ptrdiff_t>(l.size() + kSectionLines));
  return l;
}

// The story line of turn 1 of the test's new game.
std::string FirstStoryLine() {
  const TStoryTurn& t = GameStory.at(0);
  return "Turn 1 VictoryPoints 0 Gold 10 PlayerUnits " + std::to_string(t.PlayerUnits) +
         " Undead " + std::to_string(t.Undead);
}

// Where in a saved text each block starts, for a map of x by y hexes.
struct Layout {
  int xmax, ymax;
  int MaxUnitLine() const { return 3 + xmax * ymax; }
  int Unit(int slot) const { return MaxUnitLine() + 1 + 16 * slot; }
  int Building(int slot, int maxUnit) const { return Unit(maxUnit + 1) + 13 * slot; }
};
constexpr Layout kNewGame{38, 18};

// A seeded new game, saved into a private Data folder as RootDir.
class SaveGameTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root = fs::temp_directory_path() / ("oryn_save_" + std::string(info->test_suite_name()) + "_" +
                                        info->name() + "_" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Data");
    RootDir = root.string();
    data = root / "Data";
    SeedRandom(4242);
    NewGame();
  }
  void TearDown() override {
    SaveStepHook = nullptr;
    std::error_code ec;
    fs::permissions(data, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root, ec);
    CoreTest::TearDown();
  }

  // Saves under a name in Data without a question (the file is new).
  fs::path SaveAs(const std::string& name) {
    EXPECT_TRUE(SaveGame(name));
    return data / name;
  }

  fs::path root, data;
};

// ---- The text layout -------------------------------------------------------

TEST_F(SaveGameTest, NewGameTextHasTheLayoutLineByLine) {
  MyGameStats.VP = 197;
  MyGameStats.NumPlayUnitsKilled = 3;
  MyGameStats.NumAIUnitsKilled = 12;
  const std::string text = SaveGameText();
  ASSERT_TRUE(text.ends_with("\r\n"));
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4582 + 4 + 1);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 4582 + 4 + 1);
  Lines l = SplitLines(text);
  ASSERT_EQ(l.size(), 4582u + kSectionLines + 1);
  // The statistics follow the design's lines, which are unchanged before
  // them, and the story's one turn follows the statistics.
  EXPECT_EQ(Lines(l.begin() + 4582, l.end()),
            (Lines{"[Statistics]", "VictoryPoints 197", "UnitsKilled 3", "UndeadSlain 12",
                   FirstStoryLine()}));
  EXPECT_GT(GameStory[0].PlayerUnits, 0);
  EXPECT_GT(GameStory[0].Undead, 0);
  l.resize(4582);
  EXPECT_EQ(l[0], "1");
  EXPECT_EQ(l[1], "38");
  EXPECT_EQ(l[2], "18");
  // Column by column: the hex (2, 1) follows the last of column 1.
  EXPECT_EQ(l[3 + 18], std::to_string(MAP[2][1]));
  EXPECT_EQ(l[kNewGame.MaxUnitLine()], "200");

  // Slot 0 and a slot never used: fifteen zeros and an empty name.
  const Lines unused = {"0", "0", "0", "0", "0", "0", "0", "0",
                        "0", "0", "0", "0", "0", "0", "0", ""};
  for (int slot : {0, 200})
    EXPECT_EQ(Lines(l.begin() + kNewGame.Unit(slot), l.begin() + kNewGame.Unit(slot) + 16), unused)
        << "slot " << slot;

  // The hero's block, Booleans as -1.
  const int h = MyHero.UN;
  const TTroop& t = Troops[h];
  const Lines hero = {std::to_string(h),
                      "-1",
                      "-1",
                      std::to_string(t.x),
                      std::to_string(t.y),
                      "4",
                      "4",
                      "10",
                      "10",
                      "0",
                      "1",
                      "1",
                      "0",
                      "6",
                      std::to_string(t.Image),
                      t.Name};
  EXPECT_EQ(Lines(l.begin() + kNewGame.Unit(h), l.begin() + kNewGame.Unit(h) + 16), hero);
  // An undead unit saves Player as 0.
  for (int u = 1; u <= MaxUnit; ++u)
    if (Troops[u].Active && !Troops[u].Player) {
      EXPECT_EQ(l[kNewGame.Unit(u) + 2], "0");
      break;
    }

  const int b1 = kNewGame.Building(1, 200);
  const TBuilding& b = Buildings[1];
  EXPECT_EQ(Lines(l.begin() + b1, l.begin() + b1 + 13),
            (Lines{"1", "-1", std::to_string(b.x), std::to_string(b.y),
                   std::to_string(b.BuildingType), std::to_string(b.MaxHp), std::to_string(b.Hp),
                   "0", "1", "0", std::to_string(b.Image), std::to_string(b.DeadImage), b.Name}));

  const Lines tail(l.end() - 15, l.end());
  EXPECT_EQ(tail, (Lines{"Basic Game", "0", "6", "3", "10", "8", "3", "3", "10", "0", "1", "4", "4",
                         std::to_string(h), "10"}));
}

// ---- Round trips -----------------------------------------------------------

// Changes a new game in ways a played game would be changed.
struct Played {
  const char* name;
  void (*change)();
};
const Played kPlayed[] = {
    {"new game", [] {}},
    {"damaged, moved, dead and levelled units",
     [] {
       for (int u = 1; u <= MaxUnit; ++u) {
         TTroop& t = Troops[u];
         if (!t.Active || t.UnitType == utHero) continue;
         if (u % 3 == 0) {
           UMAP[t.x][t.y] = 0;
           t.Active = false;  // the slot keeps its record
         } else {
           t.Hp = std::max(1, t.Hp - 1);
           t.MoveLeft = 0;
           t.Level = 3;
           t.Exp = 27;
         }
       }
     }},
    {"a roster grown past 200",
     [] {
       for (int n = 0; n < 195; ++n) {
         const int x = 1 + n % XMAX, y = 1 + n / XMAX;
         if (UMAP[x][y] == 0) AddTroop(x, y, utSkeletons, "Skeletons");
       }
     }},
    {"ruined building, negative gold, odd values",
     [] {
       Buildings[2].Active = false;
       Buildings[2].Hp = 0;
       Buildings[2].Image = Buildings[2].DeadImage;
       GOLD = -35;
       TurnNumber = 51;
       MyHero.Mana = 0;
       MyHero.MaxMana = 9;
       MyScenario.TurnLength = -7;
       MAP[1][1] = 17;  // only the low four bits are terrain
       MyGameStats.VP = 197;
       MyGameStats.NumPlayUnitsKilled = 3;
       MyGameStats.NumAIUnitsKilled = 2147483647;
     }},
};

TEST_F(SaveGameTest, SaveLoadSaveGivesIdenticalBytes) {
  for (const Played& p : kPlayed) {
    SCOPED_TRACE(p.name);
    SeedRandom(4242);
    NewGame();
    p.change();
    ASSERT_EQ(CheckInvariants(), "");
    Troops.SetLength(static_cast<std::size_t>(MaxUnit) + 20);  // as a load leaves it
    const std::string before = DumpGameState();
    const fs::path first = data / "first.Oryn", second = data / "second.Oryn";
    fs::remove(first);
    fs::remove(second);
    ASSERT_TRUE(SaveGame("first.Oryn"));
    NewGame();  // something else in between
    ASSERT_TRUE(LoadGame("first.Oryn"));
    EXPECT_EQ(FirstDifference(DumpGameState(), before), "");
    ASSERT_TRUE(SaveGame("second.Oryn"));
    EXPECT_EQ(ReadBytes(first), ReadBytes(second));
    EXPECT_EQ(Troops.Length(), static_cast<std::size_t>(MaxUnit) + 20);
  }
}

// What a load keeps from the game in progress, and what it clears. The
// statistics are the saved game's, not the running one's.
TEST_F(SaveGameTest, LoadTakesTheSavedStatisticsKeepsPhaseAndSpellAndClearsTheSelection) {
  MyGameStats.VP = 197;
  MyGameStats.NumPlayUnitsKilled = 2;
  MyGameStats.NumAIUnitsKilled = 5;
  const fs::path file = SaveAs("kept.Oryn");
  const std::string saved = SaveGameText();
  SeedRandom(99);
  NewGame();
  MyGameStats.VP = 96;
  MyGameStats.NumPlayUnitsKilled = 7;
  MyGameStats.NumAIUnitsKilled = 1;
  Phase = PROD;
  MyScenario.NumWorkers = 2;
  MyHero.SpellBeingCast = 3;
  CntSumUnits = 4;
  const int h = MyHero.UN;
  SelectUnit(h, Troops[h].x, Troops[h].y);
  Uselected = h;
  GOLD = 999;
  Plat().SetText("OptMemo", "before");
  ASSERT_TRUE(LoadGame("kept.Oryn"));
  EXPECT_EQ(SaveGameText(), saved);
  EXPECT_EQ(MyGameStats.VP, 197);
  EXPECT_EQ(MyGameStats.NumPlayUnitsKilled, 2);
  EXPECT_EQ(MyGameStats.NumAIUnitsKilled, 5);
  EXPECT_EQ(Phase, PROD);
  EXPECT_EQ(MyScenario.NumWorkers, 2);
  EXPECT_EQ(MyHero.SpellBeingCast, 3);
  EXPECT_EQ(CntSumUnits, 4);
  EXPECT_EQ(Uselected, 0);
  EXPECT_FALSE(ShowingMoves);
  EXPECT_EQ(plat.texts["TurnDisplay"], "Turn 1        Gold:10");
  EXPECT_EQ(plat.texts["OptMemo"], "before");  // the dialog writes its own result
  EXPECT_TRUE(plat.sounds.empty());
}

// A file with the statistics section and one without (every save before it),
// loaded from the options dialog: the second starts the three at 0 and says so.
// The story is the file's; a file without one (also every save of the
// version before stories) starts it at the loaded turn.
TEST_F(SaveGameTest, FilesWithAndWithoutStatisticsLoadAndTheDialogTellsWhichWasWhich) {
  MyGameStats.VP = 197;
  MyGameStats.NumPlayUnitsKilled = 2;
  MyGameStats.NumAIUnitsKilled = 5;
  GameStory.insert(GameStory.begin(), {-3, 1, 2, 3, 4});  // a story of more than one line
  const std::vector<TStoryTurn> story = GameStory;
  const std::string full = SaveGameText();
  const std::string design = JoinLines(DesignLines());
  const std::string storyless = JoinLines(StorylessLines());
  ASSERT_TRUE(full.starts_with(design));
  ASSERT_TRUE(full.starts_with(storyless));
  struct Case {
    const char* name;
    std::string text;
    TGameStats stats;
    std::string memo;
    std::vector<TStoryTurn> story;  // empty: the loaded turn alone
  };
  const Case cases[] = {
      {"with statistics", full, {false, 0, 0, 2, 5, "", 197}, "File Loaded OK!", story},
      {"with statistics but no story",
       storyless,
       {false, 0, 0, 2, 5, "", 197},
       "File Loaded OK!",
       {}},
      {"without statistics",
       design,
       {},
       "File Loaded OK!\r\nThis saved game holds no statistics: victory points, units killed "
       "and undead slain start at 0.",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(data / "game.Oryn", Pack(c.text));
    MyGameStats.VP = 96;
    MyGameStats.NumPlayUnitsKilled = 7;
    MyGameStats.NumAIUnitsKilled = 1;
    plat.yesNoAnswers = {true};
    plat.openFileAnswer = (data / "game.Oryn").string();
    Options::Button3Click();
    EXPECT_EQ(plat.texts["OptMemo"], c.memo);
    EXPECT_EQ(MyGameStats.VP, c.stats.VP);
    EXPECT_EQ(MyGameStats.NumPlayUnitsKilled, c.stats.NumPlayUnitsKilled);
    EXPECT_EQ(MyGameStats.NumAIUnitsKilled, c.stats.NumAIUnitsKilled);
    EXPECT_EQ(GameStory, c.story.empty() ? std::vector<TStoryTurn>{StoryNow()} : c.story);
    // Saved again, each comes back with the section.
    EXPECT_EQ(SaveGameText().substr(0, design.size()), design);
    GameStory = {{0, 9, 9, 9, 9}};  // the running game's, which no load keeps
  }
}

// A load or a new game after a loss is a live game: the game-over dialog goes
// and the undead act again in the next turn.
TEST_F(SaveGameTest, ALoadOrANewGameAfterALossIsPlayedOn) {
  SaveAs("alive.Oryn");
  struct Case {
    const char* name;
    void (*order)();
  };
  const Case cases[] = {
      {"Load Game", [] { Options::Button3Click(); }},
      {"New Game", [] { Options::Button4Click(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MyGameStats.GameOverReason = "Your Hero was slain!";
    GameOver1();
    MyGameStats.GameOver = true;
    plat.visible["Form2"] = true;
    plat.yesNoAnswers = {true};
    plat.openFileAnswer = (data / "alive.Oryn").string();
    c.order();
    EXPECT_FALSE(MyGameStats.GameOver);
    EXPECT_FALSE(plat.visible["Form2"]);
    EXPECT_EQ(MyGameStats.GameOverReason, "Your Hero was slain!");  // kept, like the statistics

    std::vector<std::pair<int, int>> before;
    for (int u = 1; u <= MaxUnit; ++u)
      if (Troops[u].Active && !Troops[u].Player) before.emplace_back(Troops[u].x, Troops[u].y);
    ASSERT_FALSE(before.empty());
    NewTurn();
    std::vector<std::pair<int, int>> after;
    for (int u = 1; u <= MaxUnit && after.size() < before.size(); ++u)
      if (Troops[u].Active && !Troops[u].Player) after.emplace_back(Troops[u].x, Troops[u].y);
    EXPECT_NE(after, before) << "the undead stood still";
  }
}

// A finished game is not saved (its file would not load as the game it
// was): the options dialog's Save is held, and Save itself says so with
// "Ping", writes nothing and asks nothing; the
// autosave stays off. A file the old way wrote after the hero fell is refused
// on load; after the City fell, the City still stands in it (with 1 hit
// point), and it loads as the live game it describes.
TEST_F(SaveGameTest, AFinishedGameIsRefusedBySaveAndAnOldFileOfASlainHeroByLoad) {
  struct Ending {
    const char* name;
    void (*finish)(int undead);
    bool oldFileLoads;
  };
  const Ending endings[] = {
      {"hero slain",
       [](int undead) {
         Troops[MyHero.UN].Hp = 1;  // any blow slays it
         UnitAttacks(undead, MyHero.UN);
       },
       false},
      {"capital overrun",
       [](int undead) {
         for (int b = 1; b <= MaxBuilding; ++b)
           if (Buildings[b].Active && Buildings[b].BuildingType == btCity) {
             Buildings[b].Hp = 1;
             UnitAttacksBuilding(undead, b);
           }
       },
       true},
  };
  for (const Ending& e : endings) {
    SCOPED_TRACE(e.name);
    SeedRandom(4242);
    NewGame();
    int undead = 1;
    while (!Troops[undead].Active || Troops[undead].Player) ++undead;
    e.finish(undead);
    ASSERT_TRUE(MyGameStats.GameOver);
    const std::string finished = SaveGameText();  // what Save used to write
    const std::string before = DumpGameState();

    plat.ClearRecords();
    plat.texts["OptMemo"] = "before";
    plat.saveFileAnswer = (data / "end.Oryn").string();
    Options::Button2Click();  // greyed on a lost game: a press that comes all the same does nothing
    EXPECT_EQ(plat.texts["OptMemo"], "before");
    EXPECT_TRUE(plat.sounds.empty());
    EXPECT_FALSE(SaveGame(""));
    EXPECT_EQ(plat.texts["OptMemo"], "Game Over: a finished game cannot be saved!");
    EXPECT_EQ(plat.sounds, std::vector<std::string>{"Ping"});
    EXPECT_FALSE(SaveGame("end.Oryn"));
    EXPECT_FALSE(AutoSave());
    EXPECT_TRUE(FilesIn(data).empty());
    EXPECT_TRUE(plat.questions.empty());
    EXPECT_EQ(FirstDifference(DumpGameState(), before), "");

    WriteBytes(data / "old.Oryn", Pack(finished));
    EXPECT_EQ(LoadGame("old.Oryn"), e.oldFileLoads);
    if (!e.oldFileLoads) {
      EXPECT_EQ(plat.texts["OptMemo"],
                "Invalid Save Game File!\r\n" + (data / "old.Oryn").string());
      EXPECT_TRUE(MyGameStats.GameOver);
      EXPECT_EQ(FirstDifference(DumpGameState(), before), "");
    }
    fs::remove(data / "old.Oryn");
  }
  // A new game is saved again.
  plat.yesNoAnswers = {true};
  Options::Button4Click();
  Options::Button2Click();
  EXPECT_EQ(plat.texts["OptMemo"], "File Saved OK!");
}

// ---- Damaged containers ----------------------------------------------------

// A flipped bit may leave the deflate stream restoring the very same text (a
// match that copies a repeating run of "0" lines from further back): such a
// container is as good as the original. Every other flip is refused. Either
// way the game is exactly what it was.
TEST_F(SaveGameTest, EveryBitFlipAndEveryTruncationLeavesTheGameAsItWas) {
  const Bytes good = ReadBytes(SaveAs("good.Oryn"));
  ASSERT_GT(good.size(), 12u);
  Bytes text;
  ASSERT_TRUE(UnpackContainer(good.data(), good.size(), text));
  ASSERT_TRUE(LoadGameContainer(good));  // the roster as a load leaves it
  const std::string before = DumpGameState();
  Bytes damaged = good, restored;
  int sameText = 0;
  for (std::size_t i = 0; i < good.size(); ++i)
    for (int bit = 0; bit < 8; ++bit) {
      damaged[i] ^= static_cast<std::uint8_t>(1 << bit);
      if (LoadGameContainer(damaged)) {
        ++sameText;
        ASSERT_TRUE(i >= 12 && UnpackContainer(damaged.data(), damaged.size(), restored) &&
                    restored == text)
            << "byte " << i << " bit " << bit;
      }
      ASSERT_EQ(FirstDifference(DumpGameState(), before), "") << "byte " << i << " bit " << bit;
      damaged[i] = good[i];
    }
  EXPECT_LT(sameText, static_cast<int>(good.size()));  // a few in a thousand, not a pattern
  for (std::size_t len = 0; len < good.size(); ++len) {
    ASSERT_FALSE(LoadGameContainer(Bytes(good.begin(), good.begin() + len))) << "length " << len;
    ASSERT_EQ(FirstDifference(DumpGameState(), before), "") << "length " << len;
  }
  Bytes longer = good;
  longer.push_back(0);
  EXPECT_FALSE(LoadGameContainer(longer));
  EXPECT_EQ(FirstDifference(DumpGameState(), before), "");
}

struct BadFile {
  const char* name;
  Bytes bytes;  // empty: no file at all
  const char* message;
};

TEST_F(SaveGameTest, MissingAndDamagedFilesAreReportedWithPing) {
  const Bytes good = ReadBytes(SaveAs("good.Oryn"));
  Bytes flipped = good;
  flipped[good.size() / 2] ^= 0x10;
  const std::string text = "not a saved game at all\r\n";
  const BadFile cases[] = {
      {"missing.Oryn", {}, "File Not Found"},
      {"text.Oryn", Bytes(text.begin(), text.end()), "Invalid Save Game File!"},
      {"empty.Oryn", Bytes{0}, "Invalid Save Game File!"},
      {"flipped.Oryn", flipped, "Invalid Save Game File!"},
      {"cut.Oryn", Bytes(good.begin(), good.end() - 1), "Invalid Save Game File!"},
  };
  const std::string before = DumpGameState();
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.bytes.empty()) WriteBytes(data / c.name, c.bytes);
    if (std::string(c.name) == "empty.Oryn") WriteBytes(data / c.name, {});
    plat.sounds.clear();
    EXPECT_FALSE(LoadGame(c.name));
    EXPECT_EQ(plat.texts["OptMemo"], std::string(c.message) + "\r\n" + (data / c.name).string());
    EXPECT_EQ(plat.sounds, std::vector<std::string>{"Ping"});
    EXPECT_EQ(FirstDifference(DumpGameState(), before), "");
  }
  // The sound follows the switch.
  plat.checked["CBSound"] = false;
  plat.sounds.clear();
  EXPECT_FALSE(LoadGame("missing.Oryn"));
  EXPECT_TRUE(plat.sounds.empty());
}

// A folder or a named pipe is no saved game: refused at once, the pipe
// without waiting for a writer that never comes.
TEST_F(SaveGameTest, AFolderOrAPipeNamedLikeASaveIsRefusedWithoutWaiting) {
  fs::create_directory(data / "folder.Oryn");
  ASSERT_EQ(::mkfifo((data / "pipe.Oryn").c_str(), 0600), 0);
  const std::string before = DumpGameState();
  for (const char* name : {"folder.Oryn", "pipe.Oryn"}) {
    SCOPED_TRACE(name);
    plat.sounds.clear();
    EXPECT_FALSE(LoadGame(name));
    EXPECT_EQ(plat.texts["OptMemo"], "Invalid Save Game File!\r\n" + (data / name).string());
    EXPECT_EQ(plat.sounds, std::vector<std::string>{"Ping"});
    EXPECT_EQ(FirstDifference(DumpGameState(), before), "");
  }
}

TEST_F(SaveGameTest, CancelledDialogsDoNothingButTheSelectionGoes) {
  const int h = MyHero.UN;
  SelectUnit(h, Troops[h].x, Troops[h].y);
  Uselected = h;
  plat.texts["OptMemo"] = "stats";
  EXPECT_FALSE(LoadGame(""));
  EXPECT_EQ(Uselected, 0);
  EXPECT_FALSE(SaveGame(""));
  EXPECT_EQ(plat.texts["OptMemo"], "stats");
  EXPECT_TRUE(plat.sounds.empty());
  EXPECT_TRUE(FilesIn(data).empty());
}

// ---- Malformed texts -------------------------------------------------------

// One change to the text of a saved new game.
struct Malformed {
  const char* name;
  void (*edit)(Lines& l);
};

int HeroLine(const Lines& l) { return static_cast<int>(l.size()) - 2; }
// The first active unit other than the hero, and the line of its block.
int SomeUnit() {
  for (int u = 1; u <= MaxUnit; ++u)
    if (Troops[u].Active && u != MyHero.UN) return u;
  return 0;
}

const Malformed kMalformed[] = {
    {"a value that is not a number", [](Lines& l) { l[0] = "one"; }},
    {"a number with a space", [](Lines& l) { l[0] = " 1"; }},
    {"a number with a plus", [](Lines& l) { l[l.size() - 1] = "+10"; }},
    {"an empty number", [](Lines& l) { l[kNewGame.MaxUnitLine()] = ""; }},
    {"an integer beyond 32 bits", [](Lines& l) { l[l.size() - 1] = "2147483648"; }},
    {"a Byte above 255", [](Lines& l) { l[kNewGame.Unit(SomeUnit()) + 8] = "256"; }},
    {"a negative Byte", [](Lines& l) { l[kNewGame.Unit(SomeUnit()) + 3] = "-1"; }},
    {"too few lines", [](Lines& l) { l.pop_back(); }},
    {"one block line missing", [](Lines& l) { l.erase(l.begin() + kNewGame.Unit(5)); }},
    {"trailing garbage", [](Lines& l) { l.push_back("0"); }},
    {"a map size of 0", [](Lines& l) { l[1] = "0"; }},
    {"a map size above 254", [](Lines& l) { l[2] = "255"; }},
    {"a unit on a hex off the map", [](Lines& l) { l[kNewGame.Unit(SomeUnit()) + 3] = "39"; }},
    {"a unit on row 0", [](Lines& l) { l[kNewGame.Unit(SomeUnit()) + 4] = "0"; }},
    {"two units on one hex",
     [](Lines& l) {
       const int u = SomeUnit(), h = MyHero.UN;
       l[kNewGame.Unit(u) + 3] = std::to_string(Troops[h].x);
       l[kNewGame.Unit(u) + 4] = std::to_string(Troops[h].y);
     }},
    {"a unit whose ID is not its slot", [](Lines& l) { l[kNewGame.Unit(SomeUnit())] = "7777"; }},
    {"a unit of an unknown type", [](Lines& l) { l[kNewGame.Unit(SomeUnit()) + 13] = "10"; }},
    {"a unit picture that does not exist",
     [](Lines& l) { l[kNewGame.Unit(SomeUnit()) + 14] = std::to_string(UnitPic::Count); }},
    {"an active slot 0", [](Lines& l) { l[kNewGame.Unit(0) + 1] = "-1"; }},
    {"a MaxUnit of 0", [](Lines& l) { l[kNewGame.MaxUnitLine()] = "0"; }},
    {"an absurdly large MaxUnit", [](Lines& l) { l[kNewGame.MaxUnitLine()] = "2000000000"; }},
    {"a hero slot that is not a hero",
     [](Lines& l) { l[HeroLine(l)] = std::to_string(SomeUnit()); }},
    {"a hero slot outside the roster", [](Lines& l) { l[HeroLine(l)] = "201"; }},
    {"a slain hero", [](Lines& l) { l[kNewGame.Unit(MyHero.UN) + 1] = "0"; }},
    {"a second hero", [](Lines& l) { l[kNewGame.Unit(SomeUnit()) + 13] = std::to_string(utHero); }},
    {"a building off the map", [](Lines& l) { l[kNewGame.Building(1, 200) + 2] = "0"; }},
    {"a building of an unknown type", [](Lines& l) { l[kNewGame.Building(1, 200) + 4] = "4"; }},
    {"a building on terrain not its own",
     [](Lines& l) {
       const int b = kNewGame.Building(1, 200);
       l[3 + (std::stoi(l[b + 2]) - 1) * 18 + std::stoi(l[b + 3]) - 1] = "1";
     }},
    {"a ruin picture that does not exist",
     [](Lines& l) { l[kNewGame.Building(1, 200) + 11] = "60"; }},
    {"a used building slot 0", [](Lines& l) { l[kNewGame.Building(0, 200)] = "3"; }},
    {"a text with a bare carriage return", [](Lines& l) { l[l.size() - 15] = "Basic\rGame"; }},
};

TEST_F(SaveGameTest, OneMalformedLineOfEachKindIsRefusedLeavingTheGameAlone) {
  const Lines good = DesignLines();
  ASSERT_TRUE(LoadGameText(JoinLines(good)));
  const std::string before = DumpGameState();
  for (const Malformed& m : kMalformed) {
    SCOPED_TRACE(m.name);
    Lines l = good;
    m.edit(l);
    ASSERT_NE(l, good);
    EXPECT_FALSE(LoadGameText(JoinLines(l)));
    EXPECT_EQ(FirstDifference(DumpGameState(), before), "");
    // Through the file and the container, as the player meets it.
    WriteBytes(data / "bad.Oryn", Pack(JoinLines(l)));
    plat.sounds.clear();
    EXPECT_FALSE(LoadGame("bad.Oryn"));
    EXPECT_EQ(plat.texts["OptMemo"], "Invalid Save Game File!\r\n" + (data / "bad.Oryn").string());
    EXPECT_EQ(plat.sounds, std::vector<std::string>{"Ping"});
    EXPECT_EQ(FirstDifference(DumpGameState(), before), "");
  }
}

// After the design's lines only the statistics section may follow, exactly:
// its marker, then its three keys in order, each with one number of 0 or more;
// then the story's lines, each its five keys in order, the turns rising to the
// saved turn (1 here) at most.
constexpr const char* kStoryLine = "Turn 1 VictoryPoints 0 Gold 10 PlayerUnits 14 Undead 12";
const Malformed kBadSections[] = {
    {"a marker in other letters", [](Lines& l) { l[l.size() - 4] = "[statistics]"; }},
    {"a marker with a space", [](Lines& l) { l[l.size() - 4] = "[Statistics] "; }},
    {"the keys without a marker", [](Lines& l) { l.erase(l.end() - 4); }},
    {"a marker alone", [](Lines& l) { l.erase(l.end() - 3, l.end()); }},
    {"a key missing", [](Lines& l) { l.erase(l.end() - 2); }},
    {"keys out of order", [](Lines& l) { std::swap(l[l.size() - 3], l[l.size() - 2]); }},
    {"a key twice", [](Lines& l) { l[l.size() - 2] = "VictoryPoints 5"; }},
    {"an unknown key", [](Lines& l) { l[l.size() - 1] = "UndeadRaised 12"; }},
    {"a line after the section", [](Lines& l) { l.push_back("Difficulty Normal"); }},
    {"an empty line after the section", [](Lines& l) { l.push_back(""); }},
    {"the section twice", [](Lines& l) { l.insert(l.end(), l.end() - 4, l.end()); }},
    {"a negative count", [](Lines& l) { l[l.size() - 3] = "VictoryPoints -1"; }},
    {"two spaces", [](Lines& l) { l[l.size() - 3] = "VictoryPoints  197"; }},
    {"no space", [](Lines& l) { l[l.size() - 3] = "VictoryPoints197"; }},
    {"a tab", [](Lines& l) { l[l.size() - 3] = "VictoryPoints\t197"; }},
    {"a key without a number", [](Lines& l) { l[l.size() - 1] = "UndeadSlain "; }},
    {"a count beyond 32 bits", [](Lines& l) { l[l.size() - 1] = "UndeadSlain 2147483648"; }},
    {"a number after the key's text", [](Lines& l) { l[l.size() - 1] = "UndeadSlain 12x"; }},
    {"a story line without the section",
     [](Lines& l) {
       l.resize(l.size() - 4);
       l.push_back(kStoryLine);
     }},
    {"a story line before the section's keys", [](Lines& l) { l.insert(l.end() - 1, kStoryLine); }},
    {"a story turn after the saved turn",
     [](Lines& l) { l.push_back("Turn 2 VictoryPoints 0 Gold 10 PlayerUnits 14 Undead 12"); }},
    {"a story turn twice", [](Lines& l) { l.insert(l.end(), 2, kStoryLine); }},
    {"story turns falling",
     [](Lines& l) {
       l.push_back(kStoryLine);
       l.push_back("Turn 0 VictoryPoints 0 Gold 10 PlayerUnits 14 Undead 12");
     }},
    {"a story field missing",
     [](Lines& l) { l.push_back("Turn 1 VictoryPoints 0 Gold 10 PlayerUnits 14"); }},
    {"a story field too many",
     [](Lines& l) { l.push_back(std::string(kStoryLine) + " Undead 12"); }},
    {"story fields out of order",
     [](Lines& l) { l.push_back("Turn 1 Gold 10 VictoryPoints 0 PlayerUnits 14 Undead 12"); }},
    {"a story field of another name",
     [](Lines& l) { l.push_back("Turn 1 VictoryPoints 0 Gold 10 Units 14 Undead 12"); }},
    {"a story key in other letters",
     [](Lines& l) { l.push_back("turn 1 VictoryPoints 0 Gold 10 PlayerUnits 14 Undead 12"); }},
    {"two spaces in a story line",
     [](Lines& l) { l.push_back("Turn 1  VictoryPoints 0 Gold 10 PlayerUnits 14 Undead 12"); }},
    {"a space at a story line's end", [](Lines& l) { l.push_back(std::string(kStoryLine) + " "); }},
    {"a tab in a story line",
     [](Lines& l) { l.push_back("Turn 1\tVictoryPoints 0 Gold 10 PlayerUnits 14 Undead 12"); }},
    {"a story field without its number",
     [](Lines& l) { l.push_back("Turn 1 VictoryPoints Gold 10 PlayerUnits 14 Undead 12"); }},
    {"negative victory points in the story",
     [](Lines& l) { l.push_back("Turn 1 VictoryPoints -1 Gold 10 PlayerUnits 14 Undead 12"); }},
    {"negative units in the story",
     [](Lines& l) { l.push_back("Turn 1 VictoryPoints 0 Gold 10 PlayerUnits -14 Undead 12"); }},
    {"a story count beyond 32 bits",
     [](Lines& l) {
       l.push_back("Turn 1 VictoryPoints 0 Gold 10 PlayerUnits 14 Undead 2147483648");
     }},
    {"a story number with a plus",
     [](Lines& l) { l.push_back("Turn +1 VictoryPoints 0 Gold 10 PlayerUnits 14 Undead 12"); }},
    {"a story word alone", [](Lines& l) { l.push_back("Turn"); }},
    {"an empty line after the story",
     [](Lines& l) {
       l.push_back(kStoryLine);
       l.push_back("");
     }},
    {"a line of the section after the story",
     [](Lines& l) {
       l.push_back(kStoryLine);
       l.push_back("UndeadSlain 12");
     }},
};

TEST_F(SaveGameTest, AnythingAfterTheDesignsLinesButTheExactSectionIsRefused) {
  MyGameStats.VP = 197;
  MyGameStats.NumPlayUnitsKilled = 3;
  MyGameStats.NumAIUnitsKilled = 12;
  const Lines good = StorylessLines();
  ASSERT_TRUE(LoadGameText(JoinLines(good)));
  for (const std::string& story : {std::string(kStoryLine), FirstStoryLine()}) {
    Lines l = good;
    l.push_back(story);
    ASSERT_TRUE(LoadGameText(JoinLines(l))) << story;  // the rows' lines, but for their fault
  }
  const std::string before = DumpGameState();
  for (const Malformed& m : kBadSections) {
    SCOPED_TRACE(m.name);
    Lines l = good;
    m.edit(l);
    ASSERT_NE(l, good);
    EXPECT_FALSE(LoadGameText(JoinLines(l)));
    EXPECT_EQ(FirstDifference(DumpGameState(), before), "");
  }
}

// Line ends other than CR LF, and what the reader accepts that the writer
// never writes.
TEST_F(SaveGameTest, LineEndsAndAcceptedSpellings) {
  const std::string good = SaveGameText();
  std::string lf = good;
  lf.erase(std::remove(lf.begin(), lf.end(), '\r'), lf.end());
  EXPECT_FALSE(LoadGameText(lf));
  EXPECT_FALSE(LoadGameText(good.substr(0, good.size() - 2)));  // the last line unended
  EXPECT_FALSE(LoadGameText(""));

  Lines l = SplitLines(good);
  const int u = SomeUnit();
  l[kNewGame.Unit(u) + 2] = "1";  // any integer but 0 is true
  l[0] = "007";
  ASSERT_TRUE(LoadGameText(JoinLines(l)));
  EXPECT_TRUE(Troops[u].Player);
  EXPECT_EQ(TurnNumber, 7);
}

// Every spelling of a number line, in the three places the reader meets one:
// the first line (a whole Integer, with the text still to come behind it), a
// unit's Byte, and the last line of a save without statistics (a whole
// Integer at the very end of the text).
struct NumberLine {
  std::string_view line;
  bool asInteger, asByte;
  int value;  // when taken
};

const NumberLine kNumberLines[] = {
    {"0", true, true, 0},
    {"-0", true, true, 0},
    {"7", true, true, 7},
    {"007", true, true, 7},
    {"255", true, true, 255},
    {"0255", true, true, 255},
    {"256", true, false, 256},
    {"-1", true, false, -1},
    {"123456", true, false, 123456},
    {"-12345", true, false, -12345},
    {"-123456", true, false, -123456},
    {"1234567", true, false, 1234567},
    {"12345678", true, false, 12345678},
    {"2147483647", true, false, 2147483647},
    {"-2147483648", true, false, -2147483647 - 1},
    {"00000000000000000001", true, true, 1},     // 20 characters
    {"-0000000000000000001", true, false, -1},   // 20 characters
    {"000000000000000000001", false, false, 0},  // 21 characters
    {"2147483648", false, false, 0},
    {"-2147483649", false, false, 0},
    {"99999999999999999999", false, false, 0},
    {"-9999999999999999999", false, false, 0},
    {"", false, false, 0},
    {"-", false, false, 0},
    {"--1", false, false, 0},
    {"+1", false, false, 0},
    {" 1", false, false, 0},
    {"1 ", false, false, 0},
    {"1-", false, false, 0},
    {"0x1", false, false, 0},
    {"1\t", false, false, 0},
    {"1\r", false, false, 0},
    {"1\0"sv, false, false, 0},
    {"\xB9", false, false, 0},
};

TEST_F(SaveGameTest, NumberLinesAreTakenOrRefusedWhereverTheyStand) {
  const Lines good = DesignLines();
  const int u = SomeUnit();
  const int expLine = kNewGame.Unit(u) + 12;
  for (const NumberLine& n : kNumberLines) {
    const std::string line(n.line);
    SCOPED_TRACE("\"" + line + "\"");
    const struct {
      int at;
      bool taken;
      const int* value;
    } places[] = {{0, n.asInteger, &TurnNumber},
                  {expLine, n.asByte, nullptr},
                  {static_cast<int>(good.size()) - 1, n.asInteger, &GOLD}};
    for (const auto& place : places) {
      SCOPED_TRACE(place.at);
      Lines l = good;
      l[place.at] = line;
      EXPECT_EQ(LoadGameText(JoinLines(l)), place.taken);
      if (!place.taken) continue;
      EXPECT_EQ(place.value ? *place.value : Troops[u].Exp.Value(), n.value);
      ASSERT_TRUE(LoadGameText(JoinLines(good)));
    }
  }
}

// A smaller map than the last one: the surface follows and animations of
// the old map's hexes are dropped.
TEST_F(OpenMapTest, LoadOfAnotherMapSizeResizesTheSurface) {
  ClearMapOf(5, 4);
  AddTroop(2, 2, utHero, "Hero");
  Buildings.SetLength(MaxBuilding + 1);
  const std::string small = SaveGameText();
  ClearMapOf(38, 18);
  AddTroop(30, 15, utHero, "Hero");
  Sprites[1].Active = true;
  Sprites[1].x = 30;
  Sprites[1].y = 15;
  ASSERT_TRUE(LoadGameText(small));
  EXPECT_EQ(XMAX, 5);
  EXPECT_EQ(YMAX, 4);
  EXPECT_EQ(plat.SurfaceWidth(), MapSurfaceSize().x);
  EXPECT_EQ(plat.SurfaceHeight(), MapSurfaceSize().y);
  EXPECT_FALSE(Sprites[1].Active);
  EXPECT_EQ(UMAP[2][2], MyHero.UN);
}

// ---- The file on disk ------------------------------------------------------

TEST_F(SaveGameTest, AFileNamedTempBesideTheSaveSurvivesSaveAndLoad) {
  WriteText(data / "Temp", "the player's own notes");
  ASSERT_TRUE(SaveGame("game.Oryn"));
  ASSERT_TRUE(LoadGame("game.Oryn"));
  EXPECT_EQ(ReadBytes(data / "Temp"), ReadBytes(data / "Temp"));
  std::ifstream in(data / "Temp");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the player's own notes");
  EXPECT_EQ(FilesIn(data), (std::set<std::string>{"Temp", "game.Oryn"}));
}

TEST_F(SaveGameTest, ASaveThatFailsOnTheWayKeepsTheOldFile) {
  const Bytes old = {'o', 'l', 'd'};
  for (const char* step : {"create", "write", "flush", "rename"}) {
    SCOPED_TRACE(step);
    WriteBytes(data / "game.Oryn", old);
    SaveStepHook = [step](std::string_view s) { return s != step; };
    plat.yesNoAnswers = {true};
    EXPECT_FALSE(SaveGame("game.Oryn"));
    EXPECT_EQ(ReadBytes(data / "game.Oryn"), old);
    EXPECT_EQ(FilesIn(data), std::set<std::string>{"game.Oryn"});  // no fresh file left
  }
  SaveStepHook = nullptr;
  plat.yesNoAnswers = {true};
  EXPECT_TRUE(SaveGame("game.Oryn"));
  EXPECT_NE(ReadBytes(data / "game.Oryn"), old);
  EXPECT_EQ(FilesIn(data), std::set<std::string>{"game.Oryn"});
  EXPECT_FALSE(SaveGame("no such folder/game.Oryn"));
}

// Root writes anywhere: take that power away for the test's time.
class WithoutRootsWriteAccess {
 public:
  WithoutRootsWriteAccess() {
    if (geteuid() != 0) {
      ok_ = true;
      return;
    }
    if (syscall(SYS_capget, &head_, saved_) != 0) return;
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    ok_ = syscall(SYS_capset, &head_, lowered) == 0;
    dropped_ = ok_;
  }
  ~WithoutRootsWriteAccess() {
    if (dropped_) syscall(SYS_capset, &head_, saved_);
  }
  bool ok() const { return ok_; }

 private:
  __user_cap_header_struct head_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
  bool ok_ = false, dropped_ = false;
};

TEST_F(SaveGameTest, ASaveIntoAReadOnlyFolderKeepsTheOldFile) {
  const Bytes old = {'o', 'l', 'd'};
  WriteBytes(data / "game.Oryn", old);
  fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
  {
    WithoutRootsWriteAccess limited;
    if (!limited.ok()) GTEST_SKIP() << "cannot drop the right to write anywhere";
    plat.yesNoAnswers = {true};
    plat.texts["OptMemo"] = "File Saved OK!";  // from an earlier save
    EXPECT_FALSE(SaveGame("game.Oryn"));
  }
  fs::permissions(data, fs::perms::owner_all);
  EXPECT_EQ(plat.texts["OptMemo"],
            "File Not Saved! (Permission denied)\r\n" + (data / "game.Oryn").string());
  EXPECT_EQ(plat.sounds, std::vector<std::string>{"Ping"});
  EXPECT_EQ(ReadBytes(data / "game.Oryn"), old);
  EXPECT_EQ(FilesIn(data), std::set<std::string>{"game.Oryn"});
}

// ---- Names and the overwrite question --------------------------------------

struct NameCase {
  const char* chosen;  // in the save dialog
  const char* written;
};

TEST_F(SaveGameTest, TheDialogsNameGetsTheExtensionUnlessItEndsInItExactly) {
  const NameCase cases[] = {
      {"game", "game.Oryn"},           {"game.Oryn", "game.Oryn"}, {"game.oryn", "game.oryn.Oryn"},
      {"game.ORYN", "game.ORYN.Oryn"}, {"Oryn", "Oryn.Oryn"},      {"my.game", "my.game.Oryn"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.chosen);
    fs::remove_all(data);
    fs::create_directories(data);
    plat.saveFileAnswer = (data / c.chosen).string();
    EXPECT_TRUE(SaveGame(""));
    EXPECT_EQ(FilesIn(data), std::set<std::string>{c.written});
    EXPECT_TRUE(plat.yesNoAnswers.empty());
  }
  // A name given by the caller is used as it is, in the Data folder.
  fs::remove_all(data);
  fs::create_directories(data);
  EXPECT_TRUE(SaveGame("plain"));
  EXPECT_EQ(FilesIn(data), std::set<std::string>{"plain"});
  EXPECT_TRUE(LoadGame("plain"));
}

struct OverwriteCase {
  const char* name;
  bool exists;
  std::deque<bool> answers;
  bool saved;
};

TEST_F(SaveGameTest, AnExistingFileIsReplacedOnlyOnYes) {
  const Bytes old = {'o', 'l', 'd'};
  const OverwriteCase cases[] = {
      {"new file: no question", false, {}, true},
      {"existing, answered No", true, {false}, false},
      {"existing, answered Yes", true, {true}, true},
  };
  for (const OverwriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(data / "game.Oryn");
    if (c.exists) WriteBytes(data / "game.Oryn", old);
    plat.yesNoAnswers = c.answers;
    plat.saveFileAnswer = (data / "game.Oryn").string();
    EXPECT_EQ(SaveGame(""), c.saved);
    EXPECT_TRUE(plat.yesNoAnswers.empty());  // asked exactly when the file existed
    if (c.exists) {
      ASSERT_EQ(plat.questions.size(), 1u);
      EXPECT_EQ(plat.questions[0].second, YesNoDefault::No);  // Return does not overwrite
    }
    plat.questions.clear();
    if (c.saved)
      EXPECT_TRUE(LoadGame("game.Oryn"));
    else
      EXPECT_EQ(ReadBytes(data / "game.Oryn"), old);
  }
}

// ---- The options dialog's buttons ------------------------------------------

TEST_F(SaveGameTest, OptionsButtonsSaveLoadAndStartOver) {
  plat.saveFileAnswer = (data / "mine").string();
  Options::Button2Click();
  EXPECT_EQ(plat.texts["OptMemo"], "File Saved OK!");
  const std::string saved = SaveGameText();

  // Load Game answered No: nothing happens.
  TurnNumber = 9;
  plat.texts["OptMemo"] = "stats";
  plat.yesNoAnswers = {false};
  Options::Button3Click();
  EXPECT_EQ(TurnNumber, 9);
  EXPECT_EQ(plat.texts["OptMemo"], "stats");

  plat.yesNoAnswers = {true};
  plat.openFileAnswer = (data / "mine.Oryn").string();
  Options::Button3Click();
  EXPECT_EQ(plat.texts["OptMemo"], "File Loaded OK!");
  EXPECT_EQ(SaveGameText(), saved);

  TurnNumber = 9;
  plat.yesNoAnswers = {false};
  Options::Button4Click();
  EXPECT_EQ(TurnNumber, 9);
  plat.yesNoAnswers = {true};
  Options::Button4Click();
  EXPECT_EQ(TurnNumber, 1);
  EXPECT_EQ(plat.texts["OptMemo"], "New game created");
  // Quitting the game in progress keeps Yes as the answer Return gives.
  ASSERT_EQ(plat.questions.size(), 4u);
  for (const auto& [question, byDefault] : plat.questions) {
    EXPECT_EQ(question, "Are you sure you want to quit current game?");
    EXPECT_EQ(byDefault, YesNoDefault::Yes);
  }
}

// Options' Save Game: a write that fails replaces an older "File Saved OK!"
// with its own report; a closed dialog or a No to the question says nothing.
TEST_F(SaveGameTest, TheOptionsSaveReportsAFailureButNotACancel) {
  const std::string game = (data / "game.Oryn").string();
  struct Case {
    const char* name;
    std::string chosen;  // in the save dialog; empty: closed
    std::deque<bool> answers;
    const char* failingStep;
    std::string memo;
    bool ping;
  };
  const Case cases[] = {
      {"dialog closed", "", {}, nullptr, "File Saved OK!", false},
      {"overwrite answered No", game, {false}, nullptr, "File Saved OK!", false},
      {"create fails",
       game,
       {true},
       "create",
       "File Not Saved! (Input/output error)\r\n" + game,
       true},
      {"rename fails",
       game,
       {true},
       "rename",
       "File Not Saved! (Input/output error)\r\n" + game,
       true},
      {"no such folder",
       (data / "gone" / "game.Oryn").string(),
       {},
       nullptr,
       "File Not Saved! (No such file or directory)\r\n" + (data / "gone" / "game.Oryn").string(),
       true},
      {"saved", game, {true}, nullptr, "File Saved OK!", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(data / "game.Oryn", {'o', 'l', 'd'});
    plat.texts["OptMemo"] = "File Saved OK!";  // from an earlier save
    plat.sounds.clear();
    plat.saveFileAnswer = c.chosen;
    plat.yesNoAnswers = c.answers;
    const char* step = c.failingStep;
    SaveStepHook = [step](std::string_view s) { return !step || s != step; };
    Options::Button2Click();
    EXPECT_EQ(plat.texts["OptMemo"], c.memo);
    EXPECT_EQ(plat.sounds.size(), c.ping ? 1u : 0u);
    EXPECT_TRUE(plat.yesNoAnswers.empty());
  }
}

// The unit counts are this game's whenever they are shown: a new game after
// played turns (from either dialog) shows its own at turn 1.
TEST_F(SaveGameTest, StatisticsTextCountsTheUnitsOfTheGameShown) {
  for (int turn = 0; turn < 3; ++turn) {
    if (Phase == PROD) Button1Click();
    BtnEndTurnClick();
  }
  const auto counts = [] {
    int player = 0, undead = 0;
    for (int u = 1; u <= MaxUnit; ++u)
      if (Troops[u].Active) ++(Troops[u].Player ? player : undead);
    return std::pair{player, undead};
  };
  SeedRandom(4242);
  NewGame();
  ASSERT_EQ(counts(), (std::pair{13, 12}));
  // The turn cycle's counts are still the played game's.
  ASSERT_NE((std::pair{MyGameStats.NumPlayUnits, MyGameStats.NumAIUnits}), (std::pair{13, 12}));
  EXPECT_NE(StatisticsText().find("\r\nPlayer Units: 13\r\nUndead Units: 12\r\n"),
            std::string::npos)
      << StatisticsText();
}

// The three buttons wait while the undead act and while an order lets
// window events run: a press then neither asks nor touches a file.
TEST_F(SaveGameTest, OptionsFileButtonsDoNothingDuringTheUndeadTurnOrAPumpingOrder) {
  plat.saveFileAnswer = (data / "mine.Oryn").string();
  plat.openFileAnswer = (data / "mine.Oryn").string();
  const auto pressAll = [] {
    Options::Button2Click();
    Options::Button3Click();
    Options::Button4Click();
  };
  const std::string before = DumpGameState();

  AI_TURN_IN_PROGRESS = true;
  plat.yesNoAnswers = {true, true, true};
  pressAll();
  AI_TURN_IN_PROGRESS = false;
  EXPECT_EQ(plat.yesNoAnswers.size(), 3u);
  EXPECT_TRUE(FilesIn(data).empty());
  EXPECT_EQ(FirstDifference(DumpGameState(), before), "");

  // Pressed in the middle of a scroll to the far corner.
  int pressed = 0;
  plat.onProcessEvents = [&] {
    if (pressed++ == 3) pressAll();
  };
  plat.viewSize = {400, 300};
  ScrollTo(XMAX, YMAX);
  plat.onProcessEvents = nullptr;
  EXPECT_GT(pressed, 3);
  EXPECT_EQ(plat.yesNoAnswers.size(), 3u);
  EXPECT_TRUE(FilesIn(data).empty());
  EXPECT_EQ(TurnNumber, 1);
  EXPECT_EQ(plat.texts.count("OptMemo"), 0u);

  // Pressed while End Turn's cycle runs the undead.
  pressed = 0;
  plat.onProcessEvents = [&] {
    if (pressed++ == 0) pressAll();
  };
  BtnEndTurnClick();
  plat.onProcessEvents = nullptr;
  EXPECT_GT(pressed, 0);
  EXPECT_EQ(TurnNumber, 2);
  EXPECT_EQ(plat.yesNoAnswers.size(), 3u);
  EXPECT_FALSE(fs::exists(data / "mine.Oryn"));  // the turn may keep its own autosave there
  EXPECT_EQ(plat.texts.count("OptMemo"), 0u);

  // Once the order has returned, they work again.
  plat.yesNoAnswers.clear();
  Options::Button2Click();
  EXPECT_TRUE(fs::exists(data / "mine.Oryn"));
}

TEST_F(SaveGameTest, HexBoxesRedrawAndPresentAtOnce) {
  plat.ClearRecords();
  Options::CBHexNumsClick(true);
  EXPECT_TRUE(SHOW_HEX_NUMS);
  EXPECT_EQ(plat.draws.back(), "present");
  EXPECT_TRUE(std::any_of(plat.draws.begin(), plat.draws.end(),
                          [](const std::string& d) { return d.starts_with("text ' 01:01 '"); }));
  plat.ClearRecords();
  Options::CBHexLinesClick(true);
  EXPECT_TRUE(SHOW_HEX_LINES);
  EXPECT_EQ(plat.draws.back(), "present");
  const std::string outline = "image Hex " + std::to_string(HexPic::Outline) + " ";
  EXPECT_TRUE(std::any_of(plat.draws.begin(), plat.draws.end(),
                          [&](const std::string& d) { return d.starts_with(outline); }));
  Options::CBHexNumsClick(false);
  Options::CBHexLinesClick(false);
  EXPECT_FALSE(SHOW_HEX_NUMS || SHOW_HEX_LINES);
}

}  // namespace
