/*
 * Looks for a unit that forbids a capture, first in the target's stack and then, only if none
 * stood there, in the load it carries. One predicate serves both walks and leaves its verdict in a
 * shared flag, which can fall but not rise again. Nothing in the game changes.
 */
#include "game/combat/capture_rule.h"

#include "game/combat/combat_helpers.h"
#include "game/world/carriers.h"
#include "game/world/hex_stacks.h"
#include "game/world/nation_state.h"

namespace game::combat {

namespace {

bool FriendOf(int nation, int u) {
  return NationsAllied(U(u, UnitField::Nation), nation);
}

// The units the unit carries: a transport's passenger, a carrier's aircraft.
template <typename Visit>
void WalkLoad(int unit, Visit&& visit) {
  const int cls = ClassOf(unit);
  if (cls == kClassAirTransport || cls == kClassNavalTransport) {
    const int p = U(unit, UnitField::Passenger);
    // The link must agree from both ends, so a stale passenger number is not taken for a load.
    if (IsUnit(p) && p != unit && U(p, UnitField::Strength) > 0 && U(p, UnitField::MapPresence) == kCarried &&
        U(p, UnitField::CarriedBy) == unit)
      visit(p);
  }
  if (cls == kClassCarrier && HangarTable.InBounds(HangarField::SlotCount, 0)) {
    const int slots = HangarTable(HangarField::SlotCount, 0);
    for (int s = 1; s <= slots && HangarTable.InBounds(HangarField::Carrier, s); ++s) {
      if (HangarTable(HangarField::Carrier, s) != unit) continue;
      // The guard limits the walk to UnitCount + 1 aircraft, so links that form a ring cannot hang
      // it.
      int guard = UnitCount + 1;
      for (int a = HangarTable(HangarField::FirstAircraft, s); IsUnit(a) && guard-- > 0;
           a = U(a, UnitField::NextInHangar))
        if (U(a, UnitField::Strength) > 0) visit(a);
    }
  }
}

}  // namespace

bool CaptureKeepsStackWhole(int unit, int captor, const std::function<bool(int)>& taken_too) {
  const int nation = U(captor, UnitField::Nation);
  bool whole = true;
  auto test = [&](int u) {
    // The unit itself passes, whatever its nation.
    if (u == unit || FriendOf(nation, u) || (taken_too && taken_too(u))) return true;
    whole = false;
    return false;
  };
  const int layer = U(unit, UnitField::StackLayer);
  WalkStack(FirstUnitInStack(layer, U(unit, UnitField::Col), U(unit, UnitField::Row)), test);
  if (whole) WalkLoad(unit, test);
  return whole;
}

}  // namespace game::combat
