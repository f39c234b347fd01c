// Saving and loading games, the commands behind the options dialog and the
// autosave: the text (SaveText) in the compressed container, on disk through
// SaveFile; a loaded game replaces the current one only when all of it is good.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "SaveFile.h"
#include "SaveText.h"

// The extension of saved games, compared case-sensitively.
inline const std::string SaveExt = ".Oryn";
// The filter of the file dialogs.
inline const std::string SaveFilter = "Oryn Saved Games| *.Oryn";

// Saves the current game. A game that has ended is refused in the options
// dialog with "Ping". A non-empty name is a file in RootDir's Data
// folder; the empty text lets the player choose in a save dialog. An
// existing file is replaced only when the player agrees and only once the
// new one is complete on disk. A failed write is reported in the options
// dialog with "Ping"; a dialog closed or a No to the question is not. True
// when the game has been saved.
bool SaveGame(const std::string& Myfilename);

// Save's answer to a game that has ended.
inline const std::string FinishedGameNotSaved = "Game Over: a finished game cannot be saved!";

// Writes the current game to a file through the same atomic write, asking
// nothing: the old file stays whole until the new one is complete.
bool SaveGameTo(const std::filesystem::path& file);

// The autosave's file in the Data folder.
inline const std::string AutoSaveName = "autosave.Oryn";
// Saves a game in progress to the autosave file without a question. A
// failure is told in the message pane ("Autosave failed: reason") and the
// developer log; a success says nothing. True when saved.
bool AutoSave();

// Loads a saved game, chosen as for SaveGame. Clears the selection first,
// whatever happens. A missing file or one that is not a good saved game is
// reported in the options dialog with "Ping", and the game stays as it was.
// True when a game has been loaded.
bool LoadGame(const std::string& Myfilename);

// Replaces the game by the one in a saved-game text when the whole text is
// well formed and the state it describes keeps every invariant; otherwise
// changes nothing and returns false.
bool LoadGameText(std::string_view text);

// Whether the last game loaded came with its statistics (victory points,
// units killed, undead slain); a file without them starts those at 0.
bool LoadedGameHadStatistics();

// The same for a whole container held in memory.
bool LoadGameContainer(const std::vector<std::uint8_t>& container);
