// The main window's handlers on the core side: start-up, the timers and the
// routing of presses on the map, of the turn buttons and of the spell buttons.
#include <algorithm>
#include <filesystem>

#include "Activity.h"
#include "Combat.h"
#include "Game.h"
#include "HallOfFame.h"
#include "HexGeometry.h"
#include "HexMap.h"
#include "Main.h"
#include "MapView.h"
#include "Messages.h"
#include "MiscFunctions.h"
#include "Movement.h"
#include "Pictures.h"
#include "Platform.h"
#include "SaveGame.h"
#include "Story.h"
#include "UTroops.h"

void FormCreate(std::optional<std::uint32_t> Seed) {
  // The window layer chooses where games are kept; the working folder is the
  // old way's place. The Data folder is made at the first save.
  std::error_code ec;
  if (RootDir.empty()) RootDir = std::filesystem::current_path(ec).string();
  RemoveStaleScratchFiles(std::filesystem::path(RootDir) / "Data", "");
  // A seed given on the command line replays a reported game exactly; the
  // log names the seed either way, so any game can be reported.
  RenderUnits = true;
  NewGameFromSeed(Seed ? *Seed : SeedRandomFromClock());
}

namespace {

// A lost game stops where it was lost: the selection goes, the turn buttons
// stay grey until a new game or a load, and the summary is written anew, so
// that its turn is the turn line's. Its numbers are final now (End Turn's
// cycle runs on after the loss), so the game enters the hall of fame here;
// the player saw through the turns before the one it was lost in.
void StopLostGame(int lostInTurn) {
  if (Phase == CAST) UnSelectSpell();
  if (Uselected > 0) {
    UnSelectUnit();
    Uselected = 0;
  }
  for (const char* b : {"BtnEndTurn", "BtnNextUnit", "BtnPrevUnit"}) Plat().SetEnabled(b, false);
  RecordTurn();  // the story ends as the game was lost
  GameOver1();
  UpdateDisplay();
  RecordFinishedGame(lostInTurn - 1);
}

}  // namespace

// Routes a press on the map by phase and button. Phase is read anew for each
// line, though no order switches it to one a later line would take. While End
// Turn's cycle runs a left press only shows its hex, as the orders themselves
// do while the undead act.
void MapImageMouseDown(MouseButton Button, int X, int Y) {
  if (!MayRun(Order::MapLook)) return;
  PlayerMessage("");
  CombatMessage("");
  MouseHex(X, Y);
  if (HexCurs.x < 1) return;
  if (!MayRun(Order::MapPress)) {
    if (Button == MouseButton::Left) DashInfo(HexCurs.x, HexCurs.y);
    return;
  }
  if (Phase == MOVE && Button == MouseButton::Left) MapLeftClickMove(HexCurs.x, HexCurs.y);
  if (Phase == MOVE && Button == MouseButton::Right) MapRightClickMove(HexCurs.x, HexCurs.y);
  if (Phase == CAST && Button == MouseButton::Left) {
    CastSpell(HexCurs.x, HexCurs.y);
    if (MyGameStats.GameOver) StopLostGame(TurnNumber);
  }
  if (Phase == PROD && Button == MouseButton::Left && UT_Placed > 0)
    PlaceUnit(HexCurs.x, HexCurs.y);
}

// Runs between the two presses of a double click, at the pointer's position.
void MapImageDblClick() {
  if (!MayRun(Order::DoubleClick)) return;
  const TPoint p = Plat().PointerOnMap();
  MouseHex(p.x, p.y);
  if (Phase == MOVE && HexCurs.x >= 1) MapDblClickMove(HexCurs.x, HexCurs.y);
}

// The button is greyed out while the cycle runs; a press that reaches here
// all the same must not start a second cycle inside the first. The undead's
// turn scrolls the view from one of them to the next: the player's turn
// starts where the player left the view, unless this turn lost the game
// (the view then stays on how).
void BtnEndTurnClick() {
  if (!MayRun(Order::EndTurn)) return;
  const int h = Plat().ScrollH(), v = Plat().ScrollV();
  const int turn = TurnNumber;
  NewTurn();
  if (MyGameStats.GameOver) return StopLostGame(turn);
  Plat().SetScrollH(h);
  Plat().SetScrollV(v);
  AutoSave();  // the player's turn starts here: keep it
}

namespace {

void ProdClick(int N) {
  if (MayRun(Order::ProductionPanel)) ProdKindClick(N);
}

}  // namespace

void Pro1Click() { ProdClick(1); }
void Pro2Click() { ProdClick(2); }
void Pro3Click() { ProdClick(3); }
void Pro4Click() { ProdClick(4); }
void Pro5Click() { ProdClick(5); }
void Button1Click() {
  if (MayRun(Order::ProductionPanel)) ProductionPhaseOff();
}

