// Settlements and their ruins. A ruin is drawn from the same layout as its
// building, with the same walls standing broken, roofs gone and the ground
// burnt, so a player recognises what was lost.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art.h"

namespace artgen {

namespace {

// Palette shared by the settlements; kSoot is mixed into the walls and stone of the ruins.
const QColor kThatch(178, 140, 70);
const QColor kTiles(168, 72, 50);
const QColor kPlaster(222, 208, 176);
const QColor kStone(176, 168, 150);
const QColor kTimber(92, 62, 38);
const QColor kSoot(38, 30, 24);

// A cottage seen from the front and a little from the right: front wall,
// gable end, roof. `ruined` leaves broken, roofless, blackened walls.
void house(QPainter& p, QPointF at, double w, double h, const QColor& roof, const QColor& wall,
           bool ruined, Rng& rng) {
  // Gable depth and roof height scale with the wall; a 15 by 10 wall gets a gable 6.75 deep and a
  // roof 9.5 high.
  const double d = w * 0.45;            // depth of the gable end
  const double rh = h * 0.95;           // roof height above the eaves
  const double x = at.x(), y = at.y();  // top-left of the front wall
  // save and restore keep this function's pen and brush changes from reaching the caller.
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(15, 25, 8, 80));
  // A translucent dark ellipse under the house is its ground shadow, shifted right toward the
  // gable end.
  p.drawEllipse(QPointF(x + w * 0.7, y + h + 1), w * 0.75, 3);

  QPainterPath front;
  QPainterPath side;
  if (!ruined) {
    front.addRect(QRectF(x, y, w, h));
    // The intact side wall is a parallelogram leaning back and up by half the gable depth.
    side.moveTo(x + w, y);
    side.lineTo(x + w + d, y - d * 0.5);
    side.lineTo(x + w + d, y + h - d * 0.5);
    side.lineTo(x + w, y + h);
    side.closeSubpath();
  } else {
    // Jagged broken tops of the walls.
    front.moveTo(x, y + h);
    front.lineTo(x, y + h * 0.2);
    front.lineTo(x + w * 0.2, y + h * 0.45);
    front.lineTo(x + w * 0.38, y + h * 0.1);
    front.lineTo(x + w * 0.55, y + h * 0.6);
    front.lineTo(x + w * 0.8, y + h * 0.35);
    front.lineTo(x + w, y + h * 0.5);
    front.lineTo(x + w, y + h);
    front.closeSubpath();
    // The broken side wall starts at half height, where the front's jagged top ends, so the two
    // walls meet.
    side.moveTo(x + w, y + h * 0.5);
    side.lineTo(x + w + d * 0.5, y + h * 0.1 - d * 0.25);
    side.lineTo(x + w + d, y + h * 0.55 - d * 0.5);
    side.lineTo(x + w + d, y + h - d * 0.5);
    side.lineTo(x + w, y + h);
    side.closeSubpath();
  }
  // Ruined walls are mixed with kSoot by 0.45.
  const QColor wallCol = ruined ? mix(wall, kSoot, 0.45) : wall;
  // The side wall is drawn first, in the wall colour scaled by 0.72, and the front wall is drawn
  // over it.
  p.setBrush(litBrush(scaled(wallCol, 0.72), side.boundingRect(), 1.1, 0.8));
  p.drawPath(side);
  p.setBrush(litBrush(wallCol, front.boundingRect(), 1.15, 0.85));
  p.drawPath(front);

