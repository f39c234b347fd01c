// Overlays drawn over a hex (outline, selection and reach frames, hit flash,
// no-moves veil) and the hit-test mask. The frames follow the hexagon's own
// pixel rim, so they sit exactly on the terrain tile's edge.
#include <cmath>

#include "art.h"

namespace artgen {

namespace {

// Fills the hexagon by rim distance: colours[d] for pixels d steps inside
// the rim; deeper pixels take `inner`.
QImage byRimDistance(const std::vector<QColor>& colours, const QColor& inner) {
  QImage img(kCell, kCell, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) {
      const int d = hexRimDistance(x, y);
      if (d < 0) continue;
      const QColor c = d < int(colours.size()) ? colours[size_t(d)] : inner;
      img.setPixelColor(x, y, c);
    }
  return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

QImage outlineMarker() { return byRimDistance({QColor(14, 22, 10, 170)}, Qt::transparent); }

QImage frameMarker(const QColor& colour) {
  // Dark edge, bright core, soft inner glow: visible on light and dark terrain.
  return byRimDistance({scaled(colour, 0.45), colour, scaled(colour, 1.25),
                        withAlpha(scaled(colour, 1.3), 150), withAlpha(colour, 60)},
                       Qt::transparent);
}

QImage hitMarker() {
  QImage img(kCell, kCell, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) {
      if (!insideHex(x, y)) continue;
      const double r = std::hypot(x - 35.5, y - 35.5) / 40.0;
      QColor c = mix(QColor(168, 28, 20), QColor(96, 8, 8), r);
      c = scaled(c, 1.0 + (fbm(x / 6.0, y / 6.0, 53) - 0.5) * 0.25);
      img.setPixelColor(x, y, c);
    }
  return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage veilMarker() { return byRimDistance({}, QColor(0, 0, 0, 110)); }

QImage mouseMask() {
  // Region colours, given as $BBGGRR in the game's tables.
  const QRgb yellow = qRgb(0xFF, 0xFF, 0x00);  // $00FFFF, upper left
  const QRgb red = qRgb(0xD9, 0x0E, 0x2C);     // $2C0ED9, upper right
  const QRgb aqua = qRgb(0x56, 0xFF, 0xE1);    // $E1FF56, lower left
  const QRgb blue = qRgb(0x00, 0x0E, 0xFF);    // $FF0E00, lower right
  const QRgb white = qRgb(0xFF, 0xFF, 0xFF);   // centre
  QImage img(112, 72, QImage::Format_RGB32);
  for (int my = 0; my < 72; ++my)
    for (int mx = 0; mx < 112; ++mx) {
      QRgb c = white;
      if (my <= 35) {
        const int k = (my + 1) / 2;
        if (mx < 18 - k)
          c = yellow;
        else if (mx >= 54 + k)
          c = red;
      } else {
        const int k = (my - 35) / 2;
        if (mx < k)
          c = aqua;
        else if (mx >= 72 - k)
          c = blue;
      }
      img.setPixel(mx, my, c);
    }
  return img;
}

}  // namespace artgen
