// The hover line: each kind of content of a hex, and with a unit of the
// player selected the cost of a move there or the attack's refusal, in the
// words the orders use. Asking draws nothing and changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Combat.h"
#include "Game.h"
#include "HexMap.h"
#include "Hover.h"
#include "Main.h"
#include "Movement.h"
#include "TestPlatform.h"
#include "UTroops.h"
#include "UnitTypes.h"

namespace {

// Add returns the slot ID of the new unit, which the cases use to index Troops.
class Hover : public OpenMapTest {
 public:
  int Add(int x, int y, int type) { return AddTroop(x, y, type, "U").ID; }
  void Select(int u) {
    Uselected = u;
    // The moves must be calculated for the hover text to report reachable hexes and their cost.
    // ShowingMoves turns that part of the line on.
    CalcMovesForUnit(u, false);
    ShowingMoves = true;
  }
  // The hero at (10, 10), selected, with the spell armed; its slot.
  int ArmSpell(int slot) {
    const int hero = Add(10, 10, utHero);
    Uselected = hero;
    // 4 mana covers both the 1-mana and the 2-mana spells cast in the cases.
    MyHero.Mana = 4;
    MyHero.SpellBeingCast = slot;
    Phase = CAST;
    return hero;
  }
};

// Each case starts from a cleared 38 x 18 map, with nothing selected and in the MOVE phase. It
// then builds its own state and compares the whole hover line.
TEST_F(Hover, NamesWhatIsOnTheHexAndWhatAPressWouldDo) {
  struct Case {
    const char* name;
    std::function<void(Hover&)> setUp;
    int x, y;
    const char* expected;  // the whole line
  } cases[] = {
      {"open ground", [](Hover&) {}, 5, 6, "Hex 5,6  Clear"},
      {"woods", [](Hover&) { MAP[5][6] = tcWoods; }, 5, 6, "Hex 5,6  Woods"},
      {"a village",
       [](Hover&) {
         MAP[8][8] = tcVillage;
         const int b = AddBuilding(8, 8, btVillage, "V").ID;
         // The maximum hit points are not hard-coded here; the loop builds this case's expected
         // line from Buildings[b].MaxHp.
         Buildings[b].Hp = 3;
       },
       8, 8, "(its hit points, below)"},
      {"a unit", [](Hover& h) { Troops[h.Add(5, 5, utPikemen)].Hp = 4; }, 5, 5,
       "Hex 5,5  Clear   |   U (Pikemen) Hp:10/4   |   Left press: select"},
      {"a unit without moves", [](Hover& h) { Troops[h.Add(5, 5, utPikemen)].MoveLeft = 0; }, 5, 5,
       "Hex 5,5  Clear   |   U (Pikemen) Hp:10/10   |   No moves left this turn"},
      {"an undead with nothing selected", [](Hover& h) { h.Add(5, 5, utZombies); }, 5, 5,
       "Hex 5,5  Clear   |   U (Zombies) Hp:20/20   |   "
       "Select one of your units, then right press here to attack"},
      {"a reachable hex", [](Hover& h) { h.Select(h.Add(5, 5, utPikemen)); }, 5, 6,
       "Hex 5,6  Clear   |   Left press: move, 1 MP"},
      {"a hex out of reach", [](Hover& h) { h.Select(h.Add(5, 5, utPikemen)); }, 5, 12,
       "Hex 5,12  Clear   |   Out of reach"},
      {"the selected unit itself", [](Hover& h) { h.Select(h.Add(5, 5, utPikemen)); }, 5, 5,
       "Hex 5,5  Clear   |   U (Pikemen) Hp:10/10   |   Left press: deselect"},
      {"an undead next to it",
       [](Hover& h) {
         h.Select(h.Add(5, 5, utPikemen));
         h.Add(5, 6, utSkeletons);
       },
       5, 6,
       "Hex 5,6  Clear   |   U (Skeletons) Hp:10/10   |   "
       "Right press: attack, 2 MP: 3-18 damage, kills 63%"},
      {"a wounded undead before the hero",
       [](Hover& h) {
         h.Select(h.Add(5, 5, utHero));
         // The unit text shows the maximum first and the current value second, so Hp 3 reads
         // "20/3". The low Hp is what lifts the kill chance to 75%.
         Troops[h.Add(5, 6, utZombies)].Hp = 3;
       },
       5, 6,
       "Hex 5,6  Clear   |   U (Zombies) Hp:20/3   |   "
       "Right press: attack, 2 MP: 2-5 damage, kills 75%"},
      {"an undead out of range",
       [](Hover& h) {
         h.Select(h.Add(5, 5, utPikemen));
         h.Add(5, 7, utSkeletons);
       },
       5, 7, "Hex 5,7  Clear   |   U (Skeletons) Hp:10/10   |   No attack: Out of Range!"},
      {"an undead without points left",
       [](Hover& h) {
         const int a = h.Add(5, 5, utPikemen);
         // This is set before Select so the calculated moves start from 1 MP. An attack costs 2 MP
         // in these lines, which gives the "Not Enough MP!" refusal.
         Troops[a].MoveLeft = 1;
         h.Select(a);
         h.Add(5, 6, utSkeletons);
       },
       5, 6, "Hex 5,6  Clear   |   U (Skeletons) Hp:10/10   |   No attack: Not Enough MP!"},
      {"an undead out of sight",
       [](Hover& h) {
         h.Select(h.Add(5, 5, utArchers));
         h.Add(5, 7, utSkeletons);
         // The hills sit between the archers and the skeletons two hexes below, blocking the line
         // the attack needs.
         MAP[5][6] = tcHills;
       },
       5, 7, "Hex 5,7  Clear   |   U (Skeletons) Hp:10/10   |   No attack: No LOS to Target Hex"},
      {"nothing when the undead's unit is selected",
       [](Hover& h) { Uselected = h.Add(5, 5, utSkeletons); }, 5, 6, "Hex 5,6  Clear"},
      {"off the map", [](Hover&) {}, 0, 0, ""},
      {"a bolt armed, on an undead",
       [](Hover& h) {
         h.ArmSpell(spShadowBolt);
         // The skeletons stand two hexes below the hero at (10,10).
         h.Add(10, 12, utSkeletons);
       },
       10, 12,
       "Hex 10,12  Clear   |   U (Skeletons) Hp:10/10   |   "
       "Left press: cast Shadow Bolt, 1 mana, 5-11 damage: Skeletons (kills 19%)"},
      {"a bolt armed, out of range", [](Hover& h) { h.ArmSpell(spShadowBolt); }, 10, 16,
       "Hex 10,16  Clear   |   No cast: Out of Range!"},
      {"a rain of fire next to the hero",
       [](Hover& h) {
         // Rain of Fire strikes the target hex and the hexes around (10,11). These include the
         // hero itself at 3 Hp, hence the warning and the 94%.
         Troops[h.ArmSpell(spRainOfFire)].Hp = 3;
         h.Add(10, 12, utSkeletons);
         h.Add(11, 12, utPikemen);
       },
       10, 11,
       "Hex 10,11  Clear   |   Left press: cast Rain of Fire, 2 mana, 2-8 damage in each hex: "
       "your Hero (kills 94%), your Pikemen (kills 0%), Skeletons (kills 0%) - "
       "WARNING: strikes your Hero!"},
      {"a rain of fire on a village",
       [](Hover& h) {
         h.ArmSpell(spRainOfFire);
         MAP[10][13] = tcVillage;
         Buildings[AddBuilding(10, 13, btVillage, "V").ID].Hp = 6;
       },
       10, 13,
       "Hex 10,13  Village   |   Village Hp:15/6   |   Left press: cast Rain of Fire, 2 mana, "
       "2-8 damage in each hex: your Village (destroys 38%)"},
      {"a teleport armed", [](Hover& h) { h.ArmSpell(spTeleport); }, 30, 3,
       "Hex 30,3  Clear   |   Left press: cast Teleport, 1 mana: the Hero moves here"},
      {"placing pikemen on a village",
       [](Hover&) {
         MAP[8][8] = tcVillage;
         AddBuilding(8, 8, btVillage, "V");
         Phase = PROD;
         // With the PROD phase and 60 gold, the expected line names a Pikemen placement at 60
         // gold.
         UT_Placed = 1;
         GOLD = 60;
       },
       8, 8, "Hex 8,8  Village   |   Village Hp:15/15   |   Left press: place Pikemen, 60 gold"},
      {"placing on open ground",
       [](Hover&) {
         Phase = PROD;
         UT_Placed = 1;
         GOLD = 60;
       },
       8, 8, "Hex 8,8  Clear   |   No placement: Must Select Town Hex!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture is not rebuilt between cases, so the map, the selection and the phase are reset
    // by hand here.
    ClearMapOf(38, 18);
    Uselected = 0;
    ShowingMoves = false;
    Phase = MOVE;
    c.setUp(*this);
    std::string expected = c.expected;
    if (std::string(c.name) == "a village") {
      const int b = BuildingInHex(8, 8);
      expected = "Hex 8,8  Village   |   Village Hp:" + std::to_string(Buildings[b].MaxHp) + "/3";
    }
    // The cursor and the selected unit's moves are recorded first, to prove that asking changes
    // neither.
    const THexNum cursor = HexCurs;
    const int moveLeft = Uselected ? Troops[Uselected].MoveLeft.Value() : 0;
    // Records are cleared so the checks below count only what HoverText itself drew, played or
    // presented.
    plat.ClearRecords();
    EXPECT_EQ(HoverText(c.x, c.y), expected);
    EXPECT_TRUE(plat.draws.empty());
    EXPECT_TRUE(plat.sounds.empty());
    EXPECT_EQ(plat.presents, 0);
    EXPECT_TRUE(COMPHNUM(HexCurs, cursor));
    if (Uselected) {
      EXPECT_EQ(Troops[Uselected].MoveLeft, moveLeft);
    }
  }
}

}  // namespace
