// The start-up benchmark's baseline: a bare Qt Widgets window that opens
// maximised, as the game's window does, and nothing else.
#include <QApplication>
#include <QScreen>
#include <QWidget>

#include "StartupProbe.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("Bare");
  StartupProbe::Watch(&window);
  if (const QScreen* screen = window.screen()) window.setGeometry(screen->availableGeometry());
  window.showMaximized();
  return QApplication::exec();
}
