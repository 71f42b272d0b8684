#include "game/world/transport_pool.h"

#include <algorithm>
#include <limits>

#include "game/world/buying.h"
#include "game/world/equipment_fields.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/nation_state.h"
#include "game/world/unit_state.h"

namespace game {

platform::basic::Array<int32_t> TransportPoolPaid;

namespace {

int KindOf(int transportClass) {
  if (transportClass == kClassAirTransport) return static_cast<int>(PoolKind::Air);
  if (transportClass == kClassNavalTransport) return static_cast<int>(PoolKind::Naval);
  return -1;
}

int32_t* PaidOf(int side, int transportClass) {
  const int kind = KindOf(transportClass);
  if (kind < 0 || !PoolPaidFitsSides() || side < 0 || side > SideCount) return nullptr;
  return &TransportPoolPaid(side, kind);
}

basic::Array<int16_t>* Available(int transportClass) {
  if (transportClass == kClassAirTransport) return &AirTransportAvailable;
  if (transportClass == kClassNavalTransport) return &NavalTransportAvailable;
  return nullptr;
}

basic::Array<int16_t>* InUse(int transportClass) {
  if (transportClass == kClassAirTransport) return &AirTransportInUse;
  if (transportClass == kClassNavalTransport) return &NavalTransportInUse;
  return nullptr;
}

int Count(basic::Array<int16_t>* table, int side) {
  return table != nullptr && table->InBounds(side) ? (*table)(side) : 0;
}

void Step(basic::Array<int16_t>* table, int side, int by) {
  if (table == nullptr || !table->InBounds(side)) return;
  const int v = (*table)(side) + by;
  (*table)(side) = static_cast<int16_t>(std::clamp(v, 0, static_cast<int>(std::numeric_limits<int16_t>::max())));
}

bool IsTransportRow(int t) {
  return t >= 1 && t <= UnitCount && KindOf(UnitData(t, UnitField::Class)) >= 0;
}

// The unit is listed in a stack of its own hex: a transport of the counters stands in
// its stack until it lands, is retired or is lost, each of which takes it out.
bool StandsInItsStack(int u) {
  const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
  for (const int layer : {kLayerSurface, kLayerAir}) {
    int guard = UnitCount + 1;
    for (int k = FirstUnitInStack(layer, col, row); k >= 1 && k <= UnitCount && guard-- > 0;
         k = UnitData(k, UnitField::NextInStack))
      if (k == u) return true;
  }
  return false;
}

int32_t WholeTransportPrice(int side, int transportClass) {
  const basic::Array<int16_t>& type = transportClass == kClassAirTransport ? SideAirTransport : SideNavalTransport;
  const int cost = type.InBounds(side, FieldNumber(TransportField::Cost)) ? type(side, TransportField::Cost) : 0;
  return PriceOfStrength(cost, 10);
}

}  // namespace

bool PoolPaidFitsSides() {
  return TransportPoolPaid.IsAllocated() && TransportPoolPaid.Dims() == 2 && TransportPoolPaid.LBound(1) == 0 &&
         TransportPoolPaid.UBound(1) == SideCount && TransportPoolPaid.LBound(2) == 0 &&
         TransportPoolPaid.UBound(2) == 1;
}

int32_t PoolPaid(int side, int transportClass) {
  const int32_t* paid = PaidOf(side, transportClass);
  return paid != nullptr ? std::max<int32_t>(*paid, 0) : 0;
}

void AddPaidIntoPool(int side, int transportClass, int64_t amount) {
  int32_t* paid = PaidOf(side, transportClass);
  if (paid == nullptr || amount <= 0) return;
  *paid = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(std::max<int32_t>(*paid, 0)) + amount,
                                                 std::numeric_limits<int32_t>::max()));
}

void BoundPoolPaidByRefundRule() {
  TransportPoolPaid.Redim(basic::Dim(0, SideCount), basic::Dim(0, 1));
  // A transport of the scenario that is a unit of its own (on the map, or arriving
  // later) and carries nothing is one of its side's available transports (its loss takes
  // one from them) but was never drawn: it holds what it was paid itself, and the pool
  // holds nothing for it.
  basic::Array<int> standing;
  standing.Redim(basic::Dim(0, SideCount), basic::Dim(0, 1));
  for (int t = 1; t <= UnitCount; ++t) {
    if (!IsTransportRow(t) || UnitData(t, UnitField::Strength) <= 0) continue;
    const int side = UnitData(t, UnitField::Side), p = UnitData(t, UnitField::Passenger);
    const bool carrying = p >= 1 && p <= UnitCount && p != t && UnitData(p, UnitField::CarriedBy) == t;
    if (!carrying && side >= 1 && side <= SideCount) ++standing(side, KindOf(UnitData(t, UnitField::Class)));
  }
  for (int s = 1; s <= SideCount; ++s)
    for (const int cls : {kClassAirTransport, kClassNavalTransport}) {
      const int64_t free =
          std::max(Count(Available(cls), s) - Count(InUse(cls), s) - standing(s, KindOf(cls)), 0);
      TransportPoolPaid(s, KindOf(cls)) = static_cast<int32_t>(
          std::min<int64_t>(free * WholeTransportPrice(s, cls), std::numeric_limits<int32_t>::max()));
    }
}

void MovePoolPaid(int fromSide, int toSide) {
  if (fromSide == toSide) return;
  for (const int cls : {kClassAirTransport, kClassNavalTransport}) {
    int32_t* from = PaidOf(fromSide, cls);
    if (from == nullptr || PaidOf(toSide, cls) == nullptr) continue;
    AddPaidIntoPool(toSide, cls, *from);
    *from = 0;
  }
}

void TransportDrawnFromPool(int t, int side) {
  if (!IsTransportRow(t)) return;
  const int cls = UnitData(t, UnitField::Class);
  const int free = Count(Available(cls), side) - Count(InUse(cls), side);
  Step(InUse(cls), side, 1);
  int32_t* paid = PaidOf(side, cls);
  if (paid == nullptr) {
    // A pool whose payments are not known: the transport holds what the refund rule
    // gives for it.
    BoundPaidByRefundRule(t);
    return;
  }
  // The average of what the free transports were paid, never more than the refund rule
  // gives for this one; a transport drawn beyond the free ones holds nothing.
  const int32_t share = free > 0 ? std::max<int32_t>(*paid, 0) / free : 0;
  const int32_t held = std::clamp<int32_t>(UnitRefundValue(t), 0, share);
  *paid -= held;
  if (PaidTableFitsUnits()) UnitPaid(t) = held;
}

void TransportBackToPool(int t) {
  if (!IsTransportRow(t) || !StandsInItsStack(t)) return;
  const int side = UnitData(t, UnitField::Side), cls = UnitData(t, UnitField::Class);
  Step(InUse(cls), side, -1);
  if (PaidOf(side, cls) != nullptr)
    AddPaidIntoPool(side, cls, TakeGiveBackFromUnit(t, std::numeric_limits<int32_t>::max()));
}

void TransportLeavesCounters(int t) {
  if (!IsTransportRow(t) || !StandsInItsStack(t)) return;
  const int side = UnitData(t, UnitField::Side), cls = UnitData(t, UnitField::Class);
  Step(Available(cls), side, -1);
  // Only a transport that carries a unit is one of those in use: an empty ship of the
  // scenario was never drawn.
  const int p = UnitData(t, UnitField::Passenger);
  if (p >= 1 && p <= UnitCount && p != t) Step(InUse(cls), side, -1);
}

}  // namespace game
