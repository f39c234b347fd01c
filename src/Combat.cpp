// Attack resolution: dice, the damage flash over the target, hit points,
// kills, victory points, experience and the two ways a game is lost; the
// hero's spell book and the casting of its four spells.
#include "Combat.h"

#include <string>
#include <vector>

#include "Activity.h"
#include "HexMap.h"
#include "MapView.h"
#include "MessageLog.h"
#include "Messages.h"
#include "MiscFunctions.h"
#include "Movement.h"
#include "Pictures.h"
#include "Platform.h"
#include "Story.h"
#include "UTroops.h"
#include "Undo.h"
#include "UnitTypes.h"

namespace {

std::string Str(int n) { return std::to_string(n); }

int RollD6s(int n) {
  int sum = 0;
  for (int i = 0; i < n; ++i) sum += DRoll(6);
  return sum;
}

// The damage number: white on a translucent dark plate in the middle of the hex.
constexpr int kDamageX = 28, kDamageY = 26;
constexpr int kDamageFontSize = 12;
constexpr int kDamagePlateOpacity = 170;
// The damage flash: kFlashes times the number, then the hit marker and the
// number again, kFlashPause ms each.
constexpr int kFlashes = 8;
constexpr int kFlashPause = 80;

void DamageNumber(int Dam, int x, int y) {
  DrawShadowText(std::to_string(Dam), kDamageX, kDamageY, kDamageFontSize, x, y,
                 kDamagePlateOpacity, 0xFFFFFF, 0);
}

// The damage blinks over the hex with the hit marker between; the caller's
// redraw restores the hex.
void FlashDamage(int Dam, int x, int y) {
  const TPoint o = HexOrigin(x, y);
  for (int i = 0; i < kFlashes; ++i) {
    DamageNumber(Dam, x, y);
    UpdateDisplay();
    Pause(kFlashPause);
    Plat().DrawImage(ImageList::HexImages, HexPic::HitMarker, o.x, o.y);
    DamageNumber(Dam, x, y);
    UpdateDisplay();
    Pause(kFlashPause);
  }
}

// Whether unit U may strike unit EU: both slots in the roster, both units
// active. Reports what is wrong.
bool AttackIsValid(int U, int EU) {
  if (U < 1 || U > MaxUnit) {
    MMES("Invalid attacking unit number passed to UnitAttacks" + std::to_string(U));
    return false;
  }
  if (EU < 1 || EU > MaxUnit) {
    MMES("Invalid attacked unit number passed to UnitAttacks" + std::to_string(EU));
    return false;
  }
  if (!Troops[U].Active || !Troops[EU].Active) {
    MMES("Inactive Unit Number Passed to UnitAttacks" + std::to_string(U) + "/" +
         std::to_string(EU));
    return false;
  }
  return true;
}

// The attack sound, then the view brought to the target's hex (x, y), which
// lets window events run. False (reported) when the target has left the hex
// or died meanwhile.
bool BlowReachesTarget(int U, int EU, int x, int y) {
  PlayHitSound(HitSound::UnitAttacks, U);
  ScrollTo(x, y);
  const TTroop& t = Troops[EU];
  if (!t.Active || t.x != x || t.y != y) {
    MMES("Attacked unit gone before the blow landed " + std::to_string(U) + "/" +
         std::to_string(EU));
    return false;
  }
  return true;
}

enum class Kill { Undead, PlayersUnit, Hero };

// Destroys the defender's copy on hex (x, y): the message, the grid, the death
// sound and the count of the side's losses.
Kill DestroyUnit(TTroop& HisUnit, int EU, int Dam, int x, int y) {
  CombatMessage(UnitTypeName(EU) + " Hit for " + std::to_string(Dam) + " Damage!" + CRLF +
                "Unit Destroyed!");
  HisUnit.Hp = 0;
  HisUnit.Active = false;
  UMAP[x][y] = 0;
  PlayHitSound(HitSound::UnitDies, EU);
  if (!HisUnit.Player) {
    ++MyGameStats.NumAIUnitsKilled;
    return Kill::Undead;
  }
  ++MyGameStats.NumPlayUnitsKilled;
  return HisUnit.UnitType == utHero ? Kill::Hero : Kill::PlayersUnit;
}

// The game ends here, without refresh; the dead hero is still written back so
// that no active unit is left off the map's grid. Its hex (x, y) is redrawn, or
// the damage flash would stay on the map through the turns played on.
void HeroSlain(const TTroop& Hero, int EU, int x, int y) {
  Troops[EU] = Hero;
  RenderHex(x, y);
  UpdateDisplay();
  MyGameStats.GameOverReason = "Your Hero was slain!";
  GameOver1();
  MyGameStats.GameOver = true;
}

}  // namespace

