// Distributions by convolution, one die at a time: a throw of n dice has at
// most 6n + 1 totals, so even a much levelled unit costs microseconds.
#include "Odds.h"

#include <algorithm>
#include <cmath>

namespace {

// Convolves one more die into dist: each total's chance is split evenly over total+1 to
// total+faces, so the vector grows by faces entries. From {1} (no bonus) a d6 gives 0 at index 0
// and 1/6 at indexes 1 to 6. Totals with no chance are skipped.
void AddDie(std::vector<double>& dist, int faces) {
  std::vector<double> next(dist.size() + static_cast<std::size_t>(faces), 0.0);
  for (std::size_t total = 0; total < dist.size(); ++total)
    if (dist[total] > 0)
      for (int f = 1; f <= faces; ++f)
        next[total + static_cast<std::size_t>(f)] += dist[total] / faces;
  dist = std::move(next);
}

}  // namespace

std::vector<double> DamageDistribution(const TDice& dice) {
  // A negative bonus is treated as 0. All the chance starts at the bonus's index, so a bonus of 2
  // begins as {0, 0, 1}, and each die then shifts and spreads it.
  std::vector<double> dist(static_cast<std::size_t>(std::max(dice.Bonus, 0)) + 1, 0.0);
  dist.back() = 1.0;
  for (int i = 0; i < dice.D6s; ++i) AddDie(dist, 6);
  for (int i = 0; i < dice.D4s; ++i) AddDie(dist, 4);
  return dist;
}

// Min starts at -1 to mean "none found yet", so the first total with any chance sets it. The last
// such total sets Max. Every total at or above Hp adds to Kill, so an Hp of 0 or less counts all
// of them.
TOdds OddsAgainst(const TDice& dice, int Hp) {
  const std::vector<double> dist = DamageDistribution(dice);
  TOdds odds;
  odds.Min = -1;
  for (std::size_t total = 0; total < dist.size(); ++total) {
    if (dist[total] <= 0) continue;
    if (odds.Min < 0) odds.Min = static_cast<int>(total);
    odds.Max = static_cast<int>(total);
    if (static_cast<int>(total) >= Hp) odds.Kill += dist[total];
  }
  // Adding many fractions can end just above 1, so the sum is capped.
  odds.Kill = std::min(odds.Kill, 1.0);
  return odds;
}

std::string DamageText(const TOdds& odds) {
  const std::string range = odds.Min == odds.Max
                                ? std::to_string(odds.Min)
                                : std::to_string(odds.Min) + "-" + std::to_string(odds.Max);
  return range + " damage";
}

std::string KillText(double chance, const std::string& verb) {
  // Sums of floating fractions land a hair off 0 and 1.
  constexpr double kSure = 1e-9;
  // Near-certain values are settled before rounding. Otherwise 0.004 rounds to 0 and shows "<1%",
  // and 0.996 rounds to 100 and shows ">99%".
  if (chance <= kSure) return verb + " 0%";
  if (chance >= 1 - kSure) return verb + " 100%";
  const long percent = std::lround(chance * 100);
  if (percent < 1) return verb + " <1%";
  if (percent > 99) return verb + " >99%";
  return verb + " " + std::to_string(percent) + "%";
}
