// The results of a real attack once its fire is over, and the closing steps that
// every real attack runs, also when no fire took place.

#include "game/combat/attack.h"
#include "game/combat/attack_work.h"
#include "game/combat/capture_rule.h"
#include "game/combat/combat_helpers.h"
#include "game/combat/combat_records.h"
#include "game/combat/losses.h"
#include "game/combat/retreat.h"
#include "game/commands/move_state.h"
#include "game/commands/orders.h"
#include "game/opponent/opponent.h"
#include "game/setup/scenario_state.h"
#include "game/view/battle_effects.h"
#include "game/view/map_view.h"
#include "game/world/carriers.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/unit_records.h"
#include "game/world/zones_of_control.h"

namespace game::combat {

namespace {

// Clears the zones of control of both layers around a hex, ahead of BuildLocalZOC.
void ClearZonesAround(int col, int row) {
  RecomputeZOCAround(kLayerSurface, col, row);
  RecomputeZOCAround(kLayerAir, col, row);
}

bool NationIsComputer(int nation) { return NationAI.InBounds(nation) && NationAI(nation) > 0; }
bool IsGroundUnit(int unit) { return TargetTypeOf(unit) < kTargetAir; }

// The unit changes hands: the capturing unit's nation, side and strength-figure row.
void TakeOver(int unit, int by) {
  U(unit, UnitField::Nation) = U(by, UnitField::Nation);
  U(unit, UnitField::Side) = U(by, UnitField::Side);
  if (UnitStrengthTile.InBounds(0, unit) && UnitStrengthTile.InBounds(0, by))
    UnitStrengthTile(0, unit) = UnitStrengthTile(0, by);
}

// Aircraft and batteries standing ready around a hit artillery or air-defence unit
// lose their readiness.
void ClearReadinessAround(int d) {
  const int r = std::max<int>(U(d, UnitField::WeaponRange), 1);
  const int dc = U(d, UnitField::Col), dr = U(d, UnitField::Row);
  for (int c = std::max(0, dc - r); c <= std::min<int>(MapMaxCol, dc + r); ++c)
    for (int row = std::max(0, dr - r); row <= std::min<int>(MapMaxRow, dr + r); ++row)
      WalkStack(HexGroundUnit(c, row), [](int u) {
        if (U(u, UnitField::OpponentMark) == 1) U(u, UnitField::OpponentMark) = 0;
      });
}

void ApplyPrestige(const AttackWork& w) {
  const int a = w.attacker, d = w.defender;
  int loss_a = U(a, UnitField::Strength) < w.attHits ? U(a, UnitField::Strength) : Round(w.attHits);
  int loss_d = U(d, UnitField::Strength) < w.defHits ? U(d, UnitField::Strength) : Round(w.defHits);
  if (loss_a > 0) loss_a *= std::min(Stars(a) + 1, 5);
  if (loss_d > 0) loss_d *= std::min(Stars(d) + 1, 5);
  const int an = U(a, UnitField::Nation), ds = U(d, UnitField::Side);
  if (Prestige.InBounds(an)) Prestige(an) = std::max<int32_t>(0, Prestige(an) + loss_d - loss_a);
  if (SidePrestige.InBounds(ds)) SidePrestige(ds) = std::max<int32_t>(0, SidePrestige(ds) + loss_a - loss_d);
}

// Supply and factory units overrun by a ground unit are captured when alone, and
// when no unit of a nation not allied to the attacker's would stay with them;
// otherwise they are eliminated. True when the overrun eliminated the defender.
bool OverrunSupplyUnit(AttackWork& w) {
  const int a = w.attacker, d = w.defender;
  const int dcl = ClassOf(d);
  if (dcl != kClassSupply && dcl != kClassFactory) return false;
  if (U(a, UnitField::Strength) <= 0 || !IsGroundUnit(a) || !IsGroundUnit(d) || w.distance > 1)
    return false;
  const int col = U(d, UnitField::Col), row = U(d, UnitField::Row);
  ClearZonesAround(col, row);
  BuildLocalZOC(col, row);
  bool alone = true;
  WalkStack(FirstUnitInStack(kLayerSurface, col, row), [&](int u) {
    if (ClassOf(u) != kClassSupply && ClassOf(u) != kClassFactory) alone = false;
  });
  if (alone && CaptureKeepsStackWhole(d, a)) {
    ShowActionHex(col, row);
    U(d, UnitField::Moved) = 1;
    TakeOver(d, a);
    U(d, UnitField::Strength) = 1;
    w.defSupp = 0;
    ShowActionHex(col, row);
    return false;
  }
  EliminateUnit(d);
  return true;
}

void CaptureWreck(int unit, int by, bool clear_experience, int ammo) {
  TakeOver(unit, by);
  U(unit, UnitField::Strength) = 1;
  if (clear_experience) U(unit, UnitField::Experience) = 0;
  U(unit, UnitField::Fuel) = 0;
  // A round to defend itself with, where its equipment holds ammunition at all.
  SetAmmoWithinEquipment(unit, ammo);
}

// A destroyed fortification, a ship in port or a unit of the generic equipment may be
// taken as a wreck by a ground attacker.
void CaptureWrecks(AttackWork& w) {
  const int a = w.attacker, d = w.defender;
  const int dcl = ClassOf(d);
  const bool in_port = IsNaval(d) && TerrainAt(U(d, UnitField::Col), U(d, UnitField::Row)) == kTerrainPort;
  if ((dcl == kClassFortification || in_port) && dcl != kClassNavalTransport && IsGroundUnit(a) && w.distance <= 1) {
    const int r = Roll(10) + w.attStars + (U(a, UnitField::PassengerType) == 3 ? 3 : 0);
    // The wrecks of a works are taken together: those of its stack go with it.
    const bool works = U(d, UnitField::Equipment) == BuildEqp4;
    if (r > 9 && CaptureKeepsStackWhole(d, a, [&](int u) { return works && U(u, UnitField::Equipment) == BuildEqp4; })) {
      CaptureWreck(d, a, true, 1);
      w.defSupp = 0;
      if (works) {
        WalkStack(FirstUnitInStack(kLayerSurface, U(d, UnitField::Col), U(d, UnitField::Row)), [&](int u) {
          if (u != d && U(u, UnitField::Equipment) == BuildEqp4) CaptureWreck(u, a, false, 1);
        });
      }
    }
  }
  if (U(d, UnitField::Strength) < 1 && U(d, UnitField::Equipment) == GenericEqp9 && IsGroundUnit(a) &&
      CaptureKeepsStackWhole(d, a)) {
    CaptureWreck(d, a, true, 0);
    w.defSupp = 0;
  }
}

// A destroyed defender not taken as a wreck is eliminated. One that the overrun of a
// supply or factory unit eliminated already is out of play: it is neither taken nor
// eliminated (and so entered in its side's loss log) a second time.
void DestroyedDefender(AttackWork& w, bool eliminated) {
  const int a = w.attacker, d = w.defender;
  if (!eliminated) {
    CaptureWrecks(w);
    if (U(d, UnitField::Strength) >= 1) return;
    EliminateUnit(d);
  }
  if (U(a, UnitField::Moved) == 0 && !SideIsComputer(CurSide) && AITurnRunning == 0)
    hilite_hexes(0);
}

// A ship in harbour attacked from land is taken when it cannot move, else it slips
// out to a free or allied sea or port hex next to it with room for it, or is lost. A ship that cannot
// move and cannot be taken where it lies (units of its own side stay in the harbour)
// has no way out either and is lost.
void ShipInHarbour(int a, int d) {
  const int col = U(d, UnitField::Col), row = U(d, UnitField::Row);
  if (U(d, UnitField::MoveRate) < 1) {
    if (CaptureKeepsStackWhole(d, a)) {
      RecomputeZOCAround(U(d, UnitField::StackLayer), col, row);
      TakeOver(d, a);
      BuildLocalZOC(col, row);
      BuildAlliedCarrierList();
    } else {
      EliminateUnit(d);
    }
  } else {
    const int16_t kept_nation = CurNation;
    CurNation = U(d, UnitField::Nation);
    int c = col, r = row, found = 0;
    int aux = 0;
    SearchHexRings(c, r, 1, 40, aux, found);
    CurNation = kept_nation;
    // The ship joins a stack only where it may stay: when the hex the search chose has
    // no room for it, the first sea or port hex beside that takes it.
    const auto takes = [d](int hc, int hr) {
      const int t = HexLayers(hc, hr, 0);
      return (t == kTerrainSea || t == kTerrainPort) && StackAdmitsUnit(d, hc, hr) && StackHasRoomFor(d, hc, hr);
    };
    if (found != 0 && !takes(c, r)) {
      found = 0;
      WalkRing(col, row, 1, [&](int hc, int hr) {
        if (found != 0 || !MapHexInPlay(hc, hr) || !takes(hc, hr)) return;
        c = hc;
        r = hr;
        found = 1;
      });
    }
    if (found != 0) {
      ClearZonesAround(col, row);
      RemoveUnitFromHex(d);
      PutUnitInHex(c, r, d);
      BuildLocalZOC(c, r);
    } else {
      EliminateUnit(d);
    }
  }
  Print_hex(col, row, 0);
}

void LevelBombing(AttackWork& w) {
  const int d = w.defender;
  if (IsGroundUnit(d)) {
    Add(d, UnitField::Suppressed, Round(w.defSupp));
    Add(d, UnitField::Fuel, -Round(U(d, UnitField::MaxFuel) / 5.0 * w.defSupp));
    Add(d, UnitField::Ammo, -Round(U(d, UnitField::MaxAmmo) / 5.0 * w.defSupp));
  } else {
    Add(d, UnitField::Fuel, -U(d, UnitField::MoveRate));
    Add(d, UnitField::Ammo, -Roll(3));
  }
  if (U(d, UnitField::Fuel) < 0) U(d, UnitField::Fuel) = 0;
  if (U(d, UnitField::Ammo) < 0) U(d, UnitField::Ammo) = 0;
  const int modifier = (SkyPoor(CurWeather) ? -3 : SkyBad(CurWeather) ? -5 : 0) + Stars(CurUnit);
  DropBombs(w.attSupp, modifier);
}

void GainExperience(const AttackWork& w) {
  const int a = w.attacker, d = w.defender;
  const int ac = ClassOf(a);
  const bool halves = ac == kClassArtillery || ac == kClassFortification;
  if (U(d, UnitField::Strength) > 0) {
    int g = ScaleByExperience(Round(Round(w.attSupp) / 2 + w.attHits), d);
    if (halves) {
      g /= 2;
    } else if (ac == kClassFighter && IsAir(a)) {
      g *= 2;
    }
    if (U(a, UnitField::Strength) < 1) g += 5;
    Add(d, UnitField::Experience, g);
  }
  if (U(a, UnitField::Strength) > 0) {
    int g = ScaleByExperience(Round(Round(w.defSupp) / 2 + w.defHits), a);
    if (halves) {
      g /= 2;
    } else if (ac == kClassFighter && IsAir(d)) {
      g *= 2;
    }
    Add(a, UnitField::Experience, g);
    if (U(a, UnitField::Experience) < 1) Add(a, UnitField::Experience, 5);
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
  if (kind == kAttackSurprised && U(d, UnitField::Strength) < w.defStrength) {
    w.defStrength = U(d, UnitField::Strength);
    w.defSupp = 0;
  }
  if (IsAir(a) && w.attStrength > 0) {
    LastAirAttackerOf(U(d, UnitField::Nation)) = static_cast<int16_t>(a);
    if (TargetTypeOf(d) == kTargetNaval && U(a, UnitField::Mission) == kMissionTorpedo) U(a, UnitField::Mission) = 0;
  }
  // As when the fight began: the map goes to it only where the person sees it.
  int col = U(a, UnitField::Col), row = U(a, UnitField::Row);
  if (NationIsComputer(U(a, UnitField::Nation)) &&
      ChooseHexShownToThePerson(col, row, U(d, UnitField::Col), U(d, UnitField::Row))) {
    Center_Hex(col, row);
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
  if (w.attHits > 0 || w.attSupp > 0) Explosion(U(a, UnitField::Col), U(a, UnitField::Row));
  if (w.defHits > 0 || w.defSupp > 0) Explosion(U(d, UnitField::Col), U(d, UnitField::Row));
  if (PrestigeProduction == 0) ApplyPrestige(w);

  Set(a, UnitField::Strength, Round(w.attStrength));
  if (U(a, UnitField::Strength) < 1) EliminateUnit(a);
  Set(d, UnitField::Strength, Round(w.defStrength));
  U(d, UnitField::Entrenchment) = static_cast<int16_t>(std::max(0, U(d, UnitField::Entrenchment) - 10));

  const bool overrun = OverrunSupplyUnit(w);
  if (U(d, UnitField::Strength) < 1) DestroyedDefender(w, overrun);
  const bool survives = U(d, UnitField::Strength) >= 1;
  if (survives && IsNaval(d) && TerrainAt(U(d, UnitField::Col), U(d, UnitField::Row)) != kTerrainSea && IsGroundUnit(a))
    ShipInHarbour(a, d);
  if (U(d, UnitField::Strength) >= 1 && U(d, UnitField::Strength) <= U(d, UnitField::Suppressed) + w.defSupp && !IsAir(d) &&
      !IsNaval(d) && ClassOf(a) != kClassArtillery && ClassOf(a) != kClassFortification && !IsAir(a) &&
      !IsNaval(a)) {
    UnitAfterCombat(d, a);
    if (U(a, UnitField::Moved) == 0 && !SideIsComputer(CurSide)) hilite_hexes(0);
  }
  LimitPassenger(a);
  LimitPassenger(d);
  if (U(a, UnitField::SuppressesLongTerm) == 1 && ClassOf(a) != kClassLevelBomber) Add(d, UnitField::Suppressed, Round(w.defSupp));
  if (ClassOf(a) == kClassLevelBomber) LevelBombing(w);
  GainExperience(w);
  RedrawHexInView(U(a, UnitField::Col), U(a, UnitField::Row));
  RedrawHexInView(U(d, UnitField::Col), U(d, UnitField::Row));
  BlitPic1();
  CloseAttack(w, kind);
}

void CloseAttack(AttackWork& w, int kind) {
  const int a = w.attacker, d = w.defender;
  if (ClassOf(a) == kClassLtCapitalShip && ClassOf(d) == kClassSubmarine && U(a, UnitField::Strength) > 0)
    PlaySoundEffect("\\sounds\\1098.wav");
  if (CombatOverruns == 1) {
    if (kind > -1) {
      if (U(d, UnitField::Strength) > 0 || w.attHits > 0 || w.attSupp > 0) {
        U(a, UnitField::Fired) = 1;
      } else {
        // The defender fell without loss: a tank with moves left may move on.
        const int ac = ClassOf(a);
        if (ac == kClassArtillery || ac == kClassAntiAircraft || ac == kClassAirDefense ||
            U(a, UnitField::MoveMode) == kMoveModeTowed)
          U(a, UnitField::Fired) = 1;
        if (ac == kClassTank && U(a, UnitField::Moved) == 1 && U(a, UnitField::MovesUsed) < U(a, UnitField::MoveRate)) {
          U(a, UnitField::Moved) = 0;
          if (AttackState == a) AttackState = 0;
        }
      }
    }
  } else {
    U(a, UnitField::Fired) = 1;
  }
  RedrawHexInView(U(a, UnitField::Col), U(a, UnitField::Row));
  if (NavalAirRules > 0 && U(a, UnitField::MoveMode) == kMoveModeAir && U(a, UnitField::MovesUsed) > 0) {
    U(a, UnitField::Moved) = 1;
    UndoBlocked = 1;
    if (AITurnRunning == 0) RedrawBuffers();
  }
  BlitPic1();

  RecordLosses(a, w.keptAttStrength - U(a, UnitField::Strength));
  RecordLosses(d, w.keptDefStrength - U(d, UnitField::Strength));

  if (ScenarioType > 0) {
    const int an = U(a, UnitField::Nation), dn = U(d, UnitField::Nation);
    auto shift = [](int nation, int delta) {
      if (PoliticalStatus.InBounds(nation))
        PoliticalStatus(nation) = platform::basic::Wrap16(PoliticalStatus(nation) + delta);
    };
    if (U(a, UnitField::Strength) < 1) {
      const int v = U(a, UnitField::Cost) / 10;
      shift(an, -v);
      shift(dn, v);
    }
    if (U(d, UnitField::Strength) < 1) {
      const int v = U(d, UnitField::Cost) / 10;
      shift(an, v);
      shift(dn, -v);
    }
  }

  if (w.kamikazeAnswer == 1 && U(a, UnitField::Strength) > 0) {
    EliminateUnit(a);
    CurUnit = 0;
  }
  if (kind < 10 && U(d, UnitField::Strength) < 1 && U(a, UnitField::Moved) == 0 && U(CurUnit, UnitField::StackLayer) == kLayerSurface &&
      HexOwner.InBounds(U(d, UnitField::Col), U(d, UnitField::Row), 1) && HexOwner(U(d, UnitField::Col), U(d, UnitField::Row), 1) != 0)
    AIDelay = 200;
}

}  // namespace game::combat
