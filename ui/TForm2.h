// The game-over dialog: shown without waiting when a game is lost, it tells
// how the game ended and went, and offers a new game or quitting.
#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QtPlatform;
class StoryChart;

class TForm2 : public QWidget {
 public:
  TForm2(QWidget* mainWindow, QtPlatform& plat);

  QLabel* Label1;
  QPlainTextEdit* GameOverMemo;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* BtnHallOfFame;
  StoryChart* Story;  // how the game went, beside the text

  void Button1Click();
  void Button2Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
};
