// The turn cycle run by End Turn: repairs, income, healing and mana, the
// undead's arrivals and their bound, the turn line, the buttons and the
// guarded block, the production phase every fifth turn with its offers and
// placements, and presses and dialog buttons during the cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Combat.h"
#include "Game.h"
#include "HexMap.h"
#include "Main.h"
#include "MapView.h"
#include "MiscFunctions.h"
#include "Pictures.h"
#include "TestPlatform.h"
#include "UTroops.h"
#include "UnitTypes.h"

namespace {

class TurnCycle : public QuietTurnTest {
 protected:
  int CountUndead() const {
    int n = 0;
    for (int u = 1; u <= MaxUnit; ++u) n += Troops[u].Active && !Troops[u].Player;
    return n;
  }
  static TPoint Inside(int x, int y) {
    const TPoint o = HexOrigin(x, y);
    return {o.x + 36, o.y + 30};
  }
  void Press(MouseButton b, int x, int y) {
    const TPoint p = Inside(x, y);
    MapImageMouseDown(b, p.x, p.y);
  }
  bool Played(const std::string& s) const {
    return std::find(plat.sounds.begin(), plat.sounds.end(), s) != plat.sounds.end();
  }
};

// ---- Whole turns ------------------------------------------------------------------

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
      const bool lost = MyGameStats.GameOver;  // a lost game stops, grey
      EXPECT_EQ(plat.enabled["BtnEndTurn"], !lost);
      EXPECT_FALSE(NEW_TURN_IN_PROGRESS);
      EXPECT_FALSE(AI_TURN_IN_PROGRESS);
      EXPECT_EQ(Uselected, 0);
      EXPECT_EQ(Phase, TurnNumber % 5 == 0 && !lost ? PROD : MOVE);
    }
  }
}

// ---- Repairs ------------------------------------------------------------------------

struct RepairCase {
  const char* name;
  int type;      // building type
  int hp;        // its hit points before
  bool ruined;   // inactive
  int standing;  // unit type on it, 0 for none
  int die;       // the repair die (1..4), 0 when none is rolled
  int hpAfter;
};

const RepairCase kRepairs[] = {
    {"worker repairs a village", btVillage, 5, false, utWorkers, 1, 7},
    {"repair stops at the maximum", btVillage, 12, false, utWorkers, 4, 15},
    {"worker repairs the city", btCity, 10, false, utWorkers, 4, 15},
    {"undamaged is left alone", btVillage, 15, false, utWorkers, 0, 15},
    {"a ruin is not repaired", btVillage, 0, true, utWorkers, 0, 0},
    {"only workers repair", btVillage, 5, false, utPikemen, 0, 5},
    {"nobody there", btVillage, 5, false, 0, 0, 5},
};

TEST_F(TurnCycle, WorkersRepairTheBuildingsTheyStandOn) {
  for (const RepairCase& c : kRepairs) {
    SCOPED_TRACE(c.name);
    ClearMapOf(38, 18);
    const int b = Build(10, 9, c.type);
    Buildings[b].Hp = c.hp;
    if (c.ruined) Ruin(b);
    if (c.standing) Add(10, 9, c.standing);
    std::vector<int> faces;
    RollLog = &faces;
    if (c.die) ScriptedRolls = {c.die};
    plat.ClearRecords();
    NewTurn();
    RollLog = nullptr;
    EXPECT_EQ(Buildings[b].Hp, c.hpAfter);
    EXPECT_EQ(Played("Workers"), c.die != 0);
    EXPECT_EQ(faces, c.die ? std::vector<int>{4} : std::vector<int>{});
    // The undead turn's opening pause is 1000 ms too: a repair makes two.
    EXPECT_EQ(std::count(plat.sleeps.begin(), plat.sleeps.end(), 1000), c.die ? 2 : 1);
  }
}

// ---- Upkeep: points, healing, gold, mana ----------------------------------------------

struct UpkeepCase {
  const char* name;
  int type;      // the player's unit
  int terrain;   // of its hex
  int building;  // 0 none, 1 standing, 2 a ruin
  int hp, hpAfter;
  int gold, vp, mana;  // what the turn adds
};

