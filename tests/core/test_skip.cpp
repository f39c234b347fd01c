// Skipping the undead's pauses: the same seeded turns watched in full and
// skipped at various moments end in the same game, with the same draws,
// messages and sounds; only the virtual clock runs shorter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AI.h"
#include "Game.h"
#include "Main.h"
#include "MiscFunctions.h"
#include "StateDump.h"
#include "TestPlatform.h"

namespace {

class SkipTurn : public CoreTest {
 protected:
  struct Played {
    std::string state;
    std::vector<std::string> draws, sounds, logs, texts;
    std::vector<int> sleeps;  // pauses asked for, skipped or not
    long long clockMs = 0;
  };

  // Plays `turns` End Turns of the game seeded with `seed`. When `skipAtPump`
  // is 0 or more, the player presses Skip at that event pump of every turn.
  Played Play(std::uint32_t seed, int turns, int skipAtPump) {
    ResetGameState();
    plat.ClearRecords();
    plat.clockMs = 0;
    plat.scrollH = plat.scrollV = 0;  // the view where a new window has it
    SeedRandom(seed);
    NewGame();
    int pump = 0;
    plat.onProcessEvents = [&] {
      if (pump++ == skipAtPump) {
        EXPECT_TRUE(SkipUndeadTurn());
      }
    };
    for (int t = 0; t < turns && !MyGameStats.GameOver; ++t) {
      if (Phase == PROD) Button1Click();
      pump = 0;
      BtnEndTurnClick();
      EXPECT_FALSE(SkipPauses) << "the next turn starts at normal pace";
    }
    plat.onProcessEvents = nullptr;
    return {DumpGameState(), plat.draws,  plat.sounds, plat.logs,
            plat.textLog,    plat.sleeps, plat.clockMs};
  }
};

TEST_F(SkipTurn, SkippedTurnsEndInTheGameOfTurnsWatchedInFull) {
  for (std::uint32_t seed : {3u, 11u}) {
    const Played full = Play(seed, 6, -1);
    // At the opening pause, in the middle of the first pass, and late.
    for (int skipAt : {0, 5, 40, 150}) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", skip at pump " + std::to_string(skipAt));
      const Played skipped = Play(seed, 6, skipAt);
      EXPECT_EQ(FirstDifference(full.state, skipped.state), "");
      EXPECT_TRUE(skipped.draws == full.draws) << "the draws differ";
      EXPECT_EQ(skipped.sounds, full.sounds);
      EXPECT_EQ(skipped.logs, full.logs);
      EXPECT_EQ(skipped.texts, full.texts);
      EXPECT_EQ(skipped.sleeps, full.sleeps);
      EXPECT_LT(skipped.clockMs, full.clockMs);
    }
  }
}

TEST_F(SkipTurn, DoesNothingOutsideTheTurnCycle) {
  SeedRandom(5);
  NewGame();
  EXPECT_FALSE(SkipUndeadTurn());
  EXPECT_FALSE(SkipPauses);
  plat.clockMs = 0;
  plat.Sleep(200);
  EXPECT_EQ(plat.clockMs, 200);
}

// The progress line counts the undead standing at the start of each pass,
// one by one, and is shown only while they act.
TEST_F(SkipTurn, ProgressCountsEachPassAndHidesAfterwards) {
  SeedRandom(7);
  NewGame();
  int undead = 0;
  for (int u = 1; u <= MaxUnit; ++u)
    if (Troops[u].Active && !Troops[u].Player) ++undead;
  ASSERT_GT(undead, 1);
  bool shownDuring = false;
  plat.onProcessEvents = [&] { shownDuring |= plat.visible["UndeadProgress"]; };
  plat.textLog.clear();
  BtnEndTurnClick();
  plat.onProcessEvents = nullptr;
  std::vector<std::string> progress;
  for (const std::string& t : plat.textLog)
    if (t.rfind("UndeadProgress=", 0) == 0) progress.push_back(t.substr(15));
  const std::string of = " of " + std::to_string(undead);
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.front(), "Undead attack: 0" + of);
  EXPECT_NE(std::find(progress.begin(), progress.end(), "Undead attack: 1" + of), progress.end());
  EXPECT_NE(std::find(progress.begin(), progress.end(), "Undead march: 2" + of), progress.end());
  EXPECT_EQ(progress.back().rfind("Undead second march: ", 0), 0u);
  EXPECT_TRUE(shownDuring);
  EXPECT_FALSE(plat.visible["UndeadProgress"]);
  EXPECT_FALSE(plat.visible["BtnSkip"]);
}

}  // namespace
