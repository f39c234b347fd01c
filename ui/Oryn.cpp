// Program entry: starts the window system and shows the main window.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Oryn");
  QMainWindow w;
  w.setWindowTitle("Oryn V1.0");
  w.setMinimumSize(800, 600);
  w.showMaximized();
  return QApplication::exec();
}
