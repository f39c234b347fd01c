// The Qt platform on its own: colours written $BBGGRR, exact rectangles, text
// over an opaque background, the shadow plate, presenting only the visible
// damaged part, controls by name, scrolling limits, cursor and fonts.
#include <QCursor>
#include <QFileDialog>
#include <QFontDatabase>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "ControlNames.h"
#include "FormFixture.h"
#include "Main.h"
#include "MapWidget.h"
#include "Messages.h"
#include "Pictures.h"
#include "QtFonts.h"
#include "SaveGame.h"
#include "SoundPlayer.h"

namespace {

// Records the rectangles the map widget is asked to paint.
class PaintSpy : public QObject {
 public:
  QVector<QRect> rects;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) rects << static_cast<QPaintEvent*>(e)->rect();
    return false;
  }
};

QColor At(const QtPlatform& p, int x, int y) { return p.Surface().pixelColor(x, y); }

// Reads the next modal file dialog's name filters as soon as it is open, then
// cancels it.
void ReadFiltersThenCancel(QStringList* seen) {
  QTimer::singleShot(0, [seen] {
    auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dlg) {
      ReadFiltersThenCancel(seen);  // not open yet
      return;
    }
    *seen = dlg->nameFilters();
    dlg->reject();
  });
}

}  // namespace

