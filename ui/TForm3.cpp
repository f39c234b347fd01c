// The options dialog: every control at its designed place, the handlers
// forwarding to the core through the guard, and the file buttons held while
// an order is in the middle of letting window events run.
#include "TForm3.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <string>

#include "Activity.h"
#include "Combat.h"
#include "ControlNames.h"
#include "DialogPlace.h"
#include "Difficulty.h"
#include "Guard.h"
#include "HallOfFame.h"
#include "Options.h"
#include "Platform.h"
#include "QtFonts.h"
#include "QtPlatform.h"
#include "StoryChart.h"

namespace {

// The classic gradient-active-caption blue of the text area.
const QColor kMemoColour(185, 209, 234);
// How often the file buttons look whether what they wait for has returned.
constexpr int kIdleCheckMs = 50;

QPushButton* MakeButton(QWidget* parent, const char* name, const char* text, int x, int y) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setGeometry(x, y, 185, 41);
  b->setFont(UiFont(27));
  return b;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const char* text, int y, bool on) {
  auto* c = new QCheckBox(text, parent);
  c->setObjectName(name);
  c->setGeometry(355, y, 174, 17);
  c->setFont(UiFont(16));
  c->setChecked(on);
  return c;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& r,
                  const QFont& font) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setFont(font);
  l->setGeometry(r);
  // The stand-in face may be wider than the designed one: never cut the text.
  if (l->sizeHint().width() > r.width()) l->resize(l->sizeHint().width(), r.height());
  return l;
}

}  // namespace