// A unit that cannot move at all comes only from a saved game; the player's
// order has always charged it 2 and the undead's attack 1.
int AttackCostOf(const TTroop& t) {
  if (t.MoveRate == 1 || (t.MoveRate == 0 && !t.Player)) return 1;
  return 2;
}
int AttackCost(int Attacker) { return AttackCostOf(Troops[Attacker]); }

// ---- Combat sounds ---------------------------------------------------------

namespace {

// Combat sounds of units by side, moment and unit type (utNone = any type).
struct TUnitSound {
  bool Player;
  HitSound Moment;
  int UnitType;
  const char* Sound;
};
constexpr TUnitSound kUnitSounds[] = {
    {true, HitSound::UnitAttacks, utArchers, "Arrow"},
    {true, HitSound::UnitAttacks, utPikemen, "Swords"},
    {true, HitSound::UnitAttacks, utSwordmen, "Swords"},
    {true, HitSound::UnitAttacks, utCavalry, "CavAttack"},
    {true, HitSound::UnitAttacks, utDemonicInfantry, "DemonDam"},
    {true, HitSound::UnitAttacks, utHero, "ShadowBolt"},
    {true, HitSound::UnitDies, utDemonicInfantry, "DemonDam"},
    {true, HitSound::UnitDies, utNone, "HumanDeath"},
    {false, HitSound::UnitAttacks, utSkeletons, "Swords"},
    {false, HitSound::UnitAttacks, utZombies, "Zombie"},
    {false, HitSound::UnitDies, utSkeletons, "ZombieInPain"},
    {false, HitSound::UnitDies, utZombies, "ZombieInPain"},
};

// Damage sounds of buildings by type.
constexpr const char* kBuildingSounds[btLast + 1] = {
    nullptr, "PopCentreDam" /*btVillage*/, "PopCentreDam" /*btCity*/, "ShrineDam" /*btShrine*/};

}  // namespace

// A unit's side is read from its record, which keeps it after the unit dies.
void PlayHitSound(HitSound Moment, int Slot) {
  if (Moment == HitSound::BuildingHit) {
    const int type = Buildings[Slot].BuildingType;
    if (type >= btFirst && type <= btLast) PlaySoundfileRes(kBuildingSounds[type]);
    return;
  }
  const TTroop& t = Troops[Slot];
  for (const TUnitSound& h : kUnitSounds)
    if (h.Player == t.Player && h.Moment == Moment &&
        (h.UnitType == t.UnitType || h.UnitType == utNone)) {
      PlaySoundfileRes(h.Sound);
      return;
    }
}

// ---- Attacks ---------------------------------------------------------------

// The attack's dice: a d6 per attack point. The hero's blow is d4 + 1 plus as
// many d6 again, the first throw being made and dropped.
int RollAttackDamage(const TTroop& MyUnit) {
  int Dam = RollD6s(MyUnit.Att);
  if (MyUnit.UnitType == utHero) {
    if (MyHero.HeroType == htOryn) Dam = DRoll(4) + 1;
    Dam += RollD6s(MyUnit.Att);
  }
  return Dam;
}

// Keep beside RollAttackDamage: the odds are only as true as this copy of it.
TDice AttackDice(const TTroop& MyUnit, int HeroType) {
  if (MyUnit.UnitType != utHero) return {MyUnit.Att, 0, 0};
  if (HeroType == htOryn) return {MyUnit.Att, 1, 1};
  return {2 * MyUnit.Att, 0, 0};
}

