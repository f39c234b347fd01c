// Taking back the player's moves: the state after an undo is the state
// before the move (hexes held and freed, zones of control, points, selection,
// reach), moves go newest first, every order that throws dice or changes more
// than positions ends what can be taken back, and a press of Undo while an
// order lets events run does nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Combat.h"
#include "Game.h"
#include "HexMap.h"
#include "Main.h"
#include "MiscFunctions.h"
#include "Pictures.h"
#include "StateDump.h"
#include "TestPlatform.h"
#include "UTroops.h"
#include "Undo.h"
#include "UnitTypes.h"

namespace {

class Undo : public OpenMapTest {
 protected:
  void SetUp() override {
    OpenMapTest::SetUp();
    Phase = MOVE;
    RenderUnits = true;
  }
  static std::string State() { return DumpStateAfterUndo(); }
  bool UndoShown() { return plat.enabled["BtnUndo"]; }
  bool Drew(int image, int x, int y) {
    const TPoint o = HexOrigin(x, y);
    const std::string d = "image Hex " + std::to_string(image) + " @" + std::to_string(o.x) + "," +
                          std::to_string(o.y);
    return std::find(plat.draws.begin(), plat.draws.end(), d) != plat.draws.end();
  }
};

// A pikeman (3 points) at 5:5, a friendly archer at 5:6 and a skeleton at
// 8:5 whose zone of control covers 7:5 and 7:6. Each move, taken back, leaves
// the state exactly as it was with the pikeman selected before it.
TEST_F(Undo, TakesBackAMoveExactly) {
  struct Case {
    const char* what;
    int x, y;  // the destination
    int pointsAfter;
  };
  const Case cases[] = {
      {"one step on open ground", 4, 5, 2},
      {"through a friendly unit", 5, 7, 1},
      {"into a zone of control, which takes every point", 7, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearMapOf(38, 18);
    Uselected = 0;
    ShowingMoves = false;
    const int p = Add(5, 5, utPikemen);
    const int friendly = Add(5, 6, utArchers);
    Add(8, 5, utSkeletons);
    ForgetMoves();
    Left(5, 5);
    ASSERT_EQ(Uselected, p);
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(UndoShown());
    const std::string before = State();

    Left(c.x, c.y);
    ASSERT_EQ(Troops[p].x, c.x);
    ASSERT_EQ(Troops[p].y, c.y);
    EXPECT_EQ(Troops[p].MoveLeft, c.pointsAfter);
    EXPECT_TRUE(UndoShown());

    plat.ClearRecords();
    BtnUndoClick();
    EXPECT_EQ(FirstDifference(before, State()), "");
    EXPECT_EQ(UMAP[5][6], friendly);
    EXPECT_EQ(UMAP[c.x][c.y], 0);
    EXPECT_EQ(Uselected, p);
    EXPECT_TRUE(ShowingMoves);
    EXPECT_TRUE(Drew(HexPic::SelectMarker, 5, 5));
    EXPECT_TRUE(Drew(HexPic::ReachMarker, 4, 5)) << "the reach is shown again";
    EXPECT_EQ(plat.texts["UnitInfo"].rfind("Hex:5:5", 0), 0u);
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(UndoShown());
    EXPECT_EQ(CheckInvariants(), "");

    // Nothing is left to take back: the press changes nothing.
    BtnUndoClick();
    EXPECT_EQ(FirstDifference(before, State()), "");
  }
}

// Two units, moved in turn, one of them twice and then held by a double
// click: each undo takes back the newest and selects its unit.
TEST_F(Undo, TakesBackMovesNewestFirst) {
  const int a = Add(5, 5, utPikemen);
  const int b = Add(10, 5, utCavalry);
  ForgetMoves();
  Left(5, 5);
  const std::string start = State();
  Left(5, 6);
  const std::string afterFirst = State();
  Left(10, 5);
  Left(10, 8);
  Left(5, 6);
  Left(5, 7);
  DoubleClick(5, 7);  // a's last point gone, a deselected
  ASSERT_EQ(Troops[a].MoveLeft, 0);
  ASSERT_EQ(Uselected, 0);

  BtnUndoClick();  // the double click
  EXPECT_EQ(Troops[a].MoveLeft, 1);
  EXPECT_EQ(Troops[a].y, 7);
  EXPECT_EQ(Uselected, a);
  EXPECT_TRUE(ShowingMoves);
  BtnUndoClick();  // a's second move
  EXPECT_EQ(Troops[a].y, 6);
  EXPECT_EQ(Troops[a].MoveLeft, 2);
  BtnUndoClick();  // b's move
  EXPECT_EQ(Troops[b].y, 5);
  EXPECT_EQ(Troops[b].MoveLeft, Troops[b].MoveRate);
  EXPECT_EQ(Uselected, b);
  // a stands where its first move left it, b where it started, b selected.
  Left(10, 5);  // drop b and select a, as the player did then
  Left(5, 6);
  EXPECT_EQ(FirstDifference(afterFirst, State()), "");
  BtnUndoClick();
  EXPECT_FALSE(CanUndo());
  EXPECT_EQ(FirstDifference(start, State()), "");
}

// What the player sees after an undo matches the next press: an armed spell
// is dropped (frames, cursor, phase), the hero is back with its reach and its
// spells, and the unit buttons can find the unit again.
TEST_F(Undo, DropsAnArmedSpellAndWakesTheUnitButtons) {
  const int hero = Add(10, 10, utHero);
  ForgetMoves();
  Left(10, 10);
  Left(10, 14);  // all four points
  ASSERT_EQ(Troops[hero].MoveLeft, 0);
  BtnNextUnitClick();  // no unit can move: both buttons go grey
  ASSERT_FALSE(plat.enabled["BtnNextUnit"]);
  BtnUndoClick();
  EXPECT_EQ(Uselected, hero);
  EXPECT_TRUE(plat.enabled["BtnNextUnit"]);
  EXPECT_TRUE(plat.enabled["BtnPrevUnit"]);

  Left(10, 11);
  BtnSpellClick(spShadowBolt);
  ASSERT_EQ(Phase, CAST);
  BtnUndoClick();
  EXPECT_EQ(Phase, MOVE);
  EXPECT_EQ(plat.cursor, 0);
  EXPECT_FALSE(plat.visible[RedFrame(spShadowBolt)]);
  EXPECT_TRUE(plat.visible["PanSpell"]);
  EXPECT_EQ(Troops[hero].y, 10);
  EXPECT_EQ(Troops[hero].MoveLeft, 4);
  EXPECT_EQ(Uselected, hero);
  EXPECT_TRUE(ShowingMoves);
}

// Every order that throws dice or changes more than positions ends what can
// be taken back; a refused attack changes nothing and keeps it.
TEST_F(Undo, OrdersThatThrowDiceForgetTheMoves) {
  struct Case {
    const char* what;
    void (*order)();
    bool forgets;
  };
  const Case cases[] = {
      {"an attack", [] { MapRightClickMove(6, 3); }, true},
      {"an attack out of range", [] { MapRightClickMove(12, 3); }, false},
      {"a cast",
       [] {
         BtnSpellClick(spShadowBolt);
         CastSpell(6, 3);
       },
       true},
      {"End Turn", BtnEndTurnClick, true},
      {"a new game", NewGame, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetGameState();
    ClearMapOf(38, 18);
    Phase = MOVE;
    RenderUnits = true;
    const int hero = Add(5, 5, utHero);
    Add(6, 3, utSkeletons);
    Add(12, 3, utSkeletons);
    Left(5, 5);
    Left(6, 4);                 // next to the first skeleton: its zone takes every point...
    Troops[hero].MoveLeft = 3;  // ...which the test gives back for the order
    ASSERT_TRUE(CanUndo());
    c.order();
    EXPECT_EQ(CanUndo(), !c.forgets);
    EXPECT_EQ(UndoShown(), !c.forgets);
  }
}

// Undo pressed while an order lets events run (the unit button's scroll, an
// attack's scroll, the undead's turn) is ignored: nothing moves back under
// the order.
TEST_F(Undo, IgnoredWhileAnOrderLetsEventsRun) {
  const int archer = Add(5, 5, utArchers);  // range 2
  const int cav = Add(30, 15, utCavalry);
  Add(5, 2, utSkeletons);
  ForgetMoves();
  Left(5, 5);
  Left(5, 4);
  ASSERT_TRUE(CanUndo());

  int presses = 0;
  plat.onProcessEvents = [&] {
    ++presses;
    BtnUndoClick();
  };
  plat.scrollH = plat.scrollV = 0;
  BtnNextUnitClick();  // scrolls to the cavalry far away
  ASSERT_GT(presses, 0);
  EXPECT_EQ(Uselected, cav);
  EXPECT_EQ(Troops[archer].y, 4);
  EXPECT_TRUE(CanUndo());

  Left(5, 4);  // the archer again; its attack scrolls
  presses = 0;
  Right(5, 2);
  EXPECT_GT(presses, 0);
  EXPECT_EQ(Troops[archer].y, 4);
  EXPECT_FALSE(CanUndo());

  Left(30, 15);
  Left(30, 13);
  ASSERT_TRUE(CanUndo());
  presses = 0;
  BtnEndTurnClick();
  EXPECT_GT(presses, 0);
  EXPECT_EQ(Troops[cav].y, 13);
  EXPECT_FALSE(CanUndo());
  plat.onProcessEvents = nullptr;
}

}  // namespace
