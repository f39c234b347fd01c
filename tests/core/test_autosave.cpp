// The autosave at the start of each of the player's turns: written once per
// End Turn after the turn cycle has returned, through the atomic write,
// without a question, loadable like any saved game; a failure is told in the
// message pane, a success says nothing. A save killed at any moment loses
// nothing, and its scratch file goes at the next save.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Game.h"
#include "Main.h"
#include "MiscFunctions.h"
#include "PasZip.h"
#include "SaveGame.h"
#include "TestPlatform.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A seeded new game whose Data folder is private to the test.
class AutoSaveTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root = fs::temp_directory_path() /
           ("oryn_autosave_" + std::string(info->name()) + "_" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Data");
    RootDir = root.string();
    file = root / "Data" / AutoSaveName;
    SeedRandom(777);
    NewGame();
    plat.trackBars["TBDisplaySpeed"] = 0;
    // Counts the files written: the last step of each atomic write.
    SaveStepHook = [this](std::string_view step) {
      if (step == "rename") ++writes;
      return true;
    };
  }
  void TearDown() override {
    SaveStepHook = nullptr;
    std::error_code ec;
    fs::remove_all(root, ec);
    CoreTest::TearDown();
  }
  // Ends turns until the player's next turn begins outside production.
  void EndTurn() {
    if (Phase == PROD) Button1Click();
    BtnEndTurnClick();
  }

  int FilesInData() const {
    return static_cast<int>(std::distance(fs::directory_iterator(root / "Data"), {}));
  }

  fs::path root, file;
  int writes = 0;
};

TEST_F(AutoSaveTest, EachEndTurnWritesItOnceSilentlyAndItLoads) {
  plat.texts["Memo1"] = "before";
  plat.texts["OptMemo"] = "stats";
  for (int turn = 2; turn <= 3; ++turn) {
    EndTurn();
    ASSERT_EQ(TurnNumber, turn);
    EXPECT_EQ(writes, turn - 1);
    ASSERT_TRUE(fs::exists(file));
  }
  // The second replaced the first without asking (no answer was scripted:
  // a question would have been answered No and nothing written).
  EXPECT_TRUE(plat.shownWindows.empty());
  EXPECT_EQ(plat.texts["OptMemo"], "stats");
  const std::string kept = SaveGameText();

  SeedRandom(778);
  NewGame();
  ASSERT_NE(SaveGameText(), kept);
  plat.yesNoAnswers.clear();
  ASSERT_TRUE(LoadGame(AutoSaveName));
  EXPECT_EQ(SaveGameText(), kept);
  EXPECT_EQ(TurnNumber, 3);
}

// While the turn cycle lets window events run, the old autosave is still in
// place: the new one comes only after the cycle has returned.
TEST_F(AutoSaveTest, NotWrittenWhileTheTurnCycleRuns) {
  EndTurn();
  const std::string first = ReadFile(file);
  int pumpsInCycle = 0;
  plat.onProcessEvents = [&] {
    if (!NEW_TURN_IN_PROGRESS) return;
    ++pumpsInCycle;
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(ReadFile(file), first);
  };
  EndTurn();
  plat.onProcessEvents = nullptr;
  EXPECT_GT(pumpsInCycle, 0);
  EXPECT_EQ(writes, 2);
  EXPECT_NE(ReadFile(file), first);
}

// A failed write keeps the old autosave whole and is told once in the message
// pane, below what the turn wrote there; the next success says nothing.
TEST_F(AutoSaveTest, AFailureKeepsTheOldFileAndIsToldOnceInTheMessagePane) {
  EndTurn();
  const std::string first = ReadFile(file);
  for (const char* step : {"create", "write", "flush", "rename"}) {
    SCOPED_TRACE(step);
    SaveStepHook = [step](std::string_view s) { return s != step; };
    plat.ClearRecords();
    plat.texts["OptMemo"] = "stats";
    EndTurn();
    EXPECT_EQ(ReadFile(file), first);
    EXPECT_EQ(plat.texts["OptMemo"], "stats");
    EXPECT_EQ(std::count(plat.sounds.begin(), plat.sounds.end(), "Ping"), 0);
    const std::string pane = plat.texts["Memo1"];
    const std::string told = "Autosave failed: Input/output error";
    EXPECT_TRUE(pane == told || pane.ends_with("\r\n" + told)) << pane;
    EXPECT_EQ(pane.find(told), pane.rfind(told));
    EXPECT_TRUE(std::any_of(plat.logs.begin(), plat.logs.end(),
                            [](const std::string& l) { return l.starts_with("Autosave failed"); }));
  }
  EXPECT_EQ(FilesInData(), 1);
  SaveStepHook = nullptr;
  plat.texts["Memo1"] = "the turn's message";
  EXPECT_TRUE(AutoSave());
  EXPECT_NE(ReadFile(file), first);
  EXPECT_EQ(plat.texts["Memo1"], "the turn's message");
}

