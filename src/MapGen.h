// Map generation: the terrain of a new game's map and the hexes where new
// undead enter.
#pragma once

#include "Main.h"

// Draws the terrain, then the villages (some with fields), the shrines and
// the City, with their dice in that order.
void MapGen();
// A random hex on map side MapSide (1 top, 2 right, 3 bottom, 4 left; 0 any).
THexNum RandEntryHex(int MapSide);