  if (!ruined) {
    // Gable triangle, roof slope, door and window.
    QPainterPath gable;
    gable.moveTo(x + w, y);
    // The gable's apex sits halfway across the depth, one pixel below the roof ridge, so the roof
    // covers its edge.
    gable.lineTo(x + w + d * 0.5, y - rh - d * 0.25 + 1);
    gable.lineTo(x + w + d, y - d * 0.5);
    gable.closeSubpath();
    p.setBrush(scaled(wall, 0.7));
    p.drawPath(gable);
    QPainterPath slope;
    // The slope overhangs the front wall by 2 pixels on the left and 1 on the right, and sits 1.5
    // below the eaves line.
    slope.moveTo(x - 2, y + 1.5);
    slope.lineTo(x + w + 1, y + 1.5);
    slope.lineTo(x + w + d * 0.5, y - rh - d * 0.25);
    slope.lineTo(x - 2 + d * 0.5, y - rh - d * 0.25);
    slope.closeSubpath();
    QLinearGradient g(QPointF(x, y - rh), QPointF(x + w * 0.3, y + 2));
    g.setColorAt(0, scaled(roof, 1.3));
    g.setColorAt(1, scaled(roof, 0.8));
    p.setBrush(g);
    p.drawPath(slope);
    p.setPen(QPen(scaled(roof, 0.55), 0.7));
    // Three tile lines at a quarter, a half and three quarters of the way up the slope.
    for (int i = 1; i < 4; ++i) {
      const double t = i / 4.0;
      p.drawLine(QPointF(x - 2 + d * 0.5 * t, y + 1.5 - (rh + d * 0.25) * t),
                 QPointF(x + w + 1 + (d * 0.5 - 1) * t, y + 1.5 - (rh + d * 0.25) * t));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kTimber);
    // The door and the lit window are placed as fractions of the wall, so they scale with each
    // house.
    p.drawRect(QRectF(x + w * 0.18, y + h * 0.38, w * 0.22, h * 0.62));
    p.setBrush(QColor(250, 214, 120));
    p.drawRect(QRectF(x + w * 0.58, y + h * 0.3, w * 0.22, h * 0.28));
  } else {
    // Charred beams and rubble at the foot of the walls.
    stroke(p, QPointF(x + w * 0.1, y + h * 0.3), QPointF(x + w * 0.9, y - h * 0.15), 1.6, kSoot);
    stroke(p, QPointF(x + w * 0.6, y + h * 0.15), QPointF(x + w + d * 0.6, y - h * 0.05), 1.3,
           kSoot);
    p.setBrush(QColor(16, 12, 10));
    p.drawRect(QRectF(x + w * 0.18, y + h * 0.5, w * 0.22, h * 0.5));
    // Seven rubble stones along the foot; each takes six draws from rng, so changing the count
    // shifts every later random value of the tile.
    for (int i = 0; i < 7; ++i) {
      const QPointF c(x + rng.range(-2, w + d), y + h + rng.range(-1, 2.5));
      p.setBrush(scaled(mix(wall, kSoot, 0.3), rng.range(0.6, 1.0)));
      p.drawEllipse(c, rng.range(1.0, 2.2), rng.range(0.8, 1.5));
    }
  }
  p.restore();
}

// Smoke drifting from a ruin: soft dark puffs leaning with the wind.
void smoke(QPainter& p, QPointF from, Rng& rng) {
  p.save();
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 5; ++i) {
    // Each puff sits 4 pixels above the last and drifts about 2.2 to the right, growing by 0.9 in
    // radius while its centre alpha falls by 15, from 120 to 60.
    const QPointF c = from + QPointF(i * 2.2 + rng.range(-1, 1), -i * 4.0);
    const double r = 2.5 + i * 0.9;
    QRadialGradient g(c, r);
    g.setColorAt(0, QColor(50, 46, 44, 120 - i * 15));
    g.setColorAt(1, QColor(50, 46, 44, 0));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
  }
  p.restore();
}

