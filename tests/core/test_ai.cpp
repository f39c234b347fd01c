// The undead side: the target table (scores, slot counting, the full table,
// the stable sort and its pumps), the distance bands, the opening attacks and
// the two movement passes, and the whole undead turn with presses inside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AI.h"
#include "HexMap.h"
#include "Main.h"
#include "MiscFunctions.h"
#include "Pictures.h"
#include "TestPlatform.h"
#include "UTroops.h"
#include "UnitTypes.h"

namespace {

class Undead : public OpenMapTest {
 protected:
  int Logged(const std::string& text) const {
    return static_cast<int>(std::count(plat.logs.begin(), plat.logs.end(), text));
  }
  // Entries 1..n as "type:id:score", inactive ones as "-".
  static std::string Table(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) {
      const TTarget& t = Targets[i];
      if (!s.empty()) s += " ";
      s += t.Active ? std::to_string(t.TarType) + ":" + std::to_string(t.TarId) + ":" +
                          std::to_string(t.Score)
                    : "-";
    }
    return s;
  }
};

// ---- Target table --------------------------------------------------------------

TEST_F(Undead, TargetsAreScoredAndSortedStablyWithUnscoredSlotsInFront) {
  const int v1 = Build(3, 3, btVillage), city = Build(6, 3, btCity);
  const int shrine = Build(9, 3, btShrine), v2 = Build(12, 3, btVillage);
  const int ruin = Build(15, 3, btVillage);
  Ruin(ruin);
  Buildings[v2].Hp = 1;  // damaged still counts
  const int pike = Add(3, 8, utPikemen), sword = Add(5, 8, utSwordmen);
  const int hero = Add(7, 8, utHero), cav = Add(9, 8, utCavalry);
  const int arch = Add(11, 8, utArchers), demon = Add(13, 8, utDemonicInfantry);
  const int work = Add(15, 8, utWorkers);
  Add(20, 8, utSkeletons);  // the undead's own are never counted
  (void)pike, (void)demon;

  SetTargets();
  ASSERT_EQ(Targets.Length(), static_cast<std::size_t>(MAXTARGETS + 1));
  // 4 buildings and 7 player's units counted; pikemen and demons hold a slot
  // number without an entry, and their empty slots sort to the front.
  const std::string expected = "- - 1:" + std::to_string(sword) + ":1 1:" + std::to_string(cav) +
                               ":2 1:" + std::to_string(arch) + ":3 1:" + std::to_string(work) +
                               ":3 2:" + std::to_string(v1) + ":10 2:" + std::to_string(v2) +
                               ":10 2:" + std::to_string(city) + ":20 1:" + std::to_string(hero) +
                               ":22 2:" + std::to_string(shrine) + ":30 -";
  EXPECT_EQ(Table(12), expected);
  EXPECT_EQ(Targets[3].Location.x, Troops[sword].x);
  EXPECT_EQ(Targets[3].Location.y, Troops[sword].y);
  for (int i = 12; i <= MAXTARGETS; ++i) EXPECT_FALSE(Targets[i].Active) << i;
  EXPECT_TRUE(plat.logs.empty());
}

TEST_F(Undead, EmptyTablePumpsPerBuildingPerUnitAndPerPass) {
  Add(5, 5, utSkeletons);
  SetTargets();
  EXPECT_EQ(Table(3), "- - -");
  // One pump per building slot, per unit slot and one sorting pass.
  EXPECT_EQ(plat.pumps, MaxBuilding + MaxUnit + 1);
}

TEST_F(Undead, UnknownPlayerUnitTypeIsReportedAndUsesASlot) {
  const int odd = Add(5, 5, utSkeletons);
  Troops[odd].Player = true;  // an undead type on the player's side
  const int sword = Add(7, 5, utSwordmen);
  SetTargets();
  EXPECT_EQ(Logged("Unkown UnitType within SetTargets() function 3"), 1);
  EXPECT_EQ(Table(2), "- 1:" + std::to_string(sword) + ":1");
}

