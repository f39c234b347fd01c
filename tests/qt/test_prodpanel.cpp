// The production panel in the window: its controls at their places, the
// labels' lines whole inside the panel, the buttons' faces and pressed face,
// the markers framing their buttons, the panel over the right column at every
// width, and the turn line shown whole.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>

#include "FormFixture.h"
#include "Game.h"
#include "HexMap.h"
#include "Main.h"
#include "MapWidget.h"
#include "MessageLog.h"
#include "Messages.h"
#include "PanelWidgets.h"
#include "Pictures.h"
#include "SaveGame.h"
#include "TForm3.h"
#include "UTroops.h"
#include "UnitTypes.h"

namespace {

QImage Grab(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The face as the button paints it: the icon over the panel's colour.
QImage Face(const QPixmap& icon, const QColor& under) {
  QImage img(icon.size(), QImage::Format_RGB32);
  img.fill(under);
  QPainter p(&img);
  p.drawPixmap(0, 0, icon);
  return img;
}

// A standing village, its garrison sent away; 0 when there is none.
int VacantVillage() {
  for (int b = 1; b <= MaxBuilding; ++b) {
    const TBuilding& bd = Buildings[b];
    if (!bd.Active || bd.BuildingType != btVillage) continue;
    if (const int u = UMAP[bd.x][bd.y]; u > 0) {
      Troops[u].Active = false;
      UMAP[bd.x][bd.y] = 0;
    }
    return b;
  }
  return 0;
}

// Records, by type, the events a watched widget receives while the undead act.
class DuringUndeadTurn : public QObject {
 public:
  QList<QEvent::Type> seen;
  bool eventFilter(QObject*, QEvent* e) override {
    if (AI_TURN_IN_PROGRESS) seen << e->type();
    return false;
  }
};

}  // namespace

class TestProdPanel : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { UseDeterministicStyle(); }

  void controlsAtTheirPlaces() {
    auto form = StartedForm();
    const struct {
      const char* name;
      QRect rect;
    } designed[] = {
        {"Red1", {23, 10, 66, 68}},      {"Red2", {23, 80, 66, 68}},
        {"Red3", {23, 154, 66, 68}},     {"Red4", {23, 226, 66, 68}},
        {"Red5", {23, 298, 66, 68}},     {"Pro1", {25, 12, 60, 60}},
        {"Pro2", {25, 84, 60, 60}},      {"Pro3", {25, 157, 60, 60}},
        {"Pro4", {25, 229, 60, 60}},     {"Pro5", {25, 301, 60, 60}},
        {"ProdMemo", {2, 372, 287, 85}}, {"Button1", {16, 463, 265, 41}},
    };
    for (const auto& c : designed) {
      auto* w = form->PanProd->findChild<QWidget*>(c.name);
      QVERIFY2(w, c.name);
      QCOMPARE(w->geometry(), c.rect);
    }
    for (int k = 0; k < 5; ++k) {
      QCOMPARE(form->Lab[k]->pos(), QPoint(112, form->Pro[k]->y()));
      QCOMPARE(form->Lab[k]->font().pixelSize(), 13);
      QVERIFY(form->Lab[k]->font().bold());
      QVERIFY(form->Red[k]->isHidden());
    }
    QCOMPARE(form->Button1->text(), QString("End Production Phase"));
    QCOMPARE(form->Button1->font().pixelSize(), 19);
    QCOMPARE(form->ProdMemo->font().pixelSize(), 16);
    QCOMPARE(form->ProdMemo->toPlainText(), QString());
    QVERIFY(form->ProdMemo->isReadOnly());
  }

