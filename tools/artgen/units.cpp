// Unit pictures. Each type gets its own silhouette (long pikes, shield and
// raised sword, bow, horse and lance, wings, staff and cape, hammer, reaching
// arms, bare bones) so it reads at map size. The player's side wears blue and
// steel and faces right; the undead are bone and grey-green and face left.
// Every picture stays inside the hexagon; rows 64..71 stay empty for the
// hit-point bar.
#include <cmath>

#include "Pictures.h"
#include "art.h"

namespace artgen {

namespace {

// Player's side.
const QColor kSteel(176, 186, 200);
// Figures colour their parts from this palette. Outlines are derived from each colour by lineOf,
// so changing a colour also changes its edges.
const QColor kBlue(46, 84, 168);
const QColor kGold(222, 178, 72);
const QColor kSkin(228, 182, 142);
const QColor kLeather(128, 84, 48);
const QColor kBoots(66, 46, 30);
const QColor kHose(86, 74, 66);
const QColor kWood(140, 100, 58);
// Undead.
const QColor kBone(226, 218, 188);
const QColor kRot(130, 148, 110);
const QColor kRags(98, 90, 74);
const QColor kRust(142, 86, 52);

// The outline shade of a fill, made by scaled with factor 0.42. limb, shape, ball and several
// hand-drawn strokes use it.
QColor lineOf(const QColor& c) { return scaled(c, 0.42); }

// A limb or pole through the given joints: a dark edge first, then the colour,
// so overlapping parts stay separate.
void limb(QPainter& p, std::initializer_list<QPointF> joints, double width, const QColor& c) {
  // Joints become an open polyline; an empty list gives an empty path and nothing is drawn. Figure
  // functions rely on call order for depth: each limb covers whatever was drawn before it.
  QPainterPath path;
  bool first = true;
  for (const QPointF& j : joints) {
    if (first)
      path.moveTo(j);
    else
      path.lineTo(j);
    first = false;
  }
  p.save();
  p.setBrush(Qt::NoBrush);
  // Three passes. The outline pen is 1.6 px wider, leaving 0.8 px of dark edge on each side; the
  // colour goes on top; then a thin, lighter, translucent stroke is shifted up and left. For width
  // 4 this gives an outline of 5.6, a fill of 4 and a 1.4 px highlight offset by 0.72 px.
  p.setPen(QPen(lineOf(c), width + 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.setPen(QPen(withAlpha(scaled(c, 1.35), 150), width * 0.35, Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin));
  // restore undoes this translate, so it never affects later drawing.
  p.translate(-width * 0.18, -width * 0.18);
  p.drawPath(path);
  p.restore();
}

// A filled shape with a lit gradient and a thin dark edge.
void shape(QPainter& p, const QPainterPath& path, const QColor& c, double light = 1.3,
           double dark = 0.7) {
  // The gradient comes from the path's bounding box. light and dark are brightness factors,
  // defaulting to 1.3 and 0.7.
  p.save();
  p.setPen(QPen(lineOf(c), 0.9));
  p.setBrush(litBrush(c, path.boundingRect(), light, dark));
  p.drawPath(path);
  p.restore();
}

// Builds the same kind of path as limb but closes it. Every caller shown passes at least three
// points.
QPainterPath poly(std::initializer_list<QPointF> pts) {
  QPainterPath path;
  bool first = true;
  for (const QPointF& q : pts) {
    if (first)
      path.moveTo(q);
    else
      path.lineTo(q);
    first = false;
  }
  path.closeSubpath();
  return path;
}

// Uses the same dark edge as shape, with a round gradient, for heads, hands and knobs.
void ball(QPainter& p, QPointF c, double r, const QColor& col) {
  p.save();
  p.setPen(QPen(lineOf(col), 0.9));
  p.setBrush(roundBrush(col, c, r));
  p.drawEllipse(c, r, r);
  p.restore();
}

// Every shadow is 2.4 px deep; only its half-width varies per figure.
void groundShadow(QPainter& p, QPointF c, double rx) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 80));
  p.drawEllipse(c, rx, 2.4);
  p.restore();
}

// Torso of a standing figure: shoulders at `top`, waist at `waist`.
QPainterPath torso(QPointF top, QPointF waist, double shoulders, double hips) {
  // shoulders and hips are half-widths. torso((31, 23), (31, 39), 7, 6) gives corners (24, 23),
  // (38, 23), (37, 39) and (25, 39).
  return poly({top + QPointF(-shoulders, 0), top + QPointF(shoulders, 0), waist + QPointF(hips, 0),
               waist + QPointF(-hips, 0)});
}

// Knee-length skirt of a tunic or tabard, widening from the belt.
QPainterPath skirt(QPointF waist, double hips, double len, double flare) {
  // The bottom edge lies len below the waist and flare wider on each side. skirt((31, 39), 6, 8,
  // 2) ends at (23, 47) to (39, 47).
  return poly({waist + QPointF(-hips, 0), waist + QPointF(hips, 0),
               waist + QPointF(hips + flare, len), waist + QPointF(-hips - flare, len)});
}

void belt(QPainter& p, QPointF waist, double hips, const QColor& c) {
  // A 2 px band across the hip width. Figures draw it after the torso so it sits on top.
  stroke(p, waist + QPointF(-hips, 0), waist + QPointF(hips, 0), 2.0, c);
}

// A kettle hat: round crown and a wide brim.
void kettleHat(QPainter& p, QPointF head, double r) {
  // The crown's Bézier rises to about 1.15r above the head centre. The brim, drawn afterwards, is
  // an ellipse 1.7r wide and 0.38r deep that covers the crown's base.
  QPainterPath crown;
  crown.moveTo(head + QPointF(-r, -r * 0.1));
  crown.cubicTo(head + QPointF(-r, -r * 1.5), head + QPointF(r, -r * 1.5),
                head + QPointF(r, -r * 0.1));
  crown.closeSubpath();
  shape(p, crown, kSteel, 1.4, 0.6);
  p.save();
  p.setPen(QPen(lineOf(kSteel), 0.8));
  p.setBrush(litBrush(kSteel, QRectF(head.x() - r * 1.7, head.y() - r * 0.4, r * 3.4, r * 0.6)));
  p.drawEllipse(head + QPointF(0, -r * 0.1), r * 1.7, r * 0.38);
  p.restore();
}

// A closed helm with a nose guard and a plume.
void helm(QPainter& p, QPointF head, double r, const QColor& plume) {
  // A colour with zero alpha suppresses the plume. The plume is drawn before the helm so the helm
  // covers its root, and it sweeps toward negative x, behind a right-facing figure.
  if (plume.alpha() > 0) {
    QPainterPath pl;
    pl.moveTo(head + QPointF(0, -r));
    pl.cubicTo(head + QPointF(-r * 0.5, -r * 2.6), head + QPointF(-r * 2.8, -r * 2.0),
               head + QPointF(-r * 2.4, -r * 0.2));
    pl.cubicTo(head + QPointF(-r * 1.8, -r * 1.3), head + QPointF(-r * 0.8, -r * 1.4),
               head + QPointF(r * 0.3, -r * 0.8));
    pl.closeSubpath();
    shape(p, pl, plume);
  }
  QPainterPath h;
  h.moveTo(head + QPointF(-r, r * 0.6));
  h.lineTo(head + QPointF(-r * 1.05, -r * 0.3));
  h.cubicTo(head + QPointF(-r, -r * 1.4), head + QPointF(r, -r * 1.4),
            head + QPointF(r * 1.05, -r * 0.3));
  h.lineTo(head + QPointF(r * 1.05, r * 0.6));
  h.closeSubpath();
  shape(p, h, kSteel, 1.45, 0.6);
  p.save();
  // The slit spans from just left of centre out to r on the right, the side the figure faces.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(24, 24, 30));
  p.drawRect(QRectF(head.x() - r * 0.1, head.y() - r * 0.15, r * 1.1, r * 0.3));  // eye slit
  p.restore();
}

// A single eye right of centre makes a profile facing right.
void face(QPainter& p, QPointF head, double r, const QColor& skin) {
  ball(p, head, r, skin);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 30, 26));
  p.drawEllipse(head + QPointF(r * 0.45, -r * 0.05), 0.8, 0.9);
  p.restore();
}

