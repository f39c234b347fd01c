// Saved games on disk: a whole file replaced atomically, a whole file read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

// Writes bytes to a fresh file in the target's folder, forces it to disk and
// renames it over the target. On any failure the target is as it was, no
// fresh file is left and errno tells the failed step's reason.
bool WriteFileAtomically(const std::filesystem::path& target,
                         const std::vector<std::uint8_t>& bytes);

// A save is written to ".NAME.saving-XXXXXX" (six letters or digits) beside
// the file NAME and renamed over it. A killed save leaves that scratch file:
// these remove the ones of the save NAME, or of any save when it is empty,
// and never any other file. A scratch file another game is writing this very
// moment would go too; that game's save then fails whole and says so.
inline constexpr std::size_t kScratchTail = 6;
bool IsScratchName(std::string_view name, std::string_view saveName);
void RemoveStaleScratchFiles(const std::filesystem::path& folder, std::string_view saveName);

// Reads a whole regular file no larger than the biggest container there can
// be (a pipe or device is refused without waiting). False on any failure.
bool ReadSaveFile(const std::filesystem::path& file, std::vector<std::uint8_t>& out);

// Test seam: when set, called before each step of writing a saved game to
// disk ("create", "write", "flush", "rename"); false makes that step fail as
// a full disk or a refused rename would.
extern std::function<bool(std::string_view step)> SaveStepHook;
