// Every figure here is read from the tables the rules use: the unit and
// building types, the movement costs, sight, income, prices and the spell book.
#include "HelpText.h"

#include "Combat.h"
#include "Difficulty.h"
#include "Game.h"
#include "HexMap.h"
#include "Movement.h"
#include "UTroops.h"

namespace {

std::string Str(int n) { return std::to_string(n); }

// Shows a dice expression with its spread, as "DiceText (Min-Max)", where Min and Max come from
// OddsAgainst with a second argument of 1.
std::string WithRange(const TDice& dice) {
  // All-zero dice stop here as plain "none". Without this check they would reach OddsAgainst and
  // show a bracketed range after DiceText's own "none".
  if (dice.D6s == 0 && dice.D4s == 0 && dice.Bonus == 0) return "none";
  const TOdds odds = OddsAgainst(dice, 1);
  return DiceText(dice) + " (" + Str(odds.Min) + "-" + Str(odds.Max) + ")";
}

// ProdKinds counts from 1 to ProdKindCount inclusive, and the first kind that builds the type
// gives its gold price. Demonic infantry is summoned, not bought, so its price is the summoning
// spell's mana. Any other type shows "-".
std::string Price(int type) {
  for (int k = 1; k <= ProdKindCount; ++k)
    if (ProdKinds[k].UnitType == type) return Str(ProdKinds[k].Price) + " gold";
  if (type == utDemonicInfantry) return Str(SpellCost(spSummonDemon)) + " mana";
  return "-";
}

// Builds a bare troop with only the type and the table's attack. The dice shown are therefore the
// type's base blow before any level's gains, as AttackDice reckons it against htOryn.
TDice BlowOf(int type) {
  TTroop t;
  t.UnitType = type;
  t.Att = UnitTypes[type].Att;
  return AttackDice(t, htOryn);
}

// Gives the Special column's text for each type, with figures spliced in from the constants the
// rules use. A type not listed here gets an empty cell.
std::string Special(int type) {
  switch (type) {
    case utHero:
      return "Its blow is " + WithRange(BlowOf(utHero)) +
             ", and one d6 more for every attack point a level brings. Casts the spells. The "
             "game is lost when it dies.";
    case utWorkers:
      return "At End Turn mends the damaged building it stands on by " + WithRange(WorkerRepair) +
             " hit points. Earns " + Str(WorkerGold) + " gold a turn. Throws no attack dice.";
    case utDemonicInfantry:
      return "Summoned by the Hero. Heals " + Str(HealingPerTurn) +
             " a turn on a standing shrine only. Cannot enter villages or the City.";
    case utArchers:
      return "Shoots " + Str(UnitTypes[utArchers].Range) +
             " hexes away: beyond the next hex it needs a line of sight.";
    case utCavalry:
      return "Keeps to open ground.";
    case utSkeletons:
    case utZombies:
      return "Undead: crosses woods, hills and swamps at 1.";
    default:
      return "";
  }
}

// One of the player's units that moves so far, for the attack's cost.
TTroop Walker(int moveRate) {
  // Every other field keeps its default, so the cost AttackCostOf gives depends only on being the
  // player's and on the move rate. Controls asks it for rates 2 and 1.
  TTroop t;
  t.Player = true;
  t.MoveRate = moveRate;
  return t;
}

// The paragraphs are fixed wording with live figures spliced in. The key table takes one row per
// key, Key then Does, in the order given.
THelpSection Controls(const std::vector<THelpKey>& keys) {
  THelpSection s;
  s.Title = "Controls";
  s.Paragraphs = {
      "Left press on one of your units: select it (a red frame). The green hexes are where it "
      "can go this turn, each with the movement points (MP) it costs. Left press on a green hex: "
      "move there. Left press on the selected unit: let it go.",
      "Right press on an undead unit: the selected unit attacks it, for " +
          Str(AttackCostOf(Walker(2))) + " MP (" + Str(AttackCostOf(Walker(1))) +
          " for a unit that moves 1). There is no roll to hit and no counter-attack: the "
          "attacker's dice are the damage, and damage that reaches the hit points destroys. The "
          "line under the map shows the damage and the chance to kill before you press.",
      "Double click on one of your units: it ends its moves for this turn.",
      "Spells: select the Hero, press a spell's button beside the map, then a left press on the "
      "target hex. Press the button again, or Escape, to drop the spell. Spells cost mana, not "
      "movement points.",
      "Every " + Str(ProductionEvery) +
          "th turn gold buys units: choose one in the panel, then a left press on a vacant "
          "village or the City (marked green).",
      "The wheel, or the pointer resting at an edge of the map, scrolls the map; a press or drag "
      "on the overview beside the map moves the view there. With Ctrl held the wheel shows the "
      "map smaller or larger (100, 75 and 50 percent), around the pointer.",
  };
  s.Table.Header = {"Key", "What it does"};
  for (const THelpKey& k : keys) s.Table.Rows.push_back({k.Key, k.Does});
  return s;
}

THelpSection Units() {
  THelpSection s;
  s.Title = "Units";
  s.Table.Header = {"Unit", "Side", "Price", "Hit points", "Attack", "Move", "Range", "Special"};
  // Adds one row per unit type, from utFirst to utLast inclusive, with its eight cells in the
  // header's order.
  for (int type = utFirst; type <= utLast; ++type) {
    const TUnitType& t = UnitTypes[type];
    s.Table.Rows.push_back({t.Name, t.Player ? "yours" : "undead", Price(type), Str(t.MaxHp),
                            WithRange(BlowOf(type)), Str(t.MoveRate), Str(t.Range), Special(type)});
  }
  s.Notes = {"Attack is the dice thrown: 3d6 is three six-sided dice, 3 to 18 damage.",
             "Destroying undead gives experience; a new level brings more hit points, movement, "
             "attack, range or mana."};
  return s;
}

THelpSection Terrain() {
  THelpSection s;
  s.Title = "Terrain";
  s.Paragraphs = {
      "Movement points to enter a hex, by unit (- cannot enter). A hex next to an "
      "enemy ends the move there."};
  s.Table.Header = {"Terrain"};
  // The header grows one column per unit type, in the same order the rows fill them. Sight and
  // Pays close it.
  for (int type = utFirst; type <= utLast; ++type) s.Table.Header.push_back(UnitTypes[type].Name);
  s.Table.Header.insert(s.Table.Header.end(), {"Sight", "Pays"});
  for (int code = tcClear; code <= tcTower; ++code) {
    std::vector<std::string> row = {TerrainName(code)};
    for (int type = utFirst; type <= utLast; ++type) {
      // A cost of zero or less means the unit cannot enter, and it shows as "-".
      const int cost = TerrainMoveCost(code, type);
      row.push_back(cost > 0 ? Str(cost) : "-");
    }
    row.push_back(TerrainLetsSightThrough(code) ? "open" : "blocks");
    std::string pays;
    if (code == tcFields) pays = Str(FieldsGold) + " gold a turn for each of your units on it";
    // This is tested after the Fields line, so a terrain that is also a building shows "see
    // Buildings" in place of the fields text.
    if (BuildingTypeOfTerrain(code) != btNone) pays = "see Buildings";
    row.push_back(pays);
    s.Table.Rows.push_back(row);
  }
  return s;
}

THelpSection BuildingsSection() {
  THelpSection s;
  s.Title = "Buildings";
  s.Table.Header = {"Building",    "Hit points",  "Victory points a turn",
                    "Gold a turn", "Mana a turn", "Heals"};
  for (int type = btFirst; type <= btLast; ++type) {
    // Shrines heal only demons and add a mana for the Hero. Every other building heals the
    // player's units except demons, at the same rate.
    const std::string heals = type == btShrine
                                  ? "demons, " + Str(HealingPerTurn) +
                                        " a turn; the Hero standing on it gains 1 mana more"
                                  : "your units but demons, " + Str(HealingPerTurn) + " a turn";
    s.Table.Rows.push_back({BuildingTypes[type].Name, Str(BuildingTypes[type].MaxHp),
                            Str(BuildingPays[type].VP), Str(BuildingPays[type].Gold),
                            Str(BuildingPays[type].Mana), heals});
  }
  s.Notes = {
      "Undead that end their turn on a building attack it. A ruin pays and heals nothing, "
      "and no one rebuilds it. When the City falls the game is lost.",
      "Bought units are placed on a vacant village or the City."};
  return s;
}

THelpSection Spells() {
  THelpSection s;
  s.Title = "Spells";
  s.Paragraphs = {
      "The Hero gains 1 mana a turn, and the mana of the shrines, up to its "
      "maximum (the unit pane's Mana shows maximum/now)."};
  s.Table.Header = {"Spell", "Mana", "Range", "Line of sight", "What it does"};
  // Walks the slots from spShadowBolt to spSummonDemon inclusive. A slot between them that matches
  // none of the four texts below gets an empty description.
  for (int slot = spShadowBolt; slot <= spSummonDemon; ++slot) {
    const std::string damage = WithRange(SpellDice(slot));
    std::string does;
    if (slot == spShadowBolt)
      does = damage +
             " damage to the unit and the building in the hex (shrines are never "
             "harmed). Not on the Hero's own hex.";
    if (slot == spTeleport)
      does = "Moves the Hero to any vacant hex; it keeps its movement points.";
    if (slot == spRainOfFire)
      does = damage +
             " damage, thrown anew for the hex and each of its six neighbours: every "
             "unit and building there, yours and the Hero too (shrines are never "
             "harmed).";
    if (slot == spSummonDemon)
      does = "A " + std::string(UnitTypes[utDemonicInfantry].Name) +
             " on a vacant hex next to the Hero; it moves from the next turn. At most " +
             Str(MaxSummonedUnits) + " demons, counted at End Turn.";
    // A range of zero or less is shown as unlimited.
    const int range = SpellRange(slot);
    s.Table.Rows.push_back({SpellName(slot), Str(SpellCost(slot)),
                            range > 0 ? Str(range) : "unlimited",
                            SpellNeedLOS(slot) ? "needed" : "not needed", does});
  }
  return s;
}

THelpSection DifficultySection() {
  THelpSection s;
  s.Title = "Difficulty";
  s.Paragraphs = {
      "A new game starts at the difficulty chosen in the options (or given with "
      "--difficulty); a loaded game keeps its own. Normal is the game as it was made; "
      "the others change only these numbers."};
  s.Table.Header = {"Difficulty",       "Starting gold",         "Skeletons a turn",
                    "Zombies a turn",   "Your cavalry at start", "Skeletons at start",
                    "Zombies at start", "Undead near the Hero"};
  for (const TDifficultyPreset& p : DifficultyPresets()) {
    // A positive UndeadClearOfHero reads as "none within N hexes", so 3 gives "none within 3
    // hexes". Zero or less reads "anywhere".
    const std::string near =
        p.UndeadClearOfHero > 0 ? "none within " + Str(p.UndeadClearOfHero) + " hexes" : "anywhere";
    // The start places one of each kind more than the scenario's number.
    s.Table.Rows.push_back({p.Name, Str(p.StartGold), Str(p.SkelsPTurn), Str(p.ZombsPTurn),
                            Str(p.StartCav), Str(p.StartSkel + 1), Str(p.StartZomb + 1), near});
  }
  return s;
}

// Replaces the three characters that HTML element text treats as markup. Quotes pass through
// unchanged, so the result belongs in element content.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '&')
      out += "&amp;";
    else
      out += c;
  }
  return out;
}

}  // namespace

