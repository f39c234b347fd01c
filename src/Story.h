// The game's story for the chart of how a game went: turn by turn, victory
// points, gold and the units of both sides. A line is taken at the start of
// each of the player's turns, after the turn's income (a new game's first
// turn: as it starts), and once more when the game is lost, in place of that
// turn's line. It is saved with the game.
#pragma once

#include <functional>

#include "Main.h"

// How the game stands now, under the current turn number.
TStoryTurn StoryNow();

// Writes how the game stands now as the current turn's line: lines of this
// turn or later ones (a turn number set back) go first, so the turns rise.
void RecordTurn();

// A new game's story: its first turn alone.
void StartStory();

// A loaded game keeps the story saved with it; a file that holds none (saved
// before stories were kept) starts its story at the loaded turn.
void StoryLoaded();

// Called after every change of the story (the windows redraw their charts);
// an empty function for none.
void WatchStory(std::function<void()> watcher);
