// Combat: one blow of a unit against a unit or a building (no roll to hit,
// no counter-attack: the attacker's dice are the damage), its sounds and the
// game's end; the spell book, the spell panel and casting.
#pragma once

#include <string>

#include "Main.h"
#include "Odds.h"

// Movement points an attack costs the unit: 2, or 1 for a unit that moves 1.
// The player's attack order and the undead's opening attacks both pay it.
int AttackCost(int Attacker);
int AttackCostOf(const TTroop& t);

// The moment of a fight a combat sound accompanies.
enum class HitSound {
  UnitAttacks,  // Slot: the attacking unit in Troops
  UnitDies,     // Slot: the destroyed unit in Troops
  BuildingHit,  // Slot: the building in Buildings, attacked or hit by a spell
};
// Plays the sound of that moment for the unit's side and type, or the
// building's type: PlayHitSound(HitSound::UnitDies, EU).
void PlayHitSound(HitSound Moment, int Slot);

// Unit U strikes unit EU. Callers have checked range, sight and movement
// points: the player's attack order and the undead's opening attacks.
void UnitAttacks(int U, int EU);
// Unit U strikes building BN. Called by the turn cycle for undead standing on
// a village, the City or a shrine.
void UnitAttacksBuilding(int U, int BN);
// The damage of a blow by MyUnit, thrown as UnitAttacks throws it.
int RollAttackDamage(const TTroop& MyUnit);
// The dice behind that throw, for the odds: Att d6, the hero's d4 + 1 besides.
TDice AttackDice(const TTroop& MyUnit, int HeroType = MyHero.HeroType);

// The game's statistics as the options and game-over dialogs show them.
std::string StatisticsText();
// Shows the game-over dialog with the reason and the game's statistics.
void GameOver1();

// ---- Spell book ------------------------------------------------------------
// The hero's four spells by slot, in the order of the spell buttons.
enum SpellSlot : int {
  spNone = 0,
  spShadowBolt = 1,
  spTeleport = 2,
  spRainOfFire = 3,
  spSummonDemon = 4,
};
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
// The dice behind SpellDamage, for the odds.
TDice SpellDice(int SpellSlotID);
// The spell names, in slot order ("" for slot 0).
std::string SpellName(int SpellSlotID);

// ---- Spell panel -----------------------------------------------------------
// The controls of spell slot N (1..4): its button and the red frame under it.
std::string SpellButton(int N);
std::string RedFrame(int N);
// Shows the panel with the buttons of the spells the hero's mana pays for, no
// frame shown; hides it when the mana is 0.
void BuildSpellPanel();
void HideSpellPanel();
// Disarms the armed spell: frames, range marks and spell cursor go, Phase is
// MOVE again; the slot stays in MyHero.SpellBeingCast.
void UnSelectSpell();

// ---- Casting ---------------------------------------------------------------
// Casts the armed spell (MyHero.SpellBeingCast) at the hex: refuses with
// "Ping" and a sentence in the unit information pane, or pays the mana and
// produces the effect. Rebuilds the spell panel after every attempt.
void CastSpell(int x, int y);
// Why casting the armed spell at (x, y) would be refused, in the order
// CastSpell checks: its sentence, or the empty text when the cast would go.
std::string CastRefusal(int x, int y);
// Applies the damage of a spell to the building (shrines excepted) and the
// unit of one hex, with one roll for both.
void SpellAttacks(int x, int y, int SpellID);
