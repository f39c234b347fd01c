// The hall of fame: the ten best finished games by victory points, kept in a
// small text file of their own in the user's data folder. A finished game is
// entered once, when it ends; the window only reads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Main.h"

enum class FameEnding { HeroSlain, CapitalOverrun, CapitalByMagic };

struct TFameEntry {
  std::string Date;  // local time the game ended, "2026-12-13 09:40"
  int TurnsSurvived = 0;
  int Points = 0;  // victory points
  int UndeadSlain = 0;
  std::optional<Difficulty> Level;    // none: the scenario's numbers are no preset's
  std::optional<std::uint32_t> Seed;  // none: no seed replays the game
  FameEnding Ending = FameEnding::HeroSlain;
  bool operator==(const TFameEntry&) const = default;
};

inline constexpr std::size_t kFameSize = 10;
inline constexpr const char* kFameFileName = "halloffame.txt";
// Larger than any ten lines can be: such a file is not ours.
inline constexpr std::uintmax_t kFameMaxFileSize = 64 * 1024;

// More points rank higher; then more turns survived, then more undead slain,
// then the earlier date (the first to reach it keeps its place).
bool RanksAbove(const TFameEntry& a, const TFameEntry& b);

// Puts the entry in its place below every entry that ranks as high, keeps the
// best ten. Its index in the list, or -1 when it did not make the ten.
int InsertEntry(std::vector<TFameEntry>& list, const TFameEntry& e);

// The file's text: a header line with its version, then one line per game,
// best first, fields separated by tabs.
std::string HallOfFameText(const std::vector<TFameEntry>& list);
// Strict: any line that is not exactly what the writer writes, more than ten
// games, a missing header or last newline makes the whole file damaged
// (nullopt). The games come back best first.
std::optional<std::vector<TFameEntry>> ParseHallOfFame(std::string_view text);

// The game's own sentence for how a game ended.
const char* EndingText(FameEnding e);
std::optional<FameEnding> EndingOfReason(std::string_view gameOverReason);

// ---- The file ----------------------------------------------------------------

struct TFameRead {
  std::vector<TFameEntry> List;
  std::string Notice;    // what went wrong, for the player; empty when all is well
  bool Writable = true;  // false: a file is there that must not be written over
};
// Reads the file; a missing one is an empty list. A damaged one is renamed
// aside (never over an earlier one) and the list starts afresh; one that
// cannot be read is left as it is and not written over.
TFameRead ReadHallOfFame(const std::filesystem::path& file);

struct TFameRecord {
  std::vector<TFameEntry> List;  // as it now stands
  int Place = -1;                // the entry's index, -1 when not in the ten
  bool Entered = false;          // judged: in its place, or below the ten
  std::string Notice;
};
// Reads, enters and writes back atomically, making the folder if needed.
TFameRecord RecordInHallOfFame(const std::filesystem::path& file, const TFameEntry& e);

// The local date and time entries and set-aside files are named with; tests
// set a fixed one.
extern std::function<std::string()> FameClock;

// ---- The game's side ---------------------------------------------------------

// RootDir's hall of fame.
std::filesystem::path HallOfFameFile();

// The finished game as an entry; turnsSurvived is the turns the player saw
// through, the undead's part included. None for a game that has not ended in
// one of the game's ways.
std::optional<TFameEntry> FinishedGameEntry(int turnsSurvived);

// Enters the game just lost, once: later calls for the same game do nothing.
// Without a data folder (start-up has not run) nothing is entered. A file
// that was damaged or could not be written is told in the message log and
// the window, which then opens by itself.
void RecordFinishedGame(int turnsSurvived);

// What the window shows: the list, the finished game's row (while the game
// that ended is the one on screen), a line about that game and any notice.
struct TFameView {
  std::vector<TFameEntry> List;
  int Marked = -1;
  std::string ThisGame;
  std::string Notice;
};
const TFameView& HallOfFameView();

// The Hall of Fame buttons: reads the file anew and shows the window.
void OpenHallOfFame();

// Called whenever the view changes (the window refills itself).
extern std::function<void()> OnHallOfFameChanged;
