// The unit and building rosters: type tables, creating and finding units and
// buildings, the occupancy grid UMAP and the selection.
#pragma once

#include <string>

#include "Main.h"

struct TUnitType {
  const char* Name;
  bool Player;
  int MoveRate, MaxHp, Att, Range, Image;
};
// Indexed by unit-type code 1..9; entry 0 is the fallback for unknown codes.
extern const TUnitType UnitTypes[10];

struct TBuildingType {
  const char* Name;
  int Terrain, MaxHp, Att, Image, DeadImage;
};
// Indexed by building type 1..3.
extern const TBuildingType BuildingTypes[4];

void TroopsInit();
TTroop AddTroop(int x, int y, int UnitType, const std::string& Name);
TBuilding AddBuilding(int x, int y, int BuildingType, const std::string& Name);
void InitBuildings();
int BuildingInHex(int x, int y);
int UnumInHex(int x, int y);
THexNum UnitsHex(int Unum);
void SetUmap();
void ClearUmap();
std::string UnitTypeName(int u);
std::string BuildTypeName(int u);
void SelectUnit(int u, int x, int y);
void UnSelectUnit();
bool IsUnitSummonedType(int U);
// Slot of an active unit of the other side than Player next to the hex, or 0.
int IsHexInZOC(int x, int y, bool Player);
// Places both sides' starting forces for a scenario and builds the buildings.
void SetUpStartTroops(int ScenarioNum);

// ---- Experience ------------------------------------------------------------
// One experience point for a player's unit; every tenth raises its level with
// one random bonus. Called for the attacker or the hero when an undead dies.
void ExpPoint(int U);
