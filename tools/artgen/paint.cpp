// Shared drawing helpers: hexagon, noise, colour arithmetic, tile finishing.
#include "paint.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace artgen {

// This is the SplitMix64 generator. The state advances by a fixed odd step and is then mixed, so a
// given seed always yields the same sequence, which keeps the generated art the same on every run.
uint64_t Rng::next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The top 53 bits are scaled by 2^-53, giving a value in [0, 1) that never reaches 1.
double Rng::uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }

double Rng::range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

// For n ≤ 0 it returns 0 without drawing a number, so the stream does not advance.
int Rng::below(int n) { return n <= 0 ? 0 : int(next() % uint64_t(n)); }

namespace {

// The coordinates and seed are multiplied by odd constants and combined with xor, then
// xorshift-multiply rounds spread the bits. Negative coordinates wrap through the unsigned
// conversion.
uint32_t hash3(int x, int y, uint32_t seed) {
  uint32_t h = uint32_t(x) * 0x8DA6B343u ^ uint32_t(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

double lattice(int x, int y, uint32_t seed) {
  // The low 24 bits are divided by 2^24 − 1, so the result covers [0, 1] with both ends included.
  return double(hash3(x, y, seed) & 0xFFFFFF) / 16777215.0;
}

// Smoothstep: 0 and 1 at the ends with zero slope, so cell borders leave no crease; 0.5 maps to
// 0.5.
double smooth(double t) { return t * t * (3.0 - 2.0 * t); }

}  // namespace

// The four corner values are blended with smoothed weights. floor, unlike truncation, picks the
// cell to the left for negative inputs: x = −0.3 gives x0 = −1 and fx = smooth(0.7) = 0.784.
double valueNoise(double x, double y, uint32_t seed) {
  const int x0 = int(std::floor(x));
  const int y0 = int(std::floor(y));
  const double fx = smooth(x - x0);
  const double fy = smooth(y - y0);
  const double a = lattice(x0, y0, seed), b = lattice(x0 + 1, y0, seed);
  const double c = lattice(x0, y0 + 1, seed), d = lattice(x0 + 1, y0 + 1, seed);
  return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

// Each octave halves the amplitude and scales the coordinates by 2.03 with an offset, so lattice
// points of different octaves don't line up. Dividing by the summed amplitudes (1.75 for three
// octaves) keeps the result in [0, 1].
double fbm(double x, double y, uint32_t seed, int octaves) {
  double sum = 0, amp = 1, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * valueNoise(x, y, seed + uint32_t(o) * 101u);
    norm += amp;
    amp *= 0.5;
    x = x * 2.03 + 17.1;
    y = y * 2.03 + 5.3;
  }
  return sum / norm;
}

double grain(int x, int y, uint32_t seed) {
  // Per-pixel noise in [0, 1). The xor on the seed keeps it apart from the lattice values of the
  // same seed.
  return double(hash3(x, y, seed ^ 0xA5A5u) & 0xFFFF) / 65536.0;
}

// Rows 0..35 widen by one pixel per side every two rows, and rows 36..71 narrow back. Row 0 spans
// x 18..53, row 35 spans 0..71 and row 71 spans 18..53 again. Pixels outside the 72×72 cell are
// outside.
bool insideHex(int px, int py) {
  if (px < 0 || py < 0 || px >= kCell || py >= kCell) return false;
  if (py <= 35) {
    const int k = (py + 1) / 2;
    return px >= 18 - k && px < 54 + k;
  }
  const int k = (py - 35) / 2;
  return px >= k && px < 72 - k;
}

// The function searches ever larger squares around the pixel for one that lies outside the hex and
// returns the square's radius minus one. A rim pixel such as (36,0) gives 0, because (36,−1) lies
// outside. Pixels more than seven steps in all get 8.
int hexRimDistance(int px, int py) {
  if (!insideHex(px, py)) return -1;
  for (int r = 1; r < 8; ++r)
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx)
        if (!insideHex(px + dx, py + dy)) return r - 1;
  return 8;
}

QPainterPath hexPath(double inset) {
  // Corners of the hexagon in pixel-edge coordinates, clockwise.
  const std::array<QPointF, 6> v = {QPointF(18, 0),  QPointF(54, 0),  QPointF(72, 36),
                                    QPointF(54, 72), QPointF(18, 72), QPointF(0, 36)};
  // Move every edge inwards along its normal and intersect neighbouring edges.
  std::array<QPointF, 6> a{}, d{};
  for (int i = 0; i < 6; ++i) {
    const QPointF p = v[i], q = v[(i + 1) % 6];
    QPointF dir = q - p;
    const double len = std::hypot(dir.x(), dir.y());
    dir /= len;
    // For the first edge, from (18,0) to (54,0), dir is (1,0) and the normal is (0,1), pointing
    // down into the hex.
    const QPointF normal(-dir.y(), dir.x());  // points inwards for clockwise order on screen
    a[i] = p + normal * inset;
    d[i] = dir;
  }
  QPainterPath path;
  for (int i = 0; i < 6; ++i) {
    const int j = (i + 5) % 6;  // edge before vertex i
    // Solve a[j] + s d[j] = a[i] + t d[i].
    const double det = d[j].x() * (-d[i].y()) - d[j].y() * (-d[i].x());
    const QPointF w = a[i] - a[j];
    const double s = (w.x() * (-d[i].y()) - w.y() * (-d[i].x())) / det;
    const QPointF corner = a[j] + d[j] * s;
    if (i == 0)
      path.moveTo(corner);
    else
      path.lineTo(corner);
  }
  path.closeSubpath();
  return path;
}

QColor mix(const QColor& a, const QColor& b, double t) {
  // t is clamped, so values past 0 or 1 give the end colours. Alpha is blended along with the
  // colour.
  t = std::clamp(t, 0.0, 1.0);
  return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                          float(a.greenF() + (b.greenF() - a.greenF()) * t),
                          float(a.blueF() + (b.blueF() - a.blueF()) * t),
                          float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor scaled(const QColor& c, double f) {
  // Each channel is rounded and clamped, so brightening saturates; 214 × 1.25 gives 255. Alpha is
  // left as it was.
  auto ch = [f](int v) { return std::clamp(int(std::lround(v * f)), 0, 255); };
  return QColor(ch(c.red()), ch(c.green()), ch(c.blue()), c.alpha());
}

QColor withAlpha(const QColor& c, int alpha) {
  QColor r = c;
  r.setAlpha(alpha);
  return r;
}

QImage blankImage(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

void prepare(QPainter& p) { p.setRenderHint(QPainter::Antialiasing, true); }

void paintGround(QImage& img, const Ground& g) {
  for (int y = 0; y < img.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      const double n = fbm(x / g.featureSize, y / g.featureSize, g.seed);
      // Noise at 0.3 or below gives `dark`, at 0.7 or above `light`, and 0.5 the halfway colour.
      // The grain then scales the brightness by up to ±grainAmount, and every pixel is written
      // opaque.
      const double t = std::clamp((n - 0.3) / 0.4, 0.0, 1.0);
      QColor c = mix(g.dark, g.light, t);
      const double gr = 1.0 + (grain(x, y, g.seed) - 0.5) * 2.0 * g.grainAmount;
      c = scaled(c, gr);
      line[x] = qRgba(c.red(), c.green(), c.blue(), 255);
    }
  }
}

void reliefShade(QImage& img, const std::function<double(double, double)>& height,
                 const QColor& top, double topHeight) {
  // Light comes from the upper left and above. Dividing lambert by lz/norm makes flat ground come
  // out at exactly 1.0, and slopes are clamped to 0.6..1.3.
  const double lx = -0.55, ly = -0.65, lz = 0.75;
  const double norm = std::sqrt(lx * lx + ly * ly + lz * lz);
  for (int y = 0; y < img.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      const double h = height(x, y);
      // Central differences call `height` one pixel outside the image, so the function must accept
      // x and y from −1 to the size.
      const double gx = (height(x + 1, y) - height(x - 1, y)) / 2;
      const double gy = (height(x, y + 1) - height(x, y - 1)) / 2;
      const double nl = std::sqrt(gx * gx + gy * gy + 1);
      const double lambert = (-gx * lx - gy * ly + lz) / (nl * norm);
      const double f = std::clamp(0.35 + 0.65 * lambert / (lz / norm), 0.6, 1.3);
      // The pixel already in the image is the base colour, so the ground must be painted first. It
      // is mixed toward `top` by up to 45% as h reaches topHeight.
      QColor c = mix(QColor::fromRgb(line[x]), top, std::clamp(h / topHeight, 0.0, 1.0) * 0.45);
      c = scaled(c, f);
      line[x] = qRgba(c.red(), c.green(), c.blue(), 255);
    }
  }
}

void finishTile(QImage& img) {
  for (int y = 0; y < kCell; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < kCell; ++x) {
      if (!insideHex(x, y)) {
        line[x] = 0;
        continue;
      }
      // Everything inside is made opaque: whatever was drawn sits on the
      // ground, and a half-covered pixel would let the map show through.
      const QRgb px = line[x];
      const int a = qAlpha(px);
      // Premultiplied channels are divided by alpha to recover the colour; a fully transparent
      // pixel becomes black.
      double r = a ? qRed(px) * 255.0 / a : 0, gr = a ? qGreen(px) * 255.0 / a : 0,
             b = a ? qBlue(px) * 255.0 / a : 0;
      // The light falls off across the tile, from 1.08 at (0,0) to about 0.92 at (71,71).
      double f = 1.0 + 0.08 * ((36.0 - x) + (36.0 - y)) / 72.0;
      const int d = hexRimDistance(x, y);
      const bool upperLeft = (x + y) < 72;
      static const double rimLight[] = {0.80, 0.92, 0.97};
      static const double rimDark[] = {0.62, 0.80, 0.92};
      // The three outermost rings form a bevel: the upper-left half is lightened by 0.80, 0.92 and
      // 0.97, the lower-right half darkened by 0.62, 0.80 and 0.92.
      if (d < 3) f *= upperLeft ? rimLight[d] : rimDark[d];
      auto ch = [f](double v) { return std::clamp(int(std::lround(v * f)), 0, 255); };
      line[x] = qRgba(ch(r), ch(gr), ch(b), 255);
    }
  }
}

