// Saving and loading games. The text is built and read in memory, so no
// scratch file is ever made beside the player's files; the container is
// written to a fresh file in the same folder and renamed over the old save
// only when complete, and a text is read into a separate state that replaces
// the game only when every value and every invariant holds.
#include "SaveGame.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <utility>

#include "Game.h"
#include "HexMap.h"
#include "Main.h"
#include "PasZip.h"
#include "Pictures.h"
#include "Platform.h"
#include "UTroops.h"
#include "UnitTypes.h"

namespace fs = std::filesystem;

std::function<bool(std::string_view step)> SaveStepHook;

namespace {

// Lines of each block of the layout.
constexpr int kUnitLines = 16;
constexpr int kBuildingLines = 13;
constexpr int kScenarioLines = 10;
constexpr int kHeroLines = 4;
constexpr int kBuildingSlots = MaxBuilding + 1;
// Coordinates are Bytes and a neighbour of the last column must still fit.
constexpr int kMaxMapSide = 254;
// Every unit needs a hex of its own, and the roster grows 50 slots at a time:
// no real game comes near this.
constexpr int kMaxSavedUnit = 65535;

// ---- Writing ---------------------------------------------------------------

class LineWriter {
 public:
  explicit LineWriter(std::size_t reserve) { s_.reserve(reserve); }
  void Int(long long v) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    s_.append(buf, r.ptr);
    s_ += CRLF;
  }
  void Bool(bool b) { Int(b ? -1 : 0); }
  void Text(const std::string& t) {
    s_ += t;
    s_ += CRLF;
  }
  std::string Take() { return std::move(s_); }

 private:
  std::string s_;
};

void WriteUnit(LineWriter& w, const TTroop& t) {
  w.Int(t.ID);
  w.Bool(t.Active);
  w.Bool(t.Player);
  for (const Byte* b : {&t.x, &t.y, &t.MoveRate, &t.MoveLeft, &t.MaxHp, &t.Hp, &t.Att, &t.Range,
                        &t.Level, &t.Exp, &t.UnitType, &t.Image})
    w.Int(*b);
  w.Text(t.Name);
}

void WriteBuilding(LineWriter& w, const TBuilding& b) {
  w.Int(b.ID);
  w.Bool(b.Active);
  for (const Byte* v : {&b.x, &b.y, &b.BuildingType, &b.MaxHp, &b.Hp, &b.Att, &b.Level, &b.Exp,
                        &b.Image, &b.DeadImage})
    w.Int(*v);
  w.Text(b.Name);
}

// ---- Reading ---------------------------------------------------------------

// The part of the game a load replaces, read into its own storage first.
struct TLoadedGame {
  Integer TurnNumber = 0, XMAX = 0, YMAX = 0;
  TGrid MAP, UMAP;
  Integer MaxUnit = 0;
  Array<TTroop> Troops;
  Array<TBuilding> Buildings;
  TScenario Scenario;
  THero Hero;
  Integer GOLD = 0;
};

// Hands out the lines of a text one at a time; every line must end in CR LF
// and hold no other line break.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : rest_(text) {}
  std::optional<std::string_view> Next() {
    const std::size_t lf = rest_.find('\n');
    if (lf == std::string_view::npos || lf == 0 || rest_[lf - 1] != '\r') return std::nullopt;
    const std::string_view line = rest_.substr(0, lf - 1);
    if (line.find('\r') != std::string_view::npos) return std::nullopt;
    rest_.remove_prefix(lf + 1);
    return line;
  }
  bool AtEnd() const { return rest_.empty(); }
  // Lines still to come, counted by their line feeds.
  std::size_t LinesLeft() const {
    return static_cast<std::size_t>(std::count(rest_.begin(), rest_.end(), '\n'));
  }

 private:
  std::string_view rest_;
};

// A decimal integer: an optional minus sign and digits, nothing else.
std::optional<long long> ParseInt(std::optional<std::string_view> line, long long lo,
                                  long long hi) {
  if (!line || line->empty() || line->size() > 20) return std::nullopt;
  const char* first = line->data();
  const char* last = first + line->size();
  long long v = 0;
  const auto r = std::from_chars(first, last, v);
  if (r.ec != std::errc() || r.ptr != last || v < lo || v > hi) return std::nullopt;
  return v;
}

constexpr long long kIntMin = std::numeric_limits<Integer>::min();
constexpr long long kIntMax = std::numeric_limits<Integer>::max();

struct Parser {
  LineReader in;
  bool ok = true;

