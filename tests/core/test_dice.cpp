// Dice, sign and padding helpers, and the checked storage types.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Checked.h"
#include "Main.h"
#include "MapGen.h"
#include "MiscFunctions.h"
#include "StartForces.h"
#include "TestPlatform.h"
#include "UTroops.h"
#include "UnitTypes.h"

namespace {

using Dice = CoreTest;

TEST_F(Dice, RollsStayInRangeAndAreRoughlyUniform) {
  std::map<int, int> six, between;
  for (int i = 0; i < 60000; ++i) {
    ++six[DRoll(6)];
    ++between[DRollBetween(3, 5)];
    ASSERT_EQ(DRoll(1), 1);
    ASSERT_EQ(DRollBetween(1, 1), 1);
  }
  EXPECT_EQ(six.size(), 6u);
  for (auto [face, n] : six) {
    EXPECT_GE(face, 1);
    EXPECT_LE(face, 6);
    EXPECT_NEAR(n, 10000, 600);
  }
  EXPECT_EQ(between.size(), 3u);
  for (auto [v, n] : between) EXPECT_NEAR(n, 20000, 800) << v;
  EXPECT_EQ(DRoll(0), 1);
}

TEST_F(Dice, SameSeedSameSequence) {
  SeedRandom(7);
  std::vector<int> a, b;
  for (int i = 0; i < 50; ++i) a.push_back(DRoll(100));
  SeedRandom(7);
  for (int i = 0; i < 50; ++i) b.push_back(DRoll(100));
  EXPECT_EQ(a, b);
}

TEST_F(Dice, ScriptedRollsComeFirstAndAreLogged) {
  std::vector<int> log;
  RollLog = &log;
  ScriptedRolls = {4, 2};
  EXPECT_EQ(DRoll(6), 4);
  EXPECT_EQ(DRollBetween(10, 20), 11);  // DRoll(11) scripted to 2, plus 9
  EXPECT_EQ(log, (std::vector<int>{6, 11}));
}

// A script that runs out fails the test with a distinct error naming the
// script, wherever the roll is asked; ending the script returns to the seed.
TEST_F(Dice, AUsedUpScriptThrowsNamingIt) {
  ScriptedRolls = {5};
  EXPECT_EQ(DRoll(6), 5);
  try {
    DRoll(20);
    ADD_FAILURE() << "no error from a used-up script";
  } catch (const DiceScriptExhausted& e) {
    EXPECT_STREQ(e.what(),
                 "dice script 'Dice.AUsedUpScriptThrowsNamingIt' is used up: DRoll(20) asked for "
                 "roll 2 of a script of 1");
  }
  ScriptedRolls.SetName("second");
  ScriptedRolls = {2, 2};
  EXPECT_EQ(DRollBetween(5, 6), 6);
  EXPECT_EQ(DRoll(4), 2);
  EXPECT_THROW(DRoll(4), DiceScriptExhausted);
  ScriptedRolls.clear();
  SeedRandom(3);
  const int drawn = DRoll(1000);
  SeedRandom(3);
  EXPECT_EQ(DRoll(1000), drawn);
}

// Every placement loop redraws until its hex is free. Under a script that
// keeps naming a taken hex, each one stops with the script's error instead
// of spinning.
TEST_F(Dice, RetryLoopsUnderAShortScriptFailClearly) {
  const std::vector<int> openGround(38 * 18, 1);
  struct Case {
    const char* name;
    int villages, shrines;
    std::vector<int> script;  // after the terrain draws
  } cases[] = {
      // village (5,5) without Fields, then the second village redraws (5,5)
      {"village on a village", 2, 0, {1, 1, 1, 1, 1}},
      // village (7,7) without Fields, then the shrine redraws (7,7)
      {"shrine on a village", 1, 1, {3, 3, 1, 1, 1}},
      // no village, shrine (9,9), then the city redraws (9,9)
      {"city on a shrine", 0, 1, {3, 3, 1, 1}},
  };
  for (const Case& c : cases) {
    SetUp();
    ClearMapOf(38, 18);
    MyScenario.StartVillages = c.villages;
    MyScenario.StartShrines = c.shrines;
    ScriptedRolls.SetName(c.name);
    ScriptedRolls.assign(openGround.begin(), openGround.end());
    for (int r : c.script) ScriptedRolls.push_back(r);
    EXPECT_THROW(MapGen(), DiceScriptExhausted) << c.name;
  }

  // The starting cavalry and the undead redraw a hex that holds a unit.
  const struct {
    const char* name;
    int cavalry;
    std::initializer_list<int> script;
  } forces[] = {{"cavalry on a unit", 1, {1, 1, 1, 1}},     // (5,5) twice
                {"skeletons on a unit", 0, {5, 5, 5, 5}}};  // (5,5) twice
  for (const auto& f : forces) {
    SetUp();
    ClearMapOf(38, 18);
    AddTroop(5, 5, utPikemen, "Pikemen");
    MyScenario.StartCav = f.cavalry;
    ScriptedRolls.SetName(f.name);
    ScriptedRolls = f.script;
    try {
      SetUpStartTroops(1);
      ADD_FAILURE() << f.name << ": the loop ended";
    } catch (const DiceScriptExhausted& e) {
      EXPECT_NE(std::string(e.what()).find(f.name), std::string::npos) << e.what();
    }
  }
}

TEST_F(Dice, SignAndPadding) {
  EXPECT_EQ(Sgn(-7), -1);
  EXPECT_EQ(Sgn(0), 0);
  EXPECT_EQ(Sgn(12), 1);
  EXPECT_EQ(Sgn(-0.5), -1);
  EXPECT_EQ(Sgn(0.0), 0);
  EXPECT_EQ(Sgn(1e-9), 1);
  EXPECT_EQ(LeftPad(5, 2, '0'), "05");
  EXPECT_EQ(LeftPad(38, 2, '0'), "38");
  EXPECT_EQ(LeftPad(123, 2, '0'), "23");
}

using Checked = CoreTest;

TEST_F(Checked, ByteAndWordRefuseOutOfRangeStores) {
  Byte b = 255;
  EXPECT_THROW(b = 256, RangeError);
  EXPECT_EQ(b, 255);  // a refused store leaves the old value
  EXPECT_THROW(b += 1, RangeError);
  b = 0;
  EXPECT_THROW(--b, RangeError);
  Word w = 65535;
  EXPECT_THROW(w = 65536, RangeError);
  EXPECT_THROW(w = -1, RangeError);
}

TEST_F(Checked, ArraysRefuseBadIndices) {
  Array<int> a(3);
  EXPECT_NO_THROW(a[2] = 1);
  EXPECT_THROW(a[3], RangeError);
  EXPECT_THROW(a[-1], RangeError);
  FixedArray<int, 4> f;
  EXPECT_THROW(f[4], RangeError);
  TGrid g;
  AllocGrid(g, 38, 18);
  EXPECT_NO_THROW(g[38][18] = 1);
  EXPECT_THROW(g[39][0], RangeError);
  EXPECT_THROW(g[0][19], RangeError);
}

}  // namespace
