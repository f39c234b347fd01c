// The main window's handlers on the core side: start-up, the timers and the
// routing of presses on the map and of the turn buttons.
#include <filesystem>

#include "Game.h"
#include "HexMap.h"
#include "Main.h"
#include "MiscFunctions.h"
#include "Platform.h"

void FormCreate() {
  std::error_code ec;
  RootDir = std::filesystem::current_path(ec).string();
  std::filesystem::create_directory(std::filesystem::path(RootDir) / "Data", ec);  // silently
  SeedRandomFromClock();
  RenderUnits = true;
  NewGame();
}

void MapImageMouseDown(MouseButton, int, int) {}
void MapImageDblClick() {}
void BtnEndTurnClick() {}
void BtnNextUnitClick() {}
void BtnPrevUnitClick() {}

void Timer1Timer() { UpdateSprites(); }
void Timer2Timer() { MyAutoScroll(); }
