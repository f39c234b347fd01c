// The hover line, asked of the same rules the orders use: the reachable-hex
// table of the selection and the right press's own attack checks.
#include "Hover.h"

#include "Combat.h"
#include "Game.h"
#include "HexMap.h"
#include "Main.h"
#include "Movement.h"
#include "UTroops.h"

namespace {

const std::string kSep = "   |   ";

std::string HitPoints(int maxHp, int hp) {
  return "Hp:" + std::to_string(maxHp) + "/" + std::to_string(hp);
}

// What a press with the selected unit would do on the hex.
std::string PressOutcome(int x, int y, int u) {
  if (Phase != MOVE || Uselected < 1 || u == Uselected) return {};
  const TTroop& me = Troops[Uselected];
  if (!me.Active || !me.Player) return {};
  if (u >= 1) {
    if (Troops[u].Player) return {};
    const std::string why = AttackRefusal(Uselected, x, y);
    return why.empty() ? kSep + "Attack: " + std::to_string(AttackCost(Uselected)) + " MP"
                       : kSep + "No attack: " + why;
  }
  if (!ShowingMoves) return {};
  const int cost = ReachCost(x, y);
  return cost >= 1 && cost <= me.MoveLeft ? kSep + "Move: " + std::to_string(cost) + " MP"
                                          : kSep + "Out of reach";
}

}  // namespace

std::string HoverText(int x, int y) {
  if (!ValidHex(x, y)) return {};
  std::string s = "Hex " + std::to_string(x) + "," + std::to_string(y) + "  " + TerName(x, y);
  if (const int b = BuildingInHex(x, y); b >= 1) {
    const TBuilding& bd = Buildings[b];
    s += kSep + BuildTypeName(b) +
         (bd.Active ? " " + HitPoints(bd.MaxHp, bd.Hp) : std::string(" (ruin)"));
  }
  const int u = UnumInHex(x, y);
  if (u >= 1) {
    const TTroop& t = Troops[u];
    const std::string kind = UnitTypeName(u);
    s += kSep + (t.Name.empty() || t.Name == kind ? kind : t.Name + " (" + kind + ")") + " " +
         HitPoints(t.MaxHp, t.Hp);
  }
  return s + PressOutcome(x, y, u);
}
