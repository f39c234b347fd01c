// Starting forces and a new game: what is placed where, what is reset and
// what carries over from the game before.
#include <gtest/gtest.h>

#include <algorithm>

#include "Combat.h"
#include "Game.h"
#include "HexMap.h"
#include "Messages.h"
#include "MiscFunctions.h"
#include "Movement.h"
#include "Options.h"
#include "SaveGame.h"
#include "StartForces.h"
#include "TestPlatform.h"
#include "UTroops.h"
#include "UnitTypes.h"

namespace {

class NewGameTest : public CoreTest {
 protected:
  int CountType(int type) {
    int n = 0;
    for (int u = 1; u <= MaxUnit; ++u) n += Troops[u].Active && Troops[u].UnitType == type;
    return n;
  }
};

TEST_F(NewGameTest, StartingForcesOverManySeeds) {
  for (std::uint32_t seed = 1; seed <= 150; ++seed) {
    SeedRandom(seed);
    NewGame();
    ASSERT_EQ(CheckInvariants(), "") << "seed " << seed;
    EXPECT_EQ(MyScenario.NumWorkers, 0);
    EXPECT_EQ(CountType(5), 3);
    EXPECT_EQ(CountType(3), 11);
    EXPECT_EQ(CountType(4), 1);
    EXPECT_EQ(CountType(6), 1);
    EXPECT_EQ(CountType(2), 1);  // the city's swordmen
    EXPECT_EQ(CountType(9), 1);
    EXPECT_EQ(CountType(1) + CountType(7), 7);

    // Garrisons: the first village in column order holds the workers.
    bool firstVillage = true;
    for (int x = 1; x <= XMAX; ++x)
      for (int y = 1; y <= YMAX; ++y) {
        const int code = TERR(MAP[x][y]);
        const int u = UnumInHex(x, y);
        if (code == tcVillage) {
          ASSERT_GT(u, 0);
          const int t = Troops[u].UnitType;
          EXPECT_EQ(t, firstVillage ? 9 : t == 7 ? 7 : 1) << "seed " << seed;
          firstVillage = false;
        }
        if (code == tcCity) {
          EXPECT_EQ(Troops[u].UnitType, utSwordmen);
        }
      }
    const TTroop& hero = Troops[MyHero.UN];
    EXPECT_EQ(TERR(MAP[hero.x][hero.y]), tcShrine);
    for (int u = 1; u <= MaxUnit; ++u) {
      const TTroop& t = Troops[u];
      if (!t.Active) continue;
      if (t.UnitType == utCavalry) {
        EXPECT_GE(t.x, 5);
        EXPECT_LE(t.x, 34);
        EXPECT_GE(t.y, 5);
        EXPECT_LE(t.y, 14);
        EXPECT_GT(MPCost(5, t.x, t.y), 0);
      }
      if (t.UnitType == utCavalry || t.UnitType == utSkeletons || t.UnitType == utZombies) {
        EXPECT_EQ(BuildingInHex(t.x, t.y), 0) << "seed " << seed;
      }
    }
  }
}

TEST_F(NewGameTest, ResetsWhatItMustAndKeepsTheRest) {
  SeedRandom(3);
  NewGame();
  // Dirty the game: a selection with shown moves, a spell armed, kills, turn 7.
  const int hero = MyHero.UN;
  SelectUnit(hero, Troops[hero].x, Troops[hero].y);
  CalcMovesForUnit(hero, true);
  ShowingMoves = true;
  Phase = CAST;
  TurnNumber = 7;
  GOLD = 55;
  MyGameStats = {true, 20, 30, 4, 9, "Your Hero was slain!", 77};
  CntSumUnits = 3;
  AI_TURN_IN_PROGRESS = true;
  plat.texts["Memo1"] = "old message";
  SHOW_HEX_LINES = true;
  std::vector<std::vector<int>> oldMap(39, std::vector<int>(19));
  for (int x = 1; x <= 38; ++x)
    for (int y = 1; y <= 18; ++y) oldMap[x][y] = MAP[x][y];

  NewGame();
  EXPECT_EQ(Uselected, 0);
  EXPECT_FALSE(ShowingMoves);
  EXPECT_EQ(Phase, MOVE);
  EXPECT_EQ(TurnNumber, 1);
  EXPECT_EQ(GOLD, 10);
  EXPECT_EQ(plat.texts["TurnDisplay"], "Turn 1        Gold:10");
  EXPECT_FALSE(MyGameStats.GameOver);
  EXPECT_EQ(MyGameStats.VP, 0);
  EXPECT_EQ(MyGameStats.NumPlayUnitsKilled, 0);
  EXPECT_EQ(MyGameStats.NumAIUnitsKilled, 0);
  EXPECT_EQ(MyGameStats.NumPlayUnits, 20);  // recounted by the turn cycle, not here
  EXPECT_EQ(MyGameStats.NumAIUnits, 30);
  EXPECT_EQ(CntSumUnits, 0);
  EXPECT_FALSE(AI_TURN_IN_PROGRESS);
  EXPECT_FALSE(plat.visible["PanSpell"]);
  EXPECT_EQ(plat.texts["Memo1"], "old message");
  EXPECT_TRUE(SHOW_HEX_LINES);
  EXPECT_EQ(plat.SurfaceWidth(), 2149);
  EXPECT_EQ(plat.SurfaceHeight(), 1354);
  EXPECT_EQ(CheckInvariants(), "");
  int differences = 0;
  for (int x = 1; x <= 38; ++x)
    for (int y = 1; y <= 18; ++y) differences += oldMap[x][y] != MAP[x][y];
  EXPECT_GT(differences, 50);  // consecutive games differ
}

TEST_F(NewGameTest, OtherScenariosPlaceNothing) {
  ClearMapOf(38, 18);
  MAP[10][10] = tcVillage;
  StateBrokenOnPurpose();  // a UMAP entry without a unit, to see it untouched
  UMAP[3][3] = 7;
  SetUpStartTroops(2);
  EXPECT_EQ(UMAP[3][3], 7);
  EXPECT_EQ(Buildings[1].Active, false);
  EXPECT_EQ(plat.presents, 1);
}

TEST_F(NewGameTest, NoShrineNoHeroAndTheExtraZombie) {
  ClearMapOf(38, 18);
  MAP[10][10] = tcVillage;
  MyScenario.NumWorkers = 0;
  MyScenario.StartZomb = 0;
  MyScenario.StartSkel = 0;
  // The village's garrison: 3 of 10 -> archers; no shrine, no hero and no
  // draw for one; then one skeleton and one zombie where the dice say.
  ScriptedRolls = {3, 4, 5, 6, 7};
  SetUpStartTroops(1);
  EXPECT_TRUE(ScriptedRolls.empty());
  EXPECT_EQ(Troops[UnumInHex(10, 10)].UnitType, utArchers);
  EXPECT_EQ(MyHero.HeroType, 0);
  EXPECT_EQ(CountType(6), 0);
  EXPECT_EQ(CountType(4), 1);
  EXPECT_EQ(CountType(3), 1);
  EXPECT_EQ(Troops[UnumInHex(4, 5)].UnitType, utSkeletons);
  EXPECT_EQ(Troops[UnumInHex(6, 7)].UnitType, utZombies);
}

// A new or a loaded game leaves nothing of the old one in the window: the
// unit information, an armed spell and the unit buttons greyed for want of a
// movable unit go; the production panel and its instruction in the message
// pane go with a new game, and stay through a load, which keeps the phase.
// Other messages stay, as they do through a new game.
TEST_F(NewGameTest, NewOrLoadedGameLeavesNothingOfTheOldOneInTheWindow) {
  const struct {
    const char* name;
    int phase;  // of the old game
    bool load;
    int phaseAfter;
    bool panelAfter;
    bool messageCleared;  // else the message pane keeps its text
  } cases[] = {
      {"new game in the production phase", PROD, false, MOVE, false, true},
      {"new game with a spell armed", CAST, false, MOVE, false, false},
      {"new game while moving", MOVE, false, MOVE, false, false},
      {"load in the production phase", PROD, true, PROD, true, false},
      {"load with a spell armed", CAST, true, MOVE, false, false},
      {"load while moving", MOVE, true, MOVE, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SeedRandom(5);
    NewGame();
    const std::string saved = SaveGameText();
    const int hero = MyHero.UN;
    Uselected = hero;
    SelectUnit(hero, Troops[hero].x, Troops[hero].y);
    MyHero.Mana = 10;
    BuildSpellPanel();
    DashInfo(Troops[hero].x, Troops[hero].y);
    if (c.phase == CAST) BtnSpellClick(spShadowBolt);
    if (c.phase == PROD) {
      UnSelectUnit();
      Uselected = 0;
      GOLD = 200;
      ProductionPhaseOn();
    }
    ASSERT_EQ(Phase, c.phase);
    EnableFormControls();
    Plat().SetEnabled("BtnNextUnit", false);  // no unit left that could move
    Plat().SetEnabled("BtnPrevUnit", false);

    if (c.phase == MOVE) PlayerMessage("old message");
    const std::string message = plat.texts["Memo1"];
    ASSERT_FALSE(message.empty());
    if (c.load)
      ASSERT_TRUE(LoadGameText(saved));
    else
      NewGame();

    EXPECT_EQ(Phase, c.phaseAfter);
    EXPECT_EQ(plat.visible["PanProd"], c.panelAfter);
    EXPECT_EQ(plat.texts["UnitInfo"], "");
    EXPECT_EQ(plat.texts["Memo1"], c.messageCleared ? "" : message);
    EXPECT_EQ(plat.cursor, 0);
    EXPECT_FALSE(plat.visible["PanSpell"]);
    for (int n = spShadowBolt; n <= spSummonDemon; ++n) EXPECT_FALSE(plat.visible[RedFrame(n)]);
    for (const char* b : {"BtnEndTurn", "BtnNextUnit", "BtnPrevUnit", "BtnOptions"})
      EXPECT_TRUE(plat.enabled[b]) << b;
    EXPECT_EQ(Uselected, 0);
  }
}

// A new game from either dialog names its own seed in the log, and that seed
// starts the very same game again (what --seed does at start-up); a run
// started from one seed stays one run.
TEST_F(NewGameTest, ANewGameFromTheDialogsNamesItsSeed) {
  const struct {
    const char* name;
    void (*order)();
  } cases[] = {
      {"options", [] { Options::Button4Click(); }},
      {"game over",
       [] {
         MyGameStats.GameOver = true;
         GameOverNewGame();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string games[2];
    for (std::string& game : games) {
      NewGameFromSeed(7);
      plat.logs.clear();
      plat.yesNoAnswers = {true};
      c.order();
      game = SaveGameText();
    }
    EXPECT_EQ(games[0], games[1]);
    const auto line = std::find_if(plat.logs.begin(), plat.logs.end(), [](const std::string& l) {
      return l.starts_with("Random seed: ");
    });
    ASSERT_NE(line, plat.logs.end());
    NewGameFromSeed(static_cast<std::uint32_t>(std::stoul(line->substr(13))));
    EXPECT_EQ(SaveGameText(), games[0]);
  }
}

}  // namespace
