// The help against the game: every figure in its tables is checked with the
// rules themselves (a unit as created, a hex's cost and sight, a building as
// built, the spell book, its dice thrown at their least and most).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Combat.h"
#include "Difficulty.h"
#include "Game.h"
#include "HelpText.h"
#include "HexMap.h"
#include "Main.h"
#include "MiscFunctions.h"
#include "Movement.h"
#include "TestPlatform.h"
#include "UTroops.h"
#include "UnitTypes.h"

namespace {

// A hero is placed at (1,1) so MyHero.UN is valid for the unit table, and the help is built with
// one control row.
class Help : public OpenMapTest {
 protected:
  void SetUp() override {
    OpenMapTest::SetUp();
    Add(1, 1, utHero);
    sections = HelpSections({{"F1", "this help"}});
  }
  // Looks a section up by title. On a miss it reports a failure and returns the first section, so
  // sections must not be empty.
  const THelpSection& Section(const std::string& title) const {
    for (const THelpSection& s : sections)
      if (s.Title == title) return s;
    ADD_FAILURE() << "no section " << title;
    return sections.front();
  }
  // The column of a table by its heading.
  static std::size_t Column(const THelpTable& t, const std::string& heading) {
    // On a missing heading it reports a failure and returns column 0 rather than an index out of
    // range.
    for (std::size_t i = 0; i < t.Header.size(); ++i)
      if (t.Header[i] == heading) return i;
    ADD_FAILURE() << "no column " << heading;
    return 0;
  }
  // "3d6 (3-18)" by throwing the roller's dice all ones, then all highest.
  static std::string Thrown(const std::function<int()>& roll) {
    // The first throw records, through RollLog, the highest face of each die thrown. All ones then
    // gives the least, and those highest faces give the most: for 3d6 the log is {6,6,6}, so the
    // result is "3-18". The roller must throw the same number of dice each time.
    std::vector<int> faces;
    RollLog = &faces;
    roll();
    RollLog = nullptr;
    // A roller that throws no dice is written "none", matching the help's wording.
    if (faces.empty()) return "none";
    const std::vector<int> ones(faces.size(), 1);
    ScriptedRolls.assign(ones.begin(), ones.end());
    const int least = roll();
    ScriptedRolls.assign(faces.begin(), faces.end());
    const int most = roll();
    ScriptedRolls.clear();
    return std::to_string(least) + "-" + std::to_string(most);
  }
  std::vector<THelpSection> sections;
};

TEST_F(Help, SectionsInOrder) {
  std::vector<std::string> titles;
  for (const THelpSection& s : sections) titles.push_back(s.Title);
  EXPECT_EQ(titles, (std::vector<std::string>{"Controls", "Units", "Terrain", "Buildings", "Spells",
                                              "Difficulty"}));
  EXPECT_EQ(Section("Controls").Table.Rows,
            (std::vector<std::vector<std::string>>{{"F1", "this help"}}));
  const std::string html = HelpHtml(sections);
  for (const char* anchor :
       {"#Controls", "#Units", "#Terrain", "#Buildings", "#Spells", "#Difficulty"})
    EXPECT_NE(html.find(anchor), std::string::npos) << anchor;
}

TEST_F(Help, UnitsAsCreated) {
  const THelpTable& t = Section("Units").Table;
  ASSERT_EQ(t.Rows.size(), static_cast<std::size_t>(utLast - utFirst + 1));
  // x is raised by 2 before each AddTroop, so new units stand at x = 5, 7, 9 and so on, and never
  // share a hex.
  int x = 3;
  for (const auto& row : t.Rows) {
    SCOPED_TRACE(row[0]);
    int type = utFirst;
    while (type <= utLast && UnitTypes[type].Name != row[0]) ++type;
    ASSERT_LE(type, utLast);
    // The hero already exists from SetUp, so it is read instead of created again.
    const TTroop u = type == utHero ? Troops[MyHero.UN] : AddTroop(x += 2, 5, type, "");
    EXPECT_EQ(row[Column(t, "Side")], u.Player ? "yours" : "undead");
    EXPECT_EQ(row[Column(t, "Hit points")], std::to_string(u.MaxHp));
    EXPECT_EQ(row[Column(t, "Move")], std::to_string(u.MoveRate));
    EXPECT_EQ(row[Column(t, "Range")], std::to_string(u.Range));
    const std::string attack = row[Column(t, "Attack")];
    const std::string thrown = Thrown([&] { return RollAttackDamage(u); });
    EXPECT_NE(attack.find(thrown == "none" ? "none" : "(" + thrown + ")"), std::string::npos)
        << attack << " vs " << thrown;
    std::string price = "-";
    // The price comes from the production kind that makes this unit; demonic infantry is priced by
    // the summoning spell's mana.
    for (int k = 1; k <= ProdKindCount; ++k)
      if (ProdKinds[k].UnitType == type) price = std::to_string(ProdKinds[k].Price) + " gold";
    if (type == utDemonicInfantry) price = std::to_string(SpellCost(spSummonDemon)) + " mana";
    EXPECT_EQ(row[Column(t, "Price")], price);
  }
}

TEST_F(Help, TerrainCostsAndSightAsTheMapHasThem) {
  const THelpTable& t = Section("Terrain").Table;
  // One row per terrain code, with row code-1 describing code, so the codes run from 1 to tcTower.
  ASSERT_EQ(t.Rows.size(), static_cast<std::size_t>(tcTower));
  for (int code = tcClear; code <= tcTower; ++code) {
    const auto& row = t.Rows[static_cast<std::size_t>(code - 1)];
    // The same hex is reused for every code, and it is set back to clear after the loop.
    MAP[5][5] = code;
    SCOPED_TRACE(TerName(5, 5));
    EXPECT_EQ(row[0], TerName(5, 5));
    for (int type = utFirst; type <= utLast; ++type) {
      const int cost = MPCost(type, 5, 5);
      // A cost of 0 is shown as "-".
      EXPECT_EQ(row[Column(t, UnitTypes[type].Name)], cost ? std::to_string(cost) : "-")
          << UnitTypes[type].Name;
    }
    // CheckHex being true means the terrain leaves sight open.
    EXPECT_EQ(row[Column(t, "Sight")], CheckHex(5, 5) ? "open" : "blocks");
  }
  MAP[5][5] = tcClear;
}

TEST_F(Help, BuildingsAsBuiltAndPaid) {
  const THelpTable& t = Section("Buildings").Table;
  ASSERT_EQ(t.Rows.size(), static_cast<std::size_t>(btLast));
  for (int type = btFirst; type <= btLast; ++type) {
    const auto& row = t.Rows[static_cast<std::size_t>(type - 1)];
    // Buildings go at x = 3 + 2·type on row 9, so no two share a hex.
    const int b = Build(3 + 2 * type, 9, type);
    EXPECT_EQ(row[0], BuildTypeName(b));
    EXPECT_EQ(row[Column(t, "Hit points")], std::to_string(Buildings[b].MaxHp));
    EXPECT_EQ(row[Column(t, "Victory points a turn")], std::to_string(BuildingPays[type].VP));
    EXPECT_EQ(row[Column(t, "Gold a turn")], std::to_string(BuildingPays[type].Gold));
    EXPECT_EQ(row[Column(t, "Mana a turn")], std::to_string(BuildingPays[type].Mana));
    EXPECT_NE(row[Column(t, "Heals")].find(std::to_string(HealingPerTurn)), std::string::npos);
  }
}

// Each difficulty's row against a new game started at it.
TEST_F(Help, DifficultiesAsANewGameStartsThem) {
  const THelpTable t = Section("Difficulty").Table;
  ASSERT_EQ(t.Rows.size(), DifficultyPresets().size());
  const auto count = [](int type) {
    int n = 0;
    for (int u = 1; u <= MaxUnit; ++u) n += Troops[u].Active && Troops[u].UnitType == type;
    return std::to_string(n);
  };
  for (const auto& row : t.Rows) {
    SCOPED_TRACE(row[0]);
    const auto level = ParseDifficulty(row[0]);
    ASSERT_TRUE(level);
    // Each row resets the state and uses seed 7, so the counts come only from the new game at that
    // level.
    ResetGameState();
    NewGameDifficulty = *level;
    SeedRandom(7);
    NewGame();
    EXPECT_EQ(row[Column(t, "Starting gold")], std::to_string(GOLD));
    EXPECT_EQ(row[Column(t, "Skeletons a turn")], std::to_string(MyScenario.SkelsPTurn));
    EXPECT_EQ(row[Column(t, "Zombies a turn")], std::to_string(MyScenario.ZombsPTurn));
    EXPECT_EQ(row[Column(t, "Your cavalry at start")], count(utCavalry));
    EXPECT_EQ(row[Column(t, "Skeletons at start")], count(utSkeletons));
    EXPECT_EQ(row[Column(t, "Zombies at start")], count(utZombies));
  }
  // Puts the chosen difficulty back to Normal for later tests.
  NewGameDifficulty = Difficulty::Normal;
}

TEST_F(Help, SpellsAsTheBookHasThem) {
  const THelpTable& t = Section("Spells").Table;
  // Four spells, in slots spShadowBolt through spSummonDemon, with row slot-1 describing each.
  ASSERT_EQ(t.Rows.size(), 4u);
  for (int slot = spShadowBolt; slot <= spSummonDemon; ++slot) {
    const auto& row = t.Rows[static_cast<std::size_t>(slot - 1)];
    EXPECT_EQ(row[0], SpellName(slot));
    EXPECT_EQ(row[Column(t, "Mana")], std::to_string(SpellCost(slot)));
    EXPECT_EQ(row[Column(t, "Range")],
              SpellRange(slot) ? std::to_string(SpellRange(slot)) : "unlimited");
    EXPECT_EQ(row[Column(t, "Line of sight")], SpellNeedLOS(slot) ? "needed" : "not needed");
    const std::string thrown = Thrown([&] { return SpellDamage(slot); });
    // Spells that throw no dice have no range of damage to check.
    if (thrown != "none") {
      EXPECT_NE(row[Column(t, "What it does")].find("(" + thrown + ")"), std::string::npos)
          << row[Column(t, "What it does")];
    }
  }
}

TEST_F(Help, DiceInWords) {
  const struct {
    TDice dice;
    const char* text;
  } cases[] = {{{3, 0, 0}, "3d6"},
               {{0, 1, 1}, "d4+1"},
               {{0, 2, 3}, "2d4+3"},
               {{1, 1, 1}, "d6+d4+1"},
               {{0, 0, 0}, "none"}};
  // The cases show TDice as {d6 count, d4 count, bonus}; a count of 1 is written without the
  // number, and all zeros is "none".
  for (const auto& c : cases) EXPECT_EQ(DiceText(c.dice), c.text);
}

}  // namespace
