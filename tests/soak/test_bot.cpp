// The careful player's rules on small open maps, each acted out through the
// window's handlers with the invariants checked after every one; and whole
// seeded games, in which the bot must outlive the random soak player.
#include <gtest/gtest.h>

#include <algorithm>

#include "Bot.h"
#include "Combat.h"
#include "Game.h"
#include "HexMap.h"
#include "Main.h"
#include "SoakPlayer.h"
#include "TestPlatform.h"
#include "UTroops.h"
#include "UnitTypes.h"

namespace {

// The bot's hands on the test platform: each handler run straight, then the
// invariants checked.
class CheckedHands : public BotHands {
 public:
  explicit CheckedHands(TestPlatform& p) : plat_(p) {}
  int handlers = 0;

  bool Shown(const std::string& control) const override {
    const auto it = plat_.visible.find(control);
    return it != plat_.visible.end() && it->second;
  }
  void Press(MouseButton b, int x, int y, const char* what) override {
    const TPoint p = PressPoint(x, y);
    After(what, [&] { MapImageMouseDown(b, p.x, p.y); });
  }
  void Button(const std::string& what, void (*handler)()) override { After(what, handler); }
  void PressSpell(int n) override {
    After("spell", [n] { BtnSpellClick(n); });
  }

 private:
  template <typename F>
  void After(const std::string& what, F handler) {
    ++handlers;
    handler();
    EXPECT_EQ(CheckInvariants(), "") << "after " << what;
  }
  TestPlatform& plat_;
};

class BotTest : public OpenMapTest {
 protected:
  void SetUp() override {
    OpenMapTest::SetUp();
    Phase = MOVE;
    TurnNumber = 1;
  }
  void PlayTurn() { Bot(hands).PlayTurn(); }
  int UndeadBeside(int u) const {
    int n = 0;
    for (int v = 1; v <= MaxUnit; ++v)
      if (Troops[v].Active && !Troops[v].Player && UnitRange(u, v) <= 1) ++n;
    return n;
  }
  CheckedHands hands{plat};
};

TEST_F(BotTest, HeroWalksAwayFromTheUndeadBesideIt) {
  const int hero = Add(10, 9, utHero);
  Add(10, 8, utZombies);
  Add(11, 9, utZombies);
  PlayTurn();
  ASSERT_TRUE(Troops[hero].Active);
  EXPECT_EQ(UndeadBeside(hero), 0);
  EXPECT_GT(hands.handlers, 0);
}

// Ringed by zombies that its bolts cannot clear, the hero keeps a mana for
// the teleport and goes where no undead can reach it.
TEST_F(BotTest, HeroTeleportsWhenItCannotWalkAway) {
  const int hero = Add(10, 9, utHero);
  const TMHEX around = GetMHEX(XYtoHexNum(10, 9));
  for (int i = 1; i <= 6; ++i) Add(around[i].x, around[i].y, utZombies);
  PlayTurn();
  ASSERT_TRUE(Troops[hero].Active);
  EXPECT_GE(Range(Troops[hero].x, Troops[hero].y, 10, 9), 5);
  EXPECT_EQ(UndeadBeside(hero), 0);
  EXPECT_NE(std::find(plat.sounds.begin(), plat.sounds.end(), "Teleport"), plat.sounds.end());
}

// One blow left: the skeleton it nearly surely kills, not the zombie it
// would only wound.
TEST_F(BotTest, StrikesWhereTheOddsFavourIt) {
  const int swordmen = Add(10, 9, utSwordmen);
  const int zombie = Add(10, 8, utZombies);
  const int skeleton = Add(11, 9, utSkeletons);
  Build(10, 9, btVillage);  // a garrison: it stays and strikes
  PlayTurn();
  EXPECT_EQ(Troops[swordmen].MoveLeft, 0);
  EXPECT_EQ(Troops[zombie].Hp, Troops[zombie].MaxHp);
  EXPECT_TRUE(!Troops[skeleton].Active || Troops[skeleton].Hp < Troops[skeleton].MaxHp);
}

// A wounded unit in the open goes to the vacant village within its reach,
// not to the one beside the undead; the garrisons stay.
TEST_F(BotTest, WoundedUnitGoesToAQuietTownToHeal) {
  const int pikemen = Add(10, 9, utPikemen);
  Troops[pikemen].Hp = 3;
  Build(12, 9, btVillage);
  Build(8, 9, btVillage);
  Add(7, 9, utZombies);  // beside the western village
  const int garrison = Add(20, 9, utArchers);
  Build(20, 9, btVillage);
  PlayTurn();
  EXPECT_EQ(Troops[pikemen].x, 12);
  EXPECT_EQ(Troops[pikemen].y, 9);
  EXPECT_EQ(Troops[garrison].x, 20);
}

// Undead bunched together and worn down: Rain of Fire on them all beats one
// bolt each.
TEST_F(BotTest, BurnsABunchOfWoundedUndead) {
  const int hero = Add(10, 9, utHero);
  MyHero.Mana = 2;
  int undead[4];
  const THexNum bunch[] = {{14, 9}, {14, 8}, {15, 9}, {14, 10}};
  for (int i = 0; i < 4; ++i) {
    undead[i] = Add(bunch[i].x, bunch[i].y, utSkeletons);
    Troops[undead[i]].Hp = 2;
  }
  PlayTurn();
  EXPECT_NE(std::find(plat.sounds.begin(), plat.sounds.end(), "FireRain"), plat.sounds.end());
  EXPECT_EQ(std::count_if(undead, undead + 4, [](int u) { return Troops[u].Active; }), 0);
  EXPECT_TRUE(Troops[hero].Active);
}

// In the production phase: Swordmen into the vacant City first, then the
// vacant village, while the gold lasts; then the phase is ended.
TEST_F(BotTest, BuysSwordmenForTheVacantTownsCityFirst) {
  Build(5, 5, btVillage);
  Build(20, 9, btCity);
  Build(30, 9, btShrine);
  GOLD = 170;
  ProductionPhaseOn();
  Bot(hands).ProductionPhase();
  ASSERT_GT(UnumInHex(20, 9), 0);
  EXPECT_EQ(Troops[UnumInHex(20, 9)].UnitType, utSwordmen);
  ASSERT_GT(UnumInHex(5, 5), 0);
  EXPECT_EQ(Troops[UnumInHex(5, 5)].UnitType, utSwordmen);
  EXPECT_EQ(UnumInHex(30, 9), 0);
  EXPECT_EQ(GOLD, 10);
  EXPECT_EQ(Phase, MOVE);
}

// Whole games on the same seeds: the bot plays them through cleanly, uses
// every kind of order, and lasts longer than the random player.
TEST(BotGames, PlayCleanlyAndOutliveTheRandomPlayer) {
  for (const unsigned seed : {11u, 22u, 33u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    SoakOptions o;
    o.seed = seed;
    o.maxTurns = 60;
    o.stopAtLoss = true;
    o.pumpPressPercent = 0;
    const SoakResult random = PlaySoakGame(o);
    o.bot = true;
    const SoakResult bot = PlaySoakGame(o);
    for (const std::string& f : bot.faults) ADD_FAILURE() << f;
    EXPECT_EQ(bot.invariantBreaks + bot.rangeErrors + bot.otherErrors, 0);
    EXPECT_GT(bot.moves, 0);
    EXPECT_GT(bot.attacks, 0);
    EXPECT_GT(bot.casts, 0);
    EXPECT_GT(bot.unitsBought, 0);
    const int randomLasted = random.lostOnTurn ? random.lostOnTurn : o.maxTurns;
    const int botLasted = bot.lostOnTurn ? bot.lostOnTurn : o.maxTurns;
    EXPECT_GT(botLasted, randomLasted) << random.ending << " / " << bot.ending;
  }
}

}  // namespace
