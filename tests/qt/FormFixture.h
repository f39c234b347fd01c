// Shared set-up of the window tests: a started main window with its timers
// stopped (so nothing scrolls or redraws by itself), shown at a chosen size.
#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <memory>

#include "TForm1.h"

inline void UseDeterministicStyle() { QApplication::setStyle("Fusion"); }

inline std::unique_ptr<TForm1> StartedForm(int w = 1172, int h = 900) {
  auto form = std::make_unique<TForm1>();
  form->StartUp();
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
  return QTest::qWaitFor([&] { return form.size() == QSize(w, h); }, 2000);
}