  long long Int(long long lo = kIntMin, long long hi = kIntMax) {
    if (!ok) return 0;
    const auto v = ParseInt(in.Next(), lo, hi);
    if (!v) ok = false;
    return v.value_or(0);
  }
  int ByteVal() { return static_cast<int>(Int(0, 255)); }
  // False for "0", true for any other integer (the writer uses -1).
  bool Bool() { return Int() != 0; }
  std::string Text() {
    if (!ok) return {};
    const auto line = in.Next();
    if (!line) ok = false;
    return line ? std::string(*line) : std::string();
  }
};

void ReadUnit(Parser& p, TTroop& t) {
  t.ID = static_cast<Integer>(p.Int());
  t.Active = p.Bool();
  t.Player = p.Bool();
  for (Byte* b : {&t.x, &t.y, &t.MoveRate, &t.MoveLeft, &t.MaxHp, &t.Hp, &t.Att, &t.Range, &t.Level,
                  &t.Exp, &t.UnitType, &t.Image})
    *b = p.ByteVal();
  t.Name = p.Text();
}

void ReadBuilding(Parser& p, TBuilding& b) {
  b.ID = static_cast<Integer>(p.Int());
  b.Active = p.Bool();
  for (Byte* v : {&b.x, &b.y, &b.BuildingType, &b.MaxHp, &b.Hp, &b.Att, &b.Level, &b.Exp, &b.Image,
                  &b.DeadImage})
    *v = p.ByteVal();
  b.Name = p.Text();
}

bool OnMapOf(const TLoadedGame& g, int x, int y) {
  return x >= 1 && x <= g.XMAX && y >= 1 && y <= g.YMAX;
}

// What the rest of the game relies on before it can look at a unit: its slot,
// its hex on the map, a hex of its own, a known type and picture. Fills UMAP.
bool PlaceUnits(TLoadedGame& g) {
  if (g.Troops[0].Active) return false;
  bool freeSlot = false;  // AddTroop needs one in 1..MaxUnit, or it would fill slot 0
  for (int u = 1; u <= g.MaxUnit; ++u) {
    const TTroop& t = g.Troops[u];
    freeSlot = freeSlot || !t.Active;
    if (!t.Active) continue;
    if (t.ID != u || !OnMapOf(g, t.x, t.y) || g.UMAP[t.x][t.y] != 0) return false;
    if (t.UnitType < utFirst || t.UnitType > utLast || t.Image >= UnitPic::Count) return false;
    g.UMAP[t.x][t.y] = u;
  }
  const int hero = g.Hero.UN;
  return freeSlot && hero >= 1 && hero <= g.MaxUnit && g.Troops[hero].UnitType == utHero;
}

// Slot 0 unused; a slot in use names itself, stands on the map and shows
// pictures that exist.
bool CheckBuildingSlots(const TLoadedGame& g) {
  if (g.Buildings[0].ID != 0 || g.Buildings[0].Active) return false;
  for (int b = 1; b < kBuildingSlots; ++b) {
    const TBuilding& bd = g.Buildings[b];
    if (bd.ID == 0 && !bd.Active) continue;
    if (bd.ID != b || !OnMapOf(g, bd.x, bd.y)) return false;
    if (bd.BuildingType < btFirst || bd.BuildingType > btLast) return false;
    if (bd.Image >= HexPic::Count || bd.DeadImage >= HexPic::Count) return false;
  }
  return true;
}

