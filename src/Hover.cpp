// The hover line, asked of the same rules the orders use: the reachable-hex
// table of the selection, the right press's own attack checks, the cast's and
// the placement's own refusals, and the odds of the very dice they throw.
#include "Hover.h"

#include <vector>

#include "Activity.h"
#include "Combat.h"
#include "Game.h"
#include "HexMap.h"
#include "Main.h"
#include "Movement.h"
#include "Odds.h"
#include "UTroops.h"

namespace {

// Goes between the parts of the hover line; PressOutcome adds it only when a press has something
// to say, so an empty outcome leaves no stray bar.
const std::string kSep = "   |   ";

std::string Str(int n) { return std::to_string(n); }

// Writes the maximum first and the current value second: MaxHp 10 and Hp 7 give "Hp:10/7".
std::string HitPoints(int maxHp, int hp) { return "Hp:" + Str(maxHp) + "/" + Str(hp); }

// With no active selection, a press on one of the player's units without moves reports that, but
// once another unit is selected the same press offers to select it.
std::string MoveOutcome(int x, int y, int u) {
  const bool selected = Uselected >= 1 && Troops[Uselected].Active;
  if (u >= 1 && Troops[u].Player) {
    if (u == Uselected) return "Left press: deselect";
    if (!selected && Troops[u].MoveLeft == 0) return "No moves left this turn";
    return "Left press: select";
  }
  // Without a selected unit of the player's, only an occupied hex gets a hint; an empty hex gets
  // nothing.
  if (!selected || !Troops[Uselected].Player) {
    return u >= 1 ? "Select one of your units, then right press here to attack" : "";
  }
  if (u >= 1) return AttackPreview(Uselected, x, y);
  // The move cost is offered only while the reach is drawn; a cost below 1 or above the points
  // left reads as out of reach, so cost 3 with MoveLeft 2 gives "Out of reach".
  if (!ShowingMoves) return {};
  const int cost = ReachCost(x, y);
  return cost >= 1 && cost <= Troops[Uselected].MoveLeft ? "Left press: move, " + Str(cost) + " MP"
                                                         : "Out of reach";
}

std::string PlaceOutcome(int x, int y) {
  // Guards the ProdKinds index: 0 means no kind is chosen, and any value outside 1..ProdKindCount
  // gives no text.
  if (UT_Placed < 1 || UT_Placed > ProdKindCount) return {};
  const TPlacementRefusal no = PlacementRefusal(x, y);
  if (no.Why) return std::string("No placement: ") + no.Why;
  const TProdKind& kind = ProdKinds[UT_Placed];
  return "Left press: place " + std::string(UnitTypes[kind.UnitType].Name) + ", " +
         Str(kind.Price) + " gold";
}

// What a press on the hex would do now, or nothing while presses are ignored.
std::string PressOutcome(int x, int y, int u) {
  // At most one of the three phase tests can hold, so at most one of them fills s.
  if (!MayRun(Order::MapPress) || MyGameStats.GameOver) return {};
  std::string s;
  if (Phase == MOVE) s = MoveOutcome(x, y, u);
  if (Phase == CAST) s = SpellPreview(x, y);
  if (Phase == PROD) s = PlaceOutcome(x, y);
  return s.empty() ? s : kSep + s;
}

// One struck hex of a damaging spell: the building (shrines are never
// harmed) and the unit there, whichever side; warnings for what would end
// the game.
void StrikeHex(int x, int y, const TDice& dice, std::vector<std::string>& struck,
               std::vector<std::string>& warnings) {
  // A building on the hex is listed even when its chance of ruin is 0; the odds are added only
  // when it can be destroyed.
  const int bn = BuildingInHex(x, y);
  if (bn > 0 && Buildings[bn].Active && Buildings[bn].BuildingType != btShrine) {
    const double ruin = OddsAgainst(dice, Buildings[bn].Hp).Kill;
    struck.push_back("your " + BuildTypeName(bn) +
                     (ruin > 0 ? " (" + KillText(ruin, "destroys") + ")" : ""));
    if (Buildings[bn].BuildingType == btCity && ruin > 0)
      warnings.push_back("may destroy your City and lose the game!");
  }
  // The unit is taken from UMAP whichever side it is on, so a spell's preview also lists the
  // player's own units.
  const int u = UMAP[x][y];
  if (u < 1 || !Troops[u].Active) return;
  const TTroop& t = Troops[u];
  // In brackets, as a building's: "Skeletons kills 0%" reads as the
  // skeletons killing.
  struck.push_back((t.Player ? "your " : "") + UnitTypeName(u) + " (" +
                   KillText(OddsAgainst(dice, t.Hp).Kill) + ")");
  // The hero warning comes whenever the hero stands in a struck hex, whatever its odds.
  if (u == MyHero.UN) warnings.push_back("strikes your Hero!");
}

}  // namespace