const UpkeepCase kUpkeep[] = {
    {"pikemen heal in a village", utPikemen, tcVillage, 1, 3, 7, 2, 6, 0},
    {"healing stops at the maximum", utPikemen, tcVillage, 1, 8, 10, 2, 6, 0},
    {"no healing on a ruin", utPikemen, tcVillage, 2, 3, 3, 0, 0, 0},
    {"swordmen heal in the city", utSwordmen, tcCity, 1, 5, 9, 5, 12, 0},
    {"demons do not heal in a village", utDemonicInfantry, tcVillage, 1, 5, 5, 2, 6, 0},
    {"demons heal on a shrine", utDemonicInfantry, tcShrine, 1, 5, 9, 0, 10, 1},
    {"demons do not heal on a ruined shrine", utDemonicInfantry, tcShrine, 2, 5, 5, 0, 0, 0},
    {"pikemen do not heal on a shrine", utPikemen, tcShrine, 1, 3, 3, 0, 10, 1},
    {"workers bring 5 gold", utWorkers, tcClear, 0, 1, 1, 5, 0, 0},
    {"workers on fields bring 10", utWorkers, tcFields, 0, 1, 1, 10, 0, 0},
    {"any unit on fields brings 5", utCavalry, tcFields, 0, 3, 3, 5, 0, 0},
    {"hero on a standing shrine", utHero, tcShrine, 1, 10, 10, 0, 10, 3},
    {"hero on a ruined shrine", utHero, tcShrine, 2, 10, 10, 0, 0, 1},
    {"hero in the open", utHero, tcClear, 0, 10, 10, 0, 0, 1},
    {"hero heals in a village, no shrine mana", utHero, tcVillage, 1, 6, 10, 2, 6, 1},
};

TEST_F(TurnCycle, UpkeepByTerrainAndBuildingState) {
  for (const UpkeepCase& c : kUpkeep) {
    SCOPED_TRACE(c.name);
    ClearMapOf(38, 18);
    MyHero = {};
    MAP[10][9] = c.terrain;
    if (c.building) {
      const int type = c.terrain == tcVillage ? btVillage : c.terrain == tcCity ? btCity : btShrine;
      const int b = AddBuilding(10, 9, type, "B").ID;
      if (c.building == 2) Ruin(b);
    }
    const int u = Add(10, 9, c.type);
    Troops[u].Hp = c.hp;
    Troops[u].MoveLeft = 0;
    MyHero.Mana = 0;
    MyHero.MaxMana = 20;
    GOLD = 7;
    MyGameStats.VP = 0;
    NewTurn();
    EXPECT_EQ(Troops[u].Hp, c.hpAfter);
    EXPECT_EQ(GOLD, 7 + c.gold);
    EXPECT_EQ(MyGameStats.VP, c.vp);
    EXPECT_EQ(MyHero.Mana, c.mana);
    EXPECT_EQ(Troops[u].MoveLeft, Troops[u].MoveRate);
    EXPECT_EQ(CntSumUnits, c.type == utDemonicInfantry ? 1 : 0);
    EXPECT_EQ(MyGameStats.NumPlayUnits, 1);
  }
}

// 1 for the hero, 1 for the shrine it stands on, 1 from each of three
// standing shrines, then the cap.
TEST_F(TurnCycle, HeroManaFromThreeShrinesIsCapped) {
  for (const int maxMana : {4, 10}) {
    ClearMapOf(38, 18);
    Build(10, 9, btShrine);
    Build(20, 9, btShrine);
    Build(30, 9, btShrine);
    Add(10, 9, utHero);
    MyHero.Mana = 0;
    MyHero.MaxMana = maxMana;
    NewTurn();
    EXPECT_EQ(MyHero.Mana, std::min(5, maxMana));
  }
}

// Undead on a standing village strike it once; on a ruin or the open they do not.
TEST_F(TurnCycle, UndeadAttackTheStandingBuildingsTheyStandOn) {
  const int village = Build(10, 9, btVillage), ruin = Build(20, 9, btVillage);
  Ruin(ruin);
  const int a = Add(10, 9, utSkeletons), b = Add(20, 9, utSkeletons);
  Troops[a].MoveLeft = 0;
  Troops[b].MoveLeft = 0;
  std::vector<int> faces;
  RollLog = &faces;
  ScriptedRolls = {4};
  NewTurn();
  RollLog = nullptr;
  EXPECT_EQ(faces, std::vector<int>{6});
  EXPECT_EQ(Buildings[village].Hp, 11);
  EXPECT_TRUE(Played("PopCentreDam"));
  EXPECT_EQ(Troops[a].MoveLeft, 2);
  EXPECT_EQ(Troops[b].MoveLeft, 2);
  EXPECT_EQ(MyGameStats.NumAIUnits, 2);
}