// 38 x 18 = 684 hexes hold more than 98 targets: 50 buildings and 60 units.
TEST_F(Undead, FullTableOverwritesSlot99) {
  for (int b = 0; b < MaxBuilding; ++b) Build(1 + b % 38, 1 + b / 38, btVillage);
  int last = 0;
  for (int i = 0; i < 60; ++i) last = Add(1 + i % 38, 5 + i / 38, utSwordmen);
  SetTargets();
  EXPECT_EQ(Logged("Max Targets Reached"), 50 + 60 - 98);
  ASSERT_TRUE(Targets[99].Active);
  EXPECT_EQ(Targets[99].TarType, tkUnit);
  EXPECT_EQ(Targets[99].TarId, last);
  EXPECT_FALSE(Targets[100].Active);
  // Slots 1..98 sorted: the 48 swordmen first, then 50 villages.
  EXPECT_EQ(Targets[48].Score, 1);
  EXPECT_EQ(Targets[49].Score, 10);
  EXPECT_EQ(Targets[49].TarId, 1);
}

TEST_F(Undead, DistanceBands) {
  const struct {
    int distance, band;
  } kCases[] = {{0, 1},  {2, 1},  {3, 2},  {6, 2},  {7, 3},
                {12, 3}, {13, 4}, {20, 4}, {21, 5}, {60, 5}};
  for (const auto& c : kCases) EXPECT_EQ(TargetBand(c.distance), c.band) << c.distance;
}

// ---- Movement passes -------------------------------------------------------------

// A skeleton at 20:9 with two targets on its row, one west and one east; the
// case says which it walks towards in one movement pass.
struct ChoiceCase {
  const char* name;
  int westType, westDistance;  // unit type, or -building type
  int eastType, eastDistance;
  bool secondPass;
  bool undeadOnWest;  // another skeleton stands on the west target's hex
  bool expectWest;
};

const ChoiceCase kChoices[] = {
    {"nearer band beats a lower score", utHero, 2, utSwordmen, 3, false, false, true},
    {"a band-1 village beats the hero", -btVillage, 2, utHero, 3, false, false, true},
    {"village before hero in one band", -btVillage, 6, utHero, 4, false, false, true},
    {"swordmen before cavalry in one band", utCavalry, 4, utSwordmen, 5, false, false, false},
    {"lower slot wins a tie of scores", -btVillage, 5, -btVillage, 4, false, false, true},
    {"first pass walks on a held target", -btVillage, 2, utSwordmen, 4, false, true, true},
    {"second pass skips a held target", -btVillage, 2, utSwordmen, 4, true, true, false},
};

class TargetChoice : public Undead, public ::testing::WithParamInterface<ChoiceCase> {
 protected:
  void Place(int type, int x) {
    if (type > 0)
      Add(x, 9, type);
    else
      Build(x, 9, -type);
  }
};

TEST_P(TargetChoice, WalksTowardsTheChosenTarget) {
  const ChoiceCase& c = GetParam();
  const int sx = 20;
  Place(c.westType, sx - c.westDistance);  // west first: the lower slot
  Place(c.eastType, sx + c.eastDistance);
  if (c.undeadOnWest) Add(sx - c.westDistance, 9, utSkeletons);
  const int s = Add(sx, 9, utSkeletons);
  NO_MOVE_THROUGH_UNITS = c.secondPass;
  SetTargets();
  AI_Movement();
  NO_MOVE_THROUGH_UNITS = false;
  // A held target is passed over before any search: a search for it would
  // fill the node table in vain.
  EXPECT_EQ(plat.logs, std::vector<std::string>{});
  const int dWest = Range(Troops[s].x, Troops[s].y, sx - c.westDistance, 9);
  const int dEast = Range(Troops[s].x, Troops[s].y, sx + c.eastDistance, 9);
  if (c.expectWest) {
    EXPECT_LT(dWest, c.westDistance);
    EXPECT_GT(dEast, c.eastDistance);
  } else {
    EXPECT_LT(dEast, c.eastDistance);
    EXPECT_GT(dWest, c.westDistance);
  }
}

