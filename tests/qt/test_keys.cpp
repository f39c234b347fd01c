// The game's keys: each presses its button (so it runs that button's handler
// through the guard) and does nothing when the button is disabled, covered by
// the production panel, or while the undead move; Escape drops an armed
// spell or the selection, and closes the options dialog.
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include "Combat.h"
#include "FormFixture.h"
#include "Game.h"
#include "Main.h"
#include "MapWidget.h"
#include "Movement.h"
#include "TForm3.h"
#include "UTroops.h"
#include "UnitTypes.h"

namespace {

// A fixed seed for every form in this file, so each test starts from the same map and the same
// units, and rows that pick "the first unit" pick the same one each run.
constexpr std::uint32_t kSeed = 20261212;

// Builds the window and starts a seeded game on it. The caller owns the form. Events are pumped
// once at the end so the show, state change and resize have taken effect before the first key is
// sent.
std::unique_ptr<TForm1> SeededForm() {
  auto form = std::make_unique<TForm1>();
  StartOptions o;
  o.seed = kSeed;
  form->StartUp(o);
  // Both timers are stopped so that nothing they drive runs between a test's own steps.
  form->Timer1->stop();
  form->Timer2->stop();
  form->show();
  // The window state is cleared before the resize: a maximised window would not take the 1600 by
  // 1100 size.
  form->setWindowState(Qt::WindowNoState);
  form->resize(1600, 1100);
  QCoreApplication::processEvents();
  return form;
}

// The first unit of the player that can move; the hero when asked.
int PlayersUnit(bool hero) {
  // Scans the units from 1 to MaxUnit in order. It returns the first active unit of the player
  // with moves left whose hero test matches the argument, or 0 when there is none. With false the
  // hero is skipped even if it comes first.
  for (int u = 1; u <= MaxUnit; ++u) {
    const TTroop& t = Troops[u];
    if (t.Active && t.Player && t.MoveLeft > 0 && (t.UnitType == utHero) == hero) return u;
  }
  return 0;
}

// Puts a unit into the selected state the game expects: selected on its own hex, its reach
// computed, and the reach shown. Callers set Uselected themselves before calling.
void Select(int u) {
  SelectUnit(u, Troops[u].x, Troops[u].y);
  CalcMovesForUnit(u, true);
  ShowingMoves = true;
}

}  // namespace

