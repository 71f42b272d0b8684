/*
 * Keeps track of which aircraft ride on which carrier and moves them between the hangars and the
 * air stacks of the map. A slot of HangarTable holds just its first aircraft; the others follow
 * through the units' own NextInHangar links, so the table and the unit records must change
 * together. A carrier needs a slot, from one of the two build functions or from AllocHangarSlot,
 * before landing, counting room or release can find its hangar. AlliedCarrierList is a separate
 * snapshot for CurNation: the search for the nearest carrier reads it as last built, then asks the
 * hangars for their present room.
 */
#include "game/world/carriers.h"

#include <algorithm>
#include <vector>

#include "game/commands/orders.h"
#include "game/world/equipment_records.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/nation_state.h"
#include "game/world/unit_state.h"

namespace game {

namespace basic = platform::basic;

basic::Array<int16_t> HangarTable(basic::Dim(0, FieldNumber(HangarField::Last)), basic::Dim(0, 0));
basic::Array<int16_t> AlliedCarrierList(basic::Dim(0, 0));

namespace {

// Gives 0 while the table lacks its count element, so loops over the slots simply do not run.
int SlotCount() { return HangarTable.InBounds(HangarField::SlotCount, 0) ? HangarTable(HangarField::SlotCount, 0) : 0; }

// The first slot whose carrier is the given unit, 0 when none.
int SlotOf(int carrier) {
  // A free slot holds 0 as its carrier, so asking for carrier 0 would match a free slot instead of
  // reporting none.
  const int n = SlotCount();
  for (int s = 1; s <= n && HangarTable.InBounds(HangarField::Carrier, s); ++s) {
    if (HangarTable(HangarField::Carrier, s) == carrier) return s;
  }
  return 0;
}


}  // namespace

void BuildHangarTable() {
  HangarTable.Redim(basic::Dim(0, FieldNumber(HangarField::Last)), basic::Dim(0, 0));
  int n = 0;
  // Row 0 is the scratch record and never a carrier of its own.
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::Class) != kClassCarrier || UnitData(u, UnitField::Strength) <= 0) continue;
    // Loads the carrier's equipment into EqpRec, from which the capacity is read below.
    ReadEquipmentRecord(UnitData(u, UnitField::Equipment));
    ++n;
    // Slots are the second dimension, so the table grows by one while the slots already filled
    // keep their values.
    HangarTable.RedimPreserve(basic::Dim(0, FieldNumber(HangarField::Last)), basic::Dim(0, n));
    HangarTable(HangarField::Carrier, n) = static_cast<int16_t>(u);
    HangarTable(HangarField::FirstAircraft, n) = 0;
    HangarTable(HangarField::Capacity, n) = EqpRec(EquipmentField::CarrierCapacity);
  }
  HangarTable(HangarField::SlotCount, 0) = static_cast<int16_t>(n);
}

void BuildHangarTableFromAircraft() {
  BuildHangarTable();
  const int slots = SlotCount();
  for (int s = 1; s <= slots; ++s) {
    const int carrier = HangarTable(HangarField::Carrier, s);
    std::vector<int> aboard;
    for (int a = 1; a <= UnitCount; ++a)
      if (a != carrier && UnitData(a, UnitField::Strength) > 0 && UnitData(a, UnitField::AboardCarrier) == carrier &&
          UnitData(a, UnitField::MapPresence) == kCarried)
        aboard.push_back(a);
    if (aboard.empty()) continue;
    const auto isAboard = [&](int a) { return std::find(aboard.begin(), aboard.end(), a) != aboard.end(); };
    // The chain the aircraft name, from the one that no other names: kept when it runs
    // through every aircraft aboard once, so the hangar is the one the game was saved
    // with; else the aircraft are chained in unit order.
    int first = 0, heads = 0;
    // With 4, 7 and 9 aboard, linked 7 to 4 to 9 to 0, only 7 is named by no other and becomes the
    // head. An aircraft naming itself does not count as named. No head means a loop, several mean
    // broken pieces; both lead to a new chain.
    for (const int a : aboard) {
      bool named = false;
      for (const int b : aboard) named = named || (b != a && UnitData(b, UnitField::NextInHangar) == a);
      if (!named) {
        first = a;
        ++heads;
      }
    }
    std::size_t walked = 0;
    bool whole = heads == 1;
    // The walk may take one step more than there are aircraft, so a loop behind the head ends it
    // with a count that does not match. Linked 7 to 4 to 9 to 4, it counts 4 steps for 3 aircraft
    // and the chain is rebuilt.
    for (int a = first; whole && a != 0 && walked <= aboard.size(); a = UnitData(a, UnitField::NextInHangar)) {
      whole = isAboard(a);
      ++walked;
    }
    if (!whole || walked != aboard.size()) {
      for (std::size_t k = 0; k < aboard.size(); ++k)
        UnitData(aboard[k], UnitField::NextInHangar) = static_cast<int16_t>(k + 1 < aboard.size() ? aboard[k + 1] : 0);
      first = aboard.front();
    }
    HangarTable(HangarField::FirstAircraft, s) = static_cast<int16_t>(first);
  }
}

