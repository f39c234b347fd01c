// The map shown at 100, 75 and 50 percent: presses and the hover line land on
// the hex under the pointer at every zoom, Ctrl with the wheel keeps the map
// under the pointer, the keys step through the zooms, the overview's frame
// covers what the view shows, and a zoom in the middle of an order that lets
// events run leaves that order's view right. CTest also runs it at a
// fractional scale factor, where the window's pixels are not the screen's.
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTextBrowser>
#include <QWheelEvent>

#include "FormFixture.h"
#include "Game.h"
#include "Guard.h"
#include "HelpWindow.h"
#include "HexGeometry.h"
#include "HexMap.h"
#include "Main.h"
#include "MapView.h"
#include "MapWidget.h"
#include "Options.h"
#include "Overview.h"
#include "OverviewWidget.h"
#include "TForm3.h"

namespace {

// A press aimed at the middle of a hex's cell, a little above its middle
// row (that row of an even column's cell belongs to its odd neighbour).
TPoint HexCentre(int x, int y) {
  const TPoint o = HexOrigin(x, y);
  return {o.x + 36, o.y + 30};
}

// Where a map pixel is shown: the picture is the map scaled by the zoom.
QPoint Shown(const TPoint& map, int zoom) {
  return QPoint(qRound(map.x * zoom / 100.0), qRound(map.y * zoom / 100.0));
}

// The map pixels the viewport shows, from the widgets' own geometry.
QRect ShownByView(TForm1& form, int zoom) {
  const QWidget* vp = form.ScrollBox1->viewport();
  const QPoint tl = form.MapImage->mapFrom(vp, QPoint(0, 0));
  const QPoint br = form.MapImage->mapFrom(vp, QPoint(vp->width(), vp->height()));
  return QRect(tl * 100 / zoom, br * 100 / zoom);
}

// The hex a press at a point of the window lands on.
THexNum PressAt(TForm1& form, const QPoint& inWindow) {
  HexCurs = THexNum{};
  QTest::mouseClick(form.windowHandle(), Qt::MiddleButton, {}, inWindow);
  return HexCurs;
}

void Wheel(TForm1& form, const QPoint& inViewport, int delta) {
  QWidget* vp = form.ScrollBox1->viewport();
  QWheelEvent e(QPointF(inViewport), QPointF(vp->mapToGlobal(inViewport)), QPoint(),
                QPoint(0, delta), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(form.MapImage, &e);
}

}  // namespace

class TestZoom : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { UseDeterministicStyle(); }
  void cleanup() { QCOMPARE(QString::fromStdString(CheckInvariants()), QString()); }

  void pressesAndHoverLandOnTheHexUnderThePointer_data() {
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("100%") << 100 << 1172 << 900;
    QTest::newRow("75%") << 75 << 1172 << 900;
    QTest::newRow("50%") << 50 << 1172 << 900;
    QTest::newRow("75%, large window") << 75 << 1600 << 1150;
    QTest::newRow("50%, small window") << 50 << 800 << 600;
  }
  void pressesAndHoverLandOnTheHexUnderThePointer() {
    QFETCH(int, zoom);
    QFETCH(int, width);
    QFETCH(int, height);
    auto form = StartedForm(width, height);
    QtPlatform& plat = form->Platform();
    plat.SetZoom(zoom);
    QCOMPARE(form->MapImage->size(),
             QSize(plat.Surface().width() * zoom / 100, plat.Surface().height() * zoom / 100));
    // Scrolled in from the corner where it can be, so that the scroll
    // positions count too.
    plat.SetScrollH(300);
    plat.SetScrollV(200);
    const QRect shown = ShownByView(*form, zoom).adjusted(0, 0, -40, -40);
    // A spread of the hexes in view, of both column kinds.
    int tried[2] = {0, 0};
    for (int x = 1; x <= XMAX; ++x)
      for (int y = 1; y <= YMAX; ++y) {
        const TPoint c = HexCentre(x, y);
        if ((x * 7 + y * 3) % 5 != 0 || !shown.contains(c.x, c.y)) continue;
        ++tried[x % 2];
        const QPoint p = form->MapImage->mapTo(form.get(), Shown(c, zoom));
        const THexNum hit = PressAt(*form, p);
        QCOMPARE(QPoint(hit.x.Value(), hit.y.Value()), QPoint(x, y));
        QMouseEvent move(QEvent::MouseMove, QPointF(Shown(c, zoom)),
                         QPointF(form->MapImage->mapToGlobal(Shown(c, zoom))), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form->MapImage, &move);
        QVERIFY2(form->HoverInfo->text().startsWith(QString("Hex %1,%2 ").arg(x).arg(y)),
                 qPrintable(form->HoverInfo->text()));
      }
    QVERIFY(tried[0] >= 2 && tried[1] >= 2);
  }

