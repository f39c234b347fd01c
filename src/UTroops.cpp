// Unit and building rosters. Slot numbers are identities: UMAP, Uselected,
// MyHero.UN and the target list all hold them, so slots are reused, never moved.
#include "UTroops.h"

#include <algorithm>
#include <vector>

#include "HexMap.h"
#include "Messages.h"
#include "MiscFunctions.h"
#include "Platform.h"

void TroopsInit() {
  Troops.Clear();
  Troops.SetLength(RosterStartSlots + 1);
  MaxUnit = RosterStartSlots;
}

TTroop AddTroop(int x, int y, int UnitType, const std::string& Name) {
  int p = 0;
  for (int s = 1; s <= MaxUnit; ++s)
    if (!Troops[s].Active) {
      p = s;
      break;
    }
  // Grow before storing, so one of the reserve slots never fills the roster.
  if (p > MaxUnit - RosterReserve) {
    Troops.SetLength(static_cast<std::size_t>(MaxUnit) + RosterGrowth + 1);
    MaxUnit += RosterGrowth;
  }

  TTroop t;
  int code = UnitType;
  if (code < utFirst || code > utLast) {
    MMES("Unknown Unit Type Passed ");
    code = utNone;
  }
  const TUnitType& ut = UnitTypes[code];
  t.MoveRate = ut.MoveRate;
  t.MoveLeft = ut.MoveRate;
  t.MaxHp = ut.MaxHp;
  t.Hp = ut.MaxHp;
  t.Att = ut.Att;
  t.Range = ut.Range;
  t.Image = ut.Image;
  t.Player = ut.Player;
  if (UnitType == utHero) {
    MyHero.UN = p;
    MyHero.HeroType = htOryn;
    MyHero.MaxMana = 4;
    MyHero.Mana = 4;
  }
  t.x = x;
  t.y = y;
  t.Name = Name;
  t.Active = true;
  t.Level = 1;
  t.Exp = 0;
  t.UnitType = UnitType;
  t.ID = p;
  Troops[p] = t;
  UMAP[x][y] = p;
  return t;
}

TBuilding AddBuilding(int x, int y, int BuildingType, const std::string& Name) {
  int slot = 0;
  for (int b = 1; b <= MaxBuilding; ++b)
    if (!Buildings[b].Active) {
      slot = b;
      break;
    }
  if (slot == 0) {
    MMES("Trying to add > " + std::to_string(MaxBuilding) + "!");
    return {};
  }
  const TBuildingType& bt = BuildingTypes[BuildingType];
  TBuilding b;
  b.x = x;
  b.y = y;
  b.Name = Name;
  b.Active = true;
  b.Level = 1;
  b.Exp = 0;
  b.BuildingType = BuildingType;
  b.ID = slot;
  b.MaxHp = bt.MaxHp;
  b.Hp = bt.MaxHp;
  b.Att = bt.Att;
  b.Image = bt.Image;
  b.DeadImage = bt.DeadImage;
  Buildings[slot] = b;
  return b;
}

void InitBuildings() {
  Buildings.Clear();
  Buildings.SetLength(MaxBuilding + 1);
  for (int x = 1; x <= XMAX; ++x)
    for (int y = 1; y <= YMAX; ++y)
      if (const int type = BuildingTypeOfTerrain(TERR(MAP[x][y])); type != btNone)
        AddBuilding(x, y, type, BuildingTypes[type].Name);
}

int BuildingInHex(int x, int y) {
  if (!ValidHex(x, y)) return 0;
  for (int b = 1; b <= MaxBuilding && b < static_cast<int>(Buildings.Length()); ++b)
    if (Buildings[b].x == x && Buildings[b].y == y) return b;
  return 0;
}

int BuildNumInHex(const THexNum& Hexnum) {
  for (int b = 1; b <= MaxBuilding; ++b)
    if (Buildings[b].Active && Buildings[b].x == Hexnum.x && Buildings[b].y == Hexnum.y) return b;
  return 0;
}

int UnumInHex(int x, int y) {
  if (!ValidHex(x, y)) return 0;
  const int u = UMAP[x][y];
  return (u > 0 && Troops[u].Active) ? u : 0;
}

THexNum UnitsHex(int Unum) {
  const TTroop& t = Troops[Unum];
  return t.Active ? THexNum{t.x, t.y} : THexNum{};
}

void SetUmap() {
  for (int u = 1; u <= MaxUnit; ++u)
    if (Troops[u].Active) UMAP[Troops[u].x][Troops[u].y] = u;
}

void ClearUmap() {
  for (int x = 1; x <= XMAX; ++x)
    for (int y = 1; y <= YMAX; ++y) UMAP[x][y] = 0;
}

std::string UnitTypeName(int u) {
  if (u <= 0 || u >= MaxUnit) return {};
  const int code = Troops[u].UnitType;
  return (code >= utFirst && code <= utLast) ? UnitTypes[code].Name : "Unknown!";
}

