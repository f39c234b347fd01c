// The main window offscreen: the right column's anchoring, the map view
// fitted to the window, the wheel over and outside the view, and presses on
// the map reaching the game.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "AI.h"
#include "FormFixture.h"
#include "Game.h"
#include "HexMap.h"
#include "Main.h"
#include "MapWidget.h"
#include "MessageLog.h"
#include "Messages.h"
#include "OverviewWidget.h"

class TestMainWindow : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { UseDeterministicStyle(); }

  void startsWithANewGameInTheView() {
    auto form = StartedForm();
    QCOMPARE(form->windowTitle(), QString("Oryn V1.0"));
    const QSize frame = form->frameGeometry().size() - form->size();
    QCOMPARE(form->minimumSize() + frame, QSize(800, 600));
    QCOMPARE(form->MapImage->size(), QSize(2149, 1354));
    QCOMPARE(form->MapImage->pos(), QPoint(3, 3));
    QCOMPARE(form->ScrollBox1->pos(), QPoint(0, 40));
    QCOMPARE(form->TurnDisplay->text(), QString("Turn 1        Gold:10"));
    QVERIFY(form->PanProd->isHidden());
    QVERIFY(form->Timer1->interval() == 100 && form->Timer2->interval() == 15);
  }

  // The fixture's seed replaces the clock's: two start-ups play the same game.
  void everyWindowTestPlaysTheSameGame() {
    std::vector<int> games[2];  // terrain, then every unit's type and hex
    for (std::vector<int>& game : games) {
      auto form = StartedForm();
      for (int x = 1; x <= XMAX; ++x)
        for (int y = 1; y <= YMAX; ++y) game.push_back(MAP[x][y]);
      for (int u = 1; u <= MaxUnit; ++u)
        if (Troops[u].Active)
          game.insert(game.end(),
                      {Troops[u].UnitType.Value(), Troops[u].x.Value(), Troops[u].y.Value()});
    }
    QVERIFY(!games[0].empty());
    QVERIFY(games[0] == games[1]);
  }

  void rightColumnKeepsItsDistanceToTheRightEdge_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("designed") << 1172;
    QTest::newRow("wide") << 1600;
    QTest::newRow("narrow") << 800;
  }
  void rightColumnKeepsItsDistanceToTheRightEdge() {
    QFETCH(int, width);
    auto form = StartedForm();
    QVERIFY(ResizeForm(*form, width, 700));
    const int shift = width - TForm1::kDesignWidth;
    const struct {
      QWidget* w;
      QRect designed;
    } right[] = {{form->UnitInfo, {883, 0, 281, 194}},    {form->Memo1, {883, 200, 281, 113}},
                 {form->PanSpell, {883, 319, 281, 80}},   {form->BtnPrevUnit, {883, 477, 82, 41}},
                 {form->BtnEndTurn, {971, 477, 106, 41}}, {form->BtnNextUnit, {1083, 477, 81, 41}},
                 {form->PanProd, {873, 0, 291, 518}}};
    for (const auto& c : right) QCOMPARE(c.w->geometry(), c.designed.translated(shift, 0));
    QCOMPARE(form->BtnOptions->geometry(), QRect(8, 9, 97, 25));
    QCOMPARE(form->TurnDisplay->geometry(), QRect(127, 8, 218, 19));
  }

  void productionPanelCoversTheColumnWhenShown() {
    auto form = StartedForm();
    Plat().SetVisible("PanProd", true);
    const QPoint insideMemo = form->Memo1->geometry().center();
    const QWidget* top = form->childAt(insideMemo);
    QVERIFY(top == form->PanProd || form->PanProd->isAncestorOf(top));
  }

  // Without a window manager nothing holds the window to its smallest size:
  // a resize below it from the window system is answered by taking the
  // smallest size back, so the turn buttons stay inside the window.
  void smallestSizeHoldsWithoutAWindowManager() {
    auto form = StartedForm();
    const QSize least = form->minimumSize();
    form->windowHandle()->resize(500, 400);
    QVERIFY(QTest::qWaitFor([&] { return form->size() == least; }, kWaitMs));
    for (QWidget* b : {form->BtnPrevUnit, form->BtnEndTurn, form->BtnNextUnit})
      QVERIFY2(form->rect().contains(b->geometry()), qPrintable(b->objectName()));
    QCOMPARE(form->windowHandle()->size(), least);
  }

  // At every size from the smallest up, every part of the right column that
  // shows lies whole inside the window and over no other, the overview
  // among them while the undead act; while the production panel shows it
  // covers only the parts of the move phase, and the overview (where it fits)
  // stays clear of it, also when the panel grows for a long turn summary.
  void rightColumnFitsTheWindowAtEverySize_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("production");
    const struct {
      const char* name;
      QSize size;
    } sizes[] = {
        {"smallest", {800, 600}},  {"small", {1024, 768}},        {"short, wide", {1600, 600}},
        {"designed", {1172, 900}}, {"narrow, tall", {800, 1100}}, {"large", {1600, 1200}},
    };
    for (const auto& s : sizes) {
      QTest::newRow(qPrintable(QString(s.name) + ", undead turn")) << s.size << false;
      QTest::newRow(qPrintable(QString(s.name) + ", production")) << s.size << true;
    }
  }
  void rightColumnFitsTheWindowAtEverySize() {
    QFETCH(QSize, window);
    QFETCH(bool, production);
    auto form = StartedForm();
    QVERIFY(ResizeForm(*form, window.width(), window.height()));
    // The longest turn line puts the undead's progress into the column.
    form->TurnDisplay->setText("Turn 1000        Gold:10000");
    form->HoverInfo->setText("Left press: move, 4 MP");
    if (production) {
      GOLD = 200;
      TurnNumber = ProductionEvery;
      ProductionPhaseOn();
      Plat().SetText("Memo1", Plat().GetText("Memo1") + CRLF + TurnSummary({12, 140, 3, 25}));
    } else {
      for (const char* shown : {"PanSpell", "UndeadProgress", "BtnSkip"})
        Plat().SetVisible(shown, true);
    }
    // What the production panel may lie over: the parts of the move phase.
    QWidget* const movePhase[] = {form->UnitInfo,    form->Memo1,      form->PanSpell,
                                  form->BtnPrevUnit, form->BtnEndTurn, form->BtnNextUnit,
                                  form->BtnUndo};
    QWidget* const column[] = {form->UnitInfo,    form->Memo1,          form->PanSpell,
                               form->BtnPrevUnit, form->BtnEndTurn,     form->BtnNextUnit,
                               form->BtnUndo,     form->UndeadProgress, form->BtnSkip,
                               form->Overview,    form->PanProd,        form->HoverInfo};
    const QRect panel = form->PanProd->geometry();
    std::vector<QWidget*> shown;
    for (QWidget* w : column) {
      if (!w->isVisibleTo(form.get())) continue;
      if (production && w != form->PanProd && w->geometry().intersects(panel)) {
        // Behind the panel, and whole: no half of a button peeks out.
        QVERIFY2(std::find(std::begin(movePhase), std::end(movePhase), w) != std::end(movePhase),
                 qPrintable(w->objectName()));
        QVERIFY2(panel.contains(w->geometry()), qPrintable(w->objectName()));
        continue;
      }
      shown.push_back(w);
    }
    for (QWidget* w : shown) {
      QVERIFY2(form->rect().contains(w->geometry()), qPrintable(w->objectName()));
      for (QWidget* other : shown)
        QVERIFY2(w == other || !w->geometry().intersects(other->geometry()),
                 qPrintable(w->objectName() + " over " + other->objectName()));
    }
    if (!production) {
      QVERIFY(form->Overview->isVisibleTo(form.get()));
      QVERIFY(form->BtnUndo->isVisibleTo(form.get()));
    } else {
      QVERIFY(form->PanProd->isVisibleTo(form.get()));
      QVERIFY(panel.contains(form->BtnEndTurn->geometry()));
    }
  }

  void viewFitsTheWindow_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("map");
    QTest::addColumn<QSize>("view");
    // Narrow: the client area minus 350 by the client area minus 80.
    QTest::newRow("narrow") << QSize(800, 600) << QSize(2149, 1354) << QSize(450, 520);
    QTest::newRow("restored") << QSize(1000, 700) << QSize(2149, 1354) << QSize(650, 620);
    QTest::newRow("restored, larger") << QSize(1300, 900) << QSize(2149, 1354) << QSize(950, 820);
    QTest::newRow("maximised") << QSize(1600, 1200) << QSize(2149, 1354) << QSize(1250, 1120);
    // Wide: a window wider than the map plus 380 leaves the map plus 30.
    QTest::newRow("wide") << QSize(1000, 800) << QSize(500, 400) << QSize(530, 430);
    QTest::newRow("wide, short") << QSize(1000, 600) << QSize(500, 700) << QSize(530, 520);
  }
  void viewFitsTheWindow() {
    QFETCH(QSize, window);
    QFETCH(QSize, map);
    QFETCH(QSize, view);
    auto form = StartedForm();
    Plat().SizeSurface(map.width(), map.height());
    // The rule is on the client area: the offscreen windows have a frame too,
    // and a window manager's title bar must not push the hover line out.
    QVERIFY(ResizeForm(*form, window.width(), window.height()));
    QCOMPARE(form->ScrollBox1->size(), view);
    // The hover line lies whole inside the window, under the view.
    const QRect line = form->HoverInfo->geometry();
    QVERIFY2(
        form->rect().contains(line),
        qPrintable(
            QString("line bottom %1, window height %2").arg(line.bottom()).arg(form->height())));
    QVERIFY(line.top() > form->ScrollBox1->geometry().bottom());
    QVERIFY(line.height() >= form->HoverInfo->fontMetrics().height());
  }

  void wheelScrollsOnlyOverTheView_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("moved");  // in single steps of the view
    QTest::newRow("over the view, up") << "MapImage" << 120 << 3 << -3;
    QTest::newRow("over the view, down") << "MapImage" << -120 << 3 << 3;
    QTest::newRow("over the view, zero delta scrolls down") << "MapImage" << 0 << 1 << 1;
    QTest::newRow("over the message pane") << "Memo1" << -120 << 3 << 0;
    QTest::newRow("over the turn button") << "BtnEndTurn" << 120 << 3 << 0;
  }
  void wheelScrollsOnlyOverTheView() {
    QFETCH(QString, target);
    QFETCH(int, delta);
    QFETCH(int, lines);
    QFETCH(int, moved);
    auto form = StartedForm(1172, 900);
    const int savedLines = QApplication::wheelScrollLines();
    QApplication::setWheelScrollLines(lines);
    QScrollBar* v = form->ScrollBox1->verticalScrollBar();
    v->setValue(200);
    auto* w = form->findChild<QWidget*>(target);
    QVERIFY(w);
    // The middle of what is seen of it.
    const QWidget* vp = form->ScrollBox1->viewport();
    const QPoint local =
        w == form->MapImage ? w->mapFrom(vp, vp->rect().center()) : w->rect().center();
    QWheelEvent ev(local, w->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &ev);
    QApplication::setWheelScrollLines(savedLines);
    QCOMPARE(v->value(), 200 + moved * v->singleStep());
  }

  // The widget hands presses over in map pixels and turns Qt's double-click
  // sequence into press, double-click, press.
  void mapWidgetDeliversPressesInTheGamesOrder() {
    MapWidget map;
    map.resize(300, 200);
    map.show();
    QVERIFY(QTest::qWaitForWindowExposed(&map, kWaitMs));
    QStringList seen;
    map.onPress = [&](MouseButton b, int x, int y) {
      seen << QString("press %1 %2,%3").arg(static_cast<int>(b)).arg(x).arg(y);
    };
    map.onDoubleClick = [&] { seen << "dblclick"; };
    QTest::mouseClick(map.windowHandle(), Qt::RightButton, {}, QPoint(40, 50));
    QTest::mouseClick(map.windowHandle(), Qt::MiddleButton, {}, QPoint(1, 2));
    QTest::mouseDClick(map.windowHandle(), Qt::LeftButton, {}, QPoint(120, 80));
    const QStringList expected{"press 1 40,50", "press 2 1,2", "press 0 120,80", "dblclick",
                               "press 0 120,80"};
    QCOMPARE(seen, expected);
  }

  void pressOnTheMapReachesTheGame() {
    auto form = StartedForm(1600, 1200);
    // The first of the player's units in sight.
    int unit = 0;
    for (int u = 1; u <= MaxUnit && !unit; ++u) {
      const TTroop& t = Troops[u];
      const TPoint o = HexOrigin(t.x, t.y);
      if (t.Active && t.Player && t.MoveLeft > 0 && o.x + 72 < 1200 && o.y + 72 < 1100) unit = u;
    }
    QVERIFY(unit > 0);
    const TPoint o = HexOrigin(Troops[unit].x, Troops[unit].y);
    form->ScrollBox1->horizontalScrollBar()->setValue(0);
    form->ScrollBox1->verticalScrollBar()->setValue(0);
    HexCurs = THexNum{};
    QTest::mouseClick(form->MapImage, Qt::LeftButton, {}, QPoint(o.x + 36, o.y + 36));
    QCOMPARE(HexCurs.x.Value(), Troops[unit].x.Value());
    QCOMPARE(HexCurs.y.Value(), Troops[unit].y.Value());
    QCOMPARE(Uselected, unit);
  }

  // The game alone writes the information and message panes: a click and
  // typing leave them as they were, and no caret is shown in them.
  void infoAndMessagePanesTakeNoTyping() {
    auto form = StartedForm();
    for (QPlainTextEdit* pane : {form->UnitInfo, form->Memo1}) {
      pane->setPlainText("written by the game");
      QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
      // Letters that are none of the game's keys (E, N, P act anywhere in the window).
      QTest::keyClicks(pane->viewport(), "xyz");
      QTest::keyClick(pane->viewport(), Qt::Key_Backspace);
      QTest::keyClicks(pane, "xyz");
      QCOMPARE(pane->toPlainText(), QString("written by the game"));
      QVERIFY(pane->isReadOnly());
      QCOMPARE(pane->textInteractionFlags() & (Qt::TextEditable | Qt::TextSelectableByKeyboard),
               Qt::TextInteractionFlags());
    }
  }

  // A second press on a marked hex walks the selected unit there and charges
  // the hex's cost; the window's map shows it on its new hex.
  void pressesSelectAndMoveAUnit() {
    auto form = StartedForm(1600, 1200);
    int unit = 0, tx = 0, ty = 0;
    for (int u = 1; u <= MaxUnit && !unit; ++u) {
      const TTroop& t = Troops[u];
      if (!t.Active || !t.Player || t.MoveLeft == 0) continue;
      const TPoint o = HexOrigin(t.x, t.y);
      QTest::mouseClick(form->MapImage, Qt::LeftButton, {}, QPoint(o.x + 36, o.y + 36));
      QCOMPARE(Uselected, u);
      for (const TPathNode& n : HexNodes)  // a marked neighbour that costs one point
        if (n.Open && n.H == 1 && UMAP[n.HexNum.x][n.HexNum.y] == 0) {
          unit = u, tx = n.HexNum.x, ty = n.HexNum.y;
          break;
        }
    }
    QVERIFY(unit > 0);
    const int before = Troops[unit].MoveLeft;
    const QRgb terrainOnly =
        form->MapImage->grab().toImage().pixel(HexOrigin(tx, ty).x + 36, HexOrigin(tx, ty).y + 40);
    const TPoint d = HexOrigin(tx, ty);
    QTest::mouseClick(form->MapImage, Qt::LeftButton, {}, QPoint(d.x + 36, d.y + 36));
    QCOMPARE(Troops[unit].x.Value(), tx);
    QCOMPARE(Troops[unit].y.Value(), ty);
    QCOMPARE(UMAP[tx][ty], unit);
    QCOMPARE(Troops[unit].MoveLeft.Value(), before - 1);
    QCOMPARE(QString::fromStdString(CheckInvariants()), QString());
    // The hex's picture changed: the unit stands there now.
    QVERIFY(form->MapImage->grab().toImage().pixel(d.x + 36, d.y + 40) != terrainOnly);
  }

  // The restored window: the designed size where the screen has room for it
  // and its frame, else the screen less that room, never below the smallest
  // window; centred on the free area.
  void normalGeometryFitsTheScreen_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("normal");
    QTest::newRow("large screen") << QRect(0, 0, 1600, 1200) << QRect(214, 40, 1172, 1120);
    QTest::newRow("panel on top, second screen")
        << QRect(1600, 30, 1920, 1050) << QRect(1974, 54, 1172, 1002);
    QTest::newRow("small screen") << QRect(0, 0, 1024, 768) << QRect(8, 24, 1008, 720);
    QTest::newRow("smaller than the window") << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600);
  }
  void normalGeometryFitsTheScreen() {
    QFETCH(QRect, available);
    QFETCH(QRect, normal);
    QCOMPARE(TForm1::NormalGeometry(available), normal);
  }

  // A resize event can carry an older size than the window has (a window
  // manager maximising the window as it is shown): the right column still
  // goes to the window's right edge.
  void columnFollowsTheWindowNotAStaleResizeEvent() {
    auto form = StartedForm();
    QVERIFY(ResizeForm(*form, 1500, 900));
    QResizeEvent stale(QSize(TForm1::kDesignWidth, 900), form->size());
    QApplication::sendEvent(form.get(), &stale);
    const int shift = form->width() - TForm1::kDesignWidth;
    QCOMPARE(form->UnitInfo->x(), 883 + shift);
    QCOMPARE(form->BtnEndTurn->x(), 971 + shift);
    QCOMPARE(form->PanProd->x(), 873 + shift);
  }

  // Closing the window while the undead move ends their turn at once (no
  // more pauses, no more sounds), so that the program ends with the window
  // instead of playing on unseen.
  void closingDuringTheUndeadTurnFinishesItAtOnce() {
    auto form = StartedForm();
    bool closed = false;
    bool skipping = false;
    form->Platform().onPumpStart = [&] {
      if (closed || !AI_TURN_IN_PROGRESS) return;
      closed = true;
      form->close();
      skipping = SkipPauses;
    };
    form->BtnEndTurn->click();
    form->Platform().onPumpStart = nullptr;
    QVERIFY(closed);
    QVERIFY(skipping);
    QVERIFY(form->Platform().Silenced());
    QVERIFY(!AI_TURN_IN_PROGRESS && !NEW_TURN_IN_PROGRESS);
  }

  // The keyboard starts on Options, the first control in reading order
  // (Space then opens the options), not on the map view made before it.
  void keyboardStartsOnOptions() {
    auto form = StartedForm();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }, kWaitMs));
    QCOMPARE(QApplication::focusWidget(), form->BtnOptions);
  }

  // Shown maximised at start, the window keeps a normal size to restore to
  // that is not the whole screen.
  void startsMaximisedWithASmallerNormalSize() {
    auto form = std::make_unique<TForm1>();
    form->StartUp(StartOptions{kWindowTestSeed, {}, {}});
    form->Timer1->stop();
    form->Timer2->stop();
    form->ShowAtStart();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QVERIFY(form->isMaximized());
    const QRect available = form->screen()->availableGeometry();
    QCOMPARE(form->normalGeometry(), TForm1::NormalGeometry(available));
  }
};

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
