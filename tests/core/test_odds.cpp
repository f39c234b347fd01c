// The odds the hover line previews, against every throw of the very dice the
// blow and the spells throw: each sequence of faces is scripted in turn
// through the game's own rolling, and the damage counted.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Combat.h"
#include "Hover.h"
#include "Main.h"
#include "MiscFunctions.h"
#include "Odds.h"
#include "TestPlatform.h"
#include "UTroops.h"
#include "UnitTypes.h"

namespace {

class Odds : public OpenMapTest {};

// Every total a roller can give, by scripting each sequence of faces in
// turn: the dice it asks for (and their number) are learnt from one throw.
std::map<int, long> EnumerateDamage(const std::function<int()>& roll) {
  std::vector<int> faces;
  RollLog = &faces;
  roll();
  RollLog = nullptr;
  std::map<int, long> counts;
  std::vector<int> face(faces.size(), 1);
  for (;;) {
    ScriptedRolls.assign(face.begin(), face.end());
    ++counts[roll()];
    ScriptedRolls.clear();
    std::size_t i = 0;
    while (i < face.size() && face[i] == faces[i]) face[i++] = 1;
    if (i == face.size()) break;
    ++face[i];
  }
  return counts;
}

void ExpectSameOdds(const std::map<int, long>& counts, const TDice& dice, int hp) {
  long total = 0, killing = 0;
  for (const auto& [dam, n] : counts) {
    total += n;
    if (dam >= hp) killing += n;
  }
  const TOdds odds = OddsAgainst(dice, hp);
  EXPECT_EQ(odds.Min, counts.begin()->first) << "hp " << hp;
  EXPECT_EQ(odds.Max, counts.rbegin()->first) << "hp " << hp;
  EXPECT_NEAR(odds.Kill, static_cast<double>(killing) / static_cast<double>(total), 1e-12)
      << "hp " << hp;
}

TEST_F(Odds, BlowsOfEveryAttackerAgainstEveryDefenderMatchTheirDice) {
  Add(1, 1, utHero);  // the hero's blow follows the hero's type
  struct Attacker {
    int type;
    int att;  // a levelled attack too, for the hero's two throws of d6
  };
  std::vector<Attacker> attackers;
  for (int t = utFirst; t <= utLast; ++t) attackers.push_back({t, UnitTypes[t].Att});
  attackers.push_back({utHero, 1});
  attackers.push_back({utSkeletons, 3});
  for (const Attacker& a : attackers) {
    SCOPED_TRACE(std::string(UnitTypes[a.type].Name) + " attack " + std::to_string(a.att));
    TTroop t;
    t.UnitType = a.type;
    t.Att = a.att;
    const std::map<int, long> counts = EnumerateDamage([&] { return RollAttackDamage(t); });
    // Every defender at every hit point it may have.
    for (int d = utFirst; d <= utLast; ++d)
      for (int hp = 1; hp <= UnitTypes[d].MaxHp; ++hp) ExpectSameOdds(counts, AttackDice(t), hp);
  }
}

TEST_F(Odds, SpellsMatchTheirDice) {
  Add(1, 1, utHero);
  for (int slot = spShadowBolt; slot <= spSummonDemon; ++slot) {
    SCOPED_TRACE(SpellName(slot));
    const std::map<int, long> counts = EnumerateDamage([&] { return SpellDamage(slot); });
    for (int hp = 1; hp <= 25; ++hp) ExpectSameOdds(counts, SpellDice(slot), hp);
  }
}

TEST_F(Odds, KillChanceInWords) {
  const struct {
    double chance;
    const char* text;
  } cases[] = {{0.0, "kills 0%"},    {1e-12, "kills 0%"},      {0.004, "kills <1%"},
               {0.375, "kills 38%"}, {0.625, "kills 63%"},     {0.996, "kills >99%"},
               {1.0, "kills 100%"},  {1 - 1e-12, "kills 100%"}};
  for (const auto& c : cases) EXPECT_EQ(KillText(c.chance), c.text) << c.chance;
  EXPECT_EQ(DamageText(OddsAgainst({3, 0, 0}, 10)), "3-18 damage");
  EXPECT_EQ(DamageText(OddsAgainst({0, 0, 0}, 1)), "0 damage");
}

// The preview names the button, the points and the odds, throws no dice and
// changes nothing.
TEST_F(Odds, AttackPreviewDrawsNoDice) {
  const int p = Add(5, 5, utPikemen);
  Add(5, 6, utSkeletons);
  std::vector<int> rolls;
  RollLog = &rolls;
  const std::string preview = AttackPreview(p, 5, 6);
  RollLog = nullptr;
  EXPECT_TRUE(rolls.empty());
  // 3d6 reaches 10 in 135 of 216 throws.
  EXPECT_EQ(preview, "Right press: attack, 2 MP: 3-18 damage, kills 63%");
  EXPECT_EQ(Troops[p].MoveLeft, 3);
}

}  // namespace
