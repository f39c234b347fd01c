// What a new player finds in the window: the help on F1 and its button, the
// message log on L and its button, the overview beside the map, the production
// panel's word when the gold buys nothing; and what a press on them does while
// the undead's turn lets window events run.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "FormFixture.h"
#include "Game.h"
#include "Guard.h"
#include "HelpWindow.h"
#include "HexMap.h"
#include "LogWindow.h"
#include "Main.h"
#include "MapView.h"
#include "MapWidget.h"
#include "MessageLog.h"
#include "Overview.h"
#include "OverviewWidget.h"
#include "TForm3.h"
#include "UTroops.h"

namespace {

std::uint32_t PixelOfHex(const TOverview& o, int x, int y) {
  const TRect r = OverviewHexRect(o, x, y);
  return o
      .Pixels[static_cast<std::size_t>((r.top + r.bottom) / 2 * o.Width + (r.left + r.right) / 2)];
}

// Counts the paints a widget receives.
class PaintCount : public QObject {
 public:
  explicit PaintCount(QWidget* w) { w->installEventFilter(this); }
  int n = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++n;
    return false;
  }
};

QString LastLine(QPlainTextEdit* text) {
  const QStringList lines = text->toPlainText().split('\n');
  return lines.isEmpty() ? QString() : lines.back();
}

}  // namespace

