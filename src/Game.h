// Game flow: new game, messages and sound, the spell panel. The turn cycle,
// orders, production and saving join this module as they are built.
#pragma once

#include <string>

#include "Main.h"

// ---- Messages and sound ----------------------------------------------------
void MMES(const std::string& text);  // diagnostic sink: never shown to the player
void PlayerMessage(const std::string& MyMess);
void CombatMessage(const std::string& MyMess);
void OptionsMessage(const std::string& MyMess);
void PlaySoundfileRes(const std::string& MySound);

// ---- Spell panel -----------------------------------------------------------
void BuildSpellPanel();
void HideSpellPanel();
