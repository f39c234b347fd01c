// The real map picture after a unit walks on: redrawing the hexes it crossed
// must leave the picture exactly as a fresh full draw makes it, so nothing of
// a unit's picture or its markers stays behind in the gaps between hexes.
#include <QImage>

#include "FormFixture.h"
#include "HexMap.h"
#include "Main.h"
#include "MapView.h"
#include "MiscFunctions.h"
#include "Movement.h"
#include "QtPlatform.h"
#include "UTroops.h"
#include "UnitTypes.h"

class TestRedraw : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { UseDeterministicStyle(); }

  void movedUnitLeavesNothingBehind_data() {
    QTest::addColumn<int>("type");
    for (int t = utFirst; t <= utLast; ++t) QTest::newRow(UnitTypes[t].Name) << t;
  }
  void movedUnitLeavesNothingBehind() {
    QFETCH(int, type);
    SeedRandom(7);
    auto form = StartedForm();
    const QtPlatform& p = form->Platform();
    // Two free neighbouring hexes inside the map, the unit on the first.
    int x = 0, y = 0;
    for (int cx = 3; cx < XMAX - 2 && !x; ++cx)
      for (int cy = 3; cy < YMAX - 2 && !x; ++cy)
        if (UMAP[cx][cy] == 0 && UMAP[cx + 1][cy] == 0) x = cx, y = cy;
    QVERIFY(x > 0);
    const int u = AddTroop(x, y, type, UnitTypes[type].Name).ID;
    UMAP[x][y] = u;
    Troops[u].MoveLeft = 0;  // the no-moves veil is drawn over the unit too
    DrawMap();

    PATH = {};
    PATH[1] = XYtoHexNum(x, y);
    PATH[2] = XYtoHexNum(x + 1, y);
    MoveUnit();
    QCOMPARE(UMAP[x + 1][y], u);
    const QImage afterMove = p.Surface().copy();
    DrawMap();
    const QImage fresh = p.Surface();
    int differing = 0;
    for (int py = 0; py < fresh.height(); ++py)
      for (int px = 0; px < fresh.width(); ++px)
        if (afterMove.pixel(px, py) != fresh.pixel(px, py)) ++differing;
    QCOMPARE(differing, 0);
  }
};

QTEST_MAIN(TestRedraw)
#include "test_redraw.moc"
