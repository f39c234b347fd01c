// The saved-game text, line by line in the layout's order. The reader is
// strict: every line ends in CR LF, a number line is an optional minus sign
// and digits, and the first bad line refuses the whole text.
#include "SaveText.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <limits>
#include <optional>
#include <utility>

#include "Pictures.h"
#include "UTroops.h"
#include "UnitTypes.h"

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
// The shortest number line ("0" and CR LF) and the shortest line of all.
constexpr std::size_t kShortestNumberLine = 3;
constexpr std::size_t kShortestLine = 2;

// The statistics section's lines, in this order.
constexpr std::string_view kVictoryPointsKey = "VictoryPoints";
constexpr std::string_view kUnitsKilledKey = "UnitsKilled";
constexpr std::string_view kUndeadSlainKey = "UndeadSlain";
// A line of the story, its fields in this order.
constexpr std::string_view kTurnKey = "Turn";
constexpr std::string_view kGoldKey = "Gold";
constexpr std::string_view kPlayerUnitsKey = "PlayerUnits";
constexpr std::string_view kUndeadKey = "Undead";

// ---- Writing ---------------------------------------------------------------

class LineWriter {
 public:
  void Int(Integer v) { Line(std::to_string(v)); }
  void Small(Byte v) { Int(v.Value()); }
  void Bool(bool b) { Int(b ? -1 : 0); }
  // Each key, one space and its number; one space between them.
  void Keyed(std::initializer_list<std::pair<std::string_view, Integer>> fields) {
    std::string line;
    for (const auto& [key, v] : fields)
      line += (line.empty() ? "" : " ") + std::string(key) + " " + std::to_string(v);
    Line(line);
  }
  void Line(std::string_view t) {
    text_ += t;
    text_ += "\r\n";
  }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

void WriteUnit(LineWriter& w, const TTroop& t) {
  w.Int(t.ID);
  w.Bool(t.Active);
  w.Bool(t.Player);
  for (const Byte* b : {&t.x, &t.y, &t.MoveRate, &t.MoveLeft, &t.MaxHp, &t.Hp, &t.Att, &t.Range,
                        &t.Level, &t.Exp, &t.UnitType, &t.Image})
    w.Small(*b);
  w.Line(t.Name);
}

void WriteBuilding(LineWriter& w, const TBuilding& b) {
  w.Int(b.ID);
  w.Bool(b.Active);
  for (const Byte* v : {&b.x, &b.y, &b.BuildingType, &b.MaxHp, &b.Hp, &b.Att, &b.Level, &b.Exp,
                        &b.Image, &b.DeadImage})
    w.Small(*v);
  w.Line(b.Name);
}

// ---- Reading ---------------------------------------------------------------

constexpr long long kIntMin = std::numeric_limits<Integer>::min();
constexpr long long kIntMax = std::numeric_limits<Integer>::max();
// The longest number line read, leading zeros and sign included.
constexpr std::size_t kMaxNumberLine = 20;

// Reads the lines of a text in order. The first bad line stops the reading:
// every later read gives 0 or the empty text and ok() stays false.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : rest_(text) {}

  bool ok() const { return ok_; }
  bool AtEnd() const { return rest_.empty(); }
  std::size_t BytesLeft() const { return rest_.size(); }

  // A number line within lo..hi (both inside Integer's range).
  long long Int(long long lo = kIntMin, long long hi = kIntMax) { return Number(Line(), lo, hi); }
  // A line of the key, one space and a number within lo..hi.
  long long Keyed(std::string_view key, long long lo, long long hi) {
    long long v = 0;
    KeyedFields({{key, lo, hi, &v}});
    return v;
  }
  // A line of keys, each with one space and its number within lo..hi, and
  // one space between them.
  struct Field {
    std::string_view key;
    long long lo, hi;
    long long* value;
  };
  void KeyedFields(std::initializer_list<Field> fields) {
    std::string_view line = Line();
    for (const Field& f : fields) {
      const std::string start = (&f == fields.begin() ? "" : " ") + std::string(f.key) + " ";
      if (!line.starts_with(start)) {
        Fail();
        return;
      }
      line.remove_prefix(start.size());
      const std::size_t end = std::min(line.find(' '), line.size());
      *f.value = Number(line.substr(0, end), f.lo, f.hi);
      line.remove_prefix(end);
    }
    if (!line.empty()) Fail();
  }
  int ByteVal() { return static_cast<int>(Int(0, 255)); }
  // False for "0", true for any other integer (the writer uses -1).
  bool Bool() { return Int() != 0; }
  // A text line: anything but a carriage return of its own.
  std::string Text() {
    const std::string_view line = Line();
    if (line.find('\r') != std::string_view::npos) Fail();
    return ok_ ? std::string(line) : std::string();
  }

