// The turn cycle run by End Turn: its steps in order, repairs, income,
// healing and mana, the undead's arrivals, the turn line, the buttons, the
// production phase every fifth turn, and presses during the cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Game.h"
#include "HexMap.h"
#include "Main.h"
#include "MiscFunctions.h"
#include "TestPlatform.h"
#include "UTroops.h"
#include "UnitTypes.h"

namespace {

class WholeTurns : public CoreTest {};

// Whole turns on new games: the state stays consistent, the turn line moves
// on, the buttons come back and every fifth turn opens production.
TEST_F(WholeTurns, TurnsOnNewGamesKeepTheStateConsistent) {
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    SeedRandom(seed);
    NewGame();
    plat.trackBars["TBDisplaySpeed"] = 0;
    for (int turn = 1; turn <= 12 && !MyGameStats.GameOver; ++turn) {
      if (Phase == PROD) Button1Click();
      BtnEndTurnClick();
      ASSERT_EQ(CheckInvariants(), "") << "seed " << seed << " turn " << turn;
      EXPECT_EQ(TurnNumber, turn + 1);
      EXPECT_EQ(plat.texts["TurnDisplay"], TurnLine());
      EXPECT_TRUE(plat.enabled["BtnEndTurn"]);
      EXPECT_FALSE(NEW_TURN_IN_PROGRESS);
      EXPECT_FALSE(AI_TURN_IN_PROGRESS);
      EXPECT_EQ(Phase, TurnNumber % 5 == 0 ? PROD : MOVE);
    }
  }
}

}  // namespace
