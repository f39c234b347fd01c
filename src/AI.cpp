// The undead side. Each undead unit strikes an adjacent player's unit if it
// can, else marches on a target chosen by distance band and table order.
// Window events run once per unit, building and sorting pass, so the window
// stays alive; map orders ignore presses meanwhile (AI_TURN_IN_PROGRESS).
#include "AI.h"

#include <string>
#include <utility>
#include <vector>

#include "Activity.h"
#include "Combat.h"
#include "HexMap.h"
#include "MapView.h"
#include "Messages.h"
#include "MiscFunctions.h"
#include "Movement.h"
#include "Pictures.h"
#include "Platform.h"
#include "UTroops.h"
#include "UnitTypes.h"

namespace {

// Target scores by building type.
constexpr int kBuildingScore[] = {
    /* btNone */ 0, /* btVillage */ 10, /* btCity */ 20, /* btShrine */ 30};

// Target scores by unit type; -1 marks a type that is no target at all
// (the undead's own, or an unknown code).
constexpr int kUnitScore[] = {
    /* utNone */ -1,
    /* utPikemen */ 0,
    /* utSwordmen */ 1,
    /* utSkeletons */ -1,
    /* utZombies */ -1,
    /* utCavalry */ 2,
    /* utHero */ 22,
    /* utArchers */ 3,
    /* utDemonicInfantry */ 0,
    /* utWorkers */ 3,
};

// The undead turn's pauses: after the alarm, and with an attacker's marker
// shown before its blow.
constexpr int kPanicPause = 1000;
constexpr int kAttackerMarkPause = 400;

// Upper distance of bands 1..4; band 5 takes everything beyond.
constexpr int kBandTop[] = {0, 2, 6, 12, 20};
constexpr int kBands = 5;

// Moves the slot counter on; a full table keeps overwriting its last slot.
void AdvanceTarget(int& t) {
  if (t >= LastTargetSlot) {
    MMES("Max Targets Reached");
    t = LastTargetSlot;
  } else {
    ++t;
  }
}

// Bubble sort of slots 1..n by ascending Score; only a strictly greater
// neighbour is exchanged, so equal scores keep their table order.
void SortTargets(int n) {
  int passes = 1;
  bool Swapped;
  do {
    Plat().ProcessEvents();
    Swapped = false;
    for (int i = 2; i <= n; ++i)
      if (Targets[i - 1].Score > Targets[i].Score) {
        const TTarget TempTar = Targets[i - 1];
        Targets[i - 1] = Targets[i];
        Targets[i] = TempTar;
        Swapped = true;
      }
    --n;
    if (++passes > MaxSortPasses) {
      MMES("Bubble loop stuck");
      break;
    }
  } while (Swapped);
}

}  // namespace

int TargetBand(int distance) {
  for (int band = 1; band < kBands; ++band)
    if (distance <= kBandTop[band]) return band;
  return kBands;
}

void SetTargets() {
  Targets.Clear();
  Targets.SetLength(MAXTARGETS + 1);
  int t = 1;

  for (int b = 1; b <= MaxBuilding; ++b) {
    Plat().ProcessEvents();
    const TBuilding& bd = Buildings[b];
    if (!bd.Active) continue;
    TTarget& tar = Targets[t];
    tar.Active = true;
    tar.TarType = tkBuilding;
    tar.TarId = b;
    tar.Location = XYtoHexNum(bd.x, bd.y);
    const int type = bd.BuildingType;
    if (type >= btFirst && type <= btLast)
      tar.Score = kBuildingScore[type];
    else
      MMES("Bad Type in SetTargets()" + std::to_string(type));
    AdvanceTarget(t);
  }

  for (int u = 1; u <= MaxUnit; ++u) {
    Plat().ProcessEvents();
    const TTroop& unit = Troops[u];
    if (!unit.Active || !unit.Player) continue;
    const int type = unit.UnitType;
    int MyScore = 0;
    if (type >= utFirst && type <= utLast && kUnitScore[type] >= 0)
      MyScore = kUnitScore[type];
    else
      MMES("Unkown UnitType within SetTargets() function " + std::to_string(type));
    if (MyScore > 0) {
      TTarget& tar = Targets[t];
      tar.Active = true;
      tar.TarType = tkUnit;
      tar.TarId = u;
      tar.Location = XYtoHexNum(unit.x, unit.y);
      tar.Score = MyScore;
    }
    AdvanceTarget(t);  // a unit that is no target still uses up its slot number
  }

  SortTargets(t - 1);
}

