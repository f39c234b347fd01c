// The gate in front of every order from the window, tested as a table: each
// order is tried in each activity, reached as the game reaches it (inside the
// event pumps of an attack's scroll, a cast and End Turn's cycle, in the
// production phase, after a loss). An order the table refuses changes nothing
// at all; one it lets run changes what the fixture is built to show.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "AI.h"
#include "Activity.h"
#include "Combat.h"
#include "Game.h"
#include "HallOfFame.h"
#include "HexMap.h"
#include "Main.h"
#include "Movement.h"
#include "Options.h"
#include "Overview.h"
#include "StateDump.h"
#include "TestPlatform.h"
#include "UTroops.h"
#include "Undo.h"
#include "UnitTypes.h"

namespace {

namespace fs = std::filesystem;

TPoint Inside(int x, int y) {
  const TPoint o = HexOrigin(x, y);
  return {o.x + 36, o.y + 30};
}

class Gate : public OpenMapTest {
 protected:
  void SetUp() override {
    OpenMapTest::SetUp();
    data = fs::temp_directory_path() / ("oryn_gate_" + std::to_string(::getpid()));
    fs::create_directories(data);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(data, ec);
    OpenMapTest::TearDown();
  }

  // The hero at (10,10), selected, with an undead next to it to strike; two
  // pikemen that can move; a vacant village; gold for the production panel.
  void Fixture() {
    plat.ClearRecords();
    plat.texts.clear();
    plat.visible.clear();
    plat.enabled.clear();
    plat.questions.clear();
    plat.cursor = 0;
    ClearMapOf(38, 18);
    Phase = MOVE;
    TurnNumber = 1;
    GOLD = 200;
    MyGameStats = {};
    GameStory.clear();
    hero = Add(10, 10, utHero);
    MyHero.Mana = 4;
    pike = Add(5, 5, utPikemen);
    Add(30, 16, utPikemen);
    foe = Add(10, 9, utSkeletons);
    Build(20, 9, btVillage);
    // A pikeman's move to take back.
    ForgetMoves();
    const int walker = Add(30, 14, utPikemen);
    Troops[walker].MoveLeft = 2;
    RememberMove(walker, XYtoHexNum(30, 13), XYtoHexNum(30, 14), 3);
    Uselected = hero;
    SelectUnit(hero, 10, 10);
    CalcMovesForUnit(hero, true);
    ShowingMoves = true;
    plat.trackBars["TBDisplaySpeed"] = 0;
    plat.scrollV = 600;  // strikes scroll up to their targets, and so pump
    plat.saveFileAnswer = (data / "gate.Oryn").string();
    fs::remove(plat.saveFileAnswer);
    plat.openFileAnswer.clear();  // a load's file dialog is cancelled
  }

  // Everything a player could see change, and the whole state; the last hit
  // test (HexCurs) is scratch of the press that made it.
  std::string Seen() {
    const THexNum kept = HexCurs;
    HexCurs = THexNum{};
    std::string s = DumpGameState() + "\nskip " + std::to_string(SkipPauses);
    HexCurs = kept;
    for (const auto& [k, v] : plat.texts) s += "\ntext " + k + "=" + v;
    for (const auto& [k, v] : plat.visible) s += "\nvisible " + k + "=" + std::to_string(v);
    for (const auto& [k, v] : plat.enabled) s += "\nenabled " + k + "=" + std::to_string(v);
    s += "\nsounds " + std::to_string(plat.sounds.size()) + " draws " +
         std::to_string(plat.draws.size()) + " cursor " + std::to_string(plat.cursor) + " quit " +
         std::to_string(plat.quit) + " questions " + std::to_string(plat.questions.size()) +
         " windows " + std::to_string(plat.shownWindows.size()) + " logs " +
         std::to_string(plat.logs.size()) + " view " + std::to_string(plat.scrollH) + "," +
         std::to_string(plat.scrollV);
    return s;
  }
  // The press orders are told apart by what they change in the game: a look
  // shows a hex and changes nothing else.
  std::string SeenInTheGame() {
    const THexNum kept = HexCurs;
    HexCurs = THexNum{};
    const std::string s = DumpGameState();
    HexCurs = kept;
    return s;
  }