// Player's side figures -----------------------------------------------------

void pikemen(QPainter& p) {
  // Drawing order sets depth: the rear pike, back arm and legs come first, then body and head,
  // then the front pike, front arm and hands on top.
  groundShadow(p, QPointF(34, 60), 17);
  // A second pike of the rank behind, for the feel of a formation.
  limb(p, {QPointF(20, 62), QPointF(25.5, 9)}, 1.8, kWood);
  shape(p, poly({QPointF(26.2, 1), QPointF(27.9, 7), QPointF(25.8, 10.5), QPointF(24.2, 7)}),
        kSteel, 1.5, 0.7);
  const QPointF head(31, 17), waist(31, 39);
  limb(p, {QPointF(27, 25), QPointF(34, 31), QPointF(42, 28)}, 3.6, kBlue);  // back arm
  limb(p, {QPointF(28, 41), QPointF(25, 50), QPointF(24, 59)}, 4.4, kHose);  // back leg
  limb(p, {QPointF(34, 41), QPointF(37, 50), QPointF(39, 59)}, 4.4, kHose);  // front leg
  limb(p, {QPointF(22, 59.5), QPointF(26, 59.5)}, 3.0, kBoots);
  limb(p, {QPointF(38, 59.5), QPointF(42, 59.5)}, 3.0, kBoots);
  shape(p, skirt(waist, 6, 8, 2), kBlue);
  shape(p, torso(QPointF(31, 23), waist, 7, 6), kBlue);
  // Steel breastplate with a gold cross on the tabard.
  shape(p, poly({QPointF(26, 24), QPointF(36, 24), QPointF(35, 33), QPointF(27, 33)}), kSteel, 1.4,
        0.7);
  stroke(p, QPointF(31, 35), QPointF(31, 45), 1.6, kGold);
  stroke(p, QPointF(27.5, 38.5), QPointF(34.5, 38.5), 1.6, kGold);
  belt(p, waist, 6, kLeather);
  face(p, head, 4.8, kSkin);
  kettleHat(p, head, 4.8);
  // The long pike, held upright in both hands.
  limb(p, {QPointF(42, 63), QPointF(45.6, 9)}, 2.2, kWood);
  shape(p, poly({QPointF(46.1, 0.5), QPointF(48.4, 8), QPointF(45.8, 12), QPointF(43.6, 7.6)}),
        kSteel, 1.5, 0.6);
  limb(p, {QPointF(35, 25), QPointF(40, 33), QPointF(43.5, 36)}, 3.6, kBlue);  // front arm
  ball(p, QPointF(43.5, 36), 2.0, kSkin);
  ball(p, QPointF(42.3, 28), 1.9, kSkin);
}

