// The main window: the scrolling map view on the left, the panes, spell panel
// and turn buttons in a column anchored to the right edge, the two timers,
// and the wiring of every event to the game core through the guard.
#pragma once

#include <QVector>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "CommandLine.h"
#include "QtPlatform.h"

class HallOfFameWindow;
class HelpWindow;
class IconButton;
class LogWindow;
class OverviewWidget;
class QAbstractButton;
class MapWidget;
class MarkerRect;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTimer;
class TForm2;
class TForm3;

class TForm1 : public QWidget {
 public:
  // The designed client width: right-anchored controls keep their distance
  // to this edge.
  static constexpr int kDesignWidth = 1172;
  static constexpr int kDesignHeight = 1120;
  static constexpr int kTurnDisplayWidth = 218;

  // Makes every part of the window, the production panel and both dialogs
  // among them; none is made later.
  TForm1();
  ~TForm1() override;

  // Start-up: maximise, start the first game (seeded as the options say) or
  // load the one named, and start the timers. The caller shows the window
  // afterwards.
  void StartUp(const StartOptions& options = {});

  // Shows the window maximised, with a normal size that fits the screen
  // (centred) for when the player restores it; without a window manager,
  // which would leave it at that size, it then takes the whole screen.
  void ShowAtStart();
  // The restored window's place on a screen whose free area is given.
  static QRect NormalGeometry(const QRect& available);

  void MyNewResize();
  // Returns whether the wheel was handled (the pointer is over the view).
  bool FormMouseWheel(const QPoint& globalPos, int delta);
  // The wheel with Ctrl held; the same answer.
  bool ZoomWheel(const QPoint& globalPos, int delta);
  // The map shown one step smaller (1) or larger (-1), the map under the
  // pointer (a point of the view's viewport) staying there, or else the
  // view's middle; nothing when there is no such step or the gate refuses.
  void ZoomMap(int outward, std::optional<QPoint> pointer = std::nullopt);
  // A key press of the main window; true when it is one of the game's keys
  // (even when it does nothing now: its button is disabled or covered, or
  // the undead are moving). From a dialog only the file keys count.
  bool KeyPressed(int key, Qt::KeyboardModifiers mods, bool fileKeysOnly = false);

  QtPlatform& Platform() { return *plat_; }
  TForm2* Form2;
  TForm3* Form3;

  QPushButton* BtnOptions;
  QPushButton* BtnHelp;  // the help window (F1)
  QPushButton* BtnLog;   // the message log (L)
  HelpWindow* Help;
  LogWindow* Log;
  HallOfFameWindow* Fame;    // from the game-over and options dialogs
  OverviewWidget* Overview;  // the whole map, in the right column under the buttons
  QLineEdit* TurnDisplay;
  QLabel* UndeadProgress;  // "Undead march: 12 of 40" while the undead act
  QPushButton* BtnSkip;    // skips the pauses of the undead's turn
  QScrollArea* ScrollBox1;
  MapWidget* MapImage;
  QPlainTextEdit* UnitInfo;
  QPlainTextEdit* Memo1;
  QFrame* PanSpell;
  QFrame* SRed[5];           // SRed1..SRed4 at 1..4: the red frame of the armed spell
  QPushButton* BtnSpell[5];  // BtnSpell1..BtnSpell4 at 1..4
  QPushButton* BtnPrevUnit;
  QPushButton* BtnEndTurn;
  QLabel* HoverInfo;  // the hover line under the map
  QLabel* ZoomInfo;   // beside it, the zoom when the map is shown smaller
  QPushButton* BtnNextUnit;
  QPushButton* BtnUndo;  // takes back the last move of this turn
  QFrame* PanProd;
  // Inside PanProd, kind N (1..5) at index N - 1: its marker, button and label.
  std::array<MarkerRect*, 5> Red{};
  std::array<IconButton*, 5> Pro{};
  std::array<QLabel*, 5> Lab{};
  QPlainTextEdit* ProdMemo;
  QLabel* LabNoUnit;     // when the gold buys no unit
  QPushButton* Button1;  // "End Production Phase"
  QTimer* Timer1;
  QTimer* Timer2;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Anchor {
    QWidget* w;
    int fromRight;  // designed distance of the left edge to the client's right edge
  };
  template <typename W>
  W* Place(W* w, const QString& name, int x, int y, int width, int height, bool right);
  // The constructor's parts, in the window's reading order.
  void SetUpWindow();
  void MakeTopRow();
  void MakeMapView();
  void MakePanes();
  void MakeSpellPanel();
  void MakeTurnButtons();
  void MakeProdPanel();
  void MakeDialogs();
  void MakeTimers();
  void MakeHelpAndLog();
  void MakeOverview();
  void PlaceColumn();
  void FitProdMemo();
  void PlaceHoverLine();
  void ShowHover(const QString& text);
  void RefreshHoverAfterOrders();
  // The event filter's jobs; each returns true when it took the event.
  bool SkipKey(QObject* watched, QEvent* event);
  bool GameKey(QObject* watched, QEvent* event);
  bool Wheel(QObject* watched, QEvent* event);
  void SpellButtonHover(QObject* watched, QEvent* event);
  void StartSoundsAfterFirstFrame(QObject* watched, QEvent* event);

  void FitTurnDisplay();
  void ShowZoom();
  void PlaceUndeadProgress();
  QPushButton* KeyButton(int target);
  void RefreshHoverAfter(const QList<QAbstractButton*>& orders);
  void LoadStartGame(const QString& file);
  void OpenOptions();
  void HoldSmallestSize(const QSize& given);
  void UpdateHover(int x, int y);
  void RefreshHover();

  std::unique_ptr<QtPlatform> plat_;
  QWidget* mapHolder_;  // the scroll area's content: the map at 3,3
  QVector<Anchor> anchors_;
  bool soundsQueued_ = false;
  int smallAsks_ = 0;  // sizes below the smallest asked back in a row
  int zoomWheel_ = 0;  // the Ctrl+wheel's turn not yet made a step
};
