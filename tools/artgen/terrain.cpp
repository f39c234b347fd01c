// Natural terrain tiles. Variants of one terrain share palette and motifs and
// differ in layout, so the map does not repeat visibly yet reads at a glance.
#include <algorithm>
#include <cmath>

#include "art.h"

namespace artgen {

namespace {

// A random point well inside the hexagon (at least `margin` pixels from the rim).
QPointF pointInHex(Rng& rng, int margin) {
  // Rejection sampling: a whole-pixel cell is drawn and kept only when hexRimDistance puts it at
  // least margin pixels from the rim, then sub-pixel jitter from rng.uniform is added. Rejected
  // tries still draw from rng, so the number of failures changes every later random value of the
  // tile.
  for (int tries = 0; tries < 200; ++tries) {
    const int x = int(rng.range(0, kCell)), y = int(rng.range(0, kCell));
    if (hexRimDistance(x, y) >= margin) return QPointF(x + rng.uniform(), y + rng.uniform());
  }
  // After 200 rejected tries the fixed point (36, 36) is returned, so the loop is bounded and
  // callers always get a point. It is the same point meadowGround and towerTile use as the middle
  // of the tile.
  return QPointF(36, 36);
}

// Every terrain tile starts here: a blank kCell by kCell image, painted by paintGround from the
// Ground value that each caller builds in place.
QImage groundTile(const Ground& g) {
  QImage img = blankImage(kCell, kCell);
  paintGround(img, g);
  return img;
}

// Soft round daubs of jittered colour: gives flat ground a painted look.
void daubs(QPainter& p, Rng& rng, int count, const QColor& base, double jitter, double rMin,
           double rMax, int alpha) {
  // save and restore keep the NoPen and brush settings from leaking into the caller's later
  // drawing.
  p.save();
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const QPointF c = pointInHex(rng, 0);
    const double r = rng.range(rMin, rMax);
    // Brightness is scaled by a factor in 1 ± jitter; jitter 0.18 gives 0.82 to 1.18. Each daub is
    // r wide and r times 0.55 to 0.9 tall, so daubs are always wider than tall.
    QColor col = scaled(base, 1.0 + rng.range(-jitter, jitter));
    p.setBrush(withAlpha(col, alpha));
    p.drawEllipse(c, r, r * rng.range(0.55, 0.9));
  }
  p.restore();
}

// A translucent black copy shifted 0.8 px down and right is the pebble's shadow. The stone is
// drawn over it with roundBrush, and both ellipses are 70 % as tall as they are wide.
void pebble(QPainter& p, QPointF c, double r, const QColor& stone) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawEllipse(c + QPointF(0.8, 0.8), r, r * 0.7);
  p.setBrush(roundBrush(stone, c, r));
  p.drawEllipse(c, r, r * 0.7);
  p.restore();
}

// Draws from no Rng, so scattering flowers does not shift the random sequence. The pale 0.5 px
// disc sits on top of the 1.2 px petal disc.
void flower(QPainter& p, QPointF c, const QColor& petal) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(petal);
  p.drawEllipse(c, 1.2, 1.2);
  p.setBrush(QColor(250, 240, 170));
  p.drawEllipse(c, 0.5, 0.5);
  p.restore();
}

