// Game flow between the player's turns: the turn cycle run by End Turn, the
// production phase every fifth turn, and the pair that greys out the turn
// buttons while the cycle runs.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "AI.h"
#include "Activity.h"
#include "Combat.h"
#include "Game.h"
#include "HexMap.h"
#include "MapGen.h"
#include "MapView.h"
#include "MessageLog.h"
#include "Messages.h"
#include "MiscFunctions.h"
#include "Pictures.h"
#include "Platform.h"
#include "Story.h"
#include "UTroops.h"
#include "Undo.h"
#include "UnitTypes.h"

namespace {

std::string Str(int n) { return std::to_string(n); }

// ---- Turn cycle constants ----------------------------------------------------
constexpr int kRepairPauseMs = 1000;
constexpr int kUndeadCap = 95;     // no arrivals from this many undead on
constexpr int kEntryDraws = 1000;  // entry hexes drawn for one arrival at most

// The turn buttons of the main window, greyed out while the cycle runs.
constexpr const char* kTurnButtons[] = {"BtnEndTurn", "BtnOptions", "BtnNextUnit", "BtnPrevUnit"};
void Heal(TTroop& t) { t.Hp = std::min(t.Hp + HealingPerTurn, t.MaxHp.Value()); }

bool StandingBuildingOn(int x, int y) { return BuildNumInHex(XYtoHexNum(x, y)) > 0; }

// Step 4: a worker on a damaged standing building repairs it.
void RepairBuildings() {
  for (int b = 1; b <= MaxBuilding; ++b) {
    TBuilding& bd = Buildings[b];
    if (!bd.Active || bd.Hp == 0 || bd.Hp >= bd.MaxHp) continue;
    const int u = UMAP[bd.x][bd.y];
    if (u <= 0 || !Troops[u].Active || Troops[u].UnitType != utWorkers) continue;
    PlaySoundfileRes("Workers");
    bd.Hp = std::min(bd.Hp + RollDice(WorkerRepair), bd.MaxHp.Value());
    Pause(kRepairPauseMs);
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
  if (t.UnitType == utWorkers) GOLD += WorkerGold;
  if (terrain == tcFields) GOLD += FieldsGold;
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
// Each newcomer is shown at once (the overview follows every present).
bool ArriveAtEdge(int UnitType, const std::string& Name) {
  for (int draw = 0; draw < kEntryDraws; ++draw) {
    const THexNum h = RandEntryHex(DRoll(4));
    if (UnumInHex(h.x, h.y) != 0 || BuildingInHex(h.x, h.y) != 0) continue;
    AddTroop(h.x, h.y, UnitType, Name);
    RenderHex(h.x, h.y);
    UpdateDisplay();
    ++MyGameStats.NumAIUnits;
    return true;
  }
  MMES("No free edge hex in " + Str(kEntryDraws) + " draws: one " + Name + " did not arrive");
  return false;
}

void UndeadArrive() {
  if (MyGameStats.NumAIUnits >= kUndeadCap) return;
  int skels = 0, zombies = 0;
  for (int i = 0; i < MyScenario.SkelsPTurn; ++i) skels += ArriveAtEdge(utSkeletons, "Skels");
  for (int i = 0; i < MyScenario.ZombsPTurn; ++i) zombies += ArriveAtEdge(utZombies, "Zombies");
  if (skels + zombies > 0)
    LogMessage("Arrived at the map's edges: " + Str(skels) + " " + UnitTypes[utSkeletons].Name +
               ", " + Str(zombies) + " " + UnitTypes[utZombies].Name);
}

// Step 9: standing buildings pay victory points, gold and mana.
void BuildingIncome() {
  for (int b = 1; b <= MaxBuilding; ++b) {
    const TBuilding& bd = Buildings[b];
    if (!bd.Active || bd.Hp == 0) continue;
    const int type = bd.BuildingType;
    if (type < btFirst || type > btLast) continue;
    MyGameStats.VP += BuildingPays[type].VP;
    GOLD += BuildingPays[type].Gold;
    MyHero.Mana += BuildingPays[type].Mana;
  }
}

// Steps 2 to 14 of NewTurn; returns what the player lost to the undead.
TTurnLosses TurnSteps() {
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
  TTurnLosses losses;
  const TPlayerSide before = PlayerSideNow();
  UndeadTurn();
  CountUnitLosses(before, PlayerSideNow(), losses);
  MyGameStats.NumPlayUnits = 0;
  MyGameStats.NumAIUnits = 0;
  const int gold = GOLD, mana = MyHero.Mana;
  RestoreAndPay();
  CountBuildingLosses(before, PlayerSideNow(), losses);
  UndeadArrive();
  const int vp = MyGameStats.VP;
  BuildingIncome();
  LogMessage("Income: " + Str(GOLD - gold) + " gold, " +
             Str(std::min(MyHero.Mana, MyHero.MaxMana) - mana) + " mana, " +
             Str(MyGameStats.VP - vp) + " victory points");
  PlayerMessage("");
  CombatMessage("");
  DashInfo(0, 0);
  MMES("Player Units: " + Str(MyGameStats.NumPlayUnits));
  MMES("Undead Units: " + Str(MyGameStats.NumAIUnits));
  MMES("Victory Points: " + Str(MyGameStats.VP));
  ++TurnNumber;
  Plat().SetText("TurnDisplay", TurnLine());
  if (MyHero.MaxMana < MyHero.Mana) MyHero.Mana = MyHero.MaxMana;
  RecordTurn();  // also when this turn lost the game: the story then ends here
  return losses;
}

}  // namespace

// ---- Turn cycle --------------------------------------------------------------

void DisableFormControls() {
  for (const char* b : kTurnButtons) Plat().SetEnabled(b, false);
}

void EnableFormControls() {
  for (const char* b : kTurnButtons) Plat().SetEnabled(b, true);
}

void ForgetTurnSummary() {
  if (ShownTurnSummary.empty()) return;
  const std::string pane = Plat().GetText("Memo1");
  std::vector<std::string> kept;
  bool found = false;
  for (std::size_t start = 0; start <= pane.size();) {
    const std::size_t end = std::min(pane.find(CRLF, start), pane.size());
    std::string line = pane.substr(start, end - start);
    if (line == ShownTurnSummary)
      found = true;
    else
      kept.push_back(std::move(line));
    start = end + CRLF.size();
  }
  ShownTurnSummary.clear();
  // A pane the summary has left already keeps its text exactly.
  if (!found) return;
  std::string text;
  for (std::size_t i = 0; i < kept.size(); ++i) text += (i ? CRLF : "") + kept[i];
  Plat().SetText("Memo1", text);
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
  TTurnLosses losses;
  try {
    losses = TurnSteps();
  } catch (...) {
    release();
    throw;
  }
  release();
  if (!MyGameStats.GameOver) {  // a lost game opens no new turn
    if (TurnNumber % ProductionEvery == 0) {
      PlaySoundfileRes("Production");
      ProductionPhaseOn();
    } else {
      PlaySoundfileRes("NewTurn");
    }
  }
  // Added under whatever the pane holds (the production phase's instruction).
  const std::string summary = TurnSummary(losses);
  const std::string pane = Plat().GetText("Memo1");
  Plat().SetText("Memo1", pane.empty() ? summary : pane + CRLF + summary);
  ShownTurnSummary = summary;
  LogMessage(summary, TurnNumber - 1, true);  // the turn just ended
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

// The hexes marked as places for the chosen kind, to be drawn plainly again.
std::vector<THexNum> gPlaceMarks;

void ClearPlaceMarks() {
  for (const THexNum& h : gPlaceMarks)
    if (ValidHex(h)) RenderHex(h.x, h.y);
  gPlaceMarks.clear();
}

// Marks every hex a press would place the chosen kind on: vacant standing
// villages and the City, while the gold pays for it.
void MarkPlaces() {
  ClearPlaceMarks();
  if (Phase == PROD && UT_Placed >= 1 && UT_Placed <= ProdKindCount)
    for (int b = 1; b <= MaxBuilding; ++b) {
      const TBuilding& bd = Buildings[b];
      if (!bd.Active || PlacementRefusal(bd.x, bd.y).Why) continue;
      HighlightHex(bd.x, bd.y, HexPic::ReachMarker);
      gPlaceMarks.push_back(XYtoHexNum(bd.x, bd.y));
    }
  UpdateDisplay();
}

// A refused placement: the "Ping" and one sentence in a pane.
void RefusePlacement(const char* pane, const std::string& why) {
  PlaySoundfileRes("Ping");
  Plat().SetText(pane, why);
  LogMessage(why);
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
  MarkPlaces();
}

// Every kind is offered from its own price on. The chosen kind stays chosen
// whatever the gold, as long as the cheapest is still offered.
void ProdAvailable() {
  for (int k = 1; k <= ProdKindCount; ++k) {
    Plat().SetVisible(ProdKinds[k].Button, false);
    Plat().SetVisible(ProdKinds[k].Marker, false);
    Plat().SetVisible(ProdKinds[k].Label, false);
  }
  // Said in the panel, which would otherwise stand empty.
  Plat().SetText("LabNoUnit", "Not enough gold for any unit:" + CRLF + "the cheapest costs " +
                                  Str(ProdKinds[1].Price) + " gold.");
  Plat().SetVisible("LabNoUnit", GOLD < ProdKinds[1].Price);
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
  MarkPlaces();
}

TPlacementRefusal PlacementRefusal(int x, int y) {
  const int b = BuildingInHex(x, y);
  if (b == 0) return {"Memo1", "Must Select Town Hex!"};
  if (!Buildings[b].Active) return {"UnitInfo", "Town Destroyed!"};
  if (Buildings[b].BuildingType == btShrine) return {"Memo1", "Can Not Place in Shrine!"};
  if (UMAP[x][y] > 0) return {"Memo1", "Hex Must Be Vacant!"};
  if (UT_Placed >= 1 && UT_Placed <= ProdKindCount && ProdKinds[UT_Placed].Price > GOLD)
    return {"Memo1", "Not Enough Gold!"};
  return {};
}

// Checks in the game's order; each refusal changes nothing else.
void PlaceUnit(int x, int y) {
  if (UT_Placed < 1 || UT_Placed > ProdKindCount) {
    PlaySoundfileRes("Ping");
    MMES("Unknown Unit Type or Cost in Function PlaceUnit " + Str(UT_Placed) + "/" + "9999");
    return;
  }
  const TProdKind& kind = ProdKinds[UT_Placed];
  if (const TPlacementRefusal no = PlacementRefusal(x, y); no.Why)
    return RefusePlacement(no.Pane, no.Why);

  ForgetMoves();
  GOLD -= kind.Price;
  Plat().SetText("TurnDisplay", TurnLine());
  const TTroop t = AddTroop(x, y, kind.UnitType, "");
  Troops[t.ID].MoveLeft = 0;  // it acts from the next turn on
  RenderHex(x, y);
  PlaySoundfileRes("March");
  ProdAvailable();
  MarkPlaces();
}

void ProductionPhaseOff() {
  Phase = MOVE;
  Plat().SetVisible("PanProd", false);
  ClearPlaceMarks();
  UpdateDisplay();
}

// ---- Game-over dialog ----------------------------------------------------------

void GameOverNewGame() {
  if (!MayRun(Order::GameOverDialog)) return;
  Plat().SetVisible("Form2", false);
  NewGameFromSeed(DrawSeed());
}

void GameOverRageQuit() {
  if (!MayRun(Order::GameOverDialog)) return;
  Plat().Quit();
}
