// Writes every field of the shared state, in declaration order, one record
// per line, so two dumps differ exactly where the states do.
#include "StateDump.h"

#include <charconv>

#include "Main.h"

namespace {

// Fuzzers dump the state after every input: numbers go straight into the text.
struct Out {
  // The whole dump accumulates in this one string, which DumpGameState returns as it stands.
  std::string s;
  // Reserves 64 KiB up front so the many small appends for a full map rarely reallocate.
  Out() { s.reserve(1 << 16); }
  // Each number is written in decimal and followed by one space, so adjacent fields 1 and 23 read
  // "1 23 " and not "123".
  Out& operator<<(long long v) {
    char buf[24];
    // to_chars writes no terminator; 24 chars hold the longest long long (20 with its sign) plus
    // the space appended next.
    char* end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    *end++ = ' ';
    s.append(buf, end);
    return *this;
  }
  // Text is quoted so an empty name still shows as "" and a name with spaces stays one field.
  Out& operator<<(const std::string& t) {
    s += '"' + t + "\" ";
    return *this;
  }
  void Line(const char* what) {
    s += '\n';
    s += what;
    s += ": ";
  }
};

// A hex prints as two numbers, x then y.
Out& operator<<(Out& o, const THexNum& h) { return o << h.x << h.y; }

// Writes the column count, then each column's length before its values, so grids of different
// shape already differ at their sizes.
void Grid(Out& o, const char* name, const TGrid& g) {
  o.Line(name);
  o << static_cast<long long>(g.Length());
  for (const auto& col : g) {
    o << static_cast<long long>(col.Length());
    for (const Integer v : col) o << v;
  }
}

}  // namespace

std::string DumpGameState() {
  Out o;
  o.Line("globals");
  o << HexCurs << XMAX << YMAX << Phase << Uselected << UT_Placed << GOLD << GblTick << MaxUnit
    << ShowingMoves << RootDir << TurnNumber << RenderUnits << CntSumUnits << NO_MOVE_THROUGH_UNITS
    << AI_TURN_IN_PROGRESS << SHOW_HEX_NUMS << SHOW_HEX_LINES;
  Grid(o, "MAP", MAP);
  Grid(o, "UMAP", UMAP);
  o.Line("PATH");
  for (const THexNum& h : PATH) o << h;
  o.Line("HexNodes");
  for (const TPathNode& n : HexNodes) o << n.HexNum << n.ParNode << n.H << n.G << n.Open;
  o.Line("Sprites");
  for (const TSprite& s : Sprites)
    o << s.Active << s.ImgFirst << s.ImgLast << s.ImgCount << s.TickSpeed << s.tx << s.ty << s.x
      << s.y << s.Loops;
  o.Line("Troops");
  // The roster length comes before the unit records, so a grown or shrunk roster shows on the
  // Troops line itself.
  o << static_cast<long long>(Troops.Length());
  for (const TTroop& t : Troops) {
    o.Line("unit");
    o << t.ID << t.Active << t.Player << t.x << t.y << t.MoveRate << t.MoveLeft << t.MaxHp << t.Hp
      << t.Att << t.Range << t.Level << t.Exp << t.UnitType << t.Image << t.Name;
  }
  o.Line("Buildings");
  o << static_cast<long long>(Buildings.Length());
  for (const TBuilding& b : Buildings) {
    o.Line("building");
    o << b.ID << b.Active << b.x << b.y << b.BuildingType << b.MaxHp << b.Hp << b.Att << b.Level
      << b.Exp << b.Image << b.DeadImage << b.Name;
  }
  o.Line("Targets");
  o << static_cast<long long>(Targets.Length());
  for (const TTarget& t : Targets) o << t.Active << t.TarType << t.TarId << t.Location << t.Score;
  const TScenario& s = MyScenario;
  o.Line("scenario");
  o << s.Name << s.TurnLength << s.SkelsPTurn << s.ZombsPTurn << s.StartGold << s.StartVillages
    << s.StartShrines << s.NumWorkers << s.StartCav << s.StartSkel << s.StartZomb;
  const TGameStats& g = MyGameStats;
  o.Line("stats");
  o << g.GameOver << g.NumPlayUnits << g.NumAIUnits << g.NumPlayUnitsKilled << g.NumAIUnitsKilled
    << g.GameOverReason << g.VP;
  o.Line("story");
  for (const TStoryTurn& t : GameStory) o << t.Turn << t.VP << t.Gold << t.PlayerUnits << t.Undead;
  o.Line("hero");
  o << MyHero.HeroType << MyHero.Mana << MyHero.MaxMana << MyHero.UN << MyHero.SpellBeingCast
    << MyHero.SpellTarget;
  return o.s;
}

std::string DumpStateAfterUndo() {
  // The cursor is blanked only for the dump and then put back, so the caller's state is left as it
  // was.
  const THexNum pressed = HexCurs;
  HexCurs = {};
  std::string s = DumpGameState();
  HexCurs = pressed;
  // Cuts from the newline before the PATH label up to the next newline, removing the whole PATH
  // line while HexNodes keeps its own leading newline.
  const std::size_t from = s.find("\nPATH: "), to = s.find('\n', from + 1);
  return s.erase(from, to - from);
}

std::string FirstDifference(const std::string& a, const std::string& b) {
  // Equal dumps give the empty text, which callers test for.
  if (a == b) return {};
  std::size_t at = 0, line = 1;
  // Walks the common prefix, counting the newlines passed, so line ends as the 1-based number of
  // the line holding the first differing character.
  while (at < a.size() && at < b.size() && a[at] == b[at]) {
    if (a[at] == '\n') ++line;
    ++at;
  }
  const auto lineOf = [&](const std::string& s) {
    // Searches back from just before the difference for the start of its line; at 0 there is
    // nothing before it, and when no newline is found the line starts the text.
    const std::size_t from = s.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t start = from == std::string::npos ? 0 : from + 1;
    // When the difference is on the last line, find gives npos; the 200 cap keeps that case, and
    // any long line, to at most 200 characters.
    return s.substr(start, std::min<std::size_t>(s.find('\n', at) - start, 200));
  };
  return "line " + std::to_string(line) + ": [" + lineOf(a) + "] vs [" + lineOf(b) + "]";
}
