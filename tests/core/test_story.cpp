// The game's story against what the player is shown: a line for each turn
// with the statistics and the turn line as that turn started, the last line
// of a lost game as the game-over dialog tells it, and the chart's watcher
// told of every change.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Combat.h"
#include "Game.h"
#include "HexGeometry.h"
#include "Main.h"
#include "MiscFunctions.h"
#include "SaveGame.h"
#include "Story.h"
#include "TestPlatform.h"
#include "UTroops.h"
#include "UnitTypes.h"

namespace {

// The number after a label in a text the player reads.
Integer After(const std::string& text, const std::string& label) {
  const std::size_t at = text.find(label);
  if (at == std::string::npos) {
    ADD_FAILURE() << "no \"" << label << "\" in " << text;
    return -1;
  }
  return std::stoi(text.substr(at + label.size()));
}

// How the game stands in the statistics text and the turn line.
TStoryTurn ShownIn(const std::string& statistics, const std::string& turnLine) {
  return {After(statistics, "Turn Number: "), After(statistics, "Victory Points Earned: "),
          After(turnLine, "Gold:"), After(statistics, "Player Units: "),
          After(statistics, "Undead Units: ")};
}

// A seeded new game played through the handlers, every step watched.
class Story : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    SeedRandom(42);
    NewGame();
    WatchStory([this] { ++told; });
  }
  void TearDown() override {
    WatchStory({});
    CoreTest::TearDown();
  }
  TStoryTurn Shown() { return ShownIn(StatisticsText(), plat.texts["TurnDisplay"]); }
  // Buys the cheapest unit into the first town that takes it.
  bool BuyOne() {
    Pro1Click();
    for (int b = 1; b <= MaxBuilding; ++b) {
      const TBuilding& bd = Buildings[b];
      if (bd.ID != b || PlacementRefusal(bd.x, bd.y).Why) continue;
      PlaceUnit(bd.x, bd.y);
      return true;
    }
    return false;
  }
  // Walks the unit out of the first village it can leave, so that the next
  // production phase has a vacant town.
  bool EmptyAVillage() {
    for (int b = 1; b <= MaxBuilding; ++b) {
      const TBuilding& bd = Buildings[b];
      const int u = bd.ID == b && bd.BuildingType == btVillage ? UMAP[bd.x][bd.y] : 0;
      if (u == 0 || !Troops[u].Player || Troops[u].UnitType == utHero) continue;
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
          const int x = bd.x + dx, y = bd.y + dy;
          if (x < 1 || x > XMAX || y < 1 || y > YMAX || UMAP[x][y] != 0) continue;
          Press(bd.x, bd.y);  // select
          Press(x, y);        // go
          if (UMAP[bd.x][bd.y] == 0) return true;
          if (Uselected > 0) Press(Troops[Uselected].x, Troops[Uselected].y);  // let go
        }
    }
    return false;
  }
  void Press(int x, int y) {
    const TPoint p = Inside(x, y);
    MapImageMouseDown(MouseButton::Left, p.x, p.y);
  }
  static TPoint Inside(int x, int y) {
    const TPoint o = HexOrigin(x, y);
    return {o.x + 36, o.y + 30};
  }
  int told = 0;
};

// Eight turns of a real game: each End Turn adds the line the statistics and
// the turn line show at the new turn's start, and leaves the earlier ones.
// What the player does in a turn (a purchase here) waits for the next line.
TEST_F(Story, EachTurnIsWrittenAsItStartsAndTheEarlierOnesStay) {
  std::vector<TStoryTurn> shown = {Shown()};
  EXPECT_EQ(GameStory, shown);
  EXPECT_EQ(shown[0].Turn, 1);
  EXPECT_EQ(shown[0].Gold, MyScenario.StartGold);
  bool bought = false;
  for (int turn = 2; turn <= 8; ++turn) {
    SCOPED_TRACE(turn);
    told = 0;
    BtnEndTurnClick();
    ASSERT_FALSE(MyGameStats.GameOver);
    shown.push_back(Shown());
    EXPECT_EQ(shown.back().Turn, turn);
    EXPECT_EQ(GameStory, shown);
    EXPECT_EQ(told, 1);
    if (Phase == PROD) {
      ASSERT_TRUE(BuyOne()) << GOLD;
      bought = true;
      EXPECT_NE(Shown(), shown.back());
      EXPECT_EQ(GameStory, shown);
    }
    if (Phase == PROD) Button1Click();
    if ((turn + 1) % ProductionEvery == 0) {
      ASSERT_TRUE(EmptyAVillage());
    }
  }
  EXPECT_TRUE(bought);
  // The game moved: points earned, undead arrived.
  EXPECT_GT(shown.back().VP, shown.front().VP);
  EXPECT_NE(shown.back().Undead, shown.front().Undead);
  // A new game starts a story of its own.
  NewGame();
  EXPECT_EQ(GameStory, std::vector<TStoryTurn>{Shown()});
}

