// Game flow between the player's turns: the turn cycle run by End Turn, the
// production phase every fifth turn, and the pair that greys out the turn
// buttons while the cycle runs.
#include <algorithm>
#include <string>

#include "AI.h"
#include "Activity.h"
#include "Combat.h"
#include "Game.h"
#include "HexMap.h"
#include "MapGen.h"
#include "MapView.h"
#include "Messages.h"
#include "MiscFunctions.h"
#include "Pictures.h"
#include "Platform.h"
#include "UTroops.h"
#include "Undo.h"
#include "UnitTypes.h"

namespace {

std::string Str(int n) { return std::to_string(n); }

// ---- Turn cycle constants ----------------------------------------------------
constexpr int kRepairPauseMs = 1000;
constexpr int kHealing = 4;          // on a standing village, city or (demons) shrine
constexpr int kWorkerGold = 5;       // each of the player's Workers
constexpr int kFieldsGold = 5;       // each of the player's units on Fields
constexpr int kUndeadCap = 95;       // no arrivals from this many undead on
constexpr int kEntryDraws = 1000;    // entry hexes drawn for one arrival at most
constexpr int kProductionEvery = 5;  // turns between production phases

// What a standing building pays every turn, by building type.
struct TIncome {
  int VP, Gold, Mana;
};
constexpr TIncome kBuildingIncome[] = {
    /* btNone */ {0, 0, 0},
    /* btVillage */ {6, 2, 0},
    /* btCity */ {12, 5, 0},
    /* btShrine */ {10, 0, 1},
};

// The turn buttons of the main window, greyed out while the cycle runs.
constexpr const char* kTurnButtons[] = {"BtnEndTurn", "BtnOptions", "BtnNextUnit", "BtnPrevUnit"};
void Heal(TTroop& t) { t.Hp = std::min(t.Hp + kHealing, t.MaxHp.Value()); }

bool StandingBuildingOn(int x, int y) { return BuildNumInHex(XYtoHexNum(x, y)) > 0; }

// Step 4: a worker on a damaged standing building repairs it.
void RepairBuildings() {
  for (int b = 1; b <= MaxBuilding; ++b) {
    TBuilding& bd = Buildings[b];
    if (!bd.Active || bd.Hp == 0 || bd.Hp >= bd.MaxHp) continue;
    const int u = UMAP[bd.x][bd.y];
    if (u <= 0 || !Troops[u].Active || Troops[u].UnitType != utWorkers) continue;
    PlaySoundfileRes("Workers");
    bd.Hp = std::min(bd.Hp + DRoll(4) + 1, bd.MaxHp.Value());
    Plat().Sleep(kRepairPauseMs);
  }
}

// Step 7 for one of the player's units: count, heal, pay, restore mana.
void PlayerUnitUpkeep(int u, int terrain) {
  TTroop& t = Troops[u];
  ++MyGameStats.NumPlayUnits;
  const bool standing = StandingBuildingOn(t.x, t.y);
  if ((terrain == tcCity || terrain == tcVillage) && standing && t.UnitType != utDemonicInfantry)
    Heal(t);
  if (IsUnitSummonedType(u)) ++CntSumUnits;
  if (t.UnitType == utWorkers) GOLD += kWorkerGold;
  if (terrain == tcFields) GOLD += kFieldsGold;
  if (terrain == tcShrine && standing && t.UnitType == utDemonicInfantry) Heal(t);
  if (t.UnitType == utHero) {
    MyHero.Mana += 1;
    const int b = BuildNumInHex(XYtoHexNum(t.x, t.y));
    if (terrain == tcShrine && b > 0 && Buildings[b].Hp > 0) MyHero.Mana += 1;
  }
}

// Step 7: every unit gets its points back; the player's are counted, healed
// and paid; undead on a standing building attack it.
void RestoreAndPay() {
  for (int u = 1; u <= MaxUnit; ++u) {
    if (!Troops[u].Active) continue;
    const int x = Troops[u].x, y = Troops[u].y;
    const int terrain = TERR(MAP[x][y]);
    Troops[u].MoveLeft = Troops[u].MoveRate.Value();
    if (Troops[u].Player) {
      PlayerUnitUpkeep(u, terrain);
    } else {
      ++MyGameStats.NumAIUnits;
      const int b = BuildNumInHex(XYtoHexNum(x, y));
      if (BuildingTypeOfTerrain(terrain) != btNone && b > 0) UnitAttacksBuilding(u, b);
    }
    RenderHex(x, y);
  }
}

// Step 8 for one newcomer: a free edge hex within a bounded number of draws,
// else this arrival is skipped.
void ArriveAtEdge(int UnitType, const std::string& Name) {
  for (int draw = 0; draw < kEntryDraws; ++draw) {
    const THexNum h = RandEntryHex(DRoll(4));
    if (UnumInHex(h.x, h.y) != 0 || BuildingInHex(h.x, h.y) != 0) continue;
    AddTroop(h.x, h.y, UnitType, Name);
    RenderHex(h.x, h.y);
    ++MyGameStats.NumAIUnits;
    return;
  }
  MMES("No free edge hex in " + Str(kEntryDraws) + " draws: one " + Name + " did not arrive");
}

void UndeadArrive() {
  if (MyGameStats.NumAIUnits >= kUndeadCap) return;
  for (int i = 0; i < MyScenario.SkelsPTurn; ++i) ArriveAtEdge(utSkeletons, "Skels");
  for (int i = 0; i < MyScenario.ZombsPTurn; ++i) ArriveAtEdge(utZombies, "Zombies");
}

// Step 9: standing buildings pay victory points, gold and mana.
void BuildingIncome() {
  for (int b = 1; b <= MaxBuilding; ++b) {
    const TBuilding& bd = Buildings[b];
    if (!bd.Active || bd.Hp == 0) continue;
    const int type = bd.BuildingType;
    if (type < btFirst || type > btLast) continue;
    MyGameStats.VP += kBuildingIncome[type].VP;
    GOLD += kBuildingIncome[type].Gold;
    MyHero.Mana += kBuildingIncome[type].Mana;
  }
}

// Steps 2 to 14 of NewTurn.
void TurnSteps() {
  ForgetMoves();
  UnSelectUnit();
  Uselected = 0;
  CntSumUnits = 0;
  PlayerMessage("");
  if (Phase == CAST) {  // a chosen spell is dropped, and its cursor with it
    DrawMap();
    Phase = MOVE;
    Plat().SetCursor(0);
  }
  RepairBuildings();
  UndeadTurn();
  MyGameStats.NumPlayUnits = 0;
  MyGameStats.NumAIUnits = 0;
  RestoreAndPay();
  UndeadArrive();
  BuildingIncome();
  PlayerMessage("");
  CombatMessage("");
  DashInfo(0, 0);
  MMES("Player Units: " + Str(MyGameStats.NumPlayUnits));
  MMES("Undead Units: " + Str(MyGameStats.NumAIUnits));
  MMES("Victory Points: " + Str(MyGameStats.VP));
  ++TurnNumber;
  Plat().SetText("TurnDisplay", TurnLine());
  if (MyHero.MaxMana < MyHero.Mana) MyHero.Mana = MyHero.MaxMana;
}

}  // namespace