// ---- Arrivals -------------------------------------------------------------------------

TEST_F(TurnCycle, UndeadArriveBelowTheCapOnly) {
  for (const int before : {94, 95}) {
    ClearMapOf(38, 18);
    MyScenario.SkelsPTurn = 6;
    MyScenario.ZombsPTurn = 3;
    for (int i = 0; i < before; ++i)
      Add(3 + i % 30, 3 + i / 30, utSkeletons);  // no targets: they stay
    NewTurn();
    const int expected = before < 95 ? before + 9 : before;
    EXPECT_EQ(CountUndead(), expected) << before;
    EXPECT_EQ(MyGameStats.NumAIUnits, expected) << before;
    int skels = 0, zombies = 0;
    for (int u = 1; u <= MaxUnit; ++u) {
      const TTroop& t = Troops[u];
      if (!t.Active || (t.x != 1 && t.x != XMAX && t.y != 1 && t.y != YMAX)) continue;
      EXPECT_EQ(t.MoveLeft, t.MoveRate) << "a newcomer keeps its points";
      skels += t.UnitType == utSkeletons;
      zombies += t.UnitType == utZombies;
    }
    EXPECT_EQ(skels, before < 95 ? 6 : 0);
    EXPECT_EQ(zombies, before < 95 ? 3 : 0);
  }
}

// A 6 x 4 map has 16 edge hexes: with all of them held, every arrival gives
// up after its 1000 draws (two dice each); with one free, the first takes it.
TEST_F(TurnCycle, EntryHexDrawsAreBounded) {
  for (const bool oneFree : {false, true}) {
    ClearMapOf(6, 4);
    MyScenario.SkelsPTurn = 6;
    MyScenario.ZombsPTurn = 3;
    for (int x = 1; x <= 6; ++x)
      for (int y = 1; y <= 4; ++y) {
        const bool edge = x == 1 || x == 6 || y == 1 || y == 4;
        if (edge && !(oneFree && x == 3 && y == 1)) Add(x, y, utPikemen);
      }
    std::vector<int> faces;
    RollLog = &faces;
    plat.ClearRecords();
    NewTurn();
    RollLog = nullptr;
    const auto skipped = std::count_if(
        plat.logs.begin(), plat.logs.end(),
        [](const std::string& l) { return l.find("did not arrive") != std::string::npos; });
    EXPECT_EQ(skipped, oneFree ? 8 : 9);
    EXPECT_EQ(CountUndead(), oneFree ? 1 : 0);
    if (oneFree) {
      EXPECT_GT(UMAP[3][1], 0);
      EXPECT_EQ(Troops[UMAP[3][1]].UnitType, utSkeletons);
    } else {
      EXPECT_EQ(faces.size(), 9u * 1000 * 2);
      EXPECT_EQ(plat.logs.front(), "No free edge hex in 1000 draws: one Skels did not arrive");
    }
    EXPECT_EQ(TurnNumber, oneFree ? 3 : 2);  // the turn goes on
  }
}

// ---- The cycle's frame --------------------------------------------------------------

TEST_F(TurnCycle, TurnLineMessagesAndCounts) {
  Build(10, 9, btVillage);
  Add(10, 9, utPikemen);
  Add(30, 9, utSkeletons);
  GOLD = 10;
  plat.texts["Memo1"] = "old";
  plat.texts["UnitInfo"] = "old";
  NewTurn();
  EXPECT_EQ(TurnNumber, 2);
  EXPECT_EQ(plat.texts["TurnDisplay"], "Turn 2        Gold:12");
  EXPECT_EQ(plat.texts["Memo1"], "This turn: no units lost, no damage taken");
  EXPECT_EQ(plat.texts["UnitInfo"], "");
  const std::vector<std::string> counts(plat.logs.end() - 3, plat.logs.end());
  EXPECT_EQ(counts,
            (std::vector<std::string>{"Player Units: 1", "Undead Units: 1", "Victory Points: 6"}));
  EXPECT_EQ(plat.sounds.back(), "NewTurn");
}

