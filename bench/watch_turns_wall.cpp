// Wall time of the undead's turns 1 to 8 of the game of seed 42 in the real,
// maximised window, for each way of watching them: every step, the attacks
// only, nothing. The player gives no orders; the production phase is closed
// at once. Also says whether the three end in the same game (the saved-game
// text of each).
//   QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1200x24" build-bench/bench/watch_turns_wall
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "Game.h"
#include "Main.h"
#include "MiscFunctions.h"
#include "SaveGame.h"
#include "TForm1.h"

namespace {

constexpr std::uint32_t kSeed = 42;
constexpr int kTurns = 8;

struct Mode {
  Watch watch;
  const char* name;
};
constexpr Mode kModes[] = {
    {Watch::EveryStep, "every step"},
    {Watch::AttacksOnly, "attacks only"},
    {Watch::Nothing, "none"},
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  TForm1 form;
  form.StartUp({kSeed, {}});
  form.Timer2->stop();  // no edge scrolling from wherever the pointer sits
  form.ShowAtStart();
  QCoreApplication::processEvents();

  std::vector<std::string> ends;
  for (const Mode& m : kModes) {
    SeedRandom(kSeed);
    NewGame();
    WatchUndead = m.watch;
    QCoreApplication::processEvents();
    std::printf("%-13s", m.name);
    qint64 total = 0;
    for (int t = 1; t <= kTurns && !MyGameStats.GameOver; ++t) {
      if (Phase == PROD) Button1Click();
      QElapsedTimer clock;
      clock.start();
      form.BtnEndTurn->click();
      const qint64 ms = clock.elapsed();
      total += ms;
      std::printf(" %6lld", static_cast<long long>(ms));
    }
    std::printf("  total %lld ms\n", static_cast<long long>(total));
    ends.push_back(SaveGameText());
  }
  const bool same = ends[0] == ends[1] && ends[0] == ends[2];
  std::printf("same game at the end: %s\n", same ? "yes" : "NO");
  return same ? 0 : 1;
}
