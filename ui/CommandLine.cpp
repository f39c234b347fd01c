// The command line through Qt's parser. Nothing exits here: main() prints the
// text and picks the exit code, so every path can be tested.
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <limits>

#include "Difficulty.h"
#include "Settings.h"

// Checks run in a fixed order and the first failure returns at once, so cl keeps only the options
// already read: a good --seed followed by a bad --difficulty returns Error with the seed set.
CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Oryn: hold the realm with your hero and troops against the undead on a hex map.");
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption seed("seed",
                                "Seed the game's random generator with N (0 to 4294967295), "
                                "so that a game can be replayed exactly.",
                                "N");
  parser.addOption(seed);
  const QCommandLineOption difficulty(
      "difficulty",
      "Start new games at LEVEL, not the one the options remember: Easy, "
      "Normal (the game as designed) or Hard.",
      "LEVEL");
  parser.addOption(difficulty);
  const QCommandLineOption dataDir("data-dir",
                                   "Keep saved games in DIR/Data instead of " +
                                       Settings::DataRoot({}) + "/Data (made at the first save).",
                                   "DIR");
  parser.addOption(dataDir);
  parser.addPositionalArgument("file", "A saved game (.Oryn) to start with.", "[file]");

  CommandLine cl;
  // Before the application object exists the parser cannot name the program.
  const QString program = arguments.isEmpty() ? "oryn" : QFileInfo(arguments.front()).fileName();
  // Puts the program's file name into the help text, so "/usr/bin/oryn" shows as "oryn".
  auto usage = [&] { return parser.helpText().replace("<executable_name>", program); };
  // Every error carries the usage text after a blank line, and the caller gets a copy of cl as it
  // stands.
  auto fail = [&](const QString& why) {
    cl.action = CommandLine::Action::Error;
    cl.text = why + "\n\n" + usage();
    return cl;
  };
  if (!parser.parse(arguments)) {
    // True only when the parse failed on option names the parser does not know, not on a missing
    // value.
    cl.unknownOption = !parser.unknownOptionNames().isEmpty();
    return fail(parser.errorText());
  }
  // Help wins over version when both are given, and neither looks at the other options.
  if (parser.isSet(help)) {
    cl.action = CommandLine::Action::Help;
    cl.text = usage();
    return cl;
  }
  if (parser.isSet(version)) {
    cl.action = CommandLine::Action::Version;
    cl.text =
        QCoreApplication::applicationName() + " " + QCoreApplication::applicationVersion() + "\n";
    return cl;
  }
  if (parser.isSet(seed)) {
    bool ok = false;
    const qulonglong n = parser.value(seed).toULongLong(&ok, 10);
    // The number is read as 64 bits so values past 32 bits can be told apart: "4294967295" is
    // kept, while "4294967296" parses but fails this bound.
    if (!ok || n > std::numeric_limits<std::uint32_t>::max())
      return fail("--seed needs a whole number from 0 to 4294967295, not \"" + parser.value(seed) +
                  "\".");
    cl.options.seed = static_cast<std::uint32_t>(n);
  }
  if (parser.isSet(difficulty)) {
    const std::optional<Difficulty> d = ParseDifficulty(parser.value(difficulty).toStdString());
    if (!d)
      return fail("--difficulty needs Easy, Normal or Hard, not \"" + parser.value(difficulty) +
                  "\".");
    cl.options.difficulty = d;
  }
  if (parser.isSet(dataDir)) {
    // A value given as "--data-dir=" passes the parser empty and is refused here.
    if (parser.value(dataDir).isEmpty()) return fail("--data-dir needs a folder.");
    cl.options.dataDir = parser.value(dataDir);
  }
  const QStringList files = parser.positionalArguments();
  // With no file, gameFile stays empty, and two or more files are an error.
  if (files.size() > 1) return fail("Give at most one saved game.");
  if (!files.isEmpty()) cl.options.gameFile = files.front();
  return cl;
}