// A rocky peak: lit west face, shaded east face, a snow cap and scree.
void peak(QPainter& p, QPointF base, double w, double h, Rng& rng) {
  // The summit wanders sideways by up to 8 % of w. The feet span the full width w at base.y, and
  // ridgeFoot, a little right of centre, is where the two faces meet on the ground.
  const QPointF top(base.x() + rng.range(-w * 0.08, w * 0.08), base.y() - h);
  const QPointF left(base.x() - w / 2, base.y()), right(base.x() + w / 2, base.y());
  const QPointF ridgeFoot(base.x() + w * 0.08, base.y());
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 18, 12, 80));
  // The ground shadow is drawn before either face and is offset right, so it falls away from the
  // lit west side.
  p.drawEllipse(QPointF(base.x() + w * 0.15, base.y()), w * 0.55, 3.5);

  // The lit and dark faces share ridgeFoot and the vertex at (base.x − 0.02w, base.y − 0.55h), so
  // the two paths meet along one ridge line with no gap between them.
  QPainterPath lit;
  lit.moveTo(left);
  lit.lineTo(base.x() - w * 0.3, base.y() - h * 0.35);
  lit.lineTo(base.x() - w * 0.18, base.y() - h * 0.5);
  lit.lineTo(top);
  lit.lineTo(base.x() - w * 0.02, base.y() - h * 0.55);
  lit.lineTo(ridgeFoot);
  lit.closeSubpath();
  // The gradient runs from the summit to the left foot: pale near the top, darkening toward the
  // ground.
  QLinearGradient gl(top, left);
  gl.setColorAt(0, QColor(196, 188, 170));
  gl.setColorAt(1, QColor(132, 122, 102));
  p.setBrush(gl);
  p.drawPath(lit);

  QPainterPath dark;
  dark.moveTo(top);
  dark.lineTo(base.x() + w * 0.2, base.y() - h * 0.55);
  dark.lineTo(base.x() + w * 0.32, base.y() - h * 0.3);
  dark.lineTo(right);
  dark.lineTo(ridgeFoot);
  dark.lineTo(base.x() - w * 0.02, base.y() - h * 0.55);
  dark.closeSubpath();
  QLinearGradient gd(top, right);
  gd.setColorAt(0, QColor(110, 104, 98));
  gd.setColorAt(1, QColor(70, 66, 60));
  p.setBrush(gd);
  p.drawPath(dark);

  // Snow cap with a ragged lower edge.
  QPainterPath snow;
  // The cap is 32 % of h deep, and its lowest ragged vertex reaches 1.05 of that. For h = 52, sh
  // is 16.64 and the cap ends about 17.5 px below the summit.
  const double sh = h * 0.32;
  snow.moveTo(top);
  snow.lineTo(top.x() + w * 0.16, top.y() + sh * 0.9);
  snow.lineTo(top.x() + w * 0.07, top.y() + sh * 0.7);
  snow.lineTo(top.x() + w * 0.0, top.y() + sh * 1.05);
  snow.lineTo(top.x() - w * 0.07, top.y() + sh * 0.65);
  snow.lineTo(top.x() - w * 0.14, top.y() + sh * 0.95);
  snow.closeSubpath();
  QLinearGradient gs(top, top + QPointF(w * 0.15, sh));
  gs.setColorAt(0, QColor(250, 250, 252));
  gs.setColorAt(1, QColor(196, 204, 218));
  p.setBrush(gs);
  p.drawPath(snow);

  // Rock strata and gullies running down both faces.
  p.setClipPath(lit.united(dark));
  for (int i = 0; i < 26; ++i) {
    // t starts at 0.3, about where the snow cap ends (0.32h to 0.336h below the summit), so most
    // strata fall on bare rock.
    const double t = rng.range(0.3, 1.0);  // 0 at the summit, 1 at the foot
    // The sign of side picks the face. Negative strokes lie on the west face, run down and left,
    // and are lighter. Positive ones lie on the east face, run down and right, and are darker.
    // Their sideways spread grows with t, following the faces as they widen.
    const double side = rng.range(-1.0, 1.0);
    const QPointF a(top.x() + side * w * 0.5 * t, top.y() + h * t);
    const QPointF run = side < 0 ? QPointF(-2.5, 4.5) : QPointF(2.5, 4.5);
    const QColor c = side < 0 ? QColor(90, 82, 70, 120) : QColor(40, 38, 34, 120);
    p.setPen(QPen(c, 0.8));
    p.drawLine(a, a + run * rng.range(0.6, 1.4));
  }
  p.setClipping(false);
  // Scree at the foot.
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 10; ++i) {
    // darker() with a factor under 100 lightens, so the scree ranges from slightly lighter to
    // clearly darker than the base stone colour.
    p.setBrush(QColor(150, 142, 126).darker(90 + rng.below(50)));
    p.drawEllipse(
        QPointF(base.x() + rng.range(-w * 0.45, w * 0.45), base.y() + rng.range(-1.5, 1.5)),
        rng.range(0.8, 1.6), rng.range(0.6, 1.1));
  }
  p.restore();
}

// A broadleaf tree seen from above at a slant: clustered crown over a short trunk.
void broadleaf(QPainter& p, QPointF c, double r, Rng& rng, const QColor& leaf) {
  // The shadow falls down and right. The trunk runs from 0.3r to r below the centre and is at
  // least 1.5 px wide; the crown drawn afterwards hides its top.
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(10, 25, 8, 90));
  p.drawEllipse(c + QPointF(r * 0.45, r * 0.75), r * 1.05, r * 0.6);
  stroke(p, c + QPointF(0, r * 0.3), c + QPointF(0, r * 1.0), std::max(1.5, r * 0.3),
         QColor(82, 58, 34));
  const int lobes = 4 + rng.below(3);
  for (int i = 0; i < lobes; ++i) {
    // Lobes are spaced evenly around a flattened ring (0.45r across, 0.35r deep, lifted by 0.1r)
    // with ±0.3 rad jitter. They are drawn at 85 % brightness, so the central crown painted last
    // stands out over them.
    const double a = (i * 2.0 * M_PI) / lobes + rng.range(-0.3, 0.3);
    const QPointF lc = c + QPointF(std::cos(a) * r * 0.45, std::sin(a) * r * 0.35 - r * 0.1);
    const double lr = r * rng.range(0.5, 0.65);
    p.setBrush(roundBrush(scaled(leaf, 0.85), lc, lr, 1.2, 0.6));
    p.drawEllipse(lc, lr, lr);
  }
  // The top crown is shifted up and left, toward the light, and its gradient centre moves with it.
  p.setBrush(roundBrush(leaf, c - QPointF(r * 0.12, r * 0.22), r * 0.62, 1.45, 0.75));
  p.drawEllipse(c - QPointF(r * 0.12, r * 0.22), r * 0.6, r * 0.55);
  p.restore();
}