  // Runs the probe once, in the activity, as the game reaches it; returns
  // whether it changed what it is watched by.
  bool TryIn(Activity activity, Order order, const std::function<void()>& probe) {
    Fixture();
    const bool gameOnly = order == Order::MapPress;
    bool tried = false, changed = false;
    Activity seen = Activity::Count;
    const auto once = [&] {
      if (tried) return;
      tried = true;
      seen = CurrentActivity();
      const std::string before = gameOnly ? SeenInTheGame() : Seen();
      probe();
      changed = (gameOnly ? SeenInTheGame() : Seen()) != before;
    };
    switch (activity) {
      case Activity::PlayersTurn:
        once();
        break;
      case Activity::Production:
        ProductionPhaseOn();
        once();
        break;
      case Activity::Pumping:  // the hero's blow scrolls to its target
        plat.onProcessEvents = once;
        MapImageMouseDown(MouseButton::Right, Inside(10, 9).x, Inside(10, 9).y);
        break;
      case Activity::Casting:  // the rain's strikes scroll, its flames are waited for
        plat.onProcessEvents = [&] {
          if (CAST_IN_PROGRESS) once();
        };
        BtnSpellClick(spRainOfFire);
        MapImageMouseDown(MouseButton::Left, Inside(10, 7).x, Inside(10, 7).y);
        break;
      case Activity::TurnCycle:
        plat.onProcessEvents = [&] {
          if (AI_TURN_IN_PROGRESS) once();
        };
        BtnEndTurnClick();
        break;
      case Activity::GameOver:  // the hero stands in its own rain
        Troops[hero].Hp = 1;
        BtnSpellClick(spRainOfFire);
        MapImageMouseDown(MouseButton::Left, Inside(10, 9).x, Inside(10, 9).y);
        EXPECT_TRUE(MyGameStats.GameOver);
        once();
        break;
      case Activity::Count:
        break;
    }
    plat.onProcessEvents = nullptr;
    EXPECT_TRUE(tried) << ActivityName(activity);
    EXPECT_EQ(seen, activity) << ActivityName(activity);
    return changed;
  }

  fs::path data;
  int hero = 0, pike = 0, foe = 0;
};

TEST_F(Gate, EveryOrderInEveryActivity) {
  const std::map<Order, std::function<void()>> probes = {
      {Order::MapPress,
       [] {
         // The pikeman is selected; in production a vacant village is bought.
         const TPoint p = Phase == PROD ? Inside(20, 9) : Inside(5, 5);
         MapImageMouseDown(MouseButton::Left, p.x, p.y);
       }},
      {Order::MapLook,
       [] { MapImageMouseDown(MouseButton::Left, Inside(5, 5).x, Inside(5, 5).y); }},
      {Order::DoubleClick,
       [this] {
         plat.pointerOnMap = Inside(5, 5);
         MapImageDblClick();
       }},
      {Order::EndTurn, [] { BtnEndTurnClick(); }},
      {Order::UnitButton, [] { BtnNextUnitClick(); }},
      {Order::SpellButton, [] { BtnSpellClick(spTeleport); }},
      {Order::SpellTip, [] { BtnSpellMouseEnter(spTeleport); }},
      {Order::Escape, [] { KeyEscape(); }},
      {Order::ProductionPanel, [] { Pro2Click(); }},
      {Order::Save, [] { Options::Button2Click(); }},
      {Order::Load,
       [this] {
         plat.yesNoAnswers = {true};
         Options::Button3Click();
       }},
      {Order::NewGame,
       [this] {
         plat.yesNoAnswers = {true};
         Options::Button4Click();
       }},
      {Order::Settings, [] { Options::CBHexNumsClick(true); }},
      {Order::GameOverDialog, [] { GameOverRageQuit(); }},
      {Order::SkipUndeadTurn, [] { SkipUndeadTurn(); }},
      {Order::Undo, [] { BtnUndoClick(); }},
      {Order::HallOfFame, [] { OpenHallOfFame(); }},
      {Order::OverviewPress,
       [] {
         TOverview o;
         PaintOverview(o, 7);
         OverviewPress(o, 250, 120);
       }},
  };
  for (int a = 0; a < static_cast<int>(Activity::Count); ++a) {
    for (const auto& [order, probe] : probes) {
      const Activity activity = static_cast<Activity>(a);
      const bool changed = TryIn(activity, order, probe);
      EXPECT_EQ(changed, RunsIn(order, activity))
          << OrderName(order) << " in " << ActivityName(activity);
      ASSERT_EQ(CheckInvariants(), "") << OrderName(order) << " in " << ActivityName(activity);
      plat.quit = false;
      plat.yesNoAnswers.clear();
      SHOW_HEX_NUMS = false;
    }
  }
}

}  // namespace
