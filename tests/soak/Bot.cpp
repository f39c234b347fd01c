// The careful player's rules, in the order of its turn:
//   1. wounded units that stand in the open go home to heal;
//   2. every unit strikes where the odds are best, the most dangerous undead first;
//   3. the hero spends mana on sure things, keeping a teleport in hand when threatened;
//   4. the hero walks, or teleports, to the hex the fewest undead can reach;
//   5. what mana is left summons a demon beside the hero, or bolts and burns;
//   6. units without a town to hold take the vacant towns and shrines, or
//      close up around the hero, never ending where the undead around would kill them.
// In the production phase it buys the strongest unit the gold affords for the
// vacant towns, the City and the most threatened first.
#include "Bot.h"

#include <algorithm>
#include <vector>

#include "Combat.h"
#include "Game.h"
#include "HexMap.h"
#include "Main.h"
#include "Movement.h"
#include "Odds.h"
#include "UTroops.h"
#include "UnitTypes.h"

namespace {

// ---- The dice: the odds the hover line shows the player ------------------------

double KillChance(const TTroop& attacker, int hp) {
  return OddsAgainst(AttackDice(attacker), hp).Kill;
}
double MeanBlow(const TTroop& t) {
  const TDice d = AttackDice(t);
  return 3.5 * d.D6s + 2.5 * d.D4s + d.Bonus;
}
// The most a Shadow Bolt can do; a town with more hit points is not worth one.
int BoltMost() { return OddsAgainst(SpellDice(spShadowBolt), 0).Max; }
double BoltKillChance(int hp) { return OddsAgainst(SpellDice(spShadowBolt), hp).Kill; }
double RainKillChance(int hp) { return OddsAgainst(SpellDice(spRainOfFire), hp).Kill; }

// ---- What the map shows --------------------------------------------------------

bool Undead(int u) { return u > 0 && Troops[u].Active && !Troops[u].Player; }
bool Ours(int u) { return u > 0 && Troops[u].Active && Troops[u].Player; }

template <typename F>
void ForEachUnit(F f) {
  for (int u = 1; u <= MaxUnit; ++u)
    if (Troops[u].Active) f(u);
}

// The neighbours of a hex that lie on the map.
std::vector<THexNum> Around(int x, int y) {
  std::vector<THexNum> out;
  const TMHEX m = GetMHEX(XYtoHexNum(x, y));
  for (int i = 1; i <= 6; ++i)
    if (m[i].x != 0) out.push_back(m[i]);
  return out;
}

int StandingBuilding(int x, int y) { return BuildNumInHex(XYtoHexNum(x, y)); }
bool StandingTown(int x, int y) {
  const int b = StandingBuilding(x, y);
  return b > 0 && Buildings[b].BuildingType != btShrine;
}
bool StandingShrine(int x, int y) {
  const int b = StandingBuilding(x, y);
  return b > 0 && Buildings[b].BuildingType == btShrine;
}
// A standing village or city heals the units in it; a shrine heals demons.
bool Heals(const TTroop& t, int x, int y) {
  return t.UnitType == utDemonicInfantry ? StandingShrine(x, y) : StandingTown(x, y);
}
// Towns and shrines are held by whoever stands in them: the undead take only empty ones.
bool NeedsHolding(int x, int y) { return StandingBuilding(x, y) > 0 && UnumInHex(x, y) == 0; }
bool HoldsBuilding(int u) { return StandingBuilding(Troops[u].x, Troops[u].y) > 0; }

// What the undead next to (x, y) strike it with, on average, at the end of the turn.
double StrikeOn(int x, int y) {
  double sum = 0;
  for (const THexNum& h : Around(x, y))
    if (const int v = UnumInHex(h.x, h.y); Undead(v)) sum += MeanBlow(Troops[v]);
  return sum;
}

// The standing City's hex, or no hex.
THexNum City() {
  for (int b = 1; b <= MaxBuilding && b < static_cast<int>(Buildings.Length()); ++b)
    if (Buildings[b].Active && Buildings[b].BuildingType == btCity)
      return XYtoHexNum(Buildings[b].x, Buildings[b].y);
  return {};
}

// Where the army gathers: round the City while it stands, else round the
// hero; no hex when neither is left.
THexNum Rally() {
  const THexNum city = City();
  if (city.x != 0 || !Ours(MyHero.UN)) return city;
  return XYtoHexNum(Troops[MyHero.UN].x, Troops[MyHero.UN].y);
}

int DemonsAlive() {
  int n = 0;
  ForEachUnit([&n](int u) { n += Ours(u) && Troops[u].UnitType == utDemonicInfantry; });
  return n;
}

// A vacant building further than this is left to the undead.
constexpr int kFarGoal = 10;
// Every fifth turn opens the production phase.
constexpr int kProductionEvery = 5;
// What the towns and workers pay in a turn, about.
constexpr int kIncomeGuess = 20;

int KindOf(int unitType) {
  for (int k = 1; k <= ProdKindCount; ++k)
    if (ProdKinds[k].UnitType == unitType) return k;
  return 0;
}

bool Wounded(const TTroop& t) { return t.Hp * 2 <= t.MaxHp; }

// How much an undead unit matters: the more it threatens, the sooner it should die.
double Worth(int v) {
  const TTroop& t = Troops[v];
  double w = 1;
  for (const THexNum& h : Around(t.x, t.y)) {
    const int u = UnumInHex(h.x, h.y);
    if (u == MyHero.UN)
      w += 3;
    else if (Ours(u))
      w += 0.5;
    if (StandingBuilding(h.x, h.y) > 0) w += 0.5;
    if (const int b = StandingBuilding(h.x, h.y); b > 0 && Buildings[b].BuildingType == btCity)
      w += 1;
  }
  if (StandingBuilding(t.x, t.y) > 0) w += 2;  // it strikes the building at the turn's end
  return w;
}

// How unsafe a hex is for the hero at the end of the turn: undead beside it
// strike now, those that can close in this turn strike the next.
double HeroRisk(int x, int y) {
  double risk = 0;
  ForEachUnit([&](int v) {
    if (!Undead(v)) return;
    const TTroop& t = Troops[v];
    const int d = Range(t.x, t.y, x, y);
    if (d <= 1)
      risk += 100 * MeanBlow(t);
    else if (d <= t.MoveRate + 1)
      risk += 10;
    else if (d <= 2 * t.MoveRate + 1)
      risk += 2;
  });
  for (const THexNum& h : Around(x, y))
    if (Ours(UnumInHex(h.x, h.y))) risk -= 3;  // a friend there is a hex the undead cannot take
  if (StandingShrine(x, y)) risk -= 5;         // one more mana
  const TTroop& hero = Troops[MyHero.UN];
  if (hero.Hp < hero.MaxHp && StandingTown(x, y)) risk -= 15;
  // Near the City its bolts keep the walls clear; with the undead in the
  // City it must come within a bolt's range.
  if (const THexNum city = City(); city.x != 0) {
    const int beyond = std::max(0, Range(x, y, city.x, city.y) - SpellRange(spShadowBolt) + 1);
    risk += (Undead(UnumInHex(city.x, city.y)) ? 40 : 3) * beyond;
  }
  return risk;
}

// Hexes of the hero's rules: the undead beside it strike at the turn's end,
// and a few near it can surround it.
bool HeroThreatened(double risk) { return risk >= 30; }

}  // namespace