TEST_F(TurnCycle, ButtonsAreGreyWhileTheCycleRunsAndComeBack) {
  Add(10, 9, utPikemen);
  Add(30, 9, utSkeletons);
  const char* kButtons[] = {"BtnEndTurn",    "BtnOptions",    "BtnNextUnit",        "BtnPrevUnit",
                            "Form2.Button1", "Form2.Button2", "Form2.BtnHallOfFame"};
  std::set<std::string> seenEnabled;
  int pumps = 0;
  plat.onProcessEvents = [&] {
    ++pumps;
    for (const char* b : kButtons)
      if (plat.enabled[b]) seenEnabled.insert(b);
  };
  NewTurn();
  plat.onProcessEvents = nullptr;
  EXPECT_GT(pumps, 0);
  EXPECT_TRUE(seenEnabled.empty());
  for (const char* b : kButtons) EXPECT_TRUE(plat.enabled[b]) << b;
}

// A failed check inside the guarded block: the buttons come back, the failure
// goes on to the caller, and no new turn is announced.
TEST_F(TurnCycle, AFailedStepStillReEnablesTheButtons) {
  Add(10, 9, utPikemen);
  Add(30, 9, utSkeletons);
  plat.onProcessEvents = [] { throw RangeError("Range check error: test"); };
  EXPECT_THROW(BtnEndTurnClick(), RangeError);
  plat.onProcessEvents = nullptr;
  for (const char* b : {"BtnEndTurn", "BtnOptions", "BtnNextUnit", "BtnPrevUnit", "Form2.Button1"})
    EXPECT_TRUE(plat.enabled[b]) << b;
  EXPECT_FALSE(NEW_TURN_IN_PROGRESS);
  EXPECT_FALSE(AI_TURN_IN_PROGRESS);
  EXPECT_EQ(TurnNumber, 1);
  EXPECT_FALSE(Played("NewTurn"));
  BtnEndTurnClick();  // the next End Turn works
  EXPECT_EQ(TurnNumber, 2);
}

TEST_F(TurnCycle, AChosenSpellIsDroppedAndTheMapRedrawn) {
  Add(10, 9, utHero);
  Phase = CAST;
  NewTurn();
  EXPECT_EQ(Phase, MOVE);
  const TPoint o = HexOrigin(38, 18);
  const std::string corner = "image Hex " + std::to_string(TerrainImage(tcClear, 38, 18)) + " @" +
                             std::to_string(o.x) + "," + std::to_string(o.y);
  EXPECT_NE(std::find(plat.draws.begin(), plat.draws.end(), corner), plat.draws.end());
}

struct PhaseCase {
  int turnBefore;
  const char* sound;
  int phase;
};

TEST_F(TurnCycle, EveryFifthTurnOpensProduction) {
  for (const PhaseCase& c : {PhaseCase{3, "NewTurn", MOVE}, PhaseCase{4, "Production", PROD},
                             PhaseCase{9, "Production", PROD}, PhaseCase{5, "NewTurn", MOVE}}) {
    ClearMapOf(38, 18);
    Phase = MOVE;
    TurnNumber = c.turnBefore;
    GOLD = 60;
    plat.ClearRecords();
    plat.visible.clear();
    NewTurn();
    EXPECT_EQ(plat.sounds.back(), c.sound) << c.turnBefore;
    EXPECT_EQ(Phase, c.phase) << c.turnBefore;
    EXPECT_EQ(plat.visible["PanProd"], c.phase == PROD) << c.turnBefore;
  }
}

// ---- A lost game stops ----------------------------------------------------------------

