// A headless player that plays whole games through the handlers a person
// uses (presses on the map, the unit buttons, the spell buttons, End Turn,
// the production panel), picking among the orders open to a player with its own seeded
// generator, and checks the game's invariants after every handler.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SoakOptions {
  std::uint32_t seed = 1;  // seeds the game's dice and the player's choices
  int maxTurns = 40;       // stop after this many End Turns
  // The window stays usable behind the game-over dialog: the player goes on
  // giving orders and ending turns up to the turn limit (-1), or for this many
  // End Turns after the game's end.
  int turnsAfterGameOver = -1;
  // Instead: press the dialog's New Game at once and play on in a fresh game,
  // so the turn limit is spent in live games.
  bool newGameAfterLoss = false;
  // Percent chance that a pump of the event queue runs one of the player's
  // presses or a timer tick, as a busy window would.
  int pumpPressPercent = 3;
  // The careful player of Bot.h gives the orders instead of random presses.
  bool bot = false;
};

struct SoakResult {
  std::uint32_t seed = 0;
  int turnsPlayed = 0;    // End Turns completed
  int finalTurn = 0;      // TurnNumber at the end
  int endTurn = 0;        // TurnNumber when the game was lost, 0 if it was not
  int lostOnTurn = 0;     // the turn whose orders or End Turn lost the game, 0 if none
  int victoryPoints = 0;  // at the loss, or at the turn limit
  std::string ending;     // the first game-over reason, or "turn limit"
  int gamesLost = 0;      // with newGameAfterLoss: games lost, one reason each below
  std::vector<std::string> losses;
  int handlers = 0;  // handler calls, top level and inside pumps
  int pumpedHandlers = 0;
  int moves = 0, attacks = 0, casts = 0, unitsBought = 0, productionPhases = 0;
  int invariantBreaks = 0;
  int rangeErrors = 0;              // failed run-time checks (RangeError)
  int otherErrors = 0;              // any other exception out of a handler
  std::vector<std::string> faults;  // the first few breaks and errors, with where they happened
  long rssAt100Kb = -1, peakAt100Kb = -1;  // resident and peak resident memory at turn 100
  long rssEndKb = -1, peakEndKb = -1;
};

// Plays one game from a new game to its end or the turn limit. Installs its
// own test platform and leaves the null one installed afterwards.
SoakResult PlaySoakGame(const SoakOptions& options);

// Resident and peak resident memory of this process in kB (-1 when unknown).
long ResidentKb();
long PeakResidentKb();
