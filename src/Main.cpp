// Definitions of the shared game state and its reset for tests. The
// invariant checker is in Invariants.cpp.
#include "Main.h"

#include "MessageLog.h"

// Start-up values of the shared state; ResetGameState writes the same values back, so both lists
// must change together.
THexNum HexCurs;
Integer XMAX = 0, YMAX = 0;
TGrid MAP, UMAP;
Integer Phase = 0;
Integer Uselected = 0;
Integer UT_Placed = 0;
Integer GOLD = 0;
FixedArray<THexNum, MAXPATHS + 1> PATH;
FixedArray<TPathNode, MAXPATHS + 1> HexNodes;
FixedArray<TSprite, MAXSPRITES + 1> Sprites;
Cardinal GblTick = 0;
Array<TTroop> Troops;
Array<TBuilding> Buildings;
Array<TTarget> Targets;
Integer MaxUnit = 0;
bool ShowingMoves = false;
std::string RootDir;
Integer TurnNumber = 0;
std::optional<std::uint32_t> GameSeed;
bool RenderUnits = false;
TScenario MyScenario;
TGameStats MyGameStats;
std::vector<TStoryTurn> GameStory;
std::string ShownTurnSummary;
THero MyHero;
Integer CntSumUnits = 0;
bool NO_MOVE_THROUGH_UNITS = false;
bool AI_TURN_IN_PROGRESS = false;
bool NEW_TURN_IN_PROGRESS = false;
bool CAST_IN_PROGRESS = false;
bool SHOW_HEX_NUMS = false;
bool SHOW_HEX_LINES = false;
bool SkipPauses = false;
// Options are reset to their defaults as well, so a test case never inherits another's choice.
Watch WatchUndead = Watch::EveryStep;
Difficulty NewGameDifficulty = Difficulty::Normal;

// Cleared first so no old column survives; xmax 20 gives 21 columns, keeping indexes 1..20 for
// hexes and index 0 spare.
void AllocGrid(TGrid& g, int xmax, int ymax) {
  g.Clear();
  g.SetLength(static_cast<std::size_t>(xmax) + 1);
  for (auto& col : g) col.SetLength(static_cast<std::size_t>(ymax) + 1);
}

void ResetGameState() {
  // The message log goes too, so a test sees only its own messages.
  ClearMessageLog();
  HexCurs = {};
  XMAX = YMAX = 0;
  // Empty grids with XMAX and YMAX at 0 are the state CheckGrids accepts as no game yet.
  MAP.Clear();
  UMAP.Clear();
  Phase = 0;
  Uselected = 0;
  UT_Placed = 0;
  GOLD = 0;
  // The fixed-size tables are reset by assigning value-initialised copies rather than being
  // cleared.
  PATH = {};
  HexNodes = {};
  Sprites = {};
  GblTick = 0;
  Troops.Clear();
  Buildings.Clear();
  Targets.Clear();
  MaxUnit = 0;
  ShowingMoves = false;
  RootDir.clear();
  TurnNumber = 0;
  GameSeed.reset();
  RenderUnits = false;
  MyScenario = {};
  MyGameStats = {};
  GameStory.clear();
  ShownTurnSummary.clear();
  MyHero = {};
  CntSumUnits = 0;
  NO_MOVE_THROUGH_UNITS = false;
  AI_TURN_IN_PROGRESS = false;
  NEW_TURN_IN_PROGRESS = false;
  CAST_IN_PROGRESS = false;
  SHOW_HEX_NUMS = false;
  SHOW_HEX_LINES = false;
  SkipPauses = false;
  WatchUndead = Watch::EveryStep;
  NewGameDifficulty = Difficulty::Normal;
}