// Works on copies of both units, written back at the end. ScrollTo lets
// window events run, and the map's orders are not guarded then, so a press
// can move the attacker or strike the same target meanwhile: the defender is
// read again after the scroll, a blow on a unit that is gone lands on nothing,
// and the attacker, which a blow never changes, is not written back over a
// move made meanwhile.
void UnitAttacks(int U, int EU) {
  if (!AttackIsValid(U, EU)) return;
  const TTroop MyUnit = Troops[U];
  const int x = Troops[EU].x, y = Troops[EU].y;
  const int Dam = RollAttackDamage(MyUnit);
  if (!BlowReachesTarget(U, EU, x, y)) return;
  TTroop HisUnit = Troops[EU];
  FlashDamage(Dam, x, y);
  MyGameStats.VP += Dam;

  bool AddXep = false;
  if (Dam >= HisUnit.Hp) {
    const Kill k = DestroyUnit(HisUnit, EU, Dam, x, y);
    if (k == Kill::Hero) return HeroSlain(HisUnit, EU, x, y);
    AddXep = k == Kill::Undead;
  } else {
    HisUnit.Hp = HisUnit.Hp - Dam;
    CombatMessage(UnitTypeName(EU) + " Hit for " + std::to_string(Dam) + " Damage!");
  }
  Troops[EU] = HisUnit;
  if (AddXep) ExpPoint(U);
  RenderHex(x, y);
  UpdateDisplay();
  DashInfo(Troops[U].x, Troops[U].y);
}

// Like a unit attack without the hero's dice, victory points, death sound or
// experience. A City brought down ends the game at once, left standing in
// the rosters so that the undead on it can end the game again.
void UnitAttacksBuilding(int U, int BN) {
  if (U < 1 || U > MaxUnit) {
    MMES("Invalid attacking unit number passed to UnitAttacksBuilding" + std::to_string(U));
    return;
  }
  if (BN < 1 || BN > MaxBuilding) {
    MMES("Invalid attacked building number passed to UnitAttacks" + std::to_string(BN));
    return;
  }
  const TTroop MyUnit = Troops[U];
  TBuilding HisBuilding = Buildings[BN];
  if (!MyUnit.Active || !HisBuilding.Active) {
    MMES("Inactive Unit/Building Number Passed to UnitAttacks" + std::to_string(U) + "/" +
         std::to_string(BN));
    return;
  }
  const int x = HisBuilding.x, y = HisBuilding.y;
  const int Dam = RollD6s(MyUnit.Att);
  PlayHitSound(HitSound::BuildingHit, BN);
  ScrollTo(x, y);
  HisBuilding = Buildings[BN];  // events ran during the scroll
  if (!HisBuilding.Active) {
    MMES("Attacked building gone before the blow landed " + std::to_string(U) + "/" +
         std::to_string(BN));
    return;
  }
  FlashDamage(Dam, x, y);

  if (Dam >= HisBuilding.Hp) {
    CombatMessage(BuildTypeName(BN) + " Hit for " + std::to_string(Dam) + " Damage!" + CRLF +
                  "Building Destroyed!");
    HisBuilding.Hp = 0;
    HisBuilding.Active = false;
    HisBuilding.Image = HisBuilding.DeadImage.Value();
    if (HisBuilding.BuildingType == btCity) {
      RenderHex(x, y);  // the flash goes; the City is left standing
      UpdateDisplay();
      MyGameStats.GameOverReason = "Your Capital was overrun by the undead!";
      GameOver1();
      MyGameStats.GameOver = true;
      return;
    }
  } else {
    HisBuilding.Hp = HisBuilding.Hp - Dam;
    CombatMessage(BuildTypeName(BN) + " Hit for " + std::to_string(Dam) + " Damage!");
  }
  Buildings[BN] = HisBuilding;
  RenderHex(x, y);
  UpdateDisplay();
}

// ---- Game end --------------------------------------------------------------

