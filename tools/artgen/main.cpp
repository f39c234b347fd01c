// Art and sound generator of Oryn.
//   artgen assets <assets-dir>                     writes every picture and sound
//   artgen sheet <assets-dir> <sheet.png> <map.png>  renders the review pictures
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

#include "art.h"

namespace artgen {

// HexImages in index order: terrain, buildings, ruins and markers.
std::vector<QImage> hexImages() {
  std::vector<QImage> list(60, blankImage(kCell, kCell));
  list[0] = emptyTile();
  for (int v = 0; v < 8; ++v) list[size_t(2 + v)] = clearTile(v);
  for (int v = 0; v < 6; ++v) list[size_t(10 + v)] = hillsTile(v);
  for (int v = 0; v < 3; ++v) list[size_t(16 + v)] = mountainTile(v);
  list[19] = cityTile(false);
  list[21] = villageTile(false);
  list[24] = shrineTile(false);
  list[25] = fieldsTile();
  for (int v = 0; v < 10; ++v) list[size_t(26 + v)] = woodsTile(v);
  list[40] = outlineMarker();
  for (int v = 0; v < 6; ++v) list[size_t(44 + v)] = swampTile(v);
  list[50] = frameMarker(QColor(226, 36, 28));
  list[51] = frameMarker(QColor(60, 226, 60));
  list[53] = hitMarker();
  list[54] = cityTile(true);
  list[55] = shrineTile(true);
  list[56] = villageTile(true);
  list[58] = veilMarker();
  list[59] = towerTile();
  return list;
}

std::vector<QImage> unitImages() {
  std::vector<QImage> list;
  for (int i = 0; i < 10; ++i) list.push_back(unitImage(i));
  return list;
}

// MyIcons: the four spells, then Archers, Cavalry, Pikemen, Swordmen, Workers
// (unit pictures 7, 6, 1, 2, 9), then the pressed face.
std::vector<QImage> myIcons() {
  std::vector<QImage> list;
  for (int s = 0; s < 4; ++s) list.push_back(spellIcon(s));
  for (int u : {7, 6, 1, 2, 9}) list.push_back(productionIcon(u));
  list.push_back(pressedFace());
  return list;
}

// AniFlames: flames at 0..14, the bolt at 20..25, the rest unused.
std::vector<QImage> aniFlames() {
  std::vector<QImage> list(46, blankImage(kCell, kCell));
  for (int f = 0; f < 15; ++f) list[size_t(f)] = flameFrame(f);
  for (int f = 0; f < 6; ++f) list[size_t(20 + f)] = boltFrame(f);
  return list;
}

}  // namespace artgen

namespace {

bool save(const QImage& img, const QString& path) {
  // Plain ARGB, no gamma or text chunks, so the bytes depend on the pixels only.
  QImage out =
      img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  out.setDotsPerMeterX(2835);
  out.setDotsPerMeterY(2835);
  if (!out.save(path, "PNG")) {
    std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

int writeAssets(const QString& dir) {
  using namespace artgen;
  const QString images = dir + "/images", sounds = dir + "/sounds";
  QDir().mkpath(images);
  QDir().mkpath(sounds);
  bool ok = true;
  ok &= save(imageStrip(hexImages(), kCell, kCell), images + "/HexImages.png");
  ok &= save(imageStrip(unitImages(), kCell, kCell), images + "/UnitImages.png");
  ok &= save(imageStrip(myIcons(), 60, 60), images + "/MyIcons.png");
  ok &= save(imageStrip(aniFlames(), kCell, kCell), images + "/AniFlames.png");
  ok &= save(mouseMask(), images + "/HexMouseMask.png");
  ok &= save(cursorImage(), images + "/MyCursor.png");
  ok &= save(windowIcon(64), images + "/icon64.png");
  ok &= save(windowIcon(48), images + "/icon48.png");
  ok &= writeSounds(sounds);
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);  // fonts for the contact sheet need the GUI
  const QStringList args = app.arguments();
  if (args.size() == 3 && args[1] == "assets") return writeAssets(args[2]);
  if (args.size() == 5 && args[1] == "sheet") {
    const bool ok =
        artgen::writeContactSheet(args[2], args[3]) && artgen::writeSampleMap(args[2], args[4]);
    return ok ? 0 : 1;
  }
  std::fprintf(stderr,
               "usage: artgen assets <assets-dir>\n"
               "       artgen sheet <assets-dir> <contact-sheet.png> <sample-map.png>\n");
  return 2;
}
