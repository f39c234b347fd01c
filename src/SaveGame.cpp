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
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <utility>

#include "Game.h"
#include "HexMap.h"
#include "Main.h"
#include "MapView.h"
#include "Messages.h"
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

// Longest line of each kind, CR LF included: a saved Integer, a Byte, a Boolean.
constexpr std::size_t kIntLine = 11 + 2;
constexpr std::size_t kByteLine = 3 + 2;
constexpr std::size_t kBoolLine = 2 + 2;

// Writes lines into a buffer sized beforehand for the longest text the game
// can give, so no line ever grows or copies it.
class LineWriter {
 public:
  explicit LineWriter(std::size_t room) : s_(room, '\0'), p_(s_.data()) {}
  void Int(Integer v) {
    p_ = std::to_chars(p_, p_ + kIntLine, v).ptr;
    End();
  }
  void Small(Byte v) {
    p_ = std::to_chars(p_, p_ + kByteLine, v.Value()).ptr;
    End();
  }
  void Bool(bool b) { Int(b ? -1 : 0); }
  void Text(const std::string& t) {
    p_ = std::copy(t.begin(), t.end(), p_);
    End();
  }
  std::string Take() {
    s_.resize(static_cast<std::size_t>(p_ - s_.data()));
    return std::move(s_);
  }

 private:
  void End() {
    p_[0] = '\r';
    p_[1] = '\n';
    p_ += 2;
  }
  std::string s_;
  char* p_;
};

void WriteUnit(LineWriter& w, const TTroop& t) {
  w.Int(t.ID);
  w.Bool(t.Active);
  w.Bool(t.Player);
  for (const Byte* b : {&t.x, &t.y, &t.MoveRate, &t.MoveLeft, &t.MaxHp, &t.Hp, &t.Att, &t.Range,
                        &t.Level, &t.Exp, &t.UnitType, &t.Image})
    w.Small(*b);
  w.Text(t.Name);
}