// A lost game's story ends with what the game-over dialog says, whether the
// undead won in their turn or the player's own spell ended it.
TEST_F(Story, ALostGameEndsAsTheGameOverDialogTellsIt) {
  const int hero = MyHero.UN;
  struct Case {
    const char* name;
    void (*lose)(int hero);
  };
  const Case cases[] = {
      {"slain in the undead's turn",
       [](int h) {
         Troops[h].Hp = 1;
         // Undead all round the hero, where there is room.
         const TTroop& t = Troops[h];
         for (int dx = -1; dx <= 1; ++dx)
           for (int dy = -1; dy <= 1; ++dy) {
             const int x = t.x + dx, y = t.y + dy;
             if (x >= 1 && x <= XMAX && y >= 1 && y <= YMAX && UMAP[x][y] == 0)
               AddTroop(x, y, utSkeletons, "Skels");
           }
         BtnEndTurnClick();
       }},
      {"slain by his own rain of fire",
       [](int h) {
         const int x = Troops[h].x, y = Troops[h].y;
         Troops[h].Hp = 1;
         MyHero.Mana = MyHero.MaxMana = 4;
         const TPoint at = Inside(x, y);
         MapImageMouseDown(MouseButton::Left, at.x, at.y);  // selects the hero
         BtnSpellClick(spRainOfFire);
         const std::vector<int> ones(14, 1);
         ScriptedRolls.assign(ones.begin(), ones.end());
         MapImageMouseDown(MouseButton::Left, at.x, at.y);
         ScriptedRolls.clear();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SeedRandom(42);
    NewGame();
    BtnEndTurnClick();  // a turn played first, so the loss is not the first line
    const std::vector<TStoryTurn> before = GameStory;
    ASSERT_EQ(before.size(), 2u);
    c.lose(MyHero.UN > 0 ? MyHero.UN : hero);
    ASSERT_TRUE(MyGameStats.GameOver);
    const std::string memo = plat.texts["GameOverMemo"];
    ASSERT_EQ(memo.rfind("Your Hero was slain!", 0), 0u) << memo;
    const TStoryTurn end = ShownIn(memo, plat.texts["TurnDisplay"]);
    ASSERT_FALSE(GameStory.empty());
    EXPECT_EQ(GameStory.back(), end);
    EXPECT_EQ(end.Turn, TurnNumber);
    // The turns before the loss stay as they were (the lost one replaced
    // when it was lost in the player's own turn).
    const std::size_t kept = GameStory.size() - 1;
    ASSERT_GE(kept, 1u);
    EXPECT_EQ(std::vector<TStoryTurn>(GameStory.begin(), GameStory.begin() + kept),
              std::vector<TStoryTurn>(before.begin(), before.begin() + kept));
  }
}

// The charts redraw whenever the story is another: a new game, a load (also
// of a file without a story), never a refused load.
TEST_F(Story, TheWatcherIsToldOfEveryNewStory) {
  BtnEndTurnClick();
  const std::string saved = SaveGameText();
  const std::vector<TStoryTurn> story = GameStory;
  struct Case {
    const char* name;
    std::function<bool()> act;
    bool told;
  };
  const Case cases[] = {
      {"a new game",
       [] {
         NewGame();
         return true;
       },
       true},
      {"a load", [&] { return LoadGameText(saved); }, true},
      {"a refused load", [&] { return !LoadGameText(saved + "0\r\n"); }, false},
      {"a load of a file without a story",
       [&] { return LoadGameText(saved.substr(0, saved.find("Turn 1 "))); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    told = 0;
    ASSERT_TRUE(c.act());
    EXPECT_EQ(told > 0, c.told);
  }
  ASSERT_TRUE(LoadGameText(saved));
  EXPECT_EQ(GameStory, story);
}

// Turn numbers set back (a test's or a bug's) never leave the story out of
// order: the lines from that turn on go.
TEST_F(Story, ARecordKeepsTheTurnsRising) {
  BtnEndTurnClick();
  BtnEndTurnClick();
  ASSERT_EQ(GameStory.size(), 3u);
  TurnNumber = 2;
  GOLD = 12345;
  RecordTurn();
  ASSERT_EQ(GameStory.size(), 2u);
  EXPECT_EQ(GameStory[0].Turn, 1);
  EXPECT_EQ(GameStory[1].Turn, 2);
  EXPECT_EQ(GameStory[1].Gold, 12345);
  EXPECT_EQ(CheckInvariants(), "");
}

}  // namespace
