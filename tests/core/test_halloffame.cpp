// The hall of fame: its order and the ten it keeps, its file read strictly
// (a damaged one set aside with a message, never lost, never written over),
// and a lost game entered exactly once with its own numbers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Activity.h"
#include "Combat.h"
#include "Difficulty.h"
#include "Game.h"
#include "HallOfFame.h"
#include "HexMap.h"
#include "Main.h"
#include "MessageLog.h"
#include "MiscFunctions.h"
#include "SaveFile.h"
#include "TestPlatform.h"
#include "UTroops.h"
#include "UnitTypes.h"

namespace {

namespace fs = std::filesystem;

// Builds a Normal entry with seed 42 and the given numbers; Ending is left at its default, which
// the text test shows written as hero-slain.
TFameEntry Entry(int points, int turns = 5, int slain = 3, const char* date = "2026-12-13 09:40") {
  TFameEntry e;
  e.Date = date;
  e.TurnsSurvived = turns;
  e.Points = points;
  e.UndeadSlain = slain;
  e.Level = Difficulty::Normal;
  e.Seed = 42;
  return e;
}

// Keeps only the points, in list order, so a whole ranking can be compared as one vector of ints.
std::vector<int> Points(const std::vector<TFameEntry>& list) {
  std::vector<int> out;
  for (const TFameEntry& e : list) out.push_back(e.Points);
  return out;
}

// Reads in binary so carriage returns and odd bytes come back exactly as on disk, which the
// byte-for-byte checks of set-aside files need.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A temporary binary stream truncates the file and writes the text unchanged, so line ends chosen
// by a test survive.
void WriteAll(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

// A scratch data folder and a fixed clock.
class FameFiles : public CoreTest {
 protected:
  // The folder name carries the process id so test processes running at once do not share a
  // folder; it is emptied first in case an earlier run left files. The fixed clock makes every
  // set-aside name and every entry's date predictable.
  void SetUp() override {
    CoreTest::SetUp();
    root = fs::temp_directory_path() / ("oryn_fame_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    file = root / kFameFileName;
    FameClock = [] { return std::string("2026-12-13 10:05"); };
  }
  // Hooks are reset so no later test inherits a failing save step or a change callback; the
  // error_code form keeps a failed removal from throwing during teardown.
  void TearDown() override {
    FameClock = [] { return std::string("2026-01-01 00:00"); };
    SaveStepHook = nullptr;
    OnHallOfFameChanged = nullptr;
    std::error_code ec;
    fs::remove_all(root, ec);
    CoreTest::TearDown();
  }
  // Finds the set-aside copies by their name prefix and sorts them, so the plain name comes before
  // its "-2" and "-3" followers.
  std::vector<fs::path> SetAsideFiles() const {
    std::vector<fs::path> out;
    for (const auto& f : fs::directory_iterator(root))
      if (f.path().filename().string().starts_with("halloffame.txt.damaged-"))
        out.push_back(f.path());
    std::sort(out.begin(), out.end());
    return out;
  }

  // root is the scratch folder; file is the hall of fame's path inside it.
  fs::path root, file;
};

// ---- Order ------------------------------------------------------------------------

TEST(FameOrder, PointsThenTurnsThenUndeadThenTheEarlierDate) {
  // Each pair differs in the one key that decides it, and every earlier key is equal.
  const struct {
    const char* name;
    TFameEntry above, below;
  } cases[] = {
      {"more points", Entry(100, 1, 0), Entry(99, 50, 50)},
      {"equal points: more turns", Entry(100, 8, 0), Entry(100, 7, 50)},
      {"equal points and turns: more undead", Entry(100, 8, 4), Entry(100, 8, 3)},
      {"all equal: the earlier date", Entry(100, 8, 4, "2026-12-12 23:59"),
       Entry(100, 8, 4, "2026-12-13 00:00")},
      {"the date is compared by year first", Entry(100, 8, 4, "2025-12-31 10:00"),
       Entry(100, 8, 4, "2026-01-01 09:00")},
  };
  // RanksAbove must be strict one way and false the other, and insertion in either order must give
  // the same list, with the better entry first.
  for (const auto& c : cases) {
    EXPECT_TRUE(RanksAbove(c.above, c.below)) << c.name;
    EXPECT_FALSE(RanksAbove(c.below, c.above)) << c.name;
    // Entered in either order, the list comes out the same.
    std::vector<TFameEntry> one, two;
    InsertEntry(one, c.above);
    InsertEntry(one, c.below);
    InsertEntry(two, c.below);
    InsertEntry(two, c.above);
    EXPECT_EQ(one, two) << c.name;
    EXPECT_EQ(one.front(), c.above) << c.name;
  }
}

// Ten distinct scores in shuffled order; while the list has room, every insertion returns a place
// of at least 0.
TEST(FameOrder, KeepsTheBestTenAndSaysWhereTheNewGameWent) {
  std::vector<TFameEntry> list;
  for (int p : {50, 90, 10, 70, 30, 100, 20, 80, 40, 60}) EXPECT_GE(InsertEntry(list, Entry(p)), 0);
  EXPECT_EQ(Points(list), (std::vector<int>{100, 90, 80, 70, 60, 50, 40, 30, 20, 10}));

  // Below the tenth, and level with it: not in the ten, the list unchanged.
  EXPECT_EQ(InsertEntry(list, Entry(5)), -1);
  // Entry(10) equals the tenth in every key, date included, so it does not rank above it and is
  // turned away.
  EXPECT_EQ(InsertEntry(list, Entry(10)), -1);  // the one there first keeps its place
  // Turned-away entries leave the list at kFameSize.
  EXPECT_EQ(list.size(), kFameSize);
  EXPECT_EQ(list.back().Points, 10);

  // Above: in its place, the last one out.
  EXPECT_EQ(InsertEntry(list, Entry(75)), 3);
  // 75 lands at index 3, after 100, 90 and 80, and the old tenth (10) drops out.
  EXPECT_EQ(Points(list), (std::vector<int>{100, 90, 80, 75, 70, 60, 50, 40, 30, 20}));
  // A new best goes to place 0, pushing out 20, so 30 becomes the last.
  EXPECT_EQ(InsertEntry(list, Entry(1000)), 0);
  EXPECT_EQ(list.size(), kFameSize);
  EXPECT_EQ(list.back().Points, 30);
}

// ---- The file's text ----------------------------------------------------------------

TEST(FameText, WritesOneLinePerGameAndReadsItBack) {
  // Entry a holds the largest int in every number and the largest 32-bit seed, to show the whole
  // range round-trips. Entry b has no level and no seed, which are written as "-". Entry c has
  // seed 0, which must stay apart from no seed.
  std::vector<TFameEntry> list;
  TFameEntry a = Entry(2147483647, 2147483647, 2147483647, "9999-12-31 23:59");
  a.Seed = 4294967295u;
  a.Ending = FameEnding::CapitalByMagic;
  TFameEntry b = Entry(40, 0, 0, "2026-01-01 00:00");
  b.Level.reset();
  b.Seed.reset();
  b.Ending = FameEnding::CapitalOverrun;
  TFameEntry c = Entry(40, 0, 0, "2026-01-02 00:00");
  c.Level = Difficulty::Easy;
  c.Seed = 0;
  // Inserted as c, a, b, they come out a, b, c: a has the most points, and b and c tie on points,
  // turns and undead, so the earlier date puts b first.
  for (const TFameEntry& e : {c, a, b}) InsertEntry(list, e);

  // After the header comes one tab-separated line per entry: date, turns, points, undead slain,
  // level, seed, ending.
  const std::string text = HallOfFameText(list);
  EXPECT_EQ(text,
            "Oryn hall of fame, version 1\n"
            "9999-12-31 23:59\t2147483647\t2147483647\t2147483647\tNormal\t4294967295\t"
            "capital-by-magic\n"
            "2026-01-01 00:00\t0\t40\t0\t-\t-\tcapital-overrun\n"
            "2026-01-02 00:00\t0\t40\t0\tEasy\t0\thero-slain\n");
  // Parsing the written text must give back the same list, optional fields included.
  EXPECT_EQ(ParseHallOfFame(text), list);
  // A header with no games is a valid, empty list, not a failure.
  EXPECT_EQ(ParseHallOfFame("Oryn hall of fame, version 1\n"), std::vector<TFameEntry>{});
}

// ---- Damaged files -----------------------------------------------------------------

const std::string kHeader = "Oryn hall of fame, version 1\n";
// One valid line with all seven fields, used as the base for the damaged variants.
const std::string kGood = "2026-12-13 09:40\t5\t120\t3\tNormal\t42\thero-slain\n";

// Replaces one field (0 is the date, 6 the ending) of the good line and joins the fields with tabs
// again, so each case breaks exactly one thing.
std::string WithField(int field, const std::string& value) {
  std::vector<std::string> f = {"2026-12-13 09:40", "5", "120", "3", "Normal", "42", "hero-slain"};
  f[static_cast<std::size_t>(field)] = value;
  std::string line;
  for (const std::string& s : f) line += (line.empty() ? "" : "\t") + s;
  return kHeader + line + "\n";
}

// A file saved again by a text editor is still the same games.
TEST(FameText, WhatAnEditorChangesIsReadAsTheSameGames) {
  // Parsing the clean text must succeed; the dereference takes that for granted.
  const std::vector<TFameEntry> one = *ParseHallOfFame(kHeader + kGood);
  ASSERT_EQ(one.size(), 1u);
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"no last newline", kHeader + kGood.substr(0, kGood.size() - 1)},
      {"a blank line at the end", kHeader + kGood + "\n"},
      {"a blank line between", kHeader + "\n" + kGood},
      {"Windows line ends",
       "Oryn hall of fame, version 1\r\n" + kGood.substr(0, kGood.size() - 1) + "\r\n"},
  };
  // Each variant an editor could produce must parse as the same single game.
  for (const auto& c : cases) EXPECT_EQ(ParseHallOfFame(c.text), one) << c.name;
}

// Eleven copies of a good line exceed the ten the list keeps, so the file counts as damaged.
TEST_F(FameFiles, ADamagedFileIsSetAsideToldAndAFreshListBegins) {
  std::string eleven = kHeader;
  for (int i = 0; i < 11; ++i) eleven += kGood;
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"another header", "Oryn hall of fame, version 2\n" + kGood},
      {"a field missing", kHeader + "2026-12-13 09:40\t5\t120\t3\tNormal\t42\n"},
      {"a field too many", kHeader + "2026-12-13 09:40\t5\t120\t3\tNormal\t42\thero-slain\tx\n"},
      {"spaces for tabs", kHeader + "2026-12-13 09:40 5 120 3 Normal 42 hero-slain\n"},
      {"no such month", WithField(0, "2026-13-01 09:40")},
      {"no such hour", WithField(0, "2026-12-13 24:00")},
      {"a date in another layout", WithField(0, "13.12.2026 09:40")},
      {"negative turns", WithField(1, "-5")},
      {"a plus sign", WithField(2, "+120")},
      {"a leading zero", WithField(2, "0120")},
      {"points beyond a whole number", WithField(2, "2147483648")},
      {"undead slain not a number", WithField(3, "three")},
      {"an unknown difficulty", WithField(4, "Nightmare")},
      {"a difficulty in other letters", WithField(4, "normal")},
      {"a seed beyond 32 bits", WithField(5, "4294967296")},
      {"an unknown ending", WithField(6, "rage-quit")},
      {"eleven games", eleven},
      {"binary", std::string("\x1f\x8b\x08\x00\xff\xfe", 6)},
  };
  // Every case starts from a fresh, empty folder, so SetAsideFiles sees only the copy made by that
  // case.
  for (const auto& c : cases) {
    fs::remove_all(root);
    fs::create_directories(root);
    WriteAll(file, c.text);
    // The parser alone must reject the text before the file is put through recording.
    ASSERT_FALSE(ParseHallOfFame(c.text)) << c.name;

    // Recording over a damaged file sets it aside and starts a fresh list, so the new game is
    // alone and first.
    const TFameRecord rec = RecordInHallOfFame(file, Entry(77));
    EXPECT_EQ(rec.Place, 0) << c.name;
    EXPECT_TRUE(rec.Entered) << c.name;
    const std::vector<fs::path> aside = SetAsideFiles();
    ASSERT_EQ(aside.size(), 1u) << c.name;
    // The set-aside name is the file name plus the fixed clock's time.
    EXPECT_EQ(aside[0].filename(), "halloffame.txt.damaged-2026-12-13-1005") << c.name;
    EXPECT_EQ(ReadAll(aside[0]), c.text) << c.name;  // kept byte for byte
    EXPECT_NE(rec.Notice.find("damaged"), std::string::npos) << c.name;
    EXPECT_NE(rec.Notice.find(aside[0].string()), std::string::npos) << c.name;
    // The file now holds the fresh list with only the new entry.
    EXPECT_EQ(ReadAll(file), HallOfFameText({Entry(77)})) << c.name;  // the fresh list
  }
}