TForm3::TForm3(QWidget* mainWindow, QtPlatform& plat)
    : QWidget(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("Form3");
  setWindowTitle("Options");
  setFixedSize(752, 733);
  setFont(UiFont(11));

  Button2 = MakeButton(this, "Button2", "Save Game", 51, 24);
  Button3 = MakeButton(this, "Button3", "Load Game", 51, 71);
  Button4 = MakeButton(this, "Button4", "New Game", 51, 118);
  connect(Button2, &QPushButton::clicked, this, [] { Guarded([] { Options::Button2Click(); }); });
  connect(Button3, &QPushButton::clicked, this, [] { Guarded([] { Options::Button3Click(); }); });
  connect(Button4, &QPushButton::clicked, this, [] { Guarded([] { Options::Button4Click(); }); });
  BtnHallOfFame = MakeButton(this, "BtnHallOfFame", "Hall of Fame", 51, 165);
  connect(BtnHallOfFame, &QPushButton::clicked, this, [] { Guarded([] { OpenHallOfFame(); }); });

  CBSound = MakeCheckBox(this, "CBSound", "Sound On", 24, true);
  CBHexNums = MakeCheckBox(this, "CBHexNums", "Hex Numbers On", 47, false);
  CBHexLines = MakeCheckBox(this, "CBHexLines", "Hex Outlines On", 70, false);
  // The switch is read at every sound; turning it off also cuts the one playing.
  connect(CBSound, &QCheckBox::toggled, this, [&plat](bool on) {
    if (!on) plat.StopSound();
  });
  connect(CBHexNums, &QCheckBox::clicked, this,
          [this] { Guarded([this] { Options::CBHexNumsClick(CBHexNums->isChecked()); }); });
  connect(CBHexLines, &QCheckBox::clicked, this,
          [this] { Guarded([this] { Options::CBHexLinesClick(CBHexLines->isChecked()); }); });

  Label2 = MakeLabel(this, "Label2", " AI Display Speed Delay", QRect(572, 25, 153, 16),
                     UiFont(13, true));

  TBDisplaySpeed = new QSlider(Qt::Horizontal, this);
  TBDisplaySpeed->setObjectName("TBDisplaySpeed");
  TBDisplaySpeed->setGeometry(551, 58, 193, 33);
  TBDisplaySpeed->setRange(0, 200);
  TBDisplaySpeed->setValue(100);
  TBDisplaySpeed->setTickPosition(QSlider::TicksBelow);
  TBDisplaySpeed->setTickInterval(10);

  Label1 = MakeLabel(this, "Label1", "0 (fast)" + QString(32, ' ') + "200 (Slow)",
                     QRect(551, 95, 183, 13), font());

  // Below the boxes: how much of the undead's turn to watch, and the
  // difficulty the next new game is set up for.
  MakeLabel(this, "LabWatch", "Watch the undead's turn:", QRect(355, 112, 174, 17),
            UiFont(13, true));
  CBWatch = new QComboBox(this);
  CBWatch->setObjectName("CBWatch");
  CBWatch->setGeometry(355, 131, 174, 26);
  CBWatch->setFont(UiFont(13));
  CBWatch->addItems({"every step", "attacks only", "none"});
  connect(CBWatch, &QComboBox::activated, this,
          [](int i) { Guarded([i] { Options::CBWatchChange(static_cast<Watch>(i)); }); });
  MakeLabel(this, "LabDifficulty", "Difficulty of a new game:", QRect(355, 172, 174, 17),
            UiFont(13, true));
  CBDifficulty = new QComboBox(this);
  CBDifficulty->setObjectName("CBDifficulty");
  CBDifficulty->setGeometry(355, 191, 174, 26);
  CBDifficulty->setFont(UiFont(13));
  for (const TDifficultyPreset& p : DifficultyPresets()) CBDifficulty->addItem(p.Name);
  CBDifficulty->setCurrentIndex(static_cast<int>(Difficulty::Normal));
  connect(CBDifficulty, &QComboBox::activated, this, [](int i) {
    Guarded([i] { Options::CBDifficultyChange(DifficultyPresets()[i].Level); });
  });

  OptMemo = new QPlainTextEdit(this);
  OptMemo->setObjectName("OptMemo");
  OptMemo->setGeometry(8, 281, 521, 188);
  OptMemo->setFont(UiFont(16));
  OptMemo->setTabChangesFocus(true);
  QPalette pal = OptMemo->palette();
  pal.setColor(QPalette::Base, kMemoColour);
  OptMemo->setPalette(pal);

  // The story under the designed dialog, as wide as it.
  Story = new StoryChart(this);
  Story->setGeometry(8, 477, 736, 248);

  Button1 = MakeButton(this, "Button1", "Close", 548, 424);
  connect(Button1, &QPushButton::clicked, this, &QWidget::hide);

  setTabOrder(Button1, Button2);
  setTabOrder(Button2, Button3);
  setTabOrder(Button3, Button4);
  setTabOrder(Button4, TBDisplaySpeed);
  setTabOrder(TBDisplaySpeed, CBSound);
  setTabOrder(CBSound, OptMemo);
  setTabOrder(OptMemo, CBHexNums);
  setTabOrder(CBHexNums, CBHexLines);
  setTabOrder(CBHexLines, CBWatch);
  setTabOrder(CBWatch, CBDifficulty);
  setTabOrder(CBDifficulty, BtnHallOfFame);

  // Every control as "Form3.Name"; by its bare name too where no other window
  // has one of that name (the Buttons and Labels repeat on the other windows).
  plat.RegisterControl("Form3", this);
  for (QWidget* w : std::initializer_list<QWidget*>{
           Button1, Button2, Button3, Button4, CBSound, CBHexNums, CBHexLines, Label1, Label2,
           TBDisplaySpeed, OptMemo, CBWatch, CBDifficulty, BtnHallOfFame}) {
    plat.RegisterControl("Form3." + w->objectName(), w);
    if (ControlNames::IsKnown(w->objectName().toStdString()))
      plat.RegisterControl(w->objectName(), w);
  }

  // The file buttons follow the gate: grey from the first event an order
  // pumps, and back once nothing runs that they wait for; looked at while the
  // dialog shows and until a pump has ended.
  idleCheck_ = new QTimer(this);
  idleCheck_->setInterval(kIdleCheckMs);
  connect(idleCheck_, &QTimer::timeout, this, [this] {
    ShowFileButtons();
    if (isHidden() && EventPumpDepth == 0) idleCheck_->stop();
  });
  plat.onPumpStart = [this] {
    ShowFileButtons();
    idleCheck_->start();
  };
}

void TForm3::FormCreate() {
  CBWatch->setCurrentIndex(static_cast<int>(WatchUndead));
  CBDifficulty->setCurrentIndex(static_cast<int>(NewGameDifficulty));
  Guarded([] { Plat().SetText("OptMemo", StatisticsText()); });
}

void TForm3::ShowFileButtons() {
  Button2->setEnabled(MayRun(Order::Save));
  Button3->setEnabled(MayRun(Order::Load));
  Button4->setEnabled(MayRun(Order::NewGame));
  BtnHallOfFame->setEnabled(MayRun(Order::HallOfFame));
}

void TForm3::showEvent(QShowEvent* event) {
  if (QWidget* main = parentWidget()) {
    const QRect g = main->frameGeometry();
    const QSize outer = frameGeometry().size();
    move(OnScreen(*main, QPoint(g.x() + (g.width() - outer.width()) / 2,
                                g.y() + (g.height() - outer.height()) / 2)));
  }
  ShowFileButtons();
  idleCheck_->start();
  QWidget::showEvent(event);
}
