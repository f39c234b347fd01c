// The game's story, counted from the rosters as the statistics are.
#include "Story.h"

#include <algorithm>
#include <utility>

namespace {

// The one watcher; each WatchStory call replaces it.
std::function<void()> gWatcher;

void Changed() {
  if (gWatcher) gWatcher();
}

}  // namespace

TStoryTurn StoryNow() {
  TStoryTurn now;
  now.Turn = TurnNumber;
  now.VP = MyGameStats.VP;
  now.Gold = GOLD;
  for (int u = 1; u <= MaxUnit; ++u)
    if (Troops[u].Active) ++(Troops[u].Player ? now.PlayerUnits : now.Undead);
  return now;
}

void RecordTurn() {
  std::erase_if(GameStory, [](const TStoryTurn& t) { return t.Turn >= TurnNumber; });
  GameStory.push_back(StoryNow());
  Changed();
}

void StartStory() {
  GameStory.clear();
  RecordTurn();
}

void StoryLoaded() {
  if (GameStory.empty())
    RecordTurn();
  else
    Changed();
}

void WatchStory(std::function<void()> watcher) { gWatcher = std::move(watcher); }
