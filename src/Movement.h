// Movement rules: what entering a hex costs, zones of control, the reachable
// hexes of the selected unit.
#pragma once

#include "Main.h"

int MPCost(int UType, int x, int y);
int MoveCost(int Unum, int x, int y);
bool CalcMovesForUnit(int Unum, bool Show);
void ClearShownMoves();
