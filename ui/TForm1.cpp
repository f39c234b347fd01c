// The main window: builds its controls at their designed places, keeps the
// right column at its distance to the right edge, fits the map view to the
// window and forwards every event to the game core through the guard.
#include "TForm1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "AI.h"
#include "Activity.h"
#include "Combat.h"
#include "E2EProbe.h"
#include "Game.h"
#include "Guard.h"
#include "HallOfFameWindow.h"
#include "HelpWindow.h"
#include "HexMap.h"
#include "Hover.h"
#include "LogWindow.h"
#include "Main.h"
#include "MapView.h"
#include "MapWidget.h"
#include "Options.h"
#include "OverviewWidget.h"
#include "PanelWidgets.h"
#include "Pictures.h"
#include "QtFonts.h"
#include "SaveGame.h"
#include "Story.h"
#include "StoryChart.h"
#include "TForm2.h"
#include "TForm3.h"
#include "UTroops.h"

namespace {

// The panes' colour: the classic gradient-active-caption blue.
const QColor kPaneColour(185, 209, 234);

// The information and message panes: the game alone writes them, so they take
// no typing and show no caret (their text can still be selected and copied).
QPlainTextEdit* MakePane(QWidget* parent) {
  auto* p = new QPlainTextEdit(parent);
  p->setReadOnly(true);
  p->setTextInteractionFlags(Qt::TextSelectableByMouse);
  p->setFocusPolicy(Qt::NoFocus);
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

// The window's side of the production panel's kinds (the core's ProdKinds
// holds names, prices and faces): the tops of marker and button in the
// panel, the label's lines under the name and price, with {hp}, {at}, {mv}
// and {range} standing for the unit type's figures, and the button's handler.
// The lines keep the game's own spacing, which differs from kind to kind.
struct ProdKindLayout {
  int markerTop;
  int buttonTop;
  const char* figures;
  void (*click)();
};
const ProdKindLayout kProdKinds[ProdKindCount] = {
    {10, 12, "HP: {hp}   AT: {at}    MV: {mv}\n ", Pro1Click},
    {80, 84, "HP: {hp}  AT: {at}    MV:{mv}\nRange: {range} ", Pro2Click},
    {154, 157, "HP: {hp}  AT: {at}    MV: {mv}", Pro3Click},
    {226, 229, "HP: {hp}  AT: {at}    MV: {mv}", Pro4Click},
    {298, 301, "HP: {hp}  AT: {at}    MV: {mv}\nRepair Buildings\nProduce 5 Gold per Turn",
     Pro5Click},
};

// "Pikemen  60 Gold" and the kind's figures from the unit table.
QString ProdLabel(const TProdKind& kind, const char* figures) {
  const TUnitType& type = UnitTypes[kind.UnitType];
  return QString("%1  %2 Gold\n").arg(type.Name).arg(kind.Price) +
         QString(figures)
             .replace("{hp}", QString::number(type.MaxHp))
             .replace("{at}", QString::number(type.Att))
             .replace("{mv}", QString::number(type.MoveRate))
             .replace("{range}", QString::number(type.Range));
}

constexpr int kMarkerLeft = 23, kButtonLeft = 25, kLabelLeft = 112;
constexpr QSize kMarkerSize(66, 68), kButtonSize(60, 60);
const QColor kMarkerColour(255, 0, 0);
// The width of the right column's panes.
constexpr int kPaneWidth = 281;
// The designed tops and feet of the column's lower parts.
constexpr int kDesignTurnTop = 477, kDesignUndoTop = 524, kDesignUndoBottom = 552;
constexpr int kProdPanelHeight = 518, kProdMemoHeight = 85, kButton1Top = 463;

// The height a plain text box needs to show its text whole, with no scroll
// bar: laid out as the box lays it out, word-wrapped at its width, line under
// line; the box wants a margin above and below and one pixel more.
int TextHeight(const QPlainTextEdit* box) {
  const qreal margin = box->document()->documentMargin();
  const qreal width = box->width() - 2 * box->frameWidth() - 2 * margin;
  QTextOption option;
  option.setWrapMode(box->wordWrapMode());
  qreal height = 0;
  for (const QString& paragraph : box->toPlainText().split('\n')) {
    QTextLayout layout(paragraph, box->font());
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLeadingIncluded(true);
      line.setLineWidth(width);
      height += line.height();
    }
    layout.endLayout();
  }
  return static_cast<int>(std::ceil(height + 2 * margin)) + 1 + 2 * box->frameWidth();
}

// How long after the map's first frame the sound player starts.
constexpr int kSoundPlayerDelayMs = 300;

// The keys of the main window's buttons and of the options dialog's file
// buttons; each presses its button, so it runs the same handler. The zoom
// keys have no button.
enum class KeyTarget {
  EndTurn,
  NextUnit,
  PrevUnit,
  Undo,
  Help,
  Log,
  ZoomOut,
  ZoomIn,
  Save,
  Load,
  New
};
struct KeyBinding {
  int key;
  Qt::KeyboardModifiers mods;
  KeyTarget target;
  bool inHelp = true;  // a twin of a listed key the keyboard sends instead is not
};
const KeyBinding kKeys[] = {
    {Qt::Key_Return, Qt::NoModifier, KeyTarget::EndTurn},
    {Qt::Key_Enter, Qt::NoModifier, KeyTarget::EndTurn},
    {Qt::Key_E, Qt::NoModifier, KeyTarget::EndTurn},
    {Qt::Key_Tab, Qt::NoModifier, KeyTarget::NextUnit},
    {Qt::Key_N, Qt::NoModifier, KeyTarget::NextUnit},
    {Qt::Key_Backtab, Qt::ShiftModifier, KeyTarget::PrevUnit, false},
    {Qt::Key_Tab, Qt::ShiftModifier, KeyTarget::PrevUnit},
    {Qt::Key_P, Qt::NoModifier, KeyTarget::PrevUnit},
    {Qt::Key_Z, Qt::ControlModifier, KeyTarget::Undo},
    {Qt::Key_F1, Qt::NoModifier, KeyTarget::Help},
    {Qt::Key_L, Qt::NoModifier, KeyTarget::Log},
    {Qt::Key_Minus, Qt::ControlModifier, KeyTarget::ZoomOut},
    {Qt::Key_Plus, Qt::ControlModifier, KeyTarget::ZoomIn},
    {Qt::Key_Equal, Qt::ControlModifier, KeyTarget::ZoomIn},
    // Plus is Shift and = on many keyboards.
    {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, KeyTarget::ZoomIn, false},
    {Qt::Key_S, Qt::ControlModifier, KeyTarget::Save},
    {Qt::Key_O, Qt::ControlModifier, KeyTarget::Load},
    {Qt::Key_N, Qt::ControlModifier, KeyTarget::New},
};

bool IsFileKey(KeyTarget t) { return t >= KeyTarget::Save; }
bool IsZoomKey(KeyTarget t) { return t == KeyTarget::ZoomOut || t == KeyTarget::ZoomIn; }

// What each key does, for the help, in the order of KeyTarget.
const char* const kKeyDoes[] = {
    "End Turn",
    "select the next unit that can still move",
    "select the previous unit that can still move",
    "take back the last move",
    "this help",
    "the message log: every message of the game with its turn",
    "show more of the map, smaller: 75 and 50 percent (also Ctrl with the wheel)",
    "show the map larger again, up to its full size",
    "save the game",
    "load a game",
    "start a new game",
};

// The keys as the help lists them: each order's keys on one row, then the
// keys the window reads itself.
std::vector<THelpKey> HelpKeys() {
  std::vector<THelpKey> keys;
  for (int t = 0; t < static_cast<int>(std::size(kKeyDoes)); ++t) {
    QStringList names;
    for (const KeyBinding& k : kKeys)
      if (static_cast<int>(k.target) == t && k.inHelp)
        names << QKeySequence(k.key | k.mods).toString(QKeySequence::NativeText);
    keys.push_back({names.join(", ").toStdString(), kKeyDoes[t]});
  }
  keys.push_back({"Escape",
                  "drop the armed spell, else let go of the selected unit; while the "
                  "undead act, skip their pauses"});
  keys.push_back({"Space", "while the undead act, skip their pauses"});
  return keys;
}

Order KeyOrder(KeyTarget t) {
  switch (t) {
    case KeyTarget::EndTurn:
      return Order::EndTurn;
    case KeyTarget::NextUnit:
    case KeyTarget::PrevUnit:
      return Order::UnitButton;
    case KeyTarget::Undo:
      return Order::Undo;
    case KeyTarget::Help:
      return Order::Help;
    case KeyTarget::Log:
      return Order::MessageLog;
    case KeyTarget::ZoomOut:
    case KeyTarget::ZoomIn:
      return Order::Zoom;
    case KeyTarget::Save:
      return Order::Save;
    case KeyTarget::Load:
      return Order::Load;
    case KeyTarget::New:
      return Order::NewGame;
  }
  return Order::Count;
}

// In the dialogs only the file keys are the game's: the rest (Return, Tab,
// Escape, letters) are the dialog's own.
bool IsGameKey(int key, Qt::KeyboardModifiers mods, bool fileKeysOnly) {
  mods &= ~Qt::KeypadModifier;
  if (key == Qt::Key_Escape && mods == Qt::NoModifier) return !fileKeysOnly;
  for (const KeyBinding& k : kKeys)
    if (k.key == key && k.mods == mods && (!fileKeysOnly || IsFileKey(k.target))) return true;
  return false;
}

}  // namespace