// A fir: stacked triangular tiers, darker and bluer than the broadleaves.
void conifer(QPainter& p, QPointF foot, double h, const QColor& needle) {
  // foot is the ground point under the trunk and h the full height. The shadow and trunk come
  // first so the tiers cover them.
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(10, 25, 8, 90));
  p.drawEllipse(foot + QPointF(h * 0.22, 0), h * 0.3, h * 0.1);
  stroke(p, foot, foot - QPointF(0, h * 0.25), std::max(1.5, h * 0.08), QColor(74, 52, 30));
  const double w = h * 0.6;
  for (int tier = 0; tier < 3; ++tier) {
    // Tiers are drawn bottom up. Each base is 0.24h higher, each tier is 24 % narrower and 0.46h
    // tall, so neighbouring tiers overlap by 0.22h. For h = 18, w is 10.8, the bottom tier spans
    // 2.16 to 10.44 px above foot, and the top tier is 5.6 px wide and peaks 19.08 px above foot.
    const double bottom = foot.y() - h * (0.12 + tier * 0.24);
    const double tw = w * (1.0 - tier * 0.24);
    const double top = bottom - h * 0.46;
    QPainterPath t;
    t.moveTo(foot.x() - tw / 2, bottom);
    // The hem sags 2 px in a curve, so each tier reads as rounded rather than as a flat-based
    // triangle.
    t.quadTo(foot.x(), bottom + 2, foot.x() + tw / 2, bottom);
    t.lineTo(foot.x(), top);
    t.closeSubpath();
    // The diagonal gradient is brightest at the tier's upper left, matching the light on the other
    // motifs.
    QLinearGradient g(QPointF(foot.x() - tw / 2, top), QPointF(foot.x() + tw / 2, bottom));
    g.setColorAt(0, scaled(needle, 1.45));
    g.setColorAt(0.45, needle);
    g.setColorAt(1, scaled(needle, 0.6));
    p.setBrush(g);
    p.drawPath(t);
  }
  p.restore();
}

}  // namespace