// Three damaged files read within the same clock minute: each is moved aside, so the path no
// longer exists. The second and third names get "-2" and "-3", and the first copy is never
// overwritten.
TEST_F(FameFiles, ASecondDamagedFileNeverReplacesTheFirst) {
  for (int i = 0; i < 3; ++i) {
    WriteAll(file, "damaged " + std::to_string(i));
    const TFameRead r = ReadHallOfFame(file);
    EXPECT_TRUE(r.List.empty());
    EXPECT_TRUE(r.Writable);
    EXPECT_FALSE(fs::exists(file));
  }
  const std::vector<fs::path> aside = SetAsideFiles();
  ASSERT_EQ(aside.size(), 3u);
  EXPECT_EQ(ReadAll(root / "halloffame.txt.damaged-2026-12-13-1005"), "damaged 0");
  EXPECT_EQ(ReadAll(root / "halloffame.txt.damaged-2026-12-13-1005-2"), "damaged 1");
  EXPECT_EQ(ReadAll(root / "halloffame.txt.damaged-2026-12-13-1005-3"), "damaged 2");
}

// A directory at the file's path is moved aside with its contents, and a real file is written in
// its place.
TEST_F(FameFiles, AFolderInThePlaceOfTheFileIsSetAsideToo) {
  fs::create_directories(file / "inside");
  const TFameRecord rec = RecordInHallOfFame(file, Entry(9));
  EXPECT_EQ(rec.Place, 0);
  EXPECT_TRUE(fs::is_directory(root / "halloffame.txt.damaged-2026-12-13-1005" / "inside"));
  EXPECT_EQ(ReadAll(file), HallOfFameText({Entry(9)}));
}

