// Taking back the player's moves of this turn, newest first. A move throws no
// dice and shows nothing new, so taking it back is exact: the unit's hex and
// points, the hexes it held and freed, the selection and the reach shown.
// Every order that throws dice or changes more than positions (an attack, a
// cast, a purchase, End Turn, a new or a loaded game) forgets what came before.
#pragma once

#include "Main.h"

// Unit u moved from `from` to `to` with `pointsBefore` movement points before
// the move. A double click that ends a unit's moves is a move that stays put.
void RememberMove(int u, THexNum from, THexNum to, int pointsBefore);
// Nothing done so far can be taken back any more.
void ForgetMoves();
bool CanUndo();
// The Undo order: the newest move is taken back and its unit selected with
// its reach, as it was just before the move (an armed spell is dropped first).
// False when there is nothing to take back.
bool UndoMove();
