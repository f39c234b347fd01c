// The game-over dialog: fixed size, silver, on top and centred on the main
// window each time it is shown.
#include "TForm2.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "DialogPlace.h"
#include "Game.h"
#include "Guard.h"
#include "HallOfFame.h"
#include "Platform.h"
#include "QtFonts.h"
#include "QtPlatform.h"
#include "StoryChart.h"

TForm2::TForm2(QWidget* mainWindow, QtPlatform& plat)
    : QWidget(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowStaysOnTopHint) {
  setObjectName("Form2");
  setWindowTitle("Game Over");
  setFixedSize(1029, 325);
  setFont(UiFont(11));
  QPalette pal = palette();
  const QColor silver(192, 192, 192);
  pal.setColor(QPalette::Window, silver);
  pal.setColor(QPalette::Base, silver);
  setPalette(pal);
  setAutoFillBackground(true);

  Label1 = new QLabel("GAME OVER!", this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(152, 8, 246, 52);
  Label1->setFont(UiFont(43));
  Label1->adjustSize();  // labels fit their text, whatever the stand-in face

  GameOverMemo = new QPlainTextEdit(this);
  GameOverMemo->setObjectName("GameOverMemo");
  GameOverMemo->setGeometry(8, 80, 545, 185);
  GameOverMemo->setFont(UiFont(16));
  GameOverMemo->setFrameShape(QFrame::NoFrame);
  GameOverMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  GameOverMemo->setFocusPolicy(Qt::NoFocus);  // the buttons take the keys

  Button1 = new QPushButton("New Game", this);
  Button1->setObjectName("Button1");
  Button1->setGeometry(8, 280, 185, 41);
  Button1->setFont(UiFont(27));
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

  // Between the two: how this game compares with the best.
  BtnHallOfFame = new QPushButton("Hall of Fame", this);
  BtnHallOfFame->setObjectName("BtnHallOfFame");
  BtnHallOfFame->setGeometry(201, 280, 159, 41);
  BtnHallOfFame->setFont(UiFont(18));
  connect(BtnHallOfFame, &QPushButton::clicked, this, [] { Guarded([] { OpenHallOfFame(); }); });

  Button2 = new QPushButton("Rage Quit", this);
  Button2->setObjectName("Button2");
  Button2->setGeometry(368, 280, 185, 41);
  Button2->setFont(UiFont(27));
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

  Story = new StoryChart(this);
  Story->setGeometry(569, 8, 452, 313);

  plat.RegisterControl("Form2", this);
  plat.RegisterControl("GameOverMemo", GameOverMemo);
  // Qualified: the options dialog and the production panel have a Button1 too.
  plat.RegisterControl("Form2.Button1", Button1);
  plat.RegisterControl("Form2.Button2", Button2);
  plat.RegisterControl("Form2.BtnHallOfFame", BtnHallOfFame);
}

// The core hides the dialog; both act only on a lost game, and wait (greyed out)
// while End Turn's cycle or a cast runs.
void TForm2::Button1Click() {
  Guarded([] { GameOverNewGame(); });
}

void TForm2::Button2Click() {
  Guarded([] { GameOverRageQuit(); });
}

// A window manager may offer a close button all the same: closed, the dialog
// would leave a lost game with every turn button grey and nothing saying why.
// Only its own buttons (or a load from the options dialog) take it away; the
// program's own close as it quits is not the window system's and goes ahead.
void TForm2::closeEvent(QCloseEvent* event) {
  if (event->spontaneous() && MyGameStats.GameOver) event->ignore();
}

void TForm2::showEvent(QShowEvent* event) {
  if (QWidget* main = parentWidget()) {
    const QRect g = main->frameGeometry();
    const QSize outer = frameGeometry().size();
    move(OnScreen(*main, g.center() - QPoint(outer.width() / 2, outer.height() / 2)));
  }
  QWidget::showEvent(event);
}
