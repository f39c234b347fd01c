// What happened: every message the game writes, kept with its turn for the
// log window while the program runs (never saved), and the one-line account
// of the player's losses in the undead's turn.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

struct TLogEntry {
  int Turn = 0;
  bool EndOfTurn = false;  // written during End Turn's cycle, mostly the undead's doing
  std::string Text;        // as the game wrote it, lines split by CR LF
};

// Keeps a non-empty message with the current turn; the oldest go beyond
// MessageLogLimit entries, so a game of thousands of turns stays small.
void LogMessage(const std::string& text);
void LogMessage(const std::string& text, int Turn, bool EndOfTurn);
constexpr std::size_t MessageLogLimit = 5000;
const std::deque<TLogEntry>& MessageLog();
void ClearMessageLog();
// Called after every entry kept (the log window follows the log).
extern std::function<void(const TLogEntry&)> OnMessageLogged;

// The player's units and buildings as they stand: slot and hit points of
// every living unit and every standing building.
struct TPlayerSide {
  std::vector<std::pair<int, int>> Units;
  std::vector<std::pair<int, int>> Buildings;
};
TPlayerSide PlayerSideNow();

struct TTurnLosses {
  int UnitsLost = 0;
  int DamageTaken = 0;  // hit points the player's units lost, the dead ones' too
  int BuildingsLost = 0;
  int BuildingDamage = 0;
};
// Adds what the units of `before` lost by `after`.
void CountUnitLosses(const TPlayerSide& before, const TPlayerSide& after, TTurnLosses& losses);
// Adds what the buildings of `before` lost by `after`.
void CountBuildingLosses(const TPlayerSide& before, const TPlayerSide& after, TTurnLosses& losses);
// "This turn: 2 units lost, 14 damage taken", and the buildings' part when any.
std::string TurnSummary(const TTurnLosses& losses);