  // The pointer as the game reads it (a double click's hex, edge
  // scrolling) is in map pixels at every zoom.
  void pointerReadsInMapPixels() {
    auto form = StartedForm(1172, 900);
    QtPlatform& plat = form->Platform();
    for (const int zoom : {100, 75, 50}) {
      plat.SetZoom(zoom);
      plat.SetScrollH(200);
      plat.SetScrollV(150);
      for (const auto& [x, y] : {std::pair{6, 5}, {7, 5}}) {
        const TPoint c = HexCentre(x, y);
        QCursor::setPos(form->MapImage->mapToGlobal(Shown(c, zoom)));
        const TPoint p = plat.PointerOnMap();
        const THexNum kept = HexCurs;
        const THexNum h = MouseHex(p.x, p.y);
        HexCurs = kept;
        QCOMPARE(QPoint(h.x.Value(), h.y.Value()), QPoint(x, y));
      }
      // Near the view's right edge the map scrolls on to the right.
      const QWidget* vp = form->ScrollBox1->viewport();
      QCursor::setPos(vp->mapToGlobal(QPoint(vp->width() - 5, vp->height() / 2)));
      const int before = plat.ScrollH();
      Guarded([] { MyAutoScroll(); });
      QVERIFY2(plat.ScrollH() > before, qPrintable(QString("zoom %1").arg(zoom)));
    }
    QCursor::setPos(0, 0);
  }

  // Ctrl with the wheel zooms around the pointer: the hex under it stays
  // under it, step by step out and back in, where the view can scroll that
  // far (a small window, the middle of the map); past either end nothing
  // moves.
  void wheelKeepsTheHexUnderThePointer() {
    auto form = StartedForm(800, 600);
    QtPlatform& plat = form->Platform();
    const QPoint pointer = form->ScrollBox1->viewport()->rect().center();
    const TPoint middle = HexCentre(XMAX / 2, YMAX / 2);
    plat.SetScrollH(middle.x - pointer.x());
    plat.SetScrollV(middle.y - pointer.y());
    const QPoint inWindow = form->ScrollBox1->viewport()->mapTo(form.get(), pointer);
    const THexNum first = PressAt(*form, inWindow);
    QCOMPARE(QPoint(first.x.Value(), first.y.Value()), QPoint(XMAX / 2, YMAX / 2));
    const struct {
      int delta, zoom;
    } steps[] = {{-120, 75}, {-120, 50}, {-120, 50}, {120, 75}, {60, 75}, {60, 100}, {120, 100}};
    for (const auto& s : steps) {
      Wheel(*form, pointer, s.delta);
      QCOMPARE(plat.ZoomNow(), s.zoom);
      const THexNum hit = PressAt(*form, inWindow);
      QCOMPARE(QPoint(hit.x.Value(), hit.y.Value()), QPoint(first.x.Value(), first.y.Value()));
    }
    QVERIFY(form->ZoomInfo->isHidden());
  }