namespace {

// How far the undead's turn has come, shown beside the turn line while they
// act: the pass, and which of the undead standing at its start acts now.
struct TPassProgress {
  const char* name = nullptr;  // nullptr outside the undead's turn
  int acting = 0;
  int total = 0;
};
TPassProgress gProgress;

void ShowProgress() {
  Plat().SetText("UndeadProgress", std::string(gProgress.name) + ": " +
                                       std::to_string(gProgress.acting) + " of " +
                                       std::to_string(gProgress.total));
}

void BeginPass(const char* name) {
  int undead = 0;
  for (int u = 1; u <= MaxUnit; ++u)
    if (Troops[u].Active && !Troops[u].Player) ++undead;
  gProgress = {name, 0, undead};
  ShowProgress();
}

// The next undead unit of the pass takes its turn.
void UnitActs() {
  if (gProgress.name == nullptr) return;  // a pass run on its own, as tests do
  if (gProgress.acting < gProgress.total) ++gProgress.acting;
  ShowProgress();
}

}  // namespace

// Works on copies of the adjacent units; the victim is drawn with one die
// among them, in neighbour order.
void FirstAttack() {
  for (int u = 1; u <= MaxUnit; ++u) {
    Plat().ProcessEvents();
    if (!Troops[u].Active || Troops[u].Player) continue;
    UnitActs();
    const int x = Troops[u].x, y = Troops[u].y;
    std::vector<TTroop> victims;
    for (const THexLoc& n : THexLoc{x, y}.Neighbours()) {
      const int v = UMAP[n.x][n.y];
      if (v > 0 && Troops[v].Active && Troops[v].Player) victims.push_back(Troops[v]);
    }
    if (MyGameStats.GameOver) return;
    if (victims.empty()) continue;
    const int NumTargets = static_cast<int>(victims.size());
    const TTroop TarUnit = victims[DRoll(NumTargets) - 1];
    HighlightHex(x, y, HexPic::SelectMarker);
    Pause(kAttackerMarkPause);
    UnitAttacks(u, TarUnit.ID);
    RenderHex(x, y);
    Troops[u].MoveLeft -= AttackCost(u);
    if (MyGameStats.GameOver) return;
  }
}

void AI_Movement() {
  for (int u = 1; u <= MaxUnit; ++u) {
    Plat().ProcessEvents();
    if (MyGameStats.GameOver) continue;
    const TTroop& unit = Troops[u];
    if (unit.Active && !unit.Player) UnitActs();
    if (!unit.Active || unit.Player || unit.MoveLeft == 0) continue;
    const int x = unit.x, y = unit.y;
    // On a standing building it stays, to attack it at the end of the turn.
    if (const int b = BuildingInHex(x, y); b > 0 && Buildings[b].Active && Buildings[b].Hp > 0)
      continue;

    // Scanning down, a later copy overwrites an earlier one: each band keeps
    // its active entry with the lowest slot, the lowest score after the sort.
    TTarget MyTarget[kBands + 1];
    for (int s = MAXTARGETS; s >= 1; --s) {
      const TTarget& tar = Targets[s];
      if (tar.Active) MyTarget[TargetBand(Range(x, y, tar.Location.x, tar.Location.y))] = tar;
    }

    int found = -1;
    for (int band = 1; band <= kBands && found == -1; ++band) {
      const TTarget& tar = MyTarget[band];
      if (tar.Active && !AITarHexFullandNoMoveThrough(tar.Location))
        found = FindPath(XYtoHexNum(x, y), tar.Location, u);
    }
    if (found == -1) {
      MMES("Unit" + std::to_string(u) + " (" + UnitTypeName(u) + ") Could not path to a target!");
      continue;
    }
    AIMoveUnit();
    UpdateDisplay();
  }
}

namespace {

// Clears the turn's flags however the turn ends: a failed run-time check in
// the middle must not leave every later press ignored.
struct UndeadTurnFlags {
  UndeadTurnFlags() {
    AI_TURN_IN_PROGRESS = true;
    Plat().SetVisible("UndeadProgress", true);
    Plat().SetVisible("BtnSkip", true);
  }
  ~UndeadTurnFlags() {
    NO_MOVE_THROUGH_UNITS = false;
    AI_TURN_IN_PROGRESS = false;
    gProgress = {};
    Plat().SetVisible("UndeadProgress", false);
    Plat().SetVisible("BtnSkip", false);
    if (!NEW_TURN_IN_PROGRESS) SkipPauses = false;  // End Turn's cycle clears it at its end
  }
  UndeadTurnFlags(const UndeadTurnFlags&) = delete;
  UndeadTurnFlags& operator=(const UndeadTurnFlags&) = delete;
};

}  // namespace

void UndeadTurn() {
  UndeadTurnFlags flags;
  PlaySoundfileRes("Panic");
  Pause(kPanicPause);
  SetTargets();
  BeginPass("Undead attack");
  FirstAttack();
  BeginPass("Undead march");
  AI_Movement();
  NO_MOVE_THROUGH_UNITS = true;
  SetTargets();
  BeginPass("Undead second march");
  AI_Movement();
  NO_MOVE_THROUGH_UNITS = false;
}

bool SkipUndeadTurn() {
  if (!MayRun(Order::SkipUndeadTurn)) return false;
  SkipPauses = true;
  return true;
}
