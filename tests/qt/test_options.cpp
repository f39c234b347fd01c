// The options dialog offscreen: its controls where the designer put them,
// the tab order, the real file dialogs behind Save and Load, the questions,
// the display speed the undead's moves read, the sound switch, the hex boxes
// and the file buttons held while an order lets events run.
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <functional>

#include "Combat.h"
#include "Difficulty.h"
#include "FormFixture.h"
#include "Game.h"
#include "Guard.h"
#include "HallOfFameWindow.h"
#include "Main.h"
#include "MapWidget.h"
#include "Messages.h"
#include "Movement.h"
#include "Options.h"
#include "SaveGame.h"
#include "TForm3.h"

class TestOptions : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { UseDeterministicStyle(); }

  void init() {
    form = StartedForm(1172, 900);
    d = form->Form3;
    RootDir = dir.path().toStdString();
    QDir(dir.path()).mkpath("Data");
    answers.clear();
    form->Platform().askHook = [this](const QString&, const QString& q) {
      questions << q;
      return !answers.isEmpty() && answers.takeFirst();
    };
    questions.clear();
  }
  void cleanup() {
    WatchUndead = Watch::EveryStep;
    NewGameDifficulty = Difficulty::Normal;
    form.reset();
    QDir(dir.path() + "/Data").removeRecursively();
  }

  void controlsStandWhereDesigned() {
    QCOMPARE(d->windowTitle(), QString("Options"));
    QCOMPARE(d->size(), QSize(752, 733));
    QCOMPARE(d->minimumSize(), d->maximumSize());
    const Qt::WindowFlags f = d->windowFlags();
    QVERIFY(!(f & (Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint)));
    QCOMPARE(d->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
    const struct {
      QWidget* w;
      QRect r;
      QString text;
      int px;
      bool bold;
    } controls[] = {
        {d->Button2, {51, 24, 185, 41}, "Save Game", 27, false},
        {d->Button3, {51, 71, 185, 41}, "Load Game", 27, false},
        {d->Button4, {51, 118, 185, 41}, "New Game", 27, false},
        {d->CBSound, {355, 24, 174, 17}, "Sound On", 16, false},
        {d->CBHexNums, {355, 47, 174, 17}, "Hex Numbers On", 16, false},
        {d->CBHexLines, {355, 70, 174, 17}, "Hex Outlines On", 16, false},
        {d->Label2, {572, 25, 153, 16}, " AI Display Speed Delay", 13, true},
        {d->TBDisplaySpeed, {551, 58, 193, 33}, "", 11, false},
        {d->Label1, {551, 95, 183, 13}, "0 (fast)" + QString(32, ' ') + "200 (Slow)", 11, false},
        {d->OptMemo, {8, 281, 521, 188}, "", 16, false},
        {d->Button1, {548, 424, 185, 41}, "Close", 27, false},
    };
    for (const auto& c : controls) {
      const QString name = c.w->objectName();
      QCOMPARE(c.w->pos(), c.r.topLeft());
      // A label may be widened to fit the stand-in face, never narrowed.
      if (qobject_cast<QLabel*>(c.w)) {
        QVERIFY2(c.w->width() >= c.r.width(), qPrintable(name));
        QCOMPARE(qobject_cast<QLabel*>(c.w)->text(), c.text);
      } else {
        QCOMPARE(c.w->size(), c.r.size());
      }
      if (auto* b = qobject_cast<QAbstractButton*>(c.w)) QCOMPARE(b->text(), c.text);
      QCOMPARE(c.w->font().pixelSize(), c.px);
      QCOMPARE(c.w->font().bold(), c.bold);
    }
    QVERIFY(d->CBSound->isChecked());
    QVERIFY(!d->CBHexNums->isChecked() && !d->CBHexLines->isChecked());
    QCOMPARE(d->TBDisplaySpeed->minimum(), 0);
    QCOMPARE(d->TBDisplaySpeed->maximum(), 200);
    QCOMPARE(d->TBDisplaySpeed->value(), 100);
    QCOMPARE(d->OptMemo->palette().color(QPalette::Base), QColor(185, 209, 234));
    // The statistics of the first game, written when the dialog was made.
    QCOMPARE(TurnNumber, 1);
    QCOMPARE(d->OptMemo->toPlainText(), Shown(StatisticsText()));
  }

  void tabOrder() {
    // The designed order, then the boxes added under the switches.
    const QList<QWidget*> expected = {
        d->Button1, d->Button2,   d->Button3,    d->Button4, d->TBDisplaySpeed, d->CBSound,
        d->OptMemo, d->CBHexNums, d->CBHexLines, d->CBWatch, d->CBDifficulty,   d->BtnHallOfFame};
    QList<QWidget*> order;
    QWidget* w = d->Button1;
    do {
      if (w->focusPolicy() & Qt::TabFocus) order << w;
      w = w->nextInFocusChain();
    } while (w != d->Button1 && order.size() < 20);
    QCOMPARE(order, expected);
  }

  // Shown without blocking, centred on the main window, hidden by Close;
  // opened again it shows the statistics of the game as it now stands, and
  // while it is open a press on Options keeps what it shows.
  void nonModalCentredAndClosedByClose() {
    QTest::mouseClick(form->BtnOptions, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(d));
    QVERIFY(!d->isModal());
    QCOMPARE(d->frameGeometry().center(), form->frameGeometry().center());
    d->OptMemo->setPlainText("File Saved OK!");
    QTest::mouseClick(form->BtnOptions, Qt::LeftButton);
    QCOMPARE(d->OptMemo->toPlainText(), QString("File Saved OK!"));
    QTest::mouseClick(d->Button1, Qt::LeftButton);
    QVERIFY(d->isHidden());
    TurnNumber = 7;
    MyGameStats.NumPlayUnits = 12;  // a turn cycle's counts are not what is shown
    MyGameStats.NumAIUnits = 30;
    MyGameStats.NumPlayUnitsKilled = 2;
    MyGameStats.NumAIUnitsKilled = 9;
    MyGameStats.VP = 41;
    QTest::mouseClick(form->BtnOptions, Qt::LeftButton);
    QVERIFY(d->isVisible());
    QCOMPARE(d->OptMemo->toPlainText(), Shown(StatisticsText()));
    QVERIFY(d->OptMemo->toPlainText().startsWith("Turn Number: 7\n"));
    // The main window still takes presses while it is open.
    QTest::mouseClick(form->BtnNextUnit, Qt::LeftButton);
    QVERIFY(Uselected > 0);
  }

  // Through the real file dialogs: save, overwrite only on Yes, load back.
  void saveLoadAndOverwriteThroughTheDialogs() {
    const QString file = dir.path() + "/Data/first";
    AnswerFileDialog(file);
    QTest::mouseClick(d->Button2, Qt::LeftButton);
    QCOMPARE(d->OptMemo->toPlainText(), QString("File Saved OK!"));
    QVERIFY(QFile::exists(file + ".Oryn"));
    QVERIFY(questions.isEmpty());
    const std::string saved = SaveGameText();

    // Saving over it answered No keeps the file.
    const QByteArray before = ReadAll(file + ".Oryn");
    TurnNumber = 5;
    d->OptMemo->setPlainText("stats");
    answers = {false};
    AnswerFileDialog(file + ".Oryn");
    QTest::mouseClick(d->Button2, Qt::LeftButton);
    QCOMPARE(questions, QStringList{"Are you sure you want Save over existing saved game?"});
    QCOMPARE(d->OptMemo->toPlainText(), QString("stats"));
    QCOMPARE(ReadAll(file + ".Oryn"), before);

    // Load answered No does nothing; Yes loads the file back.
    questions.clear();
    answers = {false};
    QTest::mouseClick(d->Button3, Qt::LeftButton);
    QCOMPARE(questions, QStringList{"Are you sure you want to quit current game?"});
    QCOMPARE(TurnNumber, 5);
    answers = {true};
    AnswerFileDialog(file + ".Oryn");
    QTest::mouseClick(d->Button3, Qt::LeftButton);
    QCOMPARE(d->OptMemo->toPlainText(), QString("File Loaded OK!"));
    QCOMPARE(SaveGameText(), saved);
    QCOMPARE(form->TurnDisplay->text(), QString("Turn 1        Gold:10"));

    // Yes and a cancelled dialog: the game goes on, the text stays.
    d->OptMemo->setPlainText("stats");
    answers = {true};
    AnswerFileDialog("");
    QTest::mouseClick(d->Button3, Qt::LeftButton);
    QCOMPARE(d->OptMemo->toPlainText(), QString("stats"));
    QVERIFY(!OpenErrorBox());
  }

  // The file dialogs opened from the options dialog belong to it, whether
  // its button or the key was pressed: when they close, the window system
  // gives the keyboard back to it, so Escape then closes it.
  void fileDialogsBelongToTheOptionsDialog() {
    QWidget* parent = nullptr;
    std::function<void()> cancelNoting = [&] {
      QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dlg) return cancelNoting();  // not open yet
        parent = dlg->parentWidget();
        dlg->reject();
      });
    };
    form->show();
    cancelNoting();
    QTest::keyClick(form->MapImage, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(parent, static_cast<QWidget*>(d));
    parent = nullptr;
    answers = {true};
    cancelNoting();
    QTest::mouseClick(d->Button3, Qt::LeftButton);
    QCOMPARE(parent, static_cast<QWidget*>(d));
  }

  void aDamagedFileIsRefusedAndTheGameStays() {
    const QString file = dir.path() + "/Data/bad.Oryn";
    QVERIFY(SaveGame("bad.Oryn"));
    QByteArray bytes = ReadAll(file);
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x55);
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    TurnNumber = 3;
    const std::string game = SaveGameText();
    answers = {true};
    AnswerFileDialog(file);
    QTest::mouseClick(d->Button3, Qt::LeftButton);
    QCOMPARE(d->OptMemo->toPlainText(), "Invalid Save Game File!\n" + file);
    QCOMPARE(SaveGameText(), game);
  }

  void newGameAfterTheQuestion() {
    TurnNumber = 7;
    answers = {false};
    QTest::mouseClick(d->Button4, Qt::LeftButton);
    QCOMPARE(TurnNumber, 7);
    answers = {true};
    QTest::mouseClick(d->Button4, Qt::LeftButton);
    QCOMPARE(TurnNumber, 1);
    QCOMPARE(d->OptMemo->toPlainText(), QString("New game created"));
  }

  // The two boxes under the switches show the settings and change them: how
  // much of the undead's turn is watched at once, the difficulty at the next
  // new game (not before).
  void watchAndDifficultyBoxes() {
    QCOMPARE(d->CBWatch->currentText(), QString("every step"));
    QCOMPARE(d->CBDifficulty->currentText(), QString("Normal"));
    d->show();
    QTest::keyClick(d->CBWatch, Qt::Key_Down);
    QCOMPARE(d->CBWatch->currentText(), QString("attacks only"));
    QVERIFY(WatchUndead == Watch::AttacksOnly);
    QTest::keyClick(d->CBWatch, Qt::Key_Down);
    QVERIFY(WatchUndead == Watch::Nothing);

    QTest::keyClick(d->CBDifficulty, Qt::Key_Down);
    QCOMPARE(d->CBDifficulty->currentText(), QString("Hard"));
    QVERIFY(NewGameDifficulty == Difficulty::Hard);
    QVERIFY(DifficultyOfScenario(MyScenario) == Difficulty::Normal);
    answers << true;
    QTest::mouseClick(d->Button4, Qt::LeftButton);
    QVERIFY(DifficultyOfScenario(MyScenario) == Difficulty::Hard);
    QCOMPARE(form->TurnDisplay->text(), QString("Turn 1        Gold:0"));
  }

  void displaySpeedScalesTheUndeadsPauses_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("pause");
    QTest::newRow("fastest") << 0 << 0;
    QTest::newRow("normal") << 100 << 30;
    QTest::newRow("slowest") << 200 << 60;
  }
  void displaySpeedScalesTheUndeadsPauses() {
    QFETCH(int, position);
    QFETCH(int, pause);
    d->TBDisplaySpeed->setValue(position);
    QCOMPARE(DisPC(30), pause);
  }

  // Off cuts the sound playing at once, and no sound starts while it is off.
  void soundOffSilencesAtOnce() {
    PlaySoundfileRes("Ping");
    QCOMPARE(form->Platform().PlayingSound(), "Ping");
    d->CBSound->click();
    QVERIFY(form->Platform().PlayingSound().isEmpty());
    PlaySoundfileRes("Ping");
    QVERIFY(form->Platform().PlayingSound().isEmpty());
    d->CBSound->click();
    PlaySoundfileRes("Ping");
    QCOMPARE(form->Platform().PlayingSound(), "Ping");
  }

  // Each box redraws the map and shows it before the click returns.
  void hexBoxesRedrawAtOnce_data() {
    QTest::addColumn<bool>("numbers");
    QTest::newRow("numbers") << true;
    QTest::newRow("outlines") << false;
  }
  void hexBoxesRedrawAtOnce() {
    QFETCH(bool, numbers);
    const QImage before = form->Platform().Surface().copy(0, 0, 200, 200);
    (numbers ? d->CBHexNums : d->CBHexLines)->click();
    QVERIFY(numbers ? SHOW_HEX_NUMS : SHOW_HEX_LINES);
    QVERIFY(form->Platform().Surface().copy(0, 0, 200, 200) != before);
    QVERIFY(form->Platform().DirtyRect().isEmpty());  // presented
    (numbers ? d->CBHexNums : d->CBHexLines)->click();
    QVERIFY(!SHOW_HEX_NUMS && !SHOW_HEX_LINES);
    QCOMPARE(form->Platform().Surface().copy(0, 0, 200, 200), before);
  }

  // While an order lets events run, the three buttons are grey and a press
  // on them does nothing; they come back once it has returned. So does Hall of
  // Fame while the undead act: a game they end is entered when they return.
  void fileButtonsAreHeldWhileTheUndeadAct() {
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    QList<bool> enabledInside;
    bool dialogOpened = false;
    Guarded([&] {
      AI_TURN_IN_PROGRESS = true;
      QTimer::singleShot(0, [&] {
        for (QPushButton* b : {d->Button2, d->Button3, d->Button4, d->BtnHallOfFame}) {
          enabledInside << b->isEnabled();
          b->click();  // a disabled button ignores it; the handler would too
        }
        Guarded([] { Options::Button2Click(); });  // even if it came through
        dialogOpened = QApplication::activeModalWidget() != nullptr;
      });
      // Pumped as the undead's turn does, so the press comes inside the order.
      const QDeadlineTimer deadline(kWaitMs);
      while (enabledInside.isEmpty() && !deadline.hasExpired()) Plat().ProcessEvents();
      AI_TURN_IN_PROGRESS = false;
    });
    QCOMPARE(enabledInside, (QList<bool>{false, false, false, false}));
    QVERIFY(!dialogOpened);
    QVERIFY(form->Fame->isHidden());
    QVERIFY(questions.isEmpty());
    QVERIFY(QTest::qWaitFor([&] { return d->Button2->isEnabled(); }, 2000));
    QVERIFY(d->Button3->isEnabled() && d->Button4->isEnabled() && d->BtnHallOfFame->isEnabled());
  }

  // Options waits while a spell plays out (a load or a new game would pull
  // the game from under the cast), and opens on a lost game.
  void optionsWaitsForACastAndOpensOnALostGame() {
    CAST_IN_PROGRESS = true;
    QTest::mouseClick(form->BtnOptions, Qt::LeftButton);
    CAST_IN_PROGRESS = false;
    QVERIFY(d->isHidden());
    MyGameStats.GameOver = true;
    QTest::mouseClick(form->BtnOptions, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(d));
  }

  // On a lost game the dialog offers what still acts: Load and New Game, not
  // Save; a new game gives Save back.
  void saveIsGreyOnALostGame() {
    MyGameStats.GameOver = true;
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    QVERIFY(!d->Button2->isEnabled());
    QVERIFY(d->Button3->isEnabled() && d->Button4->isEnabled());
    Guarded([] { GameOverNewGame(); });
    QTRY_VERIFY(d->Button2->isEnabled());
  }

  // The real End Turn: the undead's turn pumps events and holds the buttons.
  void fileButtonsAreHeldDuringEndTurn() {
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    d->TBDisplaySpeed->setValue(0);
    // A timer runs inside the turn's pumps and looks at the buttons there.
    QList<bool> enabledInside;
    QTimer probe;
    probe.setInterval(1);
    connect(&probe, &QTimer::timeout, [&] {
      if (AI_TURN_IN_PROGRESS) enabledInside << d->Button2->isEnabled();
    });
    probe.start();
    QTest::mouseClick(form->BtnEndTurn, Qt::LeftButton);
    probe.stop();
    QVERIFY(!enabledInside.isEmpty());
    QVERIFY(!enabledInside.contains(true));
    QCOMPARE(TurnNumber, 2);
    QVERIFY(QTest::qWaitFor([&] { return d->Button2->isEnabled(); }, 2000));
  }

 private:
  static QByteArray ReadAll(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  QTemporaryDir dir;
  std::unique_ptr<TForm1> form;
  TForm3* d = nullptr;
  QList<bool> answers;
  QStringList questions;
};

QTEST_MAIN(TestOptions)
#include "test_options.moc"
