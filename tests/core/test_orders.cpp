// The player's orders on the map as the window delivers them: presses routed
// by phase and button, the double click between its two presses, the next
// and previous unit buttons, and presses that arrive during an attack's scroll.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Combat.h"
#include "Game.h"
#include "HexMap.h"
#include "Main.h"
#include "MapView.h"
#include "MiscFunctions.h"
#include "TestPlatform.h"
#include "UTroops.h"
#include "UnitTypes.h"

namespace {

class Orders : public OpenMapTest {
 protected:
  void SetUp() override {
    OpenMapTest::SetUp();
    Phase = MOVE;
  }
  bool Drew(const std::string& d) const {
    return std::find(plat.draws.begin(), plat.draws.end(), d) != plat.draws.end();
  }
  static std::string Mark(int image, int x, int y) {
    const TPoint o = HexOrigin(x, y);
    return "image Hex " + std::to_string(image) + " @" + std::to_string(o.x) + "," +
           std::to_string(o.y);
  }
  std::string Info() { return plat.texts["UnitInfo"]; }
};

TEST_F(Orders, LeftPressSelectsAndDeselects) {
  const int p = Add(5, 5, 1);
  const int tired = Add(8, 8, 1);
  Troops[tired].MoveLeft = 0;
  Add(10, 10, 3);

  Left(8, 8);  // no points, nothing selected: shown but not selected
  EXPECT_EQ(Uselected, 0);
  EXPECT_EQ(Info().rfind("Hex:8:8", 0), 0u);
  EXPECT_TRUE(Drew("image Hex " + std::to_string(TerrainImage(tcClear, 8, 8)) + " @" +
                   std::to_string(HexOrigin(8, 8).x) + "," + std::to_string(HexOrigin(8, 8).y)));
  EXPECT_EQ(plat.draws.back(), "present");

  plat.ClearRecords();
  Left(5, 5);
  EXPECT_EQ(Uselected, p);
  EXPECT_TRUE(ShowingMoves);
  EXPECT_TRUE(Drew(Mark(50, 5, 5)));
  EXPECT_TRUE(Drew(Mark(51, 5, 8)));  // three steps away

  Left(5, 5);  // the selected unit again
  EXPECT_EQ(Uselected, 0);
  EXPECT_FALSE(ShowingMoves);

  Left(5, 5);
  Left(8, 8);  // another of the player's units: selected even without points
  EXPECT_EQ(Uselected, tired);
  EXPECT_FALSE(ShowingMoves);

  Left(5, 5);  // a unit with points while another is selected
  EXPECT_EQ(Uselected, p);
  EXPECT_TRUE(ShowingMoves);
  Left(10, 10);  // an undead drops the selection
  EXPECT_EQ(Uselected, 0);
  EXPECT_FALSE(ShowingMoves);

  Left(20, 10);  // an empty hex with nothing selected
  EXPECT_EQ(Uselected, 0);
  EXPECT_EQ(Info(), "Hex:20:10  Clear");
  EXPECT_EQ(CheckInvariants(), "");
}

TEST_F(Orders, LeftPressMovesTheSelectedUnit) {
  const int p = Add(5, 5, 1);  // 3 points
  Left(5, 5);
  plat.clockMs = 0;
  Left(5, 7);
  EXPECT_EQ(Troops[p].x, 5);
  EXPECT_EQ(Troops[p].y, 7);
  EXPECT_EQ(UMAP[5][7], p);
  EXPECT_EQ(UMAP[5][5], 0);
  EXPECT_EQ(Troops[p].MoveLeft, 1);
  EXPECT_EQ(plat.clockMs, 600);
  EXPECT_EQ(Uselected, p);
  EXPECT_TRUE(ShowingMoves);
  EXPECT_EQ(Info().rfind("Hex:5:7", 0), 0u);

  Left(5, 9);  // two away, one point left: out of reach
  EXPECT_EQ(Troops[p].y, 7);
  EXPECT_EQ(plat.clockMs, 600);

  plat.ClearRecords();
  Left(5, 8);  // spends the last point: still selected, nothing marked
  EXPECT_EQ(Troops[p].y, 8);
  EXPECT_EQ(Troops[p].MoveLeft, 0);
  EXPECT_EQ(Uselected, p);
  EXPECT_FALSE(ShowingMoves);
  EXPECT_FALSE(Drew(Mark(51, 5, 9)));
  EXPECT_TRUE(Drew(Mark(50, 5, 8)));

  Left(5, 9);  // nothing marked, nothing moves
  EXPECT_EQ(Troops[p].y, 8);
  EXPECT_EQ(CheckInvariants(), "");
}

TEST_F(Orders, PressesDuringTheUndeadTurnOnlyShowTheHex) {
  const int p = Add(5, 5, 1);
  Add(5, 6, 3);
  Uselected = p;
  AI_TURN_IN_PROGRESS = true;
  Left(5, 5);
  EXPECT_EQ(Uselected, p);  // not deselected
  EXPECT_EQ(Info().rfind("Hex:5:5", 0), 0u);
  Right(5, 6);
  EXPECT_EQ(Troops[p].MoveLeft, 3);
  EXPECT_EQ(plat.presents, 0);
  EXPECT_TRUE(plat.sounds.empty());
}

// Each case: the selected unit and the target; the sentence, or "" for the
// silent refusals. Refusals change nothing.
TEST_F(Orders, RightPressRefusals) {
  struct Case {
    const char* name;
    int type, moveLeft;
    int tx, ty;        // pressed hex
    int targetType;    // unit put on the pressed hex, 0 for none
    int blockTerrain;  // terrain on the pressed hex (or on (5,6) for sight)
    bool select;
    const char* sentence;
  } cases[] = {
      {"out of range", 1, 3, 5, 7, 3, 0, true, "Out of Range!"},
      {"range is checked before points", 1, 1, 5, 7, 3, 0, true, "Out of Range!"},
      {"not enough points", 1, 1, 5, 6, 3, 0, true, "Not Enough MP!"},
      {"points are checked before terrain", 5, 1, 5, 6, 3, tcWoods, true, "Not Enough MP!"},
      {"cavalry cannot strike into woods", 5, 6, 5, 6, 3, tcWoods, true, "Target Hex Impassible"},
      {"archers need sight at range", 7, 3, 5, 7, 3, tcHills, true, "No LOS to Target Hex"},
      {"nothing selected", 1, 3, 5, 6, 3, 0, false, ""},
      {"an empty hex", 1, 3, 5, 6, 0, 0, true, ""},
      {"one of the player's own", 1, 3, 5, 6, 1, 0, true, ""},
  };
  for (const Case& c : cases) {
    ClearMapOf(38, 18);
    Uselected = 0;
    plat.ClearRecords();
    std::vector<int> rolls;
    RollLog = &rolls;
    const int a = Add(5, 5, c.type);
    Troops[a].MoveLeft = c.moveLeft;
    if (c.select) Uselected = a;
    int t = 0;
    if (c.targetType) t = Add(c.tx, c.ty, c.targetType);
    if (c.blockTerrain == tcHills)
      MAP[5][6] = tcHills;
    else if (c.blockTerrain)
      MAP[c.tx][c.ty] = c.blockTerrain;
    plat.texts["Memo1"] = "old";
    Right(c.tx, c.ty);
    EXPECT_EQ(plat.texts["Memo1"], c.sentence) << c.name;
    EXPECT_EQ(plat.sounds,
              *c.sentence ? std::vector<std::string>{"Ping"} : std::vector<std::string>{})
        << c.name;
    EXPECT_EQ(Troops[a].MoveLeft, c.moveLeft) << c.name;
    if (t) {
      EXPECT_EQ(Troops[t].Hp, Troops[t].MaxHp) << c.name;
    }
    EXPECT_TRUE(rolls.empty()) << c.name;
    RollLog = nullptr;
  }
}

TEST_F(Orders, RightPressAttacks) {
  const int p = Add(5, 5, 1);
  const int s = Add(5, 6, 3);
  Left(5, 5);
  ScriptedRolls = {1, 1, 1};
  plat.ClearRecords();
  Right(5, 6);
  EXPECT_EQ(Troops[p].MoveLeft, 1);
  EXPECT_EQ(Troops[s].Hp, 7);
  EXPECT_EQ(plat.texts["Memo1"], "Skeletons Hit for 3 Damage!");
  EXPECT_EQ(Uselected, p);
  EXPECT_TRUE(ShowingMoves);
  EXPECT_TRUE(Drew(Mark(50, 5, 5)));

  // A unit whose rate is 1 pays 1; the attack spends its last point.
  Troops[p].MoveRate = 1;
  ScriptedRolls = {1, 1, 1};
  plat.ClearRecords();
  Right(5, 6);
  EXPECT_EQ(Troops[p].MoveLeft, 0);
  EXPECT_EQ(Troops[s].Hp, 4);
  EXPECT_EQ(Uselected, p);
  EXPECT_FALSE(ShowingMoves);
  EXPECT_TRUE(Drew(Mark(50, 5, 5)));
  EXPECT_EQ(CheckInvariants(), "");
}

// Archers shoot into terrain they cannot enter, and over open ground at range.
TEST_F(Orders, ArchersNeedNeitherTerrainNorSightNextDoor) {
  const int a = Add(5, 5, 7);
  const int near = Add(5, 6, 3);
  const int far = Add(6, 6, 3);  // two away, past the swamp
  MAP[5][6] = tcSwamp;           // archers cannot enter swamp
  Uselected = a;
  Troops[a].MoveLeft = 4;
  ScriptedRolls = {2, 2, 3, 3};
  Right(5, 6);
  EXPECT_EQ(Troops[near].Hp, 6);
  Right(6, 6);
  EXPECT_EQ(Troops[far].Hp, 4);
  EXPECT_EQ(Troops[a].MoveLeft, 0);
}

TEST_F(Orders, DoubleClickEndsAUnitsMoves) {
  const int p = Add(5, 5, 1);
  const int tired = Add(8, 8, 1);
  Troops[tired].MoveLeft = 0;
  const int s = Add(10, 10, 3);

  DoubleClick(5, 5);  // selects, ends its moves, deselects
  EXPECT_EQ(Troops[p].MoveLeft, 0);
  EXPECT_EQ(Uselected, 0);
  EXPECT_FALSE(ShowingMoves);

  DoubleClick(10, 10);
  DoubleClick(8, 8);
  EXPECT_EQ(Troops[s].MoveLeft, 2);
  EXPECT_EQ(Troops[tired].MoveLeft, 0);
  EXPECT_EQ(Uselected, 0);

  // On an empty hex in reach: the first press moves there, the double click
  // takes the rest, the second press deselects.
  Troops[p].MoveLeft = 3;
  Left(5, 5);
  DoubleClick(5, 6);
  EXPECT_EQ(Troops[p].y, 6);
  EXPECT_EQ(Troops[p].MoveLeft, 0);
  EXPECT_EQ(Uselected, 0);
  EXPECT_EQ(CheckInvariants(), "");
}

// While End Turn's cycle runs a double click changes nothing: the points it
// would take are the next turn's once the cycle has given them back.
TEST_F(Orders, DoubleClickWaitsForTheTurnCycleAndThePhase) {
  const int p = Add(5, 5, 1);
  plat.pointerOnMap = PictureCentre(5, 5);
  AI_TURN_IN_PROGRESS = true;
  MapImageDblClick();
  EXPECT_EQ(Troops[p].MoveLeft, 3);
  AI_TURN_IN_PROGRESS = false;
  Phase = CAST;
  MapImageDblClick();
  EXPECT_EQ(Troops[p].MoveLeft, 3);
  plat.pointerOnMap = {-5, -5};  // off the map
  Phase = MOVE;
  MapImageDblClick();
  EXPECT_EQ(Troops[p].MoveLeft, 3);
}

TEST_F(Orders, PressesOutsideTheMoveOrdersOnlyEmptyThePane) {
  const int p = Add(5, 5, 1);
  const int s = Add(5, 6, 3);
  struct Case {
    int phase;
    MouseButton button;
  } cases[] = {{MOVE, MouseButton::Middle},
               {CAST, MouseButton::Right},
               {PROD, MouseButton::Right},
               {PROD, MouseButton::Left}};
  for (const Case& c : cases) {
    Phase = c.phase;
    Uselected = p;
    plat.texts["Memo1"] = "old";
    plat.ClearRecords();
    PressHex(c.button, 5, 6);
    EXPECT_EQ(plat.texts["Memo1"], "");
    EXPECT_TRUE(plat.draws.empty());
    EXPECT_EQ(Troops[s].Hp, 10);
    EXPECT_EQ(Uselected, p);
  }
  Phase = MOVE;
  plat.texts["Memo1"] = "old";
  MapImageMouseDown(MouseButton::Left, 5000, 10);  // off the map
  EXPECT_EQ(HexCurs.x, 0);
  EXPECT_EQ(plat.texts["Memo1"], "");
  EXPECT_EQ(Uselected, p);
}

// The routing of a press by phase, button, place and the unit chosen for
// placing: which order, if any, it reaches. The hero at (10, 10) is selected
// with the Shadow Bolt armed in CAST; an undead stands next to it, a pikeman
// at (5, 5), an empty village at (12, 12). A left press goes to the pikeman in
// MOVE, the village in PROD and the undead in CAST; the other buttons to the
// undead. Every press first empties the message pane.
TEST_F(Orders, RoutingTable) {
  enum Order { None, Select, Attack, Cast, Place };
  struct Case {
    int phase;
    MouseButton button;
    bool onMap;
    int placed;  // UT_Placed
    Order order;
  } cases[] = {
      {MOVE, MouseButton::Left, true, 0, Select},  {MOVE, MouseButton::Left, false, 0, None},
      {MOVE, MouseButton::Right, true, 0, Attack}, {MOVE, MouseButton::Right, false, 0, None},
      {MOVE, MouseButton::Middle, true, 0, None},  {MOVE, MouseButton::Left, true, 1, Select},
      {CAST, MouseButton::Left, true, 0, Cast},    {CAST, MouseButton::Left, false, 0, None},
      {CAST, MouseButton::Right, true, 0, None},   {CAST, MouseButton::Middle, true, 0, None},
      {CAST, MouseButton::Left, true, 1, Cast},    {PROD, MouseButton::Left, true, 1, Place},
      {PROD, MouseButton::Left, true, 0, None},    {PROD, MouseButton::Left, false, 1, None},
      {PROD, MouseButton::Right, true, 1, None},   {PROD, MouseButton::Middle, true, 1, None},
      {PROD, MouseButton::Right, true, 0, None},
  };
  for (const Case& c : cases) {
    const std::string name = std::to_string(c.phase) + "/" +
                             std::to_string(static_cast<int>(c.button)) + "/" +
                             std::to_string(c.onMap) + "/" + std::to_string(c.placed);
    ClearMapOf(38, 18);
    Phase = MOVE;
    MAP[12][12] = tcVillage;
    InitBuildings();
    GOLD = 100;
    const int hero = Add(10, 10, utHero);
    const int z = Add(10, 9, utZombies);
    const int p = Add(5, 5, utPikemen);
    SelectUnit(hero, 10, 10);
    if (c.phase == CAST) BtnSpellClick(spShadowBolt);
    Phase = c.phase;
    UT_Placed = c.placed;
    ScriptedRolls = {1, 1, 1, 1};
    plat.texts["Memo1"] = "old";
    const bool left = c.button == MouseButton::Left;
    const TPoint at = !c.onMap                  ? TPoint{5000, 10}
                      : left && c.phase == MOVE ? PictureCentre(5, 5)
                      : left && c.phase == PROD ? PictureCentre(12, 12)
                                                : PictureCentre(10, 9);
    MapImageMouseDown(c.button, at.x, at.y);
    EXPECT_EQ(HexCurs.x > 0, c.onMap) << name;
    EXPECT_EQ(Uselected, c.order == Select ? p : hero) << name;
    EXPECT_EQ(Troops[z].Hp < 20, c.order == Attack || c.order == Cast) << name;
    EXPECT_EQ(MyHero.Mana, c.order == Cast ? 3 : 4) << name;
    EXPECT_EQ(UMAP[12][12] > 0, c.order == Place) << name;
    EXPECT_EQ(Phase, c.order == Cast ? MOVE : c.phase) << name;
    if (c.order == None) {
      EXPECT_EQ(plat.texts["Memo1"], "") << name;
    }
    ScriptedRolls.clear();
    UT_Placed = 0;
    Phase = MOVE;
  }
}

TEST_F(Orders, NextAndPreviousUnit) {
  const int a = Add(5, 5, 1);
  Add(6, 6, 3);
  const int tired = Add(7, 7, 1);
  Troops[tired].MoveLeft = 0;
  const int d = Add(30, 16, 7);
  const int order[] = {a, d, a};
  for (int u : order) {
    BtnNextUnitClick();
    EXPECT_EQ(Uselected, u);
    EXPECT_TRUE(ShowingMoves);
    EXPECT_EQ(
        Info().rfind("Hex:" + std::to_string(Troops[u].x) + ":" + std::to_string(Troops[u].y), 0),
        0u);
  }
  BtnPrevUnitClick();
  EXPECT_EQ(Uselected, d);
  EXPECT_GT(plat.scrollH, 0);  // scrolled towards (30,16)
  EXPECT_GT(plat.scrollV, 0);
  BtnPrevUnitClick();
  EXPECT_EQ(Uselected, a);

  // Only the selected unit can move: it is found again, its reach redrawn.
  Troops[d].MoveLeft = 0;
  plat.ClearRecords();
  BtnNextUnitClick();
  EXPECT_EQ(Uselected, a);
  EXPECT_TRUE(ShowingMoves);
  EXPECT_TRUE(Drew(Mark(51, 5, 7)));

  // None left: nothing selected and both buttons greyed.
  Troops[a].MoveLeft = 0;
  BtnPrevUnitClick();
  EXPECT_EQ(Uselected, 0);
  EXPECT_FALSE(ShowingMoves);
  EXPECT_FALSE(plat.enabled.at("BtnNextUnit"));
  EXPECT_FALSE(plat.enabled.at("BtnPrevUnit"));
  EXPECT_EQ(Phase, MOVE);

  // They stay grey through other orders, until the next End Turn.
  Left(5, 5);
  EXPECT_FALSE(plat.enabled.at("BtnNextUnit"));
  BtnEndTurnClick();
  EXPECT_TRUE(plat.enabled.at("BtnNextUnit"));
  EXPECT_TRUE(plat.enabled.at("BtnPrevUnit"));
  BtnNextUnitClick();
  EXPECT_EQ(Uselected, a);
}

// The next unit's whole reach comes into view on each axis where the view
// holds it, not only the unit's hex.
TEST_F(Orders, NextUnitBringsItsReachIntoView) {
  const struct {
    const char* name;
    int x, y, type;
    bool wholeWidth, wholeHeight;  // the view holds the reach's
  } cases[] = {
      {"swordmen below the view", 12, 16, utSwordmen, true, true},
      {"cavalry right of the view", 30, 6, utCavalry, true, false},
  };
  const TPoint map = MapSurfaceSize();
  plat.maxScrollH = map.x - plat.viewSize.x;
  plat.maxScrollV = map.y - plat.viewSize.y;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearMapOf(38, 18);
    Add(c.x, c.y, c.type);
    plat.scrollH = plat.scrollV = 0;
    BtnNextUnitClick();
    ASSERT_TRUE(ShowingMoves);
    int reach = 0;
    for (const TPathNode& n : HexNodes) {
      if (!n.Open) continue;
      ++reach;
      const TPoint o = HexOrigin(n.HexNum.x, n.HexNum.y);
      const std::string hex = std::to_string(n.HexNum.x) + ":" + std::to_string(n.HexNum.y);
      if (c.wholeWidth) {
        EXPECT_GE(o.x, plat.scrollH) << hex;
        EXPECT_LE(o.x + HexCell, plat.scrollH + plat.viewSize.x) << hex;
      }
      if (c.wholeHeight) {
        EXPECT_GE(o.y, plat.scrollV) << hex;
        EXPECT_LE(o.y + HexCell, plat.scrollV + plat.viewSize.y) << hex;
      }
    }
    EXPECT_GT(reach, 6);
  }
}