class TestQtPlatform : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm1> form_;
  QtPlatform* p_ = nullptr;

 private slots:
  void initTestCase() {
    UseDeterministicStyle();
    form_ = StartedForm(1172, 900);
    QVERIFY(QTest::qWaitForWindowExposed(form_.get(), kWaitMs));
    p_ = &form_->Platform();
  }
  void cleanupTestCase() { form_.reset(); }

  void init() { p_->FillRect({0, 0, p_->SurfaceWidth(), p_->SurfaceHeight()}, 0x000000); }

  // The developer log is silent until its switch is on; then it shows the
  // texts of MMES and the names of controls that no window has.
  void developerLogShowsWithItsSwitch() {
    static QStringList seen;
    seen.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& m) {
          if (QString(context.category) == "oryn.core") seen << m;
        });
    MMES("before");
    p_->SetText("NoSuchPane", "x");
    ShowDeveloperLog(true);
    MMES("while on");
    p_->SetText("NoSuchPane", "x");
    p_->SetText("Memo1", "a known pane says nothing");
    ShowDeveloperLog(false);
    MMES("after");
    qInstallMessageHandler(previous);
    QCOMPARE(seen, QStringList({"while on", "unknown control name NoSuchPane"}));
  }

  void everyRegisteredControlIsListed() {
    const QStringList names = p_->RegisteredControls();
    for (const char* made : {"Form1", "Form2", "Form3", "Memo1", "PanProd", "OptMemo"})
      QVERIFY2(names.contains(made), made);
    for (const QString& n : names)
      QVERIFY2(ControlNames::IsKnown(n.toStdString()), qPrintable(n + " is not listed"));
  }

  // The lists come from the strips packed at build time; every picture has
  // the very pixels of its tile of the PNG strip, decoded and premultiplied.
  void imageListsAreCutFromTheirStrips_data() {
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("strip");
    QTest::addColumn<int>("count");
    QTest::newRow("HexImages") << int(ImageList::HexImages) << "HexImages.png" << 60;
    QTest::newRow("UnitImages") << int(ImageList::UnitImages) << "UnitImages.png" << 10;
    QTest::newRow("MyIcons") << int(ImageList::MyIcons) << "MyIcons.png" << 10;
    QTest::newRow("AniFlames") << int(ImageList::AniFlames) << "AniFlames.png" << 46;
  }
  void imageListsAreCutFromTheirStrips() {
    QFETCH(int, list);
    QFETCH(QString, strip);
    QFETCH(int, count);
    const auto l = static_cast<ImageList>(list);
    QCOMPARE(p_->LoadedPictures(l), count);
    const QImage png = QImage(ORYN_ASSETS_DIR "/images/" + strip)
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(!png.isNull());
    const int side = png.height();
    QCOMPARE(png.width(), side * count);
    for (int i = 0; i < count; ++i) {
      const QImage picture = p_->Picture(l, i);
      QCOMPARE(picture.format(), QImage::Format_ARGB32_Premultiplied);
      const QImage tile = png.copy(i * side, 0, side, side);
      QCOMPARE(picture.size(), tile.size());
      for (int y = 0; y < side; ++y)
        QVERIFY2(std::memcmp(picture.constScanLine(y), tile.constScanLine(y), side * 4) == 0,
                 qPrintable(QString("picture %1, row %2").arg(i).arg(y)));
    }
    QVERIFY(p_->Picture(l, count).isNull());
  }

  // The cursor and the window icon are packed alone, with their PNG's pixels.
  void singlePicturesKeepTheirPixels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("side");
    QTest::newRow("cursor") << "MyCursor" << 32;
    QTest::newRow("window icon") << "icon64" << 64;
  }
  void singlePicturesKeepTheirPixels() {
    QFETCH(QString, name);
    QFETCH(int, side);
    const QImage packed =
        QtPlatform::PackedPicture(qPrintable(":/pictures/" + name + ".pix"), side);
    const QImage png = QImage(ORYN_ASSETS_DIR "/images/" + name + ".png")
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(packed.size(), QSize(side, side));
    QCOMPARE(packed.format(), png.format());
    for (int y = 0; y < side; ++y)
      QVERIFY(std::memcmp(packed.constScanLine(y), png.constScanLine(y), side * 4) == 0);
    QVERIFY(QtPlatform::PackedPicture(":/pictures/NoSuchPicture.pix", side).isNull());
  }

  // A new surface is black, of the asked size, and the one drawn on; sized
  // anew it is black again.
  void newSurfacesAreBlackAndOfTheAskedSize() {
    QtPlatform plat;
    for (const QSize asked : {QSize(120, 90), QSize(64, 200)}) {
      plat.SizeSurface(asked.width(), asked.height());
      QImage black(asked, QImage::Format_ARGB32_Premultiplied);
      black.fill(Qt::black);
      QCOMPARE(plat.Surface().size(), asked);
      QCOMPARE(plat.Surface().convertToFormat(black.format()), black);
      plat.FillRect({2, 3, 10, 12}, 0x143C14);
      QCOMPARE(At(plat, 5, 5), QColor(20, 60, 20));
    }
  }

  // The player gets every command in order, those sent before it has
  // started too (the first sound starts it): the socket holds them.
  void soundCommandsReachThePlayerInOrder() {
    QTemporaryDir dir;
    const QString log = dir.filePath("commands");
    {
      SoundPlayer player("/bin/sh", {"-c", "exec cat > \"$0\"", log});
      QVERIFY(!player.Started());
      player.Play("Ping");
      QVERIFY(player.Started());
      QCOMPARE(player.Playing(), "Ping");
      player.Stop();
      QVERIFY(player.Playing().isEmpty());
      player.Play("Arrow");
      player.Start();  // once started, a start does nothing
    }                  // closing its input ends it, and the game waits for that
    QFile f(log);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("play Ping\nstop\nplay Arrow\n"));
  }

  // With the developer log on, every sound asked for and every stop is named
  // there, whether or not a player runs.
  void developerLogNamesTheSounds() {
    static QStringList seen;
    seen.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& m) {
          if (QString(context.category) == "oryn.core") seen << m;
        });
    {
      SoundPlayer player("/nonexistent/oryn-sound");
      player.Play("Ping");  // not logged: the log is off
      ShowDeveloperLog(true);
      player.Play("Arrow");
      player.Stop();
      ShowDeveloperLog(false);
    }
    qInstallMessageHandler(previous);
    seen.removeIf([](const QString& m) { return !m.startsWith("sound:"); });
    QCOMPARE(seen, QStringList({"sound: play Arrow", "sound: stop"}));
  }

  // Without a player the game goes on silent.
  void aMissingPlayerLeavesTheGameSilent() {
    SoundPlayer missing("/nonexistent/oryn-sound");
    missing.Play("Ping");
    QVERIFY(missing.Started());
    missing.Stop();
    missing.Play("Arrow");
    QCOMPARE(missing.Playing(), "Arrow");
  }

  // A player that does not end when its input closes is killed and reaped,
  // so quitting never hangs on it (here without the grace period).
  void aStuckPlayerIsEndedAtQuit() {
    QTemporaryDir dir;
    const QString pidFile = dir.filePath("pid");
    const auto written = [&] {
      QFile f(pidFile);
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    qint64 pid = 0;
    {
      SoundPlayer stuck("/bin/sh", {"-c", "echo $$ > \"$0\"; exec sleep 600", pidFile}, 0);
      stuck.Play("Ping");
      QTRY_VERIFY_WITH_TIMEOUT(written().endsWith('\n'), kWaitMs);
      pid = written().trimmed().toLongLong();
      QVERIFY(pid > 0);
      QCOMPARE(::kill(pid_t(pid), 0), 0);  // running
    }
    errno = 0;
    QCOMPARE(::kill(pid_t(pid), 0), -1);
    QCOMPARE(errno, ESRCH);
  }

  void coloursAreBlueGreenRed() {
    p_->FillRect({10, 10, 20, 20}, 0x143C14);
    p_->FillRect({20, 10, 30, 20}, 0x0000FF);
    p_->FillRect({30, 10, 40, 20}, 0xFF0000);
    QCOMPARE(At(*p_, 15, 15), QColor(20, 60, 20));
    QCOMPARE(At(*p_, 25, 15), QColor(255, 0, 0));
    QCOMPARE(At(*p_, 35, 15), QColor(0, 0, 255));
  }

  // Right and bottom are exclusive; the frame is the one-pixel rim inside.
  void rectanglesCoverExactlyTheirPixels() {
    p_->FillRect({100, 100, 137, 105}, 0x00FF00);
    p_->FrameRect({100, 100, 137, 105}, 0xFFFFFF);
    const QColor white(255, 255, 255), green(0, 255, 0), black(0, 0, 0);
    const struct {
      int x, y;
      QColor c;
    } cases[] = {{100, 100, white}, {136, 104, white}, {118, 100, white}, {118, 104, white},
                 {101, 101, green}, {135, 103, green}, {137, 102, black}, {118, 105, black},
                 {99, 102, black},  {118, 99, black}};
    for (const auto& c : cases) QCOMPARE(At(*p_, c.x, c.y), c.c);
  }

  void opaqueTextFillsItsExtentFirst() {
    p_->SetFont("Ariel Narrow", 6, 0x999999, false);
    const TPoint e = p_->TextExtent(" 05:12 ");
    QVERIFY(e.x > 10 && e.y > 5);
    p_->TextOut(200, 200, " 05:12 ", 0x143C14);
    p_->TextOut(200, 300, " 05:12 ", std::nullopt);
    // The corners of the opaque one are the background; the other leaves black.
    QCOMPARE(At(*p_, 200, 200), QColor(20, 60, 20));
    QCOMPARE(At(*p_, 200 + e.x - 1, 200 + e.y - 1), QColor(20, 60, 20));
    QCOMPARE(At(*p_, 200 + e.x, 200), QColor(0, 0, 0));
    QCOMPARE(At(*p_, 200, 300), QColor(0, 0, 0));
    // Some glyph pixels are grey in both.
    auto greyIn = [&](int top) {
      for (int y = top; y < top + e.y; ++y)
        for (int x = 200; x < 200 + e.x; ++x)
          if (At(*p_, x, y).red() > 100) return true;
      return false;
    };
    QVERIFY(greyIn(200));
    QVERIFY(greyIn(300));
  }

  void shadowPlateBlendsWithItsOpacity() {
    p_->FillRect({0, 400, 300, 500}, 0xFFFFFF);
    p_->SetFont("Ariel Narrow", 10, 0, true);
    p_->BlendShadowPlate(10, 410, "12", 0x0000FF, 0);
    QCOMPARE(At(*p_, 10, 410), QColor(255, 255, 255));
    p_->BlendShadowPlate(100, 410, "12", 0x0000FF, 255);
    QCOMPARE(At(*p_, 100, 410), QColor(0, 0, 0));  // the plate's black corner
    p_->BlendShadowPlate(200, 410, "12", 0x0000FF, 128);
    const QColor half = At(*p_, 200, 410);
    QVERIFY2(qAbs(half.red() - 127) <= 2 && half.red() == half.blue(), qPrintable(half.name()));
  }

  // Presenting repaints the damaged part that can be seen, and nothing else.
  void presentingRepaintsOnlyTheVisibleDamage() {
    form_->ScrollBox1->horizontalScrollBar()->setValue(0);
    form_->ScrollBox1->verticalScrollBar()->setValue(0);
    p_->UpdateDisplay();
    QCoreApplication::processEvents();
    PaintSpy spy;
    form_->MapImage->installEventFilter(&spy);
    const QSize seen = form_->ScrollBox1->viewport()->size();

    p_->DrawImage(ImageList::HexImages, 50, 56, 73);
    QCOMPARE(p_->DirtyRect(), QRect(56, 73, 72, 72));
    p_->UpdateDisplay();
    QCOMPARE(spy.rects, QVector<QRect>{QRect(56, 73, 72, 72)});
    QVERIFY(p_->DirtyRect().isEmpty());

    spy.rects.clear();
    p_->DrawImage(ImageList::HexImages, 50, 2000, 1200);  // out of sight
    p_->UpdateDisplay();
    QVERIFY(spy.rects.isEmpty());

    spy.rects.clear();
    p_->DrawImage(ImageList::HexImages, 50, seen.width() - 30, 10);  // across the edge
    p_->UpdateDisplay();
    QCOMPARE(spy.rects, QVector<QRect>{QRect(seen.width() - 30, 10, 30 - 3, 72)});
    form_->MapImage->removeEventFilter(&spy);
  }

  void picturesOutsideTheirListDrawNothing() {
    p_->UpdateDisplay();
    p_->DrawImage(ImageList::HexImages, 60, 0, 0);
    p_->DrawImage(ImageList::UnitImages, -1, 0, 0);
    QVERIFY(p_->DirtyRect().isEmpty());
    QCOMPARE(At(*p_, 36, 36), QColor(0, 0, 0));
  }

  void controlsByName() {
    p_->SetText("Memo1", "first line\r\nsecond line");
    QCOMPARE(form_->Memo1->toPlainText(), QString("first line\nsecond line"));
    QCOMPARE(p_->GetText("Memo1"), std::string("first line\r\nsecond line"));
    p_->SetText("TurnDisplay", "Turn 2        Gold:25");
    QCOMPARE(p_->GetText("TurnDisplay"), std::string("Turn 2        Gold:25"));
    p_->SetEnabled("BtnEndTurn", false);
    QVERIFY(!form_->BtnEndTurn->isEnabled());
    p_->SetEnabled("BtnEndTurn", true);
    p_->SetVisible("PanSpell", false);
    QVERIFY(form_->PanSpell->isHidden());
    // Unknown names are ignored.
    p_->SetText("NoSuchControl", "x");
    QCOMPARE(p_->GetText("NoSuchControl"), std::string());
    QVERIFY(!p_->IsChecked("NoSuchControl"));
  }

  void scrollPositionsAreClamped() {
    QScrollBar* h = form_->ScrollBox1->horizontalScrollBar();
    p_->SetScrollH(100000);
    QCOMPARE(p_->ScrollH(), h->maximum());
    p_->SetScrollH(-5);
    QCOMPARE(p_->ScrollH(), 0);
    p_->SetScrollV(40);
    p_->ScrollLine(false);
    QCOMPARE(p_->ScrollV(), 40 + form_->ScrollBox1->verticalScrollBar()->singleStep());
    const TPoint v = p_->ViewSize();
    QCOMPARE(QSize(v.x, v.y), form_->ScrollBox1->size());
  }

  // Edge scrolling moves the map in the band just inside the view's edge, but
  // not while the pointer is on a scroll bar or the corner between them.
  void edgeScrollingStopsOnTheScrollBars() {
    QScrollArea* view = form_->ScrollBox1;
    QVERIFY(view->horizontalScrollBar()->isVisible() && view->verticalScrollBar()->isVisible());
    const QRect vp = view->viewport()->geometry();
    const struct {
      const char* where;
      QPoint at;
      bool onBars;
      int dh, dv;
    } cases[] = {
        {"vertical bar", {vp.right() + 4, vp.center().y()}, true, 0, 0},
        {"horizontal bar", {vp.center().x(), vp.bottom() + 4}, true, 0, 0},
        {"corner", {vp.right() + 4, vp.bottom() + 4}, true, 0, 0},
        {"map beside the bar", {vp.right() - 10, vp.center().y()}, false, 5, 0},
        {"map above the bar", {vp.center().x(), vp.bottom() - 10}, false, 0, 5},
    };
    for (const auto& c : cases) {
      p_->SetScrollH(100);
      p_->SetScrollV(100);
      QCursor::setPos(view->mapToGlobal(c.at));
      QCOMPARE(p_->PointerOnScrollBars(), c.onBars);
      Timer2Timer();
      QVERIFY2(p_->ScrollH() == 100 + c.dh && p_->ScrollV() == 100 + c.dv, c.where);
    }
  }

  // The game's "Description|patterns" lists as the file dialog shows them:
  // no space inside the brackets, several patterns apart by one space.
  void fileDialogFiltersReadCleanly_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("saved games") << QString::fromStdString(SaveFilter)
                                 << QStringList{"Oryn Saved Games (*.Oryn)"};
    QTest::newRow("two kinds, spaced patterns")
        << "Pictures | *.png; *.bmp |All|*.*" << QStringList{"Pictures (*.png *.bmp)", "All (*.*)"};
    QTest::newRow("a bare pattern") << "*.txt" << QStringList{"*.txt"};
  }
  void fileDialogFiltersReadCleanly() {
    QFETCH(QString, filter);
    QFETCH(QStringList, shown);
    QStringList seen;
    ReadFiltersThenCancel(&seen);
    QTemporaryDir dir;
    QCOMPARE(p_->SaveFileDialog(dir.path().toStdString(), filter.toStdString(), "Oryn"),
             std::string());
    QCOMPARE(seen, shown);
  }

  void mapCursorIsRegisteredAsFive() {
    p_->SetCursor(5);
    QVERIFY(form_->MapImage->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(form_->MapImage->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(form_->MapImage->cursor().hotSpot(), QPoint(1, 1));
    p_->SetCursor(0);
    QVERIFY(!form_->MapImage->testAttribute(Qt::WA_SetCursor));
  }

  void misspelledNarrowFontFindsTheNarrowFace() {
    if (!QFontDatabase::families().contains("Liberation Sans Narrow"))
      QSKIP("fonts-liberation is not installed");
    QCOMPARE(ResolveFontFamily("Ariel Narrow"), QString("Liberation Sans Narrow"));
    QCOMPARE(ResolveFontFamily("No Such Face At All"), QString());
  }
};

QTEST_MAIN(TestQtPlatform)
#include "test_qtplatform.moc"
