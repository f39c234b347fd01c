// Dice and small utilities. All chance goes through DRoll so that a seed or a
// script replays a game exactly.
#include "MiscFunctions.h"

#include <chrono>
#include <random>

namespace {
// Seeded with 1, so draws repeat from start-up until a reseed.
std::mt19937 gGen{1};
}

DiceScript ScriptedRolls;
std::vector<int>* RollLog = nullptr;

DiceScript& DiceScript::operator=(std::initializer_list<int> rolls) {
  assign(rolls.begin(), rolls.end());
  return *this;
}

void DiceScript::push_back(int roll) {
  rolls_.push_back(roll);
  active_ = true;
}

void DiceScript::clear() {
  rolls_.clear();
  active_ = false;
  used_ = 0;
}

std::optional<int> DiceScript::Next(int faces) {
  if (!active_) return std::nullopt;
  // used_ counts the rolls already taken, so a script of 3 asked a fourth time reports roll 4 of a
  // script of 3.
  if (rolls_.empty())
    throw DiceScriptExhausted("dice script '" + name_ + "' is used up: DRoll(" +
                              std::to_string(faces) + ") asked for roll " +
                              std::to_string(used_ + 1) + " of a script of " +
                              std::to_string(used_));
  // A scripted result is returned as given, without checking it against faces.
  const int r = rolls_.front();
  rolls_.pop_front();
  ++used_;
  return r;
}

void SeedRandom(std::uint32_t seed) { gGen.seed(seed); }

std::uint32_t DrawSeed() { return static_cast<std::uint32_t>(gGen()); }

std::uint32_t SeedRandomFromClock() {
  auto now = std::chrono::steady_clock::now().time_since_epoch().count() ^
             std::chrono::system_clock::now().time_since_epoch().count();
  // Folds the 64-bit count into 32 bits by mixing the high half into the low.
  const auto seed = static_cast<std::uint32_t>(now ^ (now >> 32));
  gGen.seed(seed);
  return seed;
}

int Random(int n) {
  if (n <= 0) return 0;
  // Multiply-shift keeps one draw per call and is unbiased enough for dice.
  std::uint64_t r = gGen();
  // gGen yields 32-bit values, so the product shifted right by 32 falls in 0..n-1; for example, r
  // = 2^31 with n = 6 gives 3.
  return static_cast<int>((r * static_cast<std::uint64_t>(n)) >> 32);
}

int DRoll(int MyDice) {
  if (RollLog) RollLog->push_back(MyDice);
  if (const std::optional<int> r = ScriptedRolls.Next(MyDice)) return *r;
  return Random(MyDice) + 1;
}

int RollDice(const TDice& dice) {
  int sum = dice.Bonus;
  for (int i = 0; i < dice.D6s; ++i) sum += DRoll(6);
  for (int i = 0; i < dice.D4s; ++i) sum += DRoll(4);
  return sum;
}

// DRollBetween(3, 5) rolls DRoll(3) and adds 2, giving 3 to 5.
int DRollBetween(int Lower, int Higher) { return DRoll(Higher - Lower + 1) + Lower - 1; }

std::string LeftPad(int value, int length, char pad) {
  if (length <= 0) return {};
  std::string s(static_cast<std::size_t>(length), pad);
  s += std::to_string(value);
  // Keeps the last `length` characters: LeftPad(7, 2, '0') builds "007" and returns "07".
  return s.substr(s.size() - static_cast<std::size_t>(length));
}