INSTANTIATE_TEST_SUITE_P(Undead, TargetChoice, ::testing::ValuesIn(kChoices),
                         [](const auto& choice) {
                           std::string n = choice.param.name;
                           for (char& ch : n)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

TEST_F(Undead, OnAStandingBuildingItStaysOnARuinItMoves) {
  const int village = Build(10, 9, btVillage), ruin = Build(30, 9, btVillage);
  Ruin(ruin);
  Add(20, 15, utSwordmen);
  const int keeper = Add(10, 9, utSkeletons), walker = Add(30, 9, utSkeletons);
  Buildings[village].Hp = 1;  // damaged but standing
  for (bool second : {false, true}) {
    NO_MOVE_THROUGH_UNITS = second;
    SetTargets();
    AI_Movement();
  }
  NO_MOVE_THROUGH_UNITS = false;
  EXPECT_EQ(Troops[keeper].x, 10);
  EXPECT_EQ(Troops[keeper].y, 9);
  EXPECT_EQ(Troops[keeper].MoveLeft, 2);
  EXPECT_NE(Troops[walker].x * 100 + Troops[walker].y, 30 * 100 + 9);
}

TEST_F(Undead, WithoutTargetsEveryMoverReportsAndStays) {
  const int a = Add(5, 5, utSkeletons), z = Add(9, 9, utZombies);
  const int tired = Add(12, 12, utSkeletons);
  Troops[tired].MoveLeft = 0;
  SetTargets();
  AI_Movement();
  EXPECT_EQ(plat.logs, (std::vector<std::string>{
                           "Unit" + std::to_string(a) + " (Skeletons) Could not path to a target!",
                           "Unit" + std::to_string(z) + " (Zombies) Could not path to a target!"}));
  EXPECT_EQ(Troops[a].x, 5);
  EXPECT_EQ(Troops[z].x, 9);
}

// A target that no path reaches gives way to the next band.
TEST_F(Undead, AnUnreachableTargetGivesWayToTheNextBand) {
  // Swordmen at 18:9 ringed by mountains; a village far east.
  const int sword = Add(18, 9, utSwordmen);
  const TMHEX ring = GetMHEX(XYtoHexNum(18, 9));
  for (int i = 1; i <= 6; ++i) MAP[ring[i].x][ring[i].y] = tcMountains;
  Build(30, 9, btVillage);
  const int s = Add(21, 9, utSkeletons);
  (void)sword;
  SetTargets();
  AI_Movement();
  EXPECT_GT(Troops[s].x, 21);
}

// ---- Opening attacks -------------------------------------------------------------

struct VictimCase {
  const char* name;
  int die;           // the victim's draw among the two neighbours
  bool expectFirst;  // the first in neighbour order is struck
};

TEST_F(Undead, AttacksOneOfTwoNeighboursByTheDieThenCannotMove) {
  for (const VictimCase& c : {VictimCase{"die 1", 1, true}, VictimCase{"die 2", 2, false}}) {
    SCOPED_TRACE(c.name);
    ClearMapOf(38, 18);
    const TMHEX m = GetMHEX(XYtoHexNum(20, 9));
    const int first = Add(m[1].x, m[1].y, utSwordmen);   // top neighbour
    const int second = Add(m[4].x, m[4].y, utSwordmen);  // bottom neighbour
    Build(30, 9, btVillage);
    const int s = Add(20, 9, utSkeletons);
    std::vector<int> faces;
    RollLog = &faces;
    ScriptedRolls = {c.die, 4};
    plat.ClearRecords();
    SetTargets();
    FirstAttack();
    AI_Movement();
    RollLog = nullptr;
    EXPECT_EQ(faces, (std::vector<int>{2, 6}));
    EXPECT_EQ(Troops[c.expectFirst ? first : second].Hp, 11);
    EXPECT_EQ(Troops[c.expectFirst ? second : first].Hp, 15);
    EXPECT_EQ(Troops[s].MoveLeft, 0);
    EXPECT_EQ(Troops[s].x, 20);
    // The attacker is marked, then the 400 ms wait comes before the blow.
    const TPoint o = HexOrigin(20, 9);
    const std::string mark = "image Hex " + std::to_string(HexPic::SelectMarker) + " @" +
                             std::to_string(o.x) + "," + std::to_string(o.y);
    ASSERT_FALSE(plat.sleeps.empty());
    EXPECT_EQ(plat.sleeps.front(), 400);
    EXPECT_NE(std::find(plat.draws.begin(), plat.draws.end(), mark), plat.draws.end());
  }
}

// Pikemen and demons are never targets, yet an undead next to one strikes it;
// a zombie pays its single point for the blow.
TEST_F(Undead, NeighboursThatAreNoTargetsAreStruckAllTheSame) {
  const struct {
    int victim, attacker, hpLeft;
  } kCases[] = {{utPikemen, utSkeletons, 7}, {utDemonicInfantry, utZombies, 6}};
  for (const auto& c : kCases) {
    ClearMapOf(38, 18);
    const int v = Add(20, 8, c.victim);
    const int a = Add(20, 9, c.attacker);
    ScriptedRolls = {1, 3, 3};  // victim, then the attack dice
    FirstAttack();
    EXPECT_EQ(Troops[v].Hp, c.hpLeft) << c.victim;
    EXPECT_EQ(Troops[a].MoveLeft, 0);
  }
}

TEST_F(Undead, TheHeroSlainStopsEveryLaterUndead) {
  const int hero = Add(10, 8, utHero);
  Troops[hero].Hp = 1;
  const int pike = Add(30, 8, utPikemen);
  Build(20, 15, btVillage);
  const int killer = Add(10, 9, utSkeletons);
  const int next = Add(30, 9, utSkeletons);  // beside the pikemen
  const int far = Add(20, 3, utSkeletons);
  ScriptedRolls = {1, 6};
  UndeadTurn();
  EXPECT_TRUE(MyGameStats.GameOver);
  EXPECT_FALSE(Troops[hero].Active);
  EXPECT_EQ(Troops[pike].Hp, 10);
  EXPECT_EQ(Troops[next].MoveLeft, 2);
  EXPECT_EQ(Troops[far].x, 20);
  EXPECT_EQ(Troops[far].y, 3);
  EXPECT_EQ(Troops[killer].MoveLeft, 0);
  EXPECT_EQ(plat.shownWindows, std::vector<std::string>{"Form2"});
}

// ---- The whole undead turn ----------------------------------------------------------

TEST_F(Undead, TurnOpensWithPanicAndAPauseAndSecondPassBlocks) {
  Add(10, 9, utSwordmen);
  Add(25, 9, utSkeletons);
  std::vector<std::pair<bool, bool>> flags;  // (AI turn, no move through) at each pump
  plat.onProcessEvents = [&] { flags.emplace_back(AI_TURN_IN_PROGRESS, NO_MOVE_THROUGH_UNITS); };
  UndeadTurn();
  plat.onProcessEvents = nullptr;
  ASSERT_FALSE(plat.sounds.empty());
  EXPECT_EQ(plat.sounds.front(), "Panic");
  ASSERT_FALSE(plat.sleeps.empty());
  EXPECT_EQ(plat.sleeps.front(), 1000);
  ASSERT_FALSE(flags.empty());
  EXPECT_EQ(flags.front(), std::make_pair(true, false));
  EXPECT_EQ(flags.back(), std::make_pair(true, true));
  EXPECT_TRUE(std::all_of(flags.begin(), flags.end(), [](auto f) { return f.first; }));
  EXPECT_FALSE(AI_TURN_IN_PROGRESS);
  EXPECT_FALSE(NO_MOVE_THROUGH_UNITS);
}

// Presses during the undead's turn only refresh the information pane.
TEST_F(Undead, PressesDuringTheTurnGiveNoOrders) {
  Phase = MOVE;
  const int sword = Add(10, 9, utSwordmen);
  const int s = Add(25, 9, utSkeletons);
  const TPoint o = HexOrigin(10, 9);
  int presses = 0;
  plat.onProcessEvents = [&] {
    if (presses++ < 3) {
      MapImageMouseDown(MouseButton::Left, o.x + 36, o.y + 30);
      MapImageMouseDown(MouseButton::Right, o.x + 36, o.y + 30);
    }
  };
  UndeadTurn();
  plat.onProcessEvents = nullptr;
  EXPECT_EQ(Uselected, 0);
  EXPECT_EQ(Troops[sword].MoveLeft, 2);
  EXPECT_LT(Troops[s].x, 25);  // the undead still marched
  EXPECT_EQ(plat.texts["UnitInfo"].rfind("Hex:10:9", 0), 0u);
}

// A failed run-time check inside the turn leaves no flag set behind it.
TEST_F(Undead, AFailureInsideTheTurnClearsItsFlags) {
  Add(10, 9, utSwordmen);
  Add(25, 9, utSkeletons);
  int pumps = 0;
  plat.onProcessEvents = [&] {
    if (NO_MOVE_THROUGH_UNITS && ++pumps == 2) throw RangeError("check failed");
  };
  EXPECT_THROW(UndeadTurn(), RangeError);
  plat.onProcessEvents = nullptr;
  EXPECT_FALSE(AI_TURN_IN_PROGRESS);
  EXPECT_FALSE(NO_MOVE_THROUGH_UNITS);
}

}  // namespace