std::string BuildTypeName(int u) {
  if (u < 1 || u > MaxBuilding - 1) return {};  // the last slot never had a name
  const int type = Buildings[u].BuildingType;
  return (type >= btFirst && type <= btLast) ? BuildingTypes[type].Name : "";
}

bool IsUnitSummonedType(int U) { return Troops[U].UnitType == utDemonicInfantry; }

// The last such unit in neighbour order.
int IsHexInZOC(int x, int y, bool Player) {
  int found = 0;
  for (const THexLoc& n : THexLoc{x, y}.Neighbours()) {
    const int u = UMAP[n.x][n.y];
    if (u > 0 && Troops[u].Active && Troops[u].Player != Player) found = u;
  }
  return found;
}

// ---- Unit information pane -------------------------------------------------

namespace {
std::string Str(int n) { return std::to_string(n); }
}  // namespace

void DashInfo(int x, int y) {
  Plat().SetText("UnitInfo", "");
  if (!ValidHex(x, y)) return;
  std::string s = "Hex:" + Str(x) + ":" + Str(y) + "  " + TerName(x, y);
  if (const int b = BuildingInHex(x, y); b > 0)
    s += " HP:" + Str(Buildings[b].MaxHp) + "/" + Str(Buildings[b].Hp);
  if (const int u = UMAP[x][y]; u > 0) {
    const TTroop& t = Troops[u];
    s += CRLF + "Unit:" + Str(u) + " - " + UnitTypeName(u);
    s += CRLF + "Move:" + Str(t.MoveRate) + "/" + Str(t.MoveLeft);
    if (t.UnitType == utHero) s += "   Mana:" + Str(MyHero.MaxMana) + "/" + Str(MyHero.Mana);
    s += CRLF + "Hp:" + Str(t.MaxHp) + "/" + Str(t.Hp);
    s += CRLF + "Attack:" + Str(t.Att);
    s += CRLF + "Level:" + Str(t.Level) + "  Exp:" + Str(t.Exp);
  }
  Plat().SetText("UnitInfo", s);
}

// ---- Experience ------------------------------------------------------------

namespace {

// Experience grows up to kMaxExp points; every kExpPerLevel-th point brings
// the next level.
constexpr int kMaxExp = 250;
constexpr int kExpPerLevel = 10;
// The bonus of a new level, by a d20: up to kHpBonusTop more hit points, up
// to kMoveBonusTop a movement point, above that the rare bonus.
constexpr int kBonusDie = 20;
constexpr int kHpBonusTop = 10;
constexpr int kMoveBonusTop = 15;
// Hit points a bonus adds: kHpBonusBase and a d(kHpBonusDie).
constexpr int kHpBonusBase = 5;
constexpr int kHpBonusDie = 5;
// The rare bonus is attack on a d20 up to this, else its special kind.
constexpr int kRareAttackTop = 10;

// The bonus of the third kind: archers may gain range and the hero mana; for
// everybody else it is attack once more.
void RareBonus(TTroop& t) {
  if (DRoll(kBonusDie) <= kRareAttackTop || (t.UnitType != utHero && t.UnitType != utArchers)) {
    t.Att += 1;
    PlayerMessage("Level Up! (Attack Bonus)");
  } else if (t.UnitType == utHero) {
    MyHero.MaxMana += 1;
    MyHero.Mana += 1;
    PlayerMessage("Level Up! (Mana Bonus)");
  } else {
    t.Range += 1;
    PlayerMessage("Level Up! (Range Bonus)");
  }
}

}  // namespace

void ExpPoint(int U) {
  if (U < 1 || U > MaxUnit) {
    MMES("Invalid Unit number passed to ExpPoint Function! (" + std::to_string(U) + ")");
    return;
  }
  TTroop& t = Troops[U];
  if (!t.Player) {
    MMES("Undead Unit number passed to ExpPoint Function! (" + std::to_string(U) + ")");
    return;
  }
  int Mlvl = 0;
  if (t.Exp < kMaxExp) {
    t.Exp += 1;
    if (t.Exp % kExpPerLevel == 0) Mlvl = t.Exp / kExpPerLevel + 1;
  }
  if (Mlvl <= t.Level) return;
  t.Level = Mlvl;
  PlaySoundfileRes("TaDa");
  const int r = DRoll(kBonusDie);
  if (r <= kHpBonusTop) {
    // Capped at the field's 255, which only many hit-point bonuses on one unit reach.
    t.MaxHp = std::min(t.MaxHp + kHpBonusBase + DRoll(kHpBonusDie), 255);
    t.Hp = t.MaxHp.Value();
    PlayerMessage("Level Up! (Hit Point Bonus)");
  } else if (r <= kMoveBonusTop) {
    t.MoveRate += 1;
    t.MoveLeft += 1;
    PlayerMessage("Level Up! (Move Bonus)");
  } else {
    RareBonus(t);
  }
}
