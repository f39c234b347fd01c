// Game flow: messages, sound and the spell panel's visibility.
#include "Game.h"

#include "Platform.h"

void MMES(const std::string& text) { Plat().Log(text); }

void PlayerMessage(const std::string& MyMess) { Plat().SetText("Memo1", MyMess); }
void CombatMessage(const std::string& MyMess) { Plat().SetText("Memo1", MyMess); }
void OptionsMessage(const std::string& MyMess) { Plat().SetText("OptMemo", MyMess); }

void PlaySoundfileRes(const std::string& MySound) {
  if (Plat().IsChecked("CBSound")) Plat().PlaySound(MySound);
}

void BuildSpellPanel() { Plat().SetVisible("PanSpell", true); }
void HideSpellPanel() { Plat().SetVisible("PanSpell", false); }