// Defined outside the anonymous namespace, so other files can call it. Each tuft stands at least 3
// px inside the rim, and all its blades share one random tint.
void grassTufts(QPainter& p, Rng& rng, int count, const QColor& base) {
  p.save();
  for (int i = 0; i < count; ++i) {
    const QPointF b = pointInHex(rng, 3);
    const QColor c = scaled(base, rng.range(0.7, 1.3));
    const int blades = 3 + rng.below(3);
    for (int k = 0; k < blades; ++k) {
      // Blades fan out from the tuft's centre: for 4 blades the offsets before jitter are −1.8,
      // −0.9, 0 and 0.9. The foot sits at 0.3·dx and the tip at 1.2·dx, 2.5 to 4.5 px up, so the
      // blades splay outward from a narrow base.
      const double dx = (k - blades / 2.0) * 0.9 + rng.range(-0.4, 0.4);
      QPainterPath blade;
      blade.moveTo(b + QPointF(dx * 0.3, 0));
      blade.quadTo(b + QPointF(dx * 0.6, -2), b + QPointF(dx * 1.2, -rng.range(2.5, 4.5)));
      p.setPen(QPen(withAlpha(c, 200), 0.8, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      p.drawPath(blade);
    }
  }
  p.restore();
}

// Unlike the other tile builders it does not call finishTile. towerTile draws on top of the result
// and finishes it afterwards.
QImage meadowGround(uint32_t seed, bool scorched) {
  QImage img = groundTile({QColor(86, 112, 50), QColor(140, 154, 80), 13.0, 0.05, seed});
  QPainter p(&img);
  prepare(p);
  // rng starts from the same seed as the ground. The order of daubs, tufts, soot and ash fixes
  // which random values each one gets, so reordering or resizing any step changes every later one.
  Rng rng(seed);
  daubs(p, rng, 40, QColor(112, 138, 62), 0.18, 2.0, 5.0, 70);
  grassTufts(p, rng, 14, QColor(70, 100, 40));
  if (scorched) {
    // Soot and ash spread from the burnt building in the middle.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 26; ++i) {
      // Soot blobs cluster within ±22 by ±16 px of (36, 38). Each radial gradient fades to fully
      // transparent at its radius, so overlapping blobs darken smoothly without visible edges.
      const QPointF c(36 + rng.range(-22, 22), 38 + rng.range(-16, 16));
      const double r = rng.range(4, 10);
      QRadialGradient g(c, r);
      g.setColorAt(0, QColor(30, 24, 18, 150));
      g.setColorAt(1, QColor(30, 24, 18, 0));
      p.setBrush(g);
      p.drawEllipse(c, r, r);
    }
    // Ash specks: small, pale, translucent ellipses scattered over a slightly smaller area than
    // the soot.
    for (int i = 0; i < 30; ++i) {
      p.setBrush(QColor(150, 140, 128, 120));
      p.drawEllipse(QPointF(36 + rng.range(-20, 20), 38 + rng.range(-14, 14)), 0.8, 0.6);
    }
  }
  return img;
}

QImage emptyTile() {
  // Unknown ground: dull, colourless and featureless on purpose.
  QImage img = groundTile({QColor(58, 58, 56), QColor(92, 90, 84), 9.0, 0.05, 900});
  QPainter p(&img);
  prepare(p);
  Rng rng(901);
  daubs(p, rng, 20, QColor(110, 108, 100), 0.1, 3.0, 8.0, 30);
  // The painter is ended before finishTile works on the image.
  p.end();
  finishTile(img);
  return img;
}

QImage clearTile(int variant) {
  // Each variant gets its own seed; variant 2 uses 114. The ground's third value also cycles with
  // variant % 3.
  const uint32_t seed = 100 + uint32_t(variant) * 7;
  QImage img =
      groundTile({QColor(86, 112, 50), QColor(140, 154, 80), 12.0 + variant % 3, 0.05, seed});
  QPainter p(&img);
  prepare(p);
  Rng rng(seed);
  daubs(p, rng, 45, QColor(120, 138, 66), 0.2, 2.0, 5.5, 70);
  daubs(p, rng, 8, QColor(150, 146, 84), 0.1, 3.0, 6.0, 45);  // sun-dried patches
  // A bare patch of earth on some variants.
  if (variant % 3 == 1) {
    const QPointF c = pointInHex(rng, 14);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
      p.setBrush(QColor(136, 118, 76, 110));
      p.drawEllipse(c + QPointF(rng.range(-6, 6), rng.range(-3, 3)), rng.range(2.5, 5),
                    rng.range(1.5, 3));
    }
  }
  // The tuft count grows by two per variant; variant 3 draws 20 tufts.
  grassTufts(p, rng, 14 + variant * 2, QColor(70, 100, 40));
  // Variants with variant % 4 == 2 get 5 pebbles, other odd variants get 1, and other even ones
  // get none. Variant 2 gets 5, variant 3 gets 1 and variant 4 gets 0.
  const int pebbles = (variant % 4 == 2) ? 5 : variant % 2;
  for (int i = 0; i < pebbles; ++i)
    pebble(p, pointInHex(rng, 5), rng.range(1.2, 2.4), QColor(150, 146, 134));
  static const QColor petals[] = {QColor(238, 226, 120), QColor(236, 236, 240),
                                  QColor(214, 132, 168), QColor(150, 160, 230)};
  // Even variants get 6 + variant flowers and odd ones get 2, all in one colour chosen by variant
  // % 4. Variant 4 draws 10 flowers in the first petal colour.
  const int flowers = (variant % 2 == 0) ? 6 + variant : 2;
  const QColor petal = petals[variant % 4];
  for (int i = 0; i < flowers; ++i) flower(p, pointInHex(rng, 4), petal);
  p.end();
  finishTile(img);
  return img;
}

