// Attack resolution with scripted dice, and experience and level-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Combat.h"
#include "HexMap.h"
#include "MiscFunctions.h"
#include "Pictures.h"
#include "TestPlatform.h"
#include "UTroops.h"

namespace {

// Fixture for the combat tests: on top of the open map from OpenMapTest, every die drawn during a
// test is recorded in rolls.
class Combat : public OpenMapTest {
 protected:
  void SetUp() override {
    OpenMapTest::SetUp();
    // Points the dice log at this fixture's vector, so each test can check which dice were drawn.
    // The entry is the face count asked for, not the result: DRollBetween(10, 20) logs 11.
    RollLog = &rolls;
  }
  // Places a troop of the given type at hex (x, y) under the name "U" and returns its ID, which is
  // the index the tests use into Troops.
  int Add(int x, int y, int type) { return AddTroop(x, y, type, "U").ID; }
  // Replaces any earlier script. Scripted results are used before the seeded generator, and a
  // script that runs out throws DiceScriptExhausted, so a test that asks for one die too many
  // fails loudly.
  void Script(std::initializer_list<int> r) { ScriptedRolls.assign(r.begin(), r.end()); }
  std::vector<int> rolls;  // the face counts of the dice drawn
  // After the last flash on hex (x, y), the hex is drawn afresh and shown.
  void ExpectTheFlashWasDrawnOver(int x, int y) const {
    const TPoint o = HexOrigin(x, y);
    // The suffix " @x,y" matches any draw record placed at this hex's pixel origin, whatever image
    // it shows.
    const std::string at = " @" + std::to_string(o.x) + "," + std::to_string(o.y);
    const std::string flash = "image Hex " + std::to_string(HexPic::HitMarker) + at;
    // Searching from the back finds the last hit marker drawn on this hex; earlier flashes don't
    // matter.
    const auto last = std::find(plat.draws.rbegin(), plat.draws.rend(), flash);
    ASSERT_NE(last, plat.draws.rend()) << "no flash";
    // The reverse range [rbegin, last) holds only the draws made after that last flash, so a hex
    // image found here means the hex was painted over the marker.
    const auto redrawn = std::find_if(plat.draws.rbegin(), last, [&](const std::string& d) {
      return d.starts_with("image Hex ") && d.ends_with(at);
    });
    EXPECT_NE(redrawn, last) << "the flash was left on the hex";
    // The very last record must be "present", so the repainted hex actually reached the screen.
    EXPECT_EQ(plat.draws.back(), "present");
  }
};

// Three scripted dice, 3 + 3 + 4 = 10, exactly match the skeleton's 10 hp, so this is the smallest
// killing blow. Each die is logged as a d6.
TEST_F(Combat, ExactDamageKillsAndGivesExperience) {
  const int p = Add(5, 5, 1);  // pikemen: 3 dice
  const int s = Add(5, 6, 3);  // skeleton: 10 hp
  Script({3, 3, 4});
  UnitAttacks(p, s);
  EXPECT_EQ(rolls, (std::vector<int>{6, 6, 6}));
  EXPECT_EQ(plat.texts["Memo1"], "Skeletons Hit for 10 Damage!\r\nUnit Destroyed!");
  EXPECT_FALSE(Troops[s].Active);
  EXPECT_EQ(Troops[s].Hp, 0);
  EXPECT_EQ(UMAP[5][6], 0);
  EXPECT_EQ(MyGameStats.NumAIUnitsKilled, 1);
  EXPECT_EQ(MyGameStats.VP, 10);
  EXPECT_EQ(Troops[p].Exp, 1);
  EXPECT_EQ(plat.sounds, (std::vector<std::string>{"Swords", "ZombieInPain"}));
  // rfind(prefix, 0) == 0 is a starts-with test: the unit panel now describes the attacker at
  // (5,5).
  EXPECT_EQ(plat.texts["UnitInfo"].rfind("Hex:5:5", 0), 0u);  // the attacker is described
  EXPECT_EQ(CheckInvariants(), "");
}

// 3 + 3 + 3 = 9 leaves the skeleton at 1 hp. VP still rise by the damage dealt, but experience
// comes only from a kill.
TEST_F(Combat, OneShortWoundsWithoutExperience) {
  const int p = Add(5, 5, 1);
  const int s = Add(5, 6, 3);
  Script({3, 3, 3});
  UnitAttacks(p, s);
  EXPECT_EQ(plat.texts["Memo1"], "Skeletons Hit for 9 Damage!");
  EXPECT_TRUE(Troops[s].Active);
  EXPECT_EQ(Troops[s].Hp, 1);
  EXPECT_EQ(Troops[p].Exp, 0);
  EXPECT_EQ(MyGameStats.VP, 9);
  EXPECT_EQ(MyGameStats.NumAIUnitsKilled, 0);
  EXPECT_EQ(plat.sounds, std::vector<std::string>{"Swords"});
}

// Eight times: number, present, 80 ms, hit marker, number, present, 80 ms;
// then the hex is redrawn.
TEST_F(Combat, DamageFlashesEightTimes) {
  const int p = Add(5, 5, 1);
  const int s = Add(5, 6, 3);
  Script({1, 1, 1});
  UnitAttacks(p, s);
  // Two 80 ms waits per flash over eight flashes gives 16 waits. These advance the test platform's
  // clock to 1280 ms without real sleeping.
  EXPECT_EQ(plat.sleeps, std::vector<int>(16, 80));
  EXPECT_EQ(plat.clockMs, 1280);
  const std::string marker = "image Hex 53 @224,365";
  EXPECT_EQ(std::count(plat.draws.begin(), plat.draws.end(), marker), 8);
  // The damage from the script {1, 1, 1} is 3. Its number is drawn twice per flash, before and
  // after the marker, so it appears 16 times.
  const std::string number = "text ' 3' @252,390 (default) 12 bold FFFFFF transparent";
  EXPECT_EQ(std::count(plat.draws.begin(), plat.draws.end(), number), 16);
  EXPECT_EQ(plat.draws.back(), "present");
}

// Each case sets the attacker's type, its Att and the hero's kind, then compares the dice drawn
// with the script that was fed in. For "hero with attack 2", two d6 (6, 6) are replaced by 1d4 + 1
// = 2, then 2d6 are rolled again (2 + 3), giving 7. For "another kind", Att 2 becomes four d6: 1 +
// 2 + 3 + 4 = 10.
TEST_F(Combat, WhoRollsWhat) {
  struct Case {
    const char* name;
    int attackerType, att, heroType;
    std::vector<int> script;
    std::vector<int> faces;
    int damage;
  } cases[] = {
      {"workers roll nothing", 9, 0, 1, {}, {}, 0},
      {"a new hero: 1d4 + 1", 6, 0, 1, {4}, {4}, 5},
      {"a new hero's least", 6, 0, 1, {1}, {4}, 2},
      // The first dice are replaced by 1d4 + 1, then the dice are rolled again.
      {"hero with attack 2", 6, 2, 1, {6, 6, 1, 2, 3}, {6, 6, 4, 6, 6}, 7},
      {"hero of another kind doubles its dice", 6, 2, 0, {1, 2, 3, 4}, {6, 6, 6, 6}, 10},
  };
  for (const Case& c : cases) {
    // Each case starts from a clear map, zeroed stats and an empty log, so no troop, VP or roll
    // carries over from the case before.
    ClearMapOf(38, 18);
    MyGameStats = {};
    rolls.clear();
    const int a = Add(5, 5, c.attackerType);
    Troops[a].Att = c.att;
    MyHero.HeroType = c.heroType;
    const int z = Add(5, 6, 4);  // zombie: 20 hp
    ScriptedRolls.assign(c.script.begin(), c.script.end());
    UnitAttacks(a, z);
    EXPECT_EQ(rolls, c.faces) << c.name;
    EXPECT_EQ(Troops[z].Hp, 20 - c.damage) << c.name;
    // VP equal the damage in every case, including the workers' 0.
    EXPECT_EQ(MyGameStats.VP, c.damage) << c.name;
    EXPECT_EQ(plat.texts["Memo1"], "Zombies Hit for " + std::to_string(c.damage) + " Damage!")
        << c.name;
  }
}

// The zombie's 4 + 6 = 10 kills the 10 hp pikemen. Undead damage still adds to VP and counts a
// player loss, but the zombie gains no experience.
TEST_F(Combat, UndeadBlowsScoreTooButEarnNothing) {
  const int z = Add(5, 6, 4);  // zombie: 2 dice
  const int p = Add(5, 5, 1);  // pikemen: 10 hp
  Script({4, 6});
  UnitAttacks(z, p);
  EXPECT_FALSE(Troops[p].Active);
  EXPECT_EQ(UMAP[5][5], 0);
  EXPECT_EQ(plat.texts["Memo1"], "Pikemen Hit for 10 Damage!\r\nUnit Destroyed!");
  EXPECT_EQ(MyGameStats.VP, 10);
  EXPECT_EQ(MyGameStats.NumPlayUnitsKilled, 1);
  EXPECT_FALSE(MyGameStats.GameOver);
  EXPECT_EQ(Troops[z].Exp, 0);
  // ExpPoint logs a message when given an undead unit, as the refusal test below shows, so an
  // empty log proves it was never called.
  EXPECT_TRUE(plat.logs.empty());  // no experience was even asked for
  EXPECT_EQ(plat.sounds, (std::vector<std::string>{"Zombie", "HumanDeath"}));
  EXPECT_EQ(CheckInvariants(), "");
}

// 6 + 4 = 10 kills the 10 hp hero. The game ends and Form2 is shown, yet the unit panel keeps its
// old text, and the marker must still be painted over.
TEST_F(Combat, TheHeroSlainEndsTheGameAndTheFlashGoes) {
  const int h = Add(5, 5, 6);  // hero: 10 hp
  const int z = Add(5, 6, 4);
  plat.texts["UnitInfo"] = "before";
  Script({6, 4});
  UnitAttacks(z, h);
  EXPECT_TRUE(MyGameStats.GameOver);
  EXPECT_EQ(MyGameStats.GameOverReason, "Your Hero was slain!");
  EXPECT_EQ(plat.texts["Memo1"], "Hero Hit for 10 Damage!\r\nUnit Destroyed!");
  EXPECT_EQ(plat.sounds, (std::vector<std::string>{"Zombie", "HumanDeath"}));
  EXPECT_EQ(plat.shownWindows, std::vector<std::string>{"Form2"});
  EXPECT_EQ(plat.texts["GameOverMemo"].rfind("Your Hero was slain!\r\n", 0), 0u);
  EXPECT_EQ(MyGameStats.NumPlayUnitsKilled, 1);
  EXPECT_EQ(UMAP[5][5], 0);
  EXPECT_EQ(plat.texts["UnitInfo"], "before");
  ExpectTheFlashWasDrawnOver(5, 5);
  EXPECT_FALSE(Troops[h].Active);
  EXPECT_EQ(CheckInvariants(), "");
}

TEST_F(Combat, BuildingsTakeDamageAndFall) {
  MAP[5][6] = tcVillage;
  MAP[7][7] = tcShrine;
  MAP[9][9] = tcCity;
  InitBuildings();
  const int s = Add(5, 5, 4);  // zombie: 2 dice
  const int village = BuildingInHex(5, 6), shrine = BuildingInHex(7, 7), city = BuildingInHex(9, 9);

  // 6 + 5 = 11 damage leaves the village at 4 hp. Hitting a building scores no VP but runs the
  // same 1280 ms flash as hitting a unit.
  Script({6, 5});
  UnitAttacksBuilding(s, village);
  EXPECT_EQ(Buildings[village].Hp, 4);
  EXPECT_EQ(plat.texts["Memo1"], "Village Hit for 11 Damage!");
  EXPECT_EQ(plat.sounds, std::vector<std::string>{"PopCentreDam"});
  EXPECT_EQ(MyGameStats.VP, 0);
  EXPECT_EQ(plat.clockMs, 1280);

  plat.ClearRecords();
  // 1 + 1 = 2 is enough to destroy the shrine. Its Image is set to 55, and that image is drawn at
  // the shrine's hex.
  Script({1, 1});
  UnitAttacksBuilding(s, shrine);
  EXPECT_EQ(plat.texts["Memo1"], "Shrine Hit for 2 Damage!\r\nBuilding Destroyed!");
  EXPECT_FALSE(Buildings[shrine].Active);
  EXPECT_EQ(Buildings[shrine].Hp, 0);
  EXPECT_EQ(Buildings[shrine].Image, 55);
  EXPECT_EQ(plat.sounds, std::vector<std::string>{"ShrineDam"});
  const TPoint o = HexOrigin(7, 7);
  EXPECT_NE(std::find(plat.draws.begin(), plat.draws.end(),
                      "image Hex 55 @" + std::to_string(o.x) + "," + std::to_string(o.y)),
            plat.draws.end());

  plat.ClearRecords();
  // With Att raised to 5, five scripted sixes are used up against the city. The game ends while
  // the city stays active at 25 hp.
  Script({6, 6, 6, 6, 6});
  Troops[s].Att = 5;
  UnitAttacksBuilding(s, city);
  EXPECT_TRUE(MyGameStats.GameOver);
  EXPECT_EQ(MyGameStats.GameOverReason, "Your Capital was overrun by the undead!");
  EXPECT_EQ(plat.shownWindows, std::vector<std::string>{"Form2"});
  EXPECT_TRUE(Buildings[city].Active);  // left standing, so the undead on it end the game again
  EXPECT_EQ(Buildings[city].Hp, 25);
  ExpectTheFlashWasDrawnOver(9, 9);
  EXPECT_EQ(MyGameStats.VP, 0);
  EXPECT_EQ(CheckInvariants(), "");
}

// Each call below has a bad attacker, target or building: index 0, one past the upper limit, a
// dead troop, or building 2, which was never made because only the village at (8,8) exists. Each
// must log exactly one line in the order called and have no other effect.
TEST_F(Combat, BadCallsChangeNothing) {
  MAP[8][8] = tcVillage;
  InitBuildings();
  const int p = Add(5, 5, 1);
  const int s = Add(5, 6, 3);
  const int dead = Add(6, 6, 3);
  Troops[dead].Active = false;
  UMAP[6][6] = 0;
  UnitAttacks(0, s);
  UnitAttacks(MaxUnit + 1, s);
  UnitAttacks(p, 0);
  UnitAttacks(p, MaxUnit + 1);
  UnitAttacks(p, dead);
  UnitAttacksBuilding(0, 1);
  UnitAttacksBuilding(p, 0);
  UnitAttacksBuilding(p, 51);
  UnitAttacksBuilding(dead, 1);
  UnitAttacksBuilding(p, 2);
  const std::string m = std::to_string(MaxUnit + 1);
  const std::string d = std::to_string(dead);
  EXPECT_EQ(plat.logs, (std::vector<std::string>{
                           "Invalid attacking unit number passed to UnitAttacks0",
                           "Invalid attacking unit number passed to UnitAttacks" + m,
                           "Invalid attacked unit number passed to UnitAttacks0",
                           "Invalid attacked unit number passed to UnitAttacks" + m,
                           "Inactive Unit Number Passed to UnitAttacks1/" + d,
                           "Invalid attacking unit number passed to UnitAttacksBuilding0",
                           "Invalid attacked building number passed to UnitAttacks0",
                           "Invalid attacked building number passed to UnitAttacks51",
                           "Inactive Unit/Building Number Passed to UnitAttacks" + d + "/1",
                           "Inactive Unit/Building Number Passed to UnitAttacks1/2",
                       }));
  // Nothing else happened: no sound, no drawing, no die drawn and no damage to the skeleton.
  EXPECT_TRUE(plat.sounds.empty());
  EXPECT_TRUE(plat.draws.empty());
  EXPECT_TRUE(rolls.empty());
  EXPECT_EQ(Troops[s].Hp, 10);
}

// ---- Experience ------------------------------------------------------------

TEST_F(Combat, LevelUpBonuses) {
  // Each case starts a unit at Exp 9, Hp 3 and MoveLeft 1, so one ExpPoint brings it to its 10th
  // point and Level 2. The script picks the bonus, and the message names it.
  struct Case {
    const char* name;
    int type;
    std::vector<int> script;
    const char* message;
  } cases[] = {
      {"hit points", 1, {10, 1}, "Level Up! (Hit Point Bonus)"},
      {"movement", 1, {11}, "Level Up! (Move Bonus)"},
      {"attack from the third kind", 1, {16, 10}, "Level Up! (Attack Bonus)"},
      {"mana for the hero", 6, {20, 11}, "Level Up! (Mana Bonus)"},
      {"range for archers", 7, {20, 20}, "Level Up! (Range Bonus)"},
      {"swordmen get attack instead", 2, {20, 20}, "Level Up! (Attack Bonus)"},
  };
  for (const Case& c : cases) {
    ClearMapOf(38, 18);
    MyHero = {};
    const int u = Add(5, 5, c.type);
    Troops[u].Exp = 9;
    Troops[u].Hp = 3;
    Troops[u].MoveLeft = 1;
    const TTroop before = Troops[u];
    const THero heroBefore = MyHero;
    plat.ClearRecords();
    ScriptedRolls.assign(c.script.begin(), c.script.end());
    ExpPoint(u);
    const TTroop& t = Troops[u];
    EXPECT_EQ(t.Exp, 10) << c.name;
    EXPECT_EQ(t.Level, 2) << c.name;
    EXPECT_EQ(plat.sounds, std::vector<std::string>{"TaDa"}) << c.name;
    EXPECT_EQ(plat.texts["Memo1"], c.message) << c.name;
    // The whole script must be used, so a level-up that drew fewer dice than scripted also fails.
    EXPECT_TRUE(ScriptedRolls.empty()) << c.name;
    const std::string m = c.message;
    const bool hp = m.find("Hit Point") != std::string::npos;
    const bool mv = m.find("Move") != std::string::npos;
    const bool at = m.find("Attack") != std::string::npos;
    const bool mana = m.find("Mana") != std::string::npos;
    const bool rg = m.find("Range") != std::string::npos;
    // Only the named bonus may change anything. A hit point bonus adds 6 to MaxHp and refills Hp
    // to the new maximum; a move bonus raises MoveLeft from 1 to 2.
    EXPECT_EQ(t.MaxHp, before.MaxHp + (hp ? 6 : 0)) << c.name;
    EXPECT_EQ(t.Hp, hp ? before.MaxHp + 6 : 3) << c.name;
    EXPECT_EQ(t.MoveRate, before.MoveRate + (mv ? 1 : 0)) << c.name;
    EXPECT_EQ(t.MoveLeft, mv ? 2 : 1) << c.name;
    EXPECT_EQ(t.Att, before.Att + (at ? 1 : 0)) << c.name;
    EXPECT_EQ(t.Range, before.Range + (rg ? 1 : 0)) << c.name;
    EXPECT_EQ(MyHero.MaxMana, heroBefore.MaxMana + (mana ? 1 : 0)) << c.name;
    EXPECT_EQ(MyHero.Mana, heroBefore.Mana + (mana ? 1 : 0)) << c.name;
  }
}

TEST_F(Combat, ExperienceWithoutLevelUpAndRefusals) {
  const int p = Add(5, 5, 1);
  const int s = Add(5, 6, 3);
  Troops[p].Exp = 8;
  // Going from 8 to 9 points changes only Exp, not Level.
  ExpPoint(p);  // the 9th point
  EXPECT_EQ(Troops[p].Exp, 9);
  EXPECT_EQ(Troops[p].Level, 1);
  // At Exp 250 and Level 26, ExpPoint adds nothing.
  Troops[p].Exp = 250;
  Troops[p].Level = 26;
  ExpPoint(p);
  EXPECT_EQ(Troops[p].Exp, 250);
  Troops[p].Exp = 19;
  Troops[p].Level = 3;  // already there: the 20th point raises nothing
  ExpPoint(p);
  EXPECT_EQ(Troops[p].Level, 3);
  EXPECT_TRUE(plat.sounds.empty());
  EXPECT_TRUE(rolls.empty());
  // Undead units, index 0 and one past the limit are each refused with a log line, and the
  // skeleton's Exp stays 0.
  ExpPoint(s);
  ExpPoint(0);
  ExpPoint(MaxUnit + 1);
  EXPECT_EQ(Troops[s].Exp, 0);
  EXPECT_EQ(plat.logs,
            (std::vector<std::string>{
                "Undead Unit number passed to ExpPoint Function! (" + std::to_string(s) + ")",
                "Invalid Unit number passed to ExpPoint Function! (0)",
                "Invalid Unit number passed to ExpPoint Function! (" + std::to_string(MaxUnit + 1) +
                    ")"}));
}

// At Exp 239 and Level 24 the next point gives Level 25. MaxHp 250 plus a hit point bonus is held
// at 255, and Hp is filled to that cap.
TEST_F(Combat, HitPointBonusStopsAt255) {
  const int p = Add(5, 5, 2);
  Troops[p].Exp = 239;
  Troops[p].Level = 24;
  Troops[p].MaxHp = 250;
  Script({1, 5});
  ExpPoint(p);
  EXPECT_EQ(Troops[p].Level, 25);
  EXPECT_EQ(Troops[p].MaxHp, 255);
  EXPECT_EQ(Troops[p].Hp, 255);
}

}  // namespace
