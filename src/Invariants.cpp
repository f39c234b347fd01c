// The invariant checker that tests and the soak bot run after every handler.
// Declared with the state it checks, in Main.h.
#include <algorithm>
#include <string>
#include <utility>

#include "HexMap.h"
#include "Main.h"
#include "UTroops.h"
#include "UnitTypes.h"

namespace {

bool OnMap(int x, int y) { return x >= 1 && x <= XMAX && y >= 1 && y <= YMAX; }

std::string Num(long long n) { return std::to_string(n); }
std::string HexText(int x, int y) { return Num(x) + ":" + Num(y); }

// Both grids have XMAX + 1 columns of YMAX + 1 entries; every other check
// indexes them, so this one comes first.
std::string CheckGrids() {
  if (XMAX < 0 || YMAX < 0) return "map size " + HexText(XMAX, YMAX) + " is negative";
  const std::pair<const TGrid*, const char*> grids[] = {{&MAP, "MAP"}, {&UMAP, "UMAP"}};
  for (const auto& [g, name] : grids) {
    if (XMAX == 0 && YMAX == 0 && g->Length() == 0) continue;  // no game yet
    if (static_cast<int>(g->Length()) != XMAX + 1)
      return std::string(name) + " has " + Num(g->Length()) + " columns for XMAX " + Num(XMAX);
    for (int x = 0; x <= XMAX; ++x)
      if (static_cast<int>((*g)[x].Length()) != YMAX + 1)
        return std::string(name) + " column " + Num(x) + " has " + Num((*g)[x].Length()) +
               " rows for YMAX " + Num(YMAX);
  }
  return {};
}

// MaxUnit within the roster, and slot 0 of both rosters never used.
std::string CheckRosters() {
  const int last = static_cast<int>(Troops.Length()) - 1;
  if (MaxUnit < 0) return "MaxUnit " + Num(MaxUnit) + " is negative";
  if (MaxUnit > std::max(last, 0))
    return "MaxUnit " + Num(MaxUnit) + " is beyond the roster's last slot " + Num(last);
  if (last >= 0 && (Troops[0].Active || Troops[0].ID != 0)) return "a unit in slot 0";
  if (static_cast<int>(Buildings.Length()) > MaxBuilding + 1)
    return "the building roster has " + Num(Buildings.Length()) + " slots, more than " +
           Num(MaxBuilding + 1);
  if (Buildings.Length() > 0 && (Buildings[0].Active || Buildings[0].ID != 0))
    return "a building in slot 0";
  return {};
}

// Every UMAP entry is 0 or names an active unit that stands on that hex.
std::string CheckUmap() {
  for (int x = 1; x <= XMAX; ++x)
    for (int y = 1; y <= YMAX; ++y) {
      const int u = UMAP[x][y];
      if (u == 0) continue;
      const auto at = [&] { return "UMAP at " + HexText(x, y); };  // only for a fault
      if (u < 0 || u > MaxUnit) return at() + " holds " + Num(u) + ", outside 0.." + Num(MaxUnit);
      const TTroop& t = Troops[u];
      if (!t.Active) return at() + " names unit " + Num(u) + ", which is not active";
      if (t.x != x || t.y != y)
        return at() + " names unit " + Num(u) + ", which stands at " + HexText(t.x, t.y);
    }
  return {};
}

// Every active unit knows its slot, stands on the map on its own UMAP entry,
// and there is at most one hero, the one MyHero names.
std::string CheckUnits() {
  int hero = 0;
  for (int u = 1; u <= MaxUnit; ++u) {
    const TTroop& t = Troops[u];
    if (!t.Active) continue;
    const auto unit = [u] { return "unit " + Num(u); };  // only for a fault
    if (t.ID != u) return unit() + " has ID " + Num(t.ID);
    if (!OnMap(t.x, t.y)) return unit() + " stands off the map at " + HexText(t.x, t.y);
    if (UMAP[t.x][t.y] != u)
      return unit() + " at " + HexText(t.x, t.y) + " is not in UMAP there (it holds " +
             Num(UMAP[t.x][t.y]) + ")";
    if (t.UnitType != utHero) continue;
    if (hero != 0) return "a second hero: units " + Num(hero) + " and " + Num(u);
    hero = u;
    if (MyHero.UN != u) return "hero unit " + Num(u) + " is not MyHero.UN " + Num(MyHero.UN);
  }
  return {};
}

// Every building in use knows its slot and stands alone on the map, on the
// terrain of its type (a ruin keeps its terrain).
std::string CheckBuildings() {
  for (int b = 1; b < static_cast<int>(Buildings.Length()); ++b) {
    const TBuilding& bd = Buildings[b];
    if (bd.ID == 0 && !bd.Active) continue;                      // never used
    const auto building = [b] { return "building " + Num(b); };  // only for a fault
    if (bd.ID != b) return building() + " has ID " + Num(bd.ID);
    if (!OnMap(bd.x, bd.y)) return building() + " stands off the map at " + HexText(bd.x, bd.y);
    const int type = bd.BuildingType;
    if (type < btFirst || type > btLast) return building() + " has unknown type " + Num(type);
    if (TERR(MAP[bd.x][bd.y]) != BuildingTypes[type].Terrain)
      return building() + " (" + BuildingTypes[type].Name + ") at " + HexText(bd.x, bd.y) +
             " does not stand on its terrain";
    for (int c = 1; c < b; ++c)
      if (Buildings[c].ID == c && Buildings[c].x == bd.x && Buildings[c].y == bd.y)
        return building() + " shares its hex with building " + Num(c);
  }
  return {};
}

// A game is entered in the hall of fame only once it has ended; a new or
// loaded game starts outside it, or its own end would not be entered.
std::string CheckGameEnd() {
  if (MyGameStats.InHallOfFame && !MyGameStats.GameOver)
    return "a game in the hall of fame has not ended";
  return {};
}

// The story's turns rise and none lies ahead of the game (a saved game's
// story must load again).
std::string CheckStory() {
  for (std::size_t i = 0; i < GameStory.size(); ++i) {
    const Integer turn = GameStory[i].Turn;
    if (turn > TurnNumber)
      return "the story has turn " + Num(turn) + " after the game's turn " + Num(TurnNumber);
    if (i > 0 && turn <= GameStory[i - 1].Turn)
      return "the story's turn " + Num(turn) + " follows turn " + Num(GameStory[i - 1].Turn);
  }
  return {};
}

}  // namespace

std::string CheckInvariants() {
  for (auto check :
       {CheckGrids, CheckRosters, CheckUmap, CheckUnits, CheckBuildings, CheckGameEnd, CheckStory})
    if (std::string e = check(); !e.empty()) return e;
  return {};
}