void clipToHex(QImage& img, int dy) {
  for (int y = 0; y < img.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x)
      if (!insideHex(x, y + dy)) line[x] = 0;
  }
}

void outlineSprite(QImage& img, const QColor& outline, int alphaThreshold) {
  // Edges are found on a copy, so outline pixels already drawn never count as solid for their
  // neighbours, and the outline stays one pixel thick.
  const QImage src = img.copy();
  auto alphaAt = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= src.width() || y >= src.height()) return 0;
    return qAlpha(src.pixel(x, y));
  };
  QPainter p(&img);
  // DestinationOver puts the outline behind any part-transparent pixel already there instead of
  // covering it.
  p.setCompositionMode(QPainter::CompositionMode_DestinationOver);
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) {
      if (alphaAt(x, y) >= alphaThreshold) continue;
      const bool edge = alphaAt(x - 1, y) >= alphaThreshold ||
                        alphaAt(x + 1, y) >= alphaThreshold ||
                        alphaAt(x, y - 1) >= alphaThreshold || alphaAt(x, y + 1) >= alphaThreshold;
      if (edge) p.fillRect(QRect(x, y, 1, 1), outline);
    }
}

QImage imageStrip(const std::vector<QImage>& pics, int w, int h) {
  QImage out(w * int(pics.size()), h, QImage::Format_ARGB32);
  out.fill(Qt::transparent);
  QPainter p(&out);
  // Source mode copies pixels with their alpha instead of blending; a null picture leaves its cell
  // transparent.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  for (size_t i = 0; i < pics.size(); ++i)
    if (!pics[i].isNull()) p.drawImage(int(i) * w, 0, pics[i]);
  return out;
}

QBrush litBrush(const QColor& base, const QRectF& r, double light, double dark) {
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0.0, scaled(base, light));
  g.setColorAt(0.45, base);
  g.setColorAt(1.0, scaled(base, dark));
  return QBrush(g);
}

QBrush roundBrush(const QColor& base, const QPointF& centre, double radius, double light,
                  double dark) {
  // The focal point sits up and to the left of the centre, 0.4 and 0.45 of the radius away, so the
  // highlight falls there.
  QRadialGradient g(centre, radius, centre + QPointF(-radius * 0.4, -radius * 0.45));
  g.setColorAt(0.0, scaled(base, light));
  g.setColorAt(0.55, base);
  g.setColorAt(1.0, scaled(base, dark));
  return QBrush(g);
}

void stroke(QPainter& p, QPointF a, QPointF b, double width, const QColor& c) {
  // Save and restore keep this pen from staying on the caller's painter.
  p.save();
  p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(a, b);
  p.restore();
}

}  // namespace artgen
