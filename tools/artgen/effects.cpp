// Animation frames. The game draws each frame over the previous ones of the
// same run and only clears them by redrawing the hex at the end, so every
// frame covers at least what the one before covered, and nothing is drawn
// outside the hexagon the redraw will restore.
#include <algorithm>
#include <cmath>

#include "art.h"

namespace artgen {

namespace {

// One tongue of flame standing on `base`, leaning by `sway`.
void tongue(QPainter& p, QPointF base, double width, double height, double sway, int heat) {
  const QPointF tip = base + QPointF(sway, -height);
  QPainterPath t;
  t.moveTo(base + QPointF(-width / 2, 0));
  t.cubicTo(base + QPointF(-width * 0.7, -height * 0.45), tip + QPointF(-width * 0.2, height * 0.3),
            tip);
  t.cubicTo(tip + QPointF(width * 0.25, height * 0.35), base + QPointF(width * 0.7, -height * 0.4),
            base + QPointF(width / 2, 0));
  t.quadTo(base + QPointF(0, width * 0.25), base + QPointF(-width / 2, 0));
  QLinearGradient g(base, tip);
  if (heat == 0) {  // outer, dark red flame
    g.setColorAt(0.0, QColor(230, 90, 20, 230));
    g.setColorAt(0.6, QColor(190, 40, 14, 200));
    g.setColorAt(1.0, QColor(120, 20, 10, 40));
  } else if (heat == 1) {  // body of the fire
    g.setColorAt(0.0, QColor(255, 190, 60, 245));
    g.setColorAt(0.55, QColor(250, 120, 24, 220));
    g.setColorAt(1.0, QColor(220, 60, 16, 30));
  } else {  // white-hot core
    g.setColorAt(0.0, QColor(255, 255, 230, 250));
    g.setColorAt(0.6, QColor(255, 226, 110, 200));
    g.setColorAt(1.0, QColor(255, 180, 60, 0));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(t);
}

void glowBall(QPainter& p, QPointF c, double r, const QColor& inner, const QColor& outer) {
  QRadialGradient g(c, r);
  g.setColorAt(0, inner);
  g.setColorAt(1, outer);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
}

// A jagged line from a to b, as a lightning stroke.
QPainterPath zigzag(QPointF a, QPointF b, int segments, double amplitude, Rng& rng) {
  QPainterPath path(a);
  const QPointF d = b - a;
  const QPointF n(-d.y() / std::hypot(d.x(), d.y()), d.x() / std::hypot(d.x(), d.y()));
  for (int i = 1; i < segments; ++i) {
    const double t = double(i) / segments;
    path.lineTo(a + d * t + n * rng.range(-amplitude, amplitude));
  }
  path.lineTo(b);
  return path;
}

void boltStroke(QPainter& p, const QPainterPath& path, double width) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(150, 70, 255, 90), width * 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.setPen(
      QPen(QColor(190, 130, 255, 200), width * 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.setPen(QPen(QColor(26, 4, 40), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
}

}  // namespace

QImage flameFrame(int frame) {
  QImage img = blankImage(kCell, kCell);
  QPainter p(&img);
  prepare(p);
  const double t = frame / 14.0;
  // Growth: fast rise over the first third, full blaze, then settling lower.
  const double grow =
      std::min(1.0, (frame + 1) / 6.0) * (frame > 11 ? 1.0 - (frame - 11) * 0.12 : 1.0);

  if (frame <= 1) {
    // The fireball's impact flash.
    glowBall(p, QPointF(36, 44), 10 + frame * 10, QColor(255, 250, 210, 255),
             QColor(255, 140, 30, 0));
  }
  // Glow under the fire, kept well inside the hexagon so its edge never shows.
  p.save();
  p.translate(36, 50);
  p.scale(1.0, 0.7);
  glowBall(p, QPointF(0, 0), 12 + 18 * grow, QColor(255, 150, 40, 150), QColor(200, 50, 10, 0));
  p.restore();

  Rng rng(1400);  // same tongues in every frame, so the fire flickers rather than jumps
  struct Tongue {
    double x, y, w, h, phase;
  };
  std::vector<Tongue> tongues;
  for (int i = 0; i < 11; ++i) {
    const double x = 14 + i * 4.4 + rng.range(-2, 2);
    const double y = 62 - std::abs(x - 36) * 0.35 + rng.range(-2, 2);
    tongues.push_back({x, y, rng.range(8, 13), rng.range(36, 58) * (1.0 - std::abs(x - 36) / 60.0),
                       rng.range(0, 6.28)});
  }
  for (int heat = 0; heat < 3; ++heat)
    for (const Tongue& k : tongues) {
      const double flicker = 0.8 + 0.2 * std::sin(k.phase + frame * 1.7);
      const double h = k.h * grow * flicker * (1.0 - heat * 0.28);
      const double sway = std::sin(k.phase * 1.3 + frame * 0.9) * 4.0;
      tongue(p, QPointF(k.x, k.y), k.w * (1.0 - heat * 0.3), h, sway, heat);
    }
  // Sparks flying up out of the blaze.
  Rng sparks(1401);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 16; ++i) {
    const double x0 = sparks.range(16, 56), speed = sparks.range(2.5, 4.5),
                 start = sparks.range(0, 6);
    const double age = frame - start;
    if (age < 0) continue;
    const QPointF c(x0 + std::sin(age + i) * 2.0, 54 - age * speed);
    if (c.y() < 2) continue;
    p.setBrush(QColor(255, 220, 120, 220));
    p.drawEllipse(c, 1.0, 1.0);
  }
  // Smoke gathering above the dying fire.
  if (frame >= 11) {
    Rng smoke(1402);
    for (int i = 0; i < 6; ++i) {
      const QPointF c(smoke.range(18, 54), 18 - (frame - 11) * 2.0 + smoke.range(-4, 6));
      const double r = 5 + (frame - 11) * 1.5 + smoke.range(0, 3);
      glowBall(p, c, r, QColor(50, 40, 36, 110), QColor(50, 40, 36, 0));
    }
  }
  (void)t;
  p.end();
  clipToHex(img);
  return img;
}

QImage boltFrame(int frame) {
  // The game draws these 15 pixels below the hex's origin; the strike point
  // sits over the middle of a unit on the hex.
  const int dy = 15;
  const QPointF strike(36, 28);
  QImage img = blankImage(kCell, kCell);
  QPainter p(&img);
  prepare(p);
  Rng rng(2000 + uint64_t(frame));
  const QPointF from(28, -2);
  if (frame == 0) {
    // The bolt forking down out of the dark.
    boltStroke(p, zigzag(from, from + (strike - from) * 0.7, 6, 3.5, rng), 2.0);
    boltStroke(p, zigzag(QPointF(30, 6), QPointF(20, 16), 3, 2.0, rng), 1.0);
  } else if (frame == 1) {
    boltStroke(p, zigzag(from, strike, 8, 4.0, rng), 2.8);
    boltStroke(p, zigzag(QPointF(31, 8), QPointF(46, 20), 4, 2.0, rng), 1.2);
    glowBall(p, strike, 12, QColor(230, 200, 255, 240), QColor(120, 40, 220, 0));
  } else {
    // Impact: a sphere of darkness swelling from the strike point, ringed
    // by violet light and crackling arcs, at last breaking into shadow.
    const double r = 7 + (frame - 2) * 4.5;
    glowBall(p, strike, r + 8, QColor(140, 60, 240, 190), QColor(90, 20, 180, 0));
    if (frame < 5) {
      glowBall(p, strike, r, QColor(8, 0, 14, 255), QColor(50, 8, 90, 230));
      for (int i = 0; i < 9; ++i) {
        const double a = i * 2 * M_PI / 9 + rng.range(-0.3, 0.3);
        const QPointF start = strike + QPointF(std::cos(a), std::sin(a) * 0.8) * r * 0.8;
        const QPointF end =
            strike + QPointF(std::cos(a), std::sin(a) * 0.8) * (r + rng.range(5, 10));
        boltStroke(p, zigzag(start, end, 3, 1.5, rng), 0.7);
      }
    } else {
      for (int i = 0; i < 10; ++i) {
        const double a = i * M_PI / 5 + rng.range(-0.3, 0.3);
        const QPointF c = strike + QPointF(std::cos(a), std::sin(a) * 0.7) * r * 0.75;
        glowBall(p, c, rng.range(6, 9), QColor(24, 4, 40, 220), QColor(24, 4, 40, 0));
      }
      glowBall(p, strike, r * 0.7, QColor(12, 0, 22, 240), QColor(40, 8, 70, 0));
    }
  }
  p.end();
  clipToHex(img, dy);
  return img;
}

}  // namespace artgen
