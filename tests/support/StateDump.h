// A text of the whole game state, every global, grid, roster and table, for
// tests that must show an operation changed nothing at all.
#pragma once

#include <string>

std::string DumpGameState();

// The first line where two dumps differ, with its number, or the empty text.
std::string FirstDifference(const std::string& a, const std::string& b);
