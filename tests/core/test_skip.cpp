// Skipping the undead's pauses, and watching less of their turn: the same
// seeded turns watched in full, skipped at various moments, or watched in the
// other modes end in the same game, with the same dice, messages and sounds;
// only the pauses and the drawing of the marches differ.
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

// Whether `part` is `whole` with some entries left out.
bool IsSubsequence(const std::vector<int>& part, const std::vector<int>& whole) {
  auto w = whole.begin();
  for (int p : part) {
    w = std::find(w, whole.end(), p);
    if (w == whole.end()) return false;
    ++w;
  }
  return true;
}

// The pause between two blinks of an undead's step at the default display
// speed, and the one before an undead's attack.
constexpr int kBlinkPauseMs = 30;
constexpr int kAttackMarkMs = 400;

class SkipTurn : public CoreTest {
 protected:
  struct Played {
    std::string state;
    std::vector<std::string> draws, sounds, logs, texts;
    std::vector<int> sleeps;  // pauses made
    long long clockMs = 0;
    int nextDraw = 0;  // the generator's next result: the dice thrown agree in number
  };

  // Plays `turns` End Turns of the game seeded with `seed`, watching `watch`.
  // When `skipAtPump` is 0 or more, the player presses Skip at that event pump
  // of every turn.
  Played Play(std::uint32_t seed, int turns, int skipAtPump, Watch watch = Watch::EveryStep) {
    ResetGameState();
    plat.ClearRecords();
    plat.clockMs = 0;
    plat.scrollH = plat.scrollV = 0;  // the view where a new window has it
    SeedRandom(seed);
    RenderUnits = true;  // as the start-up leaves it
    NewGame();
    WatchUndead = watch;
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
    Played p{DumpGameState(), plat.draws,  plat.sounds,  plat.logs,
             plat.textLog,    plat.sleeps, plat.clockMs, 0};
    p.nextDraw = Random(1 << 30);
    return p;
  }

  // The pauses but the blinking of the marches, which only a player watching
  // every step sees.
  static std::vector<int> WithoutBlinks(std::vector<int> sleeps) {
    std::erase(sleeps, kBlinkPauseMs);
    return sleeps;
  }

  static void ExpectSameGame(const Played& full, const Played& other) {
    EXPECT_EQ(FirstDifference(full.state, other.state), "");
    EXPECT_EQ(other.nextDraw, full.nextDraw) << "a different number of dice was thrown";
    EXPECT_EQ(other.sounds, full.sounds);
    EXPECT_EQ(other.logs, full.logs);
    EXPECT_EQ(other.texts, full.texts);
    EXPECT_TRUE(IsSubsequence(other.sleeps, WithoutBlinks(full.sleeps)))
        << "a pause the watched turns did not make";
    EXPECT_LT(other.clockMs, full.clockMs);
  }
};

TEST_F(SkipTurn, SkippedTurnsEndInTheGameOfTurnsWatchedInFull) {
  for (std::uint32_t seed : {3u, 11u}) {
    const Played full = Play(seed, 6, -1);
    // At the opening pause, in the middle of the first pass, and late.
    for (int skipAt : {0, 5, 40, 150}) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", skip at pump " + std::to_string(skipAt));
      ExpectSameGame(full, Play(seed, 6, skipAt));
    }
  }
}

// The watched turn of the design, its attacks alone, or nothing: the same
// game; watching the attacks keeps every pause of theirs, watching nothing
// takes no time at all, and the marches are drawn only when watched.
TEST_F(SkipTurn, EveryWatchModeEndsInTheGameWatchedInFull) {
  for (std::uint32_t seed : {3u, 42u}) {
    const Played full = Play(seed, 8, -1, Watch::EveryStep);
    ASSERT_NE(std::count(full.sleeps.begin(), full.sleeps.end(), kBlinkPauseMs), 0);
    ASSERT_NE(std::count(full.sleeps.begin(), full.sleeps.end(), kAttackMarkMs), 0);
    for (Watch watch : {Watch::AttacksOnly, Watch::Nothing}) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", watch " +
                   std::to_string(static_cast<int>(watch)));
      const Played other = Play(seed, 8, -1, watch);
      ExpectSameGame(full, other);
      EXPECT_EQ(std::count(other.sleeps.begin(), other.sleeps.end(), kBlinkPauseMs), 0);
      EXPECT_LT(other.draws.size(), full.draws.size());
      if (watch == Watch::AttacksOnly)
        EXPECT_EQ(other.clockMs,
                  full.clockMs -
                      kBlinkPauseMs * static_cast<long long>(std::count(
                                          full.sleeps.begin(), full.sleeps.end(), kBlinkPauseMs)));
      else
        EXPECT_EQ(other.clockMs, 0);
    }
  }
}

// Skip pressed in the middle of a turn watched for its attacks alone.
TEST_F(SkipTurn, SkipWhileWatchingAttacksEndsInTheSameGame) {
  const Played full = Play(3, 6, -1);
  ExpectSameGame(full, Play(3, 6, 40, Watch::AttacksOnly));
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
