// Difficulty: Normal is the game as it always was, to the last dice draw;
// Easy and Hard change only the scenario's numbers (and on Easy the undead
// start away from the hero); a loaded game keeps its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Difficulty.h"
#include "Game.h"
#include "HexMap.h"
#include "Main.h"
#include "MiscFunctions.h"
#include "SaveGame.h"
#include "TestPlatform.h"
#include "UTroops.h"
#include "UnitTypes.h"

namespace {

class DifficultyTest : public CoreTest {
 protected:
  void NewGameAt(Difficulty d, std::uint32_t seed) {
    NewGameDifficulty = d;
    SeedRandom(seed);
    RenderUnits = true;
    NewGame();
  }
  static int Count(int type) {
    int n = 0;
    for (int u = 1; u <= MaxUnit; ++u) n += Troops[u].Active && Troops[u].UnitType == type;
    return n;
  }
  static int NearestUndeadToHero() {
    int nearest = 1000;
    for (int u = 1; u <= MaxUnit; ++u)
      if (Troops[u].Active && !Troops[u].Player)
        nearest = std::min(nearest, Range(UnitsHex(u), UnitsHex(MyHero.UN)));
    return nearest;
  }
  // What the game is after some turns, as a number: the map, every unit and
  // building, gold, points, counts, and the generator's next result, so that
  // one more or one fewer die thrown anywhere shows.
  static std::uint64_t Fingerprint() {
    std::string s;
    const auto put = [&](long long v) { s += std::to_string(v) + ','; };
    put(TurnNumber), put(GOLD), put(MyGameStats.VP), put(MyHero.Mana);
    put(MyGameStats.NumPlayUnitsKilled), put(MyGameStats.NumAIUnitsKilled);
    for (int x = 1; x <= XMAX; ++x)
      for (int y = 1; y <= YMAX; ++y) put(MAP[x][y]);
    for (int u = 1; u <= MaxUnit; ++u) {
      const TTroop& t = Troops[u];
      if (!t.Active) continue;
      put(u), put(t.UnitType), put(t.x), put(t.y), put(t.Hp), put(t.MaxHp), put(t.MoveLeft);
      put(t.Level), put(t.Exp), put(t.Att);
    }
    for (int b = 1; b <= MaxBuilding; ++b) put(Buildings[b].Active), put(Buildings[b].Hp);
    put(Random(1 << 30));
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (const unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
  }
};

// Measured on the game before difficulties existed: the new game of each
// seed and its first eight End Turns, the player giving no orders.
TEST_F(DifficultyTest, NormalIsTheGameAsItAlwaysWas) {
  struct Case {
    std::uint32_t seed;
    std::uint64_t fingerprint;
  };
  const Case cases[] = {
      {7, 12430910842348428706ull},
      {42, 7024176430366584378ull},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    NewGameAt(Difficulty::Normal, c.seed);
    const TScenario& s = MyScenario;
    EXPECT_EQ(s.Name, "Basic Game");
    EXPECT_EQ(s.StartGold, 10);
    EXPECT_EQ(s.SkelsPTurn, 6);
    EXPECT_EQ(s.ZombsPTurn, 3);
    EXPECT_EQ(s.StartCav, 3);
    EXPECT_EQ(s.StartSkel, 10);
    EXPECT_EQ(s.StartZomb, 0);
    EXPECT_EQ(s.StartVillages, 8);
    EXPECT_EQ(s.StartShrines, 3);
    for (int t = 0; t < 8 && !MyGameStats.GameOver; ++t) {
      if (Phase == PROD) Button1Click();
      BtnEndTurnClick();
    }
    EXPECT_EQ(Fingerprint(), c.fingerprint);
  }
}

// Each difficulty puts its own numbers into the scenario record and nothing
// else; the forces on the map follow them; on Easy no undead starts within
// three hexes of the hero, which Normal does not promise.
TEST_F(DifficultyTest, EachSetsUpItsOwnNumbers) {
  bool normalNearHero = false;
  for (const TDifficultyPreset& p : DifficultyPresets()) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(std::string(p.Name) + ", seed " + std::to_string(seed));
      NewGameAt(p.Level, seed);
      const TScenario& s = MyScenario;
      EXPECT_EQ(s.Name, "Basic Game");
      EXPECT_EQ(s.TurnLength, 0);
      EXPECT_EQ(s.StartVillages, 8);
      EXPECT_EQ(s.StartShrines, 3);
      EXPECT_EQ(s.StartGold, p.StartGold);
      EXPECT_EQ(s.SkelsPTurn, p.SkelsPTurn);
      EXPECT_EQ(s.ZombsPTurn, p.ZombsPTurn);
      EXPECT_EQ(DifficultyOfScenario(s), p.Level);
      EXPECT_EQ(GOLD, p.StartGold);
      EXPECT_EQ(Count(utCavalry), p.StartCav);
      EXPECT_EQ(Count(utSkeletons), p.StartSkel + 1);
      EXPECT_EQ(Count(utZombies), p.StartZomb + 1);
      ASSERT_EQ(Count(utHero), 1);
      if (p.UndeadClearOfHero > 0) {
        EXPECT_GT(NearestUndeadToHero(), p.UndeadClearOfHero);
      }
      if (p.Level == Difficulty::Normal) normalNearHero |= NearestUndeadToHero() <= 3;
    }
  }
  EXPECT_TRUE(normalNearHero) << "the Easy rule is never needed in these seeds";
}

// A saved game carries its scenario's numbers: loaded while another
// difficulty is chosen, it keeps its own, and its undead arrive by them.
TEST_F(DifficultyTest, ALoadedGameKeepsItsOwn) {
  NewGameAt(Difficulty::Easy, 5);
  const std::string easy = SaveGameText();
  NewGameAt(Difficulty::Hard, 6);
  ASSERT_TRUE(LoadGameText(easy));
  EXPECT_EQ(DifficultyOfScenario(MyScenario), Difficulty::Easy);
  EXPECT_EQ(NewGameDifficulty, Difficulty::Hard) << "the choice waits for the next new game";
  const int undeadBefore = Count(utSkeletons) + Count(utZombies);
  BtnEndTurnClick();
  const int arrived = Count(utSkeletons) + Count(utZombies) - undeadBefore;
  EXPECT_EQ(arrived, PresetOf(Difficulty::Easy).SkelsPTurn + PresetOf(Difficulty::Easy).ZombsPTurn);
}

TEST_F(DifficultyTest, NamesAreReadInAnyLetterCase) {
  struct Case {
    const char* text;
    std::optional<Difficulty> level;
  };
  const Case cases[] = {
      {"easy", Difficulty::Easy}, {"Normal", Difficulty::Normal}, {"HARD", Difficulty::Hard},
      {"", std::nullopt},         {"eas", std::nullopt},          {"medium", std::nullopt},
      {"hard ", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseDifficulty(c.text), c.level) << c.text;
  for (const TDifficultyPreset& p : DifficultyPresets())
    EXPECT_EQ(ParseDifficulty(DifficultyName(p.Level)), p.Level);
}

}  // namespace
