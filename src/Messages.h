// The developer log, the message panes and sound requests: what every module
// may report without depending on any other part of the game.
#pragma once

#include <string>

// Line break of every multi-line text the game writes.
inline const std::string CRLF = "\r\n";

void MMES(const std::string& text);  // diagnostic sink: never shown to the player
void PlayerMessage(const std::string& MyMess);
void CombatMessage(const std::string& MyMess);
void OptionsMessage(const std::string& MyMess);
void PlaySoundfileRes(const std::string& MySound);
