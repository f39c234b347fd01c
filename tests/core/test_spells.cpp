// The hero's spells: the spell book, the spell panel and its buttons, casting
// with its refusals and four effects, and presses that arrive while a cast
// plays its scroll or its animation.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Combat.h"
#include "Game.h"
#include "HexMap.h"
#include "Main.h"
#include "MapView.h"
#include "MiscFunctions.h"
#include "Pictures.h"
#include "SaveGame.h"
#include "TestPlatform.h"
#include "UTroops.h"
#include "UnitTypes.h"

namespace {

// The hero stands at (10, 10) of an open map, selected, with 4 mana. The
// 100 ms timer runs on the virtual clock inside the event pump, as the real
// one does inside the cast's waits.
class Spells : public OpenMapTest {
 protected:
  void SetUp() override {
    OpenMapTest::SetUp();
    Phase = MOVE;
    plat.checked["CBSound"] = true;
    hero = Add(10, 10, utHero);
    SelectUnit(hero, 10, 10);
    plat.onProcessEvents = [this] { RunTimer(); };
  }
  int Add(int x, int y, int type) { return AddTroop(x, y, type, "U").ID; }
  int AddBuildingOn(int x, int y, int terrain, int type) {
    MAP[x][y] = terrain;
    return AddBuilding(x, y, type, "B").ID;
  }
  void RunTimer() {
    while (plat.clockMs - lastTick >= 100) {
      lastTick += 100;
      Timer1Timer();
    }
  }
  // Arms a spell and clicks a hex with it.
  void Cast(int slot, int x, int y) {
    BtnSpellClick(slot);
    ASSERT_EQ(Phase, CAST);
    CastSpell(x, y);
  }
  bool Shown(const std::string& control) { return plat.visible[control]; }
  int Marks(int image) {
    const std::string prefix = "image Hex " + std::to_string(image) + " @";
    return static_cast<int>(std::count_if(plat.draws.begin(), plat.draws.end(),
                                          [&](auto& d) { return d.rfind(prefix, 0) == 0; }));
  }
  bool Drew(int image, int x, int y) {
    const TPoint o = HexOrigin(x, y);
    const std::string d = "image Hex " + std::to_string(image) + " @" + std::to_string(o.x) + "," +
                          std::to_string(o.y);
    return std::find(plat.draws.begin(), plat.draws.end(), d) != plat.draws.end();
  }
  std::string Info() { return plat.texts["UnitInfo"]; }
  std::string Memo() { return plat.texts["Memo1"]; }
  int hero = 0;
  long long lastTick = 0;
};

TEST_F(Spells, SpellBookByHeroType) {
  struct Case {
    int heroType, slot, cost, range;
    bool los, vacant;
    int least, most;  // damage with all dice at 1 and at 4
  } cases[] = {
      {htOryn, spShadowBolt, 1, 4, true, false, 5, 11},
      {htOryn, spTeleport, 1, 0, false, true, 0, 0},
      {htOryn, spRainOfFire, 2, 4, true, false, 2, 8},
      {htOryn, spSummonDemon, 4, 1, false, true, 0, 0},
      {htOryn, 0, 0, 0, true, false, 0, 0},
      {htOryn, 5, 0, 0, true, false, 0, 0},
      {0, spShadowBolt, 0, 0, true, false, 0, 0},
      {2, spSummonDemon, 0, 0, true, false, 0, 0},
  };
  for (const Case& c : cases) {
    MyHero.HeroType = c.heroType;
    const std::string name = std::to_string(c.heroType) + "/" + std::to_string(c.slot);
    EXPECT_EQ(SpellCost(c.slot), c.cost) << name;
    EXPECT_EQ(SpellRange(c.slot), c.range) << name;
    EXPECT_EQ(SpellNeedLOS(c.slot), c.los) << name;
    EXPECT_EQ(SpellNeedsVacentTargetHex(c.slot), c.vacant) << name;
    std::vector<int> rolls;
    RollLog = &rolls;
    ScriptedRolls = {1, 1};
    EXPECT_EQ(SpellDamage(c.slot), c.least) << name;
    ScriptedRolls = {4, 4};
    EXPECT_EQ(SpellDamage(c.slot), c.most) << name;
    // Only the damaging spells roll, two four-sided dice a time.
    const std::vector<int> dice = c.most > 0 ? std::vector<int>{4, 4, 4, 4} : std::vector<int>{};
    EXPECT_EQ(rolls, dice) << name;
    RollLog = nullptr;
    ScriptedRolls.clear();
  }
}

TEST_F(Spells, TipsAreTheGamesOwnTexts) {
  const struct {
    int heroType, slot;
    const char* tip;
  } cases[] = {
      {htOryn, spShadowBolt, "Shadow Bolt\r\nCost:1\r\nDamage:2D4\r\nRange:4 (line of sight)"},
      {htOryn, spTeleport, "Teleport\r\nCost:1\r\nTeleport to any Vacent Hex\r\nUnlimited Range"},
      {htOryn, spRainOfFire,
       "Rain of Fire\r\nCost:2\r\nRains fire in hex and adjacent hexes\r\nRange:4 (line of sight)"},
      {htOryn, spSummonDemon,
       "Summon Demon\r\nCost:4\r\nSummons Demonic Infantry\r\nRange:1\r\nYou can only control 5 "
       "demons!"},
      {htOryn, 5, ""},
      {0, spShadowBolt, ""},
  };
  for (const auto& c : cases) {
    MyHero.HeroType = c.heroType;
    plat.texts["Memo1"] = "old";
    SpellTip(c.slot);
    EXPECT_EQ(Memo(), c.tip) << c.slot;
  }
}

TEST_F(Spells, PanelOffersWhatTheManaPays) {
  const struct {
    int mana;
    bool panel, bolt, teleport, rain, demon;
  } cases[] = {
      {0, false, false, false, false, false}, {1, true, true, true, false, false},
      {2, true, true, true, true, false},     {3, true, true, true, true, false},
      {4, true, true, true, true, true},      {9, true, true, true, true, true},
  };
  for (const auto& c : cases) {
    MyHero.Mana = c.mana;
    plat.visible.clear();
    for (int n = spShadowBolt; n <= spSummonDemon; ++n) {
      plat.visible[SpellButton(n)] = true;
      plat.visible[RedFrame(n)] = true;
    }
    BuildSpellPanel();
    EXPECT_EQ(Shown("PanSpell"), c.panel) << c.mana;
    if (!c.panel) continue;  // a hidden panel leaves its buttons be
    EXPECT_EQ(Shown("BtnSpell1"), c.bolt) << c.mana;
    EXPECT_EQ(Shown("BtnSpell2"), c.teleport) << c.mana;
    EXPECT_EQ(Shown("BtnSpell3"), c.rain) << c.mana;
    EXPECT_EQ(Shown("BtnSpell4"), c.demon) << c.mana;
    for (int n = spShadowBolt; n <= spSummonDemon; ++n) EXPECT_FALSE(Shown(RedFrame(n))) << c.mana;
  }
}

TEST_F(Spells, PanelFollowsTheHerosSelection) {
  EXPECT_TRUE(Shown("PanSpell"));
  UnSelectUnit();
  Uselected = 0;
  EXPECT_FALSE(Shown("PanSpell"));
  const int p = Add(5, 5, utPikemen);
  SelectUnit(p, 5, 5);
  EXPECT_FALSE(Shown("PanSpell"));
}

TEST_F(Spells, ButtonsArmAndDisarm) {
  struct Case {
    const char* name;
    int armed;  // spell armed before the press, 0 for none
    int moveLeft;
    int pressed;
    bool castAfter;  // Phase CAST afterwards
    bool rangeMarks;
  } cases[] = {
      {"arm the bolt", 0, 4, spShadowBolt, true, true},
      {"teleport highlights nothing", 0, 4, spTeleport, true, false},
      {"the armed one again disarms", spRainOfFire, 4, spRainOfFire, false, false},
      {"without points it arms again", spRainOfFire, 0, spRainOfFire, true, true},
      {"another one switches", spShadowBolt, 4, spSummonDemon, true, true},
  };
  for (const Case& c : cases) {
    Phase = MOVE;
    Troops[hero].MoveLeft = c.moveLeft;
    if (c.armed) BtnSpellClick(c.armed);
    plat.ClearRecords();
    plat.texts["UnitInfo"] = "info";
    BtnSpellClick(c.pressed);
    EXPECT_EQ(Phase, c.castAfter ? CAST : MOVE) << c.name;
    EXPECT_EQ(plat.cursor, c.castAfter ? crMyCursor : 0) << c.name;
    for (int n = spShadowBolt; n <= spSummonDemon; ++n)
      EXPECT_EQ(Shown(RedFrame(n)), c.castAfter && n == c.pressed) << c.name << " " << n;
    EXPECT_EQ(Marks(HexPic::ReachMarker) > 0, c.rangeMarks || (!c.castAfter && c.moveLeft > 0))
        << c.name;
    EXPECT_EQ(ShowingMoves, !c.castAfter && c.moveLeft > 0) << c.name;
    if (c.castAfter) {
      static const char* const names[] = {"", "Shadow Bolt", "Teleport", "Rain of Fire",
                                          "Summon Demon"};
      EXPECT_EQ(MyHero.SpellBeingCast, c.pressed) << c.name;
      EXPECT_EQ(Memo().rfind(std::string(names[c.pressed]) + "\r\n", 0), 0u) << c.name;
    }
    EXPECT_EQ(Info(), c.armed ? "" : "info") << c.name;  // disarming clears it
    if (Phase == CAST) UnSelectSpell();
  }
}

TEST_F(Spells, PointingAtAButtonShowsItsTip) {
  plat.texts["UnitInfo"] = "info";
  BtnSpellMouseEnter(spTeleport);
  EXPECT_EQ(Memo().rfind("Teleport\r\n", 0), 0u);
  BtnSpellMouseLeave(spTeleport);
  EXPECT_EQ(Info(), "");
  EXPECT_EQ(Memo().rfind("Teleport\r\n", 0), 0u);  // the tip stays
}

// Every refusal: its sentence in the information pane, the "Ping", nothing
// paid, the spell still armed with its cursor and its frame (while its button
// is offered).
TEST_F(Spells, Refusals) {
  struct Case {
    const char* name;
    int slot, mana, demons;
    int tx, ty;
    int occupant;  // unit type put on the target, 0 for none
    bool woods;    // woods at (10, 8), between the hero and (10, 6)
    const char* sentence;
  } cases[] = {
      {"five away", spShadowBolt, 4, 0, 10, 5, utSkeletons, false, "Out of Range!"},
      {"range comes before mana", spRainOfFire, 1, 0, 10, 5, 0, false, "Out of Range!"},
      {"woods in the way", spShadowBolt, 4, 0, 10, 6, utSkeletons, true, "No Line of Sight!"},
      {"teleport onto a unit", spTeleport, 4, 0, 30, 3, utPikemen, false, "Target Hex Full!"},
      {"demon onto a unit", spSummonDemon, 4, 5, 10, 9, utSkeletons, false, "Target Hex Full!"},
      {"five demons counted", spSummonDemon, 9, 5, 10, 9, 0, false, "Too Many Demons!"},
      {"the bolt on the hero", spShadowBolt, 4, 0, 10, 10, 0, false, "Don't Shoot yourself!"},
      {"rain with one mana", spRainOfFire, 1, 0, 10, 8, 0, false, "Not Enough Mana To Cast!"},
  };
  for (const Case& c : cases) {
    ClearMapOf(38, 18);
    hero = Add(10, 10, utHero);
    SelectUnit(hero, 10, 10);
    MyHero.Mana = c.mana;
    CntSumUnits = c.demons;
    int target = 0;
    if (c.occupant) target = Add(c.tx, c.ty, c.occupant);
    if (c.woods) MAP[10][8] = tcWoods;
    std::vector<int> rolls;
    RollLog = &rolls;
    BtnSpellClick(c.slot);
    plat.ClearRecords();
    CastSpell(c.tx, c.ty);
    EXPECT_EQ(Info(), c.sentence) << c.name;
    EXPECT_EQ(plat.sounds, std::vector<std::string>{"Ping"}) << c.name;
    EXPECT_EQ(MyHero.Mana, c.mana) << c.name;
    EXPECT_EQ(Phase, CAST) << c.name;
    EXPECT_EQ(plat.cursor, crMyCursor) << c.name;
    EXPECT_EQ(Shown(RedFrame(c.slot)), SpellCost(c.slot) <= c.mana) << c.name;
    EXPECT_TRUE(Shown("PanSpell")) << c.name;
    EXPECT_TRUE(rolls.empty()) << c.name;
    if (target) {
      EXPECT_EQ(Troops[target].Hp, Troops[target].MaxHp) << c.name;
    }
    EXPECT_EQ(Troops[hero].x, 10) << c.name;
    EXPECT_FALSE(CAST_IN_PROGRESS) << c.name;
    RollLog = nullptr;
    UnSelectSpell();
  }
}

TEST_F(Spells, ShadowBoltStrikesAndWaitsForItsAnimation) {
  const int s = Add(10, 6, utSkeletons);  // four away in a straight line
  ScriptedRolls = {1, 1};
  Cast(spShadowBolt, 10, 6);
  EXPECT_EQ(Troops[s].Hp, 5);
  EXPECT_EQ(Memo(), "Skeletons Hit for 5 Damage!");
  EXPECT_EQ(MyGameStats.VP, 5);
  EXPECT_EQ(MyHero.Mana, 3);
  EXPECT_EQ(plat.sounds, std::vector<std::string>{"ShadowBolt"});
  EXPECT_EQ(Phase, MOVE);
  EXPECT_EQ(plat.cursor, 0);
  EXPECT_FALSE(Shown("SRed1"));
  EXPECT_TRUE(Shown("PanSpell"));
  EXPECT_FALSE(Shown("BtnSpell4"));  // 3 mana left
  EXPECT_EQ(Info().rfind("Hex:10:10", 0), 0u);
  // The reach comes back once the bolt's two runs (2.4 s) have played.
  EXPECT_FALSE(IsSpriteStillLooping(FlamePic::BoltFirst));
  EXPECT_GE(plat.clockMs, 2400);
  EXPECT_LT(plat.clockMs, 2600);
  EXPECT_TRUE(std::all_of(plat.sleeps.begin(), plat.sleeps.end(), [](int ms) { return ms == 20; }));
  EXPECT_TRUE(ShowingMoves);
  EXPECT_EQ(Troops[hero].MoveLeft, 4);  // casting costs no movement points

  // A hero without points does not wait.
  Troops[hero].MoveLeft = 0;
  plat.clockMs = lastTick = 0;
  ScriptedRolls = {4, 4};  // 11: the skeleton dies and the hero learns
  Cast(spShadowBolt, 10, 6);
  EXPECT_EQ(plat.clockMs, 0);
  EXPECT_FALSE(Troops[s].Active);
  EXPECT_EQ(UMAP[10][6], 0);
  EXPECT_EQ(Memo(), "Skeletons Hit for 11 Damage!\r\nUnit Destroyed!");
  EXPECT_EQ(MyGameStats.NumAIUnitsKilled, 1);
  EXPECT_EQ(Troops[hero].Exp, 1);
  EXPECT_EQ(MyGameStats.VP, 16);
  EXPECT_EQ(plat.sounds.back(), "ZombieInPain");
  EXPECT_FALSE(ShowingMoves);
  EXPECT_EQ(CheckInvariants(), "");
}

// One roll for the building and the unit of a hex; the unit's message is the
// one left in the pane. Shrines are never harmed by spells.
TEST_F(Spells, BoltOnABuildingWithAnUndeadOnIt) {
  const struct {
    const char* name;
    int terrain, type;
    int hp;  // the building's at the start
    int rolls[2];
    int buildingHp;  // afterwards
    const char* memo;
    std::vector<std::string> sounds;
  } cases[] = {
      {"village",
       tcVillage,
       btVillage,
       15,
       {2, 2},
       8,
       "Zombies Hit for 7 Damage!",
       {"ShadowBolt", "PopCentreDam"}},
      {"village falls",
       tcVillage,
       btVillage,
       10,
       {4, 4},
       0,
       "Zombies Hit for 11 Damage!",
       {"ShadowBolt", "PopCentreDam"}},
      {"shrine spared",
       tcShrine,
       btShrine,
       1,
       {4, 4},
       1,
       "Zombies Hit for 11 Damage!",
       {"ShadowBolt"}},
  };
  for (const auto& c : cases) {
    ClearMapOf(38, 18);
    hero = Add(10, 10, utHero);
    SelectUnit(hero, 10, 10);
    Troops[hero].MoveLeft = 0;
    const int b = AddBuildingOn(10, 8, c.terrain, c.type);
    Buildings[b].Hp = c.hp;
    const int z = Add(10, 8, utZombies);
    MyGameStats.VP = 0;
    ScriptedRolls = {c.rolls[0], c.rolls[1]};
    plat.ClearRecords();
    Cast(spShadowBolt, 10, 8);
    const int Dam = c.rolls[0] + c.rolls[1] + 3;
    EXPECT_EQ(Troops[z].Hp, 20 - Dam) << c.name;
    EXPECT_EQ(Buildings[b].Hp, c.buildingHp) << c.name;
    EXPECT_EQ(Buildings[b].Active, c.buildingHp > 0) << c.name;
    EXPECT_EQ(Memo(), c.memo) << c.name;
    EXPECT_EQ(MyGameStats.VP, Dam) << c.name;  // the unit's damage only
    EXPECT_EQ(plat.sounds, c.sounds) << c.name;
    if (c.buildingHp == 0) {
      EXPECT_EQ(Buildings[b].Image, HexPic::VillageRuin) << c.name;
    }
  }
  EXPECT_EQ(CheckInvariants(), "");
}

TEST_F(Spells, TeleportAnywhereFree) {
  MAP[10][8] = tcMountains;  // no sight needed
  Add(10, 9, utSkeletons);   // nor a free path
  plat.ClearRecords();
  Cast(spTeleport, 35, 17);
  EXPECT_TRUE(Drew(HexPic::SelectMarker, 35, 17));  // still selected, and marked so
  EXPECT_EQ(Troops[hero].x, 35);
  EXPECT_EQ(Troops[hero].y, 17);
  EXPECT_EQ(UMAP[35][17], hero);
  EXPECT_EQ(UMAP[10][10], 0);
  EXPECT_EQ(MyHero.Mana, 3);
  EXPECT_EQ(Troops[hero].MoveLeft, 4);  // may walk on from there
  EXPECT_TRUE(ShowingMoves);
  EXPECT_EQ(Phase, MOVE);
  EXPECT_EQ(plat.sounds, std::vector<std::string>{"Teleport"});
  EXPECT_EQ(Info().rfind("Hex:35:17", 0), 0u);
  // Onto a building without a unit: a free hex too.
  AddBuildingOn(20, 5, tcVillage, btVillage);
  Cast(spTeleport, 20, 5);
  EXPECT_EQ(UMAP[20][5], hero);
  EXPECT_EQ(CheckInvariants(), "");
}

// Seven hexes, each with its own roll; at the map's corner only three.
TEST_F(Spells, RainOfFireRollsOncePerHex) {
  const struct {
    const char* name;
    int tx, ty;  // hero at (hx, hy)
    int hx, hy;
    int hexes;
  } cases[] = {
      {"open ground", 10, 8, 10, 10, 7},
      {"next to the hero", 10, 9, 10, 10, 7},
      {"the map's corner", 1, 1, 3, 3, 3},
  };
  for (const auto& c : cases) {
    ClearMapOf(38, 18);
    hero = Add(c.hx, c.hy, utHero);
    SelectUnit(hero, c.hx, c.hy);
    Troops[hero].MoveLeft = 0;
    const TMHEX m = GetMHEX(XYtoHexNum(c.tx, c.ty));
    std::vector<int> zombies;  // one on every hex of the area but the hero's
    for (const THexNum& h : m)
      if (h.x > 0 && UMAP[h.x][h.y] == 0) zombies.push_back(Add(h.x, h.y, utZombies));
    MyGameStats.VP = 0;
    std::vector<int> rolls;
    RollLog = &rolls;
    ScriptedRolls.clear();
    for (int i = 1; i <= 2 * c.hexes; ++i) ScriptedRolls.push_back(i % 4 + 1);
    Cast(spRainOfFire, c.tx, c.ty);
    EXPECT_EQ(static_cast<int>(rolls.size()), 2 * c.hexes) << c.name;
    EXPECT_TRUE(ScriptedRolls.empty()) << c.name;
    int hurt = 0, total = 0;
    for (int z : zombies) {
      hurt += Troops[z].Hp < 20;
      total += 20 - Troops[z].Hp;
    }
    const bool heroInArea = Range(c.tx, c.ty, c.hx, c.hy) <= 1;
    if (heroInArea) total += 10 - Troops[hero].Hp;
    EXPECT_EQ(hurt, static_cast<int>(zombies.size())) << c.name;
    EXPECT_EQ(Troops[hero].Hp < 10, heroInArea) << c.name;
    EXPECT_EQ(total, MyGameStats.VP) << c.name;
    EXPECT_EQ(MyHero.Mana, 2) << c.name;
    EXPECT_EQ(Phase, MOVE) << c.name;
    RollLog = nullptr;
  }
  EXPECT_EQ(CheckInvariants(), "");
}

TEST_F(Spells, RainOfFireWaitsForTheFlames) {
  Cast(spRainOfFire, 10, 7);
  EXPECT_FALSE(IsSpriteStillLooping(FlamePic::FlamesFirst));
  EXPECT_GE(plat.clockMs, 1500);
  EXPECT_LT(plat.clockMs, 1700);
  EXPECT_TRUE(ShowingMoves);
}

// The limit is tested against the demons counted at the last End Turn, so
// summons within one turn are all allowed while the mana lasts.
TEST_F(Spells, SummonDemonsUpToTheCountedLimit) {
  MyHero.Mana = 12;
  CntSumUnits = 4;
  const THexNum targets[] = {{10, 9}, {11, 10}, {9, 10}};
  for (const THexNum& t : targets) {
    Cast(spSummonDemon, t.x, t.y);
    const int d = UMAP[t.x][t.y];
    ASSERT_GT(d, 0);
    EXPECT_EQ(Troops[d].UnitType, utDemonicInfantry);
    EXPECT_TRUE(Troops[d].Player);
    EXPECT_EQ(Troops[d].MoveLeft, 0);
    EXPECT_EQ(Troops[d].Name, "Demonic Infantry");
    EXPECT_EQ(Info().rfind("Hex:" + std::to_string(t.x) + ":" + std::to_string(t.y), 0), 0u);
    EXPECT_EQ(Phase, MOVE);
  }
  EXPECT_EQ(CntSumUnits, 4);
  EXPECT_EQ(MyHero.Mana, 0);
  EXPECT_FALSE(Shown("PanSpell"));  // no mana, no panel
  EXPECT_EQ(plat.sounds.back(), "SummonDemon");
  EXPECT_EQ(CheckInvariants(), "");
}

// End Turn counts the demons alive; the limit holds until the next count.
TEST_F(Spells, TheLimitFollowsTheCountAtEndTurn) {
  std::vector<int> demons;
  for (int i = 0; i < MaxSummonedUnits; ++i)
    demons.push_back(Add(4 + 2 * i, 16, utDemonicInfantry));
  std::string refusal;
  const auto trySummon = [this, &refusal] {
    MyHero.Mana = 4;
    SelectUnit(hero, Troops[hero].x, Troops[hero].y);
    Cast(spSummonDemon, 10, 9);
    const bool summoned = UMAP[10][9] > 0;
    if (summoned) {
      Troops[UMAP[10][9]].Active = false;  // make room for the next try
      UMAP[10][9] = 0;
    }
    refusal = Info();
    if (Phase == CAST) UnSelectSpell();
    return summoned;
  };
  EXPECT_TRUE(trySummon());  // nothing counted yet
  BtnEndTurnClick();
  EXPECT_EQ(CntSumUnits, MaxSummonedUnits);
  EXPECT_FALSE(trySummon());
  EXPECT_EQ(refusal, "Too Many Demons!");
  Troops[demons[0]].Active = false;  // one falls: still refused until counted again
  UMAP[Troops[demons[0]].x][Troops[demons[0]].y] = 0;
  EXPECT_FALSE(trySummon());
  BtnEndTurnClick();
  EXPECT_EQ(CntSumUnits, MaxSummonedUnits - 1);
  EXPECT_TRUE(trySummon());
}

TEST_F(Spells, ExactlyEnoughManaEmptiesThePanel) {
  MyHero.Mana = 2;
  Cast(spRainOfFire, 10, 7);
  EXPECT_EQ(MyHero.Mana, 0);
  EXPECT_FALSE(Shown("PanSpell"));
}

TEST_F(Spells, SpellsEndTheGame) {
  // The hero under its own rain; the undead beside it is struck all the same.
  Troops[hero].Hp = 2;
  const int z = Add(10, 9, utZombies);
  const std::vector<int> ones(14, 1);  // the target hex (10, 9) first, then (10, 8) ...
  ScriptedRolls.assign(ones.begin(), ones.end());
  Cast(spRainOfFire, 10, 9);
  EXPECT_TRUE(MyGameStats.GameOver);
  EXPECT_EQ(MyGameStats.GameOverReason, "Your Hero was slain!");
  EXPECT_EQ(plat.shownWindows, std::vector<std::string>{"Form2"});
  EXPECT_FALSE(Troops[hero].Active);
  EXPECT_EQ(UMAP[10][10], 0);
  EXPECT_EQ(Troops[z].Hp, 18);
  EXPECT_EQ(MyGameStats.NumPlayUnitsKilled, 1);
  EXPECT_FALSE(Shown("PanSpell"));  // no panel for a dead hero
  EXPECT_FALSE(ShowingMoves);
  EXPECT_EQ(Phase, MOVE);
  EXPECT_EQ(CheckInvariants(), "");
}

TEST_F(Spells, BoltOnTheCityEndsTheGame) {
  const int city = AddBuildingOn(10, 8, tcCity, btCity);
  Buildings[city].Hp = 5;
  const int sw = Add(10, 8, utSwordmen);
  ScriptedRolls = {1, 1};
  Cast(spShadowBolt, 10, 8);
  EXPECT_TRUE(MyGameStats.GameOver);
  EXPECT_EQ(MyGameStats.GameOverReason, "Your Capital was Destroyed by Magic!");
  EXPECT_FALSE(Buildings[city].Active);  // recorded before the game ends
  EXPECT_EQ(Buildings[city].Image, HexPic::CityRuin);
  EXPECT_EQ(Troops[sw].Hp, 15);  // the blow stops at the City
  EXPECT_EQ(Memo(), "City Hit for 5 Damage!\r\nBuilding Destroyed!");
  EXPECT_EQ(Phase, MOVE);
}

TEST_F(Spells, AnotherHeroTypeCastsNothing) {
  BtnSpellClick(spShadowBolt);
  MyHero.HeroType = 0;
  const int s = Add(10, 8, utSkeletons);
  CastSpell(10, 8);
  EXPECT_EQ(Troops[s].Hp, 10);
  EXPECT_EQ(MyHero.Mana, 4);
  EXPECT_EQ(Phase, CAST);
  EXPECT_EQ(plat.cursor, 0);
}

// ---- Presses while a cast runs ------------------------------------------------

// The cast's scroll and its animation wait let window events run. Whatever
// arrives then is dropped: no second cast, no second payment, no order on a
// half-finished cast, no spell armed behind its back.
class DuringACast : public Spells {
 protected:
  static TPoint Inside(int x, int y) {
    const TPoint o = HexOrigin(x, y);
    return {o.x + 36, o.y + 30};
  }
  // Runs the action once, at the first pump that comes with the given phase
  // (CAST: the scroll inside the strike; MOVE: the animation wait).
  void OnceIn(int phase, std::function<void()> f) {
    plat.onProcessEvents = [this, phase, f, fired = false]() mutable {
      RunTimer();
      if (fired || Phase != phase) return;
      fired = true;
      f();
    };
  }
};

TEST_F(DuringACast, PressesAreIgnored) {
  const struct {
    const char* name;
    int phase;
    std::function<void()> press;
  } cases[] = {
      {"cast again during the scroll", CAST,
       [] {
         const TPoint p = Inside(10, 7);
         MapImageMouseDown(MouseButton::Left, p.x, p.y);
       }},
      {"select another unit during the wait", MOVE,
       [] {
         const TPoint p = Inside(5, 5);
         MapImageMouseDown(MouseButton::Left, p.x, p.y);
       }},
      {"attack during the wait", MOVE,
       [] {
         const TPoint p = Inside(10, 9);
         MapImageMouseDown(MouseButton::Right, p.x, p.y);
       }},
      {"double click on the hero during the wait", MOVE,
       [this] {
         plat.pointerOnMap = Inside(10, 10);
         MapImageDblClick();
       }},
      {"arm a spell during the wait", MOVE, [] { BtnSpellClick(spTeleport); }},
      {"arm another spell during the scroll", CAST, [] { BtnSpellClick(spTeleport); }},
      {"next unit during the wait", MOVE, [] { BtnNextUnitClick(); }},
      {"end turn during the wait", MOVE, [] { BtnEndTurnClick(); }},
  };
  for (const auto& c : cases) {
    ClearMapOf(38, 18);
    hero = Add(10, 10, utHero);
    SelectUnit(hero, 10, 10);
    const int p = Add(5, 5, utPikemen);
    const int z = Add(10, 9, utZombies);
    const int s = Add(10, 7, utSkeletons);
    Sprites = {};
    plat.scrollV = 600;  // the strike scrolls up to its target
    ScriptedRolls = {1, 1, 1, 1, 1, 1};
    OnceIn(c.phase, c.press);
    Cast(spShadowBolt, 10, 6);
    EXPECT_EQ(MyHero.Mana, 3) << c.name;
    EXPECT_EQ(Troops[s].Hp, 10) << c.name;
    EXPECT_EQ(Troops[z].Hp, 20) << c.name;
    EXPECT_EQ(Uselected, hero) << c.name;
    EXPECT_EQ(Troops[hero].MoveLeft, 4) << c.name;
    EXPECT_EQ(Troops[p].MoveLeft, 3) << c.name;
    EXPECT_EQ(Phase, MOVE) << c.name;
    EXPECT_EQ(plat.cursor, 0) << c.name;
    EXPECT_TRUE(ShowingMoves) << c.name;
    EXPECT_EQ(ScriptedRolls.size(), 4u) << c.name;  // one bolt's dice
    EXPECT_FALSE(CAST_IN_PROGRESS) << c.name;
    EXPECT_EQ(CheckInvariants(), "") << c.name;
  }
  // Once the cast is over, presses count again.
  const TPoint p = Inside(5, 5);
  MapImageMouseDown(MouseButton::Left, p.x, p.y);
  EXPECT_EQ(Uselected, UMAP[5][5]);
}

// A failed check inside the cast abandons it; presses are not shut out for good.
TEST_F(DuringACast, AFailedCheckLetsPressesInAgain) {
  plat.onProcessEvents = [] { throw RangeError("check"); };
  BtnSpellClick(spShadowBolt);
  EXPECT_THROW(CastSpell(10, 7), RangeError);
  EXPECT_FALSE(CAST_IN_PROGRESS);
}

// The game-over dialog's New Game can be pressed while the flames still burn.
TEST_F(DuringACast, ANewGameDuringTheWait) {
  Troops[hero].Hp = 1;
  const std::vector<int> ones(14, 1);
  ScriptedRolls.assign(ones.begin(), ones.end());
  OnceIn(MOVE, [] {
    ScriptedRolls.clear();  // the new map draws its own
    NewGame();
  });
  Cast(spRainOfFire, 10, 9);
  EXPECT_EQ(MyGameStats.GameOverReason, "Your Hero was slain!");
  EXPECT_FALSE(MyGameStats.GameOver);  // the new game's
  EXPECT_EQ(Uselected, 0);
  EXPECT_FALSE(ShowingMoves);
  EXPECT_FALSE(Shown("PanSpell"));
  EXPECT_EQ(Phase, MOVE);
  EXPECT_EQ(CheckInvariants(), "");
}

// ---- An armed spell and the orders around it ----------------------------------

// What the player sees of an armed spell: the frame around its button, the
// spell cursor, the range marks; and none of it once the spell is dropped.
class ArmedSpell : public Spells {
 protected:
  static TPoint Inside(int x, int y) {
    const TPoint o = HexOrigin(x, y);
    return {o.x + 36, o.y + 30};
  }
  void Press(MouseButton b, int x, int y) { MapImageMouseDown(b, Inside(x, y).x, Inside(x, y).y); }
  void ExpectDisarmed(const char* name) {
    EXPECT_EQ(Phase, MOVE) << name;
    EXPECT_EQ(plat.cursor, 0) << name;
    for (int n = spShadowBolt; n <= spSummonDemon; ++n)
      EXPECT_FALSE(Shown("PanSpell") && Shown(RedFrame(n))) << name;
  }
};

// The unit buttons select another unit: the hero's spell goes with the old
// selection, so the next press gives the new unit's order, not the hero's spell.
TEST_F(ArmedSpell, NextOrPreviousUnitDropsIt) {
  for (const bool next : {true, false}) {
    ClearMapOf(38, 18);
    hero = Add(10, 10, utHero);
    SelectUnit(hero, 10, 10);
    MyHero.Mana = 4;
    const int pike = Add(20, 10, utPikemen);
    BtnSpellClick(spTeleport);
    ASSERT_EQ(Phase, CAST);
    next ? BtnNextUnitClick() : BtnPrevUnitClick();
    const char* name = next ? "next" : "previous";
    EXPECT_EQ(Uselected, pike) << name;
    ExpectDisarmed(name);
    EXPECT_TRUE(ShowingMoves) << name;
    Press(MouseButton::Left, 21, 10);  // the pikeman walks; the hero stays
    EXPECT_EQ(Troops[pike].x, 21) << name;
    EXPECT_EQ(Troops[hero].x, 10) << name;
    EXPECT_EQ(MyHero.Mana, 4) << name;
  }
}

// A load that is cancelled or refused leaves nothing selected, and so no spell
// armed and no pane of the hero: a press on an undead afterwards strikes
// nothing.
TEST_F(ArmedSpell, ALoadThatFailsDropsIt) {
  const struct {
    const char* name;
    std::string file;  // the file dialog's answer
  } cases[] = {
      {"cancelled", ""},
      {"not found", "/nonexistent/oryn/none.Oryn"},
      {"not a saved game", "/proc/self/status"},
  };
  for (const auto& c : cases)
    for (const bool armed : {true, false}) {
      SCOPED_TRACE(armed ? "armed" : "hero selected");
      ClearMapOf(38, 18);
      hero = Add(10, 10, utHero);
      SelectUnit(hero, 10, 10);
      MyHero.Mana = 4;
      const int s = Add(10, 8, utSkeletons);
      DashInfo(10, 10);
      if (armed) BtnSpellClick(spShadowBolt);
      plat.openFileAnswer = c.file;
      EXPECT_FALSE(LoadGame("")) << c.name;
      EXPECT_EQ(Uselected, 0) << c.name;
      ExpectDisarmed(c.name);
      EXPECT_EQ(Info(), "") << c.name;
      EXPECT_FALSE(Shown("PanSpell")) << c.name;
      Press(MouseButton::Left, 10, 8);
      EXPECT_EQ(Troops[s].Hp, 10) << c.name;
      EXPECT_EQ(MyHero.Mana, 4) << c.name;
    }
}

// End Turn drops the spell, its cursor too.
TEST_F(ArmedSpell, EndTurnDropsItAndItsCursor) {
  BtnSpellClick(spRainOfFire);
  ASSERT_EQ(plat.cursor, crMyCursor);
  BtnEndTurnClick();
  ExpectDisarmed("end turn");
}

// A refused cast keeps the spell armed, and shows it armed: frame, cursor and
// range marks stay until it is cast or dropped.
TEST_F(ArmedSpell, ARefusedCastStaysVisiblyArmed) {
  MAP[10][8] = tcWoods;  // hides (10,6)
  const int s = Add(10, 6, utSkeletons);
  BtnSpellClick(spShadowBolt);
  plat.ClearRecords();
  Press(MouseButton::Left, 10, 6);
  EXPECT_EQ(Info(), "No Line of Sight!");
  EXPECT_EQ(Phase, CAST);
  EXPECT_EQ(plat.cursor, crMyCursor);
  EXPECT_TRUE(Shown(RedFrame(spShadowBolt)));
  // Nothing drawn over the range marks: the map is only presented.
  EXPECT_EQ(std::count(plat.draws.begin(), plat.draws.end(), "present"),
            static_cast<long>(plat.draws.size()));
  EXPECT_EQ(Troops[s].Hp, 10);

  // The next press, on a free hex in sight, fires the bolt the frame showed.
  ScriptedRolls = {1, 1};
  Press(MouseButton::Left, 12, 10);
  EXPECT_EQ(MyHero.Mana, 3);
  ExpectDisarmed("cast");
}

// Each way of dropping it after a refusal leaves nothing that looks armed.
// The button empties the unit pane and keeps the tip; Escape leaves the
// panes of a selected hero, with no tip of the dropped spell.
TEST_F(ArmedSpell, DroppedAfterARefusal) {
  const struct {
    const char* name;
    std::function<void()> drop;
    bool heroShown;
  } cases[] = {
      {"the same button", [] { BtnSpellClick(spShadowBolt); }, false},
      {"escape", [] { KeyEscape(); }, true},
  };
  for (const auto& c : cases) {
    DashInfo(10, 10);
    const std::string heroInfo = Info();
    BtnSpellClick(spShadowBolt);
    const std::string tip = Memo();
    CastSpell(10, 10);  // "Don't Shoot yourself!"
    ASSERT_TRUE(Shown(RedFrame(spShadowBolt))) << c.name;
    c.drop();
    ExpectDisarmed(c.name);
    EXPECT_TRUE(ShowingMoves) << c.name;
    EXPECT_EQ(Uselected, hero) << c.name;
    EXPECT_EQ(Info(), c.heroShown ? heroInfo : "") << c.name;
    EXPECT_EQ(Memo(), c.heroShown ? "" : tip) << c.name;
  }
}

// The game-over dialog's New Game pressed while the rain that slew the hero
// still falls: it waits, greyed out, and the rest of the rain strikes the lost
// game; once the cast is over it starts a fresh game.
TEST_F(DuringACast, TheGameOverDialogWaitsForTheRain) {
  Troops[hero].Hp = 1;
  const int s = Add(10, 8, utSkeletons);
  const std::vector<int> ones(14, 1);
  ScriptedRolls.assign(ones.begin(), ones.end());
  bool pressed = false, greyed = true;
  plat.onProcessEvents = [&] {
    RunTimer();
    if (!MyGameStats.GameOver) return;
    pressed = true;
    greyed = greyed && !plat.enabled["Form2.Button1"] && !plat.enabled["Form2.Button2"];
    GameOverNewGame();
    GameOverRageQuit();
  };
  Cast(spRainOfFire, 10, 9);  // the hero at (10,10) is struck first of the neighbours
  plat.onProcessEvents = nullptr;
  EXPECT_TRUE(pressed);
  EXPECT_TRUE(greyed);
  EXPECT_FALSE(plat.quit);
  EXPECT_TRUE(MyGameStats.GameOver);  // still the lost game
  EXPECT_EQ(XMAX, 38);
  EXPECT_EQ(Troops[s].Hp, 8);  // struck by the rain, in the old game
  EXPECT_TRUE(plat.enabled["Form2.Button1"]);
  EXPECT_TRUE(plat.enabled["Form2.Button2"]);
  ScriptedRolls.clear();
  GameOverNewGame();
  EXPECT_FALSE(MyGameStats.GameOver);
  EXPECT_EQ(MyGameStats.VP, 0);
  EXPECT_FALSE(Shown("Form2"));
}

}  // namespace