  // Every line whole, and no label runs into the next one, the text box or
  // out of the panel, whatever face stands in for Tahoma.
  void labelsReadTheirLinesInsideThePanel() {
    auto form = StartedForm();
    const QStringList lines[5] = {
        {"Pikemen  60 Gold", "HP: 10   AT: 3    MV: 3", " "},
        {"Archers  60 Gold", "HP: 5  AT: 2    MV:3", "Range: 2 "},
        {"Cavalry  100 Gold", "HP: 10  AT: 3    MV: 6"},
        {"Swordmen  80 Gold", "HP: 15  AT: 5    MV: 2"},
        {"Workers  80 Gold", "HP: 1  AT: 0    MV: 3", "Repair Buildings",
         "Produce 5 Gold per Turn"},
    };
    const QRect panel = form->PanProd->contentsRect();
    for (int k = 0; k < 5; ++k) {
      QLabel* l = form->Lab[k];
      QCOMPARE(l->text(), lines[k].join('\n'));
      const QFontMetrics fm(l->font());
      int widest = 0;
      for (const QString& s : lines[k]) widest = std::max(widest, fm.horizontalAdvance(s));
      QVERIFY2(l->width() >= widest, qPrintable(l->objectName()));
      QVERIFY2(l->height() >= lines[k].size() * fm.lineSpacing(), qPrintable(l->objectName()));
      QVERIFY2(panel.contains(l->geometry()), qPrintable(l->objectName()));
      const QWidget* below = k < 4 ? static_cast<QWidget*>(form->Lab[k + 1]) : form->ProdMemo;
      QVERIFY2(l->geometry().bottom() < below->y(), qPrintable(l->objectName()));
    }
  }

