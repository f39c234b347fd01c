// Shared set-up of the window tests: a started main window with its timers
// stopped (so nothing scrolls or redraws by itself), shown at a chosen size,
// playing the game of a fixed seed instead of one seeded from the clock.
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <string>

#include "CommandLine.h"
#include "Main.h"
#include "TForm1.h"

// The seed of every window test's game.
constexpr std::uint32_t kWindowTestSeed = 12345;
// How long a window test waits for something the window system delivers; the
// waits poll and return as soon as it holds.
constexpr int kWaitMs = 10000;

inline void UseDeterministicStyle() { QApplication::setStyle("Fusion"); }

// A core text as a text box shows it: line breaks without the carriage return.
inline QString Shown(const std::string& text) {
  return QString::fromStdString(text).replace("\r\n", "\n");
}

// What the window tests' games write (autosaves, the hall of fame) goes to a
// scratch folder of the test program's, unless a test chose its own.
inline std::string ScratchDataRoot() {
  static QTemporaryDir dir;
  return dir.path().toStdString();
}

inline std::unique_ptr<TForm1> StartedForm(int w = 1172, int h = 900) {
  if (RootDir.empty()) RootDir = ScratchDataRoot();
  auto form = std::make_unique<TForm1>();
  form->StartUp(StartOptions{kWindowTestSeed, {}, {}});
  form->Timer1->stop();
  form->Timer2->stop();
  form->show();
  form->setWindowState(Qt::WindowNoState);
  form->resize(w, h);
  QCoreApplication::processEvents();
  return form;
}

// Waits until the window has taken a size (top-level resizes are delivered
// through the window system).
inline bool ResizeForm(TForm1& form, int w, int h) {
  form.resize(w, h);
  return QTest::qWaitFor([&] { return form.size() == QSize(w, h); }, kWaitMs);
}

// Answers the next modal file dialog with a file name (or cancels it with
// the empty text) as soon as it is open.
inline void AnswerFileDialog(const QString& file) {
  QTimer::singleShot(0, [file] {
    auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dlg) {
      AnswerFileDialog(file);  // not open yet
      return;
    }
    if (file.isEmpty()) {
      dlg->reject();
      return;
    }
    dlg->selectFile(file);
    static_cast<QDialog*>(dlg)->accept();  // QFileDialog::accept, through the public base
  });
}
