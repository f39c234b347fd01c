// Movement rules: what entering a hex costs, zones of control, the reachable
// hexes of the selected unit.
#pragma once

#include "Main.h"

// Points a unit type pays to enter a terrain code; 0 = may not enter.
int TerrainMoveCost(int code, int UType);
int MPCost(int UType, int x, int y);
int MoveCost(int Unum, int x, int y);
bool CalcMovesForUnit(int Unum, bool Show);
// What reaching (x, y) costs by the reachable-hex table (CalcMovesForUnit's
// last flood), or 0 when the hex is not in it.
int ReachCost(int x, int y);
void ClearShownMoves();

// ---- Path finding ----------------------------------------------------------
// Expansions after which FindPath gives up. Each expansion closes one of at
// most 400 nodes for good, so the game never reaches it; tests lower it.
constexpr int DefaultPathIterLimit = 2000;
extern int PathIterLimit;

int FindPath(const THexNum& h1, const THexNum& h2, int Unum);
int BuildPath(const THexNum& H1, const THexNum& H2);
void ReversePath();
bool AITarHexFullandNoMoveThrough(const THexNum& TargetHex);

// ---- Moving units ----------------------------------------------------------
void MoveUnit();
void AIMoveUnit();
// An undead move's pause scaled by the display-speed track bar.
int DisPC(int InputDelay);