// Nothing is lost: a file that cannot be read is not written over, a failed
// write leaves the old list whole, and each is told.
TEST_F(FameFiles, UnreadableAndUnwritablePlacesAreToldAndLoseNothing) {
  // A path under an ordinary file cannot be created: the game is not entered, the notice names the
  // path, and the blocking file is untouched.
  WriteAll(root / "plain file", "not a folder");
  const TFameRecord blocked = RecordInHallOfFame(root / "plain file" / kFameFileName, Entry(9));
  EXPECT_FALSE(blocked.Entered);
  EXPECT_NE(blocked.Notice.find("plain file"), std::string::npos) << blocked.Notice;
  EXPECT_EQ(ReadAll(root / "plain file"), "not a folder");

  const std::string old = HallOfFameText({Entry(50)});
  WriteAll(file, old);
  // The hook returns false for one named step, making that step fail. Whichever of the four fails,
  // the result keeps the old list, Place is -1, and the old file stays whole on disk.
  for (const char* step : {"create", "write", "flush", "rename"}) {
    SaveStepHook = [step](std::string_view s) { return s != step; };
    const TFameRecord rec = RecordInHallOfFame(file, Entry(60));
    EXPECT_FALSE(rec.Entered) << step;
    EXPECT_EQ(rec.Place, -1) << step;
    EXPECT_EQ(Points(rec.List), std::vector<int>{50}) << step;
    EXPECT_NE(rec.Notice.find("could not be written"), std::string::npos) << step;
    EXPECT_EQ(ReadAll(file), old) << step;
  }
  // Clears the hook so the next write succeeds.
  SaveStepHook = nullptr;

  // A missing folder is made.
  const fs::path deeper = root / "new" / "Oryn" / kFameFileName;
  // Missing parent folders are created, and the first game goes to place 0.
  EXPECT_EQ(RecordInHallOfFame(deeper, Entry(60)).Place, 0);
  EXPECT_EQ(ReadAll(deeper), HallOfFameText({Entry(60)}));
}

