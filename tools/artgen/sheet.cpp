// Review pictures built from the written assets: a contact sheet of every
// picture with its list and index, and a small sample map laid out with the
// game's hex geometry, so the art can be judged the way a player sees it.
#include <QFont>
#include <QString>
#include <cmath>
#include <cstdio>

#include "HexGeometry.h"
#include "Pictures.h"
#include "art.h"

namespace artgen {

namespace {

// Loads the generated picture strips from the assets' images folder, cuts them into equal frames
// and draws two review PNGs from them. The contact sheet puts every frame on a backdrop box above
// a label naming its strip and index. The sample map places terrain, units, hit-point bars,
// markers and stacked effect frames at the positions given by the game's hex geometry helpers,
// drawing later layers over earlier ones. Each writer first loads every file it needs and returns
// false before drawing if one fails; otherwise it returns whether saving the PNG worked.
const QColor kMapBackground(20, 60, 20);

// Cuts the strip left to right into w-wide frames taken from row 0 with height h. A trailing part
// narrower than w is dropped, so a 300-pixel strip with w 72 gives frames at 0, 72, 144 and 216
// and loses 12 pixels.
std::vector<QImage> slice(const QImage& strip, int w, int h) {
  std::vector<QImage> out;
  for (int x = 0; x + w <= strip.width(); x += w) out.push_back(strip.copy(x, 0, w, h));
  return out;
}

// Reports the failing path on stderr; callers chain these with ||, so loading stops at the first
// file that fails.
bool load(QImage& img, const QString& path) {
  if (img.load(path)) return true;
  std::fprintf(stderr, "artgen: cannot read %s\n", qPrintable(path));
  return false;
}

// One titled group on the contact sheet: its pictures and the colour painted behind each one.
struct Section {
  QString name;
  std::vector<QImage> pics;
  int w, h;
  QColor backdrop;
};

// Pixel origin of hex (x, y), counted from 1, as the game places it.
QPoint hexOrigin(int x, int y) { return QPoint(HexOriginX(x), HexOriginY(x, y)); }

// First paints the full HpBarFull-wide bar in black at the HpBar offsets from the hex origin.
// Then, for a positive width from HpBarWidth, it draws a black box of that width whose inside, one
// pixel in on every side, is green for the player and red otherwise. Widths of 1 or 2 show only
// black, because the one-pixel inset would leave nothing to fill.
void hitPointBar(QPainter& p, QPoint o, int hp, int maxHp, bool player) {
  const int width = HpBarWidth(hp, maxHp);
  p.fillRect(QRect(o.x() + HpBarLeft, o.y() + HpBarTop, HpBarFull, HpBarHeight), Qt::black);
  if (width <= 0) return;
  const QRect bar(o.x() + HpBarLeft, o.y() + HpBarTop, width, HpBarHeight);
  p.fillRect(bar, Qt::black);
  if (width > 2)
    p.fillRect(bar.adjusted(1, 1, -1, -1), player ? QColor(0, 255, 0) : QColor(255, 0, 0));
}

}  // namespace

// Loads all eight images, sizes the sheet from the sections, then draws each section's title and
// its pictures in a 12-column grid, top to bottom.
bool writeContactSheet(const QString& assetsDir, const QString& outPng) {
  const QString dir = assetsDir + "/images/";
  QImage hex, units, icons, flames, mask, cursor, icon64, icon48;
  if (!load(hex, dir + "HexImages.png") || !load(units, dir + "UnitImages.png") ||
      !load(icons, dir + "MyIcons.png") || !load(flames, dir + "AniFlames.png") ||
      !load(mask, dir + "HexMouseMask.png") || !load(cursor, dir + "MyCursor.png") ||
      !load(icon64, dir + "icon64.png") || !load(icon48, dir + "icon48.png"))
    return false;
  // The "Other" group holds four whole images rather than a slice; its labels come from otherNames
  // by position, so the order here must match that list.
  const std::vector<Section> sections = {
      {"HexImages", slice(hex, 72, 72), 72, 72, kMapBackground},
      {"UnitImages", slice(units, 72, 72), 72, 72, kMapBackground},
      {"MyIcons", slice(icons, 60, 60), 60, 60, QColor(200, 200, 200)},
      {"AniFlames", slice(flames, 72, 72), 72, 72, kMapBackground},
      {"Other", {mask, cursor, icon64, icon48}, 112, 72, QColor(200, 200, 200)},
  };
  // Each section takes a 28-pixel title plus one 100-pixel row per 12 pictures, rounded up: 13
  // pictures take two rows, 28 + 200 = 228 pixels.
  const int columns = 12, cellW = 120, cellH = 100, titleH = 28, margin = 10;
  int height = margin;
  for (const Section& s : sections)
    height += titleH + int((s.pics.size() + columns - 1) / columns) * cellH;
  // Width is 10 + 12 * 120 + 10 = 1460; the bottom margin is added here because the height sum
  // began with only the top one.
  QImage sheet(margin * 2 + columns * cellW, height + margin, QImage::Format_RGB32);
  sheet.fill(QColor(44, 44, 48));
  QPainter p(&sheet);
  QFont title("DejaVu Sans", 13, QFont::Bold);
  QFont label("DejaVu Sans", 8);
  int y = margin;
  static const QStringList otherNames = {"HexMouseMask", "MyCursor", "icon64", "icon48"};
  for (const Section& s : sections) {
    p.setFont(title);
    p.setPen(QColor(236, 230, 210));
    p.drawText(QRect(margin, y, 600, titleH), Qt::AlignLeft | Qt::AlignVCenter, s.name);
    y += titleH;
    for (size_t i = 0; i < s.pics.size(); ++i) {
      const int cx = margin + int(i % columns) * cellW, cy = y + int(i / columns) * cellH;
      const QImage& pic = s.pics[i];
      // The box is at least 76 pixels wide, so small icons still get a visible frame, and it is
      // centred in the 120-wide cell: a 60-wide icon gets a 76-wide box starting 22 pixels in. It
      // is 4 pixels taller than the picture, leaving 2 pixels above and below.
      const QRect box(cx + (cellW - std::max(pic.width(), 76)) / 2, cy + 4,
                      std::max(pic.width(), 76), pic.height() + 4);
      p.fillRect(box, s.backdrop);
      p.drawImage(box.x() + (box.width() - pic.width()) / 2, box.y() + 2, pic);
      p.setFont(label);
      p.setPen(QColor(210, 210, 210));
      const QString text =
          s.name == "Other" ? otherNames[int(i)] : QString("%1 %2").arg(s.name).arg(i);
      // The label starts 2 pixels below the box, whose bottom lies at cy + height + 8.
      p.drawText(QRect(cx, cy + pic.height() + 10, cellW, 16), Qt::AlignHCenter, text);
    }
    // Uses the same rounded-up row count as the height sum, so drawing stays inside the image.
    y += int((s.pics.size() + columns - 1) / columns) * cellH;
  }
  p.end();
  return sheet.save(outPng, "PNG");
}

// Lays out 16 x 8 hexes with the game's origin helpers. The layers go in this order: terrain,
// units with bars and no-moves markers, selection, reach and hit markers, effect frames, and
// outlines on columns 13 to 16. Each layer covers the ones before it, so this order decides what
// shows on top.
bool writeSampleMap(const QString& assetsDir, const QString& outPng) {
  const QString dir = assetsDir + "/images/";
  QImage hexStrip, unitStrip, flameStrip;
  if (!load(hexStrip, dir + "HexImages.png") || !load(unitStrip, dir + "UnitImages.png") ||
      !load(flameStrip, dir + "AniFlames.png"))
    return false;
  const auto hex = slice(hexStrip, 72, 72), units = slice(unitStrip, 72, 72),
             flames = slice(flameStrip, 72, 72);
  // One character per hex: . Clear, W Woods, H Hills, M Mountains, S Swamp,
  // F Fields, T Tower, ? unknown, V/C/R Village/City/Shrine, v/c/r their ruins.
  static const char* rows[] = {
      "..WW...HH..SS..M", ".WWW.F.H...SS.MM", "..W.FV...R..S..M", "...........W..T.",
      ".H..FC..WWW...?.", "HH..F..v..WW..S.", "....c....r...SS.", "..WW..HH...WW...",
  };
  // These must match the rows table, 8 strings of 16 characters, read as rows[y - 1][x - 1]
  // because hexes count from 1.
  const int cols = 16, nrows = 8;
  QImage map(MapPictureWidth(cols), MapPictureHeight(nrows), QImage::Format_RGB32);
  map.fill(kMapBackground);
  QPainter p(&map);
  // Turns a map character into an index into the HexImages frames. The five natural terrains pick
  // one of their variants through Variant with the hex's coordinates; any other character,
  // including '?', gives Empty.
  auto pictureFor = [](char c, int x, int y) {
    using namespace HexPic;
    switch (c) {
      case '.':
        return Variant(ClearFirst, ClearCount, x, y);
      case 'W':
        return Variant(WoodsFirst, WoodsCount, x, y);
      case 'H':
        return Variant(HillsFirst, HillsCount, x, y);
      case 'M':
        return Variant(MountainsFirst, MountainsCount, x, y);
      case 'S':
        return Variant(SwampFirst, SwampCount, x, y);
      case 'F':
        return Fields;
      case 'T':
        return Tower;
      case 'V':
        return Village;
      case 'C':
        return City;
      case 'R':
        return Shrine;
      case 'v':
        return VillageRuin;
      case 'c':
        return CityRuin;
      case 'r':
        return ShrineRuin;
      default:
        return Empty;
    }
  };
  // Every hex is drawn before any unit, so units and markers land on top of the terrain.
  for (int x = 1; x <= cols; ++x)
    for (int y = 1; y <= nrows; ++y)
      p.drawImage(hexOrigin(x, y), hex[size_t(pictureFor(rows[y - 1][x - 1], x, y))]);

  struct Unit {
    int x, y, image, hp, maxHp;
    bool player, moved;
  };
  // Each entry gives the hex, the UnitPic frame, current and maximum hit points, the side and
  // whether the unit has already moved.
  const Unit placed[] = {
      {3, 4, UnitPic::Pikemen, 10, 10, true, false},
      {4, 4, UnitPic::Swordmen, 7, 10, true, false},
      {5, 3, UnitPic::Archers, 3, 10, true, true},
      {6, 4, UnitPic::Cavalry, 12, 12, true, false},
      {7, 4, UnitPic::Hero, 20, 20, true, false},
      {3, 5, UnitPic::Workers, 1, 2, true, true},
      {7, 6, UnitPic::DemonicInfantry, 9, 15, true, false},
      {11, 3, UnitPic::Skeletons, 4, 6, false, false},
      {12, 4, UnitPic::Zombies, 8, 8, false, false},
      {11, 5, UnitPic::Skeletons, 6, 6, false, false},
      {13, 6, UnitPic::Zombies, 2, 8, false, false},
  };
  for (const Unit& u : placed) {
    const QPoint o = hexOrigin(u.x, u.y);
    p.drawImage(o, units[size_t(u.image)]);
    hitPointBar(p, o, u.hp, u.maxHp, u.player);
    // Drawn after the bar, so the marker covers both the unit and its bar.
    if (u.moved) p.drawImage(o, hex[HexPic::NoMovesMarker]);
  }
  // The selected hero, where he can move, a struck hex and the two effects
  // caught mid-animation (frames pile up as they do in the game).
  p.drawImage(hexOrigin(7, 4), hex[HexPic::SelectMarker]);
  for (auto [x, y] : {std::pair{8, 3}, {8, 4}, {7, 3}, {7, 5}, {6, 5}, {8, 5}})
    p.drawImage(hexOrigin(x, y), hex[HexPic::ReachMarker]);
  p.drawImage(hexOrigin(12, 4), hex[HexPic::HitMarker]);
  // All eight flame frames from FlamesFirst go on one hex and the four bolt frames go 15 pixels
  // lower on another, so each pile shows every frame at once.
  for (int f = FlamePic::FlamesFirst; f <= FlamePic::FlamesFirst + 7; ++f)
    p.drawImage(hexOrigin(14, 2), flames[size_t(f)]);
  for (int f = FlamePic::BoltFirst; f <= FlamePic::BoltFirst + 3; ++f)
    p.drawImage(hexOrigin(11, 5) + QPoint(0, 15), flames[size_t(f)]);
  // Hex outlines over the right-hand columns, as with the option switched on.
  for (int x = 13; x <= cols; ++x)
    for (int y = 1; y <= nrows; ++y) p.drawImage(hexOrigin(x, y), hex[HexPic::Outline]);
  p.end();
  return map.save(outPng, "PNG");
}

}  // namespace artgen