// However the game is lost, once the order that lost it has returned: nothing
// is selected, the turn and unit buttons are grey and do nothing, no
// production phase opens, and the summary's turn is the turn line's. Only the
// dialog acts; its New Game gives everything back.
TEST_F(TurnCycle, ALostGameStops) {
  const struct {
    const char* name;
    bool byRain;  // else slain in the undead's turn
  } cases[] = {{"slain by the undead", false}, {"slain by its own rain", true}};
  for (const auto& c : cases) {
    ClearMapOf(38, 18);
    MyGameStats = {};
    plat.visible.clear();
    TurnNumber = 4;  // the next turn would open production
    Phase = MOVE;
    GOLD = 100;
    plat.texts["TurnDisplay"] = TurnLine();
    const int hero = Add(10, 8, utHero);
    Troops[hero].Hp = 1;
    MyHero.Mana = 4;
    const int pike = Add(20, 8, utPikemen);
    Add(10, 9, utSkeletons);
    if (c.byRain) {
      Press(MouseButton::Left, 10, 8);
      BtnSpellClick(spRainOfFire);
      Press(MouseButton::Left, 10, 9);
    } else {
      ScriptedRolls = {1, 6};
      BtnEndTurnClick();
    }
    ASSERT_TRUE(MyGameStats.GameOver) << c.name;
    ScriptedRolls.clear();
    const int turn = TurnNumber;
    EXPECT_EQ(Phase, MOVE) << c.name;
    EXPECT_FALSE(plat.visible["PanProd"]) << c.name;
    EXPECT_EQ(Uselected, 0) << c.name;
    EXPECT_FALSE(plat.visible["PanSpell"]) << c.name;
    EXPECT_EQ(plat.cursor, 0) << c.name;
    for (const char* b : {"BtnEndTurn", "BtnNextUnit", "BtnPrevUnit"})
      EXPECT_FALSE(plat.enabled[b]) << b << " " << c.name;
    for (const char* b : {"BtnOptions", "Form2.Button1", "Form2.Button2"})
      EXPECT_TRUE(plat.enabled[b]) << b << " " << c.name;
    EXPECT_NE(plat.texts["GameOverMemo"].find("Turn Number: " + std::to_string(turn) + "\r\n"),
              std::string::npos)
        << c.name;
    EXPECT_EQ(plat.texts["TurnDisplay"].rfind("Turn " + std::to_string(turn) + " ", 0), 0u)
        << c.name;

    // Presses and buttons, as a player behind the dialog would try them.
    Press(MouseButton::Left, 20, 8);
    BtnNextUnitClick();
    BtnEndTurnClick();
    KeyEscape();
    EXPECT_EQ(TurnNumber, turn) << c.name;
    EXPECT_EQ(Uselected, 0) << c.name;
    EXPECT_EQ(Troops[pike].MoveLeft, 3) << c.name;

    GameOverNewGame();
    EXPECT_FALSE(MyGameStats.GameOver) << c.name;
    for (const char* b : {"BtnEndTurn", "BtnNextUnit", "BtnPrevUnit", "BtnOptions"})
      EXPECT_TRUE(plat.enabled[b]) << b << " " << c.name;
  }
}

// ---- Presses and dialog buttons during the cycle --------------------------------------------

// The hero slain in the undead's turn shows the game-over dialog in the middle
// of the cycle; New Game, Rage Quit and End Turn pressed then do nothing, and
// the rest of the turn runs on the old game. Afterwards New Game works.
TEST_F(TurnCycle, GameOverButtonsWaitUntilTheCycleHasReturned) {
  const int hero = Add(10, 8, utHero);
  Troops[hero].Hp = 1;
  Add(10, 9, utSkeletons);
  ScriptedRolls = {1, 6};
  int pressed = 0;
  plat.onProcessEvents = [&] {
    if (!MyGameStats.GameOver) return;
    ++pressed;
    GameOverNewGame();
    GameOverRageQuit();
    BtnEndTurnClick();
  };
  NewTurn();
  plat.onProcessEvents = nullptr;
  ScriptedRolls.clear();  // the new game below draws freely
  EXPECT_GT(pressed, 0);
  EXPECT_EQ(TurnNumber, 2);
  EXPECT_TRUE(MyGameStats.GameOver);
  EXPECT_FALSE(plat.quit);
  EXPECT_NE(plat.visible.count("Form2"), 1u);  // never hidden
  EXPECT_EQ(XMAX, 38);
  EXPECT_EQ(CountUndead(), 1);

  GameOverRageQuit();
  EXPECT_TRUE(plat.quit);
  GameOverNewGame();
  EXPECT_EQ(TurnNumber, 1);
  EXPECT_FALSE(MyGameStats.GameOver);
  EXPECT_FALSE(plat.visible["Form2"]);
}