// ---- Turn cycle --------------------------------------------------------------

void DisableFormControls() {
  for (const char* b : kTurnButtons) Plat().SetEnabled(b, false);
}

void EnableFormControls() {
  for (const char* b : kTurnButtons) Plat().SetEnabled(b, true);
}

// The buttons come back even when a step fails; the failure then goes on to
// the caller, and the new turn's sound and production phase do not come.
void NewTurn() {
  DisableFormControls();
  // A new game or quitting in the middle of the cycle would leave the rest of
  // the old turn to run on the new game.
  HoldGameOverButtons(true);
  NEW_TURN_IN_PROGRESS = true;
  SkipPauses = WatchUndead == Watch::Nothing;  // as if Skip were pressed at once
  const auto release = [] {
    NEW_TURN_IN_PROGRESS = false;
    SkipPauses = false;  // the next turn starts at normal pace
    HoldGameOverButtons(false);
    EnableFormControls();
  };
  try {
    TurnSteps();
  } catch (...) {
    release();
    throw;
  }
  release();
  if (MyGameStats.GameOver) return;  // a lost game opens no new turn
  if (TurnNumber % kProductionEvery == 0) {
    PlaySoundfileRes("Production");
    ProductionPhaseOn();
  } else {
    PlaySoundfileRes("NewTurn");
  }
}

// ---- Production phase ----------------------------------------------------------

