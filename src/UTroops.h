// The unit and building rosters: type tables, creating and finding units and
// buildings, the occupancy grid UMAP and the selection.
#pragma once

#include <string>

#include "HexMap.h"
#include "Main.h"
#include "Pictures.h"
#include "UnitTypes.h"

struct TUnitType {
  int Code;  // its own index, checked below
  const char* Name;
  bool Player;
  int MoveRate, MaxHp, Att, Range, Image;
};
// Indexed by unit type; entry utNone is the fallback for unknown codes.
inline constexpr TUnitType UnitTypes[utLast + 1] = {
    {utNone, "Unknown!", false, 0, 1, 0, 1, 0},
    {utPikemen, "Pikemen", true, 3, 10, 3, 1, UnitPic::Pikemen},
    {utSwordmen, "Swordmen", true, 2, 15, 5, 1, UnitPic::Swordmen},
    {utSkeletons, "Skeletons", false, 2, 10, 1, 1, UnitPic::Skeletons},
    {utZombies, "Zombies", false, 1, 20, 2, 1, UnitPic::Zombies},
    {utCavalry, "Cavalry", true, 6, 10, 3, 1, UnitPic::Cavalry},
    {utHero, "Hero", true, 4, 10, 0, 1, UnitPic::Hero},
    {utArchers, "Archers", true, 3, 5, 2, 2, UnitPic::Archers},
    {utDemonicInfantry, "Demonic Infantry", true, 3, 12, 3, 1, UnitPic::DemonicInfantry},
    {utWorkers, "Workers", true, 3, 1, 0, 1, UnitPic::Workers},
};

struct TBuildingType {
  int Code;  // its own index, checked below
  const char* Name;
  int Terrain, MaxHp, Att, Image, DeadImage;
};
// Indexed by building type; each type stands on a terrain code of its own.
inline constexpr TBuildingType BuildingTypes[btLast + 1] = {
    {btNone, "", 0, 0, 0, 0, 0},
    {btVillage, "Village", tcVillage, 15, 0, HexPic::Village, HexPic::VillageRuin},
    {btCity, "City", tcCity, 25, 0, HexPic::City, HexPic::CityRuin},
    {btShrine, "Shrine", tcShrine, 1, 0, HexPic::Shrine, HexPic::ShrineRuin},
};

namespace detail {
template <typename T, int N>
constexpr bool IndexedByCode(const T (&table)[N]) {
  for (int i = 0; i < N; ++i)
    if (table[i].Code != i) return false;
  return true;
}
}  // namespace detail
static_assert(detail::IndexedByCode(UnitTypes), "UnitTypes rows out of order");
static_assert(detail::IndexedByCode(BuildingTypes), "BuildingTypes rows out of order");

// The terrain code a building type stands on; 0 for no building type.
constexpr int TerrainOfBuildingType(int type) {
  return type >= btFirst && type <= btLast ? BuildingTypes[type].Terrain : 0;
}
// The building type whose terrain code this is, or btNone for natural terrain.
constexpr int BuildingTypeOfTerrain(int code) {
  for (int type = btFirst; type <= btLast; ++type)
    if (BuildingTypes[type].Terrain == code) return type;
  return btNone;
}

// ---- Roster size -------------------------------------------------------------
// A new roster has slots 1..RosterStartSlots. When a unit takes one of the
// last RosterReserve slots, the roster grows by RosterGrowth.
constexpr int RosterStartSlots = 200;
constexpr int RosterGrowth = 50;
constexpr int RosterReserve = 10;
// A load makes the roster MaxUnit + LoadedRosterMargin entries long: a margin
// past the last usable slot.
constexpr int LoadedRosterMargin = 20;

void TroopsInit();
TTroop AddTroop(int x, int y, int UnitType, const std::string& Name);
TBuilding AddBuilding(int x, int y, int BuildingType, const std::string& Name);
void InitBuildings();
// BuildingInHex and BuildNumInHex differ in ruins: BuildingInHex finds any
// building ever placed on the hex, a destroyed one (a ruin) too, which is what
// drawing the hex and keeping new units off it need; BuildNumInHex finds only
// a standing (Active) building.
int BuildingInHex(int x, int y);
int BuildNumInHex(const THexNum& Hexnum);
int UnumInHex(int x, int y);
THexNum UnitsHex(int Unum);
void SetUmap();
void ClearUmap();
std::string UnitTypeName(int u);
std::string BuildTypeName(int u);
bool IsUnitSummonedType(int U);
// Slot of an active unit of the other side than Player next to the hex, or 0.
int IsHexInZOC(int x, int y, bool Player);

// ---- Unit information pane -------------------------------------------------
// Writes what hex (x, y) holds into UnitInfo: coordinates and terrain, the
// building's hit points, the unit's figures.
void DashInfo(int x, int y);

// ---- Experience ------------------------------------------------------------
// One experience point for a player's unit; every tenth raises its level with
// one random bonus. Called for the attacker or the hero when an undead dies.
void ExpPoint(int U);
