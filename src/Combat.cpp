// Attack resolution: dice, the damage flash over the target, hit points,
// kills, victory points, experience and the two ways a game is lost.
#include "Combat.h"

#include <string>

#include "Game.h"
#include "HexMap.h"
#include "MiscFunctions.h"
#include "Pictures.h"
#include "Platform.h"
#include "UTroops.h"

namespace {

int RollD6s(int n) {
  int sum = 0;
  for (int i = 0; i < n; ++i) sum += DRoll(6);
  return sum;
}

void DamageNumber(int Dam, int x, int y) {
  DrawShadowText(std::to_string(Dam), 28, 26, 12, x, y, 170, 0xFFFFFF, 0);
}

// The damage blinks eight times over the hex, 160 ms a time, with the hit
// marker between; the caller's redraw restores the hex.
void FlashDamage(int Dam, int x, int y) {
  const TPoint o = HexOrigin(x, y);
  for (int i = 0; i < 8; ++i) {
    DamageNumber(Dam, x, y);
    UpdateDisplay();
    Plat().Sleep(80);
    Plat().DrawImage(ImageList::HexImages, HexPic::HitMarker, o.x, o.y);
    DamageNumber(Dam, x, y);
    UpdateDisplay();
    Plat().Sleep(80);
  }
}

}  // namespace

// Works on copies of both units, written back at the end. ScrollTo lets
// window events run, and the map's orders are not guarded then, so a press
// can move the attacker or strike the same target meanwhile: the defender is
// read again after the scroll, a blow on a unit that is gone lands on nothing,
// and the attacker, which a blow never changes, is not written back over a
// move made meanwhile.
void UnitAttacks(int U, int EU) {
  if (U < 1 || U > MaxUnit) {
    MMES("Invalid attacking unit number passed to UnitAttacks" + std::to_string(U));
    return;
  }
  if (EU < 1 || EU > MaxUnit) {
    MMES("Invalid attacked unit number passed to UnitAttacks" + std::to_string(EU));
    return;
  }
  const TTroop MyUnit = Troops[U];
  TTroop HisUnit = Troops[EU];
  bool AddXep = false;
  if (!MyUnit.Active || !HisUnit.Active) {
    MMES("Inactive Unit Number Passed to UnitAttacks" + std::to_string(U) + "/" +
         std::to_string(EU));
    return;
  }
  const int x = HisUnit.x, y = HisUnit.y;

  int Dam = RollD6s(MyUnit.Att);
  if (MyUnit.UnitType == utHero) {
    if (MyHero.HeroType == 1) Dam = DRoll(4) + 1;
    Dam += RollD6s(MyUnit.Att);
  }
  PlayHitSound(HitSound::UnitAttacks, U);
  ScrollTo(x, y);
  HisUnit = Troops[EU];
  if (!HisUnit.Active || HisUnit.x != x || HisUnit.y != y) {
    MMES("Attacked unit gone before the blow landed " + std::to_string(U) + "/" +
         std::to_string(EU));
    return;
  }
  FlashDamage(Dam, x, y);
  MyGameStats.VP += Dam;

  if (Dam >= HisUnit.Hp) {
    CombatMessage(UnitTypeName(EU) + " Hit for " + std::to_string(Dam) + " Damage!" + CRLF +
                  "Unit Destroyed!");
    HisUnit.Hp = 0;
    HisUnit.Active = false;
    UMAP[x][y] = 0;
    if (HisUnit.Player) {
      PlayHitSound(HitSound::UnitDies, EU);
      ++MyGameStats.NumPlayUnitsKilled;
      if (HisUnit.UnitType == utHero) {
        // The game ends here, without redraw or refresh; the dead hero is still
        // written back so that no active unit is left off the map's grid.
        Troops[EU] = HisUnit;
        MyGameStats.GameOverReason = "Your Hero was slain!";
        GameOver1();
        MyGameStats.GameOver = true;
        return;
      }
    } else {
      PlayHitSound(HitSound::UnitDies, EU);
      ++MyGameStats.NumAIUnitsKilled;
      AddXep = true;
    }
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