void swordmen(QPainter& p) {
  groundShadow(p, QPointF(34, 60), 17);
  const QPointF head(32, 16), waist(32, 39);
  // Sword raised behind the head, ready to strike.
  limb(p, {QPointF(27, 24), QPointF(21, 20), QPointF(19, 14)}, 3.6, kBlue);
  limb(p, {QPointF(18.5, 11.5), QPointF(24.5, 2)}, 2.8, QColor(214, 222, 232));
  stroke(p, QPointF(15.8, 11), QPointF(21.6, 14.6), 2.2, kGold);  // cross-guard
  ball(p, QPointF(19, 14), 2.0, kSkin);
  limb(p, {QPointF(29, 41), QPointF(25, 50), QPointF(23, 59)}, 4.6, kHose);
  limb(p, {QPointF(35, 41), QPointF(39, 50), QPointF(41, 59)}, 4.6, kHose);
  limb(p, {QPointF(21, 59.5), QPointF(25, 59.5)}, 3.0, kBoots);
  limb(p, {QPointF(40, 59.5), QPointF(44, 59.5)}, 3.0, kBoots);
  shape(p, skirt(waist, 6.5, 9, 2.5), QColor(150, 60, 46));
  shape(p, torso(QPointF(32, 22), waist, 8, 6.5), kSteel, 1.4, 0.6);
  belt(p, waist, 6.5, kLeather);
  helm(p, head, 5.2, QColor(196, 56, 44));
  // Heater shield held before the body.
  QPainterPath sh;
  // Heater shield: a flat top from x = 36 to 54, with two curves meeting at the point (45, 51).
  sh.moveTo(36, 24);
  sh.lineTo(54, 24);
  sh.cubicTo(54, 38, 50, 46, 45, 51);
  sh.cubicTo(40, 46, 36, 38, 36, 24);
  sh.closeSubpath();
  shape(p, sh, kBlue, 1.5, 0.65);
  p.save();
  // Clipping to the shield stops the gold cross at the outline. The gold rim stroked afterwards
  // covers the cross's cut ends.
  p.setClipPath(sh);
  stroke(p, QPointF(45, 24), QPointF(45, 52), 2.6, kGold);
  stroke(p, QPointF(36, 33), QPointF(54, 33), 2.6, kGold);
  p.restore();
  p.save();
  p.setPen(QPen(scaled(kGold, 0.8), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(sh);
  p.restore();
}

void archers(QPainter& p) {
  groundShadow(p, QPointF(32, 60), 16);
  const QPointF head(29, 17), waist(28, 39);
  // Quiver across the back.
  shape(p, poly({QPointF(16, 20), QPointF(20, 18), QPointF(27, 35), QPointF(23, 37)}), kLeather);
  for (int i = 0; i < 3; ++i)
    stroke(p, QPointF(16.5 + i * 1.6, 19 - i * 0.7), QPointF(14 + i * 1.6, 14 - i * 0.7), 1.6,
           QColor(236, 232, 220));
  limb(p, {QPointF(25, 41), QPointF(22, 50), QPointF(19, 59)}, 4.2, kHose);
  limb(p, {QPointF(31, 41), QPointF(35, 50), QPointF(38, 59)}, 4.2, kHose);
  limb(p, {QPointF(17, 59.5), QPointF(21, 59.5)}, 3.0, kBoots);
  limb(p, {QPointF(37, 59.5), QPointF(41, 59.5)}, 3.0, kBoots);
  shape(p, skirt(waist, 5.5, 8, 2), QColor(64, 104, 66));
  shape(p, torso(QPointF(28, 23), waist, 6.5, 5.5), kBlue);
  belt(p, waist, 5.5, kLeather);
  face(p, head, 4.6, kSkin);
  // Hood with a point trailing behind.
  QPainterPath hood;
  hood.moveTo(head + QPointF(-5.5, 4));
  hood.cubicTo(head + QPointF(-6.5, -6), head + QPointF(3, -8.5), head + QPointF(5.2, -1.5));
  hood.lineTo(head + QPointF(1.5, -2.5));
  hood.cubicTo(head + QPointF(0, 1), head + QPointF(-1, 3), head + QPointF(-1, 6));
  hood.closeSubpath();
  shape(p, hood, QColor(60, 100, 62));
  // Bow drawn: limbs of the bow, the string pulled to the cheek, an arrow.
  QPainterPath bow;
  // The bow's curve bulges right to x = 55.5 at its middle, (48 + 3·58 + 3·58 + 48)/8. The string
  // runs from both tips to the drawing hand at (31, 25).
  bow.moveTo(48, 5);
  bow.cubicTo(58, 14, 58, 36, 48, 47);
  p.save();
  p.setBrush(Qt::NoBrush);
  // Like limb, the bow is drawn as a wide dark stroke and then a narrower lighter one.
  p.setPen(QPen(lineOf(kWood), 3.6, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(bow);
  p.setPen(QPen(scaled(kWood, 1.15), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(bow);
  p.setPen(QPen(QColor(236, 232, 220), 0.8));
  p.drawLine(QPointF(48, 5), QPointF(31, 25));
  p.drawLine(QPointF(31, 25), QPointF(48, 47));
  p.restore();
  // The arrow shaft starts at the drawing hand, and its head triangle spans x = 58 to 62.
  limb(p, {QPointF(31, 25), QPointF(59, 25)}, 1.2, QColor(190, 160, 110));
  shape(p, poly({QPointF(62, 25), QPointF(58, 23), QPointF(58, 27)}), kSteel);
  // Both arms are drawn last, so the hands cover the string and the shaft.
  limb(p, {QPointF(26, 24), QPointF(29, 29), QPointF(31, 25)}, 3.4, kBlue);  // drawing arm
  ball(p, QPointF(31, 25), 1.9, kSkin);
  limb(p, {QPointF(31, 24), QPointF(42, 25), QPointF(54, 25.5)}, 3.4, kBlue);  // bow arm
  ball(p, QPointF(54, 25.5), 2.0, kSkin);
}

void cavalry(QPainter& p) {
  // Drawn back to front: tail, far legs darkened to 70 %, body, neck, head, mane, near legs,
  // caparison, rider, lance, and finally the rider's arm.
  groundShadow(p, QPointF(36, 60), 24);
  const QColor horse(128, 84, 50), mane(56, 38, 26);
  // Tail.
  QPainterPath tail;
  tail.moveTo(17, 34);
  tail.cubicTo(8, 38, 8, 50, 11, 54);
  tail.cubicTo(12, 48, 14, 42, 19, 38);
  tail.closeSubpath();
  shape(p, tail, mane);
  // Far legs, darker.
  limb(p, {QPointF(22, 44), QPointF(18, 52), QPointF(20, 60)}, 3.4, scaled(horse, 0.7));
  limb(p, {QPointF(46, 44), QPointF(52, 50), QPointF(54, 58)}, 3.4, scaled(horse, 0.7));
  // Body and neck.
  QPainterPath body;
  body.addEllipse(QPointF(33, 39), 17, 8.5);
  shape(p, body, horse);
  QPainterPath neck = poly({QPointF(42, 35), QPointF(52, 18), QPointF(59, 21), QPointF(51, 42)});
  shape(p, neck, horse);
  QPainterPath headShape;
  headShape.moveTo(52, 16);
  headShape.lineTo(57, 14);
  headShape.lineTo(66, 26);
  headShape.cubicTo(66, 29, 62, 30, 60, 28);
  headShape.lineTo(52, 22);
  headShape.closeSubpath();
  shape(p, headShape, horse);
  shape(p, poly({QPointF(53, 15), QPointF(54, 9.5), QPointF(56.5, 14.5)}), horse);  // ear
  limb(p, {QPointF(52, 16), QPointF(48, 22), QPointF(43, 32)}, 2.6, mane);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 14, 10));
  p.drawEllipse(QPointF(57.5, 19), 1.0, 1.0);
  p.restore();
  // Near legs: one foreleg lifted in the stride.
  limb(p, {QPointF(26, 44), QPointF(27, 52), QPointF(25, 60)}, 3.8, horse);
  // The lifted foreleg ends at y = 54 and gets no hoof; only the first near leg gets the hoof
  // stroke.
  limb(p, {QPointF(44, 44), QPointF(50, 47), QPointF(48, 54)}, 3.8, horse);
  limb(p, {QPointF(24, 60), QPointF(27, 60)}, 2.6, QColor(40, 32, 26));
  // Blue caparison with gold hem.
  QPainterPath cloth = poly({QPointF(22, 32), QPointF(42, 32), QPointF(44, 45), QPointF(20, 45)});
  shape(p, cloth, kBlue);
  stroke(p, QPointF(20.5, 45), QPointF(43.5, 45), 1.6, kGold);
  // Rider.
  limb(p, {QPointF(33, 34), QPointF(38, 40), QPointF(36, 47)}, 4.0, kHose);
  limb(p, {QPointF(35, 47.5), QPointF(39, 47.5)}, 2.6, kBoots);
  shape(p, torso(QPointF(33, 18), QPointF(33, 34), 6, 5), kSteel, 1.4, 0.6);
  helm(p, QPointF(33, 12), 4.6, QColor(214, 176, 70));
  // Lance with a pennant, raised forward and up.
  limb(p, {QPointF(20, 42), QPointF(46, 3)}, 2.2, kWood);
  shape(p, poly({QPointF(46, 3), QPointF(44.2, 9), QPointF(41.2, 7)}), kSteel);
  // The blue pennant hangs just below the lance tip.
  shape(p,
        poly({QPointF(41.6, 9.7), QPointF(33.6, 9), QPointF(37, 12.4), QPointF(33.6, 15.6),
              QPointF(38.8, 13.8)}),
        kBlue);
  limb(p, {QPointF(33, 20), QPointF(31.5, 26), QPointF(28.6, 29)}, 3.4, kSteel);
  ball(p, QPointF(28.6, 29), 1.9, kSkin);
}

void hero(QPainter& p) {
  groundShadow(p, QPointF(34, 60), 18);
  const QPointF head(33, 15), waist(33, 38);
  // Crimson cape flowing behind.
  QPainterPath cape;
  // The cape is drawn first, so legs, body and head all cover it.
  cape.moveTo(27, 21);
  cape.cubicTo(20, 30, 15, 44, 13, 55);
  cape.lineTo(17, 56);
  cape.lineTo(20, 59);
  cape.lineTo(24, 55);
  cape.cubicTo(26, 44, 30, 30, 37, 21);
  cape.closeSubpath();
  shape(p, cape, QColor(170, 34, 40), 1.4, 0.55);
  limb(p, {QPointF(30, 40), QPointF(27, 49), QPointF(25, 59)}, 4.6, kSteel);
  limb(p, {QPointF(36, 40), QPointF(40, 49), QPointF(42, 59)}, 4.6, kSteel);
  limb(p, {QPointF(23, 59.5), QPointF(27, 59.5)}, 3.2, kBoots);
  limb(p, {QPointF(41, 59.5), QPointF(45, 59.5)}, 3.2, kBoots);
  shape(p, skirt(waist, 6.5, 9, 2.5), QColor(34, 40, 96));
  shape(p, torso(QPointF(33, 21), waist, 8, 6.5), kSteel, 1.5, 0.6);
  stroke(p, QPointF(26, 22), QPointF(40, 22), 2.4, kGold);  // gilded collar
  belt(p, waist, 6.5, kGold);
  face(p, head, 5.0, kSkin);
  // Golden crown over dark hair.
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 46, 30));
  // drawChord angles are in sixteenths of a degree. A start of 0 and a span of 180·16 gives the
  // upper half of the box, a cap of hair under the crown.
  p.drawChord(QRectF(head.x() - 5.2, head.y() - 5.4, 10.4, 8), 0, 180 * 16);
  p.restore();
  shape(p,
        poly({QPointF(27.8, 11), QPointF(38.2, 11), QPointF(38.6, 5), QPointF(36, 8.5),
              QPointF(33, 4), QPointF(30, 8.5), QPointF(27.4, 5)}),
        kGold, 1.5, 0.7);
  // Staff crowned by a shadow orb, the hero's spell focus.
  limb(p, {QPointF(47, 62), QPointF(47, 15)}, 2.2, QColor(74, 52, 36));
  // The glow is drawn before the orb ball, and the hand at (47, 30) sits over the staff at x = 47.
  QRadialGradient glow(QPointF(47, 13), 8);
  glow.setColorAt(0, QColor(200, 150, 255, 220));
  glow.setColorAt(0.4, QColor(130, 60, 220, 140));
  glow.setColorAt(1, QColor(80, 20, 160, 0));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(QPointF(47, 13), 8, 8);
  p.restore();
  ball(p, QPointF(47, 13), 3.6, QColor(150, 80, 230));
  limb(p, {QPointF(38, 23), QPointF(43, 31), QPointF(47, 30)}, 3.8, kSteel);
  ball(p, QPointF(47, 30), 2.1, kSkin);
}

void workers(QPainter& p) {
  groundShadow(p, QPointF(34, 60), 18);
  const QColor shirt(206, 190, 150);
  const QPointF head(30, 20), waist(30, 41);
  // Stack of dressed stone and a plank at the feet.
  shape(p, poly({QPointF(41, 52), QPointF(50, 52), QPointF(50, 59), QPointF(41, 59)}),
        QColor(170, 160, 140));
  shape(p, poly({QPointF(45, 45), QPointF(54, 45), QPointF(54, 52), QPointF(45, 52)}),
        QColor(160, 150, 130));
  shape(p, poly({QPointF(50, 52), QPointF(57.5, 52), QPointF(57.5, 59), QPointF(50, 59)}),
        QColor(150, 142, 124));
  // Raised sledgehammer.
  limb(p, {QPointF(26, 27), QPointF(30, 17), QPointF(36, 10)}, 3.4, shirt);
  // The hand ball at (35, 11), drawn after, covers the handle running from (33, 13) to (46, 5);
  // the head polygon sits at the handle's far end.
  limb(p, {QPointF(33, 13), QPointF(46, 5)}, 2.2, kWood);
  shape(p, poly({QPointF(42.5, 1.5), QPointF(46.5, -0.5), QPointF(51.5, 8), QPointF(47.5, 10)}),
        QColor(120, 124, 130), 1.5, 0.6);
  ball(p, QPointF(35, 11), 2.0, kSkin);
  limb(p, {QPointF(27, 43), QPointF(24, 51), QPointF(22, 59)}, 4.4, kHose);
  limb(p, {QPointF(33, 43), QPointF(37, 51), QPointF(39, 59)}, 4.4, kHose);
  limb(p, {QPointF(20, 59.5), QPointF(24, 59.5)}, 3.0, kBoots);
  limb(p, {QPointF(38, 59.5), QPointF(42, 59.5)}, 3.0, kBoots);
  shape(p, torso(QPointF(30, 26), waist, 7, 6), shirt);
  // Leather apron.
  shape(p, poly({QPointF(25, 30), QPointF(35, 30), QPointF(37, 50), QPointF(23, 50)}), kLeather);
  belt(p, waist, 6, scaled(kLeather, 0.7));
  face(p, head, 4.8, kSkin);
  // Flat cap and beard.
  QPainterPath cap;
  cap.moveTo(head + QPointF(-5, -0.5));
  cap.cubicTo(head + QPointF(-5, -7), head + QPointF(5, -7), head + QPointF(5, -1.5));
  // The cap's peak juts out to +8, toward the facing side.
  cap.lineTo(head + QPointF(8, -0.5));
  cap.closeSubpath();
  shape(p, cap, QColor(104, 76, 52));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(110, 70, 40));
  // A start of 180·16 with a span of 180·16 gives the lower half of the box, a beard under the
  // face.
  p.drawChord(QRectF(head.x() - 1, head.y() - 1, 7, 8), 180 * 16, 180 * 16);
  p.restore();
  limb(p, {QPointF(34, 28), QPointF(40, 36), QPointF(46, 38)}, 3.4, shirt);
  ball(p, QPointF(46, 38), 2.0, kSkin);
}

void demon(QPainter& p) {
  groundShadow(p, QPointF(36, 60), 20);
  const QColor hide(164, 40, 34), wing(92, 24, 36), horn(228, 212, 176);
  // Bat wings spread wide behind the body.
  for (int side = 0; side < 2; ++side) {
    // s is −1 for the left wing and +1 for the right. The left wing is drawn first and 20 %
    // darker, as the far wing.
    const double s = side == 0 ? -1 : 1;
    const QPointF root(36 + s * 3, 24);
    QPainterPath w;
    w.moveTo(root);
    w.lineTo(36 + s * 17, 4);
    w.quadTo(36 + s * 23, 15, 36 + s * 27, 26);
    w.quadTo(36 + s * 20, 24, 36 + s * 21, 34);
    w.quadTo(36 + s * 14, 30, 36 + s * 11, 38);
    w.closeSubpath();
    shape(p, w, side == 0 ? scaled(wing, 0.8) : wing, 1.5, 0.6);
    stroke(p, root, QPointF(36 + s * 17, 4), 1.4, scaled(wing, 0.55));
    stroke(p, QPointF(36 + s * 16, 10), QPointF(36 + s * 21, 32), 0.9, scaled(wing, 0.55));
  }
  // Barbed tail.
  QPainterPath tail;
  tail.moveTo(30, 46);
  tail.cubicTo(20, 52, 16, 45, 13, 50);
  p.save();
  p.setBrush(Qt::NoBrush);
  // The tail gets limb's two passes without the highlight: a 3.2 px dark stroke, then a 1.8 px
  // one.
  p.setPen(QPen(lineOf(hide), 3.2, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(tail);
  p.setPen(QPen(hide, 1.8, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(tail);
  p.restore();
  shape(p, poly({QPointF(13, 50), QPointF(10, 47), QPointF(12, 53)}), hide);
  const QPointF head(38, 17), waist(36, 40);
  // Goat-like digitigrade legs, wide stance.
  limb(p, {QPointF(31, 42), QPointF(25, 49), QPointF(28, 54), QPointF(25, 60)}, 5.2,
       scaled(hide, 0.85));
  limb(p, {QPointF(41, 42), QPointF(47, 49), QPointF(44, 54), QPointF(48, 60)}, 5.2, hide);
  shape(p, poly({QPointF(30, 23), QPointF(46, 23), QPointF(42, 41), QPointF(31, 41)}), hide, 1.35,
        0.55);
  // Muscle lines.
  stroke(p, QPointF(38, 27), QPointF(38, 38), 0.8, scaled(hide, 0.6));
  stroke(p, QPointF(33, 30), QPointF(43, 30), 0.8, scaled(hide, 0.6));
  ball(p, head, 5.6, hide);
  // Horns curling up.
  for (int side = 0; side < 2; ++side) {
    const double s = side == 0 ? -1 : 1;
    QPainterPath h;
    h.moveTo(head + QPointF(s * 1.5, -4.5));
    // The same horn shape is mirrored by s, curling outward on each side.
    h.cubicTo(head + QPointF(s * 8, -7), head + QPointF(s * 11, -9), head + QPointF(s * 9, -15));
    h.cubicTo(head + QPointF(s * 8, -10), head + QPointF(s * 6, -6), head + QPointF(s * 5, -1.5));
    h.closeSubpath();
    shape(p, h, horn);
  }
  // Burning eyes.
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 230, 80));
  // Both eyes sit right of the head's centre, facing right.
  p.drawEllipse(head + QPointF(1.2, -0.8), 1.3, 0.9);
  p.drawEllipse(head + QPointF(4.0, -0.8), 1.2, 0.9);
  p.restore();
  // Clawed arms, reaching forward.
  limb(p, {QPointF(44, 25), QPointF(52, 32), QPointF(58, 28)}, 4.4, hide);
  // Three claw strokes fan out from the hand at (58, 28), ending at y = 24, 26.5 and 29.
  for (int i = 0; i < 3; ++i) stroke(p, QPointF(58, 28), QPointF(63, 24 + i * 2.5), 1.1, horn);
  // The other arm is drawn last and darkened to 85 %.
  limb(p, {QPointF(31, 25), QPointF(27, 33), QPointF(30, 39)}, 4.4, scaled(hide, 0.85));
}

// Undead figures, drawn facing right and mirrored afterwards -----------------

void bones(QPainter& p, std::initializer_list<QPointF> joints) { limb(p, joints, 2.0, kBone); }

void skeletons(QPainter& p) {
  // Drawn facing right like the player's figures; unitImage flips the finished picture.
  groundShadow(p, QPointF(34, 60), 16);
  // Broken round shield on the back arm.
  bones(p, {QPointF(29, 24), QPointF(23, 31), QPointF(20, 36)});
  QPainterPath sh;
  sh.addEllipse(QPointF(19, 36), 8, 9);
  QPainterPath bite;
  bite.moveTo(11, 28);
  bite.lineTo(16, 31);
  bite.lineTo(13, 34);
  bite.lineTo(10, 33);
  bite.closeSubpath();
  // Subtracting a wedge from the shield ellipse breaks its rim; the rusty boss sits at the centre.
  shape(p, sh.subtracted(bite), QColor(112, 86, 58));
  ball(p, QPointF(19, 36), 2.2, kRust);
  bones(p, {QPointF(31, 42), QPointF(27, 51), QPointF(26, 59)});
  bones(p, {QPointF(36, 42), QPointF(39, 51), QPointF(41, 59)});
  bones(p, {QPointF(24, 59.5), QPointF(28, 59.5)});
  bones(p, {QPointF(40, 59.5), QPointF(44, 59.5)});
  // Spine, ribs and pelvis.
  bones(p, {QPointF(33, 22), QPointF(33, 40)});
  // Four ribs 3.4 px apart from y = 25, with half-widths 6.2, 5.5, 4.8 and 4.1. Each arches upward
  // and is drawn as a dark stroke, then a thinner bone-coloured one.
  for (int i = 0; i < 4; ++i) {
    const double y = 25 + i * 3.4, w = 6.2 - i * 0.7;
    QPainterPath rib;
    rib.moveTo(33 - w, y + 1.5);
    rib.quadTo(33, y - 2.2, 33 + w, y + 1.5);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(lineOf(kBone), 2.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(rib);
    p.setPen(QPen(kBone, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(rib);
    p.restore();
  }
  shape(p, poly({QPointF(28, 39), QPointF(38, 39), QPointF(36, 44), QPointF(30, 44)}), kBone);
  // Tattered loincloth.
  shape(p,
        poly({QPointF(29, 42), QPointF(37, 42), QPointF(36, 48), QPointF(34, 46), QPointF(32, 49),
              QPointF(30, 46)}),
        kRags);
  // Skull.
  ball(p, QPointF(34, 15), 5.4, kBone);
  shape(p, poly({QPointF(32, 18), QPointF(39, 18), QPointF(38.5, 22), QPointF(32.5, 22)}), kBone);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 18, 16));
  p.drawEllipse(QPointF(34.6, 14.5), 1.6, 1.9);
  p.drawEllipse(QPointF(38.6, 14.5), 1.3, 1.8);
  // Small green points are placed inside the dark sockets drawn just before.
  p.setBrush(QColor(150, 230, 120));
  p.drawEllipse(QPointF(34.8, 14.8), 0.6, 0.6);
  p.drawEllipse(QPointF(38.7, 14.8), 0.5, 0.5);
  p.restore();
  stroke(p, QPointF(34, 20.5), QPointF(38.5, 20.5), 0.6, QColor(60, 50, 40));
  // Notched rusty sword thrust forward.
  bones(p, {QPointF(37, 24), QPointF(43, 31), QPointF(48, 29)});
  limb(p, {QPointF(49, 29), QPointF(62, 22)}, 2.4, kRust);
  // This stroke across the blade's root is the guard, in a darker rust.
  stroke(p, QPointF(47, 26), QPointF(50.5, 32), 1.8, scaled(kRust, 0.7));
  ball(p, QPointF(48, 29), 1.5, kBone);
}

void zombies(QPainter& p) {
  groundShadow(p, QPointF(34, 60), 18);
  // The head is placed at x = 44, well ahead of the torso, so the figure leans forward.
  const QPointF head(44, 19);
  // Shambling legs.
  limb(p, {QPointF(28, 41), QPointF(24, 50), QPointF(22, 59)}, 4.4, scaled(kRags, 0.8));
  limb(p, {QPointF(33, 41), QPointF(39, 49), QPointF(38, 59)}, 4.4, kRags);
  limb(p, {QPointF(20, 59.5), QPointF(24, 59.5)}, 3.0, QColor(60, 54, 44));
  limb(p, {QPointF(37, 59.5), QPointF(41, 59.5)}, 3.0, QColor(60, 54, 44));
  // Far arm reaching out.
  limb(p, {QPointF(37, 25), QPointF(48, 27), QPointF(60, 26)}, 3.6, scaled(kRot, 0.8));
  // Hunched torso leaning forward, shirt hanging in tatters.
  shape(p, poly({QPointF(31, 22), QPointF(42, 24), QPointF(36, 42), QPointF(26, 42)}), kRags);
  shape(p,
        poly({QPointF(25, 40), QPointF(37, 40), QPointF(36, 47), QPointF(34, 44), QPointF(31, 48),
              QPointF(29, 44), QPointF(26, 47)}),
        kRags);
  stroke(p, QPointF(33, 29), QPointF(36, 32), 1.4, scaled(kRot, 0.9));  // flesh through a tear
  // Lolling head.
  ball(p, head, 5.2, kRot);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 30, 20));
  p.drawEllipse(head + QPointF(1.5, -1), 1.4, 1.2);
  p.drawEllipse(head + QPointF(4.2, -0.8), 1.1, 1.0);
  // The lower-half chord is the mouth. The next chord, starting at 20° with a 160° span, is the
  // upper part of its box and forms hair on the crown.
  p.drawChord(QRectF(head.x() + 1, head.y() + 1.5, 4.5, 3), 180 * 16, 180 * 16);
  p.setBrush(QColor(60, 54, 40));
  p.drawChord(QRectF(head.x() - 5.4, head.y() - 5.6, 9, 6), 20 * 16, 160 * 16);
  p.restore();
  // Near arm reaching out.
  limb(p, {QPointF(36, 27), QPointF(49, 31), QPointF(62, 31)}, 3.8, kRot);
  // Three finger strokes fan out from the hand at (62, 31).
  for (int i = 0; i < 3; ++i) stroke(p, QPointF(62, 31), QPointF(65.5, 29.5 + i * 1.6), 1.0, kRot);
}

}  // namespace

// Always returns a kCell by kCell image. Indices outside Pikemen..Workers, and any in-range value
// the switch does not list, give the blank image, without outline or clipping for the out-of-range
// ones.
QImage unitImage(int index) {
  QImage img = blankImage(kCell, kCell);
  if (index < UnitPic::Pikemen || index > UnitPic::Workers) return img;
  {
    QPainter p(&img);
    prepare(p);
    switch (index) {
      case UnitPic::Pikemen:
        pikemen(p);
        break;
      case UnitPic::Swordmen:
        swordmen(p);
        break;
      case UnitPic::Skeletons:
        skeletons(p);
        break;
      case UnitPic::Zombies:
        zombies(p);
        break;
      case UnitPic::Hero:
        hero(p);
        break;
      case UnitPic::Cavalry:
        cavalry(p);
        break;
      case UnitPic::Archers:
        archers(p);
        break;
      case UnitPic::DemonicInfantry:
        demon(p);
        break;
      case UnitPic::Workers:
        workers(p);
        break;
    }
  }
  // Undead are drawn facing right like the rest and flipped here to face left; mirrored(true,
  // false) maps column x to width − 1 − x.
  const bool undead = index == UnitPic::Skeletons || index == UnitPic::Zombies;
  if (undead) img = img.mirrored(true, false);
  // Outlining after the flip and before clipping means outline pixels outside the hexagon are
  // removed along with everything else.
  outlineSprite(img, QColor(20, 16, 12, 230));
  // A unit's hex is redrawn from its own hexagon only: anything outside it
  // would stay on the map after the unit moves on.
  clipToHex(img);
  // Keep the hit-point bar's rows clear.
  for (int y = 64; y < kCell; ++y) std::fill_n(reinterpret_cast<QRgb*>(img.scanLine(y)), kCell, 0u);
  return img;
}

}  // namespace artgen