// ---- A lost game ------------------------------------------------------------------

class LostGames : public FameFiles {
 protected:
  // Turns a hex into window coordinates for MapImageMouseDown, as a fixed offset from HexOrigin.
  static TPoint Inside(int x, int y) {
    const TPoint o = HexOrigin(x, y);
    return {o.x + 36, o.y + 30};
  }
  // The hero at one hit point next to a skeleton, on turn 4.
  int HeroInDanger() {
    ClearMapOf(38, 18);
    // No undead arrive each turn, so only the skeleton placed here can decide the game.
    MyScenario.SkelsPTurn = MyScenario.ZombsPTurn = 0;
    // Starting in turn 4 is why the recorded entry shows 3 turns survived.
    TurnNumber = 4;
    Phase = MOVE;
    const int hero = Add(10, 8, utHero);
    Troops[hero].Hp = 1;
    MyHero.Mana = 4;
    Add(10, 9, utSkeletons);
    return hero;
  }
  // Returns the new troop's ID for later checks through Troops.
  int Add(int x, int y, int type) { return AddTroop(x, y, type, "U").ID; }
  // Expects the file to parse, and returns an empty list when it does not so the test can go on.
  std::vector<TFameEntry> OnDisk() {
    const auto list = ParseHallOfFame(ReadAll(file));
    EXPECT_TRUE(list);
    return list.value_or(std::vector<TFameEntry>{});
  }
};

