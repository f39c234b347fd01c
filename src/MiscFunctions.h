// Dice and small utilities: the one random generator behind every chance in
// the game, the one sign function (the line-of-sight walk), zero padding.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Odds.h"

// Seeds the one generator; start-up seeds it once from the clock.
void SeedRandom(std::uint32_t seed);
// Returns the seed it drew from the clock.
std::uint32_t SeedRandomFromClock();
// A seed for a new game drawn from the generator itself: a run started from
// one seed stays one run, new games included.
std::uint32_t DrawSeed();
// Uniform in 0..n-1, and 0 when n is 0.
int Random(int n);

int DRoll(int MyDice);  // uniform 1..MyDice
// Throws the dice: the six-sided ones first, then the four-sided, plus the bonus.
int RollDice(const TDice& dice);
int DRollBetween(int Lower, int Higher);  // uniform Lower..Higher

// ---- Test hooks ----------------------------------------------------------------
// Thrown by DRoll when a test's dice script has no result left.
class DiceScriptExhausted : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Results that DRoll returns, in order, instead of drawing. Once a test has
// put results in, the script holds until clear(): a roll asked of a used-up
// script throws DiceScriptExhausted naming the script, so a script too short
// for a retry loop fails the test at once instead of letting it spin, and a
// scripted test never goes on by chance.
class DiceScript {
 public:
  DiceScript& operator=(std::initializer_list<int> rolls);
  template <typename It>
  void assign(It first, It last) {
    clear();
    for (; first != last; ++first) push_back(*first);
  }
  void push_back(int roll);
  int& operator[](std::size_t i) { return rolls_.at(i); }
  bool empty() const { return rolls_.empty(); }
  std::size_t size() const { return rolls_.size(); }
  // Ends the script: DRoll draws again.
  void clear();
  // The name the exhaustion message gives (the test fixture sets the test's).
  void SetName(std::string name) { name_ = std::move(name); }
  // The next scripted result for a roll of `faces`, or nothing when no script
  // is set; throws when the script is used up.
  std::optional<int> Next(int faces);

 private:
  std::deque<int> rolls_;
  std::string name_;
  bool active_ = false;
  int used_ = 0;
};
extern DiceScript ScriptedRolls;
// When set, every DRoll appends its face count to it.
extern std::vector<int>* RollLog;

// -1, 0 or 1 by the sign of n, for any number type.
template <typename T>
constexpr int Sgn(T n) {
  return (n > T{0}) - (n < T{0});
}
std::string LeftPad(int value, int length, char pad);
