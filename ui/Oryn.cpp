// Program entry: starts the window system, creates the main window (which
// starts the first game and its dialogs) and runs the event loop.
#include <QApplication>
#include <QScreen>

#include "TForm1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Oryn");
  QGuiApplication::setDesktopFileName("oryn");
  TForm1 form;
  form.StartUp();
  // Without a window manager (a bare X server) nobody maximises the window:
  // give it the whole screen first, so it opens full size either way.
  if (const QScreen* screen = form.screen()) form.setGeometry(screen->availableGeometry());
  form.showMaximized();
  return QApplication::exec();
}
