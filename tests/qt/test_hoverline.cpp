// The hover line in the window: after every order that changes what the hex
// under the pointer shows, or scrolls another hex under it, the line is that
// of the hex now under the pointer, though the pointer has not moved; off the
// map it is empty.
#include <QCursor>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>

#include "Combat.h"
#include "FormFixture.h"
#include "Game.h"
#include "Guard.h"
#include "HexMap.h"
#include "Hover.h"
#include "Main.h"
#include "MapView.h"
#include "MapWidget.h"
#include "Movement.h"
#include "SaveGame.h"
#include "TForm2.h"
#include "TForm3.h"

namespace {

// The first unit of the player that can move: the one Tab selects.
int FirstMovable() {
  for (int u = 1; u <= MaxUnit; ++u)
    if (Troops[u].Active && Troops[u].Player && Troops[u].MoveLeft > 0) return u;
  return 0;
}

// The line a pointer move to where the pointer now is would show.
QString LineUnderThePointer(TForm1& form) {
  const QPoint p = form.MapImage->mapFromGlobal(QCursor::pos());
  const THexNum kept = HexCurs;
  const THexNum h = MouseHex(p.x(), p.y());
  HexCurs = kept;
  return QString::fromStdString(HoverText(h.x, h.y));
}

}  // namespace

