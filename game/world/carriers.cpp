#include "game/world/carriers.h"

#include <algorithm>

#include "game/commands/orders.h"
#include "game/world/equipment_records.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/nation_state.h"
#include "game/world/unit_state.h"

namespace game {

namespace basic = platform::basic;

basic::Array<int16_t> HangarTable(basic::Dim(0, 2), basic::Dim(0, 0));
basic::Array<int16_t> AlliedCarrierList(basic::Dim(0, 0));

namespace {

int SlotCount() { return HangarTable.InBounds(0, 0) ? HangarTable(0, 0) : 0; }

// The first slot whose carrier is the given unit, 0 when none.
int SlotOf(int carrier) {
  const int n = SlotCount();
  for (int s = 1; s <= n && HangarTable.InBounds(0, s); ++s) {
    if (HangarTable(0, s) == carrier) return s;
  }
  return 0;
}

bool ValidUnit(int u) { return u >= 1 && u <= UnitCount; }

}  // namespace

void BuildHangarTable() {
  HangarTable.Redim(basic::Dim(0, 2), basic::Dim(0, 0));
  int n = 0;
  // Row 0 is the scratch record and never a carrier of its own.
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, 31) != kClassCarrier || UnitData(u, 3) <= 0) continue;
    ReadEquipmentRecord(UnitData(u, 9));
    ++n;
    HangarTable.RedimPreserve(basic::Dim(0, 2), basic::Dim(0, n));
    HangarTable(0, n) = static_cast<int16_t>(u);
    HangarTable(1, n) = 0;
    HangarTable(2, n) = EqpRec(41);
  }
  HangarTable(0, 0) = static_cast<int16_t>(n);
}

void AllocHangarSlot(int carrier) {
  if (!HangarTable.InBounds(0, 0)) HangarTable.Redim(basic::Dim(0, 2), basic::Dim(0, 0));
  // A count above the table's size (a damaged table) counts only the slots it has.
  int n = std::clamp(SlotCount(), 0, HangarTable.UBound(2));
  int slot = 0;
  for (int s = 1; s <= n; ++s) {
    if (HangarTable(0, s) == 0) {
      slot = s;
      break;
    }
  }
  if (slot == 0) {
    slot = ++n;
    HangarTable.RedimPreserve(basic::Dim(0, 2), basic::Dim(0, n));
    HangarTable(0, 0) = static_cast<int16_t>(n);
  }
  HangarTable(0, slot) = static_cast<int16_t>(carrier);
  HangarTable(1, slot) = 0;
  HangarTable(2, slot) = EqpRec(41);
}

void ClearHangar(int carrier) {
  const int slot = SlotOf(carrier);
  if (slot == 0) return;
  int guard = UnitCount + 1;
  for (int a = HangarTable(1, slot); ValidUnit(a) && guard-- > 0;) {
    const int next = UnitData(a, 0) == a ? 0 : UnitData(a, 0);
    UnitData(a, 30) = 0;
    UnitData(a, 3) = 0;
    a = next;
  }
  HangarTable(0, slot) = 0;
  HangarTable(1, slot) = 0;
  HangarTable(2, slot) = 0;
}

void CarrierCapacity(int carrier, int& capacity, int& used, int& free) {
  used = 0;
  free = 0;
  const int slot = SlotOf(carrier);
  if (slot == 0) {
    capacity = 0;
    return;
  }
  capacity = HangarTable(2, slot);
  int guard = UnitCount + 1;
  for (int a = HangarTable(1, slot); ValidUnit(a) && guard-- > 0; a = UnitData(a, 0)) {
    used += UnitData(a, 3);
    if (UnitData(a, 0) == a) UnitData(a, 0) = 0;
  }
  free = capacity - used;
}

void LandAircraftOnCarrier(int aircraft, int carrier) {
  int capacity = 0, used = 0, free = 0;
  CarrierCapacity(carrier, capacity, used, free);
  const int slot = SlotOf(carrier);
  if (slot != 0 && free >= UnitData(aircraft, 3)) {
    UnitData(aircraft, 24) = UnitData(aircraft, 48);
    UnitData(aircraft, 25) = UnitData(aircraft, 49);
    UnitData(aircraft, 5) = 1;
    RemoveUnitFromHex(aircraft);
    UnitData(aircraft, 0) = HangarTable(1, slot);
    HangarTable(1, slot) = static_cast<int16_t>(aircraft);
    UnitData(aircraft, 30) = static_cast<int16_t>(carrier);
    UnitData(aircraft, 56) = static_cast<int16_t>(carrier);
    UnitData(aircraft, 27) = -1;
  } else if (UnitData(aircraft, 24) < 1) {
    UnitData(aircraft, 24) = 1;
  }
  UndoBlocked = 1;
}

void ReleaseCarrierAircraft() {
  const int n = SlotCount();
  for (int s = 1; s <= n; ++s) {
    const int carrier = HangarTable(0, s);
    if (!ValidUnit(carrier) || UnitData(carrier, 4) != CurSide || UnitData(carrier, 27) < 0) continue;
    int guard = UnitCount + 1;
    while (ValidUnit(HangarTable(1, s)) && guard-- > 0) {
      const int a = HangarTable(1, s);
      HangarTable(1, s) = UnitData(a, 0) == a ? 0 : UnitData(a, 0);
      UnitData(a, 0) = 0;
      PutUnitInHex(UnitData(carrier, 1), UnitData(carrier, 2), a);
      UnitData(a, 30) = 0;
      UnitData(a, 56) = 0;
      UnitData(a, 27) = 0;
    }
  }
}

void BuildAlliedCarrierList() {
  int count = 0;
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, 31) == kClassCarrier && UnitData(u, 3) > 0 && IsAllied(UnitData(u, 7), CurNation)) ++count;
  }
  AlliedCarrierList.Redim(basic::Dim(0, count));
  AlliedCarrierList(0) = static_cast<int16_t>(count);
  int k = 0;
  for (int u = 1; u <= UnitCount && k < count; ++u) {
    if (UnitData(u, 31) == kClassCarrier && UnitData(u, 3) > 0 && IsAllied(UnitData(u, 7), CurNation)) {
      AlliedCarrierList(++k) = static_cast<int16_t>(u);
    }
  }
}

int NearestCarrierWithRoom(int, int col, int row, int& carrier) {
  carrier = 0;
  if (CurUnit > UnitCount || CurUnit < 0) return 0;
  int best = 1000;
  const int m = AlliedCarrierList.InBounds(0) ? AlliedCarrierList(0) : 0;
  for (int k = 1; k <= m && AlliedCarrierList.InBounds(k); ++k) {
    const int c = AlliedCarrierList(k);
    if (!ValidUnit(c)) continue;
    int capacity = 0, used = 0, free = 0;
    CarrierCapacity(c, capacity, used, free);
    if (free < UnitData(CurUnit, 3)) continue;
    const int d = HexDistance(col, row, UnitData(c, 1), UnitData(c, 2));
    if (d < best) {
      best = d;
      carrier = c;
    }
  }
  return best;
}

}  // namespace game
