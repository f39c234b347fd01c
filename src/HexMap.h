// The hex map: grid geometry and the mouse hit test, terrain codes and map
// generation, drawing, line of sight, sprites and scrolling.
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
std::string TerName(int x, int y);
// Picture of HexImages for a natural terrain code at a hex; the terrain of a
// building (shrine, city, village) shows the building, looked up by the caller.
int TerrainImage(int code, int x, int y);
void MapGen();
THexNum RandEntryHex(int MapSide);

// ---- Rendering -------------------------------------------------------------
constexpr TColor clMapBackground = 0x143C14;

void ClearMap();
void DrawMap();
void RenderHex(int X, int Y);
void RenderUnit(int x, int y, int UImage);
void HighlightHex(int X, int Y, int Inum);
void ShowTextInHex(int x, int y, int Ox, int Oy, int Fs, const std::string& MyText, TColor BGCol,
                   TColor FntCol);
void DrawShadowText(const std::string& Text, int X, int Y, int MyFntSize, int HexX, int HexY,
                    int Opacity, TColor TextColor, TColor ShadowColor);
void UpdateDisplay();
int ImageForBuilding(int x, int y);
// The standing (Active) building on a hex, or 0; a ruin does not count. See
// BuildingInHex (UTroops.h), which counts ruins too.
int BuildNumInHex(const THexNum& Hexnum);
// Size of the map picture for the current XMAX and YMAX.
TPoint MapSurfaceSize();

// ---- Sprites and scrolling -------------------------------------------------
void AddSprite(const TSprite& MySprite);
void UpdateSprites();  // one animation step; Timer1, every 100 ms
bool IsSpriteStillLooping(int FstImage);
void ShowFlames(const TMHEX& MyMhex);
void ShowBolt(int x, int y);
// Scrolls the view until the hex is inside its margins; returns the passes made.
int ScrollTo(int x, int y);
void MyAutoScroll();  // one edge-scrolling step; Timer2, every 15 ms

// ---- Line of sight and range highlighting ----------------------------------
// Test seam: when set, CheckLOS appends every hex it tests, in order.
extern std::vector<THexNum>* LosTrace;

// Whether a hex lets sight through: valid and of open terrain.
bool CheckHex(int x, int y);
bool CheckHex(const THexNum& Hex);
// Whether (x2, y2) can be seen from (x1, y1); the answer depends on the direction.
bool CheckLOS(int x1, int y1, int x2, int y2);
// Marks (Show) or clears every hex within MyRange that the centre hex can see.
void HighlightRangeAndLosHexes(int Myx, int Myy, int MyRange, int MyImage, bool Show);
