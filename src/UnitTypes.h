// Unit types and building types by name. Their values are stored in saved
// games and index the type tables, so they never change.
#pragma once

// Troops[u].UnitType.
enum UnitTypeCode : int {
  utNone = 0,
  utPikemen = 1,
  utSwordmen = 2,
  utSkeletons = 3,
  utZombies = 4,
  utCavalry = 5,
  utHero = 6,
  utArchers = 7,
  utDemonicInfantry = 8,
  utWorkers = 9,
};
constexpr int utFirst = utPikemen;
constexpr int utLast = utWorkers;

// Buildings[b].BuildingType.
enum BuildingTypeCode : int {
  btNone = 0,
  btVillage = 1,
  btCity = 2,
  btShrine = 3,
};
constexpr int btFirst = btVillage;
constexpr int btLast = btShrine;
