// The options dialog: saving, loading and a new game, the sound switch, the
// hex-number and hex-outline boxes, the undead's display speed, a text area
// for statistics and results, and the chart of the game's story. Non-modal, fixed size, centred on
// the main window; hidden and shown, never recreated.
#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTimer;
class QtPlatform;
class StoryChart;

class TForm3 : public QWidget {
 public:
  TForm3(QWidget* mainWindow, QtPlatform& plat);
  // The statistics of the game the main window has just started.
  void FormCreate();

  QPushButton* Button2;  // Save Game
  QPushButton* Button3;  // Load Game
  QPushButton* Button4;  // New Game
  QPushButton* BtnHallOfFame;
  QCheckBox* CBSound;
  QCheckBox* CBHexNums;
  QCheckBox* CBHexLines;
  QLabel* Label2;
  QSlider* TBDisplaySpeed;
  QLabel* Label1;
  QPlainTextEdit* OptMemo;
  QComboBox* CBWatch;       // every step, attacks only, none
  QComboBox* CBDifficulty;  // Easy, Normal, Hard: for the next new game
  QPushButton* Button1;     // Close
  StoryChart* Story;        // how the game has gone so far

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Save, Load, New Game and Hall of Fame enabled as the gate lets them run
  // now: grey while an order lets window events run, Save grey on a lost game.
  void ShowFileButtons();

  QTimer* idleCheck_;
};