std::string StatisticsText() {
  // Counted now rather than taken from the turn cycle's counts, which a new
  // game or a load would leave as the old game's until the next turn.
  const TStoryTurn now = StoryNow();
  const TGameStats& g = MyGameStats;
  return "Turn Number: " + Str(TurnNumber) + CRLF + "Player Units: " + Str(now.PlayerUnits) + CRLF +
         "Undead Units: " + Str(now.Undead) + CRLF + "Units killed: " + Str(g.NumPlayUnitsKilled) +
         CRLF + "Undead Slain: " + Str(g.NumAIUnitsKilled) + CRLF + CRLF +
         "Victory Points Earned: " + Str(g.VP) + CRLF;
}

void GameOver1() {
  Plat().ShowWindow("Form2");
  Plat().SetText("GameOverMemo", MyGameStats.GameOverReason + CRLF + CRLF + StatisticsText());
}

// ---- Spell book ------------------------------------------------------------

namespace {

struct TSpell {
  int Cost, Range;
  bool NeedLOS, NeedsVacentTargetHex;
  int D4s, Bonus;  // damage: that many four-sided dice plus the bonus
};
constexpr TSpell kNoSpell{0, 0, true, false, 0, 0};
constexpr TSpell kSpells[] = {
    kNoSpell,
    {1, 4, true, false, 2, 3},  // Shadow Bolt: 5 to 11
    {1, 0, false, true, 0, 0},  // Teleport, anywhere
    {2, 4, true, false, 2, 0},  // Rain of Fire: 2 to 8 in each hex
    {4, 1, false, true, 0, 0},  // Summon Demon
};

const TSpell& Spell(int slot) {
  if (MyHero.HeroType != htOryn || slot < spShadowBolt || slot > spSummonDemon) return kNoSpell;
  return kSpells[slot];
}

}  // namespace

TDice SpellDice(int SpellSlotID) {
  const TSpell& s = Spell(SpellSlotID);
  return {0, s.D4s, s.Bonus};
}

std::string SpellName(int SpellSlotID) {
  static const char* const kNames[] = {"", "Shadow Bolt", "Teleport", "Rain of Fire",
                                       "Summon Demon"};
  return SpellSlotID >= spShadowBolt && SpellSlotID <= spSummonDemon ? kNames[SpellSlotID] : "";
}

int SpellRange(int SpellSlotID) { return Spell(SpellSlotID).Range; }
bool SpellNeedLOS(int SpellSlotID) { return Spell(SpellSlotID).NeedLOS; }
int SpellCost(int SpellSlotID) { return Spell(SpellSlotID).Cost; }
bool SpellNeedsVacentTargetHex(int SpellSlotID) { return Spell(SpellSlotID).NeedsVacentTargetHex; }

int SpellDamage(int SpellSlotID) {
  const TSpell& s = Spell(SpellSlotID);
  int Dam = s.Bonus;
  for (int i = 0; i < s.D4s; ++i) Dam += DRoll(4);
  return Dam;
}

// Each tip is written in parts: the first replaces the pane's text, each
// further one is appended to what the pane then holds. The bolt's "2D4"
// leaves out its bonus of 3, as the game always said.
void SpellTip(int SpellID) {
  Plat().SetText("Memo1", "");
  if (MyHero.HeroType != htOryn || SpellID < spShadowBolt || SpellID > spSummonDemon) return;
  const std::string cost = Str(SpellCost(SpellID)), range = Str(SpellRange(SpellID));
  const std::vector<std::string> tips[] = {
      {},
      {SpellName(spShadowBolt) + "\r\nCost:" + cost + CRLF + "Damage:2D4" + CRLF,
       "Range:" + range + " (line of sight)"},
      {SpellName(spTeleport) + "\r\nCost:" + cost + CRLF,
       "Teleport to any Vacent Hex" + CRLF + "Unlimited Range"},
      {SpellName(spRainOfFire) + "\r\nCost:" + cost + CRLF,
       "Rains fire in hex and adjacent hexes" + CRLF + "Range:" + range + " (line of sight)"},
      {SpellName(spSummonDemon) + "\r\nCost:" + cost + CRLF,
       "Summons Demonic Infantry" + CRLF + "Range:" + range,
       CRLF + "You can only control " + Str(MaxSummonedUnits) + " demons!"},
  };
  bool first = true;
  for (const std::string& part : tips[SpellID]) {
    Plat().SetText("Memo1", first ? part : Plat().GetText("Memo1") + part);
    first = false;
  }
}

