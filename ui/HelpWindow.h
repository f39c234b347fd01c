// The help: how to play, and the units, terrain, buildings and spells with
// their figures, made from the game's own tables each time it opens.
#pragma once

#include <QDialog>
#include <vector>

#include "HelpText.h"

class QTextBrowser;

class HelpWindow : public QDialog {
 public:
  HelpWindow(QWidget* parent, std::vector<THelpKey> keys);
  // Writes the help anew and brings the window up, without waiting.
  void Open();
  QTextBrowser* Browser;

 private:
  std::vector<THelpKey> keys_;
};
