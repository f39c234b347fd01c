// The game-over dialog and the guard around every call into the core: the
// dialog's summary and both of its buttons, and a failed run-time check in a
// real handler reported in an error box while the game goes on.
#include <QtTest/qtestspontaneevent.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "Combat.h"
#include "FormFixture.h"
#include "Guard.h"
#include "Main.h"
#include "MapWidget.h"
#include "QtPlatform.h"
#include "StoryChart.h"
#include "TForm2.h"
#include "TForm3.h"

namespace {

// The story as a chart draws it, line by line.
std::vector<TStoryTurn> Drawn(const StoryChart& chart) {
  const QList<QLineSeries*> lines = chart.Lines();
  std::vector<TStoryTurn> story;
  for (int i = 0; i < lines[0]->count(); ++i) {
    TStoryTurn t;
    t.Turn = static_cast<Integer>(lines[0]->at(i).x());
    Integer* values[] = {&t.VP, &t.Gold, &t.PlayerUnits, &t.Undead};
    for (int k = 0; k < 4; ++k) {
      if (lines[k]->at(i).x() != t.Turn) return {};  // every line on the same turns
      *values[k] = static_cast<Integer>(lines[k]->at(i).y());
    }
    story.push_back(t);
  }
  return story;
}

// The chart stands inside its dialog and over none of its other parts.
bool StandsAlone(const QWidget& dialog, const QWidget& chart) {
  if (!dialog.rect().contains(chart.geometry())) return false;
  for (const QWidget* w : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w != &chart && w->isVisible() && w->geometry().intersects(chart.geometry())) return false;
  return true;
}

}  // namespace

