// Game flow: a new game, messages and sound, the unit information pane, the
// spell panel's visibility, the game-over summary and the player's orders on the map.
#include "Game.h"

#include "Combat.h"
#include "Difficulty.h"
#include "HexMap.h"
#include "MapGen.h"
#include "MapView.h"
#include "MessageLog.h"
#include "Messages.h"
#include "MiscFunctions.h"
#include "Movement.h"
#include "Pictures.h"
#include "Platform.h"
#include "StartForces.h"
#include "Story.h"
#include "UTroops.h"
#include "Undo.h"

namespace {
std::string Str(int n) { return std::to_string(n); }
}  // namespace

// ---- New game and game end -------------------------------------------------

void LoadScenario(const std::string& /*name: there is one scenario*/) {
  MyScenario.Name = "Basic Game";
  MyScenario.TurnLength = 0;
  MyScenario.SkelsPTurn = 6;
  MyScenario.ZombsPTurn = 3;
  MyScenario.StartGold = 10;
  MyScenario.StartVillages = 8;
  MyScenario.StartShrines = 3;
  MyScenario.NumWorkers = 1;
  MyScenario.StartCav = 3;
  MyScenario.StartSkel = 10;
  MyScenario.StartZomb = 0;
}

std::string TurnLine() { return "Turn " + Str(TurnNumber) + "        Gold:" + Str(GOLD); }

void NewGame() {
  XMAX = NewMapXMax;
  YMAX = NewMapYMax;
  AllocGrid(MAP, XMAX, YMAX);
  AllocGrid(UMAP, XMAX, YMAX);
  const TPoint size = MapSurfaceSize();
  Plat().SizeSurface(size.x, size.y);
  // The old selection's hex may lie outside the fresh grids' contents, but
  // not outside their bounds: the map size never changes in a new game.
  if (Uselected > 0 && Uselected < static_cast<int>(Troops.Length())) UnSelectUnit();
  Uselected = 0;
  ShowingMoves = false;
  TroopsInit();
  LoadScenario("default");
  ApplyDifficulty(MyScenario, NewGameDifficulty);
  MapGen();
  SetUpStartTroops(1);
  SetUmap();
  DrawMap();
  TurnNumber = 1;
  GOLD = MyScenario.StartGold;
  MyGameStats.GameOver = false;
  MyGameStats.InHallOfFame = false;
  GameSeed.reset();  // NewGameFromSeed names it; a game started otherwise has none
  const bool producing = Phase == PROD;
  Phase = MOVE;
  Plat().SetText("TurnDisplay", TurnLine());
  AI_TURN_IN_PROGRESS = false;
  ForgetOldGameInWindow();
  if (producing) PlayerMessage("");  // "Select Unit to Purchase" was the old game's
  MyGameStats.NumPlayUnitsKilled = 0;
  MyGameStats.NumAIUnitsKilled = 0;
  MyGameStats.VP = 0;
  CntSumUnits = 0;
  StartStory();
  LogMessage("A new game begins");
}

void NewGameFromSeed(std::uint32_t seed) {
  SeedRandom(seed);
  MMES("Random seed: " + std::to_string(seed));
  NewGame();
  GameSeed = seed;
}

void ForgetOldGameInWindow() {
  ForgetMoves();
  ForgetTurnSummary();
  if (Phase == CAST) Phase = MOVE;
  Plat().SetVisible("Form2", false);       // a lost game's summary is not the new game's
  Plat().SetVisible("HallOfFame", false);  // nor is its row in the hall of fame
  for (int N = spShadowBolt; N <= spSummonDemon; ++N) Plat().SetVisible(RedFrame(N), false);
  HideSpellPanel();
  Plat().SetCursor(0);
  // A game loaded in the production phase keeps it; what it offers and
  // the kind chosen follow the loaded gold.
  if (Phase == PROD)
    ProductionPhaseOn();
  else
    Plat().SetVisible("PanProd", false);
  Plat().SetText("UnitInfo", "");
  EnableFormControls();
}

// ---- Player orders on the map ----------------------------------------------

void SelectUnit(int u, int x, int y) {
  Uselected = u;
  HighlightHex(x, y, HexPic::SelectMarker);
  if (Troops[u].UnitType == utHero) BuildSpellPanel();
}

void UnSelectUnit() {
  if (Uselected <= 0) return;
  const TTroop& t = Troops[Uselected];
  RenderHex(t.x, t.y);
  if (t.UnitType == utHero) HideSpellPanel();
  if (ShowingMoves) {
    ClearShownMoves();
    ShowingMoves = false;
  }
}

