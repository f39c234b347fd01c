// Checks the generated assets against what the game's drawing, hit test and
// sound code rely on. The expected shapes are derived here from the hex
// geometry, independently of the generator.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "Pictures.h"

namespace {

const QString kAssets = QStringLiteral(ORYN_ASSETS_DIR);

QImage loadImage(const char* name) {
  QImage img(kAssets + "/images/" + name);
  return img.convertToFormat(QImage::Format_ARGB32);
}

QImage cell(const QImage& strip, int index, int w, int h) { return strip.copy(index * w, 0, w, h); }

// Hexagon of a 72 x 72 cell: row r spans columns L(r) .. 71 - L(r), with the
// top and bottom edges at 18..53 and the side corners at rows 35 and 36.
int hexLeft(int r) { return r <= 35 ? 18 - (r + 1) / 2 : (r - 35) / 2; }
bool inHexagon(int c, int r) { return r >= 0 && r < 72 && c >= hexLeft(r) && c <= 71 - hexLeft(r); }

int countIf(const QImage& img, auto pred) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (pred(x, y, img.pixel(x, y))) ++n;
  return n;
}

bool fullyTransparent(const QImage& img) {
  return countIf(img, [](int, int, QRgb p) { return qAlpha(p) != 0; }) == 0;
}

// Image lists -------------------------------------------------------------

struct ListCase {
  const char* file;
  int w, h, count;
};

class ImageListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(ImageListTest, HasSizeAndCountOfItsList) {
  const ListCase c = GetParam();
  const QImage img(kAssets + "/images/" + c.file);
  ASSERT_FALSE(img.isNull()) << c.file;
  EXPECT_EQ(img.width(), c.w * c.count) << c.file;
  EXPECT_EQ(img.height(), c.h) << c.file;
}

INSTANTIATE_TEST_SUITE_P(Assets, ImageListTest,
                         ::testing::Values(ListCase{"HexImages.png", 72, 72, HexPic::Count},
                                           ListCase{"UnitImages.png", 72, 72, UnitPic::Count},
                                           ListCase{"MyIcons.png", 60, 60, IconPic::Count},
                                           ListCase{"AniFlames.png", 72, 72, FlamePic::Count},
                                           ListCase{"HexMouseMask.png", 112, 72, 1},
                                           ListCase{"MyCursor.png", 32, 32, 1},
                                           ListCase{"icon64.png", 64, 64, 1},
                                           ListCase{"icon48.png", 48, 48, 1}),
                         [](const auto& p) {
                           std::string n = p.param.file;
                           n.erase(n.find('.'));
                           return n;
                         });

// Hex pictures ------------------------------------------------------------

class HexImagesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { strip_ = new QImage(loadImage("HexImages.png")); }
  static void TearDownTestSuite() {
    delete strip_;
    strip_ = nullptr;
  }
  QImage pic(int i) const { return cell(*strip_, i, 72, 72); }
  static QImage* strip_;
};
QImage* HexImagesTest::strip_ = nullptr;

// The terrain, building and ruin pictures of HexImages, and its markers.
std::vector<int> groundPictures() {
  using namespace HexPic;
  std::vector<int> ground = {Empty,    City,       Village,     Shrine, Fields,
                             CityRuin, ShrineRuin, VillageRuin, Tower};
  for (auto [first, count] : {std::pair{ClearFirst, ClearCount},
                              {HillsFirst, HillsCount},
                              {MountainsFirst, MountainsCount},
                              {WoodsFirst, WoodsCount},
                              {SwampFirst, SwampCount}})
    for (int i = first; i < first + count; ++i) ground.push_back(i);
  return ground;
}
const std::vector<int> kMarkers = {HexPic::Outline, HexPic::SelectMarker, HexPic::ReachMarker,
                                   HexPic::HitMarker, HexPic::NoMovesMarker};

// Every terrain, building and ruin picture replaces exactly the hexagon.
TEST_F(HexImagesTest, GroundPicturesAreOpaqueExactlyOverTheHexagon) {
  for (int i : groundPictures()) {
    const QImage img = pic(i);
    const int wrong =
        countIf(img, [](int x, int y, QRgb p) { return qAlpha(p) != (inHexagon(x, y) ? 255 : 0); });
    EXPECT_EQ(wrong, 0) << "HexImages " << i << " has pixels breaking the hexagon alpha rule";
  }
}

// Every index without a name is unused and stays empty.
TEST_F(HexImagesTest, IndicesNoRuleDrawsAreTransparent) {
  std::set<int> named(kMarkers.begin(), kMarkers.end());
  for (int i : groundPictures()) named.insert(i);
  EXPECT_EQ(named.size(), 47u);
  for (int i = 0; i < HexPic::Count; ++i)
    EXPECT_TRUE(named.count(i) > 0 || fullyTransparent(pic(i))) << "HexImages " << i;
}