template <typename W>
W* TForm1::Place(W* w, const QString& name, int x, int y, int width, int height, bool right) {
  w->setObjectName(name);
  w->setGeometry(x, y, width, height);
  plat_->RegisterControl(name, w);
  if (right) {
    // Kept at its designed distance from the right edge, from now on.
    anchors_.push_back({w, kDesignWidth - x});
    w->move(this->width() - anchors_.back().fromRight, y);
  }
  return w;
}

TForm1::TForm1() : plat_(std::make_unique<QtPlatform>()) {
  SetPlatform(plat_.get());
  SetUpWindow();
  MakeTopRow();
  MakeMapView();
  MakePanes();
  MakeSpellPanel();
  MakeTurnButtons();
  MakeProdPanel();  // last of the column, so that it lies in front of it
  MakeDialogs();
  MakeHelpAndLog();
  MakeOverview();
  MakeTimers();
  FitTurnDisplay();
  RefreshHoverAfterOrders();
  // The wheel and the game's keys are the window's wherever the pointer or
  // the focus is; the spell buttons' enter and leave events are read here too.
  qApp->installEventFilter(this);
}

TForm1::~TForm1() {
  WatchStory({});
  qApp->removeEventFilter(this);
  Timer1->stop();
  Timer2->stop();
  SetPlatform(nullptr);
}

void TForm1::SetUpWindow() {
  setObjectName("Form1");
  setWindowTitle("Oryn V1.0");
  setMinimumSize(800, 600);
  resize(kDesignWidth, kDesignHeight);
  setFont(UiFont(11));
  if (const QImage icon = QtPlatform::PackedPicture(":/pictures/icon64.pix", 64); !icon.isNull())
    setWindowIcon(QIcon(QPixmap::fromImage(icon)));
  if (const QImage cursor = QtPlatform::PackedPicture(":/pictures/MyCursor.pix", 32);
      !cursor.isNull())
    plat_->RegisterCursor(crMyCursor, QCursor(QPixmap::fromImage(cursor), 1, 1));
  plat_->SetDialogParent(this);
  plat_->RegisterControl("Form1", this);
}

