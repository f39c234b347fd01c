// The three difficulties of a new game. Easy and Hard change only numbers the
// scenario record holds (and saves), and on Easy the undead start away from
// the hero; Normal is the scenario as it always was.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "Main.h"

struct TDifficultyPreset {
  Difficulty Level;
  const char* Name;  // "Easy", "Normal", "Hard"
  // The scenario's numbers.
  int StartGold;
  int SkelsPTurn, ZombsPTurn;  // undead arriving every turn
  int StartCav;                // the player's cavalry at the start
  int StartSkel, StartZomb;    // undead on the map at the start, less one of each
  // No undead starts within this many hexes of the hero (0: anywhere).
  int UndeadClearOfHero;
};

// Easy, Normal and Hard, in that order; the help lists them.
const std::array<TDifficultyPreset, 3>& DifficultyPresets();
const TDifficultyPreset& PresetOf(Difficulty d);

// Puts the difficulty's numbers into the scenario record.
void ApplyDifficulty(TScenario& s, Difficulty d);
// The difficulty whose numbers the scenario holds; none for other numbers.
std::optional<Difficulty> DifficultyOfScenario(const TScenario& s);
// "Easy", "Normal" or "Hard" in any letter case.
std::optional<Difficulty> ParseDifficulty(std::string_view name);
const char* DifficultyName(Difficulty d);
