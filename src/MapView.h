// The map view: the map surface's drawing (hexes, units, markers, texts),
// the sprite animations and the scrolling of the view.
#pragma once

#include <string>

#include "Main.h"
#include "Platform.h"

// ---- Rendering -------------------------------------------------------------
// Picture of HexImages for a natural terrain code at a hex; the terrain of a
// building (shrine, city, village) shows the building, looked up by the caller.
int TerrainImage(int code, int x, int y);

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
// Size of the map picture for the current XMAX and YMAX.
TPoint MapSurfaceSize();

// A pause in the game's pace (a step, a flash, a blink); none while the player
// skips the undead's turn (SkipPauses).
void Pause(int ms);

// ---- Sprites and scrolling -------------------------------------------------
void AddSprite(const TSprite& MySprite);
void UpdateSprites();  // one animation step; Timer1, every 100 ms
bool IsSpriteStillLooping(int FstImage);
void ShowFlames(const TMHEX& MyMhex);
void ShowBolt(int x, int y);
// Scrolls the view until the hex is inside its margins; returns the passes made.
int ScrollTo(int x, int y);
void MyAutoScroll();  // one edge-scrolling step; Timer2, every 15 ms

// ---- Range highlighting ----------------------------------------------------
// Marks (Show) or clears every hex within MyRange that the centre hex can see.
void HighlightRangeAndLosHexes(int Myx, int Myy, int MyRange, int MyImage, bool Show);
