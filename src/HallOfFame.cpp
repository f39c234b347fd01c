/*
 * Keeps the kFameSize best finished games in a tab-separated text file in the data folder and
 * builds the view the hall-of-fame window shows. Reading checks every line strictly; a file that
 * fails is renamed aside under a time-stamped name so a fresh list can begin, while a file that
 * cannot be read is marked unwritable. Recording reads the file, inserts the finished game by rank
 * and writes the whole list back only when the game made the list, keeping the outcome in
 * gThisGame. SetView rebuilds gView from a list and notices and then calls OnHallOfFameChanged, so
 * every read or record refreshes the window.
 */
#include "HallOfFame.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>

#include "Activity.h"
#include "Difficulty.h"
#include "MessageLog.h"
#include "Messages.h"
#include "Platform.h"
#include "SaveFile.h"

namespace fs = std::filesystem;

namespace {

// The first non-empty line of every file; a file that starts otherwise is treated as damaged.
constexpr std::string_view kHeader = "Oryn hall of fame, version 1";
// Written for a game with no difficulty or no seed, and read back as no value.
constexpr std::string_view kNoValue = "-";

struct TEndingName {
  FameEnding Ending;
  std::string_view Key;  // in the file
  const char* Sentence;  // the game-over dialog's
};
// EndingOfReason matches the game-over reason against Sentence exactly; EndingKey and EndingText
// fall back to the first row for an ending not listed here.
constexpr TEndingName kEndings[] = {
    {FameEnding::HeroSlain, "hero-slain", "Your Hero was slain!"},
    {FameEnding::CapitalOverrun, "capital-overrun", "Your Capital was overrun by the undead!"},
    {FameEnding::CapitalByMagic, "capital-by-magic", "Your Capital was Destroyed by Magic!"},
};

// Local time in the fixed layout IsDate accepts, so written dates read back and sort as text.
std::string LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M", &tm);
  return buf;
}

// A plain decimal number as the writer writes it: digits only, no sign, no
// leading zero, at most max.
std::optional<std::uint64_t> Number(std::string_view s, std::uint64_t max) {
  // Ten digits cover the largest max used, 4294967295, and parsing into 64 bits cannot overflow
  // there. "0" passes, "007" fails on the leading zero, "12a" fails the end check, and from_chars
  // takes no sign.
  if (s.empty() || s.size() > 10 || (s.size() > 1 && s[0] == '0')) return std::nullopt;
  std::uint64_t v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || v > max) return std::nullopt;
  return v;
}

bool Digits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "YYYY-MM-DD HH:MM" with a month, day, hour and minute that can be.
bool IsDate(std::string_view d) {
  if (d.size() != 16 || d[4] != '-' || d[7] != '-' || d[10] != ' ' || d[13] != ':') return false;
  const auto part = [&](std::size_t at, std::size_t n, int lo, int hi) {
    const std::string_view p = d.substr(at, n);
    if (!Digits(p)) return false;
    int v = 0;
    // The result is not checked because Digits already passed and at most four digits always fit
    // an int.
    std::from_chars(p.data(), p.data() + p.size(), v);
    return v >= lo && v <= hi;
  };
  // Each part is checked only against its own range, not against the other parts.
  return part(0, 4, 0, 9999) && part(5, 2, 1, 12) && part(8, 2, 1, 31) && part(11, 2, 0, 23) &&
         part(14, 2, 0, 59);
}

// n tabs give n + 1 fields, so a trailing tab yields an empty last field that ParseLine refuses.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  for (std::size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1)
    out.push_back(line.substr(start, tab - start));
  out.push_back(line.substr(start));
  return out;
}

