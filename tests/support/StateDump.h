// A text of the whole game state, every global, grid, roster and table, for
// tests that must show an operation changed nothing at all.
#pragma once

#include <string>

std::string DumpGameState();

// The dump without what a move taken back may leave otherwise: the hex of the
// last press on the map and the scratch path of the last move, neither of
// which the player sees or the next order reads.
std::string DumpStateAfterUndo();

// The first line where two dumps differ, with its number, or the empty text.
std::string FirstDifference(const std::string& a, const std::string& b);