// ---- Hands ---------------------------------------------------------------------

TPoint PressPoint(int x, int y) {
  const TPoint o = HexOrigin(x, y);
  return {o.x + 36, o.y + 30};
}

bool Bot::Select(int u) {
  if (!Ours(u)) return false;
  if (Uselected == u) return true;
  hands_.Press(MouseButton::Left, Troops[u].x, Troops[u].y, "select");
  return Uselected == u;
}

bool Bot::MoveTo(int u, int x, int y) {
  if (!Select(u) || !ShowingMoves || ReachCost(x, y) < 1 || UnumInHex(x, y) != 0) return false;
  hands_.Press(MouseButton::Left, x, y, "move");
  ++counts.moves;
  return Troops[u].Active && Troops[u].x == x && Troops[u].y == y;
}

// Arms the spell on its button and presses on the hex; an armed spell that
// the game refused is dropped with Escape.
bool Bot::Cast(int spell, int x, int y) {
  const int hero = MyHero.UN;
  if (!Select(hero) || !hands_.Shown(SpellButton(spell))) return false;
  const int mana = MyHero.Mana;
  hands_.PressSpell(spell);
  if (Phase != CAST) return false;
  hands_.Press(MouseButton::Left, x, y, "cast");
  ++counts.casts;
  if (Phase == CAST) hands_.Button("Escape", KeyEscape);
  return MyHero.Mana < mana;
}

