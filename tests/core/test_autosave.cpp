// The autosave at the start of each of the player's turns: written once per
// End Turn after the turn cycle has returned, through the atomic write,
// without a question or a message, loadable like any saved game; a failure
// goes to the developer log only.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Game.h"
#include "Main.h"
#include "MiscFunctions.h"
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

// A failed write keeps the old autosave whole and tells only the log.
TEST_F(AutoSaveTest, AFailureKeepsTheOldFileAndGoesToTheLogOnly) {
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
    EXPECT_TRUE(std::any_of(plat.logs.begin(), plat.logs.end(),
                            [](const std::string& l) { return l.starts_with("Autosave failed"); }));
  }
  EXPECT_EQ(FilesInData(), 1);
}

TEST_F(AutoSaveTest, NoneWhenTheGameHasEnded) {
  MyGameStats.GameOver = true;
  BtnEndTurnClick();
  EXPECT_EQ(writes, 0);
  EXPECT_FALSE(fs::exists(file));
}

}  // namespace
