// Art and sound generator of Oryn.
//   artgen assets <assets-dir>                     writes every picture and sound
//   artgen sheet <assets-dir> <sheet.png> <map.png>  renders the review pictures
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <utility>

#include "Pictures.h"
#include "art.h"

namespace artgen {

// HexImages by index: terrain, buildings, ruins and markers.
std::vector<QImage> hexImages() {
  using namespace HexPic;
  std::vector<QImage> list(Count, blankImage(kCell, kCell));
  list[Empty] = emptyTile();
  for (int v = 0; v < ClearCount; ++v) list[size_t(ClearFirst + v)] = clearTile(v);
  for (int v = 0; v < HillsCount; ++v) list[size_t(HillsFirst + v)] = hillsTile(v);
  for (int v = 0; v < MountainsCount; ++v) list[size_t(MountainsFirst + v)] = mountainTile(v);
  list[City] = cityTile(false);
  list[Village] = villageTile(false);
  list[Shrine] = shrineTile(false);
  list[Fields] = fieldsTile();
  for (int v = 0; v < WoodsCount; ++v) list[size_t(WoodsFirst + v)] = woodsTile(v);
  list[Outline] = outlineMarker();
  for (int v = 0; v < SwampCount; ++v) list[size_t(SwampFirst + v)] = swampTile(v);
  list[SelectMarker] = frameMarker(QColor(226, 36, 28));
  list[ReachMarker] = frameMarker(QColor(60, 226, 60));
  list[HitMarker] = hitMarker();
  list[CityRuin] = cityTile(true);
  list[ShrineRuin] = shrineTile(true);
  list[VillageRuin] = villageTile(true);
  list[NoMovesMarker] = veilMarker();
  list[Tower] = towerTile();
  return list;
}

std::vector<QImage> unitImages() {
  std::vector<QImage> list;
  for (int i = 0; i < UnitPic::Count; ++i) list.push_back(unitImage(i));
  return list;
}

// MyIcons: the four spells, then the production buttons with their unit's
// own picture, then the pressed face.
std::vector<QImage> myIcons() {
  std::vector<QImage> list(IconPic::Count);
  for (int s = IconPic::ShadowBolt; s <= IconPic::SummonDemon; ++s) list[size_t(s)] = spellIcon(s);
  const std::pair<int, int> production[] = {
      {IconPic::Archers, UnitPic::Archers}, {IconPic::Cavalry, UnitPic::Cavalry},
      {IconPic::Pikemen, UnitPic::Pikemen}, {IconPic::Swordmen, UnitPic::Swordmen},
      {IconPic::Workers, UnitPic::Workers},
  };
  for (auto [icon, unit] : production) list[size_t(icon)] = productionIcon(unit);
  list[IconPic::Pressed] = pressedFace();
  return list;
}

// AniFlames: the flames and the bolt, the rest unused.
std::vector<QImage> aniFlames() {
  using namespace FlamePic;
  std::vector<QImage> list(Count, blankImage(kCell, kCell));
  for (int f = FlamesFirst; f <= FlamesLast; ++f) list[size_t(f)] = flameFrame(f - FlamesFirst);
  for (int f = BoltFirst; f <= BoltLast; ++f) list[size_t(f)] = boltFrame(f - BoltFirst);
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
  // The desktop entry's icon in the usual theme sizes, installed but not
  // embedded in the program.
  const QString icons = dir + "/icons";
  QDir().mkpath(icons);
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
    ok &= save(windowIcon(size), icons + QString("/oryn%1.png").arg(size));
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
