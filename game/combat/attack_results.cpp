// The results of a real attack once its fire is over, and the closing steps that
// every real attack runs, also when no fire took place.

#include "game/combat/attack.h"
#include "game/combat/attack_work.h"
#include "game/combat/combat_helpers.h"
#include "game/combat/combat_records.h"
#include "game/combat/losses.h"
#include "game/combat/retreat.h"
#include "game/commands/move_state.h"
#include "game/commands/orders.h"
#include "game/opponent/opponent.h"
#include "game/setup/scenario_state.h"
#include "game/view/map_view.h"
#include "game/world/carriers.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/unit_records.h"
#include "game/world/zones_of_control.h"

namespace game::combat {

namespace {

bool NationIsComputer(int nation) { return NationAI.InBounds(nation) && NationAI(nation) > 0; }
bool IsGroundUnit(int unit) { return TargetTypeOf(unit) < kTargetAir; }

// The unit changes hands: the capturing unit's nation, side and strength-figure row.
void TakeOver(int unit, int by) {
  U(unit, ufield::Nation) = U(by, ufield::Nation);
  U(unit, ufield::Side) = U(by, ufield::Side);
  if (UnitStrengthTile.InBounds(0, unit) && UnitStrengthTile.InBounds(0, by))
    UnitStrengthTile(0, unit) = UnitStrengthTile(0, by);
}

// Aircraft and batteries standing ready around a hit artillery or air-defence unit
// lose their readiness.
void ClearReadinessAround(int d) {
  const int r = std::max<int>(U(d, ufield::WeaponRange), 1);
  const int dc = U(d, ufield::Col), dr = U(d, ufield::Row);
  for (int c = std::max(0, dc - r); c <= std::min<int>(MapMaxCol, dc + r); ++c)
    for (int row = std::max(0, dr - r); row <= std::min<int>(MapMaxRow, dr + r); ++row)
      WalkStack(HexGroundUnit(c, row), [](int u) {
        if (U(u, ufield::AiUse) == 1) U(u, ufield::AiUse) = 0;
      });
}

void ApplyPrestige(const AttackWork& w) {
  const int a = w.attacker, d = w.defender;
  int loss_a = U(a, ufield::Strength) < w.attHits ? U(a, ufield::Strength) : Round(w.attHits);
  int loss_d = U(d, ufield::Strength) < w.defHits ? U(d, ufield::Strength) : Round(w.defHits);
  if (loss_a > 0) loss_a *= std::min(Stars(a) + 1, 5);
  if (loss_d > 0) loss_d *= std::min(Stars(d) + 1, 5);
  const int an = U(a, ufield::Nation), ds = U(d, ufield::Side);
  if (Prestige.InBounds(an)) Prestige(an) = std::max<int32_t>(0, Prestige(an) + loss_d - loss_a);
  if (SidePrestige.InBounds(ds)) SidePrestige(ds) = std::max<int32_t>(0, SidePrestige(ds) + loss_a - loss_d);
}

// Supply and factory units overrun by a ground unit are captured when alone.
void OverrunSupplyUnit(AttackWork& w) {
  const int a = w.attacker, d = w.defender;
  const int dcl = ClassOf(d);
  if (dcl != kClassSupply && dcl != kClassFactory) return;
  if (U(a, ufield::Strength) <= 0 || !IsGroundUnit(a) || !IsGroundUnit(d) || w.distance > 1) return;
  const int col = U(d, ufield::Col), row = U(d, ufield::Row);
  RecomputeZOCAround(2, col, row);
  BuildLocalZOC(col, row);
  bool alone = true;
  WalkStack(FirstUnitInStack(kLayerSurface, col, row), [&](int u) {
    if (ClassOf(u) != kClassSupply && ClassOf(u) != kClassFactory) alone = false;
  });
  if (alone) {
    ShowActionHex(col, row);
    U(d, ufield::Moved) = 1;
    TakeOver(d, a);
    U(d, ufield::Strength) = 1;
    w.defSupp = 0;
    ShowActionHex(col, row);
  } else {
    EliminateUnit(d);
  }
}

void CaptureWreck(int unit, int by, bool clear_experience, int ammo) {
  TakeOver(unit, by);
  U(unit, ufield::Strength) = 1;
  if (clear_experience) U(unit, ufield::Experience) = 0;
  U(unit, ufield::Fuel) = 0;
  U(unit, ufield::Ammo) = static_cast<int16_t>(ammo);
}

void DestroyedDefender(AttackWork& w) {
  const int a = w.attacker, d = w.defender;
  const int dcl = ClassOf(d);
  const bool in_port = IsNaval(d) && TerrainAt(U(d, ufield::Col), U(d, ufield::Row)) == kTerrainPort;
  if ((dcl == kClassFortification || in_port) && dcl != kClassNavalTransport && IsGroundUnit(a) && w.distance <= 1) {
    const int r = Roll(10) + w.attStars + (U(a, ufield::PassengerType) == 3 ? 3 : 0);
    if (r > 9) {
      CaptureWreck(d, a, true, 1);
      w.defSupp = 0;
      if (U(d, ufield::Equipment) == BuildEqp4) {
        WalkStack(FirstUnitInStack(kLayerSurface, U(d, ufield::Col), U(d, ufield::Row)), [&](int u) {
          if (u != d && U(u, ufield::Equipment) == BuildEqp4) CaptureWreck(u, a, false, 1);
        });
      }
    }
  }
  if (U(d, ufield::Strength) < 1 && U(d, ufield::Equipment) == GenericEqp9 && IsGroundUnit(a)) {
    CaptureWreck(d, a, true, 0);
    w.defSupp = 0;
  }
  if (U(d, ufield::Strength) < 1) {
    EliminateUnit(d);
    if (U(a, ufield::Moved) == 0 && !SideIsComputer(CurSide) && AITurnRunning == 0) hilite_hexes(0);
  }
}

// A ship in harbour attacked from land is taken when it cannot move, else it slips
// out to a free or allied sea or port hex next to it, or is lost.
void ShipInHarbour(int a, int d) {
  const int col = U(d, ufield::Col), row = U(d, ufield::Row);
  if (U(d, ufield::MoveRate) < 1) {
    RecomputeZOCAround(U(d, ufield::Layer), col, row);
    TakeOver(d, a);
    BuildLocalZOC(col, row);
    BuildAlliedCarrierList();
  } else {
    const int16_t kept_nation = CurNation;
    CurNation = U(d, ufield::Nation);
    int c = col, r = row, found = 0;
    SearchHexRings(c, r, 1, 40, 0, found);
    CurNation = kept_nation;
    if (found != 0) {
      RecomputeZOCAround(2, col, row);
      RemoveUnitFromHex(d);
      PutUnitInHex(c, r, d);
      BuildLocalZOC(c, r);
    } else {
      EliminateUnit(d);
    }
  }
  Print_hex(col, row, 0);
}

void LimitPassenger(int transport) {
  if (ClassOf(transport) != kClassNavalTransport) return;
  const int p = U(transport, ufield::TransType);
  if (p > 0 && p <= UnitCount && U(p, ufield::Strength) > U(transport, ufield::Strength))
    U(p, ufield::Strength) = U(transport, ufield::Strength);
}

void LevelBombing(AttackWork& w) {
  const int d = w.defender;
  if (IsGroundUnit(d)) {
    Add(d, ufield::LtSuppressed, Round(w.defSupp));
    Add(d, ufield::Fuel, -Round(U(d, ufield::MaxFuel) / 5.0 * w.defSupp));
    Add(d, ufield::Ammo, -Round(U(d, ufield::MaxAmmo) / 5.0 * w.defSupp));
  } else {
    Add(d, ufield::Fuel, -U(d, ufield::MoveRate));
    Add(d, ufield::Ammo, -Roll(3));
  }
  if (U(d, ufield::Fuel) < 0) U(d, ufield::Fuel) = 0;
  if (U(d, ufield::Ammo) < 0) U(d, ufield::Ammo) = 0;
  const int modifier = (SkyPoor(CurWeather) ? -3 : SkyBad(CurWeather) ? -5 : 0) + Stars(CurUnit);
  DropBombs(w.attSupp, modifier);
}

void GainExperience(const AttackWork& w) {
  const int a = w.attacker, d = w.defender;
  const int ac = ClassOf(a);
  const bool halves = ac == kClassArtillery || ac == kClassFortification;
  if (U(d, ufield::Strength) > 0) {
    int g = ScaleByExperience(Round(Round(w.attSupp) / 2 + w.attHits), d);
    if (halves) {
      g /= 2;
    } else if (ac == kClassFighter && IsAir(a)) {
      g *= 2;
    }
    if (U(a, ufield::Strength) < 1) g += 5;
    Add(d, ufield::Experience, g);
  }
  if (U(a, ufield::Strength) > 0) {
    int g = ScaleByExperience(Round(Round(w.defSupp) / 2 + w.defHits), a);
    if (halves) {
      g /= 2;
    } else if (ac == kClassFighter && IsAir(d)) {
      g *= 2;
    }
    Add(a, ufield::Experience, g);
    if (U(a, ufield::Experience) < 1) Add(a, ufield::Experience, 5);
  }
}

}  // namespace

void ApplyAttackResults(AttackWork& w, int kind) {
  const int a = w.attacker, d = w.defender;
  SetPhaseCaptionColour(w.keptCaptionColour);
  const int dcl = ClassOf(d);
  if ((dcl == kClassArtillery || dcl == kClassAntiAircraft || dcl == kClassAirDefense) &&
      (w.defHits > 0 || w.defSupp > 0))
    ClearReadinessAround(d);
  if (kind == kAttackSurprised && U(d, ufield::Strength) < w.defStrength) {
    w.defStrength = U(d, ufield::Strength);
    w.defSupp = 0;
  }
  if (IsAir(a) && w.attStrength > 0) {
    LastAirAttackerOf(U(d, ufield::Nation)) = static_cast<int16_t>(a);
    if (TargetTypeOf(d) == kTargetNaval && U(a, ufield::Mission) == 5) U(a, ufield::Mission) = 0;
  }
  if (NationIsComputer(U(a, ufield::Nation))) {
    Center_Hex(U(a, ufield::Col), U(a, ufield::Row));
    RedrawBuffers();
    BlitPic1();
  }
  // Critical hits replace a smaller hit count and come off the strength on top.
  if (w.critAtt > w.attHits && w.distance <= w.returnRange) {
    w.attHits = static_cast<float>(w.critAtt);
    w.attStrength -= static_cast<float>(w.critAtt);
  }
  if (w.critDef > w.defHits) {
    w.defHits = static_cast<float>(w.critDef);
    w.defStrength -= static_cast<float>(w.critDef);
  }
  if (w.attHits > 0 || w.attSupp > 0) Explosion(U(a, ufield::Col), U(a, ufield::Row));
  if (w.defHits > 0 || w.defSupp > 0) Explosion(U(d, ufield::Col), U(d, ufield::Row));
  if (PrestigeProduction == 0) ApplyPrestige(w);

  Set(a, ufield::Strength, Round(w.attStrength));
  if (U(a, ufield::Strength) < 1) EliminateUnit(a);
  Set(d, ufield::Strength, Round(w.defStrength));
  U(d, ufield::Entrench) = static_cast<int16_t>(std::max(0, U(d, ufield::Entrench) - 10));

  OverrunSupplyUnit(w);
  if (U(d, ufield::Strength) < 1) DestroyedDefender(w);
  const bool survives = U(d, ufield::Strength) >= 1;
  if (survives && IsNaval(d) && TerrainAt(U(d, ufield::Col), U(d, ufield::Row)) != kTerrainSea && IsGroundUnit(a))
    ShipInHarbour(a, d);
  if (U(d, ufield::Strength) >= 1 && U(d, ufield::Strength) <= U(d, ufield::LtSuppressed) + w.defSupp && !IsAir(d) &&
      !IsNaval(d) && ClassOf(a) != kClassArtillery && ClassOf(a) != kClassFortification && !IsAir(a) &&
      !IsNaval(a)) {
    UnitAfterCombat(d, a);
    if (U(a, ufield::Moved) == 0 && !SideIsComputer(CurSide)) hilite_hexes(0);
  }
  LimitPassenger(a);
  LimitPassenger(d);
  if (U(a, ufield::LtsEnable) == 1 && ClassOf(a) != kClassLevelBomber) Add(d, ufield::LtSuppressed, Round(w.defSupp));
  if (ClassOf(a) == kClassLevelBomber) LevelBombing(w);
  GainExperience(w);
  RedrawHexInView(U(a, ufield::Col), U(a, ufield::Row));
  RedrawHexInView(U(d, ufield::Col), U(d, ufield::Row));
  BlitPic1();
  CloseAttack(w, kind);
}

void CloseAttack(AttackWork& w, int kind) {
  const int a = w.attacker, d = w.defender;
  if (ClassOf(a) == kClassLtCapitalShip && ClassOf(d) == kClassSubmarine && U(a, ufield::Strength) > 0)
    PlaySoundEffect("\\sounds\\1098.wav");
  if (CombatOverruns == 1) {
    if (kind > -1) {
      if (U(d, ufield::Strength) > 0 || w.attHits > 0 || w.attSupp > 0) {
        U(a, ufield::Fired) = 1;
      } else {
        // The defender fell without loss: a tank with moves left may move on.
        const int ac = ClassOf(a);
        if (ac == kClassArtillery || ac == kClassAntiAircraft || ac == kClassAirDefense ||
            U(a, ufield::MoveMode) == kMoveModeTracked)
          U(a, ufield::Fired) = 1;
        if (ac == kClassTank && U(a, ufield::Moved) == 1 && U(a, ufield::MovesUsed) < U(a, ufield::MoveRate)) {
          U(a, ufield::Moved) = 0;
          if (AttackState == a) AttackState = 0;
        }
      }
    }
  } else {
    U(a, ufield::Fired) = 1;
  }
  RedrawHexInView(U(a, ufield::Col), U(a, ufield::Row));
  if (NavalAirRules > 0 && U(a, ufield::MoveMode) == kMoveModeAir && U(a, ufield::MovesUsed) > 0) {
    U(a, ufield::Moved) = 1;
    UndoBlocked = 1;
    if (AITurnRunning == 0) RedrawBuffers();
  }
  BlitPic1();

  RecordLosses(a, w.keptAttStrength - U(a, ufield::Strength));
  RecordLosses(d, w.keptDefStrength - U(d, ufield::Strength));

  if (ScenarioType > 0) {
    const int an = U(a, ufield::Nation), dn = U(d, ufield::Nation);
    auto shift = [](int nation, int delta) {
      if (PoliticalStatus.InBounds(nation))
        PoliticalStatus(nation) = platform::basic::Wrap16(PoliticalStatus(nation) + delta);
    };
    if (U(a, ufield::Strength) < 1) {
      const int v = U(a, ufield::Cost) / 10;
      shift(an, -v);
      shift(dn, v);
    }
    if (U(d, ufield::Strength) < 1) {
      const int v = U(d, ufield::Cost) / 10;
      shift(an, v);
      shift(dn, -v);
    }
  }

  if (w.kamikazeAnswer == 1 && U(a, ufield::Strength) > 0) {
    EliminateUnit(a);
    CurUnit = 0;
  }
  if (kind < 10 && U(d, ufield::Strength) < 1 && U(a, ufield::Moved) == 0 && U(CurUnit, ufield::Layer) == kLayerSurface &&
      HexOwner.InBounds(U(d, ufield::Col), U(d, ufield::Row), 1) && HexOwner(U(d, ufield::Col), U(d, ufield::Row), 1) != 0)
    AIDelay = 200;
}

}  // namespace game::combat
