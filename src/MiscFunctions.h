// Dice and small utilities: the one random generator behind every chance in
// the game, the sign functions of the line-of-sight walk, zero padding.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// Seeds the one generator; start-up seeds it once from the clock.
void SeedRandom(std::uint32_t seed);
void SeedRandomFromClock();
// Uniform in 0..n-1, and 0 when n is 0.
int Random(int n);

int DRoll(int MyDice);                    // uniform 1..MyDice
int DRollBetween(int Lower, int Higher);  // uniform Lower..Higher

// Test hooks: results queued here are returned by DRoll (in order) instead of
// drawing; when RollLog is set every DRoll appends its face count to it.
extern std::deque<int> ScriptedRolls;
extern std::vector<int>* RollLog;

int Sgn(int n);
int Sgn(double n);
std::string LeftPad(int value, int length, char pad);
