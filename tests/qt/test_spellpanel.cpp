// The spell panel in the main window: inside the right column at every size,
// only the spells the mana pays for, a red border around the armed spell that
// leaves its button's face and presses alone, tips on pointing, the spell
// cursor over the map.
#include <QEnterEvent>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>

#include "FormFixture.h"
#include "Game.h"
#include "Main.h"
#include "MapWidget.h"

namespace {

// Selects the hero, as a press on it would.
void SelectHero() {
  if (Uselected > 0) UnSelectUnit();
  const TTroop& h = Troops[MyHero.UN];
  SelectUnit(MyHero.UN, h.x, h.y);
}

}  // namespace

class TestSpellPanel : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { UseDeterministicStyle(); }

  void panelLiesInsideTheColumn_data() {
    QTest::addColumn<QSize>("window");
    QTest::newRow("smallest") << QSize(800, 600);
    QTest::newRow("designed") << QSize(1172, 900);
    QTest::newRow("wide") << QSize(1600, 1200);
  }
  void panelLiesInsideTheColumn() {
    QFETCH(QSize, window);
    auto form = StartedForm();
    const QSize frame = form->frameGeometry().size() - form->size();
    QVERIFY(ResizeForm(*form, window.width() - frame.width(), window.height() - frame.height()));
    QVERIFY(form->PanSpell->isHidden());
    SelectHero();
    QVERIFY(form->PanSpell->isVisible());
    const QRect pan = form->PanSpell->geometry();
    QVERIFY(form->rect().contains(pan));
    QCOMPARE(pan.left(), form->Memo1->geometry().left());
    QCOMPARE(pan.right(), form->Memo1->geometry().right());
    QVERIFY(pan.top() > form->Memo1->geometry().bottom());
    QVERIFY(pan.bottom() < form->BtnEndTurn->geometry().top());
    for (int n = 1; n <= 4; ++n) {
      QVERIFY(form->BtnSpell[n]->isVisible());  // 4 mana at the start
      QVERIFY(form->PanSpell->rect().contains(form->BtnSpell[n]->geometry()));
      QVERIFY(form->SRed[n]->geometry().contains(form->BtnSpell[n]->geometry()));
      QVERIFY(form->SRed[n]->isHidden());
    }
  }

  void panelShowsWhatTheManaPays() {
    auto form = StartedForm();
    MyHero.Mana = 2;
    SelectHero();
    QVERIFY(form->BtnSpell[3]->isVisible());
    QVERIFY(form->BtnSpell[4]->isHidden());
    MyHero.Mana = 0;
    SelectHero();
    QVERIFY(form->PanSpell->isHidden());
  }

  // The frame is raised when shown; the button's face must stay in sight and
  // take the presses.
  void armedSpellIsFramedAndTheButtonStillWorks() {
    auto form = StartedForm();
    SelectHero();
    QPushButton* rain = form->BtnSpell[3];
    QTest::mouseClick(rain, Qt::LeftButton);
    QCOMPARE(Phase, CAST);
    QVERIFY(form->SRed[3]->isVisible());
    const QPoint face = rain->geometry().center();
    QCOMPARE(form->PanSpell->childAt(face), static_cast<QWidget*>(rain));
    // The border shows red around the button.
    const QImage shot = form->PanSpell->grab().toImage();
    const QPoint border(face.x(), form->SRed[3]->geometry().bottom() - 1);
    QCOMPARE(QColor(shot.pixel(border)), QColor(Qt::red));
    QCOMPARE(form->MapImage->cursor().shape(), Qt::BitmapCursor);
    QVERIFY(form->Memo1->toPlainText().startsWith("Rain of Fire\n"));

    QTest::mouseClick(rain, Qt::LeftButton);  // the armed one again: disarmed
    QCOMPARE(Phase, MOVE);
    QVERIFY(form->SRed[3]->isHidden());
    QVERIFY(!form->MapImage->testAttribute(Qt::WA_SetCursor));
  }

  void pointingAtAButtonShowsItsTip() {
    auto form = StartedForm();
    SelectHero();
    form->UnitInfo->setPlainText("info");
    QPushButton* demon = form->BtnSpell[4];
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), demon->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(demon, &enter);
    QCOMPARE(form->Memo1->toPlainText(),
             QString("Summon Demon\nCost:4\nSummons Demonic Infantry\nRange:1\n"
                     "You can only control 5 demons!"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(demon, &leave);
    QCOMPARE(form->UnitInfo->toPlainText(), QString());
    QVERIFY(form->Memo1->toPlainText().startsWith("Summon Demon"));
  }
};

QTEST_MAIN(TestSpellPanel)
#include "test_spellpanel.moc"