const TProdKind ProdKinds[ProdKindCount + 1] = {
    {nullptr, nullptr, nullptr, utNone, 0, 0},
    {"Pro1", "Red1", "Lab1", utPikemen, 60, IconPic::Pikemen},
    {"Pro2", "Red2", "Lab2", utArchers, 60, IconPic::Archers},
    {"Pro3", "Red3", "Lab3", utCavalry, 100, IconPic::Cavalry},
    {"Pro4", "Red4", "Lab4", utSwordmen, 80, IconPic::Swordmen},
    {"Pro5", "Red5", "Lab5", utWorkers, 80, IconPic::Workers},
};

namespace {

void HideMarkers() {
  for (int k = 1; k <= ProdKindCount; ++k) Plat().SetVisible(ProdKinds[k].Marker, false);
}

// A refused placement: the "Ping" and one sentence in a pane.
void RefusePlacement(const char* pane, const std::string& why) {
  PlaySoundfileRes("Ping");
  Plat().SetText(pane, why);
}

}  // namespace

void ProductionPhaseOn() {
  Phase = PROD;
  Plat().SetVisible("PanProd", true);
  Plat().BringToFront("PanProd");
  ProdAvailable();
  HideMarkers();
  if (GOLD >= ProdKinds[1].Price) {  // Pro1 is offered
    UT_Placed = 1;
    Plat().SetVisible(ProdKinds[1].Marker, true);
    PlayerMessage("Select Unit to Purchase" + CRLF + "Click on Map to Place Unit" + CRLF +
                  "Must be in a Vacant Town");
  } else {
    UT_Placed = 0;
  }
}

// Every kind is offered from its own price on. The chosen kind stays chosen
// whatever the gold, as long as the cheapest is still offered.
void ProdAvailable() {
  for (int k = 1; k <= ProdKindCount; ++k) {
    Plat().SetVisible(ProdKinds[k].Button, false);
    Plat().SetVisible(ProdKinds[k].Marker, false);
    Plat().SetVisible(ProdKinds[k].Label, false);
  }
  if (GOLD < ProdKinds[1].Price) {
    UT_Placed = 0;
    return;
  }
  for (int k = 1; k <= ProdKindCount; ++k)
    if (GOLD >= ProdKinds[k].Price) {
      Plat().SetVisible(ProdKinds[k].Button, true);
      Plat().SetVisible(ProdKinds[k].Label, true);
    }
}

void ProdKindClick(int N) {
  if (N < 1 || N > ProdKindCount) return;
  UT_Placed = N;
  for (int k = 1; k <= ProdKindCount; ++k)
    if (k != N) Plat().SetVisible(ProdKinds[k].Marker, false);
  Plat().SetVisible(ProdKinds[N].Marker, true);
}

// Checks in the game's order; each refusal changes nothing else.
void PlaceUnit(int x, int y) {
  if (UT_Placed < 1 || UT_Placed > ProdKindCount) {
    PlaySoundfileRes("Ping");
    MMES("Unknown Unit Type or Cost in Function PlaceUnit " + Str(UT_Placed) + "/" + "9999");
    return;
  }
  const TProdKind& kind = ProdKinds[UT_Placed];
  const int b = BuildingInHex(x, y);
  if (b == 0) return RefusePlacement("Memo1", "Must Select Town Hex!");
  if (!Buildings[b].Active) return RefusePlacement("UnitInfo", "Town Destroyed!");
  if (Buildings[b].BuildingType == btShrine)
    return RefusePlacement("Memo1", "Can Not Place in Shrine!");
  if (UMAP[x][y] > 0) return RefusePlacement("Memo1", "Hex Must Be Vacant!");
  if (kind.Price > GOLD) return RefusePlacement("Memo1", "Not Enough Gold!");

  ForgetMoves();
  GOLD -= kind.Price;
  Plat().SetText("TurnDisplay", TurnLine());
  const TTroop t = AddTroop(x, y, kind.UnitType, "");
  Troops[t.ID].MoveLeft = 0;  // it acts from the next turn on
  RenderHex(x, y);
  PlaySoundfileRes("March");
  ProdAvailable();
}

void ProductionPhaseOff() {
  Phase = MOVE;
  Plat().SetVisible("PanProd", false);
}

// ---- Game-over dialog ----------------------------------------------------------

void GameOverNewGame() {
  if (!MayRun(Order::GameOverDialog)) return;
  Plat().SetVisible("Form2", false);
  NewGame();
}

void GameOverRageQuit() {
  if (!MayRun(Order::GameOverDialog)) return;
  Plat().Quit();
}
