// The options dialog: for now the settings the game reads (sound, display
// speed, hex numbers and outlines) and the text area for its messages.
#pragma once

#include <QWidget>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QtPlatform;

class TForm3 : public QWidget {
 public:
  TForm3(QWidget* mainWindow, QtPlatform& plat);

  QCheckBox* CBSound;
  QCheckBox* CBHexNums;
  QCheckBox* CBHexLines;
  QSlider* TBDisplaySpeed;
  QPlainTextEdit* OptMemo;
  QPushButton* Button1;

 protected:
  void showEvent(QShowEvent* event) override;
};
