// Wall time of one undead turn in the real window with many undead striking
// the player's lines: watched in full, and skipped with Space after its first
// second. Both start from the same seeded game; the program also says whether
// they end in the same game (the saved-game text of each).
//   QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1200x24" build-bench/bench/skip_turn_wall
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <string>

#include "Game.h"
#include "HexMap.h"
#include "Main.h"
#include "MapView.h"
#include "MiscFunctions.h"
#include "SaveGame.h"
#include "TForm1.h"
#include "UTroops.h"
#include "UnitTypes.h"

namespace {

constexpr int kSeed = 3;
constexpr int kMaxStrikers = 40;

// A new game with skeletons put on free hexes next to the player's units.
int SetUpBesiegedGame() {
  SeedRandom(kSeed);
  NewGame();
  int placed = 0;
  for (int u = 1; u <= MaxUnit && placed < kMaxStrikers; ++u) {
    if (!Troops[u].Active || !Troops[u].Player) continue;
    const TMHEX around = GetMHEX(XYtoHexNum(Troops[u].x, Troops[u].y));
    for (int i = 1; i <= 6 && placed < kMaxStrikers; ++i) {
      const THexNum h = around[i];
      if (h.x == 0 || UnumInHex(h.x, h.y) != 0 || BuildingInHex(h.x, h.y) != 0) continue;
      if (TERR(MAP[h.x][h.y]) == tcMountains) continue;
      AddTroop(h.x, h.y, utSkeletons, "Skels");
      ++placed;
    }
  }
  DrawMap();
  return placed;
}

// Plays End Turn; with `skipAfterMs` of 0 or more, presses Space at the first
// event pump after that many milliseconds. Returns the turn's wall time.
qint64 PlayTurn(TForm1& form, qint64 skipAfterMs) {
  QElapsedTimer clock;
  bool pressed = false;
  form.Platform().onPumpStart = [&] {
    if (pressed || skipAfterMs < 0 || clock.elapsed() < skipAfterMs) return;
    pressed = true;
    QCoreApplication::postEvent(&form,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
  };
  clock.start();
  form.BtnEndTurn->click();
  const qint64 ms = clock.elapsed();
  form.Platform().onPumpStart = nullptr;
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  TForm1 form;
  form.StartUp();
  form.Timer2->stop();  // no edge scrolling from wherever the pointer sits
  form.show();
  QCoreApplication::processEvents();

  const int strikers = SetUpBesiegedGame();
  const qint64 full = PlayTurn(form, -1);
  const std::string fullEnd = SaveGameText();

  SetUpBesiegedGame();
  const qint64 skipped = PlayTurn(form, 1000);
  const std::string skippedEnd = SaveGameText();

  std::printf("undead placed next to the player's units: %d\n", strikers);
  std::printf("turn watched in full: %lld ms\n", static_cast<long long>(full));
  std::printf("turn skipped after 1 s: %lld ms\n", static_cast<long long>(skipped));
  std::printf("same game at the end: %s\n", fullEnd == skippedEnd ? "yes" : "NO");
  return fullEnd == skippedEnd ? 0 : 1;
}