// The undead's attacks on buildings scroll, and so let presses in after the
// undead's own turn has ended: the cycle still shuts the map's orders out.
TEST_F(TurnCycle, MapPressesDuringTheBuildingAttacksGiveNoOrders) {
  Build(20, 9, btVillage);
  const int s = Add(20, 9, utSkeletons);
  Troops[s].MoveLeft = 0;
  const int pike = Add(10, 9, utPikemen);
  Troops[pike].MoveLeft = 0;
  int afterUndead = 0;
  plat.onProcessEvents = [&] {
    if (AI_TURN_IN_PROGRESS || afterUndead++ > 0) return;
    Press(MouseButton::Left, 10, 9);
    Press(MouseButton::Left, 10, 10);
  };
  plat.maxScrollH = plat.maxScrollV = 0;  // the scroll makes one pass and pumps once
  NewTurn();
  plat.onProcessEvents = nullptr;
  EXPECT_GT(afterUndead, 0);
  EXPECT_EQ(Uselected, 0);
  EXPECT_EQ(Troops[pike].x, 10);
  EXPECT_EQ(Troops[pike].y, 9);
}

// ---- Production --------------------------------------------------------------------------

class Production : public TurnCycle {
 protected:
  void SetUp() override {
    TurnCycle::SetUp();
    TurnNumber = 5;
  }
  std::string Offered() {
    std::string s;
    for (int k = 1; k <= ProdKindCount; ++k) {
      const bool button = plat.visible[ProdKinds[k].Button];
      EXPECT_EQ(plat.visible[ProdKinds[k].Label], button) << k;
      if (button) s += std::to_string(k);
    }
    return s;
  }
  std::string Markers() {
    std::string s;
    for (int k = 1; k <= ProdKindCount; ++k)
      if (plat.visible[ProdKinds[k].Marker]) s += std::to_string(k);
    return s;
  }
};

struct OfferCase {
  int gold;
  const char* offered;  // kinds shown
  int chosen;
};

TEST_F(Production, OffersFollowTheGold) {
  const std::string instruction =
      "Select Unit to Purchase\r\nClick on Map to Place Unit\r\n"
      "Must be in a Vacant Town";
  for (const OfferCase& c :
       {OfferCase{0, "", 0}, OfferCase{59, "", 0}, OfferCase{60, "12", 1}, OfferCase{79, "12", 1},
        OfferCase{80, "1245", 1}, OfferCase{99, "1245", 1}, OfferCase{100, "12345", 1}}) {
    plat.texts.clear();
    plat.visible.clear();
    GOLD = c.gold;
    UT_Placed = 4;
    ProductionPhaseOn();
    EXPECT_EQ(Phase, PROD);
    EXPECT_TRUE(plat.visible["PanProd"]);
    EXPECT_EQ(Offered(), c.offered) << c.gold;
    EXPECT_EQ(UT_Placed, c.chosen) << c.gold;
    EXPECT_EQ(Markers(), c.chosen ? "1" : "") << c.gold;
    EXPECT_EQ(plat.texts["Memo1"], c.chosen ? instruction : "") << c.gold;
  }
  Button1Click();
  EXPECT_EQ(Phase, MOVE);
  EXPECT_FALSE(plat.visible["PanProd"]);
}

TEST_F(Production, ChoosingAKindMovesTheMarker) {
  GOLD = 200;
  ProductionPhaseOn();
  Pro3Click();
  EXPECT_EQ(UT_Placed, 3);
  EXPECT_EQ(Markers(), "3");
  Pro5Click();
  EXPECT_EQ(UT_Placed, 5);
  EXPECT_EQ(Markers(), "5");
}

// Hexes on row 5: a vacant village at 5, a held village at 8, a ruined village
// at 11, a shrine at 14, open ground at 17, a ruined shrine at 20, a held
// shrine at 23. The checks run in the game's order.
struct RefusalCase {
  const char* name;
  int x;
  int kind;
  int gold;
  const char* pane;
  const char* text;
};

const RefusalCase kRefusals[] = {
    {"open ground", 17, 1, 500, "Memo1", "Must Select Town Hex!"},
    {"a ruined village", 11, 1, 500, "UnitInfo", "Town Destroyed!"},
    {"a ruined shrine is destroyed first", 20, 1, 500, "UnitInfo", "Town Destroyed!"},
    {"a shrine", 14, 1, 500, "Memo1", "Can Not Place in Shrine!"},
    {"a held shrine is a shrine first", 23, 1, 500, "Memo1", "Can Not Place in Shrine!"},
    {"a held village", 8, 1, 500, "Memo1", "Hex Must Be Vacant!"},
    {"held comes before gold", 8, 3, 10, "Memo1", "Hex Must Be Vacant!"},
    {"cavalry for 80 gold", 5, 3, 80, "Memo1", "Not Enough Gold!"},
};