// Joins the d6 part, the d4 part and the bonus with "+", in that order, and drops a count of 1.
// D6s 2 gives "2d6", D4s 1 with Bonus 1 gives "d4+1", and a bonus alone gives just its number.
std::string DiceText(const TDice& dice) {
  std::string s;
  const auto add = [&](int n, const char* die) {
    if (n == 0) return;
    if (!s.empty()) s += "+";
    s += (n == 1 ? "" : Str(n)) + die;
  };
  add(dice.D6s, "d6");
  add(dice.D4s, "d4");
  if (dice.Bonus) s += (s.empty() ? "" : "+") + Str(dice.Bonus);
  // With no dice and no bonus, s stays empty and reads "none".
  return s.empty() ? "none" : s;
}

// The keys reach only the Controls section. The other sections read the rule tables as they stand
// at each call.
std::vector<THelpSection> HelpSections(const std::vector<THelpKey>& keys) {
  return {Controls(keys), Units(), Terrain(), BuildingsSection(), Spells(), DifficultySection()};
}

namespace {

// A narrow window squeezes a table's columns, and the rich text then breaks
// inside words, not only between them. So a short cell (a name, a figure)
// never wraps, a longer heading takes two lines split at its middle space, and only
// longer sentences wrap freely.
constexpr const char* kWhole = " style=\"white-space:nowrap\"";
// Body cells of at most this many characters get the nowrap style; longer ones may wrap.
constexpr std::size_t kShortCell = 20;

// Headings of up to 12 characters stay on one line. Longer ones break at the space nearest the
// middle: "Skeletons a turn" is 16 long with its middle at 8 and spaces at 9 and 11, so it splits
// after "Skeletons". A heading with no space stays whole. Every heading cell is nowrap, so the
// chosen break is the only one.
std::string HeadingCell(const std::string& text) {
  constexpr std::size_t kShortHeading = 12;
  if (text.size() <= kShortHeading)
    return std::string("<th") + kWhole + ">" + Escape(text) + "</th>";
  const std::size_t half = text.size() / 2;
  std::size_t split = std::string::npos;
  // Distances are taken without sign on unsigned sizes. A later space replaces the choice only
  // when it is strictly nearer, so on a tie the earlier space wins.
  for (std::size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1))
    if (split == std::string::npos ||
        (at > half ? at - half : half - at) < (split > half ? split - half : half - split))
      split = at;
  const std::string shown = split == std::string::npos ? Escape(text)
                                                       : Escape(text.substr(0, split)) + "<br>" +
                                                             Escape(text.substr(split + 1));
  return std::string("<th") + kWhole + ">" + shown + "</th>";
}

