// The long soak run: many seeds, each game to its end or the turn limit,
// with one line per game and a summary; exits non-zero on any invariant
// break or failed check. See the README for the command.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "Difficulty.h"
#include "SoakPlayer.h"

namespace {

// Writes to stderr so the table on stdout stays clean; main returns 2 after it, apart from the 0
// or 1 of a finished run.
void Usage() {
  std::fprintf(stderr,
               "usage: soak [--seeds N] [--first-seed S] [--turns T] [--pump-percent P]\n"
               "            [--bot] [--stop-at-loss] [--difficulty Easy|Normal|Hard]\n"
               "  plays N seeds (S..S+N-1) of T turns each; a lost game stops, and is\n"
               "  replaced by a new game from the game-over dialog; --stop-at-loss ends\n"
               "  each seed's run at its first loss.\n"
               "  --bot: the careful player of tests/soak/Bot.h gives the orders;\n"
               "  --difficulty: of every game started (default Normal)\n");
}

}  // namespace

int main(int argc, char** argv) {
  // Defaults when no flag is given: seeds 1 to 20, each played for 1000 End Turns, with a 3
  // percent chance of a press inside each event pump.
  int seeds = 20, turns = 1000, pumpPercent = 3;
  unsigned firstSeed = 1;
  bool bot = false, stopAtLoss = false;
  Difficulty difficulty = Difficulty::Normal;
  for (int i = 1; i < argc; ++i) {
    // A flag that needs a value but comes last in argv has none, so it falls through to Usage.
    const bool hasValue = i + 1 < argc;
    if (!std::strcmp(argv[i], "--seeds") && hasValue) {
      seeds = std::atoi(argv[++i]);
    } else if (!std::strcmp(argv[i], "--first-seed") && hasValue) {
      firstSeed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
    } else if (!std::strcmp(argv[i], "--turns") && hasValue) {
      turns = std::atoi(argv[++i]);
    } else if (!std::strcmp(argv[i], "--bot")) {
      bot = true;
    } else if (!std::strcmp(argv[i], "--stop-at-loss")) {
      stopAtLoss = true;
    } else if (!std::strcmp(argv[i], "--difficulty") && hasValue && ParseDifficulty(argv[i + 1])) {
      difficulty = *ParseDifficulty(argv[++i]);
    } else if (!std::strcmp(argv[i], "--pump-percent") && hasValue) {
      pumpPercent = std::atoi(argv[++i]);
    } else {
      Usage();
      return 2;
    }
  }
  // These column widths match the row printed for each seed below, so the columns line up.
  std::printf("%-6s %6s %6s %8s %7s %6s %6s %7s %7s %7s %7s  %s\n", "seed", "turns", "final",
              "handlers", "in-pump", "breaks", "checks", "rss@100", "pk@100", "rss-end", "pk-end",
              "lost at turn: reason");
  long breaks = 0, checks = 0, others = 0, totalTurns = 0, lost = 0, faults = 0;
  for (int n = 0; n < seeds; ++n) {
    SoakOptions o;
    // The seeds run in order from firstSeed; for example, --first-seed 5 --seeds 3 plays seeds 5,
    // 6 and 7.
    o.seed = firstSeed + static_cast<unsigned>(n);
    o.maxTurns = turns;
    o.pumpPressPercent = pumpPercent;
    o.bot = bot;
    o.stopAtLoss = stopAtLoss;
    o.difficulty = difficulty;
    // Each call sets up its own platform and game state and clears them afterwards, so one seed's
    // run does not carry into the next.
    const SoakResult r = PlaySoakGame(o);
    std::printf("%-6u %6d %6d %8d %7d %6d %6d %7ld %7ld %7ld %7ld  %d: %s (vp %d)\n", r.seed,
                r.turnsPlayed, r.finalTurn, r.handlers, r.pumpedHandlers, r.invariantBreaks,
                r.rangeErrors, r.rssAt100Kb, r.peakAt100Kb, r.rssEndKb, r.peakEndKb, r.lostOnTurn,
                r.ending.c_str(), r.victoryPoints);
    std::printf(
        "       moves %d (%d taken back, %d checked), attacks %d, casts %d, production phases %d, "
        "units bought %d\n",
        r.moves, r.undos, r.undosChecked, r.attacks, r.casts, r.productionPhases, r.unitsBought);
    // Each loss as "turn: reason", tallied by reason.
    std::map<std::string, int> byReason;
    // Each loss is stored as "turn: reason", so the text after the first ": " is the reason; an
    // entry "37: R" is counted under R.
    for (const std::string& l : r.losses) ++byReason[l.substr(l.find(": ") + 2)];
    std::printf("       %d games lost:", r.gamesLost);
    for (const auto& [reason, count] : byReason) std::printf(" %d \"%s\"", count, reason.c_str());
    std::printf("\n");
    for (const std::string& f : r.faults) std::printf("       FAULT %s\n", f.c_str());
    // Flushes so that each seed's lines show as soon as that seed ends, even in a long run.
    std::fflush(stdout);
    breaks += r.invariantBreaks;
    checks += r.rangeErrors;
    others += r.otherErrors;
    totalTurns += r.turnsPlayed;
    lost += r.gamesLost;
    faults += static_cast<long>(r.faults.size());
  }
  std::printf(
      "seeds %d, turns %ld, games lost %ld, invariant breaks %ld, failed checks (RangeError) %ld, "
      "other errors %ld, faults %ld, peak resident %ld kB\n",
      seeds, totalTurns, lost, breaks, checks, others, faults, PeakResidentKb());
  // Lost games do not fail the run. The exit code is 1 if any seed had an invariant break, a
  // RangeError, another exception or a fault such as a stuck End Turn; each seed records at most
  // eight faults.
  return breaks == 0 && checks == 0 && others == 0 && faults == 0 ? 0 : 1;
}