// The scratch folder becomes the game's data folder. The unreadable file makes the first recording
// set it aside, and changes counts each OnHallOfFameChanged call.
TEST_F(LostGames, EachLostGameIsEnteredOnceWithItsNumbers) {
  RootDir = root.string();
  WriteAll(file, "not a hall of fame");
  int changes = 0;
  OnHallOfFameChanged = [&] { ++changes; };

  // Slain in the undead's turn of turn 4, in the run's first game.
  HeroInDanger();
  // The seed stored here is what the entry must record.
  GameSeed = 777;
  // Fixes the next dice thrown so the undead turn goes the same way each run; they are cleared
  // afterwards.
  ScriptedRolls = {1, 6};
  BtnEndTurnClick();
  ScriptedRolls.clear();
  ASSERT_TRUE(MyGameStats.GameOver);
  std::vector<TFameEntry> list = OnDisk();
  ASSERT_EQ(list.size(), 1u);
  TFameEntry first = list[0];
  EXPECT_EQ(first.Date, "2026-12-13 10:05");
  EXPECT_EQ(first.TurnsSurvived, 3);
  EXPECT_EQ(first.Points, MyGameStats.VP);
  EXPECT_EQ(first.UndeadSlain, MyGameStats.NumAIUnitsKilled);
  EXPECT_FALSE(first.Level);  // the fixture's numbers are no difficulty's
  EXPECT_EQ(first.Seed, 777u);
  EXPECT_EQ(first.Ending, FameEnding::HeroSlain);
  // The loss is recorded exactly once.
  EXPECT_EQ(changes, 1);
  // The damaged file is set aside and told: in the log and in the window.
  ASSERT_EQ(SetAsideFiles().size(), 1u);
  EXPECT_NE(HallOfFameView().Notice.find("damaged"), std::string::npos);
  EXPECT_EQ(MessageLog().back().Text, HallOfFameView().Notice);
  // The hall of fame window opens by itself here because there is a notice to tell.
  EXPECT_EQ(plat.shownWindows, (std::vector<std::string>{"Form2", "Form2", "HallOfFame"}));
  // Marked is the row of this game, here the top one.
  EXPECT_EQ(HallOfFameView().Marked, 0);
  EXPECT_EQ(HallOfFameView().ThisGame, "This game stands at number 1 (in bold).");

  // The summary shown again, the buttons behind the dialog, the window opened
  // twice: still one entry, still marked, the notice still told.
  GameOver1();
  // Showing the summary again and pressing End Turn after the game is over must not add a second
  // entry.
  BtnEndTurnClick();
  plat.shownWindows.clear();
  OpenHallOfFame();
  OpenHallOfFame();
  EXPECT_EQ(plat.shownWindows, (std::vector<std::string>{"HallOfFame", "HallOfFame"}));
  EXPECT_EQ(OnDisk(), list);
  EXPECT_EQ(HallOfFameView().Marked, 0);
  EXPECT_NE(HallOfFameView().Notice.find("damaged"), std::string::npos);

  // A file changed behind the game's back does not make it say the game
  // missed the ten.
  WriteAll(file, HallOfFameText({}));
  OpenHallOfFame();
  EXPECT_EQ(HallOfFameView().Marked, -1);
  EXPECT_EQ(HallOfFameView().ThisGame,
            "This game was entered at number 1; the hall of fame has changed since.");
  // Puts the real list back for the second game.
  WriteAll(file, HallOfFameText(list));

  // A new game has no row, and a seed of its own (the one it logs); its hero
  // slain by its own rain on turn 4 enters a second game, at Normal, marked in
  // its place.
  plat.logs.clear();
  // The new game logs its seed on a line starting "Random seed: ", whose 13 characters substr
  // skips.
  GameOverNewGame();
  const auto seedLine = std::find_if(plat.logs.begin(), plat.logs.end(), [](const std::string& l) {
    return l.starts_with("Random seed: ");
  });
  ASSERT_NE(seedLine, plat.logs.end());
  const auto newSeed = static_cast<std::uint32_t>(std::stoul(seedLine->substr(13)));
  // A new game closes the window and clears the mark, the sentence and the notice.
  EXPECT_FALSE(plat.visible["HallOfFame"]);
  OpenHallOfFame();
  EXPECT_EQ(HallOfFameView().Marked, -1);
  EXPECT_EQ(HallOfFameView().ThisGame, "");
  EXPECT_EQ(HallOfFameView().Notice, "");
  // value() requires that the new game's scenario matches a difficulty.
  const Difficulty level = DifficultyOfScenario(MyScenario).value();
  const int hero = HeroInDanger();
  // HeroInDanger zeroed the per-turn numbers, so the level's numbers are applied again for the
  // entry to record a level (Normal).
  ApplyDifficulty(MyScenario, level);
  // Points above the first game's, so the new entry ranks at 0 and pushes the first game to 1.
  MyGameStats.VP = first.Points + 10;
  // Selects the hero, picks Rain of Fire and casts it on the skeleton's hex next to the hero,
  // which kills the hero too.
  MapImageMouseDown(MouseButton::Left, Inside(10, 8).x, Inside(10, 8).y);
  BtnSpellClick(spRainOfFire);
  MapImageMouseDown(MouseButton::Left, Inside(10, 9).x, Inside(10, 9).y);
  ASSERT_TRUE(MyGameStats.GameOver);
  EXPECT_FALSE(Troops[hero].Active);
  list = OnDisk();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1], first);
  EXPECT_EQ(list[0].TurnsSurvived, 3);
  EXPECT_EQ(list[0].Points, MyGameStats.VP);
  EXPECT_EQ(list[0].Level, Difficulty::Normal);
  EXPECT_EQ(list[0].Seed, newSeed);
  EXPECT_EQ(HallOfFameView().Marked, 0);
  EXPECT_EQ(HallOfFameView().Notice, "");
  EXPECT_EQ(plat.shownWindows.back(), "Form2");  // nothing to tell: the window waits to be asked
}

// Ten games with at least 100000 points each; the test expects this game's points to fall below
// all of them.
TEST_F(LostGames, AGameBelowTheTenIsSaidSo) {
  RootDir = root.string();
  std::vector<TFameEntry> ten;
  for (int i = 0; i < 10; ++i) InsertEntry(ten, Entry(100000 + i));
  WriteAll(file, HallOfFameText(ten));
  HeroInDanger();
  ScriptedRolls = {1, 6};
  BtnEndTurnClick();
  ScriptedRolls.clear();
  ASSERT_TRUE(MyGameStats.GameOver);
  // A game that misses the ten leaves the file's list unchanged.
  EXPECT_EQ(OnDisk(), ten);
  EXPECT_EQ(HallOfFameView().Marked, -1);
  EXPECT_EQ(HallOfFameView().ThisGame, "This game's " + std::to_string(MyGameStats.VP) +
                                           " victory points did not make the ten.");
}

}  // namespace
