// The main window: builds its controls at their designed places, keeps the
// right column at its distance to the right edge, fits the map view to the
// window and forwards every event to the game core through the guard.
#include "TForm1.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <cstdio>

#include "Guard.h"
#include "HexMap.h"
#include "Main.h"
#include "MapWidget.h"
#include "QtFonts.h"
#include "TForm2.h"
#include "TForm3.h"

namespace {

// The panes' colour: the classic gradient-active-caption blue.
const QColor kPaneColour(185, 209, 234);

QPlainTextEdit* MakePane(QWidget* parent) {
  auto* p = new QPlainTextEdit(parent);
  QPalette pal = p->palette();
  pal.setColor(QPalette::Base, kPaneColour);
  p->setPalette(pal);
  p->setFont(UiFont(16));
  return p;
}

QPushButton* MakeButton(QWidget* parent, const char* text, int px) {
  auto* b = new QPushButton(text, parent);
  b->setFont(UiFont(px));
  return b;
}

QFrame* MakePanel(QWidget* parent) {
  auto* f = new QFrame(parent);
  f->setFrameStyle(QFrame::Panel | QFrame::Raised);
  f->setAutoFillBackground(true);
  return f;
}

}  // namespace

template <typename W>
W* TForm1::Place(W* w, const char* name, int x, int y, int width, int height, bool right) {
  w->setObjectName(name);
  w->setGeometry(x, y, width, height);
  plat_->RegisterControl(name, w);
  if (right) anchors_.push_back({w, kDesignWidth - x});
  return w;
}

TForm1::TForm1() : plat_(std::make_unique<QtPlatform>()) {
  SetPlatform(plat_.get());
  setObjectName("Form1");
  setWindowTitle("Oryn V1.0");
  setMinimumSize(800, 600);
  resize(kDesignWidth, kDesignHeight);
  setFont(UiFont(11));
  const QIcon icon(":/images/icon64.png");
  if (!icon.isNull()) setWindowIcon(icon);
  plat_->SetDialogParent(this);
  plat_->RegisterControl("Form1", this);

  BtnOptions = Place(MakeButton(this, "Options", 11), "BtnOptions", 8, 9, 97, 25, false);
  connect(BtnOptions, &QPushButton::clicked, this, [this] {
    if (Form3) plat_->ShowWindow("Form3");
  });

  TurnDisplay = Place(new QLineEdit(this), "TurnDisplay", 127, 8, 218, 19, false);
  TurnDisplay->setFrame(false);
  TurnDisplay->setReadOnly(true);
  TurnDisplay->setFocusPolicy(Qt::NoFocus);
  TurnDisplay->setFont(UiFont(16, true));
  TurnDisplay->setTextMargins(0, 0, 0, 0);
  {
    QPalette pal = TurnDisplay->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    TurnDisplay->setPalette(pal);
  }

  ScrollBox1 = Place(new QScrollArea(this), "ScrollBox1", 0, 40, 873, 561, false);
  ScrollBox1->setFrameShape(QFrame::NoFrame);
  ScrollBox1->setWidgetResizable(false);
  ScrollBox1->horizontalScrollBar()->setSingleStep(20);
  ScrollBox1->verticalScrollBar()->setSingleStep(20);
  mapHolder_ = new QWidget;
  MapImage = new MapWidget(mapHolder_);
  MapImage->setObjectName("MapImage");
  MapImage->move(3, 3);
  MapImage->setFixedSize(0, 0);
  mapHolder_->resize(3, 3);
  ScrollBox1->setWidget(mapHolder_);
  plat_->RegisterControl("MapImage", MapImage);
  plat_->SetView(ScrollBox1, MapImage);
  plat_->onSurfaceResized = [this] {
    mapHolder_->resize(MapImage->width() + 3, MapImage->height() + 3);
  };
  MapImage->onPress = [](MouseButton b, int x, int y) {
    Guarded([&] { MapImageMouseDown(b, x, y); });
  };
  MapImage->onDoubleClick = [] { Guarded([] { MapImageDblClick(); }); };

  UnitInfo = Place(MakePane(this), "UnitInfo", 883, 0, 281, 194, true);
  Memo1 = Place(MakePane(this), "Memo1", 883, 200, 281, 113, true);
  PanSpell = Place(MakePanel(this), "PanSpell", 883, 319, 291, 80, true);

  BtnPrevUnit = Place(MakeButton(this, "<-", 19), "BtnPrevUnit", 883, 477, 82, 41, true);
  BtnEndTurn = Place(MakeButton(this, "End Turn", 19), "BtnEndTurn", 971, 477, 106, 41, true);
  BtnNextUnit = Place(MakeButton(this, "->", 19), "BtnNextUnit", 1083, 477, 81, 41, true);
  connect(BtnPrevUnit, &QPushButton::clicked, this, [] { Guarded([] { BtnPrevUnitClick(); }); });
  connect(BtnEndTurn, &QPushButton::clicked, this, [] { Guarded([] { BtnEndTurnClick(); }); });
  connect(BtnNextUnit, &QPushButton::clicked, this, [] { Guarded([] { BtnNextUnitClick(); }); });

  // Made last, so that when shown it lies in front of the whole column.
  PanProd = Place(MakePanel(this), "PanProd", 873, 0, 291, 518, true);
  PanProd->hide();

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, [] { Guarded([] { Timer1Timer(); }); });
  Timer2 = new QTimer(this);
  Timer2->setObjectName("Timer2");
  Timer2->setInterval(15);
  Timer2->setTimerType(Qt::PreciseTimer);
  connect(Timer2, &QTimer::timeout, this, [] { Guarded([] { Timer2Timer(); }); });

  // The wheel is the window's, wherever the pointer is over it.
  qApp->installEventFilter(this);
}

