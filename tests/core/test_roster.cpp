// The unit and building rosters: slot order, growth, reuse, the hero, lookups
// by hex and the invariant checker.
#include <gtest/gtest.h>

#include "Game.h"
#include "HexMap.h"
#include "MapView.h"
#include "TestPlatform.h"
#include "UTroops.h"

namespace {

using Roster = OpenMapTest;

// Troop i goes to column 1 + (i - 1) % 38 and row 1 + (i - 1) / 38, so troop 39 lands on (1,2) and
// troop 190 on (38,5); the 191st must therefore start row 6 to stay off occupied hexes.
TEST_F(Roster, SlotsFillInOrderAndGrowBeforeTheLastTen) {
  EXPECT_EQ(MaxUnit, 200);
  EXPECT_EQ(Troops.Length(), 201u);
  for (int i = 1; i <= 190; ++i) {
    const TTroop t = AddTroop(1 + (i - 1) % 38, 1 + (i - 1) / 38, 3, "Skels");
    ASSERT_EQ(t.ID, i);
  }
  EXPECT_EQ(MaxUnit, 200);
  // Taking slot 191 grows MaxUnit from 200 to 250, and Length stays MaxUnit + 1 because the array
  // counts slot 0 as well.
  const TTroop t191 = AddTroop(1, 6, utSkeletons, "Skels");
  EXPECT_EQ(t191.ID, 191);
  EXPECT_EQ(MaxUnit, 250);
  EXPECT_EQ(Troops.Length(), 251u);
  EXPECT_TRUE(Troops[191].Active);
  EXPECT_EQ(Troops[17].ID, 17);  // existing slots keep their records
  EXPECT_FALSE(Troops[250].Active);
  EXPECT_EQ(CheckInvariants(), "");
}

TEST_F(Roster, FreedSlotIsReusedAndTypeValuesAreCopied) {
  for (int i = 1; i <= 6; ++i) AddTroop(i, 1, utPikemen, "Pikemen");
  // Freeing a slot takes both steps, clearing Active and emptying its UMAP hex; AddTroop then
  // reuses the lowest inactive slot, which is 5 here.
  Troops[5].Active = false;
  UMAP[5][1] = 0;
  const TTroop c = AddTroop(10, 10, utCavalry, "Cavalry");
  EXPECT_EQ(c.ID, 5);
  EXPECT_EQ(UMAP[10][10], 5);
  EXPECT_EQ(c.Image, 6);  // cavalry and hero swap their pictures
  EXPECT_EQ(c.MoveRate, 6);
  EXPECT_EQ(c.MoveLeft, 6);
  EXPECT_EQ(c.Hp, 10);
  EXPECT_EQ(c.Level, 1);
  EXPECT_TRUE(c.Player);
  const TTroop z = AddTroop(11, 10, utZombies, "Zombies");
  EXPECT_FALSE(z.Player);
  EXPECT_EQ(z.MaxHp, 20);
  // UnitTypeName is given a unit's ID, not a type code, and answers from that unit's record.
  EXPECT_EQ(UnitTypeName(z.ID), "Zombies");
}

TEST_F(Roster, TheHeroSetsMyHero) {
  AddTroop(1, 1, utPikemen, "Pikemen");
  const TTroop h = AddTroop(4, 4, utHero, "Oryn");
  EXPECT_EQ(MyHero.UN, h.ID);
  EXPECT_EQ(MyHero.HeroType, htOryn);
  EXPECT_EQ(MyHero.Mana, 4);
  EXPECT_EQ(MyHero.MaxMana, 4);
  EXPECT_EQ(h.Image, 5);
  EXPECT_EQ(CheckInvariants(), "");
}

// Type 12 is unknown: AddTroop logs once yet still fills an active slot, which reports "Unknown!"
// as its type name.
TEST_F(Roster, UnknownTypeIsReportedAndStillCreated) {
  const TTroop t = AddTroop(2, 2, 12, "Odd");
  EXPECT_EQ(plat.logs, std::vector<std::string>{"Unknown Unit Type Passed "});
  EXPECT_TRUE(Troops[t.ID].Active);
  EXPECT_EQ(UnitTypeName(t.ID), "Unknown!");
}

// Buildings are numbered by column first, then by row, so (2,9) comes before (3,4) even though its
// row is later.
TEST_F(Roster, BuildingsAreNumberedColumnByColumn) {
  MAP[2][9] = tcVillage;
  MAP[5][1] = tcShrine;
  MAP[3][4] = tcCity;
  InitBuildings();
  EXPECT_EQ(BuildingInHex(2, 9), 1);
  EXPECT_EQ(BuildingInHex(3, 4), 2);
  EXPECT_EQ(BuildingInHex(5, 1), 3);
  EXPECT_EQ(Buildings[2].Name, "City");
  EXPECT_EQ(Buildings[2].Hp, 25);
  EXPECT_EQ(Buildings[3].DeadImage, 55);
  EXPECT_EQ(BuildTypeName(1), "Village");
  EXPECT_EQ(BuildTypeName(50), "");
  EXPECT_EQ(CheckInvariants(), "");
}

// Two villages per column make 76, and in column order (25,2) is the 50th; each of the 26 after
// it, from (26,1) on, logs once and is dropped.
TEST_F(Roster, MoreThanFiftyBuildingsAreDropped) {
  for (int x = 1; x <= 38; ++x) MAP[x][1] = MAP[x][2] = tcVillage;
  InitBuildings();
  EXPECT_EQ(BuildingInHex(25, 2), 50);
  EXPECT_EQ(BuildingInHex(26, 1), 0);
  ASSERT_FALSE(plat.logs.empty());
  EXPECT_EQ(plat.logs.front(), "Trying to add > 50!");
  EXPECT_EQ(plat.logs.size(), 76u - 50u);
}

TEST_F(Roster, LookupsSkipWhatIsGone) {
  MAP[6][6] = tcVillage;
  InitBuildings();
  Buildings[1].Active = false;
  Buildings[1].Image = Buildings[1].DeadImage;
  // BuildingInHex finds a record whether or not it is active, while BuildNumInHex works from a hex
  // number and skips inactive buildings.
  EXPECT_EQ(BuildingInHex(6, 6), 1);              // a ruin is still found
  EXPECT_EQ(BuildNumInHex(XYtoHexNum(6, 6)), 0);  // but no longer stands
  EXPECT_EQ(ImageForBuilding(6, 6), 56);
  const TTroop t = AddTroop(7, 7, utSwordmen, "Swordmen");
  StateBrokenOnPurpose();  // UMAP still names the unit made inactive
  Troops[t.ID].Active = false;
  EXPECT_EQ(UMAP[7][7], t.ID);
  // UnumInHex checks the slot's Active flag rather than trusting UMAP, so an inactive unit is not
  // found and its UnitsHex is the empty THexNum.
  EXPECT_EQ(UnumInHex(7, 7), 0);
  EXPECT_TRUE(COMPHNUM(UnitsHex(t.ID), THexNum{}));
  EXPECT_EQ(UnumInHex(0, 7), 0);
  EXPECT_EQ(UnitTypeName(0), "");
  // Slot MaxUnit has never been used, so it is inactive and its name is empty, the same as for
  // slot 0.
  EXPECT_EQ(UnitTypeName(MaxUnit), "");
}

TEST_F(Roster, UmapFollowsTheRoster) {
  const TTroop a = AddTroop(3, 3, utPikemen, "Pikemen");
  const TTroop b = AddTroop(4, 4, utSkeletons, "Skels");
  ClearUmap();
  EXPECT_EQ(UMAP[3][3], 0);
  SetUmap();
  EXPECT_EQ(UMAP[3][3], a.ID);
  EXPECT_EQ(UMAP[4][4], b.ID);
  EXPECT_EQ(CheckInvariants(), "");
  StateBrokenOnPurpose();
  UMAP[4][4] = 0;
  EXPECT_NE(CheckInvariants(), "");
}

// Byte fields throw RangeError on stores outside 0..255 instead of wrapping; a row of 300 and
// index MaxUnit + 1, one past Length, are refused the same way.
TEST_F(Roster, BadByteStoreRaisesTheErrorType) {
  const TTroop t = AddTroop(3, 3, utPikemen, "Pikemen");
  EXPECT_THROW(Troops[t.ID].Hp = 256, RangeError);
  EXPECT_THROW(Troops[t.ID].MoveLeft -= 4, RangeError);
  EXPECT_THROW(AddTroop(3, 300, utPikemen, "Off"), RangeError);
  EXPECT_THROW(Troops[MaxUnit + 1].Active = true, RangeError);
}

TEST_F(Roster, SelectionMarksAndUnmarks) {
  const TTroop t = AddTroop(3, 3, utPikemen, "Pikemen");
  UnSelectUnit();  // nothing selected: nothing drawn
  EXPECT_TRUE(plat.draws.empty());
  SelectUnit(t.ID, 3, 3);
  EXPECT_EQ(Uselected, t.ID);
  // Hex (3,3) sits in an odd column, so it has no half-hex shift: x = 2 * 56 = 112 and y = 2 * 73
  // = 146.
  EXPECT_EQ(plat.draws.back(), "image Hex 50 @112,146");
  plat.ClearRecords();
  UnSelectUnit();
  EXPECT_EQ(Uselected, t.ID);  // the callers clear it
  ASSERT_FALSE(plat.draws.empty());
  EXPECT_EQ(plat.draws.front(),
            "image Hex " + std::to_string(TerrainImage(tcClear, 3, 3)) + " @112,146");
}

}  // namespace
