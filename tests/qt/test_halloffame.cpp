// The hall of fame's window: opened by the button of the game-over dialog and
// of the options dialog, closed by Escape, the finished game's row in bold,
// a damaged file's notice shown.
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "Activity.h"
#include "Combat.h"
#include "FormFixture.h"
#include "HallOfFame.h"
#include "HallOfFameWindow.h"
#include "Main.h"
#include "TForm2.h"
#include "TForm3.h"

namespace {

// The other fields are derived from points: 300 gives 30 turns and 15 undead slain. Level Hard,
// seed 99 and the overrun ending are fixed, so these rows differ from a lost game's Normal level
// and kWindowTestSeed.
TFameEntry Entry(int points, const char* date) {
  TFameEntry e;
  e.Date = date;
  e.TurnsSurvived = points / 10;
  e.Points = points;
  e.UndeadSlain = points / 20;
  e.Level = Difficulty::Hard;
  e.Seed = 99;
  e.Ending = FameEnding::CapitalOverrun;
  return e;
}

// A row counts as bold only if every column's item is bold, and one plain cell makes it false.
// Every cell of the row must have an item.
bool Bold(const QTableWidget* t, int row) {
  for (int c = 0; c < t->columnCount(); ++c)
    if (!t->item(row, c)->font().bold()) return false;
  return true;
}

}  // namespace

