// The program's command line: --help, --version, --seed N, --difficulty
// LEVEL, --data-dir DIR and a saved game to start with. Parsed apart from main() so that tests
// can feed it.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "Main.h"

// What the first game starts from: a fixed seed (else the clock), a
// difficulty (else the one chosen in the options) and a saved game to load
// over it (else none); and the folder that keeps the Data folder of saved
// games (else the user's data folder).
struct StartOptions {
  std::optional<std::uint32_t> seed;
  QString gameFile;
  std::optional<Difficulty> difficulty = {};  // of the new games, the first among them
  QString dataDir = {};
};

struct CommandLine {
  enum class Action { Run, Help, Version, Error };
  Action action = Action::Run;
  StartOptions options;
  // For Help and Version the text to print; for Error the message and usage.
  QString text;
  // The error is an option this parser does not know (maybe one of the
  // window system's own, before it has taken them out).
  bool unknownOption = false;
};

// Parses the arguments, the program's name first. Needs the application
// object for its name and version.
CommandLine ParseCommandLine(const QStringList& arguments);