// ---- Spell panel -----------------------------------------------------------

std::string SpellButton(int N) { return "BtnSpell" + Str(N); }
std::string RedFrame(int N) { return "SRed" + Str(N); }

void BuildSpellPanel() {
  if (MyHero.Mana == 0) {
    HideSpellPanel();
    return;
  }
  Plat().SetVisible("PanSpell", true);
  for (int N = spShadowBolt; N <= spSummonDemon; ++N) {
    Plat().SetVisible(SpellButton(N), false);
    Plat().SetVisible(RedFrame(N), false);
  }
  for (int N = spShadowBolt; N <= spSummonDemon; ++N)
    if (SpellCost(N) <= MyHero.Mana) Plat().SetVisible(SpellButton(N), true);
  // A refused cast leaves its spell armed: the frame keeps saying so.
  if (const int S = MyHero.SpellBeingCast;
      Phase == CAST && S >= spShadowBolt && S <= spSummonDemon && SpellCost(S) <= MyHero.Mana)
    Plat().SetVisible(RedFrame(S), true);
}

void HideSpellPanel() { Plat().SetVisible("PanSpell", false); }

// Redrawing the range plainly also takes the selection's own marker with it.
void UnSelectSpell() {
  for (int N = spShadowBolt; N <= spSummonDemon; ++N) Plat().SetVisible(RedFrame(N), false);
  Phase = MOVE;
  Plat().SetText("UnitInfo", "");
  if (const int range = SpellRange(MyHero.SpellBeingCast); range > 0) {
    const TTroop& t = Troops[Uselected];
    HighlightRangeAndLosHexes(t.x, t.y, range, HexPic::ReachMarker, false);
  }
  Plat().SetCursor(0);
}

// ---- Casting ---------------------------------------------------------------

namespace {

constexpr int kAnimationPollMs = 20;
// Ten seconds of polls, four times the bolt's 2.4 s. The timer ends every
// animation long before; the bound only keeps a stopped timer from hanging
// the game.
constexpr int kMaxAnimationPolls = 500;
constexpr int kNoAnimation = -1;

// Presses are shut out for as long as the cast runs, and let in again even
// when a failed check abandons it. The game-over dialog, which a strike may
// bring up, waits for the cast to end.
struct TCastRunning {
  TCastRunning() {
    CAST_IN_PROGRESS = true;
    HoldGameOverButtons(true);
  }
  ~TCastRunning() {
    CAST_IN_PROGRESS = false;
    HoldGameOverButtons(false);
  }
  TCastRunning(const TCastRunning&) = delete;
  TCastRunning& operator=(const TCastRunning&) = delete;
};

// The checks of a cast in their order; the first that holds refuses it.
std::string Refusal(int S, int Mx, int My, int x, int y) {
  const int MyRange = SpellRange(S);
  if (MyRange > 0 && Range(Mx, My, x, y) > MyRange) return "Out of Range!";
  if (SpellNeedLOS(S) && !CheckLOS(Mx, My, x, y)) return "No Line of Sight!";
  if (SpellNeedsVacentTargetHex(S) && UMAP[x][y] > 0) return "Target Hex Full!";
  if (S == spSummonDemon && MyHero.HeroType == htOryn && CntSumUnits >= MaxSummonedUnits)
    return "Too Many Demons!";
  if (S == spShadowBolt && MyHero.HeroType == htOryn && x == Mx && y == My)
    return "Don't Shoot yourself!";
  const int MyCost = SpellCost(S);
  if (MyCost > 0 && MyCost > MyHero.Mana) return "Not Enough Mana To Cast!";
  return {};
}

}  // namespace

