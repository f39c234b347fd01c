// The overview: the whole map at a few pixels a hex (terrain, buildings,
// the player's units, the undead), drawn from the state alone, and the
// mapping between its pixels and the map picture's for the view's frame and
// for presses that move the view.
#pragma once

#include <cstdint>
#include <vector>

#include "Platform.h"

struct TOverview {
  int HexPx = 0;  // pixels from one hex column, or row, to the next
  int Width = 0, Height = 0;
  std::vector<std::uint32_t> Pixels;  // 0xAARRGGBB, row after row
};

// The largest hex size at which the map fits into width x height; 0 when
// not even one pixel a hex fits.
int OverviewHexPx(int width, int height);
// The picture's height at hexPx pixels a hex.
int OverviewHeight(int hexPx);
// Repaints the picture for the current map at hexPx pixels a hex.
void PaintOverview(TOverview& o, int hexPx);

// Colours of the picture, by what a hex shows.
namespace OverviewColour {
constexpr std::uint32_t Background = 0xFF143C14;  // the map's own
constexpr std::uint32_t PlayerUnit = 0xFF2F6BFF;
constexpr std::uint32_t Hero = 0xFFFFFFFF;
constexpr std::uint32_t Undead = 0xFFE02020;
constexpr std::uint32_t Ruin = 0xFF4A3C3C;
// The terrain's colour, and a standing building's on its terrain.
std::uint32_t OfTerrain(int code);
std::uint32_t OfBuilding(int type);
}  // namespace OverviewColour

// Where a hex's square lies in the picture.
TRect OverviewHexRect(const TOverview& o, int x, int y);
// A rectangle of the map picture (the view's) in the picture's pixels.
TRect OverviewOfMapRect(const TOverview& o, const TRect& map);
// The view's rectangle in the picture's pixels: what the view shows.
TRect OverviewViewRect(const TOverview& o);
// A press or drag at (ox, oy) of the picture: the view is centred there
// (the platform keeps it within the map).
void OverviewPress(const TOverview& o, int ox, int oy);