// A grassy hump standing on `baseY`: painted per pixel from the ground below
// it, lit from the left, with a bright crest and a base that fades into the
// surrounding grass instead of ending in a hard line.
void hillMound(QImage& img, double cx, double baseY, double w, double h) {
  // Rows run from one above the hump's top down to baseY, clamped to the image. Pixels are written
  // straight into the scanlines, so no QPainter may be active on img; hillsTile ends its painter
  // around each call.
  for (int y = std::max(0, int(baseY - h) - 1); y < std::min(kCell, int(baseY) + 1); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < kCell; ++x) {
      // u is −1 at the hump's left end and +1 at its right end. Columns outside that range are
      // skipped.
      const double u = (x + 0.5 - cx) / (w / 2);
      if (std::abs(u) >= 1) continue;
      // The silhouette is a half-ellipse scaled by (1 − 0.15u). At u = 0 the top is h above baseY,
      // at u = 0.5 about 0.80h, and at u = −0.5 about 0.93h.
      const double top =
          baseY - h * std::sqrt(1 - u * u) * (1 - 0.15 * u);  // slightly steeper on the right
      const double depth = y + 0.5 - top;                     // pixels below the silhouette
      // Pixels more than half a pixel above the silhouette keep the ground. edge then ramps from 0
      // to 1 over one pixel, giving an antialiased outline.
      if (depth < -0.5) continue;
      const double edge = std::clamp(depth + 0.5, 0.0, 1.0);  // antialiased crest
      // fade is 0 at baseY and reaches 1 at 45 % of h above it. The smoothstep in the final blend
      // turns it into an S-curve, so for h = 20 a pixel 4.5 px above the base is half hill, half
      // ground.
      const double fade = std::clamp((baseY - y) / (h * 0.45), 0.0, 1.0);
      // Brightness falls linearly from 1.3 at the left end to 0.68 at the right end (0.99 in the
      // middle), lighting the hump from the left.
      double light = 1.3 - 0.62 * (u + 1) / 2;
      // Within 2.5 px below the silhouette, where u < 0.3, up to 0.18 of extra light is added,
      // strongest right at the edge.
      if (depth < 2.5 && u < 0.3) light += 0.18 * (1 - depth / 2.5);  // sunlit crest
      const QColor under = QColor::fromRgb(line[x]);
      // The hill colour is the pixel underneath pulled 40 % toward a dry-grass tint. The ground's
      // texture, and any shadow already painted there, therefore show through.
      QColor c = scaled(mix(under, QColor(164, 152, 84), 0.4), light);
      if (depth < 1.2 && u >= 0.3) c = scaled(c, 0.8);  // crest line on the shaded side
      c = mix(under, c, edge * fade * fade * (3 - 2 * fade));
      // The output is always opaque, whatever the blend.
      line[x] = qRgba(c.red(), c.green(), c.blue(), 255);
    }
  }
}

