// Game flow: new game, messages and sound, the spell panel. The turn cycle,
// orders, production and saving join this module as they are built.
#pragma once

#include <string>

#include "Main.h"

// Line break of every multi-line text the game writes.
inline const std::string CRLF = "\r\n";

// ---- Messages and sound ----------------------------------------------------
void MMES(const std::string& text);  // diagnostic sink: never shown to the player
void PlayerMessage(const std::string& MyMess);
void CombatMessage(const std::string& MyMess);
void OptionsMessage(const std::string& MyMess);
void PlaySoundfileRes(const std::string& MySound);
void DashInfo(int x, int y);
void PlayHitSound(int UType, bool Player, bool DeathRattle, bool Hitting, int Un);

// ---- New game and game end -------------------------------------------------
void LoadScenario(const std::string& name);
void NewGame();
// The turn line "Turn N        Gold:G" of the turn display.
std::string TurnLine();
// Shows the game-over dialog with the reason and the game's statistics.
void GameOver1();

// ---- Spell panel -----------------------------------------------------------
void BuildSpellPanel();
void HideSpellPanel();

// ---- Player orders on the map ----------------------------------------------
// A left press in the MOVE phase: select, deselect, or move the selected unit
// to a marked empty hex.
void MapLeftClickMove(int x, int y);
// A right press in the MOVE phase: the selected unit attacks the undead there.
void MapRightClickMove(int x, int y);
// A double click in the MOVE phase: the player's unit on the hex ends its moves.
void MapDblClickMove(int x, int y);