// ---- The turn ------------------------------------------------------------------

void Bot::PlayTurn() {
  if (Phase == CAST) hands_.Button("Escape", KeyEscape);
  if (Phase != MOVE) return;
  HealWounded();
  Strike();
  const int hero = MyHero.UN;
  SpendMana(Ours(hero) && HeroThreatened(HeroRisk(Troops[hero].x, Troops[hero].y)));
  HeroToSafety();
  SummonGuard();
  SpendMana(false);
  MoveFreeUnits();
  MakeRoomForRecruits();
  if (Uselected > 0) hands_.Button("Escape", KeyEscape);  // nothing left selected
}

// A wounded unit in the open walks to a vacant town (a demon to a shrine)
// within its reach, the one the undead strike least.
void Bot::HealWounded() {
  for (int u = 1; u <= MaxUnit; ++u) {
    if (!Ours(u) || u == MyHero.UN) continue;
    const TTroop t = Troops[u];
    if (!Wounded(t) || t.MoveLeft == 0 || Heals(t, t.x, t.y) || !Select(u)) continue;
    THexNum best{};
    double bestStrike = t.Hp;  // a place where it would die is no refuge
    for (const TPathNode& n : HexNodes) {
      if (!n.Open || !ValidHex(n.HexNum) || UnumInHex(n.HexNum.x, n.HexNum.y) != 0) continue;
      if (!Heals(t, n.HexNum.x, n.HexNum.y)) continue;
      const double s = StrikeOn(n.HexNum.x, n.HexNum.y);
      if (s < bestStrike) bestStrike = s, best = n.HexNum;
    }
    if (best.x != 0) MoveTo(u, best.x, best.y);
  }
}

// Greedy: the blow with the best worth times the chance to kill, again and
// again while any unit can strike. A blow costs no more than its movement
// points: the undead never strike back.
void Bot::Strike() {
  for (int round = 0; round < 200; ++round) {
    int bestU = 0, bestV = 0;
    double best = 0;
    for (int u = 1; u <= MaxUnit; ++u) {
      if (!Ours(u)) continue;
      const TTroop& t = Troops[u];
      if (t.Att == 0 && t.UnitType != utHero) continue;
      if (t.MoveLeft < AttackCost(u)) continue;
      for (int v = 1; v <= MaxUnit; ++v) {
        if (!Undead(v) || UnitRange(u, v) > t.Range) continue;
        if (!AttackRefusal(u, Troops[v].x, Troops[v].y).empty()) continue;
        const double kill = KillChance(t, Troops[v].Hp);
        // The hero strikes only what it is nearly sure to finish.
        if (t.UnitType == utHero && kill < 0.75) continue;
        const double wear = std::min(1.0, MeanBlow(t) / Troops[v].Hp);
        const double value = Worth(v) * (kill + 0.3 * (1 - kill) * wear);
        if (value > best) best = value, bestU = u, bestV = v;
      }
    }
    if (bestU == 0) return;
    const TTroop target = Troops[bestV];
    if (!Select(bestU)) return;
    hands_.Press(MouseButton::Right, target.x, target.y, "attack");
    ++counts.attacks;
    if (MyGameStats.GameOver) return;
  }
}

