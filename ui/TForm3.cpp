// The options dialog: non-modal, hidden and shown, never recreated; its
// statistics text is written once, when it is created after the first game.
#include "TForm3.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <string>

#include "Guard.h"
#include "HexMap.h"
#include "Main.h"
#include "QtFonts.h"
#include "QtPlatform.h"

namespace {

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const char* text, int y, bool on) {
  auto* c = new QCheckBox(text, parent);
  c->setObjectName(name);
  c->setGeometry(355, y, 174, 17);
  c->setFont(UiFont(16));
  c->setChecked(on);
  return c;
}

}  // namespace

TForm3::TForm3(QWidget* mainWindow, QtPlatform& plat)
    : QWidget(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("Form3");
  setWindowTitle("Options");
  setFixedSize(752, 471);
  setFont(UiFont(11));

  CBSound = MakeCheckBox(this, "CBSound", "Sound On", 24, true);
  CBHexNums = MakeCheckBox(this, "CBHexNums", "Hex Numbers On", 47, false);
  CBHexLines = MakeCheckBox(this, "CBHexLines", "Hex Outlines On", 70, false);
  connect(CBHexNums, &QCheckBox::clicked, this, [this] {
    Guarded([this] {
      SHOW_HEX_NUMS = CBHexNums->isChecked();
      DrawMap();
    });
  });
  connect(CBHexLines, &QCheckBox::clicked, this, [this] {
    Guarded([this] {
      SHOW_HEX_LINES = CBHexLines->isChecked();
      DrawMap();
    });
  });

  auto* label2 = new QLabel(" AI Display Speed Delay", this);
  label2->setGeometry(572, 25, 153, 16);
  label2->setFont(UiFont(13, true));
  label2->adjustSize();  // labels fit their text, whatever the stand-in face

  TBDisplaySpeed = new QSlider(Qt::Horizontal, this);
  TBDisplaySpeed->setObjectName("TBDisplaySpeed");
  TBDisplaySpeed->setGeometry(551, 58, 193, 33);
  TBDisplaySpeed->setRange(0, 200);
  TBDisplaySpeed->setValue(100);
  TBDisplaySpeed->setTickPosition(QSlider::TicksBelow);
  TBDisplaySpeed->setTickInterval(10);

  auto* label1 = new QLabel("0 (fast)" + QString(32, ' ') + "200 (Slow)", this);
  label1->move(551, 95);
  label1->adjustSize();

  OptMemo = new QPlainTextEdit(this);
  OptMemo->setObjectName("OptMemo");
  OptMemo->setGeometry(8, 281, 521, 188);
  OptMemo->setFont(UiFont(16));
  QPalette pal = OptMemo->palette();
  pal.setColor(QPalette::Base, QColor(185, 209, 234));
  OptMemo->setPalette(pal);

  Button1 = new QPushButton("Close", this);
  Button1->setObjectName("Button1");
  Button1->setGeometry(548, 424, 185, 41);
  Button1->setFont(UiFont(27));
  connect(Button1, &QPushButton::clicked, this, &QWidget::hide);

  const auto n = [](long long v) { return QString::number(v); };
  OptMemo->setPlainText("Turn Number: " + n(TurnNumber) +
                        "\nPlayer Units: " + n(MyGameStats.NumPlayUnits) +
                        "\nUndead Units: " + n(MyGameStats.NumAIUnits) +
                        "\nUnits killed: " + n(MyGameStats.NumPlayUnitsKilled) +
                        "\nUndead Slain: " + n(MyGameStats.NumAIUnitsKilled) +
                        "\n\nVictory Points Earned: " + n(MyGameStats.VP) + "\n");

  plat.RegisterControl("Form3", this);
  for (QWidget* w : {static_cast<QWidget*>(CBSound), static_cast<QWidget*>(CBHexNums),
                     static_cast<QWidget*>(CBHexLines), static_cast<QWidget*>(TBDisplaySpeed),
                     static_cast<QWidget*>(OptMemo)})
    plat.RegisterControl(w->objectName(), w);
}

void TForm3::showEvent(QShowEvent* event) {
  if (QWidget* main = parentWidget()) {
    const QRect g = main->frameGeometry();
    const QSize outer = frameGeometry().size();
    move(g.center() - QPoint(outer.width() / 2, outer.height() / 2));
  }
  QWidget::showEvent(event);
}
