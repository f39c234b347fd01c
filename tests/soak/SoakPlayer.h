// A headless player that plays whole games through the handlers a person
// uses (presses on the map, the unit buttons, the spell buttons, End Turn,
// the production panel), picking among the orders open to a player with its own seeded
// generator, and checks the game's invariants after every handler.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Main.h"

struct SoakOptions {
  std::uint32_t seed = 1;  // seeds the game's dice and the player's choices
  int maxTurns = 40;       // stop after this many End Turns, over every game played
  // A lost game stops: the player tries it behind the game-over dialog, then
  // presses the dialog's New Game and spends the rest of the turns in a fresh
  // game; or, with this, the run ends at the first loss.
  bool stopAtLoss = false;
  // Percent chance that a pump of the event queue runs one of the player's
  // presses or a timer tick, as a busy window would.
  int pumpPressPercent = 3;
  // The careful player of Bot.h gives the orders instead of random presses.
  bool bot = false;
  // The difficulty of every game the player starts.
  Difficulty difficulty = Difficulty::Normal;
};

struct SoakResult {
  std::uint32_t seed = 0;
  int turnsPlayed = 0;    // End Turns completed
  int finalTurn = 0;      // TurnNumber at the end
  int endTurn = 0;        // TurnNumber when the first game was lost, 0 if none was
  int lostOnTurn = 0;     // the turn whose orders or End Turn lost the game, 0 if none
  int victoryPoints = 0;  // at the loss, or at the turn limit
  std::string ending;     // the first game-over reason, or "turn limit"
  int gamesLost = 0;      // games lost, one "turn: reason" each below
  std::vector<std::string> losses;
  int handlers = 0;  // handler calls, top level and inside pumps
  int pumpedHandlers = 0;
  int moves = 0, attacks = 0, casts = 0, unitsBought = 0, productionPhases = 0;
  int undos = 0;         // moves taken back with Undo
  int undosChecked = 0;  // of them, right after the move, compared with the state before it
  int invariantBreaks = 0;
  int rangeErrors = 0;              // failed run-time checks (RangeError)
  int otherErrors = 0;              // any other exception out of a handler
  std::vector<std::string> faults;  // the first few breaks and errors, with where they happened
  long rssAt100Kb = -1, peakAt100Kb = -1;  // resident and peak resident memory at turn 100
  long rssEndKb = -1, peakEndKb = -1;
};

// Plays games from a new game until the turn limit, each lost one replaced by
// a new game from the game-over dialog. Installs its own test platform and
// leaves the null one installed afterwards.
SoakResult PlaySoakGame(const SoakOptions& options);

// Resident and peak resident memory of this process in kB (-1 when unknown).
long ResidentKb();
long PeakResidentKb();