std::string AttackPreview(int Attacker, int x, int y) {
  // The refusal comes first, so past this line there is a unit on the hex to take the odds
  // against.
  if (const std::string why = AttackRefusal(Attacker, x, y); !why.empty())
    return "No attack: " + why;
  const int u = UnumInHex(x, y);
  const TOdds odds = OddsAgainst(AttackDice(Troops[Attacker]), Troops[u].Hp);
  return "Right press: attack, " + Str(AttackCost(Attacker)) + " MP: " + DamageText(odds) + ", " +
         KillText(odds.Kill);
}

std::string SpellPreview(int x, int y) {
  const int S = MyHero.SpellBeingCast;
  if (const std::string why = CastRefusal(x, y); !why.empty()) return "No cast: " + why;
  std::string s = "Left press: cast " + SpellName(S) + ", " + Str(SpellCost(S)) + " mana";
  // Teleport and the summoning strike nothing, so their preview carries no odds.
  if (S == spTeleport) return s + ": the Hero moves here";
  if (S == spSummonDemon) return s + ": " + UnitTypes[utDemonicInfantry].Name + " appears here";
  const TDice dice = SpellDice(S);
  std::vector<std::string> struck, warnings;
  StrikeHex(x, y, dice, struck, warnings);
  if (S == spRainOfFire) {
    // Entries 1..6 are the neighbours; an x of 0 marks one off the map, which is skipped.
    const TMHEX around = GetMHEX(XYtoHexNum(x, y));
    for (int i = 1; i <= 6; ++i)
      if (around[i].x > 0) StrikeHex(around[i].x, around[i].y, dice, struck, warnings);
  }
  // The damage text is taken once, against 1 hit point, and stands for every struck hex.
  s += ", " + DamageText(OddsAgainst(dice, 1)) + (S == spRainOfFire ? " in each hex: " : ": ");
  if (struck.empty()) s += "strikes nothing";
  // Joins the struck list with commas and no leading one.
  for (std::size_t i = 0; i < struck.size(); ++i) s += (i ? ", " : "") + struck[i];
  for (const std::string& w : warnings) s += " - WARNING: " + w;
  return s;
}

std::string HoverText(int x, int y) {
  // Off the map the line is empty, as Hover.h promises.
  if (!ValidHex(x, y)) return {};
  std::string s = "Hex " + Str(x) + "," + Str(y) + "  " + TerName(x, y);
  // A destroyed building still shows, as a ruin, without hit points.
  if (const int b = BuildingInHex(x, y); b >= 1) {
    const TBuilding& bd = Buildings[b];
    s += kSep + BuildTypeName(b) +
         (bd.Active ? " " + HitPoints(bd.MaxHp, bd.Hp) : std::string(" (ruin)"));
  }
  const int u = UnumInHex(x, y);
  if (u >= 1) {
    const TTroop& t = Troops[u];
    const std::string kind = UnitTypeName(u);
    // A given name appears only when it differs from the kind, e.g. "Brak (Pikemen)"; otherwise
    // just the kind.
    s += kSep + (t.Name.empty() || t.Name == kind ? kind : t.Name + " (" + kind + ")") + " " +
         HitPoints(t.MaxHp, t.Hp);
  }
  return s + PressOutcome(x, y, u);
}
