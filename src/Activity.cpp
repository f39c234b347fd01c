// The gate in front of every order from the window.
#include "Activity.h"

#include "Main.h"
#include "Platform.h"

namespace {

constexpr int kActivities = static_cast<int>(Activity::Count);
constexpr int kOrders = static_cast<int>(Order::Count);

// One row per order, one column per activity, in the order of the enums:
//                                Players' Produc- Pump-  Cast-  Turn   Game
//                                turn     tion    ing    ing    cycle  over
constexpr bool kRuns[kOrders][kActivities] = {
    /* MapPress        */ {true, true, true, false, false, false},
    /* MapLook         */ {true, true, true, false, true, false},
    /* DoubleClick     */ {true, false, true, false, false, false},
    /* EndTurn         */ {true, false, false, false, false, false},
    /* UnitButton      */ {true, false, true, false, false, false},
    /* SpellButton     */ {true, false, true, false, false, false},
    /* SpellTip        */ {true, false, true, false, false, false},
    /* Escape          */ {true, false, true, false, false, false},
    /* ProductionPanel */ {false, true, false, false, false, false},
    /* Options         */ {true, true, true, false, false, true},
    /* Save            */ {true, true, false, false, false, false},
    /* Load            */ {true, true, false, false, false, true},
    /* NewGame         */ {true, true, false, false, false, true},
    /* Settings        */ {true, true, true, true, true, true},
    /* GameOverDialog  */ {false, false, false, false, false, true},
    /* SkipUndeadTurn  */ {false, false, false, false, true, false},
    /* Undo            */ {true, false, false, false, false, false},
    /* Help            */ {true, true, true, true, true, true},
    /* MessageLog      */ {true, true, true, true, true, true},
    /* OverviewPress   */ {true, true, false, false, false, true},
    // A cast and End Turn's cycle can end the game; its entry is written
    // when they return.
    /* HallOfFame      */ {true, true, true, false, false, true},
    // Only shows: an order that scrolls reads the view's size and place
    // afresh at each step, in map pixels, so it follows the new zoom.
    /* Zoom            */ {true, true, true, true, true, true},
};

}  // namespace

// The first that holds names the activity: the cycle's and a cast's own pumps
// are theirs; any other pump is an order's that has not returned yet.
Activity CurrentActivity() {
  if (NEW_TURN_IN_PROGRESS || AI_TURN_IN_PROGRESS) return Activity::TurnCycle;
  if (CAST_IN_PROGRESS) return Activity::Casting;
  if (EventPumpDepth > 0) return Activity::Pumping;
  if (MyGameStats.GameOver) return Activity::GameOver;
  if (Phase == PROD) return Activity::Production;
  return Activity::PlayersTurn;
}

bool RunsIn(Order order, Activity activity) {
  const int o = static_cast<int>(order), a = static_cast<int>(activity);
  return o >= 0 && o < kOrders && a >= 0 && a < kActivities && kRuns[o][a];
}

const char* ActivityName(Activity a) {
  static const char* const kNames[] = {"players' turn", "production", "pumping",
                                       "casting",       "turn cycle", "game over"};
  const int i = static_cast<int>(a);
  return i >= 0 && i < kActivities ? kNames[i] : "?";
}

const char* OrderName(Order o) {
  static const char* const kNames[] = {"map press",
                                       "map look",
                                       "double click",
                                       "end turn",
                                       "unit button",
                                       "spell button",
                                       "spell tip",
                                       "escape",
                                       "production",
                                       "options",
                                       "save",
                                       "load",
                                       "new game",
                                       "settings",
                                       "game-over dialog",
                                       "skip undead turn",
                                       "undo",
                                       "help",
                                       "message log",
                                       "overview press",
                                       "hall of fame",
                                       "zoom"};
  const int i = static_cast<int>(o);
  return i >= 0 && i < kOrders ? kNames[i] : "?";
}

void HoldGameOverButtons(bool held) {
  for (const char* b : {"Form2.Button1", "Form2.Button2", "Form2.BtnHallOfFame"})
    Plat().SetEnabled(b, !held);
}