TEST_F(HexImagesTest, MarkersStayInsideTheHexagon) {
  for (int i : kMarkers) {
    const QImage img = pic(i);
    EXPECT_EQ(countIf(img, [](int x, int y, QRgb p) { return !inHexagon(x, y) && qAlpha(p) != 0; }),
              0)
        << "HexImages " << i;
    EXPECT_GT(countIf(img, [](int, int, QRgb p) { return qAlpha(p) != 0; }), 0)
        << "HexImages " << i;
  }
}

TEST_F(HexImagesTest, MarkersLookAsTheirMeaningSays) {
  // Frames and outline lie along the rim and leave the middle clear.
  for (int i : {HexPic::Outline, HexPic::SelectMarker, HexPic::ReachMarker})
    EXPECT_EQ(qAlpha(pic(i).pixel(36, 36)), 0) << "HexImages " << i;
  const QRgb red = pic(HexPic::SelectMarker).pixel(36, 1),
             green = pic(HexPic::ReachMarker).pixel(36, 1);
  EXPECT_GT(qRed(red), 2 * qGreen(red));
  EXPECT_GT(qGreen(green), 2 * qRed(green));
  // The hit marker is opaque dark red over the whole hexagon.
  const QImage hit = pic(HexPic::HitMarker);
  EXPECT_EQ(countIf(hit, [](int x, int y, QRgb p) { return inHexagon(x, y) && qAlpha(p) != 255; }),
            0);
  EXPECT_GT(qRed(hit.pixel(36, 36)), 2 * qGreen(hit.pixel(36, 36)));
  // The veil darkens the whole hexagon without hiding it.
  const QImage veil = pic(HexPic::NoMovesMarker);
  EXPECT_EQ(countIf(veil,
                    [](int x, int y, QRgb p) {
                      return inHexagon(x, y) &&
                             (qAlpha(p) == 0 || qAlpha(p) == 255 || qGray(p) > 40);
                    }),
            0);
}

// Units, icons and animation frames ----------------------------------------

TEST(UnitImagesTest, NinePicturesInsideTheHexagonLeavingTheHitPointRowsFree) {
  const QImage strip = loadImage("UnitImages.png");
  EXPECT_TRUE(fullyTransparent(cell(strip, 0, 72, 72)));
  std::set<QByteArray> distinct;
  for (int i = UnitPic::Pikemen; i <= UnitPic::Workers; ++i) {
    const QImage img = cell(strip, i, 72, 72);
    EXPECT_GT(countIf(img, [](int, int, QRgb p) { return qAlpha(p) > 128; }), 300) << "unit " << i;
    EXPECT_EQ(countIf(img, [](int, int y, QRgb p) { return y >= 64 && qAlpha(p) != 0; }), 0)
        << "unit " << i;
    // Moving a unit redraws its old hex from the hexagon only: any pixel of
    // the picture outside it would stay behind on the map.
    EXPECT_EQ(countIf(img, [](int x, int y, QRgb p) { return !inHexagon(x, y) && qAlpha(p) != 0; }),
              0)
        << "unit " << i << " reaches outside the hexagon";
    distinct.insert(
        QByteArray(reinterpret_cast<const char*>(img.constBits()), int(img.sizeInBytes())));
  }
  EXPECT_EQ(distinct.size(), 9u);
}

TEST(MyIconsTest, TenDistinctOpaqueButtonFaces) {
  const QImage strip = loadImage("MyIcons.png");
  std::set<QByteArray> distinct;
  for (int i = 0; i < IconPic::Count; ++i) {
    const QImage img = cell(strip, i, 60, 60);
    EXPECT_EQ(countIf(img, [](int, int, QRgb p) { return qAlpha(p) != 255; }), 0) << "icon " << i;
    distinct.insert(
        QByteArray(reinterpret_cast<const char*>(img.constBits()), int(img.sizeInBytes())));
  }
  EXPECT_EQ(distinct.size(), size_t(IconPic::Count));
}

