// The starting forces of a new game. The steps draw their dice in a fixed
// order, so a seed always gives the same start.
#include "StartForces.h"

#include <cstddef>
#include <optional>
#include <vector>

#include "Difficulty.h"
#include "HexMap.h"
#include "Main.h"
#include "MapView.h"
#include "MiscFunctions.h"
#include "Movement.h"
#include "UTroops.h"
#include "UnitTypes.h"

namespace {

// Cavalry start at least this many hexes in from every edge of the map.
constexpr int kCavalryMargin = 4;
// The hero's shrine is drawn from the first this many shrines.
constexpr std::size_t kMostHeroShrines = 21;

// Draws hexes until one has neither a unit nor a building; skeletons and
// zombies may start on any terrain.
THexNum FreeHexAnywhere() {
  for (;;) {
    const int x = DRoll(XMAX);
    const int y = DRoll(YMAX);
    if (UnumInHex(x, y) == 0 && BuildingInHex(x, y) == 0) return {x, y};
  }
}

// Swordmen in the City and one unit in every village, column by column: the
// scenario's workers first, then archers (3 in 10) or pikemen.
void GarrisonSettlements() {
  for (int x = 1; x <= XMAX; ++x)
    for (int y = 1; y <= YMAX; ++y) {
      const int code = TERR(MAP[x][y]);
      if (code == tcCity) {
        AddTroop(x, y, utSwordmen, "Swordmen");
      } else if (code == tcVillage) {
        if (MyScenario.NumWorkers > 0) {
          AddTroop(x, y, utWorkers, "Workers");
          --MyScenario.NumWorkers;
        } else if (DRoll(10) <= 3) {
          AddTroop(x, y, utArchers, "Archers");
        } else {
          AddTroop(x, y, utPikemen, "Pikemen");
        }
      }
    }
}

// The hero starts on a shrine chosen at random.
void PlaceHeroOnAShrine() {
  std::vector<TBuilding> MyShrines;
  for (int b = 0; b <= MaxBuilding; ++b)
    if (Buildings[b].BuildingType == btShrine && MyShrines.size() < kMostHeroShrines)
      MyShrines.push_back(Buildings[b]);
  if (MyShrines.empty()) return;
  const TBuilding& s = MyShrines[DRoll(static_cast<int>(MyShrines.size())) - 1];
  AddTroop(s.x, s.y, utHero, "Oryn");
}

// The scenario's cavalry, each on a free hex it may enter, away from the edges.
void PlaceCavalry() {
  for (int i = 0; i < MyScenario.StartCav; ++i) {
    int x, y;
    do {
      x = DRoll(XMAX - 2 * kCavalryMargin) + kCavalryMargin;
      y = DRoll(YMAX - 2 * kCavalryMargin) + kCavalryMargin;
    } while (!(UnumInHex(x, y) == 0 && BuildingInHex(x, y) == 0 && MPCost(utCavalry, x, y) > 0));
    AddTroop(x, y, utCavalry, "Cavalry");
  }
}

// A free hex for an undead unit at the start: on Easy, none lies within a
// few hexes of the hero, so that he is not struck before he can move.
THexNum FreeHexForUndead() {
  const std::optional<Difficulty> d = DifficultyOfScenario(MyScenario);
  const int clear = d ? PresetOf(*d).UndeadClearOfHero : 0;
  const int hero = MyHero.UN;
  for (;;) {
    const THexNum h = FreeHexAnywhere();
    if (clear == 0 || hero < 1 || hero > MaxUnit || !Troops[hero].Active ||
        Range(h, UnitsHex(hero)) > clear)
      return h;
  }
}

// One more of each undead kind than the scenario names, as the game always had.
void PlaceUndead() {
  for (int i = 0; i < MyScenario.StartSkel + 1; ++i) {
    const THexNum h = FreeHexForUndead();
    AddTroop(h.x, h.y, utSkeletons, "Skels");
  }
  for (int i = 0; i < MyScenario.StartZomb + 1; ++i) {
    const THexNum h = FreeHexForUndead();
    AddTroop(h.x, h.y, utZombies, "Zombies");
  }
}

}  // namespace

// The steps draw their dice in this order, so a seed always gives the same start.
void SetUpStartTroops(int ScenarioNum) {
  if (ScenarioNum == 1) {
    ClearUmap();
    GarrisonSettlements();
    InitBuildings();
    PlaceHeroOnAShrine();
    SetUmap();
    PlaceCavalry();
    SetUmap();
    PlaceUndead();
  }
  UpdateDisplay();
}
