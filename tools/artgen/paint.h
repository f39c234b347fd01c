// Shared drawing helpers of the art generator: the hexagon, a seeded random
// source, value noise, colour arithmetic, tile finishing and sprite outlines.
// Everything here is deterministic so that regenerating gives the same bytes.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <cstdint>
#include <functional>
#include <vector>

namespace artgen {

constexpr int kCell = 72;  // every map picture is a 72 x 72 cell

// splitmix64: tiny, fast and identical on every platform, unlike the
// standard distributions whose output depends on the library.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}
  uint64_t next();
  double uniform();                    // [0, 1)
  double range(double lo, double hi);  // [lo, hi)
  int below(int n);                    // 0 .. n-1
  bool chance(double p) { return uniform() < p; }

 private:
  uint64_t state_;
};

// Smooth value noise in [0, 1] and its fractal sum (also in [0, 1]).
double valueNoise(double x, double y, uint32_t seed);
double fbm(double x, double y, uint32_t seed, int octaves = 4);
// Per-pixel hash in [0, 1): fine grain that does not blur.
double grain(int x, int y, uint32_t seed);

// The pixels of the flat-topped hexagon inside its cell: top edge row 0 and
// bottom edge row 71 span columns 18..53, the side corners lie at rows 35 and
// 36. This is also the centre region of the hit-test mask.
bool insideHex(int px, int py);
// Steps from (px, py) to the nearest pixel outside the hexagon (0 on the rim).
int hexRimDistance(int px, int py);
// The hexagon as a polygon, shrunk by `inset` pixels, in cell coordinates.
QPainterPath hexPath(double inset = 0.0);

// Colour arithmetic.
QColor mix(const QColor& a, const QColor& b, double t);
QColor scaled(const QColor& c, double f);  // brightness factor, clamped
QColor withAlpha(const QColor& c, int alpha);

// A transparent ARGB image.
QImage blankImage(int w, int h);
// A painter with antialiasing on, the way every picture is drawn.
void prepare(QPainter& p);

// Ground texture: per pixel a blend of `dark`..`light` picked by fractal noise
// at the given feature size, with fine grain on top. Fills the whole image.
struct Ground {
  QColor dark;
  QColor light;
  double featureSize = 14.0;
  double grainAmount = 0.06;
  uint32_t seed = 1;
};
void paintGround(QImage& img, const Ground& g);

// Relief shading of a height field, light from the upper left: multiplies
// the image by the light falling on each slope and tints high ground
// towards `top` (full tint at `topHeight`).
void reliefShade(QImage& img, const std::function<double(double, double)>& height,
                 const QColor& top, double topHeight);

// Finishes a terrain, building or ruin tile: light from the upper left, a
// darker rim so neighbouring tiles read as separate hexes, then the hard
// hexagon alpha (255 inside, 0 outside).
void finishTile(QImage& img);
// Makes every pixel outside the hexagon fully transparent, leaving the
// inside as it is (used for markers and effect frames).
void clipToHex(QImage& img, int dy = 0);

// Gives a sprite a one-pixel dark outline around its opaque parts; this keeps
// units readable on any terrain.
void outlineSprite(QImage& img, const QColor& outline, int alphaThreshold = 96);

// Places the pictures side by side in one row.
QImage imageStrip(const std::vector<QImage>& pics, int w, int h);

// Linear gradient from a lit to a shaded version of `base` across `r`, light
// coming from the upper left.
QBrush litBrush(const QColor& base, const QRectF& r, double light = 1.3, double dark = 0.7);
// Radial version for round things (crowns of trees, heads, boulders).
QBrush roundBrush(const QColor& base, const QPointF& centre, double radius, double light = 1.35,
                  double dark = 0.65);

// Draws a thick stroke with round caps from a to b.
void stroke(QPainter& p, QPointF a, QPointF b, double width, const QColor& c);

}  // namespace artgen