// Options, the turn line and, while the undead act, their progress and Skip.
void TForm1::MakeTopRow() {
  BtnOptions = Place(MakeButton(this, "Options", 11), "BtnOptions", 8, 9, 97, 25, false);
  connect(BtnOptions, &QPushButton::clicked, this, [this] {
    if (MayRun(Order::Options)) OpenOptions();
  });

  TurnDisplay = Place(new QLineEdit(this), "TurnDisplay", 127, 8, kTurnDisplayWidth, 19, false);
  TurnDisplay->setFrame(false);
  TurnDisplay->setReadOnly(true);
  TurnDisplay->setFocusPolicy(Qt::NoFocus);
  TurnDisplay->setFont(UiFont(16, true));
  TurnDisplay->setTextMargins(0, 0, 0, 0);
  QPalette pal = TurnDisplay->palette();
  pal.setColor(QPalette::Base, pal.color(QPalette::Button));
  TurnDisplay->setPalette(pal);
  connect(TurnDisplay, &QLineEdit::textChanged, this, [this] { FitTurnDisplay(); });

  // How far the undead's turn has come, and the player's way to skip its
  // pauses: shown only while the undead act.
  UndeadProgress = Place(new QLabel(this), "UndeadProgress", 0, 8, 260, 19, false);
  UndeadProgress->setFont(UiFont(16, true));
  // As wide as the longest line the undead's turn writes.
  UndeadProgress->resize(std::min(kPaneWidth, UndeadProgress->fontMetrics().horizontalAdvance(
                                                  "Undead second march: 999 of 999")),
                         UndeadProgress->height());
  UndeadProgress->setTextFormat(Qt::PlainText);
  UndeadProgress->hide();
  BtnSkip = Place(MakeButton(this, "Skip", 11), "BtnSkip", 0, 6, 70, 25, false);
  BtnSkip->setToolTip("Skip the undead's pauses (Space)");
  BtnSkip->setFocusPolicy(Qt::NoFocus);
  BtnSkip->hide();
  connect(BtnSkip, &QPushButton::clicked, this, [] { Guarded([] { SkipUndeadTurn(); }); });
}

// The scrolling map and, under it, the hover line: a label of its own, so a
// pointer move never redraws the map.
void TForm1::MakeMapView() {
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
    MyNewResize();  // a map shown smaller may need a smaller view
  };
  plat_->onZoomed = [this] { ShowZoom(); };
  MapImage->onPress = [this](MouseButton b, int x, int y) {
    Guarded([&] { MapImageMouseDown(b, x, y); });
    // The press may have changed what the hex shows, or (pumping events while
    // it ran) scrolled another hex under the pointer.
    RefreshHover();
  };
  MapImage->onDoubleClick = [] { Guarded([] { MapImageDblClick(); }); };
  MapImage->onHover = [this](int x, int y) { UpdateHover(x, y); };

  HoverInfo = new QLabel(this);
  HoverInfo->setObjectName("HoverInfo");
  HoverInfo->setTextFormat(Qt::PlainText);
  HoverInfo->setFont(UiFont(13));
  ZoomInfo = new QLabel(this);
  ZoomInfo->setObjectName("ZoomInfo");
  ZoomInfo->setFont(UiFont(11));
  ZoomInfo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ZoomInfo->setToolTip("Ctrl+plus or Ctrl with the wheel shows the map larger");
  ZoomInfo->hide();
}

void TForm1::MakePanes() {
  UnitInfo = Place(MakePane(this), "UnitInfo", 883, 0, kPaneWidth, 194, true);
  Memo1 = Place(MakePane(this), "Memo1", 883, 200, kPaneWidth, 113, true);
}

// The spell panel: four spell buttons, each in a red rectangle a little
// larger than itself that shows as a red border while its spell is armed.
// As wide as the panes above it, so that it stays inside the column.
void TForm1::MakeSpellPanel() {
  PanSpell = Place(MakePanel(this), "PanSpell", 883, 319, 281, 80, true);
  PanSpell->hide();
  static const struct {
    const char *frame, *button;
    int frameX, buttonX, buttonY, icon;
  } kSlots[5] = {{},
                 {"SRed1", "BtnSpell1", 8, 10, 8, IconPic::ShadowBolt},
                 {"SRed2", "BtnSpell2", 74, 77, 7, IconPic::Teleport},
                 {"SRed3", "BtnSpell3", 142, 143, 8, IconPic::RainOfFire},
                 {"SRed4", "BtnSpell4", 208, 209, 8, IconPic::SummonDemon}};
  SRed[0] = nullptr;
  BtnSpell[0] = nullptr;
  for (int n = 1; n <= 4; ++n) {
    const auto& s = kSlots[n];
    auto* red = new QFrame(PanSpell);
    red->setObjectName(s.frame);
    red->setGeometry(s.frameX, 5, 66, 68);
    QPalette pal = red->palette();
    pal.setColor(QPalette::Window, Qt::red);
    red->setPalette(pal);
    red->setAutoFillBackground(true);
    // Only the ring around the button belongs to the frame: showing a frame
    // brings it to the front, and its middle must neither cover the button's
    // face nor take its presses.
    const QRect face(s.buttonX - s.frameX, s.buttonY - 5, 60, 60);
    red->setMask(QRegion(red->rect()) - QRegion(face));
    red->hide();
    plat_->RegisterControl(s.frame, red);
    SRed[n] = red;

    auto* b = new QPushButton(PanSpell);
    b->setObjectName(s.button);
    b->setGeometry(s.buttonX, s.buttonY, 60, 60);
    b->setFocusPolicy(Qt::NoFocus);
    plat_->RegisterControl(s.button, b);
    plat_->SetButtonIcon(s.button, s.icon);
    connect(b, &QPushButton::clicked, this, [n] { Guarded([n] { BtnSpellClick(n); }); });
    BtnSpell[n] = b;
  }
}