namespace {

// Room kept between the reach and the view's edges: the scroll bars lie
// inside the view's size.
constexpr int kReachViewMargin = 24;

// ScrollTo keeps the unit's hex off the view's edges, which can leave much of
// its reach outside. One jump then brings the whole reach in, on each axis
// where the view holds it, without a pass that lets events run.
void BringReachIntoView() {
  int left = 0, top = 0, right = -1, bottom = -1;
  for (const TPathNode& node : HexNodes) {
    if (!node.Open || !ValidHex(node.HexNum.x, node.HexNum.y)) continue;
    const TPoint o = HexOrigin(node.HexNum.x, node.HexNum.y);
    if (right < left) {
      left = right = o.x;
      top = bottom = o.y;
    }
    left = std::min(left, o.x);
    right = std::max(right, o.x + HexCell);
    top = std::min(top, o.y);
    bottom = std::max(bottom, o.y + HexCell);
  }
  if (right < left) return;
  const TPoint view = Plat().ViewSize();
  const auto fit = [](int lo, int hi, int pos, int size) {
    if (hi - lo > size - 2 * kReachViewMargin) return pos;
    if (lo < pos + kReachViewMargin) return lo - kReachViewMargin;
    if (hi > pos + size - kReachViewMargin) return hi - size + kReachViewMargin;
    return pos;
  };
  Plat().SetScrollH(fit(left, right, Plat().ScrollH(), view.x));
  Plat().SetScrollV(fit(top, bottom, Plat().ScrollV(), view.y));
}

// Selects the next unit of the player that can still move, stepping by step
// (+1 or -1) with wrap-around from the selected one; MaxUnit steps, so the
// selected unit itself is found again last. With none, both buttons go grey
// until the turn cycle enables them. An armed spell is dropped first: it was
// the old selection's.
void SelectNextMovable(int step) {
  if (!MayRun(Order::UnitButton)) return;
  if (Phase == CAST) UnSelectSpell();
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
  // The scroll let events run: the unit and its reach may be gone by now.
  if (Uselected == s && ShowingMoves) BringReachIntoView();
}

}  // namespace

void BtnNextUnitClick() { SelectNextMovable(+1); }
void BtnPrevUnitClick() { SelectNextMovable(-1); }

namespace {

// Clearing the reach or the range redraws the selected hex plainly; the hero
// keeps its marker while a spell is armed and after it is disarmed.
void MarkSelection() {
  const TTroop& t = Troops[Uselected];
  HighlightHex(t.x, t.y, HexPic::SelectMarker);
}

}  // namespace

// Arms spell N, or disarms it when it is the armed one and the hero can still
// move (with no points left the same press arms it again). Ignored unless the
// hero is the selected unit, as it always is while the panel shows.
void BtnSpellClick(int N) {
  if (!MayRun(Order::SpellButton) || N < spShadowBolt || N > spSummonDemon) return;
  if (Uselected < 1 || Uselected != MyHero.UN || !Troops[Uselected].Active) {
    MMES("Spell button " + std::to_string(N) + " pressed without the hero selected");
    return;
  }
  if (Phase == CAST) {
    UnSelectSpell();
    if (Troops[Uselected].MoveLeft > 0 && MyHero.SpellBeingCast == N) {
      CalcMovesForUnit(Uselected, true);
      ShowingMoves = true;
      MarkSelection();
      UpdateDisplay();
      return;
    }
  }
  for (int s = spShadowBolt; s <= spSummonDemon; ++s) Plat().SetVisible(RedFrame(s), s == N);
  Phase = CAST;
  MyHero.SpellBeingCast = N;
  MyHero.SpellTarget.x = 0;
  SpellTip(N);
  ClearShownMoves();
  ShowingMoves = false;
  if (const int range = SpellRange(N); range > 0) {
    const TTroop& t = Troops[Uselected];
    HighlightRangeAndLosHexes(t.x, t.y, range, HexPic::ReachMarker, true);
  }
  MarkSelection();
  Plat().SetCursor(crMyCursor);
  UpdateDisplay();
}

// The Escape key: drops an armed spell as pressing its button again does (the
// hero's reach comes back when it can still move), or else lets go of the
// selected unit as a press on it does. Unlike the button it leaves the panes
// as after a selection: the hero's, not an empty one or a refused cast's
// sentence, and no tip of the spell just dropped.
void KeyEscape() {
  if (!MayRun(Order::Escape)) return;
  if (Phase == CAST) {
    UnSelectSpell();
    PlayerMessage("");
    if (Uselected >= 1 && Troops[Uselected].Active) {
      if (Troops[Uselected].MoveLeft > 0) {
        CalcMovesForUnit(Uselected, true);
        ShowingMoves = true;
      }
      MarkSelection();
      DashInfo(Troops[Uselected].x, Troops[Uselected].y);
    }
    UpdateDisplay();
  } else if (Phase == MOVE && Uselected >= 1) {
    UnSelectUnit();
    Uselected = 0;
    UpdateDisplay();
  }
}

// Only in the player's own turn: a move taken back under an order that lets
// events run would pull the unit from under it.
void BtnUndoClick() {
  if (MayRun(Order::Undo)) UndoMove();
}

// The tip stays in the message pane after the pointer leaves.
// A cast's message stays while it runs.
void BtnSpellMouseEnter(int N) {
  if (MayRun(Order::SpellTip)) SpellTip(N);
}
void BtnSpellMouseLeave(int /*N*/) {
  if (MayRun(Order::SpellTip)) Plat().SetText("UnitInfo", "");
}

void Timer1Timer() { UpdateSprites(); }
void Timer2Timer() { MyAutoScroll(); }