// The Data folder is made at the first save, however deep; one that cannot be
// made is told, not a crash: by Save in the options dialog with "Ping", by the
// autosave in the message pane.
TEST_F(AutoSaveTest, TheDataFolderIsMadeOnFirstUseOrTheReasonIsTold) {
  RootDir = (root / "share" / "Oryn").string();
  EndTurn();
  EXPECT_TRUE(fs::exists(root / "share" / "Oryn" / "Data" / AutoSaveName));
  EXPECT_TRUE(SaveGame("mine.Oryn"));

  { std::ofstream(root / "plain file") << "not a folder"; }
  RootDir = (root / "plain file").string();
  plat.ClearRecords();
  EXPECT_FALSE(SaveGame("mine.Oryn"));
  EXPECT_EQ(plat.texts["OptMemo"], "File Not Saved! (Not a directory)\r\n" +
                                       (root / "plain file" / "Data").string() + "/");
  EXPECT_EQ(plat.sounds, std::vector<std::string>{"Ping"});
  plat.ClearRecords();
  EndTurn();
  EXPECT_TRUE(plat.texts["Memo1"].ends_with("Autosave failed: Not a directory"));
}

// The scratch files of saves in the Data folder.
int ScratchFilesIn(const fs::path& dir) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(dir))
    n += IsScratchName(e.path().filename().string(), "");
  return n;
}

// A child process autosaving over and over is killed (SIGKILL): half the time
// at a step of the write it picks (the kill it does itself), half the time at
// a random moment from here. Whatever the moment, the autosave before is
// whole and loads, and the next save clears what the kill left.
TEST_F(AutoSaveTest, AKilledSaveLosesNothingAndItsScratchFileGoesAtTheNextSave) {
  ASSERT_TRUE(AutoSave());
  std::mt19937 pick(2020);  // which step, or how long to wait
  const char* const steps[] = {"create", "write", "flush", "rename"};
  const int kills = 120;
  int lost = 0, leftByKills = 0;
  for (int k = 0; k < kills; ++k) {
    const bool atStep = k % 2 == 0;
    const char* step = steps[pick() % 4];
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (atStep)
        SaveStepHook = [step](std::string_view s) {
          if (s == step) ::raise(SIGKILL);
          return true;
        };
      for (;;) AutoSave();
    }
    if (!atStep) std::this_thread::sleep_for(std::chrono::microseconds(pick() % 4000));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    std::vector<std::uint8_t> bytes, text;
    TLoadedGame g;
    if (!ReadSaveFile(file, bytes) || !UnpackContainer(bytes.data(), bytes.size(), text) ||
        !ReadGameText(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), g))
      ++lost;
    leftByKills += ScratchFilesIn(root / "Data");
  }
  SaveStepHook = nullptr;
  ASSERT_TRUE(AutoSave());
  const int leftAfterSave = ScratchFilesIn(root / "Data");
  std::printf(
      "%d kills, %d saves lost, scratch files seen after kills %d, left after the next save %d\n",
      kills, lost, leftByKills, leftAfterSave);
  EXPECT_EQ(lost, 0);
  EXPECT_GT(leftByKills, 0);  // the kills at "flush" and "rename" leave one each
  EXPECT_EQ(leftAfterSave, 0);
  EXPECT_EQ(FilesInData(), 1);
}

// Start-up clears what killed saves left in the Data folder, and nothing else;
// it keeps the folder a window layer chose.
TEST_F(AutoSaveTest, StartUpRemovesOnlyTheScratchFilesOfSaves) {
  const fs::path dataDir = root / "Data";
  for (const char* name : {".autosave.Oryn.saving-Ab12Cd", ".mine.Oryn.saving-000000", "mine.Oryn",
                           ".mine.Oryn.saving-notes.txt", "Temp"})
    std::ofstream(dataDir / name) << "x";
  FormCreate(1);
  EXPECT_EQ(RootDir, root.string());
  std::set<std::string> left;
  for (const auto& e : fs::directory_iterator(dataDir)) left.insert(e.path().filename().string());
  EXPECT_EQ(left, (std::set<std::string>{"mine.Oryn", ".mine.Oryn.saving-notes.txt", "Temp"}));
}

// Only the game's own scratch names are taken for scratch files.
TEST(ScratchNames, OnlyTheGamesOwnPattern) {
  struct Case {
    const char* name;
    const char* save;  // empty: any save
    bool scratch;
  };
  const Case cases[] = {
      {".autosave.Oryn.saving-a1B2c3", "autosave.Oryn", true},
      {".autosave.Oryn.saving-a1B2c3", "", true},
      {".my game.Oryn.saving-XXXXXX", "", true},
      {".autosave.Oryn.saving-a1B2c3", "other.Oryn", false},
      {"autosave.Oryn.saving-a1B2c3", "", false},
      {".autosave.Oryn.saving-a1B2c", "", false},
      {".autosave.Oryn.saving-a1B2c34", "autosave.Oryn", false},
      {".autosave.Oryn.saving-a1B2c.", "", false},
      {"..saving-a1B2c3", "", false},
      {".autosave.Oryn", "", false},
      {"autosave.Oryn", "", false},
      {".notes.txt", "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsScratchName(c.name, c.save), c.scratch) << c.name;
}

TEST_F(AutoSaveTest, NoneWhenTheGameHasEnded) {
  MyGameStats.GameOver = true;
  BtnEndTurnClick();
  EXPECT_EQ(writes, 0);
  EXPECT_FALSE(fs::exists(file));
}

}  // namespace