// Frames are only cleared by redrawing their own hex, so they must not reach
// outside its hexagon. Bolt frames are drawn 15 pixels below the hex origin.
TEST(AniFlamesTest, FramesExistAndStayInsideTheirHex) {
  const QImage strip = loadImage("AniFlames.png");
  for (int i = 0; i < FlamePic::Count; ++i) {
    const QImage img = cell(strip, i, 72, 72);
    const bool flame = i >= FlamePic::FlamesFirst && i <= FlamePic::FlamesLast,
               bolt = i >= FlamePic::BoltFirst && i <= FlamePic::BoltLast;
    if (!flame && !bolt) {
      EXPECT_TRUE(fullyTransparent(img)) << "frame " << i;
      continue;
    }
    const int dy = bolt ? 15 : 0;
    EXPECT_GT(countIf(img, [](int, int, QRgb p) { return qAlpha(p) > 0; }), 20) << "frame " << i;
    EXPECT_EQ(countIf(img, [dy](int x, int y,
                                QRgb p) { return qAlpha(p) != 0 && !inHexagon(x, y + dy); }),
              0)
        << "frame " << i;
  }
}

TEST(CursorAndIconTest, CursorTipIsItsHotSpot) {
  const QImage cursor = loadImage("MyCursor.png");
  EXPECT_EQ(qAlpha(cursor.pixel(1, 1)), 255);
  EXPECT_EQ(qAlpha(cursor.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(cursor.pixel(31, 31)), 0);
  const QImage big = loadImage("icon64.png"), small = loadImage("icon48.png");
  EXPECT_EQ(qAlpha(big.pixel(32, 32)), 255);
  EXPECT_EQ(qAlpha(small.pixel(24, 24)), 255);
}

// Hit-test mask --------------------------------------------------------------

enum Region { Centre, UpperLeft, UpperRight, LowerLeft, LowerRight };

QRgb regionColour(Region r) {
  // The table gives colours as $BBGGRR.
  auto bgr = [](uint32_t v) {
    return qRgb(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
  };
  switch (r) {
    case UpperLeft:
      return bgr(0x00FFFF);
    case UpperRight:
      return bgr(0x2C0ED9);
    case LowerLeft:
      return bgr(0xE1FF56);
    case LowerRight:
      return bgr(0xFF0E00);
    default:
      return qRgb(255, 255, 255);
  }
}

Region regionAt(int mx, int my) {
  if (my <= 35) {
    const int k = (my + 1) / 2;
    if (mx < 18 - k) return UpperLeft;
    if (mx >= 54 + k) return UpperRight;
    return Centre;
  }
  const int k = (my - 35) / 2;
  if (mx < k) return LowerLeft;
  if (mx >= 72 - k) return LowerRight;
  return Centre;
}

TEST(HexMouseMaskTest, EveryPixelHasItsRegionColour) {
  const QImage mask = loadImage("HexMouseMask.png");
  ASSERT_EQ(mask.size(), QSize(112, 72));
  int wrong = 0;
  for (int y = 0; y < 72; ++y)
    for (int x = 0; x < 112; ++x)
      if ((mask.pixel(x, y) | 0xFF000000u) != regionColour(regionAt(x, y)) ||
          qAlpha(mask.pixel(x, y)) != 255)
        ++wrong;
  EXPECT_EQ(wrong, 0);
}

TEST(HexMouseMaskTest, CentreRegionIsTheHexagonOfTheOddHex) {
  const QImage mask = loadImage("HexMouseMask.png");
  const QRgb white = regionColour(Centre);
  for (int y = 0; y < 72; ++y)
    for (int x = 0; x < 72; ++x)
      EXPECT_EQ((mask.pixel(x, y) | 0xFF000000u) == white, inHexagon(x, y)) << x << "," << y;
}

// Hex (column, row) found by reading the mask at a point of the map, with
// hexes off a 38 x 18 map answered as (0, 0). The tile's last row, below the
// mask, reads the mask's last row.
std::pair<int, int> hexAt(const QImage& mask, int px, int py) {
  const int t = px / 112, r = py / 73, mx = px % 112, my = std::min(py % 73, 71);
  const QRgb c = mask.pixel(mx, my) | 0xFF000000u;
  std::pair<int, int> hex{2 * t + 1, r + 1};
  if (c == regionColour(UpperLeft))
    hex = {2 * t, r};
  else if (c == regionColour(UpperRight))
    hex = {2 * t + 2, r};
  else if (c == regionColour(LowerLeft))
    hex = {2 * t, r + 1};
  else if (c == regionColour(LowerRight))
    hex = {2 * t + 2, r + 1};
  const bool valid = hex.first >= 1 && hex.first <= 38 && hex.second >= 1 && hex.second <= 18;
  return valid ? hex : std::pair{0, 0};
}

struct MaskPoint {
  int px, py;
  Region region;
  int hexX, hexY;
};

class MaskPointTest : public ::testing::TestWithParam<MaskPoint> {};

TEST_P(MaskPointTest, PointFindsItsHex) {
  const MaskPoint c = GetParam();
  const QImage mask = loadImage("HexMouseMask.png");
  EXPECT_EQ(mask.pixel(c.px % 112, std::min(c.py % 73, 71)) | 0xFF000000u, regionColour(c.region));
  EXPECT_EQ(hexAt(mask, c.px, c.py), std::make_pair(c.hexX, c.hexY));
}

INSTANTIATE_TEST_SUITE_P(
    MouseHexCases, MaskPointTest,
    ::testing::Values(MaskPoint{40, 40, Centre, 1, 1},       // inside the first hex
                      MaskPoint{100, 50, LowerRight, 2, 1},  // the even hex beside it
                      MaskPoint{130, 80, Centre, 3, 2},      // second tile row
                      MaskPoint{0, 0, UpperLeft, 0, 0},      // above the map
                      MaskPoint{100, 10, UpperRight, 0, 0},  // above the map
                      MaskPoint{2, 70, LowerLeft, 0, 0},     // left of the map
                      MaskPoint{114, 70, LowerLeft, 2, 1},   // next tile, lower left
                      MaskPoint{16, 1, UpperLeft, 0, 0},     // last yellow pixel of row 1
                      MaskPoint{71, 35, Centre, 1, 1},       // right corner of the hexagon
                      MaskPoint{72, 36, LowerRight, 2, 1},
                      MaskPoint{60, 72, LowerRight, 2, 1}));  // middle row of an even hex

// Sounds -----------------------------------------------------------------------

struct Wav {
  int format = 0, channels = 0, rate = 0, bits = 0;
  std::vector<int16_t> samples;
};

uint32_t le(const QByteArray& b, int at, int n) {
  uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | uint8_t(b[at + i]);
  return v;
}

// Parses a RIFF WAVE file chunk by chunk; returns false when it is malformed.
bool parseWav(const QByteArray& b, Wav& w) {
  if (b.size() < 12 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE") return false;
  if (le(b, 4, 4) + 8 != uint32_t(b.size())) return false;
  bool haveFmt = false, haveData = false;
  int at = 12;
  while (at + 8 <= b.size()) {
    const QByteArray id = b.mid(at, 4);
    const int size = int(le(b, at + 4, 4));
    const int body = at + 8;
    if (body + size > b.size()) return false;
    if (id == "fmt ") {
      w.format = int(le(b, body, 2));
      w.channels = int(le(b, body + 2, 2));
      w.rate = int(le(b, body + 4, 4));
      w.bits = int(le(b, body + 14, 2));
      haveFmt = true;
    } else if (id == "data") {
      for (int i = 0; i + 1 < size; i += 2) w.samples.push_back(int16_t(le(b, body + i, 2)));
      haveData = true;
    }
    at = body + size + (size & 1);
  }
  return haveFmt && haveData;
}

class SoundTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SoundTest, IsShortAudibleUnclippedPcm) {
  QFile f(kAssets + "/sounds/" + GetParam() + ".wav");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << GetParam();
  Wav w;
  ASSERT_TRUE(parseWav(f.readAll(), w)) << GetParam();
  EXPECT_EQ(w.format, 1);
  EXPECT_EQ(w.channels, 1);
  EXPECT_EQ(w.rate, 22050);
  EXPECT_EQ(w.bits, 16);
  ASSERT_FALSE(w.samples.empty());
  EXPECT_LT(w.samples.size(), 2u * 22050u);
  int peak = 0, clipped = 0;
  double energy = 0;
  for (int16_t s : w.samples) {
    peak = std::max(peak, std::abs(int(s)));
    if (s >= 32767 || s <= -32767) ++clipped;
    energy += double(s) * s;
  }
  EXPECT_EQ(clipped, 0);
  EXPECT_GT(peak, 23000) << "peak-normalised near -1 dBFS";
  EXPECT_LT(peak, 31500) << "headroom below full scale";
  EXPECT_GT(energy / double(w.samples.size()), 500.0 * 500.0) << "more than a single spike";
  // Starting and ending at silence, so playing or cutting it does not click.
  EXPECT_LT(std::abs(int(w.samples.front())), 200);
  EXPECT_LT(std::abs(int(w.samples.back())), 200);
}

INSTANTIATE_TEST_SUITE_P(AllSounds, SoundTest,
                         ::testing::Values("arrow", "cavattack", "demondam", "firerain",
                                           "humandeath", "march", "newturn", "panic", "ping",
                                           "popcentredam", "production", "shadowbolt", "shrinedam",
                                           "summondemon", "swords", "tada", "teleport", "workers",
                                           "zombie", "zombieinpain"),
                         [](const auto& p) { return std::string(p.param); });

}  // namespace
