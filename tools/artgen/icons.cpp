// Button faces of the spell and production panels, the map cursor and the
// window icon. Spell faces are dark and magical, production faces warm
// parchment showing the unit itself, so the two panels never get confused.
#include <algorithm>
#include <cmath>

#include "Pictures.h"
#include "art.h"

namespace artgen {

namespace {

// Side of every button face in pixels; main writes the icon strip with 60-pixel cells, so the two
// sizes must stay equal.
constexpr int kIcon = 60;

// A square button face with a gradient plate and a bevel; pressed inverts it.
QImage buttonFace(const QColor& top, const QColor& bottom, bool pressed) {
  // The image is not cleared first: the gradient fill below covers every pixel, and every caller
  // passes opaque colours, so no stale pixel remains.
  QImage img(kIcon, kIcon, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, kIcon);
  // Pressed swaps the gradient ends and darkens both by 0.8. For the production colours the
  // pressed face runs from (131,104,67) at the top to (181,163,125) at the bottom.
  g.setColorAt(0, pressed ? scaled(bottom, 0.8) : top);
  g.setColorAt(1, pressed ? scaled(top, 0.8) : bottom);
  p.fillRect(img.rect(), g);
  const QColor light = withAlpha(QColor(255, 255, 255), pressed ? 50 : 120);
  const QColor dark = withAlpha(QColor(0, 0, 0), pressed ? 110 : 140);
  // Three one-pixel rings, ring i inset by i, lose 35 alpha per ring. Unpressed, the light
  // top-left edge goes 120, 85, 50. Pressed, the colours swap so the plate looks sunk, and the
  // light edge goes 50, 15, 0 after the clamp at zero.
  for (int i = 0; i < 3; ++i) {
    const QColor tl = pressed ? dark : light;
    const QColor br = pressed ? light : dark;
    p.fillRect(QRect(i, i, kIcon - 2 * i, 1), withAlpha(tl, std::max(0, tl.alpha() - i * 35)));
    p.fillRect(QRect(i, i, 1, kIcon - 2 * i), withAlpha(tl, std::max(0, tl.alpha() - i * 35)));
    p.fillRect(QRect(i, kIcon - 1 - i, kIcon - 2 * i, 1),
               withAlpha(br, std::max(0, br.alpha() - i * 35)));
    p.fillRect(QRect(kIcon - 1 - i, i, 1, kIcon - 2 * i),
               withAlpha(br, std::max(0, br.alpha() - i * 35)));
  }
  return img;
}

// Spell faces are a dark violet plate and production faces a parchment plate, both unpressed.
QImage spellPlate() { return buttonFace(QColor(56, 44, 84), QColor(18, 14, 32), false); }
QImage productionPlate() { return buttonFace(QColor(226, 204, 156), QColor(164, 130, 84), false); }

// Fades from `inner` to the same colour at alpha 0, so the edge blends in. It leaves the painter
// with no pen and the gradient brush, which later drawing inherits unless it sets its own.
void glow(QPainter& p, QPointF c, double r, const QColor& inner) {
  QRadialGradient g(c, r);
  g.setColorAt(0, inner);
  g.setColorAt(1, withAlpha(inner, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
}

// A cross 2r long with a dot of radius 0.3r in the middle. It leaves no pen and a solid brush set.
void star(QPainter& p, QPointF c, double r, const QColor& col) {
  p.setPen(QPen(col, 1.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c - QPointF(r, 0), c + QPointF(r, 0));
  p.drawLine(c - QPointF(0, r), c + QPointF(0, r));
  p.setPen(Qt::NoPen);
  p.setBrush(col);
  p.drawEllipse(c, r * 0.3, r * 0.3);
}

void shadowBoltIcon(QPainter& p) {
  glow(p, QPointF(36, 40), 22, QColor(150, 70, 255, 160));
  QPainterPath bolt;
  bolt.moveTo(20, 4);
  bolt.lineTo(33, 4);
  bolt.lineTo(27, 22);
  bolt.lineTo(38, 22);
  bolt.lineTo(22, 56);
  bolt.lineTo(27, 30);
  bolt.lineTo(16, 30);
  bolt.closeSubpath();
  // The 3-pixel pale stroke goes first and the filled, darker-edged bolt is drawn over it, so only
  // a pale rim about a pixel wide stays visible outside the bolt.
  p.setPen(QPen(QColor(210, 160, 255), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(bolt);
  QLinearGradient g(16, 4, 38, 56);
  g.setColorAt(0, QColor(70, 30, 110));
  g.setColorAt(1, QColor(10, 0, 20));
  p.setPen(QPen(QColor(20, 6, 32), 1.0));
  p.setBrush(g);
  p.drawPath(bolt);
  star(p, QPointF(44, 14), 3.5, QColor(220, 190, 255));
  star(p, QPointF(46, 46), 2.5, QColor(200, 160, 255));
}

void teleportIcon(QPainter& p) {
  const QPointF c(30, 32);
  glow(p, c, 26, QColor(80, 170, 255, 150));
  // Swirling rings of a portal, narrowing towards the centre.
  for (int i = 0; i < 5; ++i) {
    // The rings shrink from 22×14 at i = 0 to 5.2×3.6 at i = 4. Their colour goes from blue to
    // near white and their pen from 2.0 to 1.2.
    const double rx = 22 - i * 4.2, ry = 14 - i * 2.6;
    p.setPen(QPen(mix(QColor(70, 120, 230), QColor(230, 250, 255), i / 4.0), 2.0 - i * 0.2));
    p.setBrush(Qt::NoBrush);
    // drawArc takes sixteenths of a degree. Each ring spans 280° and starts 70° further round than
    // the last, so the gaps wind in a spiral.
    p.drawArc(QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry), (i * 70) * 16, 280 * 16);
  }
  glow(p, c, 7, QColor(255, 255, 255, 240));
  star(p, QPointF(12, 12), 3.5, QColor(220, 240, 255));
  star(p, QPointF(48, 10), 2.5, QColor(200, 230, 255));
  star(p, QPointF(50, 50), 3.0, QColor(220, 240, 255));
  star(p, QPointF(10, 48), 2.0, QColor(200, 230, 255));
}

void rainOfFireIcon(QPainter& p) {
  // Burning sky and falling fireballs over a blazing ground line.
  QLinearGradient sky(0, 0, 0, 60);
  sky.setColorAt(0, QColor(60, 10, 10, 200));
  sky.setColorAt(1, QColor(140, 40, 10, 200));
  // The sky covers the same 3..56 square as the clip that spellIcon sets, leaving the bevel
  // untouched.
  p.fillRect(QRect(3, 3, 54, 54), sky);
  const QPointF balls[] = {{18, 16}, {38, 10}, {48, 28}, {26, 34}};
  for (const QPointF& b : balls) {
    // The gradient runs from the ball to b + (10, −16), the tail's far point, so each tail fades
    // up and to the right behind its ball.
    QLinearGradient tail(b, b - QPointF(-10, 16));
    tail.setColorAt(0, QColor(255, 200, 80, 230));
    tail.setColorAt(1, QColor(255, 80, 20, 0));
    QPainterPath t;
    t.moveTo(b + QPointF(-3, 1));
    t.lineTo(b + QPointF(10, -16));
    t.lineTo(b + QPointF(3, -1));
    t.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(tail);
    p.drawPath(t);
    glow(p, b, 5.5, QColor(255, 240, 180, 255));
  }
  // Seven ground flames sit at x = 6..54, their tips cycling through heights 43, 46 and 49. They
  // have no outline because the pen is still the empty one left by glow.
  for (int i = 0; i < 7; ++i) {
    const double x = 6 + i * 8;
    QPainterPath f;
    f.moveTo(x - 4, 57);
    f.quadTo(x - 3, 49, x, 43 + (i % 3) * 3);
    f.quadTo(x + 3, 49, x + 4, 57);
    f.closeSubpath();
    QLinearGradient g(x, 57, x, 43);
    g.setColorAt(0, QColor(255, 230, 120));
    g.setColorAt(1, QColor(230, 70, 20));
    p.setBrush(g);
    p.drawPath(f);
  }
}

void summonDemonIcon(QPainter& p) {
  // A glowing summoning circle with the demon rising out of it.
  const QPointF c(30, 48);
  glow(p, c, 24, QColor(255, 60, 30, 150));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 120, 60), 1.6));
  p.drawEllipse(c, 24, 7);
  p.setPen(QPen(QColor(255, 170, 90), 1.0));
  QPainterPath pent;
  for (int i = 0; i <= 5; ++i) {
    const double a = -M_PI / 2 + i * 4 * M_PI / 5;
    // The vertical radius is 6.2 against 22 across, matching the flattened 24×7 ring. Stepping
    // 144° six times returns to the first point, which closes the star.
    const QPointF q = c + QPointF(std::cos(a) * 22, std::sin(a) * 6.2);
    if (i == 0)
      pent.moveTo(q);
    else
      pent.lineTo(q);
  }
  p.drawPath(pent);
  const QImage demon = unitImage(UnitPic::DemonicInfantry);
  // A 64×64 crop of the demon is scaled to 52×52. The part placed above row 3 is cut off by the
  // clip.
  p.drawImage(QRectF(4, -2, 52, 52), demon, QRectF(4, 0, 64, 64));
}

// The unit's own picture, cropped to its figure and fitted to the button.
void unitOnPlate(QPainter& p, int unitImg) {
  const QImage u = unitImage(unitImg);
  // The same 64×64 crop is scaled to 55×55 inside the 3..56 clip.
  p.drawImage(QRectF(3, 2, 55, 55), u, QRectF(4, 0, 64, 64));
}

}  // namespace

QImage spellIcon(int icon) {
  QImage img = spellPlate();
  QPainter p(&img);
  prepare(p);
  // The clip keeps every icon drawing off the three-pixel bevel. An icon number with no case
  // leaves the bare plate.
  p.setClipRect(QRect(3, 3, 54, 54));
  switch (icon) {
    case IconPic::ShadowBolt:
      shadowBoltIcon(p);
      break;
    case IconPic::Teleport:
      teleportIcon(p);
      break;
    case IconPic::RainOfFire:
      rainOfFireIcon(p);
      break;
    case IconPic::SummonDemon:
      summonDemonIcon(p);
      break;
    default:
      break;
  }
  return img;
}

QImage productionIcon(int unitImg) {
  QImage img = productionPlate();
  QPainter p(&img);
  prepare(p);
  p.setClipRect(QRect(3, 3, 54, 54));
  unitOnPlate(p, unitImg);
  return img;
}

QImage pressedFace() {
  // The pressed face uses the production plate's colours.
  QImage img = buttonFace(QColor(226, 204, 156), QColor(164, 130, 84), true);
  QPainter p(&img);
  prepare(p);
  // A gold coin pressed into the plate: the purchase being made.
  p.setPen(QPen(QColor(120, 84, 30), 1.2));
  p.setBrush(roundBrush(QColor(214, 170, 60), QPointF(30, 30), 11));
  p.drawEllipse(QPointF(30, 30), 11, 11);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(150, 108, 40), 1.0));
  p.drawEllipse(QPointF(30, 30), 7.5, 7.5);
  return img;
}

