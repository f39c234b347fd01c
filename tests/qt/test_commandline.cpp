// The command line: what each argument list asks for, and a seed that gives
// the same map and forces on every start.
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "CommandLine.h"
#include "Difficulty.h"
#include "FormFixture.h"
#include "Main.h"
#include "SaveGame.h"
#include "TForm3.h"

// Registering the action enum as a metatype lets the QTest data column "action" hold
// CommandLine::Action values, so parses_data can add them to rows and QFETCH can read them back.
Q_DECLARE_METATYPE(CommandLine::Action)

namespace {

// The terrain of every hex and who stands where, as one text.
QString MapSnapshot() {
  QString s;
  // The text lists every hex from 1 to XMAX and 1 to YMAX as "terrain:occupant ", in order, so two
  // snapshots are equal only if every hex matches.
  for (int x = 1; x <= XMAX; ++x)
    for (int y = 1; y <= YMAX; ++y) s += QString("%1:%2 ").arg(MAP[x][y]).arg(UMAP[x][y]);
  // Each active unit slot from 1 to MaxUnit adds "u<type>@<x>,<y> ". Inactive slots add nothing.
  for (int u = 1; u <= MaxUnit; ++u)
    if (Troops[u].Active)
      s += QString("u%1@%2,%3 ")
               .arg(Troops[u].UnitType.Value())
               .arg(Troops[u].x.Value())
               .arg(Troops[u].y.Value());
  return s;
}

// The form is local, but MapSnapshot reads the game's global tables, so the returned text still
// describes this start after the form is destroyed at return. The global game itself stays in
// place for the caller, which startsWithTheSavedGameNamed relies on.
QString StartedMap(std::optional<std::uint32_t> seed, const QString& file = {},
                   QString* optionsText = nullptr) {
  TForm1 form;
  StartOptions o;
  o.seed = seed;
  o.gameFile = file;
  form.StartUp(o);
  // Both timers are stopped right after StartUp, as in StartedForm, so the window does nothing by
  // itself before the snapshot is taken.
  form.Timer1->stop();
  form.Timer2->stop();
  // Only a caller that wants the report waits, and for at most 2000 ms. If the options dialog
  // never shows, *optionsText is left as the caller had it.
  if (optionsText) {
    // A refused file shows the options dialog with the reason.
    if (QTest::qWaitFor([&] { return form.Form3->isVisible(); }, 2000))
      *optionsText = form.Form3->OptMemo->toPlainText();
  }
  return MapSnapshot();
}

}  // namespace

class TestCommandLine : public QObject {
  Q_OBJECT

 private slots:
  // The application name and version are fixed here so that the "version" row can expect exactly
  // "Oryn 1.0\n".
  void initTestCase() {
    UseDeterministicStyle();
    QCoreApplication::setApplicationName("Oryn");
    QCoreApplication::setApplicationVersion("1.0");
  }

