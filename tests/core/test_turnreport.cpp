// What happened: the message log of a scripted turn, the line that sums up
// the player's losses, and the view brought back where the player left it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game.h"
#include "HexMap.h"
#include "Main.h"
#include "MessageLog.h"
#include "Messages.h"
#include "MiscFunctions.h"
#include "SaveGame.h"
#include "TestPlatform.h"
#include "UTroops.h"
#include "UnitTypes.h"

namespace {

class TurnReport : public QuietTurnTest {
 protected:
  static std::vector<std::string> Texts() {
    std::vector<std::string> t;
    for (const TLogEntry& e : MessageLog()) t.push_back(e.Text);
    return t;
  }
};

TEST_F(TurnReport, SummaryInWords) {
  const struct {
    TTurnLosses losses;
    const char* text;
  } cases[] = {
      {{0, 0, 0, 0}, "This turn: no units lost, no damage taken"},
      {{1, 10, 0, 0}, "This turn: 1 unit lost, 10 damage taken"},
      {{2, 14, 0, 0}, "This turn: 2 units lost, 14 damage taken"},
      {{0, 3, 1, 15},
       "This turn: no units lost, 3 damage taken, 1 building destroyed, "
       "buildings took 15 damage"},
      {{0, 0, 0, 4}, "This turn: no units lost, no damage taken, buildings took 4 damage"},
  };
  for (const auto& c : cases) EXPECT_EQ(TurnSummary(c.losses), c.text);
}

// A zombie strikes a pikeman for 7 and kills a worker, a skeleton on a
// village strikes it for 5: the log holds the turn's messages in order, newest
// last, marked as the end of turn 1, and the message pane ends with the sum.
TEST_F(TurnReport, AScriptedTurnIsLoggedAndSummedUp) {
  const int pikemen = Add(10, 10, utPikemen);
  Add(10, 11, utZombies);
  Add(25, 12, utWorkers);
  Add(25, 13, utZombies);
  const int village = Build(20, 5, btVillage);
  Add(20, 5, utSkeletons);
  // Each zombie picks its only victim and throws 2d6; the skeleton throws 1d6.
  ScriptedRolls = {1, 3, 4, 1, 1, 1, 5};
  NewTurn();
  EXPECT_EQ(Troops[pikemen].Hp, 3);
  EXPECT_EQ(Buildings[village].Hp, 10);

  const std::string summary = "This turn: 1 unit lost, 8 damage taken, buildings took 5 damage";
  EXPECT_EQ(Texts(),
            (std::vector<std::string>{
                "Pikemen Hit for 7 Damage!", "Workers Hit for 2 Damage!\r\nUnit Destroyed!",
                "Village Hit for 5 Damage!", "Income: 2 gold, 0 mana, 6 victory points", summary}));
  for (const TLogEntry& e : MessageLog()) {
    EXPECT_EQ(e.Turn, 1) << e.Text;
    EXPECT_TRUE(e.EndOfTurn) << e.Text;
  }
  EXPECT_EQ(plat.texts["Memo1"], summary);
}

// On a production turn the sum goes under the phase's instruction.
TEST_F(TurnReport, TheSumFollowsTheProductionInstruction) {
  TurnNumber = 4;
  GOLD = 100;
  NewTurn();
  EXPECT_EQ(plat.texts["Memo1"],
            "Select Unit to Purchase\r\nClick on Map to Place Unit\r\nMust be in a Vacant Town"
            "\r\nThis turn: no units lost, no damage taken");
}

// The sum names the turn just ended: a new or a loaded game takes it out of
// the message pane and leaves the pane's other lines, as it leaves the
// game's own messages; a sum a later message has replaced is gone already.
TEST_F(TurnReport, TheSumIsNotCarriedIntoANewOrLoadedGame) {
  const struct {
    const char* name;
    bool load;
    const char* under;     // a line added under the sum, as a failed autosave adds it
    const char* replaced;  // a message that took the sum's place
    const char* pane;      // after the new game or the load
  } cases[] = {
      {"new game", false, nullptr, nullptr, ""},
      {"load", true, nullptr, nullptr, ""},
      {"new game, a line under the sum", false, "Autosave failed: disk full", nullptr,
       "Autosave failed: disk full"},
      {"load, a line under the sum", true, "Autosave failed: disk full", nullptr,
       "Autosave failed: disk full"},
      {"load, the sum replaced by a refusal", true, nullptr, "Hex Must Be Vacant!",
       "Hex Must Be Vacant!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SeedRandom(5);
    NewGame();
    const std::string saved = SaveGameText();
    NewTurn();
    ASSERT_EQ(plat.texts["Memo1"].rfind("This turn: ", 0), 0u);
    if (c.under) plat.texts["Memo1"] += CRLF + c.under;
    if (c.replaced) PlayerMessage(c.replaced);
    if (c.load)
      ASSERT_TRUE(LoadGameText(saved));
    else
      NewGame();
    EXPECT_EQ(plat.texts["Memo1"], c.pane);
  }
}

TEST_F(TurnReport, RefusalsAreLoggedAndTheLogStaysBounded) {
  const int p = Add(5, 5, utPikemen);
  Add(5, 8, utSkeletons);
  Uselected = p;
  MapRightClickMove(5, 8);
  ASSERT_FALSE(MessageLog().empty());
  EXPECT_EQ(MessageLog().back().Text, "Out of Range!");
  EXPECT_FALSE(MessageLog().back().EndOfTurn);

  for (std::size_t i = 0; i < MessageLogLimit + 10; ++i) LogMessage("m" + std::to_string(i));
  EXPECT_EQ(MessageLog().size(), MessageLogLimit);
  EXPECT_EQ(MessageLog().back().Text, "m" + std::to_string(MessageLogLimit + 9));
  LogMessage("");
  EXPECT_EQ(MessageLog().back().Text, "m" + std::to_string(MessageLogLimit + 9));
}

// The undead's turn scrolls the view to each of them; the player's turn
// starts where End Turn was pressed.
TEST_F(TurnReport, TheViewComesBackWhereEndTurnWasPressed) {
  Add(3, 3, utPikemen);
  Add(3, 4, utZombies);
  Add(35, 16, utSkeletons);
  plat.scrollH = 700;
  plat.scrollV = 300;
  int movedAway = 0;
  plat.onProcessEvents = [&] { movedAway += plat.scrollH != 700 || plat.scrollV != 300; };
  BtnEndTurnClick();
  plat.onProcessEvents = nullptr;
  EXPECT_GT(movedAway, 0);
  EXPECT_EQ(plat.scrollH, 700);
  EXPECT_EQ(plat.scrollV, 300);
}

}  // namespace
