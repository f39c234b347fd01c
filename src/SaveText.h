// The plain-text layout of a saved game: one value per line, CR LF, written
// from the game and read strictly into a state of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Main.h"

// The part of the game a saved text holds, read into its own storage first.
struct TLoadedGame {
  Integer TurnNumber = 0, XMAX = 0, YMAX = 0;
  TGrid MAP, UMAP;
  Integer MaxUnit = 0;
  Array<TTroop> Troops;
  Array<TBuilding> Buildings;
  TScenario Scenario;
  THero Hero;
  Integer GOLD = 0;
  // The statistics section after the lines above; a text without one (every
  // save of earlier versions) leaves these at 0.
  bool HasStatistics = false;
  Integer VP = 0, UnitsKilled = 0, UndeadSlain = 0;
  // The story's lines after them, turns rising to the saved turn at most;
  // none in texts of earlier versions.
  std::vector<TStoryTurn> Story;
};

// The line that opens the statistics section; key-tagged lines follow it:
// VictoryPoints, UnitsKilled and UndeadSlain, then a line for each turn of the
// story ("Turn 3 VictoryPoints 12 Gold 40 PlayerUnits 9 Undead 14").
inline constexpr std::string_view StatisticsMarker = "[Statistics]";

// The saved-game text of the current game.
std::string SaveGameText();

// Reads a whole text into g, UMAP filled from the roster. False when any line
// is malformed, a value is out of range, lines are missing or left over, or a
// unit or building is not where the game can hold it. The game is not touched.
bool ReadGameText(std::string_view text, TLoadedGame& g);

// Exchanges g with the game's part of the state, the victory points, units
// killed, undead slain and the story included. The fields a load keeps (the scenario's
// NumWorkers, the hero's spell) stay with the game.
void SwapWithGame(TLoadedGame& g);