// Shadow Bolts at undead it may well kill, or Rain of Fire where four or
// more undead stand together with none of the player's units or towns. With
// keepTeleport, one mana stays for the hero's escape.
void Bot::SpendMana(bool keepTeleport) {
  for (int i = 0; i < 8 && BoltOrRain(keepTeleport); ++i) {
  }
}

bool Bot::BoltOrRain(bool keepTeleport) {
  const int hero = MyHero.UN;
  if (!Ours(hero)) return false;
  const int spare = MyHero.Mana - (keepTeleport ? SpellCost(spTeleport) : 0);
  const int hx = Troops[hero].x, hy = Troops[hero].y;
  int bestSpell = 0;
  THexNum at{};
  double best = 0;
  // Worth per mana, so a rain must beat a bolt spent twice.
  if (spare >= SpellCost(spShadowBolt)) {
    ForEachUnit([&](int v) {
      if (!Undead(v)) return;
      const TTroop& t = Troops[v];
      if (Range(hx, hy, t.x, t.y) > SpellRange(spShadowBolt) || !CheckLOS(hx, hy, t.x, t.y)) return;
      // The bolt harms the town it stands on too: only where the town outlasts it.
      if (StandingTown(t.x, t.y) && Buildings[StandingBuilding(t.x, t.y)].Hp <= BoltMost()) return;
      const double kill = BoltKillChance(t.Hp);
      const double value = Worth(v) * (kill + 0.3 * (1 - kill) * std::min(1.0, 8.0 / t.Hp));
      if (value / SpellCost(spShadowBolt) > best)
        best = value / SpellCost(spShadowBolt), bestSpell = spShadowBolt, at = {t.x, t.y};
    });
  }
  if (spare >= SpellCost(spRainOfFire)) {
    for (int x = std::max(1, hx - 4); x <= std::min<int>(XMAX, hx + 4); ++x)
      for (int y = std::max(1, hy - 4); y <= std::min<int>(YMAX, hy + 4); ++y) {
        if (Range(hx, hy, x, y) > SpellRange(spRainOfFire) || !CheckLOS(hx, hy, x, y)) continue;
        std::vector<THexNum> hexes = Around(x, y);
        hexes.push_back(XYtoHexNum(x, y));
        double value = 0;
        int undead = 0;
        bool harmsOurs = false;
        for (const THexNum& h : hexes) {
          const int u = UnumInHex(h.x, h.y);
          harmsOurs = harmsOurs || Ours(u) || StandingTown(h.x, h.y);
          if (!Undead(u)) continue;
          ++undead;
          const double kill = RainKillChance(Troops[u].Hp);
          value += Worth(u) * (kill + 0.3 * (1 - kill) * std::min(1.0, 5.0 / Troops[u].Hp));
        }
        if (harmsOurs || undead < 4) continue;
        if (value / SpellCost(spRainOfFire) > best)
          best = value / SpellCost(spRainOfFire), bestSpell = spRainOfFire, at = {x, y};
      }
  }
  if (bestSpell == 0 || best < 0.3) return false;
  return Cast(bestSpell, at.x, at.y);
}

// The hero walks to the reachable hex with the least risk; when even that
// leaves it beside the undead, or within reach of several, and a teleport
// finds a much safer hex it could walk on, it teleports there.
void Bot::HeroToSafety() {
  const int hero = MyHero.UN;
  if (!Ours(hero)) return;
  THexNum best = XYtoHexNum(Troops[hero].x, Troops[hero].y);
  double bestRisk = HeroRisk(best.x, best.y);
  if (Troops[hero].MoveLeft > 0 && Select(hero)) {
    for (const TPathNode& n : HexNodes) {
      if (!n.Open || !ValidHex(n.HexNum) || UnumInHex(n.HexNum.x, n.HexNum.y) != 0) continue;
      const double r = HeroRisk(n.HexNum.x, n.HexNum.y);
      if (r < bestRisk) bestRisk = r, best = n.HexNum;
    }
  }
  if (HeroThreatened(bestRisk) && MyHero.Mana >= SpellCost(spTeleport)) {
    THexNum far{};
    double farRisk = bestRisk - 20;  // worth the mana only when much safer
    for (int x = 1; x <= XMAX; ++x)
      for (int y = 1; y <= YMAX; ++y) {
        // Only where the hero could walk: a careful player does not hide it on a mountain.
        if (UnumInHex(x, y) != 0 || MPCost(utHero, x, y) == 0) continue;
        const double r = HeroRisk(x, y);
        if (r < farRisk) farRisk = r, far = XYtoHexNum(x, y);
      }
    if (far.x != 0 && Cast(spTeleport, far.x, far.y)) return;
  }
  if (best.x != Troops[hero].x || best.y != Troops[hero].y) MoveTo(hero, best.x, best.y);
}

