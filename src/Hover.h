// The hover line under the map: what the hex under the pointer holds and
// what a press there would do, with its odds.
#pragma once

#include <string>

// For the hex (x, y): coordinates and terrain, the building and its hit
// points, the unit and its hit points; then what a press there would do now:
// in the MOVE phase select, move (its cost by the reachable-hex table) or
// attack (the button, the points, the damage and the chance to kill), in the
// CAST phase the armed spell (every unit and building it would strike, with
// a warning when that is the hero or the City), in the production phase the
// placement; or the sentence the press would be refused with. The empty
// text off the map. Draws nothing and throws no dice.
std::string HoverText(int x, int y);

// The attack preview alone: "Right press: attack, 2 MP: 3-18 damage, kills
// 38%", or "No attack: " and the refusal. For the player's unit Attacker and
// the undead unit on (x, y).
std::string AttackPreview(int Attacker, int x, int y);
// The armed spell's preview at (x, y): "Left press: cast ..." or "No cast: ".
std::string SpellPreview(int x, int y);