void AllocHangarSlot(int carrier) {
  if (!HangarTable.InBounds(HangarField::SlotCount, 0)) HangarTable.Redim(basic::Dim(0, FieldNumber(HangarField::Last)), basic::Dim(0, 0));
  // A count above the table's size (a damaged table) counts only the slots it has.
  int n = std::clamp(SlotCount(), 0, HangarTable.UBound(2));
  int slot = 0;
  // A slot freed by ClearHangar is used again before the table grows, so the count rises only when
  // every slot is taken.
  for (int s = 1; s <= n; ++s) {
    if (HangarTable(HangarField::Carrier, s) == 0) {
      slot = s;
      break;
    }
  }
  if (slot == 0) {
    slot = ++n;
    HangarTable.RedimPreserve(basic::Dim(0, FieldNumber(HangarField::Last)), basic::Dim(0, n));
    HangarTable(HangarField::SlotCount, 0) = static_cast<int16_t>(n);
  }
  HangarTable(HangarField::Carrier, slot) = static_cast<int16_t>(carrier);
  HangarTable(HangarField::FirstAircraft, slot) = 0;
  // The caller must have loaded this carrier's record into EqpRec; nothing here reads it.
  HangarTable(HangarField::Capacity, slot) = EqpRec(EquipmentField::CarrierCapacity);
}

void ClearHangar(int carrier) {
  const int slot = SlotOf(carrier);
  if (slot == 0) return;
  // Bounds the walk, so a chain that loops through several aircraft still ends.
  int guard = UnitCount + 1;
  for (int a = HangarTable(HangarField::FirstAircraft, slot); IsUnit(a) && guard-- > 0;) {
    // The next link is read before the aircraft is changed, and a link to itself counts as the end
    // of the chain.
    const int next = UnitData(a, UnitField::NextInHangar) == a ? 0 : UnitData(a, UnitField::NextInHangar);
    UnitData(a, UnitField::AboardCarrier) = 0;
    UnitData(a, UnitField::Strength) = 0;
    a = next;
  }
  // The slot stays in the table and in the count, with carrier 0 marking it free for
  // AllocHangarSlot.
  HangarTable(HangarField::Carrier, slot) = 0;
  HangarTable(HangarField::FirstAircraft, slot) = 0;
  HangarTable(HangarField::Capacity, slot) = 0;
}

void CarrierCapacity(int carrier, int& capacity, int& used, int& free) {
  used = 0;
  free = 0;
  const int slot = SlotOf(carrier);
  if (slot == 0) {
    capacity = 0;
    return;
  }
  capacity = HangarTable(HangarField::Capacity, slot);
  int guard = UnitCount + 1;
  // Room is summed from present strengths: capacity 10 with aircraft of 4 and 5 aboard leaves 1
  // free. Free falls below 0 if the strengths exceed the capacity.
  for (int a = HangarTable(HangarField::FirstAircraft, slot); IsUnit(a) && guard-- > 0; a = UnitData(a, UnitField::NextInHangar)) {
    used += UnitData(a, UnitField::Strength);
    // Besides counting, this mends an aircraft linked to itself, which would otherwise be added
    // again until the guard runs out.
    if (UnitData(a, UnitField::NextInHangar) == a) UnitData(a, UnitField::NextInHangar) = 0;
  }
  free = capacity - used;
}

void LandAircraftOnCarrier(int aircraft, int carrier) {
  // A destroyed aircraft is out of play: it joins no hangar and keeps its fields.
  if (UnitData(aircraft, UnitField::Strength) < 1) return;
  int capacity = 0, used = 0, free = 0;
  CarrierCapacity(carrier, capacity, used, free);
  const int slot = SlotOf(carrier);
  if (slot != 0 && free >= UnitData(aircraft, UnitField::Strength)) {
    UnitData(aircraft, UnitField::Fuel) = UnitData(aircraft, UnitField::MaxFuel);
    UnitData(aircraft, UnitField::Ammo) = UnitData(aircraft, UnitField::MaxAmmo);
    UnitData(aircraft, UnitField::Moved) = kMovedThisTurn;
    RemoveUnitFromHex(aircraft);
    // The new aircraft goes to the front, so it must take over the old first one before the slot
    // is overwritten: with 7 first, landing 9 gives 9, then 7.
    UnitData(aircraft, UnitField::NextInHangar) = HangarTable(HangarField::FirstAircraft, slot);
    HangarTable(HangarField::FirstAircraft, slot) = static_cast<int16_t>(aircraft);
    UnitData(aircraft, UnitField::AboardCarrier) = static_cast<int16_t>(carrier);
    UnitData(aircraft, UnitField::CarriedBy) = static_cast<int16_t>(carrier);
    UnitData(aircraft, UnitField::MapPresence) = kCarried;
  } else if (UnitData(aircraft, UnitField::Fuel) < 1) {
    UnitData(aircraft, UnitField::Fuel) = 1;
  }
  UndoBlocked = 1;
}