// The attack's scroll lets window events run and nothing guards the orders
// then. Whatever press comes in, the state must stay whole.
class DuringTheAttackScroll : public Orders {
 protected:
  void SetUp() override {
    Orders::SetUp();
    p = Add(5, 5, 1);
    s = Add(5, 6, 3);
    Left(5, 5);
  }
  void Once(std::function<void()> f) {
    plat.onProcessEvents = [this, f, fired = false]() mutable {
      if (fired) return;
      fired = true;
      f();
    };
  }
  int p = 0, s = 0;
};

TEST_F(DuringTheAttackScroll, APressMovesTheAttacker) {
  Once([this] { Left(5, 4); });  // one step, the point the attack left
  ScriptedRolls = {1, 1, 1};
  Right(5, 6);
  EXPECT_EQ(Troops[p].x, 5);
  EXPECT_EQ(Troops[p].y, 4);
  EXPECT_EQ(UMAP[5][4], p);
  EXPECT_EQ(UMAP[5][5], 0);
  EXPECT_EQ(Troops[p].MoveLeft, 0);
  EXPECT_EQ(Troops[s].Hp, 7);
  EXPECT_EQ(CheckInvariants(), "");
}

TEST_F(DuringTheAttackScroll, APressBeyondThePointsLeftIsOutOfReach) {
  Once([this] { Left(5, 3); });  // two steps: marked before the attack's charge
  ScriptedRolls = {1, 1, 1};
  EXPECT_NO_THROW(Right(5, 6));
  EXPECT_EQ(Troops[p].y, 5);
  EXPECT_EQ(Troops[p].MoveLeft, 1);
  EXPECT_EQ(CheckInvariants(), "");
}

TEST_F(DuringTheAttackScroll, ASecondAttackKillsFirst) {
  Troops[p].MoveLeft = 4;
  Once([this] { Right(5, 6); });
  ScriptedRolls = {1, 1, 1, 4, 3, 3};  // the outer blow's dice, then the inner's
  Right(5, 6);
  EXPECT_FALSE(Troops[s].Active);
  EXPECT_EQ(MyGameStats.NumAIUnitsKilled, 1);
  EXPECT_EQ(Troops[p].Exp, 1);
  EXPECT_EQ(MyGameStats.VP, 10);  // the outer blow found nothing to strike
  EXPECT_EQ(Troops[p].MoveLeft, 0);
  EXPECT_EQ(CheckInvariants(), "");
}

}  // namespace