std::optional<TFameEntry> ParseLine(std::string_view line) {
  const std::vector<std::string_view> f = Fields(line);
  // Fields in the writer's order: date, turns, points, undead slain, difficulty or "-", seed or
  // "-", ending key; any bad field rejects the line, and with it the file.
  if (f.size() != 7 || !IsDate(f[0])) return std::nullopt;
  TFameEntry e;
  e.Date = f[0];
  // Counts are bounded by the int maximum, so the casts below lose nothing.
  constexpr std::uint64_t kIntMax = 2147483647;
  const auto turns = Number(f[1], kIntMax), points = Number(f[2], kIntMax),
             slain = Number(f[3], kIntMax);
  if (!turns || !points || !slain) return std::nullopt;
  e.TurnsSurvived = static_cast<int>(*turns);
  e.Points = static_cast<int>(*points);
  e.UndeadSlain = static_cast<int>(*slain);
  if (f[4] != kNoValue) {
    const auto level = ParseDifficulty(f[4]);
    // A spelling ParseDifficulty also takes but DifficultyName would not write back is refused.
    if (!level || f[4] != DifficultyName(*level)) return std::nullopt;  // the writer's spelling
    e.Level = level;
  }
  if (f[5] != kNoValue) {
    const auto seed = Number(f[5], 4294967295u);
    if (!seed) return std::nullopt;
    e.Seed = static_cast<std::uint32_t>(*seed);
  }
  const auto ending = std::find_if(std::begin(kEndings), std::end(kEndings),
                                   [&](const TEndingName& n) { return n.Key == f[6]; });
  if (ending == std::end(kEndings)) return std::nullopt;
  e.Ending = ending->Ending;
  return e;
}

std::string_view EndingKey(FameEnding e) {
  for (const TEndingName& n : kEndings)
    if (n.Ending == e) return n.Key;
  return kEndings[0].Key;
}

// An errno of 0 means nothing set a reason.
std::string Reason(int err) { return err ? std::strerror(err) : "unknown reason"; }

// "halloffame.txt.damaged-2026-12-13-0940", then "-2", "-3"... beside it.
std::string SetAside(const fs::path& file, bool& done) {
  // FameClock's "2026-12-13 09:40" becomes "2026-12-13-0940": spaces turn into dashes and colons
  // are dropped.
  std::string stamp;
  for (char c : FameClock())
    if (c == ' ')
      stamp += '-';
    else if (c != ':')
      stamp += c;
  const std::string base = file.filename().string() + ".damaged-" + stamp;
  done = false;
  // Up to 100 names are tried; a name already in use by anything, a dangling link included since
  // symlink_status does not follow links, is skipped. done tells ReadHallOfFame whether the list
  // may be written, so a file left in place is never overwritten.
  for (int n = 1; n <= 100; ++n) {
    const fs::path aside = file.parent_path() / (n == 1 ? base : base + "-" + std::to_string(n));
    std::error_code ec;
    if (fs::symlink_status(aside, ec).type() != fs::file_type::not_found) continue;
    fs::rename(file, aside, ec);
    // A failed rename stops at once rather than trying the next name.
    if (ec)
      return "The hall of fame file is damaged and could not be set aside (" + ec.message() +
             "): " + file.string() + ". It is left as it is.";
    done = true;
    return "The hall of fame file was damaged. It is kept as " + aside.string() +
           " and a fresh hall of fame begins.";
  }
  return "The hall of fame file is damaged and could not be set aside: " + file.string() +
         ". It is left as it is.";
}

// The finished game's entry and what became of it, while that game is on screen.
struct TThisGame {
  TFameEntry Entry;
  bool Entered = false;
  int Place = -1;  // where it was entered
  // The notice from recording, repeated in every view while this game is on screen.
  std::string Notice;
};
TThisGame gThisGame;
TFameView gView;

// marked is the game's index in the current view or -1. An entered game found in the list shows
// its number in bold (index 2 reads "number 3"); one entered at a place but no longer found says
// the list changed; one entered without a place did not rank.
std::string ThisGameLine(int marked) {
  if (!gThisGame.Entered) return "This game could not be entered in the hall of fame.";
  if (marked >= 0)
    return "This game stands at number " + std::to_string(marked + 1) + " (in bold).";
  if (gThisGame.Place >= 0)  // the file was changed or set aside since
    return "This game was entered at number " + std::to_string(gThisGame.Place + 1) +
           "; the hall of fame has changed since.";
  return "This game's " + std::to_string(gThisGame.Entry.Points) +
         " victory points did not make the ten.";
}

// The list as read or written, with the finished game marked while it is the
// game on screen.
void SetView(std::vector<TFameEntry> list, const std::string& notice) {
  gView = {};
  gView.List = std::move(list);
  // The finished game is marked only while it is still over and has been recorded.
  const bool thisGame = MyGameStats.GameOver && MyGameStats.InHallOfFame;
  if (thisGame) {
    const auto it = std::find(gView.List.begin(), gView.List.end(), gThisGame.Entry);
    if (gThisGame.Entered && it != gView.List.end())
      gView.Marked = static_cast<int>(it - gView.List.begin());
    gView.ThisGame = ThisGameLine(gView.Marked);
  }
  std::string all = thisGame ? gThisGame.Notice : "";
  // A notice equal to the recording's is not repeated; different ones go on separate lines.
  if (!notice.empty() && notice != all) all += (all.empty() ? "" : "\n") + notice;
  gView.Notice = all;
  if (OnHallOfFameChanged) OnHallOfFameChanged();
}

}  // namespace