void ReleaseCarrierAircraft() {
  const int n = SlotCount();
  for (int s = 1; s <= n; ++s) {
    const int carrier = HangarTable(HangarField::Carrier, s);
    if (!IsUnit(carrier) || UnitData(carrier, UnitField::Side) != CurSide || UnitData(carrier, UnitField::MapPresence) < kOnMap) continue;
    const int col = UnitData(carrier, UnitField::Col), row = UnitData(carrier, UnitField::Row);
    // An aircraft takes off only into an air stack that admits it: under an aircraft of
    // a nation it is not allied with, or over a full stack, it stays aboard, in its
    // place in the chain.
    int kept = 0;  // the last aircraft left aboard, 0 while none is
    int guard = UnitCount + 1;
    for (int a = HangarTable(HangarField::FirstAircraft, s); IsUnit(a) && guard-- > 0;) {
      // Taken before the link is cleared below, or the rest of the chain would be lost.
      const int next = UnitData(a, UnitField::NextInHangar) == a ? 0 : UnitData(a, UnitField::NextInHangar);
      if (!StackAdmitsUnit(a, col, row) || !StackHasRoomFor(a, col, row)) {
        UnitData(a, UnitField::NextInHangar) = static_cast<int16_t>(next);
        kept = a;
        a = next;
        continue;
      }
      // Closes the gap the departing aircraft leaves. In a chain 5, 6, 7 where only 6 is refused,
      // 5 leaves and the slot points to 6; then 7 leaves and the link of 6 becomes 0.
      if (kept == 0) {
        HangarTable(HangarField::FirstAircraft, s) = static_cast<int16_t>(next);
      } else {
        UnitData(kept, UnitField::NextInHangar) = static_cast<int16_t>(next);
      }
      UnitData(a, UnitField::NextInHangar) = 0;
      PutUnitInHex(col, row, a);
      UnitData(a, UnitField::AboardCarrier) = 0;
      UnitData(a, UnitField::CarriedBy) = 0;
      UnitData(a, UnitField::MapPresence) = kOnMap;
      a = next;
    }
  }
}

bool CarrierAircraftMayFollow(int carrier, int fromCol, int fromRow, int col, int row) {
  if (!IsUnit(carrier) || UnitData(carrier, UnitField::Class) != kClassCarrier || (col == fromCol && row == fromRow))
    return true;
  const int nation = UnitData(carrier, UnitField::Nation);
  bool ok = true;
  int strength = 0;
  // The callback returns true to go on and false to stop. Aircraft of nations not allied with the
  // carrier's are passed over, and the first one refused at the target ends the walk.
  WalkStack(FirstUnitInStack(kLayerAir, fromCol, fromRow), [&](int a) {
    const int n = UnitData(a, UnitField::Nation);
    if (!NationsAllied(n, nation)) return true;
    strength += UnitData(a, UnitField::Strength);
    ok = StackAdmitsNation(kLayerAir, col, row, n);
    return ok;
  });
  // Room is tested for the sum, since aircraft that fit singly may not fit together: two of
  // strength 5 need room for 10. With nothing to take along, a full stack does not matter.
  return ok && (strength == 0 || StackHasRoomForStrength(kLayerAir, col, row, strength));
}

void BuildAlliedCarrierList() {
  int count = 0;
  for (int u = 1; u <= UnitCount; ++u) {
    // This test must match the one in the second pass, as the count sizes the list that pass
    // fills.
    if (UnitData(u, UnitField::Class) == kClassCarrier && UnitData(u, UnitField::Strength) > 0 && IsAllied(UnitData(u, UnitField::Nation), CurNation)) ++count;
  }
  AlliedCarrierList.Redim(basic::Dim(0, count));
  AlliedCarrierList(0) = static_cast<int16_t>(count);
  int k = 0;
  for (int u = 1; u <= UnitCount && k < count; ++u) {
    if (UnitData(u, UnitField::Class) == kClassCarrier && UnitData(u, UnitField::Strength) > 0 && IsAllied(UnitData(u, UnitField::Nation), CurNation)) {
      AlliedCarrierList(++k) = static_cast<int16_t>(u);
    }
  }
}

int NearestCarrierWithRoom(int, int col, int row, int& carrier) {
  carrier = 0;
  // This early exit returns distance 0 with carrier 0, so callers must check the carrier and not
  // the distance alone.
  if (CurUnit > UnitCount || CurUnit < 0) return 0;
  int best = 1000;
  const int m = AlliedCarrierList.InBounds(0) ? AlliedCarrierList(0) : 0;
  for (int k = 1; k <= m && AlliedCarrierList.InBounds(k); ++k) {
    const int c = AlliedCarrierList(k);
    if (!IsUnit(c)) continue;
    int capacity = 0, used = 0, free = 0;
    CarrierCapacity(c, capacity, used, free);
    if (free < UnitData(CurUnit, UnitField::Strength)) continue;
    const int d = HexDistance(col, row, UnitData(c, UnitField::Col), UnitData(c, UnitField::Row));
    // Strictly nearer, so of two carriers at the same distance the one listed first, with the
    // lower unit number, is kept.
    if (d < best) {
      best = d;
      carrier = c;
    }
  }
  return best;
}

}  // namespace game
