// The hall of fame's window: the ten best games, the one just finished in
// bold, a line on how that game fared and anything that went wrong with the
// file. It only shows; the core decides what.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;
class QtPlatform;

class HallOfFameWindow : public QDialog {
 public:
  HallOfFameWindow(QWidget* parent, QtPlatform& plat);
  ~HallOfFameWindow() override;
  // Shows what the core's view of the hall of fame holds now.
  void Fill();

  QTableWidget* Table;
  QLabel* ThisGame;
  QLabel* Notice;
  QPushButton* Close;
};
