// The developer log, the message panes and sound requests.
#include "Messages.h"

#include "MessageLog.h"
#include "Platform.h"

void MMES(const std::string& text) { Plat().Log(text); }

// The pane keeps only the last message; the log keeps them all.
void PlayerMessage(const std::string& MyMess) {
  Plat().SetText("Memo1", MyMess);
  LogMessage(MyMess);
}
void CombatMessage(const std::string& MyMess) {
  Plat().SetText("Memo1", MyMess);
  LogMessage(MyMess);
}
void OptionsMessage(const std::string& MyMess) { Plat().SetText("OptMemo", MyMess); }

// The switch is read at every request, so unticking it silences the next sound.
void PlaySoundfileRes(const std::string& MySound) {
  if (Plat().IsChecked("CBSound")) Plat().PlaySound(MySound);
}
