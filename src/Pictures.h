// The picture indices of the four image lists that the rules name. The art
// generator draws each picture at the index named here and the game draws
// it by the same name, so a picture and its rule cannot drift apart.
#pragma once

// HexImages: terrain, buildings, ruins and markers (72 x 72).
namespace HexPic {
constexpr int Empty = 0;
constexpr int ClearFirst = 2;  // eight variants
constexpr int ClearCount = 8;
constexpr int HillsFirst = 10;  // six variants
constexpr int HillsCount = 6;
constexpr int MountainsFirst = 16;  // three variants
constexpr int MountainsCount = 3;
constexpr int City = 19;
constexpr int Village = 21;
constexpr int Shrine = 24;
constexpr int Fields = 25;
constexpr int WoodsFirst = 26;  // ten variants
constexpr int WoodsCount = 10;
constexpr int Outline = 40;     // thin hexagon outline (hex lines option)
constexpr int SwampFirst = 44;  // six variants
constexpr int SwampCount = 6;
constexpr int SelectMarker = 50;  // red frame: the selection, an acting undead
constexpr int ReachMarker = 51;   // green frame: reachable or targetable hex
constexpr int HitMarker = 53;     // opaque dark red flash over an attacked hex
constexpr int CityRuin = 54;
constexpr int ShrineRuin = 55;
constexpr int VillageRuin = 56;
constexpr int NoMovesMarker = 58;  // translucent veil over a unit with no moves left
constexpr int Tower = 59;
constexpr int Count = 60;

// The variant among `count` pictures from `first` that hex (x, y) shows: fixed
// by the hex's position, so a map looks the same at every redraw.
constexpr int Variant(int first, int count, int x, int y) {
  return first + (x * y + x + y) % count;
}
}  // namespace HexPic

// UnitImages: one picture per unit type (72 x 72); index 0 is unused.
namespace UnitPic {
constexpr int Pikemen = 1;
constexpr int Swordmen = 2;
constexpr int Skeletons = 3;
constexpr int Zombies = 4;
constexpr int Hero = 5;
constexpr int Cavalry = 6;
constexpr int Archers = 7;
constexpr int DemonicInfantry = 8;
constexpr int Workers = 9;
constexpr int Count = 10;
}  // namespace UnitPic

// MyIcons: faces of the spell and production buttons (60 x 60).
namespace IconPic {
constexpr int ShadowBolt = 0;  // the four spells in spell order
constexpr int Teleport = 1;
constexpr int RainOfFire = 2;
constexpr int SummonDemon = 3;
constexpr int Archers = 4;  // production buttons
constexpr int Cavalry = 5;
constexpr int Pikemen = 6;
constexpr int Swordmen = 7;
constexpr int Workers = 8;
constexpr int Pressed = 9;  // pressed face of the production buttons
constexpr int Count = 10;
}  // namespace IconPic

// AniFlames: animation frames (72 x 72).
namespace FlamePic {
constexpr int FlamesFirst = 0;  // Rain of Fire, 15 frames
constexpr int FlamesLast = 14;
constexpr int BoltFirst = 20;  // Shadow Bolt, 6 frames
constexpr int BoltLast = 25;
constexpr int Count = 46;
}  // namespace FlamePic
