// Program entry: reads the command line, starts the window system, creates
// the main window (which starts the first game and its dialogs) and runs the
// event loop.
#include <QApplication>
#include <cstdio>

#include "CommandLine.h"
#include "Main.h"
#include "MapWidget.h"
#include "QtPlatform.h"
#include "Settings.h"
#include "StartupProbe.h"
#include "TForm1.h"

namespace {

// Prints help or version and returns the exit code, or -1 to go on.
int Answer(const CommandLine& cl) {
  switch (cl.action) {
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
      std::fputs(qPrintable(cl.text), stdout);
      return 0;
    case CommandLine::Action::Error:
      std::fputs(qPrintable(cl.text), stderr);
      return 2;
    case CommandLine::Action::Run:
      break;
  }
  return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication::setApplicationName("Oryn");
  QCoreApplication::setApplicationVersion("1.0");
  // Help, version and a bad argument are answered without a display. An
  // unknown option waits for the window system, which takes its own options
  // (-platform ...) out first.
  QStringList raw;
  for (int i = 0; i < argc; ++i) raw << QString::fromLocal8Bit(argv[i]);
  if (const CommandLine early = ParseCommandLine(raw);
      early.action != CommandLine::Action::Run && !early.unknownOption)
    return Answer(early);

  QApplication app(argc, argv);
  // The developer's switch (see the README).
  if (qEnvironmentVariable("ORYN_DEBUG") == "1") ShowDeveloperLog(true);
  QGuiApplication::setDesktopFileName("oryn");
  const CommandLine cl = ParseCommandLine(QApplication::arguments());
  if (const int code = Answer(cl); code >= 0) return code;

  // Saved games go where the player's desktop keeps data, or where asked.
  RootDir = Settings::DataRoot(cl.options.dataDir).toStdString();
  QSettings& store = Settings::Store();
  Settings::RestoreChoices(store);
  TForm1 form;
  StartupProbe::Watch(form.MapImage);
  form.StartUp(cl.options);
  Settings::RestoreOptions(form, store);
  Settings::ShowWindow(form, store);
  Settings::KeepWritten(form, store);
  return QApplication::exec();
}