void WriteBuilding(LineWriter& w, const TBuilding& b) {
  w.Int(b.ID);
  w.Bool(b.Active);
  for (const Byte* v : {&b.x, &b.y, &b.BuildingType, &b.MaxHp, &b.Hp, &b.Att, &b.Level, &b.Exp,
                        &b.Image, &b.DeadImage})
    w.Small(*v);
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

constexpr long long kIntMin = std::numeric_limits<Integer>::min();
constexpr long long kIntMax = std::numeric_limits<Integer>::max();
// The longest number line read, leading zeros and sign included.
constexpr std::ptrdiff_t kMaxNumberLine = 20;

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;

// One bit for each line feed among eight bytes (bit i for byte i). A byte is a
// line feed when it is zero after the exclusive or; no sum below carries into
// the next byte, and the multiplication gathers the eight top bits into one byte.
unsigned LineFeedsIn8(const char* p) {
  constexpr std::uint64_t kLow7 = kOnes * 0x7F;
  std::uint64_t w;
  std::memcpy(&w, p, 8);
  w ^= kOnes * '\n';
  const std::uint64_t zero = ~(((w & kLow7) + kLow7) | w) & ~kLow7;
  return static_cast<unsigned>(((zero >> 7) * 0x0102040810204080ULL) >> 56);
}

// Any number line from s to its line feed lf, a digit at a time (long ones,
// the last lines of a text): its value within lo..hi, or nothing.
[[gnu::noinline]] std::optional<long long> NumberLine(const char* s, const char* lf, long long lo,
                                                      long long hi) {
  const char* line = s;
  const bool minus = *s == '-';
  s += minus;
  const char* digits = s;
  // Beyond kCap the value is out of every range asked for; it stops growing.
  constexpr unsigned long long kCap = 1ULL << 40;
  unsigned long long v = 0;
  for (; s != lf && static_cast<unsigned char>(*s - '0') < 10; ++s)
    if (v < kCap) v = v * 10 + static_cast<unsigned>(*s - '0');
  if (s == digits || s - line > kMaxNumberLine || s + 1 != lf || *s != '\r') return std::nullopt;
  const long long n = minus ? -static_cast<long long>(v) : static_cast<long long>(v);
  if (n < lo || n > hi) return std::nullopt;
  return n;
}

// Reads the lines of a text in order. Every line must end in CR LF and hold no
// other line break; a number line is an optional minus sign and digits,
// nothing else. The first bad line stops the reading: every later read gives
// 0 or the empty text and ok stays false.
//
// The line feeds are found 64 bytes at a time ahead of the reading, so where
// each line starts never waits for the line before it to be understood.
class Parser {
 public:
  explicit Parser(std::string_view text)
      : p_(text.data()), end_(text.data() + text.size()), scanned_(p_), block_(p_) {}

  bool ok() const { return ok_; }
  bool AtEnd() const { return p_ == end_; }
  std::size_t BytesLeft() const { return static_cast<std::size_t>(end_ - p_); }

  // A number line within lo..hi (both inside Integer's range). Inlined into
  // every read: the bounds are constants there.
  [[gnu::always_inline]] long long Int(long long lo = kIntMin, long long hi = kIntMax) {
    if (!ok_) return 0;
    const char* s = p_;
    const char* lf = NextLineFeed();
    if (lf == nullptr) return Fail();
    p_ = lf + 1;
    const bool minus = *s == '-';
    const char* digits = s + minus;
    const std::ptrdiff_t count = lf - 1 - digits;  // digits, if the line holds nothing else
    if constexpr (std::endian::native == std::endian::little) {
      // Nearly every line of a saved game is a short number: up to eight
      // digits are checked and joined in one step.
      if (count >= 1 && count <= 8 && end_ - digits >= 8) {
        std::uint64_t w;
        std::memcpy(&w, digits, 8);
        // The digits become 0..9. The high nibble of a byte is then set when it
        // was no digit: a carry only leaves a byte that is none already, and
        // only spoils the bytes after it.
        const std::uint64_t d = w ^ (kOnes * '0');
        const std::uint64_t others = (d | (d + kOnes * 6)) & (kOnes * 0xF0);
        if ((others & (~0ULL >> (64 - 8 * count))) != 0 || lf[-1] != '\r') return Fail();
        // The digits to the top, so the bytes below act as leading zeros; then
        // pairs, fours and eights of digits are joined by multiplying.
        std::uint64_t v = d << (8 * (8 - count));
        v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFULL;
        v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFULL;
        v = (v * 10000 + (v >> 32)) & 0xFFFFFFFFULL;
        const long long n = minus ? -static_cast<long long>(v) : static_cast<long long>(v);
        return n < lo || n > hi ? Fail() : n;
      }
    }
    const auto n = NumberLine(s, lf, lo, hi);
    return n ? *n : Fail();
  }
  [[gnu::always_inline]] int ByteVal() { return static_cast<int>(Int(0, 255)); }
  // False for "0", true for any other integer (the writer uses -1).
  [[gnu::always_inline]] bool Bool() { return Int() != 0; }
  std::string Text() {
    if (!ok_) return {};
    const char* s = p_;
    const char* lf = NextLineFeed();
    if (lf == nullptr || lf == s || lf[-1] != '\r') return Fail(), std::string();
    const char* last = lf - 1;
    if (std::find(s, last, '\r') != last) return Fail(), std::string();
    p_ = lf + 1;
    return std::string(s, last);
  }

 private:
  // The line feed that ends the line at p_, or null when there is none.
  [[gnu::always_inline]] const char* NextLineFeed() {
    while (feeds_ == 0) {
      if (scanned_ == end_) return nullptr;
      block_ = scanned_;
      if (end_ - block_ >= 64) {
        for (int i = 0; i < 8; ++i)
          feeds_ |= static_cast<std::uint64_t>(LineFeedsIn8(block_ + 8 * i)) << (8 * i);
        scanned_ = block_ + 64;
      } else {
        for (int i = 0; block_ + i != end_; ++i)
          feeds_ |= static_cast<std::uint64_t>(block_[i] == '\n') << i;
        scanned_ = end_;
      }
    }
    const char* lf = block_ + std::countr_zero(feeds_);
    feeds_ &= feeds_ - 1;
    return lf;
  }

  long long Fail() {
    ok_ = false;
    return 0;
  }
  const char* p_;  // the start of the next line
  const char* const end_;
  const char* scanned_;      // the line feeds before it are known
  const char* block_;        // where the bits of feeds_ start
  std::uint64_t feeds_ = 0;  // line feeds not yet handed out, bit i for block_[i]
  bool ok_ = true;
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
  Parser p(text);
  g.TurnNumber = static_cast<Integer>(p.Int());
  g.XMAX = static_cast<Integer>(p.Int(1, kMaxMapSide));
  g.YMAX = static_cast<Integer>(p.Int(1, kMaxMapSide));
  if (!p.ok()) return false;
  // Nothing is allocated for lines a text is too short to hold: a number
  // line takes at least three bytes, any line at least its CR LF.
  const std::size_t cells = static_cast<std::size_t>(g.XMAX) * g.YMAX;
  if (p.BytesLeft() < 3 * (cells + 1)) return false;
  AllocGrid(g.MAP, g.XMAX, g.YMAX);
  AllocGrid(g.UMAP, g.XMAX, g.YMAX);
  for (int x = 1; x <= g.XMAX; ++x)
    for (int y = 1; y <= g.YMAX; ++y) g.MAP[x][y] = static_cast<Integer>(p.Int());
  g.MaxUnit = static_cast<Integer>(p.Int(1, kMaxSavedUnit));
  if (!p.ok()) return false;
  const std::size_t rest = static_cast<std::size_t>(g.MaxUnit + 1) * kUnitLines +
                           kBuildingSlots * kBuildingLines + kScenarioLines + kHeroLines + 1;
  if (p.BytesLeft() < 2 * rest) return false;

  g.Troops.SetLength(static_cast<std::size_t>(g.MaxUnit) + 20);
  for (int u = 0; u <= g.MaxUnit && p.ok(); ++u) ReadUnit(p, g.Troops[u]);
  g.Buildings.SetLength(kBuildingSlots);
  for (int b = 0; b < kBuildingSlots && p.ok(); ++b) ReadBuilding(p, g.Buildings[b]);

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
  if (!p.ok() || !p.AtEnd()) return false;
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

// A refused step fails as an input/output error would, so its report has a reason.
bool Step(std::string_view name) {
  if (!SaveStepHook || SaveStepHook(name)) return true;
  errno = EIO;
  return false;
}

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
    const int err = errno;  // the failed step's reason, for the report
    ::unlink(temp.c_str());
    errno = err;
    return false;
  }
  // The rename itself reaches the disk with the folder; a failure here loses nothing.
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

// Reads until len bytes are in or the file ends: the bytes read, or -1.
ssize_t ReadFully(int fd, std::uint8_t* buf, std::size_t len) {
  std::size_t done = 0;
  while (done < len) {
    const ssize_t n = ::read(fd, buf + done, len - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

// A saved game is never larger than the biggest container PasZip accepts.
// Only a regular file is read (a pipe or device is opened without waiting,
// then refused), all of it, and it must not have grown meanwhile.
bool ReadSaveFile(const fs::path& file, std::vector<std::uint8_t>& out) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool good = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0 &&
              static_cast<std::uint64_t>(st.st_size) <= PasZipMaxContainerSize;
  if (good) {
    out.resize(static_cast<std::size_t>(st.st_size));
    std::uint8_t more;
    good = ReadFully(fd, out.data(), out.size()) == st.st_size && ReadFully(fd, &more, 1) == 0;
  }
  ::close(fd);
  return good;
}

void LoadRefused(const std::string& what, const std::string& file) {
  PlaySoundfileRes("Ping");
  OptionsMessage(what + CRLF + file);
}

}  // namespace

std::string SaveGameText() {
  // Room for the longest text this game can give: every value at its widest.
  std::size_t room = (3 + static_cast<std::size_t>(XMAX) * YMAX + 1) * kIntLine;
  for (int u = 0; u <= MaxUnit; ++u)
    room += kIntLine + 2 * kBoolLine + 12 * kByteLine + Troops[u].Name.size() + 2;
  for (int b = 0; b < kBuildingSlots; ++b)
    room += kIntLine + kBoolLine + 10 * kByteLine + Buildings[b].Name.size() + 2;
  room += MyScenario.Name.size() + 2 + (kScenarioLines - 1 + kHeroLines + 1) * kIntLine;
  LineWriter w(room);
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
  // The statistics go on through a load, but a lost game does not: the
  // loaded hero lives, and the undead must act again.
  MyGameStats.GameOver = false;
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
      !Plat().AskYesNo("Confirm", "Are you sure you want Save over existing saved game?",
                       YesNoDefault::No))  // Return must not overwrite
    return false;
  errno = 0;
  if (SaveGameTo(file)) return true;
  // Reported like a refused load, so that no older "File Saved OK!" stands.
  const int err = errno;
  PlaySoundfileRes("Ping");
  OptionsMessage("File Not Saved!" + (err ? " (" + std::string(std::strerror(err)) + ")" : "") +
                 CRLF + file.string());
  return false;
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
