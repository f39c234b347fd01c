// The soak player: a seeded random player on the test platform. It sees the
// game as a person does (what is on the map, which buttons are shown and
// enabled) and acts only through the window's handlers; while the game pumps
// events it sometimes presses or lets a timer tick, as a busy window would.
#include "SoakPlayer.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "Bot.h"
#include "Combat.h"
#include "Game.h"
#include "HexMap.h"
#include "Main.h"
#include "MiscFunctions.h"
#include "Platform.h"
#include "StateDump.h"
#include "TestPlatform.h"
#include "UTroops.h"
#include "UnitTypes.h"

namespace {

long StatusKb(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::string key = std::string(field) + ":";
  while (std::getline(in, line))
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
  return -1;
}

constexpr int kMaxFaults = 8;            // faults kept with their story
constexpr int kActionsPerTurn = 80;      // the player's orders before End Turn at most
constexpr int kPumpDepthLimit = 2;       // presses inside presses inside pumps, at most
constexpr int kPlacementsPerPhase = 12;  // presses on the map in one production phase

class Player : private BotHands {
 public:
  Player(const SoakOptions& o, SoakResult& r) : opt_(o), res_(r), rng_(o.seed * 7919u + 17u) {}

  void Play();

 private:
  // ---- What a person sees --------------------------------------------------
  bool Shown(const std::string& control) const override {
    const auto it = plat_.visible.find(control);
    return it != plat_.visible.end() && it->second;
  }
  bool Enabled(const char* control) const {
    const auto it = plat_.enabled.find(control);
    return it == plat_.enabled.end() || it->second;
  }
  // The turn buttons lie under the production panel while it is shown.
  bool TurnButtonUsable(const char* b) const { return Enabled(b) && !Shown("PanProd"); }
  bool GameOverShown() const { return Shown("Form2"); }

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool Chance(int percent) { return Pick(100) < percent; }

  // ---- Acting through the handlers ----------------------------------------
  // Runs one handler as the window's guard does: a failed check is counted
  // and the game goes on; the invariants are checked afterwards at top level.
  void Run(const std::string& what, const std::function<void()>& handler);
  void Fault(const std::string& kind, const std::string& what, const std::string& detail);
  void AfterHandler(const std::string& what);

  void Press(MouseButton b, int x, int y, const char* what) override;
  void Button(const std::string& what, void (*handler)()) override { Run(what, handler); }
  void PressSpell(int n) override {
    Run("BtnSpell" + std::to_string(n), [n] { BtnSpellClick(n); });
  }
  void PressAnywhere(const char* what);
  void DoubleClick(int x, int y);

  // ---- Choosing orders -----------------------------------------------------
  void PlayerTurn();
  void CastOrder();
  int ShownSpellButton();
  void OneOrder();
  void ProductionPhase();
  void BotProduction();
  void EndTurn();
  void TryLostGame();
  void OnPump();
  int RandomMovableUnit();
  int RandomTownHex(THexNum& h);

