// The hover line under the map: what the hex under the pointer holds and,
// with one of the player's units selected, what a press there would do.
#pragma once

#include <string>

// For the hex (x, y): coordinates and terrain, the building and its hit
// points, the unit and its hit points; with a player's unit selected in the
// MOVE phase, the movement cost by the reachable-hex table, or over an undead
// unit whether the attack would be made or the sentence it is refused with.
// The empty text off the map.
std::string HoverText(int x, int y);