 private:
  // The next line without its CR LF; empty once the reading has failed.
  std::string_view Line() {
    const std::size_t lf = ok_ ? rest_.find('\n') : std::string_view::npos;
    if (lf == std::string_view::npos || lf == 0 || rest_[lf - 1] != '\r') {
      Fail();
      return {};
    }
    const std::string_view line = rest_.substr(0, lf - 1);
    rest_.remove_prefix(lf + 1);
    return line;
  }
  long long Number(std::string_view digits, long long lo, long long hi) {
    long long v = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, v);
    if (!ok_ || error != std::errc() || stop != end || digits.size() > kMaxNumberLine || v < lo ||
        v > hi)
      return Fail();
    return v;
  }
  long long Fail() {
    ok_ = false;
    return 0;
  }
  std::string_view rest_;
  bool ok_ = true;
};

// A line of the story; its turn must come after the last one read and not
// after the saved game's.
bool ReadStoryTurn(LineReader& r, TLoadedGame& g) {
  long long turn = 0, vp = 0, gold = 0, player = 0, undead = 0;
  r.KeyedFields({{kTurnKey, kIntMin, kIntMax, &turn},
                 {kVictoryPointsKey, 0, kIntMax, &vp},
                 {kGoldKey, kIntMin, kIntMax, &gold},
                 {kPlayerUnitsKey, 0, kIntMax, &player},
                 {kUndeadKey, 0, kIntMax, &undead}});
  if (!r.ok() || turn > g.TurnNumber || (!g.Story.empty() && turn <= g.Story.back().Turn))
    return false;
  g.Story.push_back({static_cast<Integer>(turn), static_cast<Integer>(vp),
                     static_cast<Integer>(gold), static_cast<Integer>(player),
                     static_cast<Integer>(undead)});
  return true;
}

void ReadUnit(LineReader& r, TTroop& t) {
  t.ID = static_cast<Integer>(r.Int());
  t.Active = r.Bool();
  t.Player = r.Bool();
  for (Byte* b : {&t.x, &t.y, &t.MoveRate, &t.MoveLeft, &t.MaxHp, &t.Hp, &t.Att, &t.Range, &t.Level,
                  &t.Exp, &t.UnitType, &t.Image})
    *b = r.ByteVal();
  t.Name = r.Text();
}

void ReadBuilding(LineReader& r, TBuilding& b) {
  b.ID = static_cast<Integer>(r.Int());
  b.Active = r.Bool();
  for (Byte* v : {&b.x, &b.y, &b.BuildingType, &b.MaxHp, &b.Hp, &b.Att, &b.Level, &b.Exp, &b.Image,
                  &b.DeadImage})
    *v = r.ByteVal();
  b.Name = r.Text();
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
  // A slain hero is a finished game, which is never saved as a live one.
  const int hero = g.Hero.UN;
  return freeSlot && hero >= 1 && hero <= g.MaxUnit && g.Troops[hero].UnitType == utHero &&
         g.Troops[hero].Active;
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

}  // namespace

std::string SaveGameText() {
  LineWriter w;
  w.Int(TurnNumber);
  w.Int(XMAX);
  w.Int(YMAX);
  for (int x = 1; x <= XMAX; ++x)
    for (int y = 1; y <= YMAX; ++y) w.Int(MAP[x][y]);
  w.Int(MaxUnit);
  for (int u = 0; u <= MaxUnit; ++u) WriteUnit(w, Troops[u]);
  for (int b = 0; b < kBuildingSlots; ++b) WriteBuilding(w, Buildings[b]);
  const TScenario& s = MyScenario;
  w.Line(s.Name);
  for (const Integer v : std::initializer_list<Integer>{
           s.TurnLength, s.SkelsPTurn, s.ZombsPTurn, s.StartGold, s.StartVillages, s.StartShrines,
           s.StartCav, s.StartSkel, s.StartZomb})
    w.Int(v);
  for (const Integer v : {MyHero.HeroType, MyHero.MaxMana, MyHero.Mana, MyHero.UN}) w.Int(v);
  w.Int(GOLD);
  w.Line(StatisticsMarker);
  w.Keyed({{kVictoryPointsKey, MyGameStats.VP}});
  w.Keyed({{kUnitsKilledKey, MyGameStats.NumPlayUnitsKilled}});
  w.Keyed({{kUndeadSlainKey, MyGameStats.NumAIUnitsKilled}});
  for (const TStoryTurn& t : GameStory)
    w.Keyed({{kTurnKey, t.Turn},
             {kVictoryPointsKey, t.VP},
             {kGoldKey, t.Gold},
             {kPlayerUnitsKey, t.PlayerUnits},
             {kUndeadKey, t.Undead}});
  return w.Take();
}

