// The moves of this turn that can be taken back, newest first. A move throws
// no dice and shows nothing new, so taking it back is exact: the unit's hex
// and points, the hexes it held and freed. Every order that throws dice or
// changes more than positions (an attack, a cast, a purchase, End Turn, a new
// or a loaded game) forgets what came before. The Undo order itself, which
// also gives back the selection and its reach, is the player's (Game.h).
#pragma once

#include "Main.h"

// Unit u moved from `from` to `to` with `pointsBefore` movement points before
// the move. A double click that ends a unit's moves is a move that stays put.
void RememberMove(int u, THexNum from, THexNum to, int pointsBefore);
// Nothing done so far can be taken back any more.
void ForgetMoves();
bool CanUndo();
// Puts the unit of the newest move back on its hex with its points, redraws
// both hexes and returns its slot. When the unit no longer stands where that
// move left it, forgets every move instead and returns 0.
int TakeBackNewestMove();