// Reads the whole text in the layout's order; nothing of the game changes.
bool ParseSavedGame(std::string_view text, TLoadedGame& g) {
  Parser p{LineReader(text)};
  g.TurnNumber = static_cast<Integer>(p.Int());
  g.XMAX = static_cast<Integer>(p.Int(1, kMaxMapSide));
  g.YMAX = static_cast<Integer>(p.Int(1, kMaxMapSide));
  if (!p.ok) return false;
  // The rest must be there, in full, before anything is allocated for it.
  const long long cells = static_cast<long long>(g.XMAX) * g.YMAX;
  if (p.in.LinesLeft() < static_cast<std::size_t>(cells) + 1) return false;
  AllocGrid(g.MAP, g.XMAX, g.YMAX);
  AllocGrid(g.UMAP, g.XMAX, g.YMAX);
  for (int x = 1; x <= g.XMAX; ++x)
    for (int y = 1; y <= g.YMAX; ++y) g.MAP[x][y] = static_cast<Integer>(p.Int());
  g.MaxUnit = static_cast<Integer>(p.Int(1, kMaxSavedUnit));
  if (!p.ok) return false;
  const std::size_t rest = static_cast<std::size_t>(g.MaxUnit + 1) * kUnitLines +
                           kBuildingSlots * kBuildingLines + kScenarioLines + kHeroLines + 1;
  if (p.in.LinesLeft() != rest) return false;  // cut short, or something follows

  g.Troops.SetLength(static_cast<std::size_t>(g.MaxUnit) + 20);
  for (int u = 0; u <= g.MaxUnit && p.ok; ++u) ReadUnit(p, g.Troops[u]);
  g.Buildings.SetLength(kBuildingSlots);
  for (int b = 0; b < kBuildingSlots && p.ok; ++b) ReadBuilding(p, g.Buildings[b]);

  TScenario& s = g.Scenario;
  s.Name = p.Text();
  s.TurnLength = static_cast<Integer>(p.Int());
  s.SkelsPTurn = p.ByteVal();
  s.ZombsPTurn = p.ByteVal();
  s.StartGold = static_cast<Integer>(p.Int());
  s.StartVillages = p.ByteVal();
  s.StartShrines = p.ByteVal();
  s.StartCav = p.ByteVal();
  s.StartSkel = p.ByteVal();
  s.StartZomb = p.ByteVal();

  g.Hero.HeroType = static_cast<Integer>(p.Int());
  g.Hero.MaxMana = static_cast<Integer>(p.Int());
  g.Hero.Mana = static_cast<Integer>(p.Int());
  g.Hero.UN = static_cast<Integer>(p.Int());
  g.GOLD = static_cast<Integer>(p.Int());
  if (!p.ok || !p.in.AtEnd()) return false;
  return PlaceUnits(g) && CheckBuildingSlots(g);
}

// Exchanges the loaded part with the game's. The fields a load keeps (the
// scenario's NumWorkers, the hero's spell) stay with the game.
void SwapWithGame(TLoadedGame& g) {
  std::swap(g.Scenario.NumWorkers, MyScenario.NumWorkers);
  std::swap(g.Hero.SpellBeingCast, MyHero.SpellBeingCast);
  std::swap(g.Hero.SpellTarget, MyHero.SpellTarget);
  std::swap(TurnNumber, g.TurnNumber);
  std::swap(XMAX, g.XMAX);
  std::swap(YMAX, g.YMAX);
  std::swap(MAP, g.MAP);
  std::swap(UMAP, g.UMAP);
  std::swap(MaxUnit, g.MaxUnit);
  std::swap(Troops, g.Troops);
  std::swap(Buildings, g.Buildings);
  std::swap(MyScenario, g.Scenario);
  std::swap(MyHero, g.Hero);
  std::swap(GOLD, g.GOLD);
}

// ---- Files -----------------------------------------------------------------

std::string DataFolder() { return (fs::path(RootDir) / "Data").string() + "/"; }

bool Step(std::string_view name) { return !SaveStepHook || SaveStepHook(name); }

// New files get the usual permissions; a replaced save keeps its own.
mode_t ModeFor(const fs::path& target) {
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Writes bytes to a fresh file of a unique name in the target's folder,
// forces it to disk and renames it over the target. On any failure the
// target is as it was and the fresh file is gone.
bool WriteFileAtomically(const fs::path& target, const std::vector<std::uint8_t>& bytes) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string temp = (folder / ("." + target.filename().string() + ".saving-XXXXXX")).string();
  const mode_t mode = ModeFor(target);
  if (!Step("create")) return false;
  const int fd = ::mkstemp(temp.data());  // exclusive: never an existing file
  if (fd < 0) return false;
  bool good = ::fchmod(fd, mode) == 0;
  std::size_t done = 0;
  while (good && done < bytes.size()) {
    if (!Step("write")) {
      good = false;
      break;
    }
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      good = false;
    else
      done += static_cast<std::size_t>(n);
  }
  good = good && Step("flush") && ::fsync(fd) == 0;
  good = (::close(fd) == 0) && good;
  good = good && Step("rename") && ::rename(temp.c_str(), target.c_str()) == 0;
  if (!good) {
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself reaches the disk with the folder; a failure here loses nothing.
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

// A saved game is never larger than the biggest container PasZip accepts.
bool ReadSaveFile(const fs::path& file, std::vector<std::uint8_t>& out) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return false;
  const auto size = fs::file_size(file, ec);
  if (ec || size > PasZipMaxContainerSize) return false;
  std::ifstream in(file, std::ios::binary);
  out.resize(static_cast<std::size_t>(size));
  return in && in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size)) &&
         in.gcount() == static_cast<std::streamsize>(size) && in.peek() == EOF;
}

void LoadRefused(const std::string& what, const std::string& file) {
  PlaySoundfileRes("Ping");
  OptionsMessage(what + CRLF + file);
}

}  // namespace