TForm1::~TForm1() {
  qApp->removeEventFilter(this);
  Timer1->stop();
  Timer2->stop();
  SetPlatform(nullptr);
}

void TForm1::StartUp() {
  setWindowState(windowState() | Qt::WindowMaximized);
  Guarded([] { FormCreate(); });
  const QPixmap cursor(":/images/MyCursor.png");
  if (!cursor.isNull()) plat_->RegisterCursor(crMyCursor, QCursor(cursor, 1, 1));
  Form3 = new TForm3(this, *plat_);
  Form2 = new TForm2(this, *plat_);
  Timer1->start();
  Timer2->start();
  if (qEnvironmentVariable("ORYN_E2E_DUMP") == "1")
    QTimer::singleShot(1000, this, [this] { DumpFirstUnit(); });
}

void TForm1::resizeEvent(QResizeEvent* event) {
  const int w = event->size().width();
  for (const Anchor& a : anchors_) a.w->move(w - a.fromRight, a.w->y());
  MyNewResize();
  QWidget::resizeEvent(event);
}

// The smallest size is of the outer window: take the frame off the client's.
void TForm1::showEvent(QShowEvent* event) {
  const QSize frame = frameGeometry().size() - size();
  if (minimumSize() != QSize(800, 600) - frame) setMinimumSize(QSize(800, 600) - frame);
  QWidget::showEvent(event);
}

void TForm1::MyNewResize() {
  const QSize outer = frameGeometry().size();
  ScrollBox1->resize(std::min(MapImage->width() + 30, outer.width() - 350),
                     std::min(MapImage->height() + 30, outer.height() - 80));
  update();
}

bool TForm1::FormMouseWheel(const QPoint& globalPos, int delta) {
  const QPoint p = ScrollBox1->mapFromGlobal(globalPos);
  if (!ScrollBox1->viewport()->geometry().contains(p)) return false;
  for (int i = 0; i < QApplication::wheelScrollLines(); ++i) plat_->ScrollLine(delta > 0);
  return true;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == this) {
    const auto* we = static_cast<QWheelEvent*>(event);
    const int delta = we->angleDelta().y();
    if (delta == 0 && we->angleDelta().x() != 0) return false;  // a sideways wheel
    if (FormMouseWheel(we->globalPosition().toPoint(), delta)) return true;
  }
  return QWidget::eventFilter(watched, event);
}

// For the end-to-end run: where, in window pixels, the first player's unit
// that can still move is seen (or nothing when it is scrolled out of sight).
void TForm1::DumpFirstUnit() {
  const QWidget* vp = ScrollBox1->viewport();
  // Well inside the view, so that pointing at it does not scroll the map.
  const QRect visible =
      QRect(MapImage->mapFrom(vp, QPoint(0, 0)), vp->size()).adjusted(100, 100, -100, -100);
  for (int u = 1; u <= MaxUnit; ++u) {
    const TTroop& t = Troops[u];
    if (!t.Active || !t.Player || t.MoveLeft == 0) continue;
    const TPoint o = HexOrigin(t.x, t.y);
    // Above the cell's middle row: that row of an even column's hex belongs
    // to its odd neighbour in the hit test.
    const QPoint centre(o.x + 36, o.y + 30);
    if (!visible.contains(centre)) continue;
    const QPoint w = MapImage->mapTo(this, centre);
    std::printf("ORYN_E2E unit %d hex %d %d at %d %d\n", u, t.x.Value(), t.y.Value(), w.x(), w.y());
    std::fflush(stdout);
    return;
  }
  std::printf("ORYN_E2E no unit in view\n");
  std::fflush(stdout);
}
