// Exact odds of a blow or a spell, from the dice alone: what the hover line
// previews before the player presses. Draws nothing from the game's dice.
#pragma once

#include <string>
#include <vector>

// A throw: that many six-sided and four-sided dice, plus a bonus.
struct TDice {
  int D6s = 0;
  int D4s = 0;
  int Bonus = 0;
};

// The chance of each total of the throw, indexed by the total.
std::vector<double> DamageDistribution(const TDice& dice);

struct TOdds {
  int Min = 0, Max = 0;  // the least and the most damage
  double Kill = 0;       // the chance the damage reaches the hit points
};
TOdds OddsAgainst(const TDice& dice, int Hp);

// "3-18 damage", or "4 damage" for a throw that cannot vary.
std::string DamageText(const TOdds& odds);
// "kills 38%": rounded, but never 0% or 100% for what may yet happen.
std::string KillText(double chance, const std::string& verb = "kills");
