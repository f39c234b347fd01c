// The help window's content, made from the game's own tables and rules so
// that it cannot say other than the game does.
#pragma once

#include <string>
#include <vector>

#include "Odds.h"

struct THelpTable {
  std::vector<std::string> Header;
  std::vector<std::vector<std::string>> Rows;
};

struct THelpSection {
  std::string Title;
  std::vector<std::string> Paragraphs;  // before the table
  THelpTable Table;
  std::vector<std::string> Notes;  // after it
};

// A key of the window and what it does, as the window binds it.
struct THelpKey {
  std::string Key;
  std::string Does;
};

// Controls, Units, Terrain, Buildings, Spells and Difficulty, in that order.
std::vector<THelpSection> HelpSections(const std::vector<THelpKey>& keys);
// The sections as one HTML page, each a heading with an anchor of its title.
std::string HelpHtml(const std::vector<THelpSection>& sections);
// "3d6", "d4+1", "2d4+3" or "none".
std::string DiceText(const TDice& dice);
