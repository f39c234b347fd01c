// The options dialog's handlers on the core side: saving, loading and a new
// game from its buttons and the map decorations from its boxes (the
// statistics it shows are StatisticsText, Combat.h). The dialog holds the sound switch and the
// display speed itself; the game reads them where it needs them.
#pragma once

#include <string>

#include "Main.h"

namespace Options {

// Saving, loading and a new game wait while an order is in the middle of
// letting window events run (a load then would pull the roster from under
// it); a lost game can be replaced but not saved.
void Button2Click();  // Save Game
void Button3Click();  // Load Game
void Button4Click();  // New Game
void CBHexNumsClick(bool checked);
void CBHexLinesClick(bool checked);
// How much of the undead's turn to watch; choosing to watch nothing while
// they act skips the rest of their turn.
void CBWatchChange(Watch watch);
// The difficulty of the next new game.
void CBDifficultyChange(Difficulty difficulty);

}  // namespace Options