// Replaceable; SetAside and FinishedGameEntry both take the time through it.
std::function<std::string()> FameClock = LocalNow;
std::function<void()> OnHallOfFameChanged;

bool RanksAbove(const TFameEntry& a, const TFameEntry& b) {
  if (a.Points != b.Points) return a.Points > b.Points;
  if (a.TurnsSurvived != b.TurnsSurvived) return a.TurnsSurvived > b.TurnsSurvived;
  if (a.UndeadSlain != b.UndeadSlain) return a.UndeadSlain > b.UndeadSlain;
  // Earlier date ranks higher; entries equal in all four rank neither above the other.
  return a.Date < b.Date;  // the fixed layout sorts as text
}

// The entry goes before the first entry it strictly outranks, so it follows older equals. In a
// full list it outranks none of, index equals the size and nothing changes (-1); outranking only
// the last inserts it and resize drops the old last.
int InsertEntry(std::vector<TFameEntry>& list, const TFameEntry& e) {
  const auto at = std::find_if(list.begin(), list.end(),
                               [&](const TFameEntry& other) { return RanksAbove(e, other); });
  const auto index = static_cast<std::size_t>(at - list.begin());
  if (index >= kFameSize) return -1;
  list.insert(at, e);
  if (list.size() > kFameSize) list.resize(kFameSize);
  return static_cast<int>(index);
}

// Header first, then one line per entry in the field order ParseLine reads back.
std::string HallOfFameText(const std::vector<TFameEntry>& list) {
  std::ostringstream out;
  out << kHeader << '\n';
  for (const TFameEntry& e : list) {
    out << e.Date << '\t' << e.TurnsSurvived << '\t' << e.Points << '\t' << e.UndeadSlain << '\t'
        << (e.Level ? DifficultyName(*e.Level) : kNoValue) << '\t';
    if (e.Seed)
      out << *e.Seed;
    else
      out << kNoValue;
    out << '\t' << EndingKey(e.Ending) << '\n';
  }
  return out.str();
}

std::optional<std::vector<TFameEntry>> ParseHallOfFame(std::string_view text) {
  // What a text editor does to a file it saves (Windows line ends, a blank
  // line, no newline at the end) leaves the games whole: read them.
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t nl = text.find('\n', start);
    if (nl == std::string_view::npos) nl = text.size();
    std::string_view line = text.substr(start, nl - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!line.empty()) lines.push_back(line);
    start = nl + 1;
  }
  if (lines.empty()) return std::nullopt;
  // No lines at all, as in an empty file, a wrong header or more than kFameSize entries all count
  // as damage.
  if (lines.front() != kHeader || lines.size() - 1 > kFameSize) return std::nullopt;
  std::vector<TFameEntry> list;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    auto e = ParseLine(lines[i]);
    if (!e) return std::nullopt;
    list.push_back(std::move(*e));
  }
  // A file put in another order by hand is still the same games.
  std::stable_sort(list.begin(), list.end(), RanksAbove);
  return list;
}

const char* EndingText(FameEnding e) {
  for (const TEndingName& n : kEndings)
    if (n.Ending == e) return n.Sentence;
  return kEndings[0].Sentence;
}

std::optional<FameEnding> EndingOfReason(std::string_view gameOverReason) {
  for (const TEndingName& n : kEndings)
    if (gameOverReason == n.Sentence) return n.Ending;
  return std::nullopt;
}

// A missing file gives an empty writable list with no notice; a status or read error gives an
// unwritable one with a notice; a non-regular, oversized or unparsable file is set aside and is
// writable only if that move worked.
TFameRead ReadHallOfFame(const fs::path& file) {
  TFameRead r;
  std::error_code ec;
  const fs::file_status st = fs::status(file, ec);
  if (st.type() == fs::file_type::not_found) return r;
  if (ec) {
    r.Notice = "The hall of fame could not be read (" + ec.message() + "): " + file.string();
    r.Writable = false;
    return r;
  }
  std::optional<std::vector<TFameEntry>> list;
  // A size error makes file_size return its largest value, so it fails the limit and leads to
  // setting aside.
  if (fs::is_regular_file(st) && fs::file_size(file, ec) <= kFameMaxFileSize && !ec) {
    // Cleared so Reason reports only what opening or reading the file set.
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    // Binary mode keeps "\r" for the parser to strip.
    const std::string text = in ? std::string(std::istreambuf_iterator<char>(in), {}) : "";
    if (!in.is_open() || in.bad()) {
      r.Notice = "The hall of fame could not be read (" + Reason(errno) + "): " + file.string();
      r.Writable = false;
      return r;
    }
    list = ParseHallOfFame(text);
  }
  if (list) {
    r.List = std::move(*list);
    return r;
  }
  r.Notice = SetAside(file, r.Writable);
  MMES(r.Notice);
  return r;
}

