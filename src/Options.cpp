// The options dialog's buttons and boxes on the core side.
#include "Options.h"

#include "AI.h"
#include "Activity.h"
#include "Combat.h"
#include "Game.h"
#include "Main.h"
#include "MapView.h"
#include "Messages.h"
#include "MiscFunctions.h"
#include "Platform.h"
#include "SaveGame.h"

namespace Options {

namespace {
const char* const kQuitQuestion = "Are you sure you want to quit current game?";
const char* const kNoStatisticsNote =
    "This saved game holds no statistics: victory points, units killed and undead slain start "
    "at 0.";
}  // namespace

// Runs only when MayRun permits saving. A failed save shows no message here.
void Button2Click() {
  if (!MayRun(Order::Save)) return;
  if (SaveGame("")) OptionsMessage("File Saved OK!");
}

// The quit question comes only after MayRun agrees. A refusal or a failed load leaves no message.
// A save without statistics adds the note on its own line.
void Button3Click() {
  if (!MayRun(Order::Load) || !Plat().AskYesNo("Confirm", kQuitQuestion, YesNoDefault::Yes)) return;
  if (!LoadGame("")) return;
  OptionsMessage(LoadedGameHadStatistics() ? "File Loaded OK!"
                                           : "File Loaded OK!" + CRLF + kNoStatisticsNote);
}

void Button4Click() {
  // The new game comes from a freshly drawn seed, and the display is updated before the message.
  if (!MayRun(Order::NewGame) || !Plat().AskYesNo("Confirm", kQuitQuestion, YesNoDefault::Yes))
    return;
  NewGameFromSeed(DrawSeed());
  UpdateDisplay();
  OptionsMessage("New game created");
}

// The whole map is redrawn so that the hex numbers appear or vanish at once.
void CBHexNumsClick(bool checked) {
  if (!MayRun(Order::Settings)) return;
  SHOW_HEX_NUMS = checked;
  DrawMap();
  UpdateDisplay();
}

// The whole map is redrawn so that the hex lines appear or vanish at once.
void CBHexLinesClick(bool checked) {
  if (!MayRun(Order::Settings)) return;
  SHOW_HEX_LINES = checked;
  DrawMap();
  UpdateDisplay();
}

void CBWatchChange(Watch watch) {
  WatchUndead = watch;
  if (watch == Watch::Nothing) SkipUndeadTurn();
}

void CBDifficultyChange(Difficulty difficulty) { NewGameDifficulty = difficulty; }

}  // namespace Options
