// The invariant checker: each broken state of a small valid game is caught
// and named as the first broken invariant; sound states pass.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "HexMap.h"
#include "Main.h"
#include "TestPlatform.h"
#include "UTroops.h"
#include "UnitTypes.h"

namespace {

// An 8 x 6 map with a village (building 1) at 2:2 held by pikemen (unit 1),
// a city (building 2) at 5:3, a shrine (building 3) at 6:5 with the hero
// (unit 2) and skeletons (unit 3) at 4:4.
class Invariants : public CoreTest {
 protected:
  // This builds the valid game described above. The tests call it again before each case to undo
  // the previous break.
  void SetUp() override {
    CoreTest::SetUp();
    ClearMapOf(8, 6);
    MAP[2][2] = tcVillage;
    MAP[5][3] = tcCity;
    MAP[6][5] = tcShrine;
    // Buildings are created only after the village, city and shrine terrain is written, so they
    // can sit on their own terrain.
    InitBuildings();
    // Added in this order, the pikemen, the hero and the skeletons take slots 1, 2 and 3.
    AddTroop(2, 2, utPikemen, "Pikemen");
    AddTroop(6, 5, utHero, "Oryn");
    AddTroop(4, 4, utSkeletons, "Skels");
  }
};

struct BrokenCase {
  const char* name;
  std::function<void()> breakIt;
  const char* report;  // the checker's whole text
};

// Each case breaks one rule of the valid game and gives the checker's exact report.
const BrokenCase kBroken[] = {
    {"MAP narrower than XMAX", [] { MAP.SetLength(8); }, "MAP has 8 columns for XMAX 8"},
    {"a UMAP column shorter than YMAX", [] { UMAP[3].SetLength(6); },
     "UMAP column 3 has 6 rows for YMAX 6"},
    {"MaxUnit beyond the roster", [] { MaxUnit = 201; },
     "MaxUnit 201 is beyond the roster's last slot 200"},
    {"MaxUnit below zero", [] { MaxUnit = -1; }, "MaxUnit -1 is negative"},
    {"a unit in slot 0", [] { Troops[0] = Troops[1]; }, "a unit in slot 0"},
    {"a building in slot 0", [] { Buildings[0] = Buildings[1]; }, "a building in slot 0"},
    {"negative UMAP value", [] { UMAP[1][1] = -1; }, "UMAP at 1:1 holds -1, outside 0..200"},
    {"UMAP value beyond MaxUnit", [] { UMAP[8][6] = 201; },
     "UMAP at 8:6 holds 201, outside 0..200"},
    {"UMAP names a unit no longer active", [] { Troops[3].Active = false; },
     "UMAP at 4:4 names unit 3, which is not active"},
    {"UMAP names a unit standing elsewhere", [] { UMAP[1][1] = 1; },
     "UMAP at 1:1 names unit 1, which stands at 2:2"},
    {"a unit missing from UMAP", [] { UMAP[2][2] = 0; },
     "unit 1 at 2:2 is not in UMAP there (it holds 0)"},
    {"a unit off the map",
     [] {
       // UMAP is cleared first so only the position is wrong. Otherwise the stale UMAP entry would
       // be reported before the off-map unit.
       UMAP[4][4] = 0;
       Troops[3].x = 9;
     },
     "unit 3 stands off the map at 9:4"},
    {"a unit on hex 0",
     [] {
       UMAP[4][4] = 0;
       Troops[3].x = 0;
       Troops[3].y = 0;
     },
     "unit 3 stands off the map at 0:0"},
    {"two units on one hex",
     [] {
       // The unit moves onto the pikemen's hex, and this shows up as a UMAP mismatch because UMAP
       // there still names unit 1.
       UMAP[4][4] = 0;
       Troops[3].x = 2;
       Troops[3].y = 2;
     },
     "unit 3 at 2:2 is not in UMAP there (it holds 1)"},
    {"a unit with another slot's ID", [] { Troops[1].ID = 5; }, "unit 1 has ID 5"},
    {"a second hero", [] { Troops[3].UnitType = utHero; }, "a second hero: units 2 and 3"},
    {"a hero MyHero does not name", [] { MyHero.UN = 1; }, "hero unit 2 is not MyHero.UN 1"},
    {"a building's terrain changed", [] { MAP[2][2] = tcClear; },
     "building 1 (Village) at 2:2 does not stand on its terrain"},
    {"a building of another type's terrain", [] { Buildings[2].BuildingType = btShrine; },
     "building 2 (Shrine) at 5:3 does not stand on its terrain"},
    {"a building of no known type", [] { Buildings[3].BuildingType = btNone; },
     "building 3 has unknown type 0"},
    {"a building off the map", [] { Buildings[1].y = 7; }, "building 1 stands off the map at 2:7"},
    {"a building with another slot's ID", [] { Buildings[2].ID = 7; }, "building 2 has ID 7"},
    {"a running game in the hall of fame", [] { MyGameStats.InHallOfFame = true; },
     "a game in the hall of fame has not ended"},
    {"two buildings on one hex",
     [] {
       Buildings[3] = Buildings[2];
       // The ID is put back after copying so the shared hex is the only broken rule.
       Buildings[3].ID = 3;
     },
     "building 3 shares its hex with building 2"},
    {"the first of several breaks is reported",
     [] {
       // Three rules are broken at once. The expected UMAP report shows that the UMAP check runs
       // before the ID and hero checks.
       Buildings[1].ID = 9;
       Troops[3].UnitType = utHero;
       UMAP[1][1] = -4;
     },
     "UMAP at 1:1 holds -4, outside 0..200"},
};

TEST_F(Invariants, EachBrokenStateIsCaughtAndNamed) {
  // The unbroken game must pass before any break is tried.
  ASSERT_EQ(CheckInvariants(), "");
  // The loop ends with the last case's break still in place when the test finishes.
  StateBrokenOnPurpose();
  for (const BrokenCase& c : kBroken) {
    SetUp();  // a fresh copy of the valid game for each case
    c.breakIt();
    EXPECT_EQ(CheckInvariants(), c.report) << c.name;
  }
}

TEST_F(Invariants, SoundStatesPass) {
  const std::pair<const char*, std::function<void()>> kSound[] = {
      {"the valid game", [] {}},
      {"no game at all", [] { ResetGameState(); }},
      {"a dead unit whose hex was freed",
       [] {
         // Deactivating the unit together with freeing its hex keeps UMAP consistent.
         Troops[3].Active = false;
         UMAP[4][4] = 0;
       }},
      {"a ruin",
       [] {
         Buildings[1].Active = false;
         Buildings[1].Hp = 0;
         Buildings[1].Image = Buildings[1].DeadImage.Value();
       }},
      {"no hero",
       [] {
         Troops[2].Active = false;
         UMAP[6][5] = 0;
       }},
      {"a grown roster",
       [] {
         // With 251 slots, 250 is the last slot, so the limit on MaxUnit follows the roster's
         // length rather than a fixed 200.
         Troops.SetLength(251);
         MaxUnit = 250;
       }},
  };
  for (const auto& [name, change] : kSound) {
    SetUp();
    change();
    EXPECT_EQ(CheckInvariants(), "") << name;
  }
}

// The tear-down of every core test reports what a test left broken.
TEST_F(Invariants, TearDownReportsABrokenState) {
  UMAP[1][1] = -1;
  // The tear-down is called directly so its failure can be captured and matched against the
  // report.
  EXPECT_NONFATAL_FAILURE(CoreTest::TearDown(),
                          "the test left a broken state: UMAP at 1:1 holds -1, outside 0..200");
  // The valid game is restored so the real tear-down after this test passes.
  SetUp();
}

}  // namespace