class TestDialogs : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { UseDeterministicStyle(); }

  void cleanup() {
    if (QMessageBox* box = OpenErrorBox()) box->close();
    QCoreApplication::processEvents();
  }

  void gameOverShowsTheSummaryOnTopOfTheMainWindow() {
    auto form = StartedForm(1172, 900);
    TForm2* d = form->Form2;
    QVERIFY(d->isHidden());
    MyGameStats.GameOverReason = "Your Hero has been slain!";
    MyGameStats.NumPlayUnits = 9;
    MyGameStats.NumAIUnits = 14;
    MyGameStats.NumPlayUnitsKilled = 3;
    MyGameStats.NumAIUnitsKilled = 5;
    MyGameStats.VP = 120;
    TurnNumber = 7;
    GameOver1();
    QVERIFY(QTest::qWaitForWindowExposed(d, kWaitMs));
    QCOMPARE(d->windowTitle(), QString("Game Over"));
    QCOMPARE(d->size(), QSize(1029, 325));
    QCOMPARE(d->minimumSize(), d->maximumSize());
    QVERIFY(d->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(d->Label1->text(), QString("GAME OVER!"));
    QCOMPARE(d->Button1->text(), QString("New Game"));
    QCOMPARE(d->Button2->text(), QString("Rage Quit"));
    QCOMPARE(d->palette().color(QPalette::Window), QColor(192, 192, 192));
    QCOMPARE(d->GameOverMemo->toPlainText(),
             Shown("Your Hero has been slain!\r\n\r\n" + StatisticsText()));
    QCOMPARE(d->frameGeometry().center(), form->frameGeometry().center());
  }

  // The options dialog's chart is the game's story, and follows it through an
  // End Turn with the dialog open; the game-over dialog's is the lost game's
  // whole story, beside its text.
  void bothDialogsChartTheStory() {
    auto form = StartedForm(1172, 900);
    TForm3* options = form->Form3;
    options->show();
    QVERIFY(QTest::qWaitForWindowExposed(options, kWaitMs));
    QCOMPARE(GameStory.size(), std::size_t{1});
    QCOMPARE(Drawn(*options->Story), GameStory);
    QVERIFY(StandsAlone(*options, *options->Story));

    WatchUndead = Watch::Nothing;  // no pauses
    QTest::mouseClick(form->BtnEndTurn, Qt::LeftButton);
    WatchUndead = Watch::EveryStep;
    QCOMPARE(TurnNumber, 2);
    QCOMPARE(GameStory.size(), std::size_t{2});
    QCOMPARE(Drawn(*options->Story), GameStory);
    QCOMPARE(options->OptMemo->toPlainText(), Shown(StatisticsText()));  // beside it
    options->hide();

    TForm2* over = form->Form2;
    QVERIFY(over->isHidden());
    MyGameStats.GameOverReason = "Your Hero was slain!";
    GameOver1();
    QVERIFY(QTest::qWaitForWindowExposed(over, kWaitMs));
    QCOMPARE(Drawn(*over->Story), GameStory);
    QVERIFY(StandsAlone(*over, *over->Story));
    QVERIFY(over->Story->x() > over->GameOverMemo->geometry().right());
  }

  // Over a small main window the dialogs, now larger than it, still open with
  // their title bars on the screen.
  void dialogsOverASmallWindowOpenOnTheScreen() {
    auto form = StartedForm(800, 600);
    const QRect screen = form->screen()->availableGeometry();
    form->move(screen.topLeft());
    QVERIFY(QTest::qWaitFor([&] { return form->frameGeometry().topLeft() == screen.topLeft(); },
                            kWaitMs));
    for (QWidget* d : {static_cast<QWidget*>(form->Form2), static_cast<QWidget*>(form->Form3)}) {
      QVERIFY(d->width() > form->width() || d->height() > form->height());
      d->show();
      QVERIFY(QTest::qWaitForWindowExposed(d, kWaitMs));
      QVERIFY2(
          d->frameGeometry().left() >= screen.left() && d->frameGeometry().top() >= screen.top(),
          qPrintable(d->objectName()));
      d->hide();
    }
  }

  void newGameHidesTheDialogAndStartsOver() {
    auto form = StartedForm(1172, 900);
    TurnNumber = 7;
    MyGameStats.GameOverReason = "The City has fallen!";
    GameOver1();
    MyGameStats.GameOver = true;  // as the loss's caller does
    const QString summary = form->Form2->GameOverMemo->toPlainText();
    // The window manager's close would leave the lost game no way on: refused.
    QCloseEvent fromWindowManager;
    QSpontaneKeyEvent::setSpontaneous(&fromWindowManager);
    qApp->notify(form->Form2, &fromWindowManager);  // sendEvent would unmark it
    QVERIFY(!fromWindowManager.isAccepted());
    QVERIFY(form->Form2->isVisible());
    QTest::mouseClick(form->Form2->Button1, Qt::LeftButton);
    QVERIFY(form->Form2->isHidden());
    QCOMPARE(TurnNumber, 1);
    QCOMPARE(form->TurnDisplay->text(), QString("Turn 1        Gold:10"));
    QCOMPARE(form->Form2->GameOverMemo->toPlainText(), summary);
    QVERIFY(!OpenErrorBox());
  }

  // Ctrl+N's question and Ctrl+O's file dialog belong to the topmost of the
  // game's windows that shows, so that they open in front of it: the
  // game-over dialog stays on top of the others.
  void questionsAndFileDialogsOpenInFrontOfTheTopmostDialog() {
    auto form = StartedForm(1172, 900);
    QtPlatform& plat = form->Platform();
    struct Case {
      const char* name;
      bool gameOver, options;
      QWidget* parent;
    };
    const Case cases[] = {
        {"nothing open", false, false, form.get()},
        {"options open", false, true, form->Form3},
        {"game over", true, false, form->Form2},
        {"game over and options", true, true, form->Form2},
    };
    for (const Case& c : cases) {
      form->Form2->setVisible(c.gameOver);
      form->Form3->setVisible(c.options);
      QCOMPARE(plat.ModalParent(), c.parent);
      // The keys open the options dialog first, as the player would.
      QWidget* const asker = c.gameOver ? static_cast<QWidget*>(form->Form2) : form->Form3;
      for (const bool load : {false, true}) {
        // Ctrl+O's question answered Yes here, to reach its file dialog.
        if (load) plat.askHook = [](const QString&, const QString&) { return true; };
        QWidget* parent = nullptr;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
          QWidget* modal = QApplication::activeModalWidget();
          if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            parent = box->parentWidget();
            box->button(QMessageBox::No)->click();
          } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            parent = files->parentWidget();
            files->reject();
          }
        });
        poll.start(10);
        QTest::keyClick(form->MapImage, load ? Qt::Key_O : Qt::Key_N, Qt::ControlModifier);
        poll.stop();
        plat.askHook = nullptr;
        QVERIFY2(parent == asker, c.name);
      }
    }
    form->Form2->hide();
    form->Form3->hide();
  }

  // Return gives the question's default answer: No for overwriting a saved
  // game, Yes for the others.
  void returnGivesTheQuestionsDefaultAnswer() {
    auto form = StartedForm(1172, 900);
    for (const YesNoDefault byDefault : {YesNoDefault::Yes, YesNoDefault::No}) {
      QTimer poll;
      connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
          QTest::keyClick(box, Qt::Key_Return);
      });
      poll.start(10);
      const bool yes = Plat().AskYesNo("Confirm", "Sure?", byDefault);
      poll.stop();
      QCOMPARE(yes, byDefault == YesNoDefault::Yes);
    }
  }

  void rageQuitEndsTheEventLoop() {
    auto form = StartedForm(1172, 900);
    GameOver1();
    MyGameStats.GameOver = true;
    QTimer::singleShot(0, form->Form2->Button2,
                       [&] { QTest::mouseClick(form->Form2->Button2, Qt::LeftButton); });
    QTimer::singleShot(kWaitMs, [] { QCoreApplication::exit(1); });  // a quit that never came
    QCOMPARE(QCoreApplication::exec(), 0);
  }

  // Hex numbers on a map whose recorded size is larger than its grid: the
  // redraw indexes outside the grid in the middle of the handler.
  void failedCheckInAHandlerIsReportedAndTheGameGoesOn() {
    auto form = StartedForm(1172, 900);
    const int xmax = XMAX;
    XMAX = xmax + 1;
    form->Form3->CBHexNums->click();
    QMessageBox* box = OpenErrorBox();
    QVERIFY(box);
    QVERIFY2(box->text().contains("Range check error"), qPrintable(box->text()));
    QCOMPARE(box->icon(), QMessageBox::Critical);
    // The state is as the handler left it: the switch was stored before the fault.
    QVERIFY(SHOW_HEX_NUMS);
    // A second fault while the box is open does not stack another box.
    form->Form3->CBHexNums->click();
    QCOMPARE(OpenErrorBox(), box);
    QCOMPARE(form->findChildren<QMessageBox*>().size(), 1);

    XMAX = xmax;
    box->close();
    QCoreApplication::processEvents();
    // Back in the event loop, the window still works.
    QTest::mouseClick(form->BtnNextUnit, Qt::LeftButton);
    QVERIFY(!OpenErrorBox());
    form->Timer1->start();
    const Cardinal tick = GblTick;
    QVERIFY(QTest::qWaitFor([&] { return GblTick > tick; }, kWaitMs));
  }

  void optionsSettingsAreReadableFromTheStart() {
    auto form = StartedForm(1172, 900);
    QVERIFY(form->Form3->isHidden());
    QVERIFY(Plat().IsChecked("CBSound"));
    QCOMPARE(Plat().TrackBarPosition("TBDisplaySpeed"), 100);
    QTest::mouseClick(form->BtnOptions, Qt::LeftButton);
    QVERIFY(form->Form3->isVisible());
    QCOMPARE(form->Form3->windowTitle(), QString("Options"));
    form->Form3->CBSound->click();
    QVERIFY(!Plat().IsChecked("CBSound"));
  }
};

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
