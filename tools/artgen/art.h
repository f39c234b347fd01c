// The families of pictures the generator draws, one function per family.
#pragma once

#include <QImage>
#include <QPainter>
#include <QString>
#include <vector>

#include "paint.h"

namespace artgen {

// terrain.cpp: natural terrain tiles, each a finished opaque hexagon.
QImage emptyTile();
QImage clearTile(int variant);     // 0..7
QImage hillsTile(int variant);     // 0..5
QImage mountainTile(int variant);  // 0..2
QImage woodsTile(int variant);     // 0..9
QImage swampTile(int variant);     // 0..5
QImage fieldsTile();
QImage towerTile();
// Grass ground shared by the building tiles, so a building sits on the same
// meadow as the Clear hexes around it. `scorched` burns it for the ruins.
QImage meadowGround(uint32_t seed, bool scorched);
void grassTufts(QPainter& p, Rng& rng, int count, const QColor& base);

// buildings.cpp: settlements and their ruins on meadow ground.
QImage villageTile(bool ruined);
QImage cityTile(bool ruined);
QImage shrineTile(bool ruined);

// markers.cpp: overlays drawn over a hex, and the hit-test mask.
QImage outlineMarker();
QImage frameMarker(const QColor& colour);
QImage hitMarker();
QImage veilMarker();
QImage mouseMask();

// units.cpp: a unit type drawn into a 72 x 72 cell (rows 64..71 left free).
QImage unitImage(int index);  // UnitPic::

// effects.cpp: animation frames.
QImage flameFrame(int frame);  // 0..14
QImage boltFrame(int frame);   // 0..5

// icons.cpp: button faces, cursor and window icon.
QImage spellIcon(int icon);            // IconPic::ShadowBolt..IconPic::SummonDemon
QImage productionIcon(int unitImage);  // the face of the unit picture UnitPic::
QImage pressedFace();
QImage cursorImage();
QImage windowIcon(int size);

// The four image lists in their game order.
std::vector<QImage> hexImages();
std::vector<QImage> unitImages();
std::vector<QImage> myIcons();
std::vector<QImage> aniFlames();

// sheet.cpp: review pictures made from the written assets.
bool writeContactSheet(const QString& assetsDir, const QString& outPng);
bool writeSampleMap(const QString& assetsDir, const QString& outPng);

// sound.cpp: writes every sound effect as <name>.wav into `dir`.
bool writeSounds(const QString& dir);

}  // namespace artgen