QImage hillsTile(int variant) {
  // The seed is 200 + 13 × variant. The layout is chosen by variant modulo the six layouts, and
  // mounds are drawn in list order, later ones over earlier ones.
  const uint32_t seed = 200 + uint32_t(variant) * 13;
  QImage img = groundTile({QColor(100, 110, 52), QColor(146, 146, 78), 12.0, 0.05, seed});
  // Layouts of humps (centre x, base y, width, height), back to front.
  struct Mound {
    double x, y, w, h;
  };
  static const std::vector<std::vector<Mound>> layouts = {
      {{24, 36, 32, 18}, {46, 54, 40, 22}},
      {{36, 52, 54, 30}},
      {{22, 30, 26, 14}, {50, 36, 30, 16}, {32, 60, 34, 18}},
      {{46, 32, 30, 16}, {28, 54, 44, 24}},
      {{20, 44, 26, 14}, {44, 28, 28, 15}, {50, 60, 32, 17}},
      {{38, 40, 34, 19}, {22, 62, 28, 14}, {56, 60, 24, 13}},
  };
  QPainter p(&img);
  prepare(p);
  Rng rng(seed);
  for (const Mound& m : layouts[size_t(variant) % layouts.size()]) {
    // Soft shadow cast to the lower right, then the hump over it.
    QRadialGradient sh(QPointF(m.x + m.w * 0.2, m.y), m.w * 0.5);
    sh.setColorAt(0, QColor(20, 30, 8, 90));
    sh.setColorAt(1, QColor(20, 30, 8, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sh);
    p.drawEllipse(QPointF(m.x + m.w * 0.2, m.y), m.w * 0.55, m.h * 0.3);
    // hillMound writes pixels directly, so the painter is ended first. begin() resets the
    // painter's settings, which is why prepare is called again.
    p.end();
    hillMound(img, m.x, m.y, m.w, m.h);
    p.begin(&img);
    prepare(p);
    // Grass strands following the curve of the slope.
    for (int i = 0; i < 6; ++i) {
      // Strands sit at 30 to 80 % of the silhouette height at a random u (ignoring hillMound's
      // tilt), so they land on the slope. Each one slants down and to the right.
      const double u = rng.range(-0.7, 0.7);
      const double x = m.x + u * m.w / 2,
                   y = m.y - m.h * std::sqrt(1 - u * u) * rng.range(0.3, 0.8);
      stroke(p, QPointF(x, y), QPointF(x + m.w * 0.06, y + m.h * 0.12), 0.8,
             QColor(60, 70, 30, 110));
    }
  }
  // Tufts are drawn once, after all mounds, using the painter reopened by the last loop pass.
  grassTufts(p, rng, 8, QColor(78, 96, 40));
  p.end();
  finishTile(img);
  return img;
}

QImage mountainTile(int variant) {
  // The seed is 300 + 17 × variant, and the layout is picked by variant % 3. The daubs and pebbles
  // draw from rng before the peaks, so they shift each peak's random detail.
  const uint32_t seed = 300 + uint32_t(variant) * 17;
  QImage img = groundTile({QColor(90, 94, 62), QColor(136, 132, 100), 10.0, 0.07, seed});
  QPainter p(&img);
  prepare(p);
  Rng rng(seed);
  daubs(p, rng, 25, QColor(120, 114, 92), 0.2, 2.0, 4.0, 70);
  for (int i = 0; i < 10; ++i)
    pebble(p, pointInHex(rng, 3), rng.range(1.0, 2.0), QColor(150, 144, 130));
  struct Peak {
    double x, y, w, h;
  };
  static const std::vector<std::vector<Peak>> layouts = {
      {{36, 60, 56, 52}},
      {{26, 50, 40, 38}, {48, 64, 46, 48}},
      {{18, 48, 30, 28}, {52, 50, 34, 34}, {36, 66, 44, 46}},
  };
  // Peaks are drawn in list order, later ones over earlier ones. Each peak consumes random values,
  // so it changes the detail of the peaks after it.
  for (const Peak& k : layouts[size_t(variant) % layouts.size()])
    peak(p, QPointF(k.x, k.y), k.w, k.h, rng);
  p.end();
  finishTile(img);
  return img;
}

QImage woodsTile(int variant) {
  // The seed is 400 + 19 × variant.
  const uint32_t seed = 400 + uint32_t(variant) * 19;
  QImage img = groundTile({QColor(54, 82, 36), QColor(92, 114, 54), 9.0, 0.06, seed});
  QPainter p(&img);
  prepare(p);
  Rng rng(seed);
  daubs(p, rng, 30, QColor(76, 96, 46), 0.2, 2.0, 4.0, 70);
  // Place trees on a jittered grid so they fill the hex without clumping,
  // then draw them back to front.
  struct Tree {
    QPointF at;
    double size;
    bool fir;
  };
  std::vector<Tree> trees;
  // firShare is the probability passed to rng.chance: 0 for variant 0, 0.2 for variant 1, up to
  // 0.8 for variant 4, then the cycle repeats.
  const double firShare = (variant % 5) / 5.0;
  // skipEvery runs from 5 to 8 with variant % 4.
  const int skipEvery = 5 + variant % 4;
  int n = 0, row = 0;
  // Rows are 10.5 px apart starting at y = 10, giving six rows. Columns are 12 px apart, and odd
  // rows shift by 6 px (half a column), so the grid is staggered.
  for (double gy = 10; gy < 70; gy += 10.5, ++row)
    for (double gx = 8 + (row % 2) * 6.0; gx < 68; gx += 12) {
      const QPointF at(gx + rng.range(-3, 3), gy + rng.range(-2.5, 2.5));
      // Spots closer than 4 px to the rim are dropped before counting. n therefore counts only
      // spots inside the hexagon, and every skipEvery-th of those becomes a clearing.
      if (hexRimDistance(int(at.x()), int(at.y())) < 4) continue;
      if (++n % skipEvery == 0) continue;  // clearings differ per variant
      trees.push_back({at, rng.range(6.5, 8.5), rng.chance(firShare)});
    }
  // Sorting by y draws the higher trees first, so lower ones overlap them.
  std::sort(trees.begin(), trees.end(),
            [](const Tree& a, const Tree& b) { return a.at.y() < b.at.y(); });
  for (const Tree& t : trees) {
    // A fir's foot is set 0.7 × size below its grid point and its height is 2.4 × size.
    // Broadleaves get a random shade from lighter(). broadleaf also draws from rng while drawing,
    // so draw order affects later trees.
    if (t.fir)
      conifer(p, t.at + QPointF(0, t.size * 0.7), t.size * 2.4, QColor(40, 84, 54));
    else
      broadleaf(p, t.at, t.size, rng, QColor(62, 112, 44).lighter(90 + rng.below(25)));
  }
  p.end();
  finishTile(img);
  return img;
}

QImage swampTile(int variant) {
  // The seed is 500 + 23 × variant.
  const uint32_t seed = 500 + uint32_t(variant) * 23;
  QImage img = groundTile({QColor(66, 82, 44), QColor(106, 116, 62), 8.0, 0.06, seed});
  // Scattered pools of still, dark water where the noise is high; the shore
  // blends over a few pixels so the pools look soaked into the ground.
  auto wetness = [seed](double x, double y) { return fbm(x / 9.0, y / 9.0, seed + 7, 3); };
  // Below level − 0.05 the ground is untouched. From 0.51 to 0.56 it blends into mud, from 0.56 to
  // 0.595 the mud blends into water, and above that it is open water. n = 0.535 is half ground,
  // half mud; n = 0.5775 is half mud, half water.
  const double level = 0.56;
  for (int y = 0; y < kCell; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < kCell; ++x) {
      const double n = wetness(x, y);
      if (n < level - 0.05) continue;
      const QColor ground = QColor::fromRgb(line[x]);
      // Mud is a fixed dark brown pulled 40 % toward the local ground colour. Water varies with a
      // second noise that is scaled differently in x and y.
      const QColor mud = mix(QColor(60, 54, 34), ground, 0.4);
      const QColor water =
          mix(QColor(36, 54, 44), QColor(62, 82, 66), fbm(x / 4.0, y / 10.0, seed + 9, 2));
      QColor c = n < level ? mix(ground, mud, (n - level + 0.05) / 0.05)
                           : mix(mud, water, std::min(1.0, (n - level) / 0.035));
      // rgb() stores the result as fully opaque.
      line[x] = c.rgb();
    }
  }
  QPainter p(&img);
  prepare(p);
  Rng rng(seed);
  // wet() reads the same noise as the pixel pass. Glints need more than level + 0.03, inside open
  // water. Reed clumps are skipped above level + 0.02, which keeps them on mud, shore and dry
  // ground. Skipped candidates have still used their rng draws.
  auto wet = [&](QPointF c, double above) { return wetness(c.x(), c.y()) > level + above; };
  // Sky glints and green scum on the water.
  for (int i = 0; i < 40; ++i) {
    const QPointF c = pointInHex(rng, 3);
    if (!wet(c, 0.03)) continue;
    // Every third loop index gives a short light streak, counted over all candidates and not just
    // wet ones. The rest give specks of scum.
    if (i % 3 == 0)
      stroke(p, c, c + QPointF(rng.range(2, 5), 0), 0.7, QColor(170, 196, 180, 110));
    else {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(96, 128, 60, 150));
      p.drawEllipse(c, rng.range(0.8, 1.8), rng.range(0.6, 1.2));
    }
  }
  // Reeds and bulrushes in clumps along the shores and on the mire.
  const int clumps = 10 + variant % 4;
  // The clump count is 10 to 13, set by variant % 4.
  for (int i = 0; i < clumps; ++i) {
    const QPointF b = pointInHex(rng, 5);
    if (wet(b, 0.02)) continue;
    const int stems = 4 + rng.below(4);
    for (int k = 0; k < stems; ++k) {
      // Stems are 1.2 px apart, starting at −0.6 × stems. For 5 stems the offsets are −3, −1.8,
      // −0.6, 0.6 and 1.8.
      const QPointF foot = b + QPointF(k * 1.2 - stems * 0.6, rng.range(-0.5, 0.5));
      const QPointF tip = foot + QPointF(rng.range(-2.2, 2.2), -rng.range(5, 9));
      stroke(p, foot, tip, 0.9, QColor(112, 130, 58).darker(100 + rng.below(30)));
      // Stems 0, 3, 6 and so on get a thick brown bulrush head just below the tip.
      if (k % 3 == 0)
        stroke(p, tip + QPointF(0, 1.2), tip + QPointF(0, 3.4), 1.8, QColor(86, 58, 34));
    }
  }
  grassTufts(p, rng, 10, QColor(86, 102, 46));
  p.end();
  finishTile(img);
  return img;
}