std::string CastRefusal(int x, int y) {
  const int hero = MyHero.UN;
  if (!ValidHex(x, y) || hero < 1 || hero > MaxUnit || !Troops[hero].Active) return "No Hero!";
  return Refusal(MyHero.SpellBeingCast, Troops[hero].x, Troops[hero].y, x, y);
}

namespace {

// Redraws the spell's range around the selected unit plainly.
void RemoveRangeMarks(int S) {
  const TTroop& t = Troops[Uselected];
  HighlightRangeAndLosHexes(t.x, t.y, SpellRange(S), HexPic::ReachMarker, false);
}

// Lets the timer play the animation to its end.
void WaitForAnimation(int FstImage) {
  for (int poll = 0; poll < kMaxAnimationPolls && IsSpriteStillLooping(FstImage); ++poll) {
    Pause(kAnimationPollMs);
    Plat().ProcessEvents();
  }
}

// Back to the MOVE phase; a selected unit that can still move shows its reach
// again, after the animation when there is one, and the selection's marker
// goes back on its hex. Events ran during the wait: the game-over dialog may
// have started a new game, leaving nothing selected.
void BackToMove(int animation) {
  Phase = MOVE;
  if (Troops[Uselected].MoveLeft > 0) {
    if (animation != kNoAnimation) WaitForAnimation(animation);
    if (Uselected < 1 || !Troops[Uselected].Active) return;
    CalcMovesForUnit(Uselected, true);
    ShowingMoves = true;
  }
  if (Uselected < 1 || !Troops[Uselected].Active) return;
  HighlightHex(Troops[Uselected].x, Troops[Uselected].y, HexPic::SelectMarker);
}

void CastShadowBolt(int Mx, int My, int x, int y) {
  RemoveRangeMarks(spShadowBolt);
  PlaySoundfileRes("ShadowBolt");
  ShowBolt(x, y);
  SpellAttacks(x, y, spShadowBolt);
  BackToMove(FlamePic::BoltFirst);
  Plat().SetVisible("SRed1", false);
  DashInfo(Mx, My);
}

// The hero keeps its movement points and may walk on from the new hex.
void CastTeleport(int Mx, int My, int x, int y) {
  PlaySoundfileRes("Teleport");
  UMAP[Mx][My] = 0;
  UMAP[x][y] = MyHero.UN;
  Troops[MyHero.UN].x = x;
  Troops[MyHero.UN].y = y;
  RenderHex(Mx, My);
  RenderHex(x, y);
  BackToMove(kNoAnimation);
  Plat().SetVisible("SRed2", false);
  DashInfo(x, y);
}

// Strikes the seven hexes one by one, each with its own roll, whatever stands
// there: the hero and the player's own units and buildings too. All seven are
// struck even when one of them ends the game.
void CastRainOfFire(int Mx, int My, int x, int y) {
  RemoveRangeMarks(spRainOfFire);
  const TMHEX MyMhex = GetMHEX(XYtoHexNum(x, y));
  PlaySoundfileRes("FireRain");
  ShowFlames(MyMhex);
  SpellAttacks(x, y, spRainOfFire);
  for (int i = 1; i <= 6; ++i)
    if (MyMhex[i].x > 0) SpellAttacks(MyMhex[i].x, MyMhex[i].y, spRainOfFire);
  BackToMove(FlamePic::FlamesFirst);
  Plat().SetVisible("SRed3", false);
  DashInfo(Mx, My);
}

// The demon cannot move in the turn it is summoned. The number of demons is
// recounted at End Turn, not here.
void CastSummonDemon(int Mx, int My, int x, int y) {
  RemoveRangeMarks(spSummonDemon);
  PlaySoundfileRes("SummonDemon");
  const int MyTroop = AddTroop(x, y, utDemonicInfantry, "Demonic Infantry").ID;
  Troops[MyTroop].MoveLeft = 0;
  RenderHex(Mx, My);
  RenderHex(x, y);
  BackToMove(kNoAnimation);
  Plat().SetVisible("SRed4", false);
  DashInfo(x, y);
}

using TSpellEffect = void (*)(int Mx, int My, int x, int y);
constexpr TSpellEffect kSpellEffects[] = {nullptr, CastShadowBolt, CastTeleport, CastRainOfFire,
                                          CastSummonDemon};

}  // namespace

