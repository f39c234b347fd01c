// The unit information pane, the combat sounds, the sound switch and the
// game-over summary.
#include <gtest/gtest.h>

#include "Combat.h"
#include "HexMap.h"
#include "Messages.h"
#include "TestPlatform.h"
#include "UTroops.h"

namespace {

using Messages = OpenMapTest;

TEST_F(Messages, DashInfoTexts) {
  MAP[6][6] = tcVillage;
  MAP[8][8] = tcShrine;
  InitBuildings();
  // Buildings are numbered in column order, so slot 1 is the village at (6,6). Its 9 hit points
  // show as "HP:15/9": the maximum comes first and the current value second, and Move and Hp
  // follow the same order.
  Buildings[1].Hp = 9;
  const int p = AddTroop(6, 6, utPikemen, "Pikemen").ID;
  Troops[p].MoveLeft = 1;
  Troops[p].Hp = 4;
  // The name "Oryn" never reaches the pane. The unit line reads "Hero", and the hero's mana of 2
  // shows as "Mana:4/2".
  const int h = AddTroop(8, 8, utHero, "Oryn").ID;
  MyHero.Mana = 2;

  struct Case {
    int x, y;
    std::string text;
  } cases[] = {
      {3, 4, "Hex:3:4  Clear"},
      {0, 4, ""},
      {6, 6,
       "Hex:6:6  Village HP:15/9\r\nUnit:1 - Pikemen\r\nMove:3/1\r\nHp:10/4\r\nAttack:3\r\n"
       "Level:1  Exp:0"},
      {8, 8,
       "Hex:8:8  Shrine HP:1/1\r\nUnit:2 - Hero\r\nMove:4/4   Mana:4/2\r\nHp:10/10\r\n"
       "Attack:0\r\nLevel:1  Exp:0"},
  };
  // The hero is the second unit added, so its ID is 2, which matches "Unit:2" in the expected
  // text.
  EXPECT_EQ(h, 2);
  for (const Case& c : cases) {
    // Presetting "stale" lets the off-map case at column 0 prove that DashInfo empties the pane
    // rather than leaving the old text in it.
    plat.texts["UnitInfo"] = "stale";
    DashInfo(c.x, c.y);
    EXPECT_EQ(plat.texts["UnitInfo"], c.text);
  }
}

TEST_F(Messages, HitSoundTable) {
  // One unit of each type on a row, in slots equal to their types.
  for (int t = utFirst; t <= utLast; ++t) AddTroop(t, 1, t, "");
  // The buildings stand on row 5, clear of the units on row 1, so they take slots 1 to 3 without
  // meeting a unit.
  MAP[2][5] = tcVillage;
  MAP[3][5] = tcCity;
  MAP[4][5] = tcShrine;
  InitBuildings();  // slots 1, 2, 3 in column order
  struct Case {
    HitSound moment;
    int slot;
    const char* sound;
  } cases[] = {
      {HitSound::UnitAttacks, utArchers, "Arrow"},
      {HitSound::UnitAttacks, utPikemen, "Swords"},
      {HitSound::UnitAttacks, utSwordmen, "Swords"},
      {HitSound::UnitAttacks, utCavalry, "CavAttack"},
      {HitSound::UnitAttacks, utDemonicInfantry, "DemonDam"},
      {HitSound::UnitAttacks, utHero, "ShadowBolt"},
      {HitSound::UnitAttacks, utWorkers, ""},
      {HitSound::UnitDies, utDemonicInfantry, "DemonDam"},
      {HitSound::UnitDies, utPikemen, "HumanDeath"},
      {HitSound::UnitDies, utHero, "HumanDeath"},
      {HitSound::UnitAttacks, utSkeletons, "Swords"},
      {HitSound::UnitAttacks, utZombies, "Zombie"},
      {HitSound::UnitDies, utSkeletons, "ZombieInPain"},
      {HitSound::UnitDies, utZombies, "ZombieInPain"},
      {HitSound::BuildingHit, 1, "PopCentreDam"},
      {HitSound::BuildingHit, 2, "PopCentreDam"},
      {HitSound::BuildingHit, 3, "ShrineDam"},
  };
  for (const Case& c : cases) {
    plat.sounds.clear();
    // For unit moments the slot is the troop ID, which equals the type here. For BuildingHit it is
    // the building slot, and the village and the city share one sound.
    PlayHitSound(c.moment, c.slot);
    // An empty sound name means nothing is played, so the expected list is empty rather than
    // holding one empty entry.
    const std::vector<std::string> want =
        *c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{};
    EXPECT_EQ(plat.sounds, want) << static_cast<int>(c.moment) << " " << c.slot;
  }
}

TEST_F(Messages, SoundSwitchIsReadAtEachRequest) {
  // The first Ping plays with the switch untouched. The second is dropped once CBSound is
  // unchecked, and TaDa plays after it is checked again, so no earlier reading is kept.
  PlaySoundfileRes("Ping");
  plat.checked["CBSound"] = false;
  PlaySoundfileRes("Ping");
  plat.checked["CBSound"] = true;
  PlaySoundfileRes("TaDa");
  EXPECT_EQ(plat.sounds, (std::vector<std::string>{"Ping", "TaDa"}));
}

TEST_F(Messages, PanesReplaceTheirText) {
  PlayerMessage("one");
  CombatMessage("two");
  // Both messages write Memo1, and the later one replaces "one" instead of appending to it.
  EXPECT_EQ(plat.texts["Memo1"], "two");
  OptionsMessage("saved");
  EXPECT_EQ(plat.texts["OptMemo"], "saved");
  MMES("nobody sees this");
  EXPECT_EQ(plat.logs.back(), "nobody sees this");
  // Counting entries rather than indexing avoids creating a UnitInfo entry. A count of zero shows
  // that none of these calls touched that pane.
  EXPECT_EQ(plat.texts.count("UnitInfo"), 0u);
}

// The statistics text, checked here only: the options dialog shows the same.
// The units are counted on the map, whatever the turn cycle last counted.
TEST_F(Messages, GameOverSummary) {
  TurnNumber = 12;
  // The stored 14 and 22 never appear in the summary. The 5, 31 and 140 show as units killed,
  // undead slain and victory points.
  MyGameStats = {false, 14, 22, 5, 31, "Your Hero was slain!", 140};
  AddTroop(2, 2, utPikemen, "Pikemen");
  AddTroop(3, 3, utSkeletons, "Skels");
  AddTroop(4, 4, utZombies, "Zombies");
  Troops[AddTroop(5, 5, utSkeletons, "Skels").ID].Active = false;  // slain
  // Clearing the hex leaves no map entry naming the inactive skeleton. It is left out, so the
  // count is 2 undead.
  UMAP[5][5] = 0;
  GameOver1();
  EXPECT_EQ(plat.shownWindows, std::vector<std::string>{"Form2"});
  EXPECT_EQ(plat.texts["GameOverMemo"],
            "Your Hero was slain!\r\n\r\nTurn Number: 12\r\nPlayer Units: 1\r\nUndead Units: 2\r\n"
            "Units killed: 5\r\nUndead Slain: 31\r\n\r\nVictory Points Earned: 140\r\n");
}

}  // namespace