void TForm1::MakeTurnButtons() {
  BtnPrevUnit = Place(MakeButton(this, "<-", 19), "BtnPrevUnit", 883, kDesignTurnTop, 82, 41, true);
  BtnEndTurn =
      Place(MakeButton(this, "End Turn", 19), "BtnEndTurn", 971, kDesignTurnTop, 106, 41, true);
  BtnNextUnit =
      Place(MakeButton(this, "->", 19), "BtnNextUnit", 1083, kDesignTurnTop, 81, 41, true);
  connect(BtnPrevUnit, &QPushButton::clicked, this, [] { Guarded([] { BtnPrevUnitClick(); }); });
  connect(BtnEndTurn, &QPushButton::clicked, this, [] { Guarded([] { BtnEndTurnClick(); }); });
  connect(BtnNextUnit, &QPushButton::clicked, this, [] { Guarded([] { BtnNextUnitClick(); }); });
  BtnPrevUnit->setToolTip("Previous unit (Shift+Tab or P)");
  BtnEndTurn->setToolTip("End Turn (Return or E)");
  BtnNextUnit->setToolTip("Next unit (Tab or N)");
  // Under the turn buttons, greyed while there is no move to take back.
  BtnUndo = Place(MakeButton(this, "Undo", 13), "BtnUndo", 883, kDesignUndoTop, 82,
                  kDesignUndoBottom - kDesignUndoTop, true);
  connect(BtnUndo, &QPushButton::clicked, this, [] { Guarded([] { BtnUndoClick(); }); });
  BtnUndo->setToolTip("Take back the last move (Ctrl+Z)");
  BtnUndo->setEnabled(false);
}

// The production panel over the right column, hidden until the phase opens:
// each kind's marker made before its button so that it lies behind it.
void TForm1::MakeProdPanel() {
  PanProd = Place(MakePanel(this), "PanProd", 873, 0, 291, kProdPanelHeight, true);
  PanProd->hide();
  for (int k = 0; k < ProdKindCount; ++k) {
    const ProdKindLayout& kind = kProdKinds[k];
    const TProdKind& core = ProdKinds[k + 1];
    Red[k] = Place(new MarkerRect(PanProd, kMarkerColour), core.Marker, kMarkerLeft, kind.markerTop,
                   kMarkerSize.width(), kMarkerSize.height(), false);
    Red[k]->hide();
    Pro[k] = Place(new IconButton(PanProd), core.Button, kButtonLeft, kind.buttonTop,
                   kButtonSize.width(), kButtonSize.height(), false);
    Pro[k]->setIconSize(kButtonSize);
    plat_->SetButtonIcon(core.Button, core.Icon);
    Pro[k]->SetPressedFace(plat_->IconPixmap(IconPic::Pressed));
    Red[k]->SetFramed(Pro[k]);
    connect(Pro[k], &QAbstractButton::clicked, this, [click = kind.click] { Guarded(click); });
    Lab[k] = Place(new QLabel(PanProd), core.Label, kLabelLeft, kind.buttonTop, 0, 0, false);
    Lab[k]->setTextFormat(Qt::PlainText);
    Lab[k]->setFont(UiFont(13, true));
    Lab[k]->setText(ProdLabel(core, kind.figures));
    Lab[k]->adjustSize();  // as the text needs
  }
  ProdMemo = Place(MakePane(PanProd), "ProdMemo", 2, 372, 287, kProdMemoHeight, false);
  ProdMemo->setReadOnly(true);  // nothing writes to it, and nothing typed is read
  ProdMemo->setTextInteractionFlags(Qt::NoTextInteraction);
  ProdMemo->setFocusPolicy(Qt::NoFocus);
  ProdMemo->setPalette(palette());  // a plain text box, not one of the blue panes
  connect(ProdMemo, &QPlainTextEdit::textChanged, this, [this] { PlaceColumn(); });
  // Where the buttons would be, when the gold buys none of them.
  LabNoUnit =
      Place(new QLabel(PanProd), "LabNoUnit", kButtonLeft, kProdKinds[0].buttonTop, 250, 60, false);
  LabNoUnit->setTextFormat(Qt::PlainText);
  LabNoUnit->setFont(UiFont(13, true));
  LabNoUnit->setWordWrap(true);
  LabNoUnit->hide();
  // The game writes the phase's instruction and refusals into the panes the
  // panel covers; while it is shown its own text box repeats them, so the
  // player sees why a placement was refused.
  for (QPlainTextEdit* pane : {Memo1, UnitInfo})
    connect(pane, &QPlainTextEdit::textChanged, this, [this, pane] {
      if (PanProd->isVisible() && (pane == Memo1 || !pane->toPlainText().isEmpty()))
        ProdMemo->setPlainText(pane->toPlainText());
    });
  Button1 = MakeButton(PanProd, "End Production Phase", 19);
  Button1->setObjectName("Button1");
  Button1->setGeometry(16, kButton1Top, 265, 41);
  connect(Button1, &QPushButton::clicked, this, [] { Guarded([] { Button1Click(); }); });
}

