// Composing a hex: the order of its layers, the hit-point bar, labels and the
// shadowed text, as recorded by the test platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "HexMap.h"
#include "MapView.h"
#include "TestPlatform.h"
#include "UTroops.h"

namespace {

using Render = OpenMapTest;

// Names each draw of a hex by its layer; a layer of several draws (the bar's
// fills and frames) counts once.
std::vector<std::string> Layers(const std::vector<std::string>& draws) {
  const auto hexPicture = [](int pic) { return "image Hex " + std::to_string(pic) + " "; };
  std::vector<std::string> layers;
  for (const std::string& d : draws) {
    std::string layer = d.substr(0, d.find(' '));
    if (d.starts_with("fill") || d.starts_with("frame")) layer = "hit-point bar";
    if (d.starts_with("image Unit")) layer = "unit";
    if (d.starts_with(hexPicture(HexPic::NoMovesMarker))) layer = "no moves";
    if (d.starts_with(hexPicture(HexPic::Outline))) layer = "outline";
    if (d.starts_with("text")) layer = "coordinates";
    if (layers.empty()) layer = "terrain";
    if (layers.empty() || layers.back() != layer) layers.push_back(layer);
  }
  return layers;
}

// Bottom to top: terrain, unit, its hit-point bar and out-of-moves veil, the
// coordinates, the outline. Without units only the terrain and the overlays.
TEST_F(Render, LayerOrder) {
  // Pikemen at (2,3): origin (56, 182). Hurt to 3 of 10 and out of moves.
  const int u = AddTroop(2, 3, utPikemen, "Pikemen").ID;
  Troops[u].Hp = 3;
  Troops[u].MoveLeft = 0;
  SHOW_HEX_NUMS = true;
  SHOW_HEX_LINES = true;
  RenderHex(2, 3);
  EXPECT_EQ(plat.draws.front(),
            "image Hex " + std::to_string(TerrainImage(tcClear, 2, 3)) + " @56,182");
  EXPECT_EQ(Layers(plat.draws), (std::vector<std::string>{"terrain", "unit", "hit-point bar",
                                                          "no moves", "coordinates", "outline"}));
  // The bar: a black frame, then the player's green bar over it, 3/10 of 37 =
  // 11.1 -> 11 pixels wide, each outlined in black.
  std::vector<std::string> bar;
  std::copy_if(
      plat.draws.begin(), plat.draws.end(), std::back_inserter(bar),
      [](const std::string& d) { return d.starts_with("fill") || d.starts_with("frame"); });
  EXPECT_EQ(bar,
            (std::vector<std::string>{"fill 74,247,111,252 000000", "frame 74,247,111,252 000000",
                                      "fill 74,247,85,252 00FF00", "frame 74,247,85,252 000000"}));

  plat.ClearRecords();
  RenderUnits = false;
  RenderHex(2, 3);
  EXPECT_EQ(Layers(plat.draws), (std::vector<std::string>{"terrain", "coordinates", "outline"}));
}

TEST_F(Render, HitPointBarWidths) {
  struct Case {
    int hp, maxHp, width;
  } cases[] = {{3, 10, 11}, {1, 2, 18}, {10, 10, 37}, {20, 20, 37},
               {0, 10, 0},  {5, 20, 9}, {3, 20, 6}};
  for (const Case& c : cases)
    EXPECT_EQ(HpBarWidth(c.hp, c.maxHp), c.width) << c.hp << "/" << c.maxHp;
}

TEST_F(Render, UndeadBarIsRedAndBuildingsShowTheirPicture) {
  MAP[5][5] = tcVillage;
  InitBuildings();
  AddTroop(5, 5, utSkeletons, "Skels");  // an undead unit on a village, full health
  RenderHex(5, 5);
  const TPoint o = HexOrigin(5, 5);
  ASSERT_GE(plat.draws.size(), 5u);
  EXPECT_EQ(plat.draws[0], "image Hex 21 @" + std::to_string(o.x) + "," + std::to_string(o.y));
  EXPECT_EQ(plat.draws[4], "fill " + std::to_string(o.x + 18) + "," + std::to_string(o.y + 65) +
                               "," + std::to_string(o.x + 55) + "," + std::to_string(o.y + 70) +
                               " 0000FF");
  // A ruin replaces the picture; a building hex without a record and an odd code draw 0.
  Buildings[1].Image = Buildings[1].DeadImage;
  Buildings[1].Active = false;
  MAP[6][6] = tcShrine;
  MAP[7][7] = 12;
  plat.ClearRecords();
  RenderUnits = false;
  RenderHex(5, 5);
  RenderHex(6, 6);
  RenderHex(7, 7);
  EXPECT_EQ(plat.draws[0].substr(0, 13), "image Hex 56 ");
  EXPECT_EQ(plat.draws[1].substr(0, 12), "image Hex 0 ");
  EXPECT_EQ(plat.draws[2].substr(0, 12), "image Hex 0 ");
}

TEST_F(Render, LabelsAndTexts) {
  SHOW_HEX_NUMS = true;
  RenderUnits = false;
  RenderHex(2, 3);
  EXPECT_EQ(plat.draws[1], "text ' 02:03 ' @81,184 Ariel Narrow 6 999999 on 143C14");
  plat.ClearRecords();
  RenderHex(38, 18);
  EXPECT_NE(plat.draws[1].find("' 38:18 '"), std::string::npos);
  plat.ClearRecords();
  ShowTextInHex(3, 3, 25, 12, 12, "3", 0x147814, 0xFFFFFF);
  EXPECT_EQ(plat.draws,
            std::vector<std::string>{"text ' 3' @137,158 Ariel Narrow 12 FFFFFF on 147814"});
}

TEST_F(Render, ShadowTextKeepsTheFontNameAndPadsOneCharacter) {
  DrawShadowText("7", 10, 20, 14, 2, 1, 128, 0x00FFFF, 0x000000);
  EXPECT_EQ(plat.draws,
            (std::vector<std::string>{"plate ' 7' @66,56 000000 128",
                                      "text ' 7' @66,55 (default) 14 bold 00FFFF transparent"}));
  plat.ClearRecords();
  ShowTextInHex(1, 1, 0, 0, 12, "x", 0, 0);
  plat.ClearRecords();
  DrawShadowText("12", 0, 0, 14, 1, 1, 255, 0x00FFFF, 0);
  EXPECT_EQ(plat.draws[1], "text '12' @0,-1 Ariel Narrow 14 bold 00FFFF transparent");
}

TEST_F(Render, DrawMapClearsThenDrawsColumnByColumn) {
  const TPoint size = MapSurfaceSize();
  EXPECT_EQ(size.x, 2149);
  EXPECT_EQ(size.y, 1354);
  plat.SizeSurface(size.x, size.y);
  DrawMap();
  ASSERT_EQ(plat.draws.size(), 1u + 38 * 18);
  EXPECT_EQ(plat.draws[0], "fill 0,0,2149,1354 143C14");
  EXPECT_EQ(plat.draws[1], "image Hex " + std::to_string(TerrainImage(tcClear, 1, 1)) + " @0,0");
  EXPECT_EQ(plat.draws[2], "image Hex " + std::to_string(TerrainImage(tcClear, 1, 2)) + " @0,73");
  EXPECT_EQ(plat.draws[19], "image Hex " + std::to_string(TerrainImage(tcClear, 2, 1)) + " @56,36");
}

}  // namespace