// The panel is rebuilt after every attempt, but only for a living hero that is
// still selected: a spell may have slain it, or a new game begun while the
// animation played.
void CastSpell(int x, int y) {
  const int S = MyHero.SpellBeingCast;
  const int hero = MyHero.UN;
  if (!ValidHex(x, y) || hero < 1 || hero > MaxUnit || !Troops[hero].Active || S < spShadowBolt ||
      S > spSummonDemon) {
    MMES("Invalid cast: spell " + Str(S) + " of unit " + Str(hero) + " at " + Str(x) + ":" +
         Str(y));
    return;
  }
  const TCastRunning running;
  const int Mx = Troops[hero].x, My = Troops[hero].y;
  if (const std::string why = Refusal(S, Mx, My, x, y); !why.empty()) {
    PlaySoundfileRes("Ping");
    Plat().SetText("UnitInfo", why);
    LogMessage(why);
  } else {
    ForgetMoves();
    if (const int MyCost = SpellCost(S); MyCost > 0) {
      MyHero.Mana -= MyCost;
      if (MyHero.Mana == 0) HideSpellPanel();
    }
    Plat().SetCursor(0);
    if (MyHero.HeroType == htOryn) kSpellEffects[S](Mx, My, x, y);
  }
  if (Uselected == MyHero.UN && Troops[MyHero.UN].Active)
    BuildSpellPanel();
  else
    HideSpellPanel();
  UpdateDisplay();
}

// No damage flash, unlike a blow: the changes go straight into the rosters,
// so a hero or City destroyed is recorded before the game ends.
void SpellAttacks(int x, int y, int SpellID) {
  ScrollTo(x, y);
  const int Dam = SpellDamage(SpellID);
  const std::string hit = " Hit for " + Str(Dam) + " Damage!";

  const int bn = BuildingInHex(x, y);
  if (bn > 0 && Buildings[bn].Active && Buildings[bn].BuildingType != btShrine) {
    TBuilding& b = Buildings[bn];
    PlayHitSound(HitSound::BuildingHit, bn);
    if (Dam >= b.Hp) {
      CombatMessage(BuildTypeName(bn) + hit + CRLF + "Building Destroyed!");
      b.Hp = 0;
      b.Active = false;
      b.Image = b.DeadImage.Value();
      if (b.BuildingType == btCity) {
        MyGameStats.GameOverReason = "Your Capital was Destroyed by Magic!";
        GameOver1();
        MyGameStats.GameOver = true;
        return;
      }
    } else {
      b.Hp = b.Hp - Dam;
      CombatMessage(BuildTypeName(bn) + hit);
    }
  }

  const int u = UMAP[x][y];
  if (u == 0) {
    RenderHex(x, y);
    UpdateDisplay();
    return;
  }
  TTroop& t = Troops[u];
  MyGameStats.VP += Dam;
  if (Dam >= t.Hp) {
    CombatMessage(UnitTypeName(u) + hit + CRLF + "Unit Destroyed!");
    t.Hp = 0;
    t.Active = false;
    UMAP[x][y] = 0;
    if (t.Player) {
      PlayHitSound(HitSound::UnitDies, u);
      ++MyGameStats.NumPlayUnitsKilled;
      if (t.UnitType == utHero) {
        MyGameStats.GameOverReason = "Your Hero was slain!";
        GameOver1();
        MyGameStats.GameOver = true;
        return;
      }
    } else {
      PlayHitSound(HitSound::UnitDies, u);
      ++MyGameStats.NumAIUnitsKilled;
      ExpPoint(MyHero.UN);
    }
  } else {
    t.Hp = t.Hp - Dam;
    CombatMessage(UnitTypeName(u) + hit);
  }
  RenderHex(x, y);
}