class TestHoverLine : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { UseDeterministicStyle(); }
  void init() { QDir(dir.path()).mkpath("Data"); }
  void cleanup() {
    form.reset();
    QDir(dir.path() + "/Data").removeRecursively();
  }

  void refreshedAfterEveryOrder_data() {
    QTest::addColumn<QString>("order");
    for (const char* o :
         {"Tab", "P", "Escape with the unit selected", "arm a spell", "Escape with a spell armed",
          "End Turn", "new game (Ctrl+N)", "load (Ctrl+O)", "game-over New Game", "scroll",
          "select by a press at the view's edge", "window resized"})
      QTest::newRow(o) << QString(o);
  }
  void refreshedAfterEveryOrder() {
    QFETCH(QString, order);
    form = StartedForm(1600, 1100);
    RootDir = dir.path().toStdString();  // saves and autosaves go to the scratch folder
    form->Form3->TBDisplaySpeed->setValue(0);
    form->Platform().askHook = [](const QString&, const QString&) { return true; };
    QVERIFY(SaveGame("hover.Oryn"));
    const int u = FirstMovable();
    QVERIFY(u > 0);
    if (order == "Escape with the unit selected") {
      QTest::keyClick(form->MapImage, Qt::Key_Tab);
      QCOMPARE(Uselected, u);
    }
    if (order.contains("spell")) {  // the hero selected, with mana for the bolt
      Guarded([] {
        UnSelectUnit();
        const int hero = MyHero.UN;
        Uselected = hero;
        MyHero.Mana = 10;
        SelectUnit(hero, Troops[hero].x, Troops[hero].y);
        CalcMovesForUnit(hero, true);
        ShowingMoves = true;
      });
      if (order.startsWith("Escape")) form->BtnSpell[spShadowBolt]->click();
    }
    // The pointer on a hex beside the unit, the map scrolled to the unit.
    Guarded([&] { ScrollTo(Troops[u].x, Troops[u].y); });
    const TPoint o = HexOrigin(Troops[u].x, Troops[u].y + 1);
    QCursor::setPos(0, 0);  // a move, even where the last row left the pointer
    QCursor::setPos(form->MapImage->mapToGlobal(QPoint(o.x + 36, o.y + 30)));
    QTRY_COMPARE(form->HoverInfo->text(), LineUnderThePointer(*form));
    QVERIFY(!form->HoverInfo->text().isEmpty());
    form->HoverInfo->setText("stale");
    // The file buttons come back once the scroll's event pump is over.
    QTRY_VERIFY(form->Form3->Button3->isEnabled() && form->Form3->Button4->isEnabled());

    if (order == "Tab") QTest::keyClick(form->MapImage, Qt::Key_Tab);
    if (order == "P") QTest::keyClick(form->MapImage, Qt::Key_P);
    if (order.startsWith("Escape")) QTest::keyClick(form->MapImage, Qt::Key_Escape);
    if (order == "arm a spell") form->BtnSpell[spShadowBolt]->click();
    if (order == "End Turn") QTest::keyClick(form->MapImage, Qt::Key_Return);
    if (order.startsWith("new game"))
      QTest::keyClick(form->MapImage, Qt::Key_N, Qt::ControlModifier);
    if (order.startsWith("load")) {
      AnswerFileDialog(dir.path() + "/Data/hover.Oryn");
      QTest::keyClick(form->MapImage, Qt::Key_O, Qt::ControlModifier);
      QCOMPARE(form->Form3->OptMemo->toPlainText(), QString("File Loaded OK!"));
    }
    if (order.startsWith("game-over")) form->Form2->Button1->click();
    if (order.startsWith("select by a press")) {
      // A press on the unit, the pointer on it, the unit near the view's corner.
      const TPoint uo = HexOrigin(Troops[u].x, Troops[u].y);
      form->ScrollBox1->horizontalScrollBar()->setValue(uo.x - 10);
      form->ScrollBox1->verticalScrollBar()->setValue(uo.y - 10);
      const QPoint at(uo.x + 36, uo.y + 30);
      QCursor::setPos(form->MapImage->mapToGlobal(at));
      QTest::mouseClick(form->MapImage, Qt::LeftButton, {}, at);
      QCOMPARE(Uselected, u);
    }
    if (order == "window resized") QVERIFY(ResizeForm(*form, 1400, 1000));
    if (order == "scroll") {
      QScrollBar* bar = form->ScrollBox1->verticalScrollBar();
      bar->setValue(bar->value() + (bar->value() < bar->maximum() ? 72 : -72));
    }

    QCOMPARE(form->HoverInfo->text(), LineUnderThePointer(*form));
    QVERIFY(!form->HoverInfo->text().isEmpty());
  }

  // Off the map there is no hex under the pointer: leaving the map empties
  // the line, and an order with the pointer elsewhere leaves it empty.
  void emptyOffTheMap() {
    form = StartedForm(1600, 1100);
    const QPoint centre = form->ScrollBox1->viewport()->rect().center();
    QCursor::setPos(form->ScrollBox1->viewport()->mapToGlobal(centre));
    QTRY_VERIFY(!form->HoverInfo->text().isEmpty());
    QCursor::setPos(form->BtnNextUnit->mapToGlobal(form->BtnNextUnit->rect().center()));
    QTRY_COMPARE(form->HoverInfo->text(), QString());
    form->HoverInfo->setText("stale");
    QTest::keyClick(form->MapImage, Qt::Key_Tab);
    QVERIFY(Uselected > 0);
    QCOMPARE(form->HoverInfo->text(), QString());
  }

  // The line runs on under the right column where the column leaves room
  // (a long cast preview), and stays under the map where it does not; it
  // never lies over another part of the window.
  void widthFollowsTheRightColumn() {
    const struct {
      int w, h;
      bool wide;
    } sizes[] = {{1600, 1200, true}, {1172, 620, false}};
    for (const auto& s : sizes) {
      form = StartedForm(s.w, s.h);
      QVERIFY(ResizeForm(*form, s.w, s.h));
      const QRect line = form->HoverInfo->geometry();
      QCOMPARE(line.right() > form->ScrollBox1->geometry().right(), s.wide);
      QVERIFY(form->rect().contains(line));
      for (const QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != form->HoverInfo && !w->isWindow())
          QVERIFY2(!w->geometry().intersects(line), qPrintable(w->objectName()));
    }
  }

 private:
  QTemporaryDir dir;
  std::unique_ptr<TForm1> form;
};

QTEST_MAIN(TestHoverLine)
#include "test_hoverline.moc"