QImage fieldsTile() {
  // Two patches: ripe wheat in rows, and dark ploughed furrows, split by a track.
  QImage img = groundTile({QColor(112, 92, 56), QColor(146, 120, 74), 8.0, 0.05, 600});
  // Every pixel is recomputed here from its position alone, with fixed seeds 601 and 602, so the
  // tile is the same on every call.
  for (int y = 0; y < kCell; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < kCell; ++x) {
      // split is positive above the line y = 0.55x + 18. Wheat lies above the line, ploughland
      // below, and a plain track where |split| ≤ 2. At x = 0 the wheat ends at y = 16 and the
      // furrows start at y = 20; at x = 40 the line is at y = 40.
      const double split = 0.55 * x + 18 - y;  // the track runs diagonally
      // grain gives a per-pixel jitter of ±0.075. It shifts the row blend and also scales the
      // final brightness.
      const double jitter = (grain(x, y, 601) - 0.5) * 0.15;
      QColor c;
      if (split > 2) {
        // The two sines use different mixes of x and y, so wheat rows and furrows run in different
        // directions.
        const double row = std::sin((x * 0.5 + y * 0.86) * 0.9) * 0.5 + 0.5;
        c = mix(QColor(184, 150, 62), QColor(226, 196, 100), row + jitter);
      } else if (split < -2) {
        const double row = std::sin((x * 0.94 - y * 0.34) * 1.1) * 0.5 + 0.5;
        c = mix(QColor(96, 70, 42), QColor(138, 104, 64), row + jitter);
        // Where a coarser noise exceeds 0.6, the furrows are half overgrown with green.
        if (fbm(x / 9.0, y / 9.0, 602) > 0.6) c = mix(c, QColor(110, 140, 60), 0.55);
      } else {
        c = QColor(166, 140, 98);
      }
      line[x] = scaled(c, 1.0 + jitter).rgb();
    }
  }
  QPainter p(&img);
  prepare(p);
  Rng rng(603);
  // Ears of wheat catching the light.
  for (int i = 0; i < 60; ++i) {
    const QPointF c = pointInHex(rng, 2);
    // Ears are kept only where split ≥ 4, at least 2 px into the wheat beyond the track's edge.
    if (0.55 * c.x() + 18 - c.y() < 4) continue;
    stroke(p, c, c + QPointF(0.6, -2.2), 1.0, QColor(240, 214, 128, 170));
  }
  p.end();
  finishTile(img);
  return img;
}