void TForm1::MakeDialogs() {
  Form3 = new TForm3(this, *plat_);
  Form2 = new TForm2(this, *plat_);
  Fame = new HallOfFameWindow(this, *plat_);
  Form3->Button2->setToolTip("Save Game (Ctrl+S)");
  Form3->Button3->setToolTip("Load Game (Ctrl+O)");
  Form3->Button4->setToolTip("New Game (Ctrl+N)");
  Form3->Button1->setToolTip("Close (Escape)");
  // Escape closes the dialog as its Close button does.
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), Form3);
  connect(close, &QShortcut::activated, Form3->Button1, &QPushButton::click);
  // Both charts follow the story while they show, the options dialog's also
  // through an End Turn or a load with it open.
  // The statistics beside the options chart follow with it, unless the dialog
  // is telling how a save or a load went.
  WatchStory([this] {
    Form2->Story->Refresh();
    Form3->Story->Refresh();
    if (Form3->isVisible() && Form3->OptMemo->toPlainText().startsWith("Turn Number:"))
      Guarded([this] { plat_->SetText("OptMemo", StatisticsText()); });
  });
}

// Help and Log stand in the top row after the turn line (FitTurnDisplay
// places them); their windows show without waiting, so they may open while
// an order runs, the undead's turn among them.
void TForm1::MakeHelpAndLog() {
  BtnHelp = Place(MakeButton(this, "Help", 11), "BtnHelp", 0, 9, 60, 25, false);
  BtnLog = Place(MakeButton(this, "Log", 11), "BtnLog", 0, 9, 60, 25, false);
  BtnHelp->setToolTip("Help: controls, units, terrain, buildings, spells (F1)");
  BtnLog->setToolTip("Message log: every message with its turn (L)");
  for (QPushButton* b : {BtnHelp, BtnLog}) b->setFocusPolicy(Qt::NoFocus);
  Help = new HelpWindow(this, HelpKeys());
  Log = new LogWindow(this);
  connect(BtnHelp, &QPushButton::clicked, this, [this] {
    if (MayRun(Order::Help)) Help->Open();
  });
  connect(BtnLog, &QPushButton::clicked, this, [this] {
    if (MayRun(Order::MessageLog)) Log->Open();
  });
}

// The overview takes the column under the turn buttons, and follows every
// present of the map and every move of the view.
void TForm1::MakeOverview() {
  Overview = new OverviewWidget(this);
  Overview->setObjectName("Overview");
  Overview->onPress = [this](int x, int y) {
    Guarded([&] { OverviewPress(Overview->Picture(), x, y); });
  };
  plat_->onPresented = [this] {
    if (Overview->isVisible()) Overview->Refresh();
  };
  for (QScrollBar* bar : {ScrollBox1->horizontalScrollBar(), ScrollBox1->verticalScrollBar()})
    connect(bar, &QScrollBar::valueChanged, Overview, qOverload<>(&QWidget::update));
  PlaceColumn();
}

// The column under the spell panel. The turn buttons and Undo keep their
// designed place where the overview beneath them still shows the map at a
// useful size; in a shorter window they rise towards the spell panel (or the
// undead's progress, when that stands in the column). The overview takes
// what is left down to the window's foot, below the production panel's place
// so that the panel never covers it; where that is too little for a picture
// it stands aside.
void TForm1::PlaceColumn() {
  constexpr int kGap = 8, kUsefulHexPx = 3, kMinHexPx = 2;
  const QWidget* above = PanSpell;
  if (UndeadProgress->x() >= UnitInfo->x()) above = BtnSkip;  // in the column
  const int highest = above->geometry().bottom() + 1 + 6;
  const int block = kDesignUndoBottom - kDesignTurnTop;
  const int wanted = height() - kGap - OverviewHeight(kUsefulHexPx) - kGap - block;
  const int top = std::max(highest, std::min(wanted, kDesignTurnTop));
  for (QWidget* b : {BtnPrevUnit, BtnEndTurn, BtnNextUnit}) b->move(b->x(), top);
  BtnUndo->move(BtnUndo->x(), top + kDesignUndoTop - kDesignTurnTop);
  FitProdMemo();

  const int overviewTop =
      std::max(BtnUndo->geometry().bottom(), PanProd->geometry().bottom()) + 1 + kGap;
  const QRect room(UnitInfo->x(), overviewTop, kPaneWidth, height() - overviewTop - kGap);
  const int px = OverviewHexPx(room.width(), room.height());
  Overview->setVisible(px >= kMinHexPx);
  // Only as tall as the picture: the rest of the column stays the window's.
  Overview->setGeometry(room.x(), room.y(), room.width(), std::max(OverviewHeight(px), 1));
  PlaceHoverLine();  // the overview may have come down to it, or left it
}

// The panel's text box is as tall as its text, so that the turn's summary
// under the phase's instruction reads whole; the button and the panel's foot
// follow it down, as far as the window allows. A panel that comes down to
// Undo covers it whole (Undo takes nothing back in the phase).
void TForm1::FitProdMemo() {
  constexpr int kGap = 8;
  int foot = kProdPanelHeight + std::max(0, TextHeight(ProdMemo) - kProdMemoHeight);
  const QRect undo = BtnUndo->geometry();
  if (foot > undo.top()) foot = std::max(foot, undo.bottom() + 1);
  foot = std::max(kProdPanelHeight, std::min(foot, height() - kGap));
  const int grow = foot - kProdPanelHeight;
  ProdMemo->resize(ProdMemo->width(), kProdMemoHeight + grow);
  Button1->move(Button1->x(), kButton1Top + grow);
  PanProd->resize(PanProd->width(), foot);
}

void TForm1::MakeTimers() {
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, [] { Guarded([] { Timer1Timer(); }); });
  Timer2 = new QTimer(this);
  Timer2->setObjectName("Timer2");
  Timer2->setInterval(15);
  Timer2->setTimerType(Qt::PreciseTimer);
  connect(Timer2, &QTimer::timeout, this, [] { Guarded([] { Timer2Timer(); }); });
}