// With full mana and fewer than the most demons, a demon beside the hero on
// the side the undead come from: a guard the undead do not march on.
void Bot::SummonGuard() {
  const int hero = MyHero.UN;
  if (!Ours(hero) || MyHero.Mana < SpellCost(spSummonDemon)) return;
  if (DemonsAlive() >= MaxSummonedUnits) return;
  THexNum best{};
  double bestNear = -1;
  for (const THexNum& h : Around(Troops[hero].x, Troops[hero].y)) {
    if (UnumInHex(h.x, h.y) != 0 || MPCost(utDemonicInfantry, h.x, h.y) == 0) continue;
    double near = 0;
    ForEachUnit([&](int v) {
      if (Undead(v)) near += 1.0 / std::max(1, Range(h.x, h.y, Troops[v].x, Troops[v].y));
    });
    if (near > bestNear) bestNear = near, best = h;
  }
  if (best.x != 0) Cast(spSummonDemon, best.x, best.y);
}

// Units that hold no building: a vacant town or shrine first, else a place
// beside the hero; never a hex where the undead around would kill them.
void Bot::MoveFreeUnits() {
  const int hero = MyHero.UN;
  std::vector<THexNum> claimed;  // buildings another unit already heads for
  for (int u = 1; u <= MaxUnit; ++u) {
    if (!Ours(u) || u == hero || Troops[u].MoveLeft == 0 || HoldsBuilding(u)) continue;
    const TTroop t = Troops[u];
    // Its goal: the nearest vacant building it may enter within a few turns'
    // walk that nobody else heads for, else the rally point, else where it is.
    THexNum goal = Rally();
    if (goal.x == 0) goal = XYtoHexNum(t.x, t.y);
    int goalDistance = kFarGoal;
    for (int b = 1; b <= MaxBuilding && b < static_cast<int>(Buildings.Length()); ++b) {
      const TBuilding& g = Buildings[b];
      if (!NeedsHolding(g.x, g.y) || MPCost(t.UnitType, g.x, g.y) == 0) continue;
      const THexNum h = XYtoHexNum(g.x, g.y);
      if (std::any_of(claimed.begin(), claimed.end(),
                      [&](const THexNum& c) { return COMPHNUM(c, h); }))
        continue;
      if (const int d = Range(t.x, t.y, g.x, g.y); d < goalDistance) goalDistance = d, goal = h;
    }
    const bool toBuilding = goalDistance < kFarGoal;
    if (toBuilding) claimed.push_back(goal);
    const auto score = [&](int x, int y) {
      double s = 0;
      const double strike = StrikeOn(x, y);
      if (strike >= t.Hp) s -= 200;
      s -= 10 * strike / t.Hp;
      if (Wounded(t) && Heals(t, x, y)) s += 40;
      const int d = Range(x, y, goal.x, goal.y);
      if (!toBuilding && d == 1) s += 8;  // a ring round the City keeps the undead off its garrison
      return s - 3 * d;
    };
    if (!Select(u)) continue;
    THexNum best = XYtoHexNum(t.x, t.y);
    double bestScore = score(t.x, t.y) + 0.5;  // staying put wins ties
    for (const TPathNode& n : HexNodes) {
      if (!n.Open || !ValidHex(n.HexNum) || UnumInHex(n.HexNum.x, n.HexNum.y) != 0) continue;
      const double s = score(n.HexNum.x, n.HexNum.y);
      if (s > bestScore) bestScore = s, best = n.HexNum;
    }
    if (best.x != t.x || best.y != t.y) MoveTo(u, best.x, best.y);
  }
}

