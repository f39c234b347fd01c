// The main window's handlers on the core side: start-up, the timers and the
// routing of presses on the map and of the turn buttons.
#include <filesystem>

#include "Game.h"
#include "HexMap.h"
#include "Main.h"
#include "MiscFunctions.h"
#include "Movement.h"
#include "Platform.h"
#include "UTroops.h"

void FormCreate() {
  std::error_code ec;
  RootDir = std::filesystem::current_path(ec).string();
  std::filesystem::create_directory(std::filesystem::path(RootDir) / "Data", ec);  // silently
  SeedRandomFromClock();
  RenderUnits = true;
  NewGame();
}

// Routes a press on the map by phase and button. Phase is read anew for each
// line, though no order switches it to one a later line would take.
void MapImageMouseDown(MouseButton Button, int X, int Y) {
  PlayerMessage("");
  CombatMessage("");
  MouseHex(X, Y);
  if (HexCurs.x < 1) return;
  if (Phase == MOVE && Button == MouseButton::Left) MapLeftClickMove(HexCurs.x, HexCurs.y);
  if (Phase == MOVE && Button == MouseButton::Right) MapRightClickMove(HexCurs.x, HexCurs.y);
  if (Phase == PROD && Button == MouseButton::Left && UT_Placed > 0)
    PlaceUnit(HexCurs.x, HexCurs.y);
  // CAST with the left button casts the chosen spell: it comes with the spells.
}

// Runs between the two presses of a double click, at the pointer's position.
void MapImageDblClick() {
  const TPoint p = Plat().PointerOnMap();
  MouseHex(p.x, p.y);
  if (Phase == MOVE && HexCurs.x >= 1) MapDblClickMove(HexCurs.x, HexCurs.y);
}

// The button is greyed out while the cycle runs; a press that reaches here
// all the same must not start a second cycle inside the first.
void BtnEndTurnClick() {
  if (NEW_TURN_IN_PROGRESS) return;
  NewTurn();
}

void Pro1Click() { ProdKindClick(1); }
void Pro2Click() { ProdKindClick(2); }
void Pro3Click() { ProdKindClick(3); }
void Pro4Click() { ProdKindClick(4); }
void Pro5Click() { ProdKindClick(5); }
void Button1Click() { ProductionPhaseOff(); }

namespace {

// Selects the next unit of the player that can still move, stepping by step
// (+1 or -1) with wrap-around from the selected one; MaxUnit steps, so the
// selected unit itself is found again last. With none, both buttons go grey
// until the turn cycle enables them.
void SelectNextMovable(int step) {
  int s = Uselected;
  if (Uselected > 0) {
    UnSelectUnit();
    Uselected = 0;
  }
  bool found = false;
  for (int i = 0; i < MaxUnit && !found; ++i) {
    s += step;
    if (s > MaxUnit) s = 1;
    if (s < 1) s = MaxUnit;
    const TTroop& t = Troops[s];
    found = t.Active && t.Player && t.MoveLeft > 0;
  }
  if (!found) {
    Plat().SetEnabled("BtnNextUnit", false);
    Plat().SetEnabled("BtnPrevUnit", false);
    return;
  }
  const int x = Troops[s].x, y = Troops[s].y;
  Uselected = s;
  SelectUnit(s, x, y);
  CalcMovesForUnit(s, true);
  ShowingMoves = true;
  DashInfo(x, y);
  ScrollTo(x, y);
}

}  // namespace

void BtnNextUnitClick() { SelectNextMovable(+1); }
void BtnPrevUnitClick() { SelectNextMovable(-1); }

void Timer1Timer() { UpdateSprites(); }
void Timer2Timer() { MyAutoScroll(); }