TEST_F(Production, PlacementRefusals) {
  Build(5, 5, btVillage);
  Build(8, 5, btVillage);
  Add(8, 5, utPikemen);
  const int ruinedVillage = Build(11, 5, btVillage);
  Build(14, 5, btShrine);
  const int ruinedShrine = Build(20, 5, btShrine);
  Build(23, 5, btShrine);
  Add(23, 5, utHero);
  Ruin(ruinedVillage);  // after the others: a new building takes a ruin's slot
  Ruin(ruinedShrine);
  Phase = PROD;
  for (const RefusalCase& c : kRefusals) {
    SCOPED_TRACE(c.name);
    plat.texts.clear();
    plat.ClearRecords();
    GOLD = c.gold;
    UT_Placed = c.kind;
    const int unitsBefore = MaxUnit;
    int active = 0;
    for (int u = 1; u <= MaxUnit; ++u) active += Troops[u].Active;
    PlaceUnit(c.x, 5);
    EXPECT_EQ(plat.texts[c.pane], c.text);
    EXPECT_EQ(plat.sounds, std::vector<std::string>{"Ping"});
    EXPECT_EQ(GOLD, c.gold);
    int after = 0;
    for (int u = 1; u <= MaxUnit; ++u) after += Troops[u].Active;
    EXPECT_EQ(after, active);
    EXPECT_EQ(MaxUnit, unitsBefore);
  }
  // A kind outside the table: the "Ping" and a line to the diagnostic sink only.
  plat.texts.clear();
  plat.ClearRecords();
  UT_Placed = 6;
  PlaceUnit(5, 5);
  EXPECT_EQ(plat.sounds, std::vector<std::string>{"Ping"});
  EXPECT_EQ(plat.logs,
            std::vector<std::string>{"Unknown Unit Type or Cost in Function PlaceUnit 6/9999"});
  EXPECT_TRUE(plat.texts.empty());
  EXPECT_EQ(UMAP[5][5], 0);
}

TEST_F(Production, BuyingCavalryWithExactlyItsPrice) {
  Build(5, 5, btVillage);
  GOLD = 100;
  ProductionPhaseOn();
  Pro3Click();
  Press(MouseButton::Left, 5, 5);
  const int u = UMAP[5][5];
  ASSERT_GT(u, 0);
  EXPECT_EQ(Troops[u].UnitType, utCavalry);
  EXPECT_EQ(Troops[u].Name, "");
  EXPECT_EQ(Troops[u].MoveLeft, 0);
  EXPECT_EQ(GOLD, 0);
  EXPECT_EQ(plat.texts["TurnDisplay"], "Turn 5        Gold:0");
  EXPECT_EQ(plat.sounds.back(), "March");
  EXPECT_EQ(UT_Placed, 0);
  EXPECT_EQ(Offered(), "");
  const std::string drawn = "image Unit " + std::to_string(UnitPic::Cavalry) + " @";
  EXPECT_TRUE(std::any_of(plat.draws.begin(), plat.draws.end(),
                          [&](const std::string& d) { return d.rfind(drawn, 0) == 0; }));
}

// Pikemen bought with 150 leaves 90: still offered and still chosen, with no
// marker; a second press on another vacant town buys another.
TEST_F(Production, TheChosenKindStaysChosenWithoutItsMarker) {
  Build(5, 5, btVillage);
  Build(9, 5, btCity);
  GOLD = 150;
  ProductionPhaseOn();
  Press(MouseButton::Left, 5, 5);
  EXPECT_EQ(GOLD, 90);
  EXPECT_EQ(Offered(), "1245");
  EXPECT_EQ(UT_Placed, 1);
  EXPECT_EQ(Markers(), "");
  Press(MouseButton::Left, 9, 5);
  EXPECT_EQ(GOLD, 30);
  EXPECT_EQ(Troops[UMAP[9][5]].UnitType, utPikemen);
  EXPECT_EQ(UT_Placed, 0);
}