  const SoakOptions& opt_;
  SoakResult& res_;
  std::mt19937 rng_;
  TestPlatform plat_;
  int pumpDepth_ = 0;
  int lastTurn_ = 1;
  std::string story_;  // the last few orders, for a fault report
  Bot bot_{*this};
};

void Player::Fault(const std::string& kind, const std::string& what, const std::string& detail) {
  if (static_cast<int>(res_.faults.size()) >= kMaxFaults) return;
  std::ostringstream s;
  s << "seed " << opt_.seed << " turn " << TurnNumber << " " << kind << " after " << what << ": "
    << detail << " [recent: " << story_ << "]";
  res_.faults.push_back(s.str());
}

void Player::AfterHandler(const std::string& what) {
  if (TurnNumber > lastTurn_) res_.turnsPlayed += TurnNumber - lastTurn_;
  lastTurn_ = TurnNumber;  // lower after a new game
  // The dialog shown by the game-end summary is what the person sees next.
  if (std::find(plat_.shownWindows.begin(), plat_.shownWindows.end(), "Form2") !=
      plat_.shownWindows.end())
    plat_.visible["Form2"] = true;
  plat_.ClearRecords();  // a long game would otherwise keep every draw
  plat_.shownWindows.clear();
  if (pumpDepth_ > 0) return;  // the outer handler is still half-way
  if (const std::string e = CheckInvariants(); !e.empty()) {
    ++res_.invariantBreaks;
    Fault("invariant break", what, e);
  }
}

void Player::Run(const std::string& what, const std::function<void()>& handler) {
  ++res_.handlers;
  if (pumpDepth_ > 0) ++res_.pumpedHandlers;
  story_ = (story_.size() > 300 ? story_.substr(story_.size() - 300) : story_) + what + "; ";
  const int turn = TurnNumber;
  const bool over = MyGameStats.GameOver;
  try {
    handler();
  } catch (const RangeError& e) {
    ++res_.rangeErrors;
    Fault("RangeError", what, e.what());
  } catch (const std::exception& e) {
    ++res_.otherErrors;
    Fault("exception", what, e.what());
  }
  if (!over && MyGameStats.GameOver && res_.lostOnTurn == 0) {
    res_.lostOnTurn = turn;
    res_.victoryPoints = MyGameStats.VP;
  }
  AfterHandler(what);
}

void Player::Press(MouseButton b, int x, int y, const char* what) {
  const TPoint p = PressPoint(x, y);
  Run(std::string(what) + " " + std::to_string(x) + ":" + std::to_string(y),
      [&] { MapImageMouseDown(b, p.x, p.y); });
}

// Anywhere on or off the map, with any button: the window delivers them all.
void Player::PressAnywhere(const char* what) {
  const int w = plat_.SurfaceWidth(), h = plat_.SurfaceHeight();
  const int px = Pick(w + 40) - 20, py = Pick(h + 40) - 20;
  const MouseButton b =
      std::array{MouseButton::Left, MouseButton::Right, MouseButton::Middle}[Pick(3)];
  Run(std::string(what) + " px " + std::to_string(px) + "," + std::to_string(py),
      [&] { MapImageMouseDown(b, px, py); });
}

// The window's sequence: press, the double-click order, the second press.
void Player::DoubleClick(int x, int y) {
  const TPoint p = PressPoint(x, y);
  plat_.pointerOnMap = p;
  Press(MouseButton::Left, x, y, "press");
  Run("double click", [] { MapImageDblClick(); });
  Press(MouseButton::Left, x, y, "press");
  plat_.pointerOnMap = {-1, -1};
}

// A unit that can still move. Like a careful person, the player mostly
// leaves the hero and the garrisons of standing towns where they are.
int Player::RandomMovableUnit() {
  std::vector<int> units, spared;
  for (int u = 1; u <= MaxUnit; ++u) {
    const TTroop& t = Troops[u];
    if (!t.Active || !t.Player || t.MoveLeft == 0) continue;
    const bool garrison = BuildNumInHex(XYtoHexNum(t.x, t.y)) > 0;
    (t.UnitType == utHero || garrison ? spared : units).push_back(u);
  }
  if (!spared.empty() && (units.empty() || Chance(10))) units = spared;
  return units.empty() ? 0 : units[Pick(static_cast<int>(units.size()))];
}

// A village or city hex, standing or ruined, or 0 when there is none.
int Player::RandomTownHex(THexNum& h) {
  std::vector<int> towns;
  for (int b = 1; b < static_cast<int>(Buildings.Length()); ++b)
    if (Buildings[b].ID == b && Buildings[b].BuildingType != btShrine) towns.push_back(b);
  if (towns.empty()) return 0;
  const int b = towns[Pick(static_cast<int>(towns.size()))];
  h = XYtoHexNum(Buildings[b].x, Buildings[b].y);
  return b;
}

// One order of the player's turn, chosen among those a person could give now.
void Player::OneOrder() {
  const int roll = Pick(100);
  if (roll < 6) return PressAnywhere("stray press");
  if (roll < 16) {
    const char* b = Chance(70) ? "BtnNextUnit" : "BtnPrevUnit";
    if (TurnButtonUsable(b))
      Run(b, b[3] == 'N' ? std::function<void()>(BtnNextUnitClick)
                         : std::function<void()>(BtnPrevUnitClick));
    return;
  }
  if (roll < 19) {
    Run("Timer1", Timer1Timer);
    return;
  }
  if (roll < 22) {
    const int u = RandomMovableUnit();
    if (u) DoubleClick(Troops[u].x, Troops[u].y);
    return;
  }
  if (roll < 30) return CastOrder();
  if (roll < 33) {  // take back a move, maybe an older one or a double click
    if (Enabled("BtnUndo")) {
      ++res_.undos;
      Run("Undo", BtnUndoClick);
    }
    return;
  }
  if (Phase == CAST) {  // a spell armed by a press inside a pump: cast it or drop it
    if (Chance(50)) return CastOrder();
    if (const int n = ShownSpellButton())
      Run("BtnSpell" + std::to_string(n), [n] { BtnSpellClick(n); });
    return;
  }
  // Select a unit that can still move (a press on it), unless one is selected.
  if (Uselected < 1 || !Troops[Uselected].Active || Troops[Uselected].MoveLeft == 0) {
    const int u = RandomMovableUnit();
    if (!u) return;
    Press(MouseButton::Left, Troops[u].x, Troops[u].y, "select");
    return;
  }
  const TTroop me = Troops[Uselected];
  // Attack an undead within range, when there is one.
  std::vector<int> foes;
  for (int u = 1; u <= MaxUnit; ++u)
    if (Troops[u].Active && !Troops[u].Player && UnitRange(Uselected, u) <= me.Range)
      foes.push_back(u);
  // The hero strikes only while it is sound.
  const bool bold = me.UnitType != utHero || me.Hp * 2 > me.MaxHp;
  if (!foes.empty() && bold && Chance(75)) {
    const int f = foes[Pick(static_cast<int>(foes.size()))];
    ++res_.attacks;
    Press(MouseButton::Right, Troops[f].x, Troops[f].y, "attack");
    return;
  }
  // Otherwise walk to one of the marked hexes, or drop the selection.
  std::vector<THexNum> marked;
  if (ShowingMoves)
    for (const TPathNode& n : HexNodes)
      if (n.Open && ValidHex(n.HexNum) && UMAP[n.HexNum.x][n.HexNum.y] == 0)
        marked.push_back(n.HexNum);
  if (!marked.empty() && Chance(90)) {
    const THexNum h = marked[Pick(static_cast<int>(marked.size()))];
    ++res_.moves;
    // Now and then the move is taken back at once, which must give back
    // exactly the state before it.
    const bool takeBack = Chance(15);
    const std::string before = takeBack ? DumpStateAfterUndo() : "";
    const int u = Uselected;
    Press(MouseButton::Left, h.x, h.y, "move");
    const bool moved = Troops[u].Active && Troops[u].x == h.x && Troops[u].y == h.y;
    if (takeBack && moved && Enabled("BtnUndo")) {
      ++res_.undos;
      ++res_.undosChecked;
      Run("Undo after move", BtnUndoClick);
      if (const std::string d = FirstDifference(before, DumpStateAfterUndo()); !d.empty())
        Fault("undo not exact", "Undo after move", d);
    }
    return;
  }
  Press(MouseButton::Left, me.x, me.y, "deselect");
}

// A spell button the player can see and press now, or 0.
int Player::ShownSpellButton() {
  if (!Shown("PanSpell") || Shown("PanProd")) return 0;
  std::vector<int> shown;
  for (int n = 1; n <= 4; ++n)
    if (Shown(SpellButton(n).c_str()) && Enabled(SpellButton(n).c_str())) shown.push_back(n);
  return shown.empty() ? 0 : shown[Pick(static_cast<int>(shown.size()))];
}

// The hero's spells: select the hero, arm a shown spell, then press on a hex
// near the hero (in range or not) to cast it, or press the button again.
void Player::CastOrder() {
  const int hero = MyHero.UN;
  if (hero < 1 || !Troops[hero].Active) return;
  if (Uselected != hero) Press(MouseButton::Left, Troops[hero].x, Troops[hero].y, "select hero");
  if (Phase != CAST) {
    const int n = ShownSpellButton();
    if (n == 0 || Uselected != hero) return;
    Run("BtnSpell" + std::to_string(n), [n] { BtnSpellClick(n); });
  }
  if (Phase != CAST || !Troops[hero].Active) return;
  const int x = std::clamp(Troops[hero].x + Pick(9) - 4, 1, static_cast<int>(XMAX));
  const int y = std::clamp(Troops[hero].y + Pick(9) - 4, 1, static_cast<int>(YMAX));
  ++res_.casts;
  Press(MouseButton::Left, x, y, "cast");
}

void Player::PlayerTurn() {
  for (int i = 0; i < kActionsPerTurn; ++i) {
    // An End Turn pressed inside a pump may have opened the production phase,
    // and the hero's own spell may have lost the game.
    if (Shown("PanProd") || MyGameStats.GameOver) return;
    if (RandomMovableUnit() == 0 && Uselected == 0) break;
    if (Chance(2)) break;  // a player who ends the turn early
    OneOrder();
  }
}

// Buys what the gold affords: a kind from the shown buttons, then presses on
// towns (some occupied, ruined or not a town at all), then ends the phase.
void Player::ProductionPhase() {
  ++res_.productionPhases;
  static const char* const kButtons[] = {"Pro1", "Pro2", "Pro3", "Pro4", "Pro5"};
  static void (*const kHandlers[])() = {Pro1Click, Pro2Click, Pro3Click, Pro4Click, Pro5Click};
  for (int i = 0; i < kPlacementsPerPhase && Shown("PanProd"); ++i) {
    std::vector<int> offered;
    for (int k = 0; k < 5; ++k)
      if (Shown(kButtons[k])) offered.push_back(k);
    if (!offered.empty() && Chance(50)) {
      const int k = offered[Pick(static_cast<int>(offered.size()))];
      Run(kButtons[k], kHandlers[k]);
    }
    THexNum h;
    if (Chance(85) && RandomTownHex(h)) {
      const int before = GOLD;
      Press(MouseButton::Left, h.x, h.y, "place");
      if (GOLD < before) ++res_.unitsBought;
    } else {
      PressAnywhere("stray press in production");
    }
  }
  if (Shown("PanProd")) Run("Button1", Button1Click);
}

void Player::BotProduction() {
  ++res_.productionPhases;
  bot_.ProductionPhase();
}

void Player::EndTurn() {
  if (!TurnButtonUsable("BtnEndTurn")) {
    Fault("stuck", "End Turn", "the End Turn button cannot be pressed");
    return;
  }
  const int before = TurnNumber;
  Run("BtnEndTurn", BtnEndTurnClick);
  if (TurnNumber != before + 1)
    Fault("turn count", "End Turn",
          "turn " + std::to_string(before) + " went on to " + std::to_string(TurnNumber));
}

// Behind the game-over dialog a lost game stops: the orders a player might
// still try there do nothing, and the turn and unit buttons show grey.
void Player::TryLostGame() {
  const int turn = TurnNumber;
  Run("End Turn after the loss", BtnEndTurnClick);
  Run("BtnNextUnit after the loss", BtnNextUnitClick);
  PressAnywhere("press after the loss");
  if (const int u = RandomMovableUnit()) DoubleClick(Troops[u].x, Troops[u].y);
  Run("Escape after the loss", KeyEscape);
  if (TurnNumber != turn || Uselected != 0)
    Fault("played on", "a lost game", "an order ran behind the game-over dialog");
  for (const char* b : {"BtnEndTurn", "BtnNextUnit", "BtnPrevUnit"})
    if (Enabled(b)) Fault("played on", "a lost game", std::string(b) + " shows enabled");
}

// Inside the game's event pumps: a press anywhere on the map, a turn button
// if it is usable, the game-over dialog's New Game, or a timer tick.
void Player::OnPump() {
  if (pumpDepth_ >= kPumpDepthLimit || !Chance(opt_.pumpPressPercent)) return;
  ++pumpDepth_;
  const int roll = Pick(100);
  if (roll < 35) {
    PressAnywhere("press in pump");
  } else if (roll < 55) {
    Run("Timer1 in pump", Timer1Timer);
  } else if (roll < 70) {
    plat_.pointerInView = {Pick(plat_.viewSize.x), Pick(plat_.viewSize.y)};
    Run("Timer2 in pump", Timer2Timer);
  } else if (roll < 80) {
    if (TurnButtonUsable("BtnEndTurn")) Run("BtnEndTurn in pump", BtnEndTurnClick);
  } else if (roll < 85) {
    if (TurnButtonUsable("BtnNextUnit")) Run("BtnNextUnit in pump", BtnNextUnitClick);
  } else if (roll < 87) {
    if (Enabled("BtnUndo")) Run("Undo in pump", BtnUndoClick);
  } else if (roll < 90) {
    if (const int n = ShownSpellButton())
      Run("BtnSpell" + std::to_string(n) + " in pump", [n] { BtnSpellClick(n); });
  } else if (GameOverShown() && MyGameStats.GameOver) {
    // The dialog's New Game is greyed out while the order that lost the game
    // (End Turn's cycle, a cast) runs; the core must refuse it all the same.
    Run("New Game in pump", GameOverNewGame);
    if (!MyGameStats.GameOver) Fault("new game", "New Game in pump", "started inside an order");
  }
  --pumpDepth_;
}

void Player::Play() {
  SetPlatform(&plat_);
  ResetGameState();
  NewGameDifficulty = opt_.difficulty;
  ScriptedRolls.clear();
  SeedRandom(opt_.seed);
  plat_.onProcessEvents = [this] { OnPump(); };
  // The bot's player has the undead's moves shown at once.
  if (opt_.bot) plat_.trackBars["TBDisplaySpeed"] = 0;
  Run("start", [] {
    RenderUnits = true;
    NewGame();
  });
  lastTurn_ = TurnNumber;
  while (res_.turnsPlayed < opt_.maxTurns) {
    if (MyGameStats.GameOver) {
      if (res_.ending.empty()) {
        res_.ending = MyGameStats.GameOverReason;
        res_.endTurn = TurnNumber;
      }
      ++res_.gamesLost;
      res_.losses.push_back(std::to_string(TurnNumber) + ": " + MyGameStats.GameOverReason);
      TryLostGame();
      if (opt_.stopAtLoss) break;
      Run("New Game", GameOverNewGame);
      continue;
    }
    if (opt_.bot) {
      if (Shown("PanProd")) BotProduction();
      bot_.PlayTurn();
      if (MyGameStats.GameOver) continue;
      if (Shown("PanProd")) BotProduction();
    } else {
      if (Shown("PanProd")) ProductionPhase();
      PlayerTurn();
      if (MyGameStats.GameOver) continue;
      if (Shown("PanProd")) ProductionPhase();
    }
    EndTurn();
    if (res_.turnsPlayed >= 100 && res_.rssAt100Kb < 0) {
      res_.rssAt100Kb = ResidentKb();
      res_.peakAt100Kb = PeakResidentKb();
    }
  }
  if (res_.ending.empty()) res_.ending = "turn limit";
  if (res_.lostOnTurn == 0) res_.victoryPoints = MyGameStats.VP;
  res_.moves += bot_.counts.moves;
  res_.attacks += bot_.counts.attacks;
  res_.casts += bot_.counts.casts;
  res_.unitsBought += bot_.counts.unitsBought;
  res_.finalTurn = TurnNumber;
  res_.rssEndKb = ResidentKb();
  res_.peakEndKb = PeakResidentKb();
  plat_.onProcessEvents = nullptr;
  SetPlatform(nullptr);
  ResetGameState();
}

}  // namespace

long ResidentKb() { return StatusKb("VmRSS"); }
long PeakResidentKb() { return StatusKb("VmHWM"); }

SoakResult PlaySoakGame(const SoakOptions& options) {
  SoakResult r;
  r.seed = options.seed;
  Player(options, r).Play();
  return r;
}
