// Remembered settings on a settings file of the test's own (never the
// player's): each value restored on its own, nonsense falling back to its
// default, every change written at once and found again by the next start;
// the folder of saved games from --data-dir or the user's data folder.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "Difficulty.h"
#include "FormFixture.h"
#include "Main.h"
#include "MapWidget.h"
#include "SaveGame.h"
#include "Settings.h"
#include "TForm3.h"

namespace {

struct ShownOptions {
  int speed;
  bool sound, hexNumbers, hexOutlines;
  int zoom = 100;
  bool operator==(const ShownOptions&) const = default;
};

ShownOptions ShownBy(TForm1& form) {
  const TForm3& d = *form.Form3;
  return {d.TBDisplaySpeed->value(), d.CBSound->isChecked(), d.CBHexNums->isChecked(),
          d.CBHexLines->isChecked(), form.Platform().ZoomNow()};
}

constexpr ShownOptions kDefaults{100, true, false, false, 100};

// A settings file as a test writes it, closed before the game reads it.
bool WriteWhole(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

}  // namespace

Q_DECLARE_METATYPE(ShownOptions)

class TestSettings : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    UseDeterministicStyle();
    QCoreApplication::setApplicationName("Oryn");
  }
  // The map switches live as long as the program: each case starts as a new one.
  void cleanup() {
    SHOW_HEX_NUMS = SHOW_HEX_LINES = false;
    WatchUndead = Watch::EveryStep;
    NewGameDifficulty = Difficulty::Normal;
  }

  void restoresEachValueOnItsOwn_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<ShownOptions>("shown");
    QTest::newRow("no file") << QByteArray() << kDefaults;
    QTest::newRow("all set") << QByteArray(
                                    "[options]\ndisplaySpeed=0\nsound=false\nhexNumbers=true\n"
                                    "hexOutlines=true\n[view]\nzoom=50\n")
                             << ShownOptions{0, false, true, true, 50};
    QTest::newRow("speed out of range, the rest kept")
        << QByteArray("[options]\ndisplaySpeed=201\nsound=false\nhexOutlines=true\n")
        << ShownOptions{100, false, false, true};
    QTest::newRow("speed negative") << QByteArray("[options]\ndisplaySpeed=-1\n") << kDefaults;
    QTest::newRow("speed not a number")
        << QByteArray("[options]\ndisplaySpeed=fast\nhexNumbers=true\n")
        << ShownOptions{100, true, true, false};
    QTest::newRow("switches that are no switches")
        << QByteArray("[options]\ndisplaySpeed=150\nsound=banana\nhexNumbers=1\nhexOutlines=\n")
        << ShownOptions{150, true, false, false};
    QTest::newRow("a zoom the window does not offer")
        << QByteArray("[options]\nsound=false\n[view]\nzoom=33\n")
        << ShownOptions{100, false, false, false};
    QTest::newRow("a zoom that is no number") << QByteArray("[view]\nzoom=half\n") << kDefaults;
    QTest::newRow("not a settings file at all")
        << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe garbage [[[ ===", 30) << kDefaults;
  }
  void restoresEachValueOnItsOwn() {
    QFETCH(QByteArray, file);
    QFETCH(ShownOptions, shown);
    QTemporaryDir dir;
    const QString path = dir.filePath("Oryn.ini");
    if (!file.isNull()) QVERIFY(WriteWhole(path, file));
    QSettings store(path, QSettings::IniFormat);
    auto form = StartedForm();
    Settings::RestoreOptions(*form, store);
    QCOMPARE(ShownBy(*form), shown);
    QCOMPARE(SHOW_HEX_NUMS, shown.hexNumbers);
    QCOMPARE(SHOW_HEX_LINES, shown.hexOutlines);
    Settings::RestoreOptions(*form, store);  // reading writes nothing back
    if (file.isNull()) QVERIFY(!QFile::exists(path));
  }

  // Each change is in the file at once; the next start finds all of them,
  // and they change nothing of the game itself (the seed's map and dice).
  void changesAreWrittenAtOnceAndFoundByTheNextStart() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Oryn.ini");
    std::string game;
    {
      QSettings store(path, QSettings::IniFormat);
      auto form = StartedForm();
      game = SaveGameText();
      Settings::RestoreOptions(*form, store);
      Settings::KeepWritten(*form, store);
      TForm3& d = *form->Form3;
      d.TBDisplaySpeed->setValue(37);
      QCOMPARE(QSettings(path, QSettings::IniFormat).value("options/displaySpeed").toInt(), 37);
      d.CBSound->click();
      d.CBHexNums->click();
      d.CBHexLines->click();
      QTest::keyClick(form->MapImage, Qt::Key_Minus, Qt::ControlModifier);
      QVERIFY(form->ZoomInfo->isVisible());  // the window's own answer still runs
      QSettings written(path, QSettings::IniFormat);
      QCOMPARE(written.value("view/zoom").toInt(), 75);
      QCOMPARE(written.value("options/sound").toString(), QString("false"));
      QCOMPARE(written.value("options/hexNumbers").toString(), QString("true"));
      QCOMPARE(written.value("options/hexOutlines").toString(), QString("true"));
    }
    QSettings store(path, QSettings::IniFormat);
    auto form = StartedForm();
    Settings::RestoreOptions(*form, store);
    QCOMPARE(ShownBy(*form), (ShownOptions{37, false, true, true, 75}));
    QVERIFY(SHOW_HEX_NUMS && SHOW_HEX_LINES);
    QCOMPARE(SaveGameText(), game);
  }

  // The watch mode and the difficulty of new games are in place before the
  // first game starts, so that it is set up at that difficulty; each value on
  // its own, anything unknown leaving the default.
  void restoresTheChoicesBeforeTheFirstGame_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("watch");
    QTest::addColumn<int>("difficulty");
    const int every = int(Watch::EveryStep), attacks = int(Watch::AttacksOnly),
              none = int(Watch::Nothing);
    const int easy = int(Difficulty::Easy), normal = int(Difficulty::Normal),
              hard = int(Difficulty::Hard);
    QTest::newRow("no file") << QByteArray() << every << normal;
    QTest::newRow("both set") << QByteArray(
                                     "[options]\nwatchUndead=attacksOnly\nnewGameDifficulty=Hard\n")
                              << attacks << hard;
    QTest::newRow("difficulty in any letter case")
        << QByteArray("[options]\nwatchUndead=none\nnewGameDifficulty=eASY\n") << none << easy;
    QTest::newRow("unknown watch mode, the difficulty kept")
        << QByteArray("[options]\nwatchUndead=fast\nnewGameDifficulty=Easy\n") << every << easy;
    QTest::newRow("a box's index is no mode")
        << QByteArray("[options]\nwatchUndead=2\nnewGameDifficulty=0\n") << every << normal;
    QTest::newRow("unknown difficulty, the mode kept")
        << QByteArray("[options]\nwatchUndead=attacksOnly\nnewGameDifficulty=Impossible\n")
        << attacks << normal;
    QTest::newRow("empty values") << QByteArray("[options]\nwatchUndead=\nnewGameDifficulty=\n")
                                  << every << normal;
  }
  void restoresTheChoicesBeforeTheFirstGame() {
    QFETCH(QByteArray, file);
    QFETCH(int, watch);
    QFETCH(int, difficulty);
    QTemporaryDir dir;
    const QString path = dir.filePath("Oryn.ini");
    if (!file.isNull()) QVERIFY(WriteWhole(path, file));
    QSettings store(path, QSettings::IniFormat);
    Settings::RestoreChoices(store);
    auto form = StartedForm();
    QCOMPARE(int(WatchUndead), watch);
    QCOMPARE(int(NewGameDifficulty), difficulty);
    QVERIFY(DifficultyOfScenario(MyScenario) == Difficulty(difficulty));
    QCOMPARE(form->Form3->CBWatch->currentIndex(), watch);
    QCOMPARE(form->Form3->CBDifficulty->currentText(),
             QString(DifficultyName(Difficulty(difficulty))));
  }

  // The player's choices are written at once and found by the next start;
  // --difficulty beats the remembered one for its run and is not written.
  void choicesAreWrittenAndTheCommandLineBeatsThem() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Oryn.ini");
    const auto written = [&](const char* key) {
      return QSettings(path, QSettings::IniFormat).value(key).toString();
    };
    {
      QSettings store(path, QSettings::IniFormat);
      Settings::RestoreChoices(store);
      auto form = StartedForm();
      Settings::KeepWritten(*form, store);
      TForm3& d = *form->Form3;
      d.show();
      QTest::keyClick(d.CBWatch, Qt::Key_Down);
      QCOMPARE(written("options/watchUndead"), QString("attacksOnly"));
      QTest::keyClick(d.CBDifficulty, Qt::Key_Down);
      QCOMPARE(written("options/newGameDifficulty"), QString("Hard"));
      QVERIFY(DifficultyOfScenario(MyScenario) == Difficulty::Normal);  // the game goes on
    }
    cleanup();  // as a new run of the program
    {
      QSettings store(path, QSettings::IniFormat);
      Settings::RestoreChoices(store);
      auto form = StartedForm();
      QVERIFY(WatchUndead == Watch::AttacksOnly);
      QVERIFY(DifficultyOfScenario(MyScenario) == Difficulty::Hard);
      QCOMPARE(form->Form3->CBWatch->currentText(), QString("attacks only"));
      QCOMPARE(form->Form3->CBDifficulty->currentText(), QString("Hard"));
    }
    cleanup();
    QSettings store(path, QSettings::IniFormat);
    Settings::RestoreChoices(store);
    TForm1 form;
    StartOptions o;
    o.seed = kWindowTestSeed;
    o.difficulty = Difficulty::Easy;
    form.StartUp(o);
    form.Timer1->stop();
    form.Timer2->stop();
    Settings::KeepWritten(form, store);
    QVERIFY(DifficultyOfScenario(MyScenario) == Difficulty::Easy);
    QCOMPARE(form.Form3->CBDifficulty->currentText(), QString("Easy"));
    QVERIFY(WatchUndead == Watch::AttacksOnly);  // the mode is still the remembered one
    QCOMPARE(written("options/newGameDifficulty"), QString("Hard"));
  }

  // The window's place: taken when it is a sane size with its title bar on
  // a screen, else the start's own place; written as the window moves.
  void windowPlace_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QRect>("place");  // empty: not taken
    QTest::addColumn<bool>("maximized");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect good(screen.topLeft() + QPoint(10, 10), QSize(800, 600));
    const auto rect = [](const QRect& r) {
      return QByteArray("[window]\ngeometry=@Rect(") + QByteArray::number(r.x()) + " " +
             QByteArray::number(r.y()) + " " + QByteArray::number(r.width()) + " " +
             QByteArray::number(r.height()) + ")\n";
    };
    QTest::newRow("nothing kept") << QByteArray() << QRect() << true;
    QTest::newRow("a place, not maximised") << rect(good) + "maximized=false\n" << good << false;
    QTest::newRow("a place, maximised") << rect(good) + "maximized=true\n" << good << true;
    QTest::newRow("off every screen")
        << rect(good.translated(screen.width() + 5000, 0)) << QRect() << true;
    QTest::newRow("above every screen")
        << rect(good.translated(0, -good.height() - screen.height())) << QRect() << true;
    QTest::newRow("too small") << rect(QRect(good.topLeft(), QSize(200, 100))) << QRect() << true;
    QTest::newRow("absurdly large")
        << rect(QRect(good.topLeft(), QSize(100000, 100000))) << QRect() << true;
    QTest::newRow("not a place") << QByteArray("[window]\ngeometry=left\nmaximized=maybe\n")
                                 << QRect() << true;
  }
  void windowPlace() {
    QFETCH(QByteArray, file);
    QFETCH(QRect, place);
    QFETCH(bool, maximized);
    QTemporaryDir dir;
    const QString path = dir.filePath("Oryn.ini");
    QVERIFY(WriteWhole(path, file));
    QSettings store(path, QSettings::IniFormat);
    QCOMPARE(Settings::RememberedPlace(store), place);
    QCOMPARE(Settings::RememberedMaximized(store), maximized);
  }

  void windowPlaceIsWrittenWhenItChanges() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Oryn.ini");
    QSettings store(path, QSettings::IniFormat);
    auto form = StartedForm(1000, 700);
    Settings::KeepWritten(*form, store);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect wanted(screen.topLeft() + QPoint(20, 30), QSize(900, 650));
    form->setGeometry(wanted);
    QVERIFY(QTest::qWaitFor(
        [&] {
          return QSettings(path, QSettings::IniFormat).value("window/geometry").toRect() == wanted;
        },
        kWaitMs));
    QCOMPARE(QSettings(path, QSettings::IniFormat).value("window/maximized").toString(),
             QString("false"));
    QSettings again(path, QSettings::IniFormat);
    QCOMPARE(Settings::RememberedPlace(again), wanted);
  }

  // --data-dir chooses the folder that keeps Data; without it, the user's
  // data folder, which the help names.
  void dataFolder() {
    QCOMPARE(Settings::DataRoot("/tmp/portable"), QString("/tmp/portable"));
    QCOMPARE(Settings::DataRoot("rel"), QDir::current().absoluteFilePath("rel"));
    const QString home = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCOMPARE(Settings::DataRoot({}), home);
    QVERIFY(home.endsWith("/Oryn"));
    const CommandLine help = ParseCommandLine({"oryn", "--help"});
    QVERIFY2(help.text.contains("--data-dir <DIR>") && help.text.contains(home + "/Data"),
             qPrintable(help.text));
    const CommandLine given = ParseCommandLine({"oryn", "--data-dir", "/tmp/x", "--seed", "3"});
    QCOMPARE(given.action, CommandLine::Action::Run);
    QCOMPARE(given.options.dataDir, QString("/tmp/x"));
    QCOMPARE(*given.options.seed, 3u);
    QCOMPARE(ParseCommandLine({"oryn", "--data-dir="}).action, CommandLine::Action::Error);
    QCOMPARE(ParseCommandLine({"oryn", "--data-dir"}).action, CommandLine::Action::Error);
  }
};

QTEST_MAIN(TestSettings)
#include "test_settings.moc"