std::string SaveGameText() {
  const std::size_t lines = 3 + static_cast<std::size_t>(XMAX) * YMAX + 1 +
                            (static_cast<std::size_t>(MaxUnit) + 1) * kUnitLines +
                            kBuildingSlots * kBuildingLines + kScenarioLines + kHeroLines + 1;
  LineWriter w(lines * 5);
  w.Int(TurnNumber);
  w.Int(XMAX);
  w.Int(YMAX);
  for (int x = 1; x <= XMAX; ++x)
    for (int y = 1; y <= YMAX; ++y) w.Int(MAP[x][y]);
  w.Int(MaxUnit);
  for (int u = 0; u <= MaxUnit; ++u) WriteUnit(w, Troops[u]);
  for (int b = 0; b < kBuildingSlots; ++b) WriteBuilding(w, Buildings[b]);
  const TScenario& s = MyScenario;
  w.Text(s.Name);
  w.Int(s.TurnLength);
  w.Int(s.SkelsPTurn);
  w.Int(s.ZombsPTurn);
  w.Int(s.StartGold);
  w.Int(s.StartVillages);
  w.Int(s.StartShrines);
  w.Int(s.StartCav);
  w.Int(s.StartSkel);
  w.Int(s.StartZomb);
  w.Int(MyHero.HeroType);
  w.Int(MyHero.MaxMana);
  w.Int(MyHero.Mana);
  w.Int(MyHero.UN);
  w.Int(GOLD);
  return w.Take();
}

bool LoadGameText(std::string_view text) {
  TLoadedGame g;
  if (!ParseSavedGame(text, g)) return false;
  const Integer oldX = XMAX, oldY = YMAX;
  // The invariant checker reads the globals: look at the new state in place
  // and put the old one back unless it holds.
  SwapWithGame(g);
  bool good = false;
  try {
    good = CheckInvariants().empty();
  } catch (const std::exception&) {
    good = false;
  }
  if (!good) {
    SwapWithGame(g);
    return false;
  }
  Uselected = 0;
  ShowingMoves = false;
  ForgetOldGameInWindow();
  if (XMAX != oldX || YMAX != oldY) {
    Sprites = {};  // their hexes belong to the old map
    const TPoint size = MapSurfaceSize();
    Plat().SizeSurface(size.x, size.y);
  }
  Plat().SetText("TurnDisplay", TurnLine());
  DrawMap();
  UpdateDisplay();
  return true;
}

bool LoadGameContainer(const std::vector<std::uint8_t>& container) {
  std::vector<std::uint8_t> text;
  if (!UnpackContainer(container.data(), container.size(), text)) return false;
  return LoadGameText(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
}

bool SaveGame(const std::string& Myfilename) {
  fs::path file;
  if (!Myfilename.empty()) {
    file = fs::path(RootDir) / "Data" / Myfilename;
  } else {
    std::string chosen = Plat().SaveFileDialog(DataFolder(), SaveFilter, "Oryn");
    if (chosen.empty()) return false;
    if (!chosen.ends_with(SaveExt)) chosen += SaveExt;
    file = chosen;
  }
  std::error_code ec;
  if (fs::exists(file, ec) &&
      !Plat().AskYesNo("Confirm", "Are you sure you want Save over existing saved game?"))
    return false;
  return SaveGameTo(file);
}

bool SaveGameTo(const std::filesystem::path& file) {
  const std::string text = SaveGameText();
  std::vector<std::uint8_t> container;
  if (!PackContainer(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), container))
    return false;
  return WriteFileAtomically(file, container);
}

bool AutoSave() {
  // Without a working folder (start-up has not run) there is no Data folder.
  if (RootDir.empty()) {
    MMES("Autosave skipped: no working folder");
    return false;
  }
  const fs::path file = fs::path(RootDir) / "Data" / AutoSaveName;
  if (SaveGameTo(file)) return true;
  MMES("Autosave failed: " + file.string());
  return false;
}

bool LoadGame(const std::string& Myfilename) {
  UnSelectUnit();
  Uselected = 0;
  std::string file;
  if (!Myfilename.empty()) {
    file = (fs::path(RootDir) / "Data" / Myfilename).string();
  } else {
    file = Plat().OpenFileDialog(DataFolder(), SaveFilter, "Oryn");
    if (file.empty()) return false;
  }
  std::error_code ec;
  if (!fs::exists(file, ec)) {
    LoadRefused("File Not Found", file);
    return false;
  }
  std::vector<std::uint8_t> bytes;
  if (!ReadSaveFile(file, bytes) || !LoadGameContainer(bytes)) {
    LoadRefused("Invalid Save Game File!", file);
    return false;
  }
  return true;
}
