// Skipping the undead's turn in the window: the progress line and the Skip
// button show only while the undead act, and Space pressed in the middle of
// their turn makes the rest of its pauses return at once.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "AI.h"
#include "FormFixture.h"
#include "Game.h"
#include "Main.h"
#include "MiscFunctions.h"
#include "Platform.h"

namespace {

class TestSkipTurn : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { UseDeterministicStyle(); }

  void spaceSkipsTheRestOfTheUndeadTurn() {
    auto form = StartedForm();
    SeedRandom(3);
    NewGame();
    bool pressed = false, shown = false, skippingAfterPress = true;
    int pumpsAfterPress = 0;
    form->Platform().onPumpStart = [&] {
      if (!AI_TURN_IN_PROGRESS) return;
      shown = form->UndeadProgress->isVisible() && form->BtnSkip->isVisible() &&
              form->UndeadProgress->text().startsWith("Undead");
      if (!pressed) {
        pressed = true;  // the key arrives with the window's next events
        QTest::keyClick(form.get(), Qt::Key_Space);
        return;
      }
      ++pumpsAfterPress;
      skippingAfterPress &= SkipPauses;
    };
    form->BtnEndTurn->click();
    form->Platform().onPumpStart = nullptr;
    QVERIFY(pressed);
    QVERIFY(shown);
    QVERIFY(pumpsAfterPress > 0);
    QVERIFY(skippingAfterPress);
    QCOMPARE(TurnNumber, 2);
    QVERIFY(!SkipPauses);  // the next turn starts at normal pace
    QVERIFY(!form->UndeadProgress->isVisible());
    QVERIFY(!form->BtnSkip->isVisible());
    QCOMPARE(QString::fromStdString(CheckInvariants()), QString());
  }

  // At every width the progress line and Skip lie whole inside the window,
  // over none of the right column's panes and buttons, with the longest line
  // a turn can show.
  void progressAndSkipKeepClearOfTheRightColumn_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("smallest") << 800;
    QTest::newRow("narrow") << 960;
    QTest::newRow("designed") << 1172;
    QTest::newRow("wide") << 1600;
  }
  void progressAndSkipKeepClearOfTheRightColumn() {
    QFETCH(int, width);
    auto form = StartedForm();
    QVERIFY(ResizeForm(*form, width, 700));
    form->TurnDisplay->setText("Turn 1000        Gold:10000");
    Plat().SetVisible("UndeadProgress", true);
    Plat().SetVisible("BtnSkip", true);
    for (QWidget* shown :
         {static_cast<QWidget*>(form->UndeadProgress), static_cast<QWidget*>(form->BtnSkip)}) {
      const QRect r = shown->geometry();
      QVERIFY2(form->rect().contains(r), qPrintable(shown->objectName()));
      for (QWidget* w :
           {static_cast<QWidget*>(form->TurnDisplay), static_cast<QWidget*>(form->UnitInfo),
            static_cast<QWidget*>(form->Memo1), static_cast<QWidget*>(form->PanSpell),
            static_cast<QWidget*>(form->BtnPrevUnit), static_cast<QWidget*>(form->BtnEndTurn),
            static_cast<QWidget*>(form->BtnNextUnit)})
        QVERIFY2(!r.intersects(w->geometry()),
                 qPrintable(shown->objectName() + " over " + w->objectName()));
    }
    QVERIFY(!form->UndeadProgress->geometry().intersects(form->BtnSkip->geometry()));
    // The longest line of the undead's turn is read whole.
    form->UndeadProgress->setText("Undead second march: 104 of 104");
    QVERIFY(form->UndeadProgress->sizeHint().width() <= form->UndeadProgress->width());
  }

  void spaceOutsideTheTurnDoesNothing() {
    auto form = StartedForm();
    QTest::keyClick(form.get(), Qt::Key_Space);
    QTest::keyClick(form.get(), Qt::Key_Escape);
    QVERIFY(!SkipPauses);
    QVERIFY(!form->BtnSkip->isVisible());
  }
};

}  // namespace

QTEST_MAIN(TestSkipTurn)
#include "test_skipturn.moc"
