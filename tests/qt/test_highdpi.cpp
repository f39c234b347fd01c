// The main window on a high-DPI screen (run with QT_SCALE_FACTOR=2 and 1.5):
// presses at the centres of hexes land on those hexes, and the right column
// keeps its designed place in the window's own (logical) pixels.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "FormFixture.h"
#include "HexMap.h"
#include "Main.h"
#include "MapWidget.h"

class TestHighDpi : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { UseDeterministicStyle(); }

  void pressesLandOnTheHexUnderThePointer() {
    auto form = StartedForm(1600, 1200);
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    if (scale <= 1) QSKIP("CTest runs this with QT_SCALE_FACTOR 2 and 1.5");
    QCOMPARE(form->MapImage->devicePixelRatioF(), scale);
    form->ScrollBox1->horizontalScrollBar()->setValue(0);
    form->ScrollBox1->verticalScrollBar()->setValue(0);
    // Odd and even columns, the first row and further in.
    const int hexes[][2] = {{1, 1}, {2, 1}, {3, 4}, {4, 5}, {7, 2}, {10, 6}, {13, 3}};
    for (const auto& h : hexes) {
      const TPoint o = HexOrigin(h[0], h[1]);
      HexCurs = THexNum{};
      // Through the window, so the press goes the way of a real one: device
      // pixels in, the window system's scaling back to logical ones.
      const QPoint p = form->MapImage->mapTo(form.get(), QPoint(o.x + 36, o.y + 30));
      QTest::mouseClick(form->windowHandle(), Qt::MiddleButton, {}, p);
      QCOMPARE(HexCurs.x.Value(), h[0]);
      QCOMPARE(HexCurs.y.Value(), h[1]);
    }
  }

  void windowKeepsItsLayout() {
    auto form = StartedForm(1172, 900);
    QCOMPARE(form->MapImage->pos(), QPoint(3, 3));
    QCOMPARE(form->ScrollBox1->pos(), QPoint(0, 40));
    QCOMPARE(form->BtnEndTurn->geometry(), QRect(971, 477, 106, 41));
    QCOMPARE(form->UnitInfo->geometry(), QRect(883, 0, 281, 194));
  }
};

QTEST_MAIN(TestHighDpi)
#include "test_highdpi.moc"
