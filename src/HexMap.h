// The hex grid: geometry and the mouse hit test, terrain codes, line of
// sight. No drawing: the map view (MapView.h) draws.
#pragma once

#include <string>
#include <vector>

#include "Main.h"
#include "Platform.h"

// ---- Geometry --------------------------------------------------------------
bool ValidHex(int x, int y);
bool ValidHex(const THexNum& hex);
THexNum XYtoHexNum(int x, int y);
bool COMPHNUM(const THexNum& h1, const THexNum& h2);
std::string HexNumToString(const THexNum& h);
TMHEX GetMHEX(const THexNum& hex);
int Range(int x, int y, int x1, int y1);
int Range(const THexNum& H1, const THexNum& H2);
int UnitRange(int Selected, int u);
// The pixel origin of a hex's 72 x 72 cell on the map picture.
TPoint HexOrigin(int x, int y);
// The hex under a point of the map picture, or (0,0); also stored in HexCurs.
THexNum MouseHex(int x, int y);

// ---- Hex locations ---------------------------------------------------------
// A hex by column and row, for code that compares hexes, walks neighbours or
// measures distances; THexNum stays the stored form.
struct THexLoc {
  int x = 0;  // column, 0 = no hex
  int y = 0;  // row
  friend bool operator==(const THexLoc&, const THexLoc&) = default;
  static THexLoc Of(const THexNum& h) { return {h.x, h.y}; }
  THexNum Num() const { return XYtoHexNum(x, y); }
  bool Valid() const { return ValidHex(x, y); }
  // The neighbours on the map, clockwise from the top (GetMHEX's order).
  std::vector<THexLoc> Neighbours() const;
  int DistanceTo(const THexLoc& to) const { return Range(x, y, to.x, to.y); }
};

// ---- Terrain ---------------------------------------------------------------
enum TerrainCode {
  tcClear = 1,
  tcWoods,
  tcHills,
  tcMountains,
  tcSwamp,
  tcShrine,
  tcCity,
  tcVillage,
  tcFields,
  tcTower
};

int TERR(int hexdata);
std::string TerrainName(int code);
std::string TerName(int x, int y);

// ---- Line of sight ---------------------------------------------------------
// Test seam: when set, CheckLOS appends every hex it tests, in order.
extern std::vector<THexNum>* LosTrace;

// Whether a terrain code lets sight through.
bool TerrainLetsSightThrough(int code);
// Whether a hex lets sight through: valid and of open terrain.
bool CheckHex(int x, int y);
bool CheckHex(const THexNum& Hex);
// Whether (x2, y2) can be seen from (x1, y1); the answer depends on the direction.
bool CheckLOS(int x1, int y1, int x2, int y2);
