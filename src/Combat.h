// Combat: one blow of a unit against a unit or a building. No roll to hit,
// no counter-attack: the attacker's dice are the damage.
#pragma once

#include "Main.h"

// Unit U strikes unit EU. Callers have checked range, sight and movement
// points: the player's attack order and the undead's opening attacks.
void UnitAttacks(int U, int EU);
// Unit U strikes building BN. Called by the turn cycle for undead standing on
// a village, the City or a shrine.
void UnitAttacksBuilding(int U, int BN);
