// Game flow: new game, the selection and the player's orders, the turn cycle
// and the production phase.
#pragma once

#include <string>

#include "Main.h"
#include "Odds.h"

// ---- New game and game end -------------------------------------------------
void LoadScenario(const std::string& name);
void NewGame();
// Seeds the generator, names the seed in the developer log ("Random seed: N")
// and starts a new game, so that --seed N starts this very game again.
void NewGameFromSeed(std::uint32_t seed);
// Takes from the window what still belongs to the game before a new or a
// loaded one: the moves that could be taken back, the game-over dialog, the
// unit information, an armed spell (frames, cursor and the CAST phase: the
// selection it belonged to is gone) and the unit buttons greyed for want of a
// unit that could move, and the old game's turn summary. The production panel
// goes only when the phase is over, as it is in a new game.
void ForgetOldGameInWindow();
// The turn line "Turn N        Gold:G" of the turn display.
std::string TurnLine();

// ---- Player orders on the map ----------------------------------------------
// The selection: Uselected, its marker and, for the hero, the spell panel.
void SelectUnit(int u, int x, int y);
void UnSelectUnit();
// A left press in the MOVE phase: select, deselect, or move the selected unit
// to a marked empty hex.
void MapLeftClickMove(int x, int y);
// Why the player's unit Attacker may not strike the undead unit on (x, y), in
// the order the right press checks it: the sentence it refuses with, or the
// empty text when the attack would be made.
std::string AttackRefusal(int Attacker, int x, int y);
// A right press in the MOVE phase: the selected unit attacks the undead there.
void MapRightClickMove(int x, int y);
// A double click in the MOVE phase: the player's unit on the hex ends its moves.
void MapDblClickMove(int x, int y);
// Undo (Ctrl+Z, the Undo button): takes back the newest move of this turn and
// selects its unit with its reach, as it was just before the move; an armed
// spell is dropped first. False when there is nothing to take back.
bool UndoMove();

// ---- Turn cycle (GameTurn.cpp) ---------------------------------------------
constexpr int HealingPerTurn = 4;              // on a standing village or city; demons on a shrine
constexpr int WorkerGold = 5;                  // each of the player's Workers, every turn
constexpr int FieldsGold = 5;                  // each of the player's units standing on Fields
constexpr int ProductionEvery = 5;             // turns between production phases
inline constexpr TDice WorkerRepair{0, 1, 1};  // hit points a worker mends: d4 + 1
// What a standing building pays every turn, by building type.
struct TIncome {
  int VP, Gold, Mana;
};
inline constexpr TIncome BuildingPays[] = {
    /* btNone */ {0, 0, 0},
    /* btVillage */ {6, 2, 0},
    /* btCity */ {12, 5, 0},
    /* btShrine */ {10, 0, 1},
};

// End Turn: repairs, the undead's turn, points, income, healing, mana, new
// undead, the next turn's line and, every fifth turn, the production phase.
void NewTurn();
// Takes the turn's summary line, which names the turn just ended, out of the
// message pane; the pane's other lines stay.
void ForgetTurnSummary();
// Grey out and restore End Turn, Options and the two unit buttons.
void DisableFormControls();
void EnableFormControls();

// ---- Production phase (GameTurn.cpp) ---------------------------------------
// One purchasable kind: its button, marker and label in PanProd, the unit
// type it buys, its price and its button's icon. Indexed by UT_Placed 1..5.
struct TProdKind {
  const char* Button;
  const char* Marker;
  const char* Label;
  int UnitType;
  int Price;
  int Icon;
};
constexpr int ProdKindCount = 5;
extern const TProdKind ProdKinds[ProdKindCount + 1];

void ProductionPhaseOn();
void ProductionPhaseOff();
// Shows the buttons and labels of the kinds the gold affords.
void ProdAvailable();
// Pro1Click..Pro5Click: choose kind N and mark its button.
void ProdKindClick(int N);
// Buys the chosen kind and places it on a vacant village or city hex.
void PlaceUnit(int x, int y);
// Why placing the chosen kind on (x, y) would be refused, in PlaceUnit's
// order: the pane and sentence it refuses with, or no sentence.
struct TPlacementRefusal {
  const char* Pane = nullptr;
  const char* Why = nullptr;
};
TPlacementRefusal PlacementRefusal(int x, int y);

// ---- Game-over dialog buttons ----------------------------------------------
// New Game (Button1) and Rage Quit (Button2). Both act only on a lost game,
// after the order that lost it has returned: the dialog's buttons are greyed
// out while End Turn's cycle or a cast runs, and a new game in the middle of
// either would let the rest of it run on the new game.
void GameOverNewGame();
void GameOverRageQuit();
