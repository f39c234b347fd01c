/*
 * Keeps a bounded, in-memory record of game messages and counts what the player lost between two
 * snapshots. LogMessage stamps each non-empty text with a turn and an end-of-turn flag, drops the
 * oldest entries beyond MessageLogLimit, then hands the newest to OnMessageLogged. PlayerSideNow
 * snapshots living player units and every active building with hit points left as slot and
 * hit-point pairs. Passing a before and an after snapshot to CountUnitLosses and
 * CountBuildingLosses adds into one TTurnLosses, which TurnSummary turns into a sentence.
 */
#include "MessageLog.h"

#include <algorithm>

#include "Main.h"

namespace {
std::deque<TLogEntry> gLog;
}

std::function<void(const TLogEntry&)> OnMessageLogged;

void LogMessage(const std::string& text) {
  // The flag is set while either the undead's turn or the new-turn step is running.
  LogMessage(text, TurnNumber, AI_TURN_IN_PROGRESS || NEW_TURN_IN_PROGRESS);
}

void LogMessage(const std::string& text, int Turn, bool EndOfTurn) {
  if (text.empty()) return;
  gLog.push_back({Turn, EndOfTurn, text});
  while (gLog.size() > MessageLogLimit) gLog.pop_front();
  // The callback sees the entry only after trimming, so it never refers to a dropped entry.
  if (OnMessageLogged) OnMessageLogged(gLog.back());
}

const std::deque<TLogEntry>& MessageLog() { return gLog; }
void ClearMessageLog() { gLog.clear(); }

TPlayerSide PlayerSideNow() {
  TPlayerSide side;
  for (int u = 1; u <= MaxUnit; ++u)
    if (Troops[u].Active && Troops[u].Player) side.Units.emplace_back(u, Troops[u].Hp.Value());
  for (int b = 1; b <= MaxBuilding; ++b)
    if (Buildings[b].Active && Buildings[b].Hp > 0)
      side.Buildings.emplace_back(b, Buildings[b].Hp.Value());
  return side;
}

namespace {

// Each of `before` is looked up in `after`: gone counts as lost, whole hit
// points and all.
template <typename Lost>
void Compare(const std::vector<std::pair<int, int>>& before,
             const std::vector<std::pair<int, int>>& after, int& damage, Lost lost) {
  for (const auto& [slot, hp] : before) {
    const auto it = std::find_if(after.begin(), after.end(),
                                 [slot = slot](const auto& a) { return a.first == slot; });
    // Example: before holds slot 3 with 10 hit points and after has no slot 3, so lost() runs once
    // and damage grows by 10; a slot whose hit points rose adds nothing.
    if (it == after.end()) {
      lost();
      damage += hp;
    } else if (it->second < hp) {
      damage += hp - it->second;
    }
  }
}

std::string Count(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

void CountUnitLosses(const TPlayerSide& before, const TPlayerSide& after, TTurnLosses& losses) {
  Compare(before.Units, after.Units, losses.DamageTaken, [&] { ++losses.UnitsLost; });
}

void CountBuildingLosses(const TPlayerSide& before, const TPlayerSide& after, TTurnLosses& losses) {
  Compare(before.Buildings, after.Buildings, losses.BuildingDamage,
          [&] { ++losses.BuildingsLost; });
}

// With all four counts zero this gives "This turn: no units lost, no damage taken", and the
// building parts are left out.
std::string TurnSummary(const TTurnLosses& l) {
  std::string s = "This turn: " + (l.UnitsLost ? Count(l.UnitsLost, "unit", "units") : "no units") +
                  " lost, " + (l.DamageTaken ? std::to_string(l.DamageTaken) : "no") +
                  " damage taken";
  if (l.BuildingsLost) s += ", " + Count(l.BuildingsLost, "building", "buildings") + " destroyed";
  if (l.BuildingDamage) s += ", buildings took " + std::to_string(l.BuildingDamage) + " damage";
  return s;
}
