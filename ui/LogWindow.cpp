/*
 * Shows the whole message log and then appends each new entry through the OnMessageLogged hook;
 * the destructor clears that hook.
 */
#include "LogWindow.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

LogWindow::LogWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("LogWindow");
  setWindowTitle("Oryn Message Log");
  setSizeGripEnabled(true);
  Text = new QPlainTextEdit(this);
  Text->setObjectName("LogText");
  Text->setReadOnly(true);
  // Beyond this many lines, the oldest ones are dropped from the top.
  Text->setMaximumBlockCount(static_cast<int>(MessageLogLimit));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(Text);
  resize(560, 520);
  for (const TLogEntry& e : MessageLog()) Text->appendPlainText(Line(e));
  OnMessageLogged = [this](const TLogEntry& e) { Text->appendPlainText(Line(e)); };
}

LogWindow::~LogWindow() { OnMessageLogged = nullptr; }

QString LogWindow::Line(const TLogEntry& e) {
  QString text = QString::fromStdString(e.Text);
  // A message's lines are joined into one.
  text.replace("\r\n", " ");
  return QString("Turn %1%2: %3").arg(e.Turn).arg(e.EndOfTurn ? ", End Turn" : "").arg(text);
}

void LogWindow::Open() {
  show();
  raise();
  activateWindow();
  // Scrolls after showing, so the newest line is in view.
  Text->verticalScrollBar()->setValue(Text->verticalScrollBar()->maximum());
}