// A dirt track across a settlement.
void track(QPainter& p, const QPainterPath& path) {
  p.save();
  p.setBrush(Qt::NoBrush);
  // A wide, darker stroke with a narrower, lighter one on top gives the track worn edges and a
  // lighter middle.
  p.setPen(QPen(QColor(150, 126, 84, 200), 6, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(path);
  p.setPen(QPen(QColor(176, 152, 104, 160), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(path);
  p.restore();
}

// A round wall tower of the City.
void wallTower(QPainter& p, QPointF foot, double r, double h, bool ruined) {
  p.save();
  p.setPen(Qt::NoPen);
  // A ruined tower stands at 45 % of its height and loses its roof.
  const double hh = ruined ? h * 0.45 : h;
  const QColor stone = ruined ? mix(kStone, kSoot, 0.4) : kStone;
  // The horizontal gradient, brightest at 30 % across, shades the tower as a cylinder.
  QLinearGradient g(QPointF(foot.x() - r, 0), QPointF(foot.x() + r, 0));
  g.setColorAt(0, scaled(stone, 0.9));
  g.setColorAt(0.3, scaled(stone, 1.15));
  g.setColorAt(1, scaled(stone, 0.6));
  p.setBrush(g);
  p.drawRect(QRectF(foot.x() - r, foot.y() - hh, 2 * r, hh));
  // The ellipse at the foot rounds off the tower's base.
  p.drawEllipse(QPointF(foot.x(), foot.y()), r, r * 0.35);
  if (!ruined) {
    p.setBrush(QColor(110, 56, 44));
    QPainterPath cone;
    cone.moveTo(foot.x() - r - 1, foot.y() - hh);
    // The cone rises 1.8 radii above the wall top and is one pixel wider than the tower on each
    // side.
    cone.lineTo(foot.x(), foot.y() - hh - r * 1.8);
    cone.lineTo(foot.x() + r + 1, foot.y() - hh);
    cone.closeSubpath();
    QLinearGradient cg(QPointF(foot.x() - r, 0), QPointF(foot.x() + r, 0));
    cg.setColorAt(0, QColor(196, 96, 66));
    cg.setColorAt(1, QColor(110, 48, 36));
    p.setBrush(cg);
    p.drawPath(cone);
  } else {
    p.setBrush(QColor(30, 24, 20));
    // A dark ellipse on a ruined tower's top shows it open.
    p.drawEllipse(QPointF(foot.x(), foot.y() - hh), r * 0.8, r * 0.3);
  }
  p.restore();
}

// Wall segment between two tower feet; a ruined wall has breaches.
void wallRun(QPainter& p, QPointF a, QPointF b, double h, bool ruined, Rng& rng) {
  p.save();
  p.setPen(Qt::NoPen);
  const QColor stone = ruined ? mix(kStone, kSoot, 0.4) : kStone;
  // The run is split into six equal pieces from a to b, each a parallelogram hh high.
  const int pieces = 6;
  for (int i = 0; i < pieces; ++i) {
    const double t0 = double(i) / pieces, t1 = double(i + 1) / pieces;
    const QPointF p0 = a + (b - a) * t0, p1 = a + (b - a) * t1;
    double hh = h;
    // In a ruin, pieces 1 and 4 are breaches 0.8 high; the others keep rng.range(0.3, 0.7) of h.
    if (ruined) hh = (i % 3 == 1) ? 0.8 : h * rng.range(0.3, 0.7);
    QPainterPath seg;
    seg.moveTo(p0);
    seg.lineTo(p1);
    seg.lineTo(p1 - QPointF(0, hh));
    seg.lineTo(p0 - QPointF(0, hh));
    seg.closeSubpath();
    p.setBrush(litBrush(stone, seg.boundingRect(), 1.15, 0.75));
    p.drawPath(seg);
    // Intact walls get a crenel on every other piece, half the piece wide.
    if (!ruined && i % 2 == 0)
      p.drawRect(QRectF(p0.x(), p0.y() - hh - 1.6, (p1.x() - p0.x()) * 0.5, 1.6));
  }
  p.restore();
}

}  // namespace

QImage villageTile(bool ruined) {
  // Each tile uses fixed seeds for its ground and its rng, so it comes out the same on every run.
  QImage img = meadowGround(800, ruined);
  QPainter p(&img);
  prepare(p);
  Rng rng(801);
  QPainterPath road;
  road.moveTo(4, 44);
  road.cubicTo(24, 36, 44, 52, 68, 40);
  // The road is drawn before the houses, so they stand over it.
  track(p, road);
  // Fence of a vegetable plot.
  if (!ruined) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
      p.setBrush(QColor(96, 132, 52));
      p.drawEllipse(QPointF(44 + i * 3.2, 58 + (i % 2)), 1.6, 1.2);
    }
    stroke(p, QPointF(40, 55), QPointF(62, 55), 0.9, kTimber);
    stroke(p, QPointF(40, 62), QPointF(60, 62), 0.9, kTimber);
  }
  // The three houses share one rng, and its draws are taken only in the ruined form.
  house(p, QPointF(14, 24), 15, 10, kThatch, kPlaster, ruined, rng);
  house(p, QPointF(38, 18), 13, 9, kTiles, kPlaster, ruined, rng);
  house(p, QPointF(22, 50), 14, 9, kThatch, QColor(210, 190, 150), ruined, rng);
  if (ruined) {
    // The smoke rises from the first two houses.
    smoke(p, QPointF(24, 24), rng);
    smoke(p, QPointF(46, 17), rng);
  } else {
    // A well between the houses.
    p.setPen(Qt::NoPen);
    // The well sits between the houses, with a dark ellipse for its water.
    p.setBrush(roundBrush(kStone, QPointF(52, 44), 3.5));
    p.drawEllipse(QPointF(52, 44), 3.5, 2.2);
    p.setBrush(QColor(30, 40, 50));
    p.drawEllipse(QPointF(52, 43.5), 2.2, 1.2);
  }
  // The painter is ended before finishTile works on the image.
  p.end();
  finishTile(img);
  return img;
}

QImage cityTile(bool ruined) {
  QImage img = meadowGround(820, ruined);
  QPainter p(&img);
  prepare(p);
  Rng rng(821);
  // Cobbled square inside the walls; the ruin's is cracked and sooty.
  p.setPen(Qt::NoPen);
  const QColor paving = ruined ? QColor(128, 116, 98) : QColor(170, 156, 126);
  // The paved square is an ellipse 26 by 20 around (36, 40), inside the walls.
  p.setBrush(roundBrush(paving, QPointF(36, 40), 26, 1.1, 0.8));
  p.drawEllipse(QPointF(36, 40), 26, 20);
  // Sixty cobbles take three draws each in both forms, so the ruin gets the same cobble layout and
  // differs only after this loop.
  for (int i = 0; i < 60; ++i) {
    const QPointF c(36 + rng.range(-22, 22), 40 + rng.range(-16, 16));
    p.setBrush(withAlpha(scaled(paving, rng.range(0.75, 1.2)), 150));
    p.drawEllipse(c, 1.3, 0.9);
  }
  if (ruined) {
    // Twelve soot patches, with radius rng.range(4, 9), fade out to transparent.
    for (int i = 0; i < 12; ++i) {
      const QPointF c(36 + rng.range(-20, 20), 40 + rng.range(-14, 14));
      const double r = rng.range(4, 9);
      QRadialGradient g(c, r);
      g.setColorAt(0, QColor(30, 24, 18, 160));
      g.setColorAt(1, QColor(30, 24, 18, 0));
      p.setBrush(g);
      p.drawEllipse(c, r, r);
    }
    p.setPen(QPen(QColor(50, 42, 34, 160), 0.8));
    // Five short dark cracks across the ruined paving.
    for (int i = 0; i < 5; ++i) {
      const QPointF a(36 + rng.range(-18, 18), 40 + rng.range(-12, 12));
      p.drawLine(a, a + QPointF(rng.range(-6, 6), rng.range(-3, 3)));
    }
    p.setPen(Qt::NoPen);
  }
  // Back wall, houses, keep, front wall: drawn back to front.
  const QPointF tl(14, 26), tr(58, 26), bl(12, 60), br(60, 60);
  // Drawn back to front: the back wall and its towers, the houses, the keep, then the front wall
  // over them.
  wallRun(p, tl, tr, 8, ruined, rng);
  wallTower(p, tl, 4.5, 13, ruined);
  wallTower(p, tr, 4.5, 13, ruined);
  house(p, QPointF(18, 36), 11, 8, kTiles, kPlaster, ruined, rng);
  house(p, QPointF(44, 38), 10, 8, kTiles, QColor(214, 196, 160), ruined, rng);
  // The keep in the middle.
  {
    // The ruined keep's top drops from 14 to 30, leaving 16 of its 32 pixels of height.
    const double x = 29, w = 14, top = ruined ? 30 : 14, foot = 46;
    QLinearGradient g(QPointF(x, 0), QPointF(x + w, 0));
    const QColor stone = ruined ? mix(kStone, kSoot, 0.45) : kStone;
    g.setColorAt(0, scaled(stone, 1.2));
    g.setColorAt(1, scaled(stone, 0.65));
    p.setBrush(g);
    p.drawRect(QRectF(x, top, w, foot - top));
    if (!ruined) {
      // Four merlons 4 pixels apart along the top, then a door and two windows.
      for (int i = 0; i < 4; ++i) p.drawRect(QRectF(x + i * 4.0, top - 3, 2.6, 3));
      p.setBrush(QColor(40, 30, 26));
      p.drawRect(QRectF(x + 5.5, foot - 8, 3.5, 8));
      p.drawRect(QRectF(x + 3, top + 6, 2, 4));
      p.drawRect(QRectF(x + 9, top + 6, 2, 4));
      // A flagpole 9 high above the merlons carries a notched blue banner.
      stroke(p, QPointF(x + w / 2, top - 3), QPointF(x + w / 2, top - 12), 1.0, QColor(60, 50, 40));
      QPainterPath banner;
      banner.moveTo(x + w / 2, top - 12);
      banner.lineTo(x + w / 2 + 9, top - 10);
      banner.lineTo(x + w / 2 + 7, top - 8.5);
      banner.lineTo(x + w / 2 + 9, top - 7);
      banner.lineTo(x + w / 2, top - 7);
      p.setBrush(QColor(52, 92, 180));
      p.drawPath(banner);
    } else {
      p.setBrush(QColor(20, 16, 14));
      p.drawRect(QRectF(x + 5.5, foot - 7, 3.5, 7));
      QPainterPath jag;
      // The jagged top is drawn on the ruined keep's lowered top edge.
      jag.moveTo(x, top);
      jag.lineTo(x + 4, top - 4);
      jag.lineTo(x + 7, top);
      jag.lineTo(x + 11, top - 6);
      jag.lineTo(x + w, top);
      jag.closeSubpath();
      p.setBrush(scaled(stone, 0.9));
      p.drawPath(jag);
      smoke(p, QPointF(36, 24), rng);
    }
  }
  wallRun(p, bl, br, 9, ruined, rng);
  wallTower(p, bl, 5, 14, ruined);
  wallTower(p, br, 5, 14, ruined);
  // Gate in the front wall.
  p.setPen(Qt::NoPen);
  p.setBrush(ruined ? QColor(20, 16, 14) : QColor(70, 46, 28));
  // The gate is centred on the front wall, dark in the ruin and wooden otherwise.
  p.drawRoundedRect(QRectF(32, 52, 8, 8), 3, 3);
  if (ruined) {
    smoke(p, QPointF(20, 36), rng);
    // Fourteen rubble stones in a band from y 56 to 64, in front of the ruined wall.
    for (int i = 0; i < 14; ++i) {
      p.setBrush(scaled(mix(kStone, kSoot, 0.3), rng.range(0.6, 1.0)));
      p.drawEllipse(QPointF(rng.range(14, 58), rng.range(56, 64)), rng.range(1.0, 2.2),
                    rng.range(0.8, 1.4));
    }
  }
  p.end();
  finishTile(img);
  return img;
}

QImage shrineTile(bool ruined) {
  QImage img = meadowGround(840, ruined);
  QPainter p(&img);
  prepare(p);
  Rng rng(841);
  const QColor marble(226, 222, 210);
  // The ruin's marble is mixed with kSoot by 0.35.
  const QColor stone = ruined ? mix(marble, kSoot, 0.35) : marble;
  p.setPen(Qt::NoPen);
  // Stepped round platform.
  p.setBrush(QColor(15, 25, 8, 90));
  // The platform's shadow is drawn first, under both steps.
  p.drawEllipse(QPointF(40, 56), 26, 8);
  // Two steps, the upper one 4 smaller in radius and 3 higher; each draws its rim 2 lower before
  // its lit top.
  for (int step = 0; step < 2; ++step) {
    const double r = 24 - step * 4, y = 54 - step * 3;
    p.setBrush(scaled(stone, 0.65));
    p.drawEllipse(QPointF(36, y + 2), r, r * 0.32);
    p.setBrush(litBrush(stone, QRectF(36 - r, y - r * 0.3, 2 * r, r * 0.6), 1.1, 0.8));
    p.drawEllipse(QPointF(36, y), r, r * 0.3);
  }
  // Sacred flame on the altar, visible between the columns.
  const QPointF altar(36, 44);
  if (!ruined) {
    // The glow is centred 8 above the altar with radius 18, fading to transparent.
    QRadialGradient glow(altar - QPointF(0, 8), 18);
    glow.setColorAt(0, QColor(170, 220, 255, 200));
    glow.setColorAt(1, QColor(120, 180, 255, 0));
    p.setBrush(glow);
    p.drawEllipse(altar - QPointF(0, 8), 18, 18);
  }
  p.setBrush(litBrush(stone, QRectF(31, 40, 10, 6)));
  p.drawRect(QRectF(32, 40, 8, 6));
  if (!ruined) {
    QPainterPath flame;
    flame.moveTo(33, 40);
    flame.cubicTo(32, 34, 36, 32, 36, 26);
    flame.cubicTo(39, 32, 41, 35, 39, 40);
    flame.closeSubpath();
    QLinearGradient fg(QPointF(36, 40), QPointF(36, 26));
    fg.setColorAt(0, QColor(255, 255, 255));
    fg.setColorAt(1, QColor(110, 190, 255));
    p.setBrush(fg);
    p.drawPath(flame);
  }
  // Columns in a ring: back ones first, then the front ones.
  static const double angles[] = {200, 250, 290, 340, 20, 70, 110, 160};
  struct Col {
    QPointF foot;
    double h;
  };
  std::vector<Col> cols;
  // Each angle puts a column foot on an ellipse 17 wide and 6 deep around (36, 50); angles from 20
  // to 160 have positive sine and so lie lower, in front.
  for (double a : angles) {
    const double rad = a * M_PI / 180.0;
    const QPointF foot(36 + std::cos(rad) * 17, 50 + std::sin(rad) * 6);
    double h = 28;
    // An intact column is 28 high; a ruined one is cut short.
    if (ruined) h = (int(a) % 3 == 0) ? 7 : rng.range(9, 20);
    cols.push_back({foot, h});
  }
  // Sorting by foot y draws the higher, farther columns first, so the nearer ones cover them.
  std::sort(cols.begin(), cols.end(),
            [](const Col& a, const Col& b) { return a.foot.y() < b.foot.y(); });
  for (const Col& c : cols) {
    // Each shaft is 4.6 wide, centred on its foot, and rises h above it.
    const QRectF shaft(c.foot.x() - 2.3, c.foot.y() - c.h, 4.6, c.h);
    QLinearGradient g(shaft.topLeft(), shaft.topRight());
    g.setColorAt(0, scaled(stone, 1.1));
    g.setColorAt(0.35, stone);
    g.setColorAt(1, scaled(stone, 0.6));
    p.setBrush(g);
    p.drawRect(shaft);
    if (ruined) {
      // A ruined shaft gets a broken, slanted cap on its top.
      p.setBrush(scaled(stone, 0.75));
      QPainterPath broken;
      broken.moveTo(shaft.left(), shaft.top());
      broken.lineTo(shaft.center().x(), shaft.top() - 1.8);
      broken.lineTo(shaft.right(), shaft.top() + 0.8);
      broken.closeSubpath();
      p.drawPath(broken);
    }
  }
  if (!ruined) {
    // Domed roof resting on the ring of columns.
    p.setBrush(litBrush(stone, QRectF(17, 16, 38, 8), 1.1, 0.75));
    p.drawEllipse(QPointF(36, 22), 20, 4.5);
    QPainterPath dome;
    dome.moveTo(18, 21);
    // The dome spans from x 18 to 54 on the rim, with a gold finial at its crown.
    dome.cubicTo(20, 5, 52, 5, 54, 21);
    dome.closeSubpath();
    QLinearGradient dg(QPointF(20, 8), QPointF(52, 22));
    dg.setColorAt(0, QColor(140, 196, 220));
    dg.setColorAt(0.5, QColor(70, 130, 160));
    dg.setColorAt(1, QColor(36, 72, 96));
    p.setBrush(dg);
    p.drawPath(dome);
    p.setBrush(QColor(230, 200, 110));
    p.drawEllipse(QPointF(36, 8.5), 2, 2);
  } else {
    // Fallen dome pieces and a toppled column drum.
    p.setBrush(QColor(50, 80, 96));
    QPainterPath shard;
    shard.moveTo(48, 60);
    shard.cubicTo(50, 52, 60, 52, 62, 58);
    shard.closeSubpath();
    p.drawPath(shard);
    p.setBrush(litBrush(stone, QRectF(10, 56, 16, 5)));
    p.save();
    // The toppled drum is drawn about (18, 60), turned 12 degrees, and the transform is restored
    // afterwards.
    p.translate(18, 60);
    p.rotate(-12);
    p.drawRect(QRectF(-8, -2.3, 16, 4.6));
    p.restore();
    for (int i = 0; i < 10; ++i) {
      p.setBrush(scaled(stone, rng.range(0.55, 0.9)));
      p.drawEllipse(QPointF(rng.range(16, 58), rng.range(46, 62)), rng.range(1.0, 2.0),
                    rng.range(0.7, 1.3));
    }
    // Smoke rises from the ruined shrine's middle.
    smoke(p, QPointF(34, 36), rng);
  }
  p.end();
  finishTile(img);
  return img;
}

}  // namespace artgen
