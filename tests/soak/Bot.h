// A player bot that plays as a careful person would: it keeps the hero out of
// reach of the undead, strikes where the odds favour it, sends wounded units
// home to heal, holds the towns and shrines, buys and places units and casts
// the spells that pay. It sees the game as a person does and acts only
// through the window's handlers, which the soak player lends it.
#pragma once

#include <string>

#include "Platform.h"

// What the soak player lends the bot: its eyes on the window's controls and
// its hands on the map and the buttons (each handler run as the window does,
// the invariants checked after it).
class BotHands {
 public:
  virtual bool Shown(const std::string& control) const = 0;
  virtual void Press(MouseButton b, int x, int y, const char* what) = 0;
  virtual void Button(const std::string& what, void (*handler)()) = 0;
  virtual void PressSpell(int n) = 0;  // the spell button of slot n

 protected:
  ~BotHands() = default;
};

// Where a press on hex (x, y) lands on the map picture: above the middle
// row, which an even column shares with its neighbours.
TPoint PressPoint(int x, int y);

struct BotCounts {
  int moves = 0, attacks = 0, casts = 0, unitsBought = 0;
};

class Bot {
 public:
  explicit Bot(BotHands& hands) : hands_(hands) {}

  // The orders of one turn, up to End Turn, which the caller presses.
  void PlayTurn();
  // Buys and places what the gold affords in the vacant towns, then ends the
  // production phase.
  void ProductionPhase();

  BotCounts counts;

 private:
  bool Select(int u);
  bool MoveTo(int u, int x, int y);
  bool Cast(int spell, int x, int y);

  void HealWounded();
  void Strike();
  void HeroToSafety();
  void SpendMana(bool keepTeleport);
  bool BoltOrRain(bool keepTeleport);
  void SummonGuard();
  void MoveFreeUnits();
  void MakeRoomForRecruits();

  BotHands& hands_;
};