// Units are bought only into vacant towns. Before a production phase, as
// many garrisons as the gold will replace step out of quiet towns (the City
// first) where no undead can arrive in their turn, and join the army.
void Bot::MakeRoomForRecruits() {
  if ((TurnNumber + 1) % kProductionEvery != 0) return;
  int recruits = (GOLD + kIncomeGuess) / ProdKinds[KindOf(utSwordmen)].Price;
  std::vector<int> towns;
  for (int b = 1; b <= MaxBuilding && b < static_cast<int>(Buildings.Length()); ++b)
    if (Buildings[b].Active && Buildings[b].BuildingType != btShrine) towns.push_back(b);
  std::stable_partition(towns.begin(), towns.end(),
                        [](int b) { return Buildings[b].BuildingType == btCity; });
  for (const int b : towns) {
    if (recruits == 0) return;
    const TBuilding& town = Buildings[b];
    if (NeedsHolding(town.x, town.y)) {
      --recruits;  // already vacant
      continue;
    }
    const int u = UnumInHex(town.x, town.y);
    if (!Ours(u) || Troops[u].MoveLeft == 0 || Troops[u].Hp < Troops[u].MaxHp) continue;
    bool quiet = true;
    ForEachUnit([&](int v) {
      quiet = quiet &&
              !(Undead(v) && Range(town.x, town.y, Troops[v].x, Troops[v].y) <= Troops[v].MoveRate);
    });
    if (!quiet) continue;
    for (const THexNum& h : Around(town.x, town.y)) {
      if (UnumInHex(h.x, h.y) != 0 || MPCost(Troops[u].UnitType, h.x, h.y) == 0) continue;
      if (StandingBuilding(h.x, h.y) > 0 || StrikeOn(h.x, h.y) > 0) continue;
      if (MoveTo(u, h.x, h.y)) --recruits;
      break;
    }
  }
}

// ---- The production phase ------------------------------------------------------

void Bot::ProductionPhase() {
  static void (*const kProdButtons[])() = {nullptr,   Pro1Click, Pro2Click,
                                           Pro3Click, Pro4Click, Pro5Click};
  for (int i = 0; i < 20 && hands_.Shown("PanProd"); ++i) {
    // The vacant standing towns, the City first, then by the undead near them.
    int bestX = 0, bestY = 0;
    double bestNeed = -1;
    for (int b = 1; b <= MaxBuilding && b < static_cast<int>(Buildings.Length()); ++b) {
      const TBuilding& t = Buildings[b];
      if (!t.Active || t.BuildingType == btShrine || UnumInHex(t.x, t.y) != 0) continue;
      double need = t.BuildingType == btCity ? 100 : 0;
      ForEachUnit([&](int v) {
        if (Undead(v) && Range(t.x, t.y, Troops[v].x, Troops[v].y) <= 4) need += 1;
      });
      if (need > bestNeed) bestNeed = need, bestX = t.x, bestY = t.y;
    }
    int kind = 0;
    for (const int type : {utSwordmen, utPikemen})
      if (const int k = KindOf(type);
          kind == 0 && hands_.Shown(ProdKinds[k].Button) && GOLD >= ProdKinds[k].Price)
        kind = k;
    if (bestX == 0 || kind == 0) break;
    hands_.Button(ProdKinds[kind].Button, kProdButtons[kind]);
    const int before = GOLD;
    hands_.Press(MouseButton::Left, bestX, bestY, "place");
    if (GOLD >= before) break;  // refused: nothing more to learn by pressing again
    ++counts.unitsBought;
  }
  if (hands_.Shown("PanProd")) hands_.Button("Button1", Button1Click);
}