// Cavalry chosen with 180: after one, 80 is left, cavalry is no longer offered
// but stays chosen, and the next press is refused until another kind is chosen.
TEST_F(Production, AKindNoLongerOfferedIsRefusedForGold) {
  Build(5, 5, btVillage);
  Build(9, 5, btVillage);
  GOLD = 180;
  ProductionPhaseOn();
  Pro3Click();
  Press(MouseButton::Left, 5, 5);
  EXPECT_EQ(GOLD, 80);
  EXPECT_EQ(Offered(), "1245");
  EXPECT_EQ(UT_Placed, 3);
  Press(MouseButton::Left, 9, 5);
  EXPECT_EQ(plat.texts["Memo1"], "Not Enough Gold!");
  EXPECT_EQ(UMAP[9][5], 0);
  Pro5Click();
  Press(MouseButton::Left, 9, 5);
  EXPECT_EQ(Troops[UMAP[9][5]].UnitType, utWorkers);
  EXPECT_EQ(GOLD, 0);
}

// In the production phase the map takes left presses for placing only.
TEST_F(Production, PressesInTheProductionPhase) {
  Build(5, 5, btVillage);
  const int pike = Add(12, 5, utPikemen);
  GOLD = 40;
  ProductionPhaseOn();  // too poor: nothing chosen
  plat.texts["Memo1"] = "old";
  Press(MouseButton::Left, 5, 5);
  EXPECT_EQ(UMAP[5][5], 0);
  EXPECT_EQ(plat.texts["Memo1"], "");
  Press(MouseButton::Left, 12, 5);
  EXPECT_EQ(Uselected, 0);

  GOLD = 60;
  ProductionPhaseOn();
  Press(MouseButton::Right, 5, 5);
  EXPECT_EQ(UMAP[5][5], 0);
  Press(MouseButton::Left, 12, 5);  // a unit's hex is no town
  EXPECT_EQ(Uselected, 0);
  EXPECT_EQ(plat.texts["Memo1"], "Must Select Town Hex!");
  Press(MouseButton::Left, 5, 5);
  EXPECT_GT(UMAP[5][5], 0);
  EXPECT_EQ(Troops[pike].MoveLeft, 3);
}

// The panel says when the gold buys nothing, instead of standing empty.
TEST_F(Production, TheGoldBuyingNothingIsSaid) {
  for (const int gold : {0, 59, 60, 100}) {
    GOLD = gold;
    ProductionPhaseOn();
    EXPECT_EQ(plat.visible["LabNoUnit"], gold < ProdKinds[1].Price) << gold;
  }
  EXPECT_NE(plat.texts["LabNoUnit"].find("60 gold"), std::string::npos);
  // Buying the last unit the gold pays for brings it up.
  Build(5, 5, btVillage);
  GOLD = 60;
  ProductionPhaseOn();
  Press(MouseButton::Left, 5, 5);
  EXPECT_TRUE(plat.visible["LabNoUnit"]);
}

// While a kind is chosen the vacant standing towns are marked; a placed unit's
// hex loses its mark, and the end of the phase takes the others.
TEST_F(Production, ThePlacesForTheChosenKindAreMarked) {
  Build(6, 6, btVillage);
  Build(8, 8, btVillage);
  Add(8, 8, utPikemen);
  Ruin(Build(10, 10, btVillage));
  Build(12, 12, btShrine);
  Build(14, 14, btCity);
  const auto marked = [this] {
    std::vector<std::string> hexes;
    for (int x = 1; x <= XMAX; ++x)
      for (int y = 1; y <= YMAX; ++y) {
        const TPoint o = HexOrigin(x, y);
        const std::string mark = "image Hex " + std::to_string(HexPic::ReachMarker) + " @" +
                                 std::to_string(o.x) + "," + std::to_string(o.y);
        // The last drawing on the hex decides: its mark, or the hex redrawn.
        for (auto it = plat.draws.rbegin(); it != plat.draws.rend(); ++it) {
          if (it->find(" @" + std::to_string(o.x) + "," + std::to_string(o.y)) == std::string::npos)
            continue;
          if (*it == mark) hexes.push_back(std::to_string(x) + "," + std::to_string(y));
          if (it->rfind("image Hex", 0) == 0) break;
        }
      }
    return hexes;
  };
  GOLD = 60;
  plat.ClearRecords();
  ProductionPhaseOn();
  EXPECT_EQ(marked(), (std::vector<std::string>{"6,6", "14,14"}));
  Press(MouseButton::Left, 6, 6);
  EXPECT_EQ(marked(), (std::vector<std::string>{}));  // no gold left: nowhere to go
  GOLD = 120;
  ProdKindClick(1);
  EXPECT_EQ(marked(), (std::vector<std::string>{"14,14"}));
  Button1Click();
  EXPECT_EQ(marked(), (std::vector<std::string>{}));
}

}  // namespace