class TestNewPlayer : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    UseDeterministicStyle();
    QDir::setCurrent(dir.path());
  }

  void helpOnF1AndItsButtonClosesOnEscape() {
    auto form = StartedForm();
    QTest::keyClick(form->MapImage, Qt::Key_F1);
    QVERIFY(form->Help->isVisible());
    const QString text = form->Help->Browser->toPlainText();
    for (const char* section : {"Controls", "Units", "Terrain", "Buildings", "Spells"})
      QVERIFY2(text.contains(section), section);
    QVERIFY(text.contains("Right press on an undead unit"));
    QVERIFY(form->Help->isSizeGripEnabled());
    QTest::keyClick(form->Help->Browser, Qt::Key_Escape);
    QVERIFY(form->Help->isHidden());
    form->BtnHelp->click();
    QVERIFY(form->Help->isVisible());
  }

  // Every message with its turn, newest last, the End Turn's own marked so.
  void logOnLFollowsTheGame() {
    auto form = StartedForm();
    form->Form3->TBDisplaySpeed->setValue(0);
    QTest::keyClick(form->MapImage, Qt::Key_L);
    QVERIFY(form->Log->isVisible());
    QCOMPARE(LastLine(form->Log->Text), LogWindow::Line(MessageLog().back()));
    form->BtnEndTurn->click();
    QVERIFY(LastLine(form->Log->Text).startsWith("Turn 1, End Turn: This turn: "));
    QCOMPARE(LastLine(form->Log->Text), LogWindow::Line(MessageLog().back()));
    QVERIFY(form->Memo1->toPlainText().endsWith(QString::fromStdString(MessageLog().back().Text)));
  }

  // Help, the log and the overview are pressed while the undead act: the
  // windows open, the overview leaves the view to the undead's moves (the
  // gate's table), and the turn ends once with a sound state.
  void pressedDuringTheUndeadTurn() {
    auto form = StartedForm();
    form->Form3->TBDisplaySpeed->setValue(0);
    QtPlatform& plat = form->Platform();
    bool pressed = false;
    int hBefore = 0, hAfter = 0;
    plat.onPumpStart = [&] {
      if (pressed || !AI_TURN_IN_PROGRESS) return;
      pressed = true;
      form->BtnHelp->click();
      QTest::keyClick(form->MapImage, Qt::Key_L);
      hBefore = form->ScrollBox1->horizontalScrollBar()->value();
      QTest::mouseClick(form->Overview, Qt::LeftButton, {},
                        QPoint(form->Overview->Picture().Width - 2, 2));
      hAfter = form->ScrollBox1->horizontalScrollBar()->value();
    };
    form->BtnEndTurn->click();
    plat.onPumpStart = nullptr;
    QVERIFY(pressed);
    QCOMPARE(hAfter, hBefore);
    QCOMPARE(TurnNumber, 2);
    QVERIFY(!AI_TURN_IN_PROGRESS && !NEW_TURN_IN_PROGRESS);
    QVERIFY(form->Help->isVisible());
    QVERIFY(form->Log->isVisible());
    QCOMPARE(QString::fromStdString(CheckInvariants()), QString());
  }

  // While the undead act, Escape in the help closes the help; the turn goes
  // on watched. In the main window it skips the pauses, as before.
  void escapeInTheHelpDuringTheUndeadTurnClosesIt() {
    auto form = StartedForm();
    form->Form3->TBDisplaySpeed->setValue(0);
    QtPlatform& plat = form->Platform();
    bool pressed = false, helpClosed = false, skippedByHelp = true, skippedByMap = false;
    plat.onPumpStart = [&] {
      if (pressed || !AI_TURN_IN_PROGRESS) return;
      pressed = true;
      form->BtnHelp->click();
      QTest::keyClick(form->Help->Browser, Qt::Key_Escape);
      helpClosed = form->Help->isHidden();
      skippedByHelp = SkipPauses;
      QTest::keyClick(form->MapImage, Qt::Key_Escape);
      skippedByMap = SkipPauses;
    };
    form->BtnEndTurn->click();
    plat.onPumpStart = nullptr;
    QVERIFY(pressed);
    QVERIFY(helpClosed);
    QVERIFY(!skippedByHelp);
    QVERIFY(skippedByMap);
    QCOMPARE(TurnNumber, 2);
  }

  // The overview shows a change at the present that shows it on the map,
  // frames the view, and a press there moves the view.
  void overviewFollowsTheMapAndMovesTheView() {
    auto form = StartedForm();
    QVERIFY(form->Overview->isVisible());
    QVERIFY(form->Overview->y() > form->BtnEndTurn->geometry().bottom());
    QVERIFY(!form->BtnUndo->geometry().intersects(form->Overview->geometry()));
    QVERIFY(form->rect().contains(form->Overview->geometry()));
    QVERIFY(!form->PanProd->geometry().intersects(form->Overview->geometry()));
    int u = 1;
    while (!Troops[u].Active || !Troops[u].Player) ++u;
    const int x = Troops[u].x, y = Troops[u].y;
    QCOMPARE(PixelOfHex(form->Overview->Picture(), x, y),
             u == MyHero.UN ? OverviewColour::Hero : OverviewColour::PlayerUnit);
    Guarded([&] {
      UMAP[x][y] = 0;
      Troops[u].Active = false;
      RenderHex(x, y);
      UpdateDisplay();
    });
    QVERIFY(PixelOfHex(form->Overview->Picture(), x, y) != OverviewColour::PlayerUnit);
    Troops[u].Active = true;
    UMAP[x][y] = u;

    form->ScrollBox1->horizontalScrollBar()->setValue(0);
    form->ScrollBox1->verticalScrollBar()->setValue(0);
    const TOverview& o = form->Overview->Picture();
    QTest::mouseClick(form->Overview, Qt::LeftButton, {}, QPoint(o.Width / 2, o.Height / 2));
    const int h = form->ScrollBox1->horizontalScrollBar()->value();
    const int v = form->ScrollBox1->verticalScrollBar()->value();
    QVERIFY(h > 0 && v > 0);
    const TRect frame = OverviewViewRect(o);
    QVERIFY(std::abs((frame.left + frame.right) / 2 - o.Width / 2) <= 2);
  }

  // What the overview shows on the screen: a change on the map's view is
  // painted by the present that shows it (a walk sleeps between its steps
  // without letting events run), and one out of the view by the next event
  // pass; the picture painted is the current one.
  void overviewIsPaintedWithTheMap() {
    auto form = StartedForm();
    QtPlatform& plat = form->Platform();
    PaintCount paints(form->Overview);
    const auto takeAway = [&](int u) {
      const int x = Troops[u].x, y = Troops[u].y;
      Guarded([&] {
        UMAP[x][y] = 0;
        Troops[u].Active = false;
        RenderHex(x, y);
        UpdateDisplay();
      });
    };
    const int hero = MyHero.UN;
    const TPoint o = HexOrigin(Troops[hero].x, Troops[hero].y);
    plat.SetScrollH(o.x - 100);
    plat.SetScrollV(o.y - 100);
    QCoreApplication::processEvents();
    paints.n = 0;
    takeAway(hero);
    QCOMPARE(paints.n, 1);
    QVERIFY(PixelOfHex(form->Overview->Picture(), Troops[hero].x, Troops[hero].y) !=
            OverviewColour::Hero);

    // The undead farthest from the view's corner, out of the view there.
    plat.SetScrollH(0);
    plat.SetScrollV(0);
    QCoreApplication::processEvents();
    int far = 0;
    for (int u = 1; u <= MaxUnit; ++u)
      if (Troops[u].Active && !Troops[u].Player && (far == 0 || Troops[u].x > Troops[far].x))
        far = u;
    QVERIFY(HexOrigin(Troops[far].x, Troops[far].y).x > plat.ViewSize().x);
    paints.n = 0;
    takeAway(far);
    QCoreApplication::processEvents();
    QCOMPARE(paints.n, 1);
    QVERIFY(PixelOfHex(form->Overview->Picture(), Troops[far].x, Troops[far].y) !=
            OverviewColour::Undead);
  }

  // The overview follows the window's size and stands aside where it is
  // too short for it.
  void overviewFollowsTheWindowsSize() {
    auto form = StartedForm(1172, 1100);
    const int tall = form->Overview->Picture().HexPx;
    QVERIFY(ResizeForm(*form, 1172, 620));
    QVERIFY(form->Overview->Picture().HexPx < tall);
    QVERIFY(form->rect().contains(form->Overview->geometry()) || form->Overview->isHidden());
    QVERIFY(ResizeForm(*form, 1172, 600));
    QVERIFY(form->Overview->isHidden() || form->rect().contains(form->Overview->geometry()));
  }

  void theProductionPanelSaysWhenTheGoldBuysNothing() {
    auto form = StartedForm();
    Guarded([] {
      GOLD = 10;
      ProductionPhaseOn();
    });
    QVERIFY(form->PanProd->isVisible());
    QVERIFY(form->LabNoUnit->isVisible());
    QVERIFY(form->LabNoUnit->text().contains("60 gold"));
    Guarded([] { ProductionPhaseOff(); });
  }

 private:
  QTemporaryDir dir;
};

QTEST_MAIN(TestNewPlayer)
#include "test_newplayer.moc"