namespace {

// Refuses an attack order: one sentence and the "Ping".
void Refuse(const std::string& why) {
  PlayerMessage(why);
  PlaySoundfileRes("Ping");
}

// After a move or an attack: the marks follow the unit's remaining points and
// the selection highlight goes back on its hex.
void RefreshSelection() {
  if (ShowingMoves) {
    ClearShownMoves();
    ShowingMoves = false;
  }
  if (Uselected < 1) return;  // a press during the attack's scroll dropped it
  const TTroop& t = Troops[Uselected];
  if (t.MoveLeft > 0) {
    CalcMovesForUnit(Uselected, true);
    ShowingMoves = true;
  }
  HighlightHex(t.x, t.y, HexPic::SelectMarker);
  DashInfo(t.x, t.y);
}

}  // namespace

// The information pane follows every press, even while the undead act. The
// whole turn cycle shuts orders out, not only the undead's part: its
// buildings' attacks scroll and so let presses in too.
void MapLeftClickMove(int x, int y) {
  const int u = UnumInHex(x, y);
  DashInfo(x, y);
  if (AI_TURN_IN_PROGRESS || NEW_TURN_IN_PROGRESS) return;
  if (u >= 1) {
    if (Uselected == 0) {
      if (Troops[u].Player && Troops[u].MoveLeft > 0)
        SelectUnit(u, x, y);
      else
        RenderHex(x, y);
    } else if (u != Uselected) {
      UnSelectUnit();
      Uselected = 0;
      if (Troops[u].Player) SelectUnit(u, x, y);  // even one without points left
    } else {
      UnSelectUnit();
      Uselected = 0;
    }
    if (Uselected >= 1 && Troops[Uselected].MoveLeft > 0) {
      CalcMovesForUnit(Uselected, true);
      ShowingMoves = true;
    }
  } else if (ShowingMoves && Uselected >= 1) {
    const int cost = BuildPath(UnitsHex(Uselected), XYtoHexNum(x, y));
    // The table may predate an attack's charge when this press arrives during
    // the attack's scroll; a route it can no longer pay is out of reach.
    if (cost >= 1 && cost <= Troops[Uselected].MoveLeft) {
      const THexNum from = UnitsHex(Uselected);
      const int pointsBefore = Troops[Uselected].MoveLeft;
      MoveUnit();
      Troops[Uselected].MoveLeft -= cost;
      RememberMove(Uselected, from, UnitsHex(Uselected), pointsBefore);
      RefreshSelection();
    }
  }
  UpdateDisplay();
}

// Checks in the game's order; the first four refuse silently, the rest with
// a sentence. The points are spent before the blow is struck.
std::string AttackRefusal(int Attacker, int x, int y) {
  const TTroop& me = Troops[Attacker];
  const int distance = UnitRange(Attacker, UnumInHex(x, y));
  if (me.Range < distance) return "Out of Range!";
  if (me.MoveLeft < AttackCost(Attacker)) return "Not Enough MP!";
  if (MPCost(me.UnitType, x, y) == 0 && distance == 1 && me.Range < 2)
    return "Target Hex Impassible";
  if (distance > 1 && !CheckLOS(me.x, me.y, x, y)) return "No LOS to Target Hex";
  return "";
}

void MapRightClickMove(int x, int y) {
  if (AI_TURN_IN_PROGRESS || NEW_TURN_IN_PROGRESS) return;
  const int u = UnumInHex(x, y);
  if (u < 1 || Uselected < 1) return;
  const TTroop& me = Troops[Uselected];
  if (!Troops[u].Active || !me.Active) return;
  if (!me.Player || Troops[u].Player) return;
  if (const std::string why = AttackRefusal(Uselected, x, y); !why.empty()) return Refuse(why);

  ForgetMoves();
  Troops[Uselected].MoveLeft -= AttackCost(Uselected);
  UnitAttacks(Uselected, u);
  RefreshSelection();
}

// Does not look at AI_TURN_IN_PROGRESS; the presses around it do the rest
// (the second one drops the selection).
void MapDblClickMove(int x, int y) {
  if (!ValidHex(x, y)) return;
  const int u = UMAP[x][y];
  if (u < 1 || !Troops[u].Active || !Troops[u].Player || Troops[u].MoveLeft == 0) return;
  RememberMove(u, XYtoHexNum(x, y), XYtoHexNum(x, y), Troops[u].MoveLeft);
  Troops[u].MoveLeft = 0;
  RenderHex(x, y);
}

bool UndoMove() {
  if (!CanUndo()) return false;
  if (Phase == CAST) UnSelectSpell();
  if (Uselected > 0) {
    UnSelectUnit();
    Uselected = 0;
  }
  const int u = TakeBackNewestMove();
  if (u == 0) return false;
  const TTroop& t = Troops[u];
  SelectUnit(u, t.x, t.y);
  if (t.MoveLeft > 0) {
    CalcMovesForUnit(u, true);
    ShowingMoves = true;
  }
  DashInfo(t.x, t.y);
  // The unit can move again, so the unit buttons have one to find.
  Plat().SetEnabled("BtnNextUnit", true);
  Plat().SetEnabled("BtnPrevUnit", true);
  UpdateDisplay();
  return true;
}