  // In a narrow window the zoom's label makes way for a hover line that needs
  // the whole width, and comes back when the line is short again.
  void theZoomLabelMakesWayForALongHoverLine() {
    auto form = StartedForm(800, 600);
    const QLabel* line = form->HoverInfo;
    QCursor::setPos(form->BtnEndTurn->mapToGlobal(form->BtnEndTurn->rect().center()));
    QTest::keyClick(form->MapImage, Qt::Key_Minus, Qt::ControlModifier);
    QTRY_COMPARE(line->text(), QString());
    QVERIFY(form->ZoomInfo->isVisible());
    const int beside = line->width();  // the room the label leaves
    QVERIFY(!form->ZoomInfo->geometry().intersects(line->geometry()));

    QTest::keyClick(form->MapImage, Qt::Key_Tab);  // a unit, brought into view
    QVERIFY(Uselected > 0);
    const TTroop& t = Troops[Uselected];
    QCursor::setPos(form->MapImage->mapToGlobal(Shown(HexCentre(t.x, t.y), 75)));
    QTRY_VERIFY(line->text().contains("deselect"));
    QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) > beside);
    QVERIFY(form->ZoomInfo->isHidden());
    QVERIFY(line->width() > beside);

    QCursor::setPos(form->BtnEndTurn->mapToGlobal(form->BtnEndTurn->rect().center()));
    QTRY_COMPARE(line->text(), QString());
    QVERIFY(form->ZoomInfo->isVisible());
    QCOMPARE(line->width(), beside);
  }

  void keysStepThroughTheZooms_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    QTest::addColumn<int>("to");
    const int ctrl = Qt::ControlModifier, keypad = Qt::KeypadModifier, shift = Qt::ShiftModifier;
    QTest::newRow("Ctrl+minus") << 100 << int(Qt::Key_Minus) << ctrl << 75;
    QTest::newRow("Ctrl+minus again") << 75 << int(Qt::Key_Minus) << ctrl << 50;
    QTest::newRow("Ctrl+minus at 50%") << 50 << int(Qt::Key_Minus) << ctrl << 50;
    QTest::newRow("keypad minus") << 100 << int(Qt::Key_Minus) << (ctrl | keypad) << 75;
    QTest::newRow("Ctrl+plus") << 50 << int(Qt::Key_Plus) << ctrl << 75;
    QTest::newRow("Ctrl+Shift+plus") << 75 << int(Qt::Key_Plus) << (ctrl | shift) << 100;
    QTest::newRow("Ctrl+=") << 75 << int(Qt::Key_Equal) << ctrl << 100;
    QTest::newRow("Ctrl+plus at 100%") << 100 << int(Qt::Key_Plus) << ctrl << 100;
    QTest::newRow("minus alone") << 100 << int(Qt::Key_Minus) << int(Qt::NoModifier) << 100;
  }
  void keysStepThroughTheZooms() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, mods);
    QFETCH(int, to);
    auto form = StartedForm();
    form->Platform().SetZoom(from);
    QTest::keyClick(form->MapImage, Qt::Key(key), Qt::KeyboardModifiers(mods));
    QCOMPARE(form->Platform().ZoomNow(), to);
    QCOMPARE(form->ZoomInfo->isVisible(), to != 100);
    if (to != 100) QCOMPARE(form->ZoomInfo->text(), QString("Map at %1%").arg(to));
    // The view keeps its room beside the map, the hover line under it.
    QVERIFY(form->ScrollBox1->width() <= form->MapImage->width() + 30);
    QVERIFY(form->HoverInfo->geometry().bottom() < form->height());
  }

  void theHelpListsTheZoomKeys() {
    auto form = StartedForm();
    QTest::keyClick(form->MapImage, Qt::Key_F1);
    const QString text = form->Help->Browser->toPlainText();
    for (const char* key : {"Ctrl+-", "Ctrl++, Ctrl+=", "Ctrl held the wheel"})
      QVERIFY2(text.contains(key), key);
    QVERIFY(!text.contains("Shift++"));
  }

  // The frame on the overview is the part of the map the view shows, at
  // every zoom and scroll position; where the whole map is shown it covers
  // the whole picture.
  void overviewFrameCoversWhatIsShown() {
    auto form = StartedForm(1172, 1000);
    QtPlatform& plat = form->Platform();
    for (const int zoom : {100, 75, 50}) {
      plat.SetZoom(zoom);
      for (const auto& [h, v] : {std::pair{0, 0}, {400, 300}, {100000, 100000}}) {
        plat.SetScrollH(h);
        plat.SetScrollV(v);
        const QRect m = ShownByView(*form, zoom);
        const TOverview& o = form->Overview->Picture();
        const TRect want = OverviewOfMapRect(o, {m.left(), m.top(), m.right(), m.bottom()});
        const TRect got = OverviewViewRect(o);
        const QString where = QString("zoom %1 scroll %2 %3").arg(zoom).arg(h).arg(v);
        QVERIFY2(std::abs(got.left - want.left) <= 1 && std::abs(got.top - want.top) <= 1 &&
                     std::abs(got.right - want.right) <= 1 &&
                     std::abs(got.bottom - want.bottom) <= 1,
                 qPrintable(where));
      }
      // A press on the overview centres the view there, where it can scroll.
      const TOverview& o = form->Overview->Picture();
      const bool acrossOnly = form->ScrollBox1->verticalScrollBar()->maximum() == 0;
      const QPoint at(o.Width / 2, o.Height / 2);
      QTest::mouseClick(form->Overview, Qt::LeftButton, {}, at);
      const QRect m = ShownByView(*form, zoom);
      const TRect frame = OverviewOfMapRect(o, {m.left(), m.top(), m.right(), m.bottom()});
      QVERIFY2(std::abs((frame.left + frame.right) / 2 - at.x()) <= 2 &&
                   (acrossOnly || std::abs((frame.top + frame.bottom) / 2 - at.y()) <= 2),
               qPrintable(QString("zoom %1").arg(zoom)));
    }
    // 50% in a large window shows the whole map.
    QVERIFY(ResizeForm(*form, 1600, 1150));
    const TOverview& o = form->Overview->Picture();
    const TRect frame = OverviewViewRect(o);
    QVERIFY(frame.left <= 0 && frame.top <= 0 && frame.right >= o.Width &&
            frame.bottom >= o.Height);
  }

  // A new game is shown at the zoom the player chose.
  void aNewGameKeepsTheZoom() {
    auto form = StartedForm();
    QtPlatform& plat = form->Platform();
    QTest::keyClick(form->MapImage, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(form->MapImage, Qt::Key_Minus, Qt::ControlModifier);
    plat.askHook = [](const QString&, const QString&) { return true; };
    Guarded([] { Options::Button4Click(); });
    plat.askHook = nullptr;
    QCOMPARE(plat.ZoomNow(), 50);
    QCOMPARE(form->MapImage->width(), plat.Surface().width() / 2);
    QVERIFY(form->ZoomInfo->isVisible());
    const TPoint c = HexCentre(5, 5);
    const THexNum hit = PressAt(*form, form->MapImage->mapTo(form.get(), Shown(c, 50)));
    QCOMPARE(QPoint(hit.x.Value(), hit.y.Value()), QPoint(5, 5));
  }

  // Zoom only shows, so it runs while an order lets events run: the unit
  // button's scroll then ends with the unit in view at the new zoom.
  void zoomInsideTheUnitButtonsScroll() {
    auto form = StartedForm(800, 600);
    form->Platform().SetZoom(75);
    QtPlatform& plat = form->Platform();
    plat.SetScrollH(100000);
    plat.SetScrollV(100000);
    bool pressed = false;
    plat.onPumpStart = [&] {
      if (pressed) return;
      pressed = true;
      QTest::keyClick(form->MapImage, Qt::Key_Minus, Qt::ControlModifier);
    };
    form->BtnNextUnit->click();
    plat.onPumpStart = nullptr;
    QVERIFY(pressed);
    QCOMPARE(plat.ZoomNow(), 50);
    QVERIFY(Uselected > 0);
    const TPoint o = HexOrigin(Troops[Uselected].x, Troops[Uselected].y);
    const QRect shown = ShownByView(*form, 50);
    QVERIFY2(shown.contains(o.x, o.y) && shown.contains(o.x + HexCell - 1, o.y + HexCell - 1),
             qPrintable(QString("unit at %1 %2").arg(o.x).arg(o.y)));
  }

  // And while the undead act: their turn ends as it would, and the view
  // comes back to the part of the map the player left it on.
  void zoomWhileTheUndeadAct() {
    auto form = StartedForm(1172, 900);
    form->Form3->TBDisplaySpeed->setValue(0);
    QtPlatform& plat = form->Platform();
    plat.SetScrollH(500);
    plat.SetScrollV(200);
    const QPoint before = ShownByView(*form, 100).topLeft();
    bool pressed = false;
    plat.onPumpStart = [&] {
      if (pressed || !AI_TURN_IN_PROGRESS) return;
      pressed = true;
      QTest::keyClick(form->MapImage, Qt::Key_Minus, Qt::ControlModifier);
    };
    form->BtnEndTurn->click();
    plat.onPumpStart = nullptr;
    QVERIFY(pressed);
    QCOMPARE(TurnNumber, 2);
    QCOMPARE(plat.ZoomNow(), 75);
    const QPoint after = ShownByView(*form, 75).topLeft();
    QVERIFY2((after - before).manhattanLength() <= 3, qPrintable(QString("%1 %2 -> %3 %4")
                                                                     .arg(before.x())
                                                                     .arg(before.y())
                                                                     .arg(after.x())
                                                                     .arg(after.y())));
  }
};

QTEST_MAIN(TestZoom)
#include "test_zoom.moc"