// Orders that change what the hex under the pointer shows, or scroll another
// hex under it (a load or a new game puts another game there), refresh the
// hover line after they have run; so does moving the map by its scroll bars.
void TForm1::RefreshHoverAfterOrders() {
  QList<QAbstractButton*> orders = {BtnPrevUnit,    BtnEndTurn,     BtnNextUnit,
                                    BtnUndo,        BtnSkip,        Button1,
                                    Form3->Button3, Form3->Button4, Form2->Button1};
  for (int n = 1; n <= 4; ++n) orders << BtnSpell[n];
  for (IconButton* b : Pro) orders << b;
  for (QAbstractButton* b : orders)
    connect(b, &QAbstractButton::clicked, this, [this] { RefreshHover(); });
  for (QScrollBar* bar : {ScrollBox1->horizontalScrollBar(), ScrollBox1->verticalScrollBar()})
    connect(bar, &QScrollBar::valueChanged, this, [this] { RefreshHover(); });
}

void TForm1::StartUp(const StartOptions& options) {
  setWindowState(windowState() | Qt::WindowMaximized);
  if (options.difficulty) NewGameDifficulty = *options.difficulty;
  Guarded([&] { FormCreate(options.seed); });
  Form3->FormCreate();
  if (!options.gameFile.isEmpty()) LoadStartGame(options.gameFile);
  Timer1->start();
  Timer2->start();
  E2EProbe::Watch(*this);
}

// The turn line is written whole: the field widens when a long game's numbers
// would not fit the designed width, and always shows the line from its start.
void TForm1::FitTurnDisplay() {
  const int needed = TurnDisplay->fontMetrics().horizontalAdvance(TurnDisplay->text()) + 4;
  TurnDisplay->resize(std::max(kTurnDisplayWidth, needed), TurnDisplay->height());
  TurnDisplay->setCursorPosition(0);
  PlaceUndeadProgress();
  PlaceColumn();  // the progress may have gone into the column, or left it
}

// The undead's progress and Skip follow the turn line; where the window is
// too narrow for them there (a small window, a large scale factor), they go
// into the right column between the spell panel and the turn buttons, so that
// they never lie over a pane or a button.
void TForm1::PlaceUndeadProgress() {
  BtnHelp->move(TurnDisplay->x() + TurnDisplay->width() + 12, BtnHelp->y());
  BtnLog->move(BtnHelp->x() + BtnHelp->width() + 6, BtnLog->y());
  const int right = BtnLog->x() + BtnLog->width() + 12;
  const int columnLeft = PanProd->x() - 8;
  if (right + UndeadProgress->width() + 8 + BtnSkip->width() <= columnLeft) {
    UndeadProgress->move(right, 8);
    BtnSkip->move(right + UndeadProgress->width() + 8, 6);
    return;
  }
  const int top = PanSpell->y() + PanSpell->height() + 6;
  UndeadProgress->move(UnitInfo->x(), top);
  BtnSkip->move(UnitInfo->x(), top + UndeadProgress->height() + 6);
}

// A saved game named on the command line replaces the new game. A bad one is
// reported in the options dialog, shown so the player sees why, and the new
// game goes on.
void TForm1::LoadStartGame(const QString& file) {
  const std::string path = QFileInfo(file).absoluteFilePath().toStdString();
  bool loaded = false;
  Guarded([&] { loaded = LoadGame(path); });
  // After the main window is up, so that the dialog centres on it.
  if (!loaded) QTimer::singleShot(0, this, [this] { plat_->ShowWindow("Form3"); });
}

// Opening the dialog shows the statistics of the game as it stands; the
// dialog's text area keeps what it shows (a result of Save or Load) while it
// stays open.
void TForm1::OpenOptions() {
  if (Form3->isHidden()) Guarded([this] { plat_->SetText("OptMemo", StatisticsText()); });
  plat_->ShowWindow("Form3");
}

// At a zoom, the line is placed anew: the zoom's label makes way for a long line.
void TForm1::ShowHover(const QString& text) {
  if (text == HoverInfo->text()) return;
  HoverInfo->setText(text);
  if (plat_->ZoomNow() != 100) PlaceHoverLine();
}

// The hex under the pointer (the hit test's answer, without moving the
// game's own cursor hex) and what it holds.
void TForm1::UpdateHover(int x, int y) {
  Guarded([&] {
    const THexNum kept = HexCurs;
    const THexNum h = MouseHex(x, y);
    HexCurs = kept;
    ShowHover(QString::fromStdString(HoverText(h.x, h.y)));
  });
}

// The hover line anew, by the same rule as a pointer move, for whatever is
// now under the pointer; empty when the map is not what the pointer is over.
void TForm1::RefreshHover() {
  if (!isVisible()) {  // asks the window system nothing before the window shows
    ShowHover({});
    return;
  }
  const QPoint global = QCursor::pos();
  if (QApplication::widgetAt(global) != MapImage) {
    ShowHover({});
    return;
  }
  const QPoint p = MapImage->ToMap(MapImage->mapFromGlobal(global));
  UpdateHover(p.x(), p.y());
}

void TForm1::resizeEvent(QResizeEvent* event) {
  HoldSmallestSize(event->size());
  // The size the window has now: under a window manager a resize event can
  // still carry the size asked for before the manager maximised the window.
  const int w = width();
  for (const Anchor& a : anchors_) a.w->move(w - a.fromRight, a.w->y());
  PlaceUndeadProgress();
  MyNewResize();
  PlaceColumn();
  RefreshHover();  // the map may have moved under a still pointer
  QWidget::resizeEvent(event);
}