TFameRecord RecordInHallOfFame(const fs::path& file, const TFameEntry& e) {
  TFameRead r = ReadHallOfFame(file);
  TFameRecord rec;
  rec.List = r.List;
  rec.Notice = r.Notice;
  if (!r.Writable) return rec;
  std::vector<TFameEntry> list = r.List;
  const int place = InsertEntry(list, e);
  // Entered means the game was weighed against a writable list, even if it did not rank; a failed
  // write clears it again.
  rec.Entered = true;
  // A game outside the list leaves the file untouched and Place unset.
  if (place < 0) return rec;  // nothing changes
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  const std::string text = HallOfFameText(list);
  errno = 0;
  // A failure to create the folder and a failed write are reported through the same notice, the
  // folder error first.
  if (ec || !WriteFileAtomically(file, std::vector<std::uint8_t>(text.begin(), text.end()))) {
    const std::string why = ec ? ec.message() : Reason(errno);
    rec.Notice += (rec.Notice.empty() ? "" : "\n") +
                  std::string("The hall of fame could not be written (") + why +
                  "): " + file.string();
    rec.Entered = false;
    return rec;
  }
  rec.List = std::move(list);
  rec.Place = place;
  return rec;
}

fs::path HallOfFameFile() { return fs::path(RootDir) / kFameFileName; }

std::optional<TFameEntry> FinishedGameEntry(int turnsSurvived) {
  const auto ending = EndingOfReason(MyGameStats.GameOverReason);
  if (!ending) return std::nullopt;
  TFameEntry e;
  e.Date = FameClock();
  // Negative counts are raised to 0 because Number reads back no sign.
  e.TurnsSurvived = std::max(0, turnsSurvived);
  e.Points = std::max<int>(0, MyGameStats.VP);
  e.UndeadSlain = std::max<int>(0, MyGameStats.NumAIUnitsKilled);
  e.Level = DifficultyOfScenario(MyScenario);
  e.Seed = GameSeed;
  e.Ending = *ending;
  return e;
}

void RecordFinishedGame(int turnsSurvived) {
  // InHallOfFame is set before the file is touched, so each finished game is tried once, even when
  // recording fails.
  if (!MyGameStats.GameOver || MyGameStats.InHallOfFame) return;
  if (RootDir.empty()) {
    MMES("Hall of fame skipped: no data folder");
    return;
  }
  const auto entry = FinishedGameEntry(turnsSurvived);
  if (!entry) {
    MMES("Hall of fame skipped: the game ended in no known way: " + MyGameStats.GameOverReason);
    return;
  }
  MyGameStats.InHallOfFame = true;
  const TFameRecord rec = RecordInHallOfFame(HallOfFameFile(), *entry);
  // Kept so that opening the hall of fame later marks this game and repeats the notice.
  gThisGame = {*entry, rec.Entered, rec.Place, rec.Notice};
  SetView(rec.List, "");
  // Something went wrong with the file: the window says what, unasked.
  if (!rec.Notice.empty()) {
    MMES(rec.Notice);
    LogMessage(rec.Notice);
    Plat().ShowWindow("HallOfFame");
  }
}

const TFameView& HallOfFameView() { return gView; }

// Reads the file afresh on every opening, so changes made outside the game show.
void OpenHallOfFame() {
  if (!MayRun(Order::HallOfFame)) return;
  std::string notice;
  std::vector<TFameEntry> list;
  if (RootDir.empty()) {
    notice = "There is no data folder to keep a hall of fame in.";
  } else {
    TFameRead r = ReadHallOfFame(HallOfFameFile());
    list = std::move(r.List);
    notice = r.Notice;
  }
  SetView(std::move(list), notice);
  Plat().ShowWindow("HallOfFame");
}
