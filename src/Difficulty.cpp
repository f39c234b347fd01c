/*
 * Keeps the three difficulty presets in one table and maps between a level, its name and a
 * scenario's numbers. ApplyDifficulty writes six of a preset's fields into the scenario, and
 * DifficultyOfScenario matches those same six back, so UndeadClearOfHero is neither written nor
 * compared.
 */
#include "Difficulty.h"

#include <algorithm>
#include <cctype>

namespace {

// Normal's values (10 gold, 6 and 3 per turn, 3 cavalry, 10 and 0 at start) equal LoadScenario's,
// so a fresh scenario reads back as Normal.
constexpr std::array<TDifficultyPreset, 3> kPresets = {{
    {Difficulty::Easy, "Easy", 60, 3, 1, 4, 6, 0, 3},
    {Difficulty::Normal, "Normal", 10, 6, 3, 3, 10, 0, 0},
    {Difficulty::Hard, "Hard", 0, 10, 5, 0, 20, 6, 0},
}};

}  // namespace

const std::array<TDifficultyPreset, 3>& DifficultyPresets() { return kPresets; }

const TDifficultyPreset& PresetOf(Difficulty d) {
  for (const TDifficultyPreset& p : kPresets)
    if (p.Level == d) return p;
  // A level missing from the table falls back to Normal, at index 1.
  return kPresets[1];
}

void ApplyDifficulty(TScenario& s, Difficulty d) {
  const TDifficultyPreset& p = PresetOf(d);
  s.StartGold = p.StartGold;
  s.SkelsPTurn = p.SkelsPTurn;
  s.ZombsPTurn = p.ZombsPTurn;
  s.StartCav = p.StartCav;
  s.StartSkel = p.StartSkel;
  s.StartZomb = p.StartZomb;
}

std::optional<Difficulty> DifficultyOfScenario(const TScenario& s) {
  for (const TDifficultyPreset& p : kPresets)
    if (s.StartGold == p.StartGold && s.SkelsPTurn == p.SkelsPTurn &&
        s.ZombsPTurn == p.ZombsPTurn && s.StartCav == p.StartCav && s.StartSkel == p.StartSkel &&
        s.StartZomb == p.StartZomb)
      return p.Level;
  return std::nullopt;
}

std::optional<Difficulty> ParseDifficulty(std::string_view name) {
  for (const TDifficultyPreset& p : kPresets) {
    const std::string_view n = p.Name;
    // Sizes are compared first so std::equal never reads past the end of name; the unsigned char
    // cast keeps tolower defined for negative chars.
    if (n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) ==
                 std::tolower(static_cast<unsigned char>(b));
        }))
      return p.Level;
  }
  return std::nullopt;
}

const char* DifficultyName(Difficulty d) { return PresetOf(d).Name; }
