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

// ---- Spell book ------------------------------------------------------------
// The hero's four spells by slot, in the order of the spell buttons.
enum SpellSlot : int {
  spNone = 0,
  spShadowBolt = 1,
  spTeleport = 2,
  spRainOfFire = 3,
  spSummonDemon = 4,
};
// MyHero.HeroType of the one hero the spell book knows.
constexpr int htOryn = 1;

// The spell table. For any other hero type, and any slot outside 1..4, a
// spell has range 0, needs sight, does no damage, costs nothing and needs no
// free hex. A range of 0 means unlimited.
int SpellRange(int SpellSlotID);
bool SpellNeedLOS(int SpellSlotID);
int SpellDamage(int SpellSlotID);  // rolls anew at each call
int SpellCost(int SpellSlotID);
bool SpellNeedsVacentTargetHex(int SpellSlotID);
// Writes the spell's tip into the message pane (emptied for other slots).
void SpellTip(int SpellID);

// ---- Casting ---------------------------------------------------------------
// Casts the armed spell (MyHero.SpellBeingCast) at the hex: refuses with
// "Ping" and a sentence in the unit information pane, or pays the mana and
// produces the effect. Rebuilds the spell panel after every attempt.
void CastSpell(int x, int y);
// Applies the damage of a spell to the building (shrines excepted) and the
// unit of one hex, with one roll for both.
void SpellAttacks(int x, int y, int SpellID);
