// The hover line: each kind of content of a hex, and with a unit of the
// player selected the cost of a move there or the attack's refusal, in the
// words the orders use. Asking draws nothing and changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "HexMap.h"
#include "Hover.h"
#include "Main.h"
#include "Movement.h"
#include "TestPlatform.h"
#include "UTroops.h"
#include "UnitTypes.h"

namespace {

class Hover : public OpenMapTest {
 public:
  int Add(int x, int y, int type) { return AddTroop(x, y, type, "U").ID; }
  void Select(int u) {
    Uselected = u;
    CalcMovesForUnit(u, false);
    ShowingMoves = true;
  }
};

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
         Buildings[b].Hp = 3;
       },
       8, 8, "(its hit points, below)"},
      {"a unit", [](Hover& h) { Troops[h.Add(5, 5, utPikemen)].Hp = 4; }, 5, 5,
       "Hex 5,5  Clear   |   U (Pikemen) Hp:10/4"},
      {"a reachable hex", [](Hover& h) { h.Select(h.Add(5, 5, utPikemen)); }, 5, 6,
       "Hex 5,6  Clear   |   Move: 1 MP"},
      {"a hex out of reach", [](Hover& h) { h.Select(h.Add(5, 5, utPikemen)); }, 5, 12,
       "Hex 5,12  Clear   |   Out of reach"},
      {"the selected unit itself", [](Hover& h) { h.Select(h.Add(5, 5, utPikemen)); }, 5, 5,
       "Hex 5,5  Clear   |   U (Pikemen) Hp:10/10"},
      {"an undead next to it",
       [](Hover& h) {
         h.Select(h.Add(5, 5, utPikemen));
         h.Add(5, 6, utSkeletons);
       },
       5, 6, "Hex 5,6  Clear   |   U (Skeletons) Hp:10/10   |   Attack: 2 MP"},
      {"an undead out of range",
       [](Hover& h) {
         h.Select(h.Add(5, 5, utPikemen));
         h.Add(5, 7, utSkeletons);
       },
       5, 7, "Hex 5,7  Clear   |   U (Skeletons) Hp:10/10   |   No attack: Out of Range!"},
      {"an undead without points left",
       [](Hover& h) {
         const int a = h.Add(5, 5, utPikemen);
         Troops[a].MoveLeft = 1;
         h.Select(a);
         h.Add(5, 6, utSkeletons);
       },
       5, 6, "Hex 5,6  Clear   |   U (Skeletons) Hp:10/10   |   No attack: Not Enough MP!"},
      {"an undead out of sight",
       [](Hover& h) {
         h.Select(h.Add(5, 5, utArchers));
         h.Add(5, 7, utSkeletons);
         MAP[5][6] = tcHills;
       },
       5, 7, "Hex 5,7  Clear   |   U (Skeletons) Hp:10/10   |   No attack: No LOS to Target Hex"},
      {"nothing when the undead's unit is selected",
       [](Hover& h) { Uselected = h.Add(5, 5, utSkeletons); }, 5, 6, "Hex 5,6  Clear"},
      {"off the map", [](Hover&) {}, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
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
    const THexNum cursor = HexCurs;
    const int moveLeft = Uselected ? Troops[Uselected].MoveLeft.Value() : 0;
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