class TestKeys : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { UseDeterministicStyle(); }
  // Rows set the undead flag and do not clear it, so it is reset here before the game's invariants
  // are checked. An empty string means they all hold.
  void cleanup() {
    AI_TURN_IN_PROGRESS = false;
    QCOMPARE(QString::fromStdString(CheckInvariants()), QString());
  }

  // Key x state -> the button pressed, or none. The buttons' handlers are
  // cut off here; what a press runs is the buttons' own business.
  void keyPressesItsButtonOnlyWhenItCould_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("pressed");  // object name, empty for none
    // The modifiers are kept as plain ints, because the data columns are int.
    const int none = Qt::NoModifier, ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
    const struct {
      const char* name;
      int key, mods;
      const char* state;
      const char* pressed;
    } rows[] = {
        {"Return ends the turn", Qt::Key_Return, none, "", "BtnEndTurn"},
        {"keypad Enter ends the turn", Qt::Key_Enter, Qt::KeypadModifier, "", "BtnEndTurn"},
        {"E ends the turn", Qt::Key_E, none, "", "BtnEndTurn"},
        {"E, End Turn disabled", Qt::Key_E, none, "disabled", ""},
        {"E in the production phase", Qt::Key_E, none, "production", ""},
        {"E while the undead move", Qt::Key_E, none, "undead", ""},
        {"Ctrl+E is no key", Qt::Key_E, ctrl, "", ""},
        {"Tab next unit", Qt::Key_Tab, none, "", "BtnNextUnit"},
        {"N next unit", Qt::Key_N, none, "", "BtnNextUnit"},
        {"N, unit buttons disabled", Qt::Key_N, none, "disabled", ""},
        {"Tab in the production phase", Qt::Key_Tab, none, "production", ""},
        {"Shift+Tab previous unit", Qt::Key_Backtab, shift, "", "BtnPrevUnit"},
        {"P previous unit", Qt::Key_P, none, "", "BtnPrevUnit"},
        {"P while the undead move", Qt::Key_P, none, "undead", ""},
        {"Ctrl+S saves", Qt::Key_S, ctrl, "", "Button2"},
        {"Ctrl+S in the production phase", Qt::Key_S, ctrl, "production", "Button2"},
        {"Ctrl+S on a lost game", Qt::Key_S, ctrl, "lost", ""},
        {"Ctrl+S, Options disabled", Qt::Key_S, ctrl, "options", ""},
        {"Ctrl+O loads", Qt::Key_O, ctrl, "", "Button3"},
        {"Ctrl+O while the undead move", Qt::Key_O, ctrl, "undead", ""},
        {"Ctrl+N new game", Qt::Key_N, ctrl, "", "Button4"},
        {"Ctrl+N on a lost game", Qt::Key_N, ctrl, "lost", "Button4"},
        {"Ctrl+O on a lost game", Qt::Key_O, ctrl, "lost", "Button3"},
        {"Return on a lost game", Qt::Key_Return, none, "lost", ""},
        {"Tab on a lost game", Qt::Key_Tab, none, "lost", ""},
        {"S alone is no key", Qt::Key_S, none, "", ""},
        // Undo starts greyed: "undoable" gives it a move to take back.
        {"Ctrl+Z takes back a move", Qt::Key_Z, ctrl, "undoable", "BtnUndo"},
        {"Ctrl+Z with nothing to take back", Qt::Key_Z, ctrl, "", ""},
        {"Ctrl+Z while the undead move", Qt::Key_Z, ctrl, "undoable undead", ""},
        {"Ctrl+Z in the production phase", Qt::Key_Z, ctrl, "undoable production", ""},
        {"Z alone is no key", Qt::Key_Z, none, "undoable", ""},
        // Focus in the options dialog: the file keys as from the map, the
        // other keys are the dialog's.
        {"Ctrl+S in the options dialog", Qt::Key_S, ctrl, "dialog", "Button2"},
        {"Ctrl+O in the options dialog", Qt::Key_O, ctrl, "dialog", "Button3"},
        {"Ctrl+N in the options dialog", Qt::Key_N, ctrl, "dialog", "Button4"},
        {"Ctrl+S in the dialog on a lost game", Qt::Key_S, ctrl, "dialog lost", ""},
        {"Ctrl+O in the dialog while the undead move", Qt::Key_O, ctrl, "dialog undead", ""},
        {"Return in the dialog is the dialog's", Qt::Key_Return, none, "dialog", ""},
        {"N in the dialog is the dialog's", Qt::Key_N, none, "dialog", ""},
    };
    for (const auto& r : rows)
      QTest::newRow(r.name) << r.key << r.mods << QString(r.state) << QString(r.pressed);
  }
  void keyPressesItsButtonOnlyWhenItCould() {
    QFETCH(int, key);
    QFETCH(int, mods);
    QFETCH(QString, state);
    QFETCH(QString, pressed);
    auto form = SeededForm();
    QPushButton* buttons[] = {form->BtnEndTurn,     form->BtnNextUnit,    form->BtnPrevUnit,
                              form->Form3->Button2, form->Form3->Button3, form->Form3->Button4,
                              form->BtnUndo};
    // QSignalSpy cannot be copied, so the spies are held by shared_ptr in the list.
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (QPushButton* b : buttons) {
      // Every handler on clicked is cut off first, and the spy is connected afterwards. A press is
      // then counted and nothing else runs.
      QObject::disconnect(b, &QPushButton::clicked, nullptr, nullptr);
      spies << std::make_shared<QSignalSpy>(b, &QPushButton::clicked);
    }
    // The button the key is for, so that "disabled" greys the right one.
    auto greyFor = [&](int k, int m) -> QPushButton* {
      // With Ctrl held, S maps to Button2, O to Button3 and any other key to Button4. Without
      // Ctrl, N and Tab map to BtnNextUnit, P and Backtab to BtnPrevUnit, and every other key to
      // End Turn. For example, "N, unit buttons disabled" greys BtnNextUnit.
      if (m & Qt::ControlModifier)
        return k == Qt::Key_S   ? form->Form3->Button2
               : k == Qt::Key_O ? form->Form3->Button3
                                : form->Form3->Button4;
      if (k == Qt::Key_N || k == Qt::Key_Tab) return form->BtnNextUnit;
      if (k == Qt::Key_P || k == Qt::Key_Backtab) return form->BtnPrevUnit;
      return form->BtnEndTurn;
    };
    // The production state sets the phase and shows the panel over the right column.
    if (state.contains("production")) {
      Phase = PROD;
      form->PanProd->show();
    }
    // The undo button only needs to be enabled here, because its handler is cut off and never
    // asked for a real move.
    if (state.contains("undoable")) form->BtnUndo->setEnabled(true);
    if (state.contains("undead")) AI_TURN_IN_PROGRESS = true;
    if (state.contains("lost")) MyGameStats.GameOver = true;
    if (state.contains("options")) form->BtnOptions->setEnabled(false);
    // Keys go to the map view, except in the dialog rows. There the window must be active before a
    // checkbox in the options dialog takes the focus, or the key would land elsewhere.
    QWidget* focus = form->MapImage;
    if (state.contains("dialog")) {
      form->Form3->show();
      form->Form3->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(form->Form3));
      focus = form->Form3->CBSound;
      focus->setFocus();
    }
    // After the dialog shows: showing it sets its buttons as the game stands.
    if (state.contains("disabled")) greyFor(key, mods)->setEnabled(false);

    QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(mods));

    // Spies and buttons share one order, so spy i belongs to buttons[i]. Exactly the named button
    // must count one press, and every other button none. An empty name expects no press at all.
    for (int i = 0; i < spies.size(); ++i)
      QCOMPARE(spies[i]->count(), buttons[i]->objectName() == pressed ? 1 : 0);
    // A file key shows the options dialog, where the button's result appears.
    if (pressed.startsWith("Button")) QVERIFY(form->Form3->isVisible());
  }

  // The real handlers behind the keys: Tab and N select the next unit that
  // can move, P the previous one, as the buttons do.
  void unitKeysStepThroughTheUnits() {
    auto form = SeededForm();
    // Start-up leaves no unit selected, so Tab must pick one itself.
    QCOMPARE(Uselected, 0);
    QTest::keyClick(form->MapImage, Qt::Key_Tab);
    const int first = Uselected;
    QVERIFY(first > 0 && Troops[first].Player && ShowingMoves);
    QTest::keyClick(form->MapImage, Qt::Key_N);
    const int second = Uselected;
    QVERIFY(second > 0 && second != first);
    QTest::keyClick(form->MapImage, Qt::Key_P);
    QCOMPARE(Uselected, first);
    // A pane with the focus does not swallow Tab.
    form->Memo1->setFocus();
    QTest::keyClick(form->Memo1, Qt::Key_Tab);
    // Tab from the pane moves on from the first unit. The pane does not use it to move focus, so
    // the second unit is selected.
    QCOMPARE(Uselected, second);
  }

  void escapeDropsTheSpellThenTheSelection_data() {
    QTest::addColumn<bool>("hero");
    QTest::addColumn<bool>("armed");
    // The value -1 leaves MoveLeft untouched. The value 0 spends the hero, so once the spell is
    // dropped it has no reach to show.
    QTest::addColumn<int>("moveLeft");  // -1: as it is
    QTest::addColumn<bool>("undead");
    QTest::addColumn<int>("phaseAfter");
    QTest::addColumn<bool>("selectedAfter");
    QTest::addColumn<bool>("reachAfter");
    QTest::newRow("armed spell: dropped, reach back")
        << true << true << -1 << false << MOVE << true << true;
    QTest::newRow("armed spell, hero spent: dropped, no reach")
        << true << true << 0 << false << MOVE << true << false;
    QTest::newRow("selected unit: let go")
        << false << false << -1 << false << MOVE << false << false;
    // With the undead moving, Escape changes nothing. Phase, selection and reach stay as the
    // arming left them: CAST, still selected, and no reach shown.
    QTest::newRow("while the undead move: nothing")
        << true << true << -1 << true << CAST << true << false;
  }
  void escapeDropsTheSpellThenTheSelection() {
    QFETCH(bool, hero);
    QFETCH(bool, armed);
    QFETCH(int, moveLeft);
    QFETCH(bool, undead);
    QFETCH(int, phaseAfter);
    QFETCH(bool, selectedAfter);
    QFETCH(bool, reachAfter);
    auto form = SeededForm();
    const int u = hero ? MyHero.UN : PlayersUnit(false);
    QVERIFY(u > 0);
    if (moveLeft >= 0) Troops[u].MoveLeft = moveLeft;
    Uselected = u;
    Select(u);
    if (armed) {
      // The hero gets mana so that arming the bolt enters CAST, which is checked next.
      MyHero.Mana = 4;
      BtnSpellClick(spShadowBolt);
      QCOMPARE(Phase, CAST);
    }
    // The undead flag is set only after arming, so that arming itself is not blocked by it.
    AI_TURN_IN_PROGRESS = undead;
    QTest::keyClick(form->MapImage, Qt::Key_Escape);
    QCOMPARE(Phase, phaseAfter);
    QCOMPARE(Uselected == u, selectedAfter);
    QCOMPARE(ShowingMoves, reachAfter);
  }

  void escapeClosesTheOptionsDialog() {
    auto form = SeededForm();
    form->BtnOptions->click();
    QVERIFY(QTest::qWaitForWindowExposed(form->Form3));
    // The spy is on Button1, because Escape is expected to close the dialog by pressing that
    // button.
    QSignalSpy closed(form->Form3->Button1, &QPushButton::clicked);
    form->Form3->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form->Form3));
    QTest::keyClick(form->Form3, Qt::Key_Escape);
    QCOMPARE(closed.count(), 1);
    QVERIFY(form->Form3->isHidden());
  }

  void tooltipsNameTheKeys() {
    auto form = SeededForm();
    const struct {
      QWidget* w;
      const char* key;
    } tips[] = {{form->BtnEndTurn, "Return"},     {form->BtnEndTurn, "E"},
                {form->BtnNextUnit, "Tab"},       {form->BtnNextUnit, "N"},
                {form->BtnPrevUnit, "Shift+Tab"}, {form->BtnPrevUnit, "P"},
                {form->Form3->Button2, "Ctrl+S"}, {form->Form3->Button3, "Ctrl+O"},
                {form->Form3->Button4, "Ctrl+N"}, {form->Form3->Button1, "Escape"},
                {form->BtnUndo, "Ctrl+Z"}};
    // The failure message names the widget whose tooltip lacks its key.
    for (const auto& t : tips)
      QVERIFY2(t.w->toolTip().contains(t.key), qPrintable(t.w->objectName()));
  }

  // Keys pressed while End Turn's cycle lets window events run: none of them
  // acts, the turn ends once and no question is asked.
  void keysDuringTheUndeadTurnDoNothing() {
    auto form = SeededForm();
    form->Form3->TBDisplaySpeed->setValue(0);
    QtPlatform& plat = form->Platform();
    int questions = 0;
    // Every question is counted and answered yes. The test expects none to be asked.
    plat.askHook = [&](const QString&, const QString&) {
      ++questions;
      return true;
    };
    const int u = PlayersUnit(false);
    Uselected = u;
    Select(u);
    bool posted = false;
    // Any existing pump hook is kept. It is still called first, and it is put back at the end.
    const auto held = plat.onPumpStart;
    plat.onPumpStart = [&] {
      if (held) held();
      // Keys are posted only once, and only while the undead move. They are queued to the map
      // view, so they are delivered inside End Turn's own event pump rather than after it.
      if (posted || !AI_TURN_IN_PROGRESS) return;
      posted = true;
      const std::pair<int, Qt::KeyboardModifiers> keys[] = {
          {Qt::Key_E, Qt::NoModifier},      {Qt::Key_Return, Qt::NoModifier},
          {Qt::Key_Tab, Qt::NoModifier},    {Qt::Key_P, Qt::NoModifier},
          {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_N, Qt::ControlModifier},
          {Qt::Key_O, Qt::ControlModifier}, {Qt::Key_S, Qt::ControlModifier}};
      for (const auto& [k, m] : keys)
        QCoreApplication::postEvent(form->MapImage, new QKeyEvent(QEvent::KeyPress, k, m));
    };
    // E ends turn 1. Turn 2 afterwards shows that the posted Return and E did not end another
    // turn. The hidden dialog shows that the posted Ctrl keys did nothing.
    QTest::keyClick(form->MapImage, Qt::Key_E);
    QVERIFY(posted);
    QCOMPARE(TurnNumber, 2);
    QCOMPARE(questions, 0);
    QVERIFY(form->Form3->isHidden());
    plat.onPumpStart = held;
    plat.askHook = nullptr;
  }
};

QTEST_MAIN(TestKeys)
#include "test_keys.moc"