class TestHallOfFame : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    UseDeterministicStyle();
    // The clock is fixed, so the name given to a damaged file's copy is the same on every run and
    // aDamagedFileIsToldInTheWindow can look for it.
    FameClock = [] { return std::string("2026-12-13 10:30"); };
  }

  // The temporary directory lives as long as the test object, so the file is removed first;
  // otherwise one test's entries would reach the next.
  void init() {
    QVERIFY(dir.isValid());
    RootDir = dir.path().toStdString();
    QFile::remove(File());
    form = StartedForm();
  }
  // The form is destroyed after each test, so its windows are gone before init starts another.
  void cleanup() { form.reset(); }

  void eitherDialogsButtonOpensTheListAndEscapeClosesIt() {
    Write(HallOfFameText({Entry(300, "2026-12-01 20:00"), Entry(100, "2026-12-02 21:15")}));
    // On the first pass the list is opened from the options dialog and shows the two written rows.
    // On the second pass a lost game with 10 points adds a third row, below both.
    for (const bool lost : {false, true}) {
      QPushButton* button = lost ? form->Form2->BtnHallOfFame : form->Form3->BtnHallOfFame;
      if (lost) {
        LoseWithPoints(10);  // below the two: no row is this game's
      } else {
        form->Form3->show();
        QVERIFY(QTest::qWaitForWindowExposed(form->Form3, kWaitMs));
      }
      QVERIFY(button->isEnabled());
      if (lost) {  // held with the dialog's other buttons while a cast or End Turn runs
        HoldGameOverButtons(true);
        QVERIFY(!button->isEnabled());
        HoldGameOverButtons(false);
        QVERIFY(button->isEnabled());
      }
      QTest::mouseClick(button, Qt::LeftButton);
      HallOfFameWindow* w = form->Fame;
      QVERIFY(QTest::qWaitForWindowExposed(w, kWaitMs));
      QCOMPARE(w->windowTitle(), QString("Hall of Fame"));
      // With the lost game the table has 3 rows: 300, 100, then this game's 10.
      QCOMPARE(w->Table->rowCount(), lost ? 3 : 2);
      QCOMPARE(w->Table->item(0, 0)->text(), QString("2026-12-01 20:00"));
      QCOMPARE(w->Table->item(0, 2)->text(), QString("300"));
      QCOMPARE(w->Table->item(0, 4)->text(), QString("Hard"));
      QCOMPARE(w->Table->item(0, 5)->text(), QString("99"));
      QCOMPARE(w->Table->item(0, 6)->text(), QString("Your Capital was overrun by the undead!"));
      QVERIFY(!Bold(w->Table, 0));
      QCOMPARE(w->ThisGame->isVisibleTo(w), lost);
      if (lost) {
        QCOMPARE(w->Table->item(2, 4)->text(), QString("Normal"));
        // The lost game's row carries the fixture's seed and the Normal level, unlike Entry's Hard
        // and 99.
        QCOMPARE(w->Table->item(2, 5)->text(), QString::number(kWindowTestSeed));
        QVERIFY(Bold(w->Table, 2));
      }
      QTest::keyClick(w, Qt::Key_Escape);
      QVERIFY(QTest::qWaitFor([&] { return w->isHidden(); }, kWaitMs));
    }
  }

  // The list is read when the window opens; the game just lost is in bold
  // with a line saying where it stands, until a new game begins.
  void theFinishedGamesRowIsMarked() {
    Write(HallOfFameText({Entry(300, "2026-12-01 20:00"), Entry(200, "2026-12-02 21:15"),
                          Entry(100, "2026-12-03 22:30")}));
    // 250 falls between 300 and 200, so the lost game takes row index 1 and is reported as number
    // 2.
    LoseWithPoints(250);
    QTest::mouseClick(form->Form2->BtnHallOfFame, Qt::LeftButton);
    HallOfFameWindow* w = form->Fame;
    QVERIFY(QTest::qWaitForWindowExposed(w, kWaitMs));
    QCOMPARE(w->Table->rowCount(), 4);
    for (int row = 0; row < 4; ++row) QCOMPARE(Bold(w->Table, row), row == 1);
    QCOMPARE(w->Table->item(1, 2)->text(), QString("250"));
    QVERIFY(w->Table->item(1, 0)->background() != w->Table->item(0, 0)->background());
    QCOMPARE(w->ThisGame->text(), QString("This game stands at number 2 (in bold)."));
    QVERIFY(!w->Notice->isVisibleTo(w));

    // New Game closes the list and drops the mark, so reopening it from the options dialog shows
    // no bold row and no this-game line.
    QTest::mouseClick(form->Form2->Button1, Qt::LeftButton);  // New Game
    QVERIFY(w->isHidden());
    form->Form3->show();
    QTest::mouseClick(form->Form3->BtnHallOfFame, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(w, kWaitMs));
    for (int row = 0; row < 4; ++row) QVERIFY(!Bold(w->Table, row));
    QVERIFY(!w->ThisGame->isVisibleTo(w));
  }

  void aDamagedFileIsToldInTheWindow() {
    // Text that is not a hall of fame must leave an empty table and a notice naming the copy the
    // file was moved to. The copy is removed afterwards so later tests start clean.
    Write("not a hall of fame\n");
    form->Form3->show();
    QTest::mouseClick(form->Form3->BtnHallOfFame, Qt::LeftButton);
    HallOfFameWindow* w = form->Fame;
    QVERIFY(QTest::qWaitForWindowExposed(w, kWaitMs));
    QCOMPARE(w->Table->rowCount(), 0);
    QCOMPARE(w->ThisGame->text(), QString("The hall of fame is empty."));
    QVERIFY(w->Notice->isVisibleTo(w));
    QVERIFY(w->Notice->text().contains("halloffame.txt.damaged-2026-12-13-1030"));
    QVERIFY(QFile::exists(dir.path() + "/halloffame.txt.damaged-2026-12-13-1030"));
    QFile::remove(dir.path() + "/halloffame.txt.damaged-2026-12-13-1030");
  }

 private:
  // This is the same folder that init makes RootDir, so the game reads what Write puts here.
  QString File() const { return dir.path() + "/" + kFameFileName; }
  void Write(const std::string& text) {
    QFile f(File());
    // Truncate makes each test's text replace whatever the file held before.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.data(), static_cast<qint64>(text.size()));
  }
  // Lost as the game loses: the summary shown, then entered.
  void LoseWithPoints(int vp) {
    MyGameStats.VP = vp;
    MyGameStats.GameOverReason = "Your Capital was overrun by the undead!";
    GameOver1();
    MyGameStats.GameOver = true;
    // Recording comes last, after the summary is shown and GameOver is set, in the order the game
    // itself uses.
    RecordFinishedGame(TurnNumber - 1);
  }

  // One temporary directory serves every test slot and is deleted when the test object is
  // destroyed.
  QTemporaryDir dir;
  std::unique_ptr<TForm1> form;
};

QTEST_MAIN(TestHallOfFame)
#include "test_halloffame.moc"
