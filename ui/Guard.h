// The one way the windows call into the game core: a failed run-time check
// (or any other exception) is reported in an error box and the event loop
// goes on with the state as the handler left it.
#pragma once

#include <QString>
#include <exception>

#include "Checked.h"

class QMessageBox;

// Shows the error box; while one is open, later errors only go to the log, so
// a fault repeated by a timer cannot bury the window under boxes.
void ReportHandlerError(const QString& what);
// The error box on screen, or null.
QMessageBox* OpenErrorBox();

template <typename Fn>
bool Guarded(Fn&& fn) noexcept {
  try {
    fn();
    return true;
  } catch (const RangeError& e) {
    ReportHandlerError(QString::fromUtf8(e.what()));
  } catch (const std::exception& e) {
    ReportHandlerError(QString::fromUtf8(e.what()));
  } catch (...) {
    ReportHandlerError("Unknown error");
  }
  return false;
}