// Without a window manager nothing holds the window to its smallest size, and
// the turn buttons would be cut off: a size below it from the window system is
// answered by asking for the smallest size back. A few times in a row at most,
// so as not to fight a window manager that insists on its own size.
void TForm1::HoldSmallestSize(const QSize& given) {
  constexpr int kMostAsks = 3;
  if (given == given.expandedTo(minimumSize())) {
    smallAsks_ = 0;
    return;
  }
  if (!isWindow() || smallAsks_ >= kMostAsks) return;
  ++smallAsks_;
  QTimer::singleShot(0, this, [this] {
    const QSize least = size().expandedTo(minimumSize());
    if (least != size()) resize(least);
  });
}

// The smallest size is of the outer window: take the frame off the client's.
void TForm1::showEvent(QShowEvent* event) {
  const QSize frame = frameGeometry().size() - size();
  if (minimumSize() != QSize(800, 600) - frame) setMinimumSize(QSize(800, 600) - frame);
  QWidget::showEvent(event);
}

QRect TForm1::NormalGeometry(const QRect& available) {
  // Room around the client for a window manager's title bar and borders.
  constexpr QSize kFrameRoom(16, 48);
  const QSize size = QSize(kDesignWidth, kDesignHeight)
                         .boundedTo(available.size() - kFrameRoom)
                         .expandedTo(QSize(800, 600));
  QRect r(QPoint(0, 0), size);
  r.moveCenter(available.center());
  // A screen smaller than the smallest window: its top left stays on screen.
  r.moveTopLeft(QPoint(std::max(r.left(), available.left()), std::max(r.top(), available.top())));
  return r;
}

void TForm1::ShowAtStart() {
  const QScreen* screen = this->screen();
  if (!screen) {
    showMaximized();
    return;
  }
  const QRect available = screen->availableGeometry();
  setGeometry(NormalGeometry(available));
  showMaximized();
  // Without a window manager (a bare X server) nobody maximises the window
  // and it has no frame: it then takes the whole screen, as it would have.
  constexpr int kWindowManagerWaitMs = 500;
  QTimer::singleShot(kWindowManagerWaitMs, this, [this, available] {
    if (frameGeometry().size() == size() && size() != available.size()) setGeometry(available);
  });
}

// The map view takes the client area left of the right column and above the
// hover line: the client's size, not the outer frame's, so that under a window
// manager the title bar does not push the hover line off the bottom.
void TForm1::MyNewResize() {
  const QSize client = size();
  const int lineHeight = HoverInfo->fontMetrics().height() + 4;
  // Room under the view for the hover line and a small margin below it.
  const int room = client.height() - ScrollBox1->y() - 3 - lineHeight - 4;
  ScrollBox1->resize(std::min(MapImage->width() + 30, client.width() - 350),
                     std::min({MapImage->height() + 30, client.height() - 80, room}));
  PlaceHoverLine();
  update();
}

// Under the map, and on to the window's right edge where nothing of the right
// column comes down that far: a cast's preview that names every unit struck
// is longer than the map is wide.
void TForm1::PlaceHoverLine() {
  QRect line(ScrollBox1->x() + 4, ScrollBox1->geometry().bottom() + 3, ScrollBox1->width() - 8,
             HoverInfo->fontMetrics().height() + 4);
  QRect wide = line;
  wide.setRight(width() - 8);
  const auto inTheWay = [&](const QWidget* w) {
    return w != HoverInfo && w != ZoomInfo && w != ScrollBox1 && !w->isWindow() &&
           w->geometry().intersects(wide);
  };
  const QList<QWidget*> parts = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  if (std::none_of(parts.begin(), parts.end(), inTheWay)) line = wide;
  // The zoom, when not full size, at the line's right end; it makes way for
  // a hover line that needs the whole width.
  const int textWidth = HoverInfo->fontMetrics().horizontalAdvance(HoverInfo->text());
  const int labelWidth = ZoomInfo->fontMetrics().horizontalAdvance(ZoomInfo->text()) + 12;
  const bool zoomShown = plat_->ZoomNow() != 100 && textWidth <= line.width() - labelWidth;
  ZoomInfo->setVisible(zoomShown);
  const int zoomWidth = zoomShown ? labelWidth : 0;
  HoverInfo->setGeometry(line.adjusted(0, 0, -zoomWidth, 0));
  ZoomInfo->setGeometry(HoverInfo->geometry().right() + 1, line.y(), zoomWidth, line.height());
}

bool TForm1::FormMouseWheel(const QPoint& globalPos, int delta) {
  const QPoint p = ScrollBox1->mapFromGlobal(globalPos);
  if (!ScrollBox1->viewport()->geometry().contains(p)) return false;
  for (int i = 0; i < QApplication::wheelScrollLines(); ++i) plat_->ScrollLine(delta > 0);
  return true;
}

// A wheel's notch is 120; finer wheels and touch pads send parts of one,
// which add up to a step.
bool TForm1::ZoomWheel(const QPoint& globalPos, int delta) {
  const QWidget* vp = ScrollBox1->viewport();
  const QPoint anchor = vp->mapFromGlobal(globalPos);
  if (!vp->rect().contains(anchor)) return false;
  constexpr int kNotch = 120;
  zoomWheel_ += delta;
  for (; zoomWheel_ >= kNotch; zoomWheel_ -= kNotch) ZoomMap(-1, anchor);
  for (; zoomWheel_ <= -kNotch; zoomWheel_ += kNotch) ZoomMap(1, anchor);
  return true;
}

// Only shows: the game goes on in map pixels.
void TForm1::ZoomMap(int outward, std::optional<QPoint> pointer) {
  if (MayRun(Order::Zoom)) plat_->StepZoom(outward, pointer);
}

