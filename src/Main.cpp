// Definitions of the shared game state, its reset for tests and the
// invariant checker that tests and the soak bot run after every handler.
#include "Main.h"

THexNum HexCurs;
Integer XMAX = 0, YMAX = 0;
TGrid MAP, UMAP;
Integer Phase = 0;
Integer Uselected = 0;
Integer UT_Placed = 0;
Integer GOLD = 0;
FixedArray<THexNum, MAXPATHS + 1> PATH;
FixedArray<TPathNode, MAXPATHS + 1> HexNodes;
FixedArray<TSprite, MAXSPRITES + 1> Sprites;
Cardinal GblTick = 0;
Array<TTroop> Troops;
Array<TBuilding> Buildings;
Array<TTarget> Targets;
Integer MaxUnit = 0;
bool ShowingMoves = false;
std::string RootDir;
Integer TurnNumber = 0;
bool RenderUnits = false;
TScenario MyScenario;
TGameStats MyGameStats;
THero MyHero;
Integer CntSumUnits = 0;
bool NO_MOVE_THROUGH_UNITS = false;
bool AI_TURN_IN_PROGRESS = false;
bool SHOW_HEX_NUMS = false;
bool SHOW_HEX_LINES = false;

void AllocGrid(TGrid& g, int xmax, int ymax) {
  g.Clear();
  g.SetLength(static_cast<std::size_t>(xmax) + 1);
  for (auto& col : g) col.SetLength(static_cast<std::size_t>(ymax) + 1);
}

void ResetGameState() {
  HexCurs = {};
  XMAX = YMAX = 0;
  MAP.Clear();
  UMAP.Clear();
  Phase = 0;
  Uselected = 0;
  UT_Placed = 0;
  GOLD = 0;
  PATH = {};
  HexNodes = {};
  Sprites = {};
  GblTick = 0;
  Troops.Clear();
  Buildings.Clear();
  Targets.Clear();
  MaxUnit = 0;
  ShowingMoves = false;
  RootDir.clear();
  TurnNumber = 0;
  RenderUnits = false;
  MyScenario = {};
  MyGameStats = {};
  MyHero = {};
  CntSumUnits = 0;
  NO_MOVE_THROUGH_UNITS = false;
  AI_TURN_IN_PROGRESS = false;
  SHOW_HEX_NUMS = false;
  SHOW_HEX_LINES = false;
}

namespace {

bool OnMap(int x, int y) { return x >= 1 && x <= XMAX && y >= 1 && y <= YMAX; }

std::string Slot(const char* what, long long n) {
  return std::string(what) + " " + std::to_string(n);
}

std::string CheckUnits() {
  int heroes = 0;
  for (int u = 1; u <= MaxUnit && u < static_cast<int>(Troops.Length()); ++u) {
    const TTroop& t = Troops[u];
    if (!t.Active) continue;
    if (t.ID != u) return Slot("unit", u) + " has ID " + std::to_string(t.ID);
    if (!OnMap(t.x, t.y)) return Slot("unit", u) + " stands off the map";
    if (UMAP[t.x][t.y] != u) return Slot("unit", u) + " is not in UMAP at its hex";
    if (t.UnitType == 6) {
      ++heroes;
      if (MyHero.UN != u) return Slot("hero unit", u) + " is not MyHero.UN";
    }
  }
  if (heroes > 1) return "more than one hero";
  for (int x = 1; x <= XMAX; ++x)
    for (int y = 1; y <= YMAX; ++y) {
      int u = UMAP[x][y];
      if (u <= 0 || u >= static_cast<int>(Troops.Length()) || !Troops[u].Active) continue;
      if (Troops[u].x != x || Troops[u].y != y)
        return "UMAP at " + std::to_string(x) + ":" + std::to_string(y) + " names unit " +
               std::to_string(u) + " standing elsewhere";
    }
  return {};
}

std::string CheckBuildings() {
  for (int b = 1; b < static_cast<int>(Buildings.Length()); ++b) {
    const TBuilding& bd = Buildings[b];
    if (bd.ID == 0 && !bd.Active) continue;  // never used
    if (bd.ID != b) return Slot("building", b) + " has ID " + std::to_string(bd.ID);
    if (!OnMap(bd.x, bd.y)) return Slot("building", b) + " stands off the map";
    static const int kTerrainOfType[4] = {0, 8, 7, 6};
    int type = bd.BuildingType;
    if (type < 1 || type > 3 || (MAP[bd.x][bd.y] & 15) != kTerrainOfType[type])
      return Slot("building", b) + " does not stand on its terrain";
    for (int c = 1; c < b; ++c)
      if (Buildings[c].ID == c && Buildings[c].x == bd.x && Buildings[c].y == bd.y)
        return Slot("building", b) + " shares its hex with building " + std::to_string(c);
  }
  return {};
}

}  // namespace

std::string CheckInvariants() {
  if (std::string e = CheckUnits(); !e.empty()) return e;
  return CheckBuildings();
}