std::string BodyCell(const std::string& text) {
  return std::string("<td") + (text.size() <= kShortCell ? kWhole : "") + ">" + Escape(text) +
         "</td>";
}

}  // namespace

// Writes a line of links first, one per section, to anchors named by the section titles. Then each
// section follows as heading, paragraphs, table and notes. Because titles serve as anchor names,
// each link finds its own section only while titles are distinct.
std::string HelpHtml(const std::vector<THelpSection>& sections) {
  std::string h = "<p>";
  for (const THelpSection& s : sections)
    h += "<a href=\"#" + s.Title + "\">" + s.Title + "</a>&nbsp;&nbsp; ";
  h += "</p>";
  for (const THelpSection& s : sections) {
    h += "<h2><a name=\"" + s.Title + "\"></a>" + Escape(s.Title) + "</h2>";
    for (const std::string& p : s.Paragraphs) h += "<p>" + Escape(p) + "</p>";
    // A section with no header gets no table, even if it has rows. Rows are written cell by cell
    // with no check against the header's width.
    if (!s.Table.Header.empty()) {
      h += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>";
      for (const std::string& c : s.Table.Header) h += HeadingCell(c);
      h += "</tr>";
      for (const auto& row : s.Table.Rows) {
        h += "<tr>";
        for (const std::string& c : row) h += BodyCell(c);
        h += "</tr>";
      }
      h += "</table>";
    }
    for (const std::string& n : s.Notes) h += "<p>" + Escape(n) + "</p>";
  }
  return h;
}
