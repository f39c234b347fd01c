// The designer names of every window and control that the game addresses
// through the platform, listed once. The windows register their controls
// under these names and the test platform refuses any other, so a misspelt
// name fails a test instead of silently doing nothing.
#pragma once

#include <string_view>

namespace ControlNames {

struct Entry {
  std::string_view window;  // the window the control lies on
  std::string_view name;    // its designer name there
};

inline constexpr std::string_view kWindows[] = {"Form1", "Form2", "Form3", "HallOfFame"};

// Add a control here when a window creates one the game addresses.
inline constexpr Entry kControls[] = {
    // Main window.
    {"Form1", "BtnOptions"},
    {"Form1", "BtnHelp"},  // the help window
    {"Form1", "BtnLog"},   // the message log
    {"Form1", "TurnDisplay"},
    {"Form1", "ScrollBox1"},
    {"Form1", "MapImage"},
    {"Form1", "UnitInfo"},
    {"Form1", "Memo1"},
    {"Form1", "BtnPrevUnit"},
    {"Form1", "BtnEndTurn"},
    {"Form1", "BtnNextUnit"},
    {"Form1", "BtnUndo"},
    // The undead's turn: how far it has come, and the skip of its pauses.
    {"Form1", "UndeadProgress"},
    {"Form1", "BtnSkip"},
    // Spell panel: the red frames lie under their buttons.
    {"Form1", "PanSpell"},
    {"Form1", "SRed1"},
    {"Form1", "SRed2"},
    {"Form1", "SRed3"},
    {"Form1", "SRed4"},
    {"Form1", "BtnSpell1"},
    {"Form1", "BtnSpell2"},
    {"Form1", "BtnSpell3"},
    {"Form1", "BtnSpell4"},
    // Production panel: markers, unit buttons, their labels, End Production Phase.
    {"Form1", "PanProd"},
    {"Form1", "Red1"},
    {"Form1", "Red2"},
    {"Form1", "Red3"},
    {"Form1", "Red4"},
    {"Form1", "Red5"},
    {"Form1", "Pro1"},
    {"Form1", "Pro2"},
    {"Form1", "Pro3"},
    {"Form1", "Pro4"},
    {"Form1", "Pro5"},
    {"Form1", "Lab1"},
    {"Form1", "Lab2"},
    {"Form1", "Lab3"},
    {"Form1", "Lab4"},
    {"Form1", "Lab5"},
    {"Form1", "ProdMemo"},
    {"Form1", "LabNoUnit"},  // says so when the gold buys no unit
    {"Form1", "Button1"},
    // Game-over dialog.
    {"Form2", "Label1"},
    {"Form2", "GameOverMemo"},
    {"Form2", "Button1"},
    {"Form2", "Button2"},
    {"Form2", "BtnHallOfFame"},
    // Options dialog.
    {"Form3", "Button1"},
    {"Form3", "Button2"},
    {"Form3", "Button3"},
    {"Form3", "Button4"},
    {"Form3", "CBSound"},
    {"Form3", "CBHexNums"},
    {"Form3", "CBHexLines"},
    {"Form3", "Label1"},
    {"Form3", "Label2"},
    {"Form3", "TBDisplaySpeed"},
    {"Form3", "OptMemo"},
    // How much of the undead's turn to watch, and the next new game's difficulty.
    {"Form3", "CBWatch"},
    {"Form3", "CBDifficulty"},
    {"Form3", "BtnHallOfFame"},
};

// Whether `name` addresses a known window or control. A control is named
// "Window.Name" (as "Form3.Button1"), or by its bare name when it lies on the
// main window or no other window has a control of that name.
constexpr bool IsKnown(std::string_view name) {
  for (std::string_view w : kWindows)
    if (name == w) return true;
  for (const Entry& e : kControls) {
    if (name.size() == e.window.size() + 1 + e.name.size() && name.starts_with(e.window) &&
        name[e.window.size()] == '.' && name.ends_with(e.name))
      return true;
    if (name != e.name) continue;
    if (e.window == "Form1") return true;
    int windows = 0;
    for (const Entry& other : kControls) windows += other.name == e.name;
    if (windows == 1) return true;
  }
  return false;
}

}  // namespace ControlNames
