// The long soak run: many seeds, each game to its end or the turn limit,
// with one line per game and a summary; exits non-zero on any invariant
// break or failed check. See the README for the command.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "SoakPlayer.h"

namespace {

void Usage() {
  std::fprintf(stderr,
               "usage: soak [--seeds N] [--first-seed S] [--turns T] [--pump-percent P]\n"
               "            [--new-games] [--bot] [--stop-at-loss]\n"
               "  plays N games (seeds S..S+N-1) of at most T turns each; a lost game is\n"
               "  played on behind the game-over dialog, or with --new-games replaced by a\n"
               "  new game from the dialog; --stop-at-loss ends each seed's game at its loss.\n"
               "  --bot: the careful player of tests/soak/Bot.h gives the orders\n");
}

}  // namespace

int main(int argc, char** argv) {
  int seeds = 20, turns = 1000, pumpPercent = 3;
  unsigned firstSeed = 1;
  bool newGames = false, bot = false, stopAtLoss = false;
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (!std::strcmp(argv[i], "--seeds") && hasValue) {
      seeds = std::atoi(argv[++i]);
    } else if (!std::strcmp(argv[i], "--first-seed") && hasValue) {
      firstSeed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
    } else if (!std::strcmp(argv[i], "--turns") && hasValue) {
      turns = std::atoi(argv[++i]);
    } else if (!std::strcmp(argv[i], "--new-games")) {
      newGames = true;
    } else if (!std::strcmp(argv[i], "--bot")) {
      bot = true;
    } else if (!std::strcmp(argv[i], "--stop-at-loss")) {
      stopAtLoss = true;
    } else if (!std::strcmp(argv[i], "--pump-percent") && hasValue) {
      pumpPercent = std::atoi(argv[++i]);
    } else {
      Usage();
      return 2;
    }
  }
  std::printf("%-6s %6s %6s %8s %7s %6s %6s %7s %7s %7s %7s  %s\n", "seed", "turns", "final",
              "handlers", "in-pump", "breaks", "checks", "rss@100", "pk@100", "rss-end", "pk-end",
              "lost at turn: reason");
  long breaks = 0, checks = 0, others = 0, totalTurns = 0;
  for (int n = 0; n < seeds; ++n) {
    SoakOptions o;
    o.seed = firstSeed + static_cast<unsigned>(n);
    o.maxTurns = turns;
    o.pumpPressPercent = pumpPercent;
    o.newGameAfterLoss = newGames;
    o.bot = bot;
    if (stopAtLoss) o.turnsAfterGameOver = 0;
    const SoakResult r = PlaySoakGame(o);
    std::printf("%-6u %6d %6d %8d %7d %6d %6d %7ld %7ld %7ld %7ld  %d: %s (vp %d)\n", r.seed,
                r.turnsPlayed, r.finalTurn, r.handlers, r.pumpedHandlers, r.invariantBreaks,
                r.rangeErrors, r.rssAt100Kb, r.peakAt100Kb, r.rssEndKb, r.peakEndKb, r.lostOnTurn,
                r.ending.c_str(), r.victoryPoints);
    std::printf("       moves %d, attacks %d, casts %d, production phases %d, units bought %d\n",
                r.moves, r.attacks, r.casts, r.productionPhases, r.unitsBought);
    if (newGames) {
      std::printf("       %d games lost, at turn:", r.gamesLost);
      for (const std::string& l : r.losses) std::printf(" [%s]", l.c_str());
      std::printf("\n");
    }
    for (const std::string& f : r.faults) std::printf("       FAULT %s\n", f.c_str());
    std::fflush(stdout);
    breaks += r.invariantBreaks;
    checks += r.rangeErrors;
    others += r.otherErrors;
    totalTurns += r.turnsPlayed;
  }
  std::printf(
      "games %d, turns %ld, invariant breaks %ld, failed checks (RangeError) %ld, "
      "other errors %ld, peak resident %ld kB\n",
      seeds, totalTurns, breaks, checks, others, PeakResidentKb());
  return breaks == 0 && checks == 0 && others == 0 ? 0 : 1;
}
