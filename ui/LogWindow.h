// The message log: every message the game has written while the program
// runs, each with its turn, newest last; it follows the game as it writes.
#pragma once

#include <QDialog>

#include "MessageLog.h"

class QPlainTextEdit;

class LogWindow : public QDialog {
 public:
  explicit LogWindow(QWidget* parent);
  ~LogWindow() override;
  // Brings the window up at its newest line, without waiting.
  void Open();
  // "Turn 3: Pikemen Hit for 7 Damage!"; End Turn's messages "Turn 3, End
  // Turn: ...". The lines of one message go on one line.
  static QString Line(const TLogEntry& e);
  QPlainTextEdit* Text;
};
