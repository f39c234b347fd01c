// Skipping the undead's turn in the window: the progress line and the Skip
// button show only while the undead act, and Space pressed in the middle of
// their turn makes the rest of its pauses return at once.
#include <QLabel>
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
