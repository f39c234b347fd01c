// The parts the first frame does not show (production panel, options and
// game-over dialogs) are made just after that frame when the program starts;
// whatever needs one of them before then makes them at once, so no press,
// key or order of the game finds them missing.
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "FormFixture.h"
#include "Game.h"
#include "Main.h"
#include "PanelWidgets.h"
#include "TForm2.h"
#include "TForm3.h"

namespace {

// Started as the program starts, not yet shown: the hidden parts are not made.
std::unique_ptr<TForm1> LateForm() {
  auto form = std::make_unique<TForm1>();
  form->StartUp(StartOptions{kWindowTestSeed, {}}, TForm1::HiddenParts::AfterFirstFrame);
  form->Timer1->stop();
  form->Timer2->stop();
  // "Load, and lose this game?" is answered No.
  form->Platform().askHook = [](const QString&, const QString&) { return false; };
  return form;
}

}  // namespace

class TestHiddenParts : public QObject {
  Q_OBJECT

 private slots:
  void init() { UseDeterministicStyle(); }
  void cleanup() { QCOMPARE(QString::fromStdString(CheckInvariants()), QString()); }

  // Made by the first frame, without anyone asking for them.
  void madeAfterTheFirstFrame() {
    auto form = LateForm();
    QVERIFY(!form->Form3 && !form->Form2 && !form->PanProd);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QVERIFY(QTest::qWaitFor([&] { return form->Form3 && form->Form2 && form->PanProd; }, kWaitMs));
    QVERIFY(form->PanProd->isHidden());
    QVERIFY(form->Form3->isHidden());
    // The panel is placed in the column of the window as it is now.
    QCOMPARE(form->PanProd->x(), form->UnitInfo->x() - 10);
  }

  // Before that frame, each way in makes them and then works as it always does.
  void madeByWhatNeedsThem_data() {
    QTest::addColumn<std::function<void(TForm1&)>>("use");
    QTest::addColumn<std::function<bool(TForm1&)>>("worked");
    QTest::newRow("Options button")
        << std::function<void(TForm1&)>([](TForm1& f) { f.BtnOptions->click(); })
        << std::function<bool(TForm1&)>([](TForm1& f) { return f.Form3->isVisible(); });
    QTest::newRow("a file key") << std::function<void(TForm1&)>([](TForm1& f) {
      f.KeyPressed(Qt::Key_O, Qt::ControlModifier);
    }) << std::function<bool(TForm1&)>([](TForm1& f) { return f.Form3->isVisible(); });
    QTest::newRow("the game asks for an option")
        << std::function<void(TForm1&)>([](TForm1& f) { f.Platform().IsChecked("CBSound"); })
        << std::function<bool(TForm1&)>([](TForm1& f) { return f.Form3->CBSound != nullptr; });
    QTest::newRow("the production phase") << std::function<void(TForm1&)>([](TForm1&) {
      GOLD = 1000;  // every kind offered
      ProductionPhaseOn();
    }) << std::function<bool(TForm1&)>([](TForm1& f) {
      // The panel's buttons, made inside it, show with it.
      return !f.PanProd->isHidden() && !f.Pro[0]->isHidden() && !f.Lab[0]->isHidden() &&
             !f.Button1->isHidden();
    });
  }
  void madeByWhatNeedsThem() {
    QFETCH(std::function<void(TForm1&)>, use);
    QFETCH(std::function<bool(TForm1&)>, worked);
    auto form = LateForm();
    QVERIFY(!form->Form3);  // never shown: no first frame
    use(*form);
    QVERIFY(form->Form3 && form->Form2 && form->PanProd);
    QVERIFY(QTest::qWaitFor([&] { return worked(*form); }, kWaitMs));
    if (form->Form3->isVisible()) form->Form3->Button1->click();
    if (!form->PanProd->isHidden()) Button1Click();
  }
};

QTEST_MAIN(TestHiddenParts)
#include "test_hiddenparts.moc"
