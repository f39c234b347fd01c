#include "E2EProbe.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <cstdio>

#include "Combat.h"
#include "Guard.h"
#include "HexMap.h"
#include "Main.h"
#include "MapView.h"
#include "MapWidget.h"
#include "TForm1.h"
#include "UTroops.h"

namespace {

void Line(const QString& text) {
  std::printf("ORYN_E2E %s\n", qPrintable(text));
  std::fflush(stdout);
}

// Reports End Turn greyed out and given back.
class EnabledWatch : public QObject {
 public:
  explicit EnabledWatch(QPushButton* b) : QObject(b) { b->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::EnabledChange)
      Line(watched->objectName() +
           (static_cast<QWidget*>(watched)->isEnabled() ? " enabled" : " disabled"));
    return false;
  }
};

// The middle of each turn button in window pixels.
void TurnButtons(TForm1& form) {
  for (const QPushButton* b : {form.BtnEndTurn, form.BtnNextUnit, form.BtnPrevUnit}) {
    const QPoint c = b->mapTo(&form, b->rect().center());
    Line(QString("button %1 at %2 %3").arg(b->objectName()).arg(c.x()).arg(c.y()));
  }
}

// The part of the map in view, shrunk by a margin, in map pixels.
QRect VisibleMap(const TForm1& form, int margin) {
  const QWidget* vp = form.ScrollBox1->viewport();
  const MapWidget* map = form.MapImage;
  return QRect(map->ToMap(map->mapFrom(vp, QPoint(0, 0))),
               map->ToMap(map->mapFrom(vp, QPoint(vp->width(), vp->height()))) - QPoint(1, 1))
      .adjusted(margin, margin, -margin, -margin);
}

// Where, in window pixels, the first player's unit that can still move is
// seen (or nothing when it is scrolled out of sight).
void FirstUnit(TForm1& form) {
  // Well inside the view, so that pointing at it does not scroll the map.
  const QRect visible = VisibleMap(form, 100);
  for (int u = 1; u <= MaxUnit; ++u) {
    const TTroop& t = Troops[u];
    if (!t.Active || !t.Player || t.MoveLeft == 0) continue;
    const TPoint o = HexOrigin(t.x, t.y);
    const QPoint centre(o.x + 36, o.y + 36);
    if (!visible.contains(centre)) continue;
    const QPoint w = form.MapImage->mapTo(&form, form.MapImage->ToWidget(centre));
    Line(QString("unit %1 hex %2 %3 at %4 %5")
             .arg(u)
             .arg(t.x.Value())
             .arg(t.y.Value())
             .arg(w.x())
             .arg(w.y()));
    return;
  }
  Line("no unit in view");
}

// Brings the hero into view and names, in window pixels, the hero, a free
// hex three or four away in its sight (a target for the bolt and the rain
// that leaves the hero out of the flames) and the centres of the four spell
// buttons.
void SpellScene(TForm1& form) {
  const int hero = MyHero.UN;
  if (hero < 1 || !Troops[hero].Active) {
    Line("no hero");
    return;
  }
  const int hx = Troops[hero].x, hy = Troops[hero].y;
  Guarded([&] { ScrollTo(hx, hy); });
  const QRect visible = VisibleMap(form, 80);
  // Above the cell's middle row: that row of an even column's hex belongs to
  // its odd neighbour in the hit test.
  const auto centre = [](int x, int y) {
    const TPoint o = HexOrigin(x, y);
    return QPoint(o.x + 36, o.y + 30);
  };
  const QPoint h = form.MapImage->mapTo(&form, form.MapImage->ToWidget(centre(hx, hy)));
  Line(QString("hero %1 %2 at %3 %4").arg(hx).arg(hy).arg(h.x()).arg(h.y()));
  [&] {
    for (int x = 1; x <= XMAX; ++x)
      for (int y = 1; y <= YMAX; ++y) {
        const int r = Range(hx, hy, x, y);
        if (r < 3 || r > SpellRange(spRainOfFire) || UMAP[x][y] != 0 || BuildingInHex(x, y) != 0 ||
            !CheckLOS(hx, hy, x, y) || !visible.contains(centre(x, y)))
          continue;
        const QPoint t = form.MapImage->mapTo(&form, form.MapImage->ToWidget(centre(x, y)));
        Line(QString("target %1 %2 at %3 %4").arg(x).arg(y).arg(t.x()).arg(t.y()));
        return;
      }
  }();
  for (int n = 1; n <= 4; ++n) {
    const QPoint b = form.BtnSpell[n]->mapTo(&form, form.BtnSpell[n]->rect().center());
    Line(QString("button %1 at %2 %3").arg(n).arg(b.x()).arg(b.y()));
  }
}

}  // namespace

namespace E2EProbe {

void Watch(TForm1& form) {
  const QString what = qEnvironmentVariable("ORYN_E2E_DUMP");
  // A second after the start, when the window has shown and taken its size.
  constexpr int kSettleMs = 1000;
  if (what == "1") {
    new EnabledWatch(form.BtnEndTurn);
    QObject::connect(form.TurnDisplay, &QLineEdit::textChanged, &form,
                     [](const QString& line) { Line("turn line " + line); });
    QTimer::singleShot(kSettleMs, &form, [&form] {
      FirstUnit(form);
      TurnButtons(form);
    });
  } else if (what == "spell") {
    QTimer::singleShot(kSettleMs, &form, [&form] { SpellScene(form); });
  }
}

}  // namespace E2EProbe