QImage towerTile() {
  // The tower stands on an unscorched meadow seeded with 700. This function then finishes the
  // tile, which meadowGround leaves undone.
  QImage img = meadowGround(700, false);
  QPainter p(&img);
  prepare(p);
  // cx is the centre line, top is where the merlons start, bottom is the centre of the base
  // ellipse, and r is the body's half-width.
  const double cx = 36, top = 12, bottom = 58, r = 12;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 30, 10, 90));
  p.drawEllipse(QPointF(cx + 10, bottom + 1), r * 1.6, 5);
  // Round stone body, shaded as a cylinder.
  QLinearGradient body(QPointF(cx - r, 0), QPointF(cx + r, 0));
  body.setColorAt(0.0, QColor(150, 142, 126));
  body.setColorAt(0.3, QColor(200, 192, 174));
  body.setColorAt(1.0, QColor(92, 86, 78));
  p.setBrush(body);
  // The rectangle plus the ellipse at bottom rounds off the base. The same gradient brush is
  // reused later for the battlement ring.
  p.drawRect(QRectF(cx - r, top + 6, 2 * r, bottom - top - 6));
  p.drawEllipse(QPointF(cx, bottom), r, 3.5);
  // Courses of stone.
  p.setPen(QPen(QColor(70, 64, 56, 120), 0.8));
  // Courses are placed every 6 px from top + 12 while above bottom, at y = 24 to 54. Each bows
  // down, following the curved front.
  for (double y = top + 12; y < bottom; y += 6) {
    QPainterPath course;
    course.moveTo(cx - r, y);
    course.quadTo(cx, y + 3, cx + r, y);
    p.setBrush(Qt::NoBrush);
    p.drawPath(course);
  }
  // Battlements.
  p.setPen(Qt::NoPen);
  p.setBrush(body);
  p.drawEllipse(QPointF(cx, top + 6), r + 1.5, 3.5);
  for (int i = 0; i < 5; ++i) {
    // The five merlons step by (2r + 1)/4.5 ≈ 5.56 px from cx − r − 0.5. With r = 12 they start at
    // x = 23.5, and the last ends at about 49.3, inside the ring's right edge at 49.5.
    const double x = cx - r - 0.5 + i * (2 * r + 1) / 4.5;
    p.drawRect(QRectF(x, top, 3.6, 6));
  }
  p.setBrush(QColor(40, 34, 30));
  // The dark ellipse over the ring reads as the tower's open top.
  p.drawEllipse(QPointF(cx, top + 6), r - 1, 2.2);
  // Door and slit windows.
  p.setBrush(QColor(52, 36, 24));
  p.drawRoundedRect(QRectF(cx - 3.5, bottom - 10, 7, 11), 3, 3);
  p.setBrush(QColor(30, 26, 24));
  p.drawRect(QRectF(cx - 1, top + 16, 2, 6));
  p.drawRect(QRectF(cx - 7, top + 26, 2, 6));
  // Pennant.
  stroke(p, QPointF(cx, top + 2), QPointF(cx, top - 9), 1.2, QColor(60, 50, 40));
  QPainterPath flag;
  flag.moveTo(cx, top - 9);
  flag.lineTo(cx + 10, top - 6.5);
  flag.lineTo(cx, top - 4);
  p.setBrush(QColor(52, 92, 180));
  p.drawPath(flag);
  p.end();
  finishTile(img);
  return img;
}

}  // namespace artgen