// The overview's frame and the hover line follow what is now shown.
void TForm1::ShowZoom() {
  const int zoom = plat_->ZoomNow();
  ZoomInfo->setText(QString("Map at %1%").arg(zoom));
  MyNewResize();  // places the hover line, and shows the zoom where it fits
  Overview->update();
  RefreshHover();
}

QPushButton* TForm1::KeyButton(int target) {
  switch (static_cast<KeyTarget>(target)) {
    case KeyTarget::Help:
      return BtnHelp;
    case KeyTarget::Log:
      return BtnLog;
    case KeyTarget::EndTurn:
      return BtnEndTurn;
    case KeyTarget::NextUnit:
      return BtnNextUnit;
    case KeyTarget::PrevUnit:
      return BtnPrevUnit;
    case KeyTarget::Undo:
      return BtnUndo;
    case KeyTarget::ZoomOut:
    case KeyTarget::ZoomIn:
      return nullptr;
    case KeyTarget::Save:
      return Form3->Button2;
    case KeyTarget::Load:
      return Form3->Button3;
    case KeyTarget::New:
      return Form3->Button4;
  }
  return nullptr;
}

bool TForm1::KeyPressed(int key, Qt::KeyboardModifiers mods, bool fileKeysOnly) {
  mods &= ~Qt::KeypadModifier;  // the keypad's Enter is Return's twin
  if (!IsGameKey(key, mods, fileKeysOnly)) return false;
  if (key == Qt::Key_Escape && mods == Qt::NoModifier) {
    Guarded([] { KeyEscape(); });
    RefreshHover();
    return true;
  }
  for (const KeyBinding& k : kKeys) {
    if (k.key != key || k.mods != mods) continue;
    // A key does nothing when its order may not run now, or its button on
    // the main window is grey (the unit buttons after a fruitless search).
    if (!MayRun(KeyOrder(k.target))) return true;
    if (IsZoomKey(k.target)) {
      ZoomMap(k.target == KeyTarget::ZoomOut ? 1 : -1);
      return true;
    }
    QPushButton* b = KeyButton(static_cast<int>(k.target));
    const bool file = IsFileKey(k.target);
    if (!file && !b->isEnabled()) return true;
    if (file) {
      // As the player would: Options, then the button; the dialog shows the result.
      if (!BtnOptions->isEnabled() || !MayRun(Order::Options)) return true;
      OpenOptions();
    }
    b->click();
    return true;
  }
  return false;
}

// Closing the window ends the program, but an undead turn under way would
// play on unseen, pauses, sounds and all, for up to a minute: it is finished
// at once instead, silently, so that the program ends with the game saved as
// the next turn starts (the autosave).
void TForm1::closeEvent(QCloseEvent* event) {
  plat_->Silence();
  Guarded([] { SkipUndeadTurn(); });
  QWidget::closeEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (SkipKey(watched, event) || GameKey(watched, event) || Wheel(watched, event)) return true;
  if (watched == PanProd && event->type() == QEvent::Hide) ProdMemo->clear();  // the phase is over
  // Off the map there is no hex under the pointer.
  if (watched == MapImage && event->type() == QEvent::Leave) ShowHover({});
  SpellButtonHover(watched, event);
  StartSoundsAfterFirstFrame(watched, event);
  return QWidget::eventFilter(watched, event);
}

// Space and Escape skip the pauses of the undead's turn wherever the focus is
// in this window; in another (the help, the log, a dialog) they are its own,
// Escape closing it.
bool TForm1::SkipKey(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !MayRun(Order::SkipUndeadTurn)) return false;
  if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Space && key != Qt::Key_Escape) return false;
  Guarded([] { SkipUndeadTurn(); });
  return true;
}

// Keys of this window, before focus moves on Tab or a pane takes them; the
// file keys also from the dialogs, so that they work wherever the focus is.
bool TForm1::GameKey(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  const QWidget* win = static_cast<QWidget*>(watched)->window();
  const bool dialog = win == Form3 || win == Form2;
  if (win != this && !dialog) return false;
  const auto* ke = static_cast<QKeyEvent*>(event);
  // Holding a key down does not end turn after turn.
  if (ke->isAutoRepeat()) return IsGameKey(ke->key(), ke->modifiers(), dialog);
  return KeyPressed(ke->key(), ke->modifiers(), dialog);
}

// The wheel scrolls the map wherever the pointer is over the view; with Ctrl
// it shows the map smaller or larger.
bool TForm1::Wheel(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Wheel || !watched->isWidgetType() ||
      static_cast<QWidget*>(watched)->window() != this)
    return false;
  const auto* we = static_cast<QWheelEvent*>(event);
  const int delta = we->angleDelta().y();
  if (delta == 0 && we->angleDelta().x() != 0) return false;  // a sideways wheel
  if (we->modifiers() & Qt::ControlModifier)
    return ZoomWheel(we->globalPosition().toPoint(), delta);
  return FormMouseWheel(we->globalPosition().toPoint(), delta);
}

void TForm1::SpellButtonHover(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Enter && event->type() != QEvent::Leave) return;
  for (int n = 1; n <= 4; ++n)
    if (watched == BtnSpell[n]) {
      if (event->type() == QEvent::Enter)
        Guarded([n] { BtnSpellMouseEnter(n); });
      else
        Guarded([n] { BtnSpellMouseLeave(n); });
    }
}

// The sound player starts a moment after the map has been drawn once, so
// that neither the first frame nor the first presses wait for it; a sound
// asked for before then starts it at once.
void TForm1::StartSoundsAfterFirstFrame(QObject* watched, QEvent* event) {
  if (soundsQueued_ || watched != MapImage || event->type() != QEvent::Paint) return;
  soundsQueued_ = true;
  QTimer::singleShot(kSoundPlayerDelayMs, this, [this] { plat_->StartSoundPlayer(); });
}
