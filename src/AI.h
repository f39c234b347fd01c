// The undead side: the table of targets worth marching on, and the undead's
// turn (opening attacks on adjacent units, then two movement passes).
#pragma once

#include "Main.h"

// Slot 99 takes every target beyond the 98th once the table is full.
constexpr int LastTargetSlot = MAXTARGETS - 1;
// Sorting passes after which the target sort gives up.
constexpr int MaxSortPasses = 5000;

// The hex distance bands of AI_Movement: band 1 holds distances 0..2, band 2
// 3..6, band 3 7..12, band 4 13..20, band 5 the rest.
int TargetBand(int distance);

// Rebuilds Targets from the standing buildings and the player's units worth
// attacking, sorted by ascending Score (stable).
void SetTargets();
// Every undead unit next to a player's unit strikes one of them at random.
void FirstAttack();
// Every undead unit with points left walks towards the nearest band's target.
void AI_Movement();
// The undead's whole turn: attacks, a first movement pass, the table rebuilt,
// a second pass in which the undead no longer walk through each other.
void UndeadTurn();

// The player's skip (Space, Escape or the Skip button): while End Turn's cycle
// or the undead's turn runs, every remaining pause of it returns at once and
// the marches are no longer shown. The dice, moves and messages stay exactly
// those of the turn watched in full.
// True when it took effect.
bool SkipUndeadTurn();