QImage cursorImage() {
  // A gilded arrow whose tip is the hot spot at (1, 1).
  QImage img = blankImage(32, 32);
  QPainter p(&img);
  prepare(p);
  QPainterPath arrow;
  arrow.moveTo(1, 1);
  arrow.lineTo(1, 21);
  arrow.lineTo(6, 16.5);
  arrow.lineTo(10, 25);
  arrow.lineTo(13.5, 23.5);
  arrow.lineTo(9.5, 15);
  arrow.lineTo(16, 15);
  arrow.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 90));
  // The shadow goes first, shifted 1.5 down and right, so the arrow covers all but its lower-right
  // edge.
  p.drawPath(arrow.translated(1.5, 1.5));
  QLinearGradient g(1, 1, 12, 22);
  g.setColorAt(0, QColor(255, 246, 200));
  g.setColorAt(0.5, QColor(232, 190, 84));
  g.setColorAt(1, QColor(150, 104, 36));
  p.setBrush(g);
  p.setPen(QPen(QColor(30, 20, 10), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawPath(arrow);
  // The painter must finish before the image is changed directly. Alpha 255 makes the straight and
  // premultiplied values of the tip pixel the same.
  p.end();
  // The tip pixel must be solid so the hot spot is visibly where it points.
  img.setPixel(1, 1, qRgba(30, 20, 10, 255));
  return img;
}

QImage windowIcon(int size) {
  QImage img = blankImage(size, size);
  QPainter p(&img);
  prepare(p);
  // All drawing uses a 72-unit square scaled to `size`; for size 16 one unit is 0.222 pixels.
  p.scale(size / 72.0, size / 72.0);
  // A hex of meadow with a gold rim, a blue shield and a sword across it.
  QLinearGradient ground(0, 0, 72, 72);
  ground.setColorAt(0, QColor(132, 160, 74));
  ground.setColorAt(1, QColor(60, 96, 40));
  p.setPen(QPen(QColor(214, 172, 70), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(ground);
  // The 2-unit inset keeps the outer half of the 3-unit rim pen inside the image.
  p.drawPath(hexPath(2.0));
  // The dark line runs further down than the pale blade drawn over it, so only the part from
  // (14,58) to (20,52) stays visible as the grip.
  p.setPen(QPen(QColor(20, 20, 28), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(14, 58), QPointF(58, 10));
  p.setPen(QPen(QColor(226, 232, 240), 3.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(20, 52), QPointF(58, 10));
  p.setPen(QPen(QColor(214, 172, 70), 3.0, Qt::SolidLine, Qt::RoundCap));
  // The crossguard crosses the blade at right angles at (20,52), where the grip meets the blade.
  // The shield drawn afterwards covers the sword's middle.
  p.drawLine(QPointF(14, 46), QPointF(26, 58));
  QPainterPath shield;
  shield.moveTo(24, 20);
  shield.lineTo(48, 20);
  shield.cubicTo(48, 38, 44, 48, 36, 56);
  shield.cubicTo(28, 48, 24, 38, 24, 20);
  shield.closeSubpath();
  QLinearGradient sg(24, 20, 48, 56);
  sg.setColorAt(0, QColor(90, 130, 220));
  sg.setColorAt(1, QColor(30, 56, 130));
  p.setPen(QPen(QColor(214, 172, 70), 2.4));
  p.setBrush(sg);
  p.drawPath(shield);
  p.setPen(QPen(QColor(214, 172, 70), 3.0));
  p.drawLine(QPointF(36, 22), QPointF(36, 52));
  p.drawLine(QPointF(25, 31), QPointF(47, 31));
  return img;
}

}  // namespace artgen
