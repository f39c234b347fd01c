// When an order may run. The game lets window events run inside its long
// orders (scrolls, casts, the undead's turn), so a press can arrive in the
// middle of another order. What the game is doing now is read from the flags
// those orders keep; one table says which of the window's orders run in each
// activity. Every entry from the window asks MayRun first: add a row or a
// column here, never a flag check in a handler.
#pragma once

enum class Activity {
  PlayersTurn,  // nothing runs; MOVE, or CAST with a spell armed
  Production,   // the production phase: placements only
  Pumping,      // an order (a scroll, an attack, a unit button) lets events run
  Casting,      // a spell is being cast: its strikes and animation let events run
  TurnCycle,    // End Turn's cycle runs, the undead's turn inside it
  GameOver,     // the game is lost: only the dialogs act
  Count
};

enum class Order {
  MapPress,         // a press on the map gives its order: select, move, attack, cast, place
  MapLook,          // a left press on the map shows its hex in the information pane
  DoubleClick,      // a double click ends a unit's moves
  EndTurn,          // End Turn, its button or its keys
  UnitButton,       // next or previous unit, buttons or keys
  SpellButton,      // arm or drop a spell
  SpellTip,         // the pointer over a spell button shows its tip
  Escape,           // drop the armed spell or the selection
  ProductionPanel,  // choose a kind to buy, End Production Phase
  Options,          // open the options dialog
  Save,             // the options dialog's Save Game
  Load,             // its Load Game
  NewGame,          // its New Game
  Settings,         // its boxes: hex numbers and outlines
  GameOverDialog,   // the game-over dialog's New Game and Rage Quit
  SkipUndeadTurn,   // Space, Escape or Skip while the undead act
  Undo,             // Ctrl+Z or the Undo button: take back the last move
  Help,             // the help window, its button or F1: it only shows
  MessageLog,       // the message log, its button or L: it only shows
  OverviewPress,    // a press or drag on the overview moves the view
  HallOfFame,       // the hall of fame's buttons: it only shows
  Zoom,             // Ctrl+wheel, Ctrl+minus or plus: the map shown smaller or larger
  Count
};

// What the game is doing now.
Activity CurrentActivity();

// The table: whether the order runs in the activity.
bool RunsIn(Order order, Activity activity);

// Whether the order runs now; a refused order is ignored whole.
inline bool MayRun(Order order) { return RunsIn(order, CurrentActivity()); }

const char* ActivityName(Activity a);
const char* OrderName(Order o);

// The game-over dialog's buttons are greyed out while a cast or End Turn's
// cycle runs: they wait for it, and the player sees that they wait.
void HoldGameOverButtons(bool held);