  // Each row holds the arguments, the expected action, the expected seed (-1 for none), the game
  // file, a piece that cl.text must contain, and a difficulty ("" for none). An empty "says"
  // passes any text, because QString::contains("") is true.
  void parses_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<qlonglong>("seed");  // -1: none
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("says");        // part of the printed text
    QTest::addColumn<QString>("difficulty");  // "": none
    using A = CommandLine::Action;
    QTest::newRow("nothing") << QStringList{"oryn"} << A::Run << -1LL << ""
                             << ""
                             << "";
    QTest::newRow("seed") << QStringList{"oryn", "--seed", "42"} << A::Run << 42LL << ""
                          << ""
                          << "";
    // 4294967295 is 2^32 - 1, the largest std::uint32_t, so it must be accepted. The "seed too
    // large" row's 4294967296 is one past it, and the error text must name that value.
    QTest::newRow("largest seed") << QStringList{"oryn", "--seed=4294967295"} << A::Run
                                  << 4294967295LL << ""
                                  << ""
                                  << "";
    // Seed 0 must come back as a present seed, not as "none". The file name with a space arrives
    // as one argument and must come through unchanged.
    QTest::newRow("seed zero and a file")
        << QStringList{"oryn", "--seed", "0", "Data/game one.Oryn"} << A::Run << 0LL
        << "Data/game one.Oryn"
        << ""
        << "";
    QTest::newRow("file only") << QStringList{"oryn", "old.Oryn"} << A::Run << -1LL << "old.Oryn"
                               << ""
                               << "";
    QTest::newRow("seed too large")
        << QStringList{"oryn", "--seed", "4294967296"} << A::Error << -1LL << ""
        << "4294967296"
        << "";
    QTest::newRow("negative seed") << QStringList{"oryn", "--seed", "-1"} << A::Error << -1LL << ""
                                   << "whole number"
                                   << "";
    QTest::newRow("seed not a number")
        << QStringList{"oryn", "--seed", "x1"} << A::Error << -1LL << ""
        << "whole number"
        << "";
    QTest::newRow("seed without value") << QStringList{"oryn", "--seed"} << A::Error << -1LL << ""
                                        << "seed"
                                        << "";
    QTest::newRow("two files") << QStringList{"oryn", "a.Oryn", "b.Oryn"} << A::Error << -1LL << ""
                               << "at most one"
                               << "";
    QTest::newRow("unknown option") << QStringList{"oryn", "--cheat"} << A::Error << -1LL << ""
                                    << "cheat"
                                    << "";
    QTest::newRow("help") << QStringList{"oryn", "--help"} << A::Help << -1LL << ""
                          << "--seed <N>"
                          << "";
    QTest::newRow("help names the difficulty")
        << QStringList{"oryn", "--help"} << A::Help << -1LL << ""
        << "--difficulty <LEVEL>"
        << "";
    // The row expects Help even though "--seed x" comes first and is malformed, so the bad seed
    // must not turn the result into Error.
    QTest::newRow("help wins over a bad seed")
        << QStringList{"oryn", "--seed", "x", "-h"} << A::Help << -1LL << ""
        << "[file]"
        << "";
    QTest::newRow("version") << QStringList{"oryn", "--version"} << A::Version << -1LL << ""
                             << "Oryn 1.0\n"
                             << "";
  }
  // Levels are matched in any case and reported as DifficultyName spells them, so "HARD" must come
  // back as "Hard". "medium" and a missing value must both be errors that mention "difficulty".
  void parsesDifficulty_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("difficulty");
    QTest::newRow("easy") << QStringList{"oryn", "--difficulty", "easy"} << true << "Easy";
    QTest::newRow("any case") << QStringList{"oryn", "--difficulty=HARD"} << true << "Hard";
    QTest::newRow("with a seed") << QStringList{"oryn", "--seed", "3", "--difficulty", "Normal"}
                                 << true << "Normal";
    QTest::newRow("unknown") << QStringList{"oryn", "--difficulty", "medium"} << false << "";
    QTest::newRow("without value") << QStringList{"oryn", "--difficulty"} << false << "";
  }
  void parsesDifficulty() {
    QFETCH(QStringList, args);
    QFETCH(bool, ok);
    QFETCH(QString, difficulty);
    const CommandLine cl = ParseCommandLine(args);
    // A valid level leaves the action at Run, and a rejected one must turn it into Error.
    QCOMPARE(cl.action, ok ? CommandLine::Action::Run : CommandLine::Action::Error);
    QCOMPARE(cl.options.difficulty.has_value(), ok);
    if (ok) QCOMPARE(QString(DifficultyName(*cl.options.difficulty)), difficulty);
    if (!ok) QVERIFY2(cl.text.contains("difficulty"), qPrintable(cl.text));
  }

  void parses() {
    QFETCH(QStringList, args);
    QFETCH(CommandLine::Action, action);
    QFETCH(qlonglong, seed);
    QFETCH(QString, file);
    QFETCH(QString, says);
    QFETCH(QString, difficulty);
    const CommandLine cl = ParseCommandLine(args);
    // Every row of parses_data has "" here, so this checks that none of those argument lists sets
    // a difficulty.
    QCOMPARE(cl.options.difficulty.has_value(), !difficulty.isEmpty());
    QCOMPARE(cl.action, action);
    // The -1 sentinel stands for an empty optional. Otherwise the value is widened to qlonglong,
    // so 4294967295 compares without a sign change.
    QCOMPARE(cl.options.seed.has_value(), seed >= 0);
    if (seed >= 0) QCOMPARE(qlonglong(*cl.options.seed), seed);
    QCOMPARE(cl.options.gameFile, file);
    QVERIFY2(cl.text.contains(says), qPrintable(cl.text));
  }

  // The same seed gives the same map and forces; another seed another map.
  void seedReplaysTheSameGame() {
    const QString first = StartedMap(42);
    // The non-empty check keeps the equality below from passing on two empty snapshots.
    QVERIFY(!first.isEmpty());
    QCOMPARE(StartedMap(42), first);
    QVERIFY(StartedMap(43) != first);
    // All three starts share the game's global state, so the invariants are checked once, after
    // the last of them.
    QCOMPARE(QString::fromStdString(CheckInvariants()), QString());
  }

  // The difficulty given sets up the first game and the next new ones, and
  // the options dialog shows it chosen.
  void difficultySetsUpTheFirstGame() {
    TForm1 form;
    StartOptions o;
    o.seed = 42;
    o.difficulty = Difficulty::Easy;
    form.StartUp(o);
    form.Timer1->stop();
    form.Timer2->stop();
    QVERIFY(DifficultyOfScenario(MyScenario) == Difficulty::Easy);
    QCOMPARE(GOLD, PresetOf(Difficulty::Easy).StartGold);
    QCOMPARE(form.Form3->CBDifficulty->currentText(), QString("Easy"));
    // NewGameDifficulty outlives the form, so it is put back to Normal for the tests that run
    // after this one in the same process.
    NewGameDifficulty = Difficulty::Normal;
  }

  // A saved game named on the command line replaces the first game; a bad
  // one is reported in the options dialog and the new game goes on.
  void startsWithTheSavedGameNamed() {
    QTemporaryDir dir;
    const QString saved = dir.filePath("game.Oryn");
    const QString first = StartedMap(42);
    // SaveGame writes the global game that StartedMap(42) left behind, even though that call's
    // form is already gone.
    QVERIFY(SaveGame(saved.toStdString()));  // the game of seed 42 is still in place
    const QString other = StartedMap(43);
    QVERIFY(other != first);
    // Seed 43 together with the saved file must yield seed 42's map, so the named file replaces
    // the seeded game.
    QCOMPARE(StartedMap(43, saved), first);

    QFile bad(dir.filePath("bad.Oryn"));
    QVERIFY(bad.open(QIODevice::WriteOnly) && bad.write("not a saved game") > 0);
    bad.close();
    QString report;
    // A file holding arbitrary text must be refused: the seed-43 game stays, and the options memo
    // begins with "Invalid Save Game File!".
    QCOMPARE(StartedMap(43, bad.fileName(), &report), other);
    QVERIFY2(report.startsWith("Invalid Save Game File!"), qPrintable(report));
    report.clear();
    // A missing file is handled the same way, except that the report begins with "File Not Found".
    QCOMPARE(StartedMap(43, dir.filePath("missing.Oryn"), &report), other);
    QVERIFY2(report.startsWith("File Not Found"), qPrintable(report));
    QCOMPARE(QString::fromStdString(CheckInvariants()), QString());
  }
};

// QTEST_MAIN creates the application and runs each private slot in turn, feeding the rows of each
// *_data slot to the test of the same name.
QTEST_MAIN(TestCommandLine)
#include "test_commandline.moc"
