// The short soak run of the test suite: a few seeded games of some dozens of
// turns, played through the window's handlers, must end without an invariant
// break or a failed check, and must have reached the orders they are for.
#include <gtest/gtest.h>

#include "SoakPlayer.h"

TEST(Soak, ShortGamesPlayCleanly) {
  int moves = 0, attacks = 0, casts = 0, bought = 0, phases = 0, pumped = 0, undone = 0;
  for (const unsigned seed : {11u, 22u, 33u}) {
    SoakOptions o;
    o.seed = seed;
    o.maxTurns = 30;
    const SoakResult r = PlaySoakGame(o);
    SCOPED_TRACE("seed " + std::to_string(seed) + ", " + r.ending);
    for (const std::string& f : r.faults) ADD_FAILURE() << f;
    EXPECT_EQ(r.invariantBreaks, 0);
    EXPECT_EQ(r.rangeErrors, 0);
    EXPECT_EQ(r.otherErrors, 0);
    EXPECT_GE(r.turnsPlayed, 1);
    moves += r.moves, attacks += r.attacks, casts += r.casts, bought += r.unitsBought;
    phases += r.productionPhases, pumped += r.pumpedHandlers, undone += r.undosChecked;
  }
  // The games reached what they soak: moves (some taken back), attacks,
  // production and presses inside the game's event pumps.
  EXPECT_GT(moves, 0);
  EXPECT_GT(undone, 0);
  EXPECT_GT(attacks, 0);
  EXPECT_GT(casts, 0);
  EXPECT_GT(phases, 0);
  EXPECT_GT(bought, 0);
  EXPECT_GT(pumped, 0);
}
