// The options dialog's Save and Load and the autosave: choosing the file,
// the question before replacing one, and what the player is told.
#include "SaveGame.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "Combat.h"
#include "Game.h"
#include "HexMap.h"
#include "Main.h"
#include "MapView.h"
#include "Messages.h"
#include "PasZip.h"
#include "Platform.h"
#include "Story.h"
#include "UTroops.h"

namespace fs = std::filesystem;

namespace {

std::string DataFolder() { return (fs::path(RootDir) / "Data").string() + "/"; }

bool loadedWithStatistics = false;

// Made on first use: a game that is never saved leaves no folder behind.
bool MakeDataFolder(std::error_code& ec) {
  fs::create_directories(fs::path(RootDir) / "Data", ec);
  return !ec;
}

void SaveRefused(const std::string& why, const std::string& file) {
  PlaySoundfileRes("Ping");
  OptionsMessage("File Not Saved!" + (why.empty() ? "" : " (" + why + ")") + CRLF + file);
}

// Told in the message pane below what the turn wrote there, once for each
// autosave that fails.
void AutoSaveFailed(const std::string& why, const fs::path& file) {
  MMES("Autosave failed: " + why + ": " + file.string());
  const std::string pane = Plat().GetText("Memo1");
  PlayerMessage((pane.empty() ? "" : pane + CRLF) + "Autosave failed: " + why);
}

void LoadRefused(const std::string& what, const std::string& file) {
  PlaySoundfileRes("Ping");
  OptionsMessage(what + CRLF + file);
}

}  // namespace

bool LoadGameText(std::string_view text) {
  TLoadedGame g;
  if (!ReadGameText(text, g)) return false;
  const Integer oldX = XMAX, oldY = YMAX;
  // The invariant checker reads the globals: look at the new state in place
  // and put the old one back unless it holds.
  SwapWithGame(g);
  bool good = false;
  try {
    good = CheckInvariants().empty();
  } catch (const std::exception&) {
    good = false;
  }
  if (!good) {
    SwapWithGame(g);
    return false;
  }
  Uselected = 0;
  ShowingMoves = false;
  loadedWithStatistics = g.HasStatistics;
  // A saved game is never a lost one (a finished game is not saved): the
  // loaded hero lives, and the undead must act again.
  MyGameStats.GameOver = false;
  MyGameStats.InHallOfFame = false;
  GameSeed.reset();  // no seed replays a game from its middle
  StoryLoaded();
  ForgetOldGameInWindow();
  if (XMAX != oldX || YMAX != oldY) {
    Sprites = {};  // their hexes belong to the old map
    const TPoint size = MapSurfaceSize();
    Plat().SizeSurface(size.x, size.y);
  }
  Plat().SetText("TurnDisplay", TurnLine());
  DrawMap();
  UpdateDisplay();
  return true;
}

bool LoadedGameHadStatistics() { return loadedWithStatistics; }

bool LoadGameContainer(const std::vector<std::uint8_t>& container) {
  std::vector<std::uint8_t> text;
  if (!UnpackContainer(container.data(), container.size(), text)) return false;
  return LoadGameText(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
}

bool SaveGame(const std::string& Myfilename) {
  // Its file could never be loaded as the game it is: the loader takes only
  // live games.
  if (MyGameStats.GameOver) {
    PlaySoundfileRes("Ping");
    OptionsMessage(FinishedGameNotSaved);
    return false;
  }
  std::error_code ec;
  if (!MakeDataFolder(ec)) {
    SaveRefused(ec.message(), DataFolder());
    return false;
  }
  fs::path file;
  if (!Myfilename.empty()) {
    file = fs::path(RootDir) / "Data" / Myfilename;
  } else {
    std::string chosen = Plat().SaveFileDialog(DataFolder(), SaveFilter, "Oryn");
    if (chosen.empty()) return false;
    if (!chosen.ends_with(SaveExt)) chosen += SaveExt;
    file = chosen;
  }
  if (fs::exists(file, ec) &&
      !Plat().AskYesNo("Confirm", "Are you sure you want Save over existing saved game?",
                       YesNoDefault::No))  // Return must not overwrite
    return false;
  errno = 0;
  if (SaveGameTo(file)) return true;
  // Reported like a refused load, so that no older "File Saved OK!" stands.
  const int err = errno;
  SaveRefused(err ? std::strerror(err) : "", file.string());
  return false;
}

bool SaveGameTo(const std::filesystem::path& file) {
  const std::string text = SaveGameText();
  std::vector<std::uint8_t> container;
  if (!PackContainer(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), container))
    return false;
  return WriteFileAtomically(file, container);
}

bool AutoSave() {
  // Without a working folder (start-up has not run) there is no Data folder.
  if (RootDir.empty()) {
    MMES("Autosave skipped: no working folder");
    return false;
  }
  if (MyGameStats.GameOver) return false;
  const fs::path file = fs::path(RootDir) / "Data" / AutoSaveName;
  std::error_code ec;
  if (!MakeDataFolder(ec)) {
    AutoSaveFailed(ec.message(), file);
    return false;
  }
  errno = 0;
  if (SaveGameTo(file)) return true;
  const int err = errno;
  AutoSaveFailed(err ? std::strerror(err) : "the game did not pack", file);
  return false;
}

bool LoadGame(const std::string& Myfilename) {
  // Whatever follows, a cancelled or refused load included, leaves no spell
  // armed for a selection that is gone, and no pane that shows it.
  if (Phase == CAST) UnSelectSpell();
  if (Uselected > 0) {
    UnSelectUnit();
    DashInfo(0, 0);
    UpdateDisplay();
  }
  Uselected = 0;
  std::string file;
  if (!Myfilename.empty()) {
    file = (fs::path(RootDir) / "Data" / Myfilename).string();
  } else {
    file = Plat().OpenFileDialog(DataFolder(), SaveFilter, "Oryn");
    if (file.empty()) return false;
  }
  std::error_code ec;
  if (!fs::exists(file, ec)) {
    LoadRefused("File Not Found", file);
    return false;
  }
  std::vector<std::uint8_t> bytes;
  if (!ReadSaveFile(file, bytes) || !LoadGameContainer(bytes)) {
    LoadRefused("Invalid Save Game File!", file);
    return false;
  }
  return true;
}