bool ReadGameText(std::string_view text, TLoadedGame& g) {
  LineReader r(text);
  g.TurnNumber = static_cast<Integer>(r.Int());
  g.XMAX = static_cast<Integer>(r.Int(1, kMaxMapSide));
  g.YMAX = static_cast<Integer>(r.Int(1, kMaxMapSide));
  if (!r.ok()) return false;
  // Nothing is allocated for lines a text is too short to hold.
  const std::size_t cells = static_cast<std::size_t>(g.XMAX) * g.YMAX;
  if (r.BytesLeft() < kShortestNumberLine * (cells + 1)) return false;
  AllocGrid(g.MAP, g.XMAX, g.YMAX);
  AllocGrid(g.UMAP, g.XMAX, g.YMAX);
  for (int x = 1; x <= g.XMAX; ++x)
    for (int y = 1; y <= g.YMAX; ++y) g.MAP[x][y] = static_cast<Integer>(r.Int());
  g.MaxUnit = static_cast<Integer>(r.Int(1, kMaxSavedUnit));
  if (!r.ok()) return false;
  const std::size_t rest = static_cast<std::size_t>(g.MaxUnit + 1) * kUnitLines +
                           kBuildingSlots * kBuildingLines + kScenarioLines + kHeroLines + 1;
  if (r.BytesLeft() < kShortestLine * rest) return false;

  g.Troops.SetLength(static_cast<std::size_t>(g.MaxUnit) + LoadedRosterMargin);
  for (int u = 0; u <= g.MaxUnit && r.ok(); ++u) ReadUnit(r, g.Troops[u]);
  g.Buildings.SetLength(kBuildingSlots);
  for (int b = 0; b < kBuildingSlots && r.ok(); ++b) ReadBuilding(r, g.Buildings[b]);

  TScenario& s = g.Scenario;
  s.Name = r.Text();
  s.TurnLength = static_cast<Integer>(r.Int());
  for (Byte* v : {&s.SkelsPTurn, &s.ZombsPTurn}) *v = r.ByteVal();
  s.StartGold = static_cast<Integer>(r.Int());
  for (Byte* v : {&s.StartVillages, &s.StartShrines, &s.StartCav, &s.StartSkel, &s.StartZomb})
    *v = r.ByteVal();
  for (Integer* v : {&g.Hero.HeroType, &g.Hero.MaxMana, &g.Hero.Mana, &g.Hero.UN, &g.GOLD})
    *v = static_cast<Integer>(r.Int());
  g.HasStatistics = r.ok() && !r.AtEnd();
  if (g.HasStatistics) {
    if (r.Text() != StatisticsMarker) return false;
    g.VP = static_cast<Integer>(r.Keyed(kVictoryPointsKey, 0, kIntMax));
    g.UnitsKilled = static_cast<Integer>(r.Keyed(kUnitsKilledKey, 0, kIntMax));
    g.UndeadSlain = static_cast<Integer>(r.Keyed(kUndeadSlainKey, 0, kIntMax));
    while (r.ok() && !r.AtEnd()) {
      if (!ReadStoryTurn(r, g)) return false;
    }
  }
  if (!r.ok() || !r.AtEnd()) return false;
  return PlaceUnits(g) && CheckBuildingSlots(g);
}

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
  std::swap(MyGameStats.VP, g.VP);
  std::swap(MyGameStats.NumPlayUnitsKilled, g.UnitsKilled);
  std::swap(MyGameStats.NumAIUnitsKilled, g.UndeadSlain);
  std::swap(GameStory, g.Story);
}