  // Each button shows its kind's icon, the pressed face while held down, and
  // its icon again once released.
  void buttonsShowTheirFaces() {
    auto form = StartedForm();
    Plat().SetVisible("PanProd", true);
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const int faces[5] = {IconPic::Pikemen, IconPic::Archers, IconPic::Cavalry, IconPic::Swordmen,
                          IconPic::Workers};
    const QColor under = form->PanProd->palette().color(QPalette::Window);
    const QImage pressed = Face(form->Platform().IconPixmap(IconPic::Pressed), under);
    for (int k = 0; k < 5; ++k) {
      IconButton* b = form->Pro[k];
      const QImage face = Face(form->Platform().IconPixmap(faces[k]), under);
      QCOMPARE(Grab(b), face);
      QTest::mousePress(b, Qt::LeftButton, {}, QPoint(30, 30));
      QCOMPARE(Grab(b), pressed);
      QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(30, 30));
      QCOMPARE(Grab(b), face);
    }
  }

  // Showing a control brings it to the front; a shown marker still frames
  // its button in red, leaves the face whole and lets presses through.
  void markerFramesItsButtonWhenShown() {
    auto form = StartedForm();
    Plat().SetVisible("PanProd", true);
    Plat().SetVisible("Red3", true);
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QImage panel = Grab(form->PanProd);
    const QRect b = form->Pro[2]->geometry();
    const QColor red(255, 0, 0);
    QCOMPARE(panel.pixelColor(b.left() - 1, b.center().y()), red);
    QCOMPARE(panel.pixelColor(b.center().x(), b.bottom() + 3), red);
    QCOMPARE(panel.copy(b), Grab(form->Pro[2]));
    QSignalSpy clicked(form->Pro[2], &QAbstractButton::clicked);
    // Through the window, so the press goes to whatever lies on top there.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                      form->PanProd->mapTo(form.get(), b.center()));
    QCOMPARE(clicked.count(), 1);
  }

  // The panel lies inside the window, at its distance to the right edge, and
  // in front of every control of the column.
  void panelCoversTheRightColumnAtEveryWidth_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("smallest") << 800;
    QTest::newRow("designed") << 1172;
    QTest::newRow("wide") << 1600;
  }
  void panelCoversTheRightColumnAtEveryWidth() {
    QFETCH(int, width);
    auto form = StartedForm();
    QVERIFY(ResizeForm(*form, width, 600));
    Plat().SetVisible("PanProd", true);
    const QRect p = form->PanProd->geometry();
    QVERIFY(form->rect().contains(p));
    QCOMPARE(p.right(), width - 1 - (TForm1::kDesignWidth - 873 - 291));
    for (QWidget* w :
         {static_cast<QWidget*>(form->UnitInfo), static_cast<QWidget*>(form->Memo1),
          static_cast<QWidget*>(form->PanSpell), static_cast<QWidget*>(form->BtnPrevUnit),
          static_cast<QWidget*>(form->BtnEndTurn), static_cast<QWidget*>(form->BtnNextUnit)}) {
      const QRect g = w->geometry();
      QVERIFY2(p.contains(g), qPrintable(w->objectName()));
      for (const QPoint& at : {g.topLeft(), g.center(), g.bottomRight()}) {
        const QWidget* top = form->childAt(at);
        QVERIFY2(top == form->PanProd || form->PanProd->isAncestorOf(top),
                 qPrintable(w->objectName()));
      }
    }
  }

  // The turn's summary under the phase's instruction reads whole in the
  // panel's text box, with no scroll bar: the box and the panel grow down for
  // it and shrink back when the phase ends.
  void summaryReadsWholeInThePanel_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("unitsLost");
    QTest::addColumn<int>("buildingsLost");
    QTest::newRow("smallest, short summary") << QSize(800, 600) << 1 << 0;
    QTest::newRow("smallest, long summary") << QSize(800, 600) << 12 << 3;
    QTest::newRow("designed, short summary") << QSize(1172, 900) << 2 << 0;
    QTest::newRow("designed, long summary") << QSize(1172, 900) << 12 << 3;
  }
  void summaryReadsWholeInThePanel() {
    QFETCH(QSize, window);
    QFETCH(int, unitsLost);
    QFETCH(int, buildingsLost);
    auto form = StartedForm();
    QVERIFY(ResizeForm(*form, window.width(), window.height()));
    const QRect panel = form->PanProd->geometry(), box = form->ProdMemo->geometry(),
                button = form->Button1->geometry();
    GOLD = 200;
    TurnNumber = ProductionEvery;
    ProductionPhaseOn();
    // As the end of the turn adds it.
    const std::string text = Plat().GetText("Memo1") + CRLF +
                             TurnSummary({unitsLost, 28, buildingsLost, buildingsLost * 5});
    Plat().SetText("Memo1", text);
    QCOMPARE(form->ProdMemo->toPlainText(), Shown(text));
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QScrollBar* bar = form->ProdMemo->verticalScrollBar();
    QCOMPARE(bar->maximum(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!bar->isVisible(), kWaitMs);  // the box hides it a moment later
    QVERIFY(form->Button1->y() > form->ProdMemo->geometry().bottom());
    QVERIFY(form->PanProd->contentsRect().contains(form->Button1->geometry()));
    QVERIFY(form->rect().contains(form->PanProd->geometry()));

    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QCOMPARE(form->PanProd->geometry(), panel);
    QCOMPARE(form->ProdMemo->geometry(), box);
    QCOMPARE(form->Button1->geometry(), button);
  }

  // The panel's buttons reach the game: choosing a kind moves the marker,
  // a press on a vacant village buys it, the offer follows the gold, and
  // End Production Phase closes the panel.
  void productionThroughTheWindow() {
    auto form = StartedForm(1600, 1200);
    GOLD = 180;
    TurnNumber = 5;
    ProductionPhaseOn();
    QVERIFY(form->PanProd->isVisible());
    for (int k = 0; k < 5; ++k) QVERIFY(form->Pro[k]->isVisible());
    QVERIFY(form->Red[0]->isVisible());
    // The instruction and the refusals reach the panel's own text box.
    QCOMPARE(
        form->ProdMemo->toPlainText(),
        QString("Select Unit to Purchase\nClick on Map to Place Unit\nMust be in a Vacant Town"));
    QTest::mouseClick(form->Pro[2], Qt::LeftButton);
    QCOMPARE(UT_Placed, 3);
    QVERIFY(form->Red[2]->isVisible() && form->Red[0]->isHidden());

    const int b = VacantVillage();
    QVERIFY(b > 0);
    const int x = Buildings[b].x, y = Buildings[b].y;
    const TPoint o = HexOrigin(x, y);
    form->ScrollBox1->horizontalScrollBar()->setValue(o.x - 200);
    form->ScrollBox1->verticalScrollBar()->setValue(o.y - 200);
    THexNum open{};  // a neighbour that is no town
    for (const THexNum& h : GetMHEX(XYtoHexNum(x, y)))
      if (h.x > 0 && BuildingInHex(h.x, h.y) == 0) open = h;
    QVERIFY(open.x > 0);
    const TPoint n = HexOrigin(open.x, open.y);
    QTest::mouseClick(form->MapImage, Qt::LeftButton, {}, QPoint(n.x + 36, n.y + 30));
    QCOMPARE(form->ProdMemo->toPlainText(), QString("Must Select Town Hex!"));
    QTest::mouseClick(form->MapImage, Qt::LeftButton, {}, QPoint(o.x + 36, o.y + 30));
    const int u = UMAP[x][y];
    QVERIFY(u > 0);
    QCOMPARE(Troops[u].UnitType.Value(), static_cast<int>(utCavalry));
    QCOMPARE(Troops[u].MoveLeft.Value(), 0);
    QCOMPARE(form->TurnDisplay->text(), QString("Turn 5        Gold:80"));
    // 80 gold: no more cavalry, the rest still offered.
    QVERIFY(form->Pro[2]->isHidden() && form->Lab[2]->isHidden());
    for (int k : {0, 1, 3, 4}) QVERIFY(form->Pro[k]->isVisible() && form->Lab[k]->isVisible());

    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QVERIFY(form->PanProd->isHidden());
    QCOMPARE(form->ProdMemo->toPlainText(), QString());
    QCOMPARE(Phase, MOVE);
    QVERIFY(form->BtnEndTurn->isVisible() && form->BtnEndTurn->isEnabled());
    QCOMPARE(QString::fromStdString(CheckInvariants()), QString());
  }

  // A game loaded in the production phase keeps the phase, and the panel
  // offers what the loaded gold pays for, not what the old game's did.
  void loadInTheProductionPhaseOffersByTheLoadedGold() {
    auto form = StartedForm(1600, 1200);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string saved = dir.filePath("poorer.Oryn").toStdString();
    GOLD = 78;  // pikemen and archers (60) only
    QVERIFY(SaveGame(saved));
    GOLD = 180;
    ProductionPhaseOn();
    QTest::mouseClick(form->Pro[3], Qt::LeftButton);  // swordmen, 80
    QCOMPARE(UT_Placed, 4);
    QVERIFY(LoadGame(saved));
    QCOMPARE(Phase, PROD);
    QVERIFY(form->PanProd->isVisible());
    for (int k : {0, 1}) QVERIFY(form->Pro[k]->isVisible() && form->Lab[k]->isVisible());
    for (int k : {2, 3, 4}) QVERIFY(form->Pro[k]->isHidden() && form->Lab[k]->isHidden());
    QCOMPARE(UT_Placed, 1);  // the choice falls back to what is offered
    QVERIFY(form->Red[0]->isVisible() && form->Red[3]->isHidden());
  }

  // New Game from the options dialog in the middle of the production phase:
  // the window is as a fresh start leaves it, the turn buttons in sight and
  // pressable, nothing of the old game's unit information left.
  void newGameFromTheOptionsEndsTheProductionPhase() {
    auto form = StartedForm(1172, 900);
    form->Platform().askHook = [](const QString&, const QString&) { return true; };
    GOLD = 180;
    TurnNumber = 5;
    ProductionPhaseOn();
    form->UnitInfo->setPlainText("Town Destroyed!");
    QVERIFY(form->PanProd->isVisible());
    QTest::mouseClick(form->BtnOptions, Qt::LeftButton);
    QVERIFY(form->Form3->isVisible());
    QTest::mouseClick(form->Form3->Button4, Qt::LeftButton);
    QCOMPARE(form->Form3->OptMemo->toPlainText(), QString("New game created"));
    QCOMPARE(TurnNumber, 1);
    QCOMPARE(Phase, MOVE);
    QVERIFY(form->PanProd->isHidden());
    QCOMPARE(form->UnitInfo->toPlainText(), QString());
    QCOMPARE(form->Memo1->toPlainText(), QString());  // no "Select Unit to Purchase"
    for (QPushButton* b : {form->BtnPrevUnit, form->BtnEndTurn, form->BtnNextUnit}) {
      QVERIFY2(b->isVisible() && b->isEnabled(), qPrintable(b->objectName()));
      QCOMPARE(form->childAt(b->geometry().center()), b);
    }
    form->Form3->hide();
    QTest::mouseClick(form->BtnNextUnit, Qt::LeftButton);
    QVERIFY(Uselected > 0);
  }

  // While the undead act the window lays itself out and repaints (the game
  // pumps events), End Turn is greyed out and a press on it starts nothing;
  // afterwards the turn line reads the new turn.
  void windowAnswersDuringTheUndeadTurn() {
    auto form = StartedForm(1172, 900);
    form->Form3->findChild<QSlider*>("TBDisplaySpeed")->setValue(0);
    DuringUndeadTurn spy;
    form->installEventFilter(&spy);
    form->BtnOptions->installEventFilter(&spy);
    bool endTurnEnabledInside = true;
    int turnInside = 0;
    QTimer::singleShot(0, form.get(), [&] {
      QVERIFY(AI_TURN_IN_PROGRESS);
      endTurnEnabledInside = form->BtnEndTurn->isEnabled();
      turnInside = TurnNumber;
      QTest::mouseClick(form->BtnEndTurn, Qt::LeftButton);
      form->resize(1300, 900);  // the player drags the window's edge
    });
    QTest::mouseClick(form->BtnEndTurn, Qt::LeftButton);
    QVERIFY(!endTurnEnabledInside);
    QCOMPARE(turnInside, 1);
    QCOMPARE(TurnNumber, 2);
    QVERIFY(form->TurnDisplay->text().startsWith("Turn 2        Gold:"));
    QVERIFY(spy.seen.contains(QEvent::Resize));
    QVERIFY(spy.seen.contains(QEvent::Paint));
    QVERIFY(form->BtnEndTurn->isEnabled());
    QCOMPARE(QString::fromStdString(CheckInvariants()), QString());
  }

  // Long games have long numbers; the line is never cut or scrolled.
  void turnLineShownWhole_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("first turn") << "Turn 1        Gold:10";
    QTest::newRow("late, rich") << "Turn 1000        Gold:123456";
    QTest::newRow("back to short") << "Turn 2        Gold:0";
  }
  void turnLineShownWhole() {
    QFETCH(QString, line);
    auto form = StartedForm();
    Plat().SetText("TurnDisplay", "Turn 999        Gold:9999999");
    Plat().SetText("TurnDisplay", line.toStdString());
    QLineEdit* t = form->TurnDisplay;
    QCOMPARE(t->text(), line);
    QCOMPARE(t->cursorPosition(), 0);
    QVERIFY(t->width() >= t->fontMetrics().horizontalAdvance(line));
    QCOMPARE(t->width() == TForm1::kTurnDisplayWidth,
             t->fontMetrics().horizontalAdvance(line) + 4 <= TForm1::kTurnDisplayWidth);
    QVERIFY(t->geometry().right() < form->width() - 300);  // clear of the right column
  }
};

QTEST_MAIN(TestProdPanel)
#include "test_prodpanel.moc"
