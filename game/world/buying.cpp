#include "game/world/buying.h"

#include <algorithm>
#include <cstdint>

#include "game/commands/waiting_command.h"
#include "game/opponent/opponent.h"
#include "game/screens/screens.h"
#include "game/world/engine.h"
#include "game/world/equipment_records.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/transport_pool.h"
#include "game/world/unit_state.h"
#include "platform/basic/strings.h"

namespace game {

namespace basic = platform::basic;

basic::Array<int16_t> ChosenPurchase(basic::Dim(0, FieldNumber(PurchaseColumn::Last)));
basic::Array<int16_t> ChosenTransport(basic::Dim(0, FieldNumber(PurchaseColumn::Last)));
int16_t PurchasedUnit = 0;
int32_t PurchasePricePaid = 0;

void SelectPurchaseType(int entry) {
  ChosenPurchase.Redim(basic::Dim(0, FieldNumber(PurchaseColumn::Last)));
  NewUnitName = basic::FixName(TrimRecordString(std::string_view(EquipAvailName(entry))), 20);
  for (int k = FieldNumber(EquipmentField::CopyFirst); k <= FieldNumber(PurchaseColumn::Last); ++k) ChosenPurchase(k) = EquipAvail(k, entry);
}

void SelectPurchaseTransport(int entry) {
  ChosenTransport.Redim(basic::Dim(0, FieldNumber(PurchaseColumn::Last)));
  for (int k = FieldNumber(EquipmentField::CopyFirst); k <= FieldNumber(EquipmentField::CopyLast); ++k) ChosenTransport(k) = EquipAvail(k, entry);
  ChosenPurchase(PurchaseColumn::TransportEquipment) = EquipAvail(PurchaseColumn::Equipment, entry);
}

void BuildPurchasedUnitRecords() {
  if (ChosenPurchase(PurchaseColumn::Equipment) <= 0) return;
  NewUnit(UnitField::Strength) = 10;
  NewUnit(UnitField::Side) = CurSide;
  NewUnit(UnitField::Nation) = CurNation;
  NewUnit(UnitField::Equipment) = ChosenPurchase(PurchaseColumn::Equipment);
  NewUnit(UnitField::MaxStrength) = 10;
  NewUnit(UnitField::Core) = kAuxiliaryUnit;
  NewUnit(UnitField::OrganicTransport) = ChosenPurchase(PurchaseColumn::TransportEquipment);
  for (int k = FieldNumber(EquipmentField::CopyFirst); k <= FieldNumber(EquipmentField::CopyLast); ++k)
    NewUnit(k + kEquipmentCopyOffset) = ChosenPurchase(k);
  NewUnit(UnitField::Fuel) = NewUnit(UnitField::MaxFuel);
  if (NewUnit(UnitField::OrganicTransport) > 0) {
    NewTransport(UnitField::Strength) = 10;
    NewTransport(UnitField::Side) = CurSide;
    NewTransport(UnitField::Nation) = CurNation;
    NewTransport(UnitField::Equipment) = ChosenPurchase(PurchaseColumn::TransportEquipment);
    NewTransport(UnitField::MaxStrength) = 10;
    for (int k = FieldNumber(EquipmentField::CopyFirst); k <= FieldNumber(EquipmentField::CopyLast); ++k)
      NewTransport(k + kEquipmentCopyOffset) = ChosenTransport(k);
    if (NewTransport(UnitField::MaxFuel) > NewUnit(UnitField::Fuel)) NewUnit(UnitField::Fuel) = NewTransport(UnitField::MaxFuel);
  }
  NewUnit(UnitField::Ammo) = NewUnit(UnitField::MaxAmmo);
}

namespace {

// The size and the price the purchase step gives the current choice.
struct PurchaseTerms {
  int32_t price = 0;
  int strength = 0;     // 0: the built strength stays
  int maxStrength = 0;  // 0: the built maximum stays
  bool engineer = false;  // a computer purchase bought as an engineer (BuyEngineer)
};

// Whether the purchase step builds unit records for the class: not for a transport
// that only enlarges the side's pool, nor for a choice without a type.
bool BuildsRecords(int cls) {
  if (ChosenPurchase(PurchaseColumn::Equipment) <= 0) return false;
  if (cls == kClassAirTransport && NavalTransport == 0) return false;
  if (cls == kClassNavalTransport) return NavalTransport == 0 || NavalTransport == 1;
  return true;
}

// A transport class that the standard transport rule buys into the side's pool rather
// than as a unit of the map.
bool IsPoolTransport(int cls) {
  return NavalTransport == 0 && (cls == kClassAirTransport || cls == kClassNavalTransport);
}

// The terms of the current choice, as the purchase step settles them; reads the
// choice, the unit sizes of the purchase window and the computer's purchase flags, and
// changes nothing but the equipment record read.
PurchaseTerms TermsOfChoice() {
  PurchaseTerms t;
  const int cls = ChosenPurchase(EquipmentField::Class);
  const bool built = BuildsRecords(cls);
  // The records a purchase builds carry the type's target type; a pool transport's are empty.
  const int targetType = built ? ChosenPurchase(EquipmentField::TargetType) : 0;
  // The transport's price counts only when a transport is chosen: a transport chosen
  // for an earlier type, or chosen and dropped again, is not bought with this one.
  int full = ChosenPurchase(EquipmentField::Cost);
  if (ChosenPurchase(PurchaseColumn::TransportEquipment) > 0) full += ChosenTransport(EquipmentField::Cost);
  if (UpgradePricing == 1) full /= 2;
  // The strength points the price buys: a size or a rule that starts the unit smaller
  // buys fewer points, each at a tenth of the full price.
  int points = 10;
  bool sized = false;  // a computer purchase whose size rule also settled the price
  if (AITurnRunning == 0) {
    if (PurchaseSizeLabelBold(1)) {
      t.strength = t.maxStrength = 5;
      points = 5;
    } else if (PurchaseSizeLabelBold(2)) {
      t.strength = 1;
      if (cls == kClassSupply) t.maxStrength = 1;
      points = 1;
    }
  } else {
    if (cls == kClassInfantry) {
      ReadEquipmentRecord(built ? ChosenPurchase(PurchaseColumn::Equipment) : 0);
      t.engineer = EqpRec(EquipmentField::EngineerValue) > 0 || EqpRec(EquipmentField::EngineerAbility) > 0;
    }
    if (NewsKind == 2) t.engineer = true;
    if (TurnNumber > 1 && NavalAirRules == 1 && targetType == kTargetNaval && cls != kClassNavalTransport) {
      t.strength = 1;
      points = 1;
      sized = true;
    } else if (cls == kClassSupply) {
      t.strength = t.maxStrength = 1;
      points = 1;
      sized = true;
    } else if (HalfSizeUnits == 1) {
      if (t.engineer || (PurchaseMode == 0 && targetType < kTargetAir && cls != kClassInfantry && cls != kClassArtillery)) {
        t.strength = t.maxStrength = 5;
        points = 5;
      }
    }
  }
  // After the first turn a fortification starts with one strength point, whatever size
  // was chosen, and costs what one point of its type costs: the size does not divide
  // the price a second time, which would sell the point below what it gives back.
  if (!sized && cls == kClassFortification && TurnNumber > 1) {
    t.strength = 1;
    points = 1;
  }
  // A transport bought into the side's pool is a whole transport, not strength points:
  // it costs its full price whatever size is chosen.
  if (IsPoolTransport(cls)) {
    t.strength = t.maxStrength = 0;
    points = 10;
  }
  t.price = PriceOfStrength(full, points);
  return t;
}

}  // namespace

PurchaseHooks PurchaseWatcher;

int32_t ChosenUnitPrice() { return TermsOfChoice().price; }

namespace {

bool BuyChoice() {
  NewUnit.Redim(basic::Dim(0, UnitFieldMax));
  NewTransport.Redim(basic::Dim(0, UnitFieldMax));
  const int cls = ChosenPurchase(EquipmentField::Class);
  const bool computer = AITurnRunning != 0;
  bool waits = false;  // a person's unit waits for its placement click
  const PurchaseTerms terms = TermsOfChoice();
  NewUnitPaid = 0;
  if (computer) {
    BuyEngineer = terms.engineer ? -1 : 0;
    if (NewsKind == 2) NewsKind = 0;
  }
  // Every purchase is tested against the price it is charged, whoever buys: funds that
  // do not cover it buy nothing, so no purchase ever leaves the buyer in debt.
  const int32_t funds = Prestige.InBounds(CurNation) ? Prestige(CurNation) : 0;
  if (terms.price > funds) return false;

  auto side_counter = [](basic::Array<int16_t>& t) -> int16_t* { return t.InBounds(CurSide) ? &t(CurSide) : nullptr; };
  if (cls == kClassAirTransport && NavalTransport == 0) {
    if (int16_t* c = side_counter(AirTransportAvailable)) *c += 1;
    AddPaidIntoPool(CurSide, kClassAirTransport, terms.price);
    if (SideAirTransport.InBounds(CurSide, TransportField::Last)) {
      for (int k = FieldNumber(EquipmentField::CopyFirst); k <= FieldNumber(EquipmentField::CopyLast); ++k) SideAirTransport(CurSide, k) = ChosenPurchase(k);
      if (SideAirTransport(CurSide, TransportField::MaxFuel) == 0) SideAirTransport(CurSide, TransportField::MaxFuel) = 200;
      SideAirTransport(CurSide, TransportField::Equipment) = ChosenPurchase(PurchaseColumn::Equipment);
    }
  } else if (cls == kClassNavalTransport && NavalTransport == 0) {
    if (int16_t* c = side_counter(NavalTransportAvailable)) *c += 1;
    AddPaidIntoPool(CurSide, kClassNavalTransport, terms.price);
    if (SideNavalTransport.InBounds(CurSide, TransportField::Last)) {
      for (int k = FieldNumber(EquipmentField::CopyFirst); k <= FieldNumber(EquipmentField::CopyLast); ++k) SideNavalTransport(CurSide, k) = ChosenPurchase(k);
      if (SideNavalTransport(CurSide, TransportField::MaxFuel) == 0) SideNavalTransport(CurSide, TransportField::MaxFuel) = 200;
      SideNavalTransport(CurSide, TransportField::Equipment) = ChosenPurchase(PurchaseColumn::Equipment);
    }
    BuildPurchasedUnitRecords();
  } else if (cls == kClassNavalTransport && NavalTransport != 1) {
    // No transport rule of that number: nothing is built.
  } else {
    BuildPurchasedUnitRecords();
    waits = !computer;
  }
  if (terms.strength > 0) NewUnit(UnitField::Strength) = static_cast<int16_t>(terms.strength);
  if (terms.maxStrength > 0) NewUnit(UnitField::MaxStrength) = static_cast<int16_t>(terms.maxStrength);
  if (Prestige.InBounds(CurNation)) Prestige(CurNation) -= terms.price;
  PurchasePricePaid = terms.price;
  // The unit built from the records holds what it cost; a transport bought into the
  // side's pool is no unit of the map.
  if (NewUnit(UnitField::Equipment) > 0) NewUnitPaid = terms.price;
  // The placement waits for the buying side and nation, holding the price it charged.
  if (waits) StartWaitingCommand(WaitingKind::Purchase, 0);
  StoreFactoryFunds();
  return true;
}

}  // namespace

bool BuyChosenUnit() {
  // A unit bought before and still waiting for its placement is given back before its
  // records are replaced.
  GiveBackWaitingPurchase();
  if (PurchaseWatcher.buying) PurchaseWatcher.buying();
  const bool bought = BuyChoice();
  if (PurchaseWatcher.bought) PurchaseWatcher.bought();
  return bought;
}

int32_t PriceOfStrength(int32_t fullPrice, int strength) {
  if (fullPrice <= 0 || strength <= 0) return 0;
  const int64_t price = static_cast<int64_t>(fullPrice) * strength / 10;
  return price > INT32_MAX ? INT32_MAX : static_cast<int32_t>(price);
}

namespace {

// Transports hold their passenger where other units hold their organic transport.
bool HoldsPassengers(int unit) {
  const int cls = UnitData(unit, UnitField::Class);
  return cls == kClassAirTransport || cls == kClassNavalTransport ||
         (cls == kClassGroundTransport && UnitData(unit, UnitField::MoveMode) == kMoveModeRail);
}

int32_t TransportPrice(int unit) {
  if (HoldsPassengers(unit) || UnitData(unit, UnitField::OrganicTransport) <= 0) return 0;
  return UnitTransport(unit, TransportField::Cost);
}

}  // namespace

int32_t UnitRefundValue(int unit) {
  if (!IsUnit(unit)) return 0;
  int strength = UnitData(unit, UnitField::Strength);
  // A transport made for a voyage from the side's pool takes its passenger's strength:
  // what was bought is one transport of the pool, at its full price.
  if (IsPoolTransport(UnitData(unit, UnitField::Class)) && strength > 10) strength = 10;
  return PriceOfStrength(UnitData(unit, UnitField::Cost) + TransportPrice(unit), strength);
}

int32_t OrganicTransportRefundValue(int unit) {
  if (!IsUnit(unit)) return 0;
  if (TransportPrice(unit) <= 0) return 0;
  // A mounted unit holds its vehicle's record in its own fields and its own record in
  // the transport's.
  const bool mounted = UnitData(unit, UnitField::Mounted) == 1;
  const int32_t own = mounted ? UnitTransport(unit, TransportField::Cost) : UnitData(unit, UnitField::Cost);
  const int32_t transport = mounted ? UnitData(unit, UnitField::Cost) : UnitTransport(unit, TransportField::Cost);
  if (transport <= 0) return 0;
  const int strength = UnitData(unit, UnitField::Strength);
  const int32_t added = PriceOfStrength(own + transport, strength) - PriceOfStrength(own, strength);
  return std::clamp<int32_t>(added, 0, transport);
}

int PendingPurchaseRefund() {
  return PriceOfStrength(NewUnit(UnitField::Cost) + NewTransport(UnitField::Cost), NewUnit(UnitField::Strength));
}

int32_t PaidIntoUnit(int unit) {
  if (unit < 1 || !UnitPaid.IsAllocated() || UnitPaid.Dims() != 1 || !UnitPaid.InBounds(unit)) return 0;
  return std::max<int32_t>(UnitPaid(unit), 0);
}

void AddPaidIntoUnit(int unit, int64_t amount) {
  if (amount <= 0 || !IsUnit(unit) || !PaidTableFitsUnits()) return;
  const int64_t total = static_cast<int64_t>(PaidIntoUnit(unit)) + amount;
  UnitPaid(unit) = static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}

int32_t TakeGiveBackFromUnit(int unit, int64_t byRule) {
  const int32_t held = PaidIntoUnit(unit);
  const int32_t given = static_cast<int32_t>(std::clamp<int64_t>(byRule, 0, held));
  if (given > 0) UnitPaid(unit) = held - given;
  return given;
}

void BoundPaidByRefundRule(int unit) {
  if (!IsUnit(unit) || !PaidTableFitsUnits()) return;
  UnitPaid(unit) = std::max<int32_t>(UnitRefundValue(unit), 0);
}

bool PaidTableFitsUnits() {
  return UnitPaid.IsAllocated() && UnitPaid.Dims() == 1 && UnitPaid.LBound(1) == 0 &&
         UnitPaid.UBound(1) == UnitCount;
}

void BoundAllPaidByRefundRule() {
  UnitPaid.Redim(basic::Dim(0, UnitCount));
  for (int u = 1; u <= UnitCount; ++u) BoundPaidByRefundRule(u);
}

void StoreFactoryFunds() {
  if (PrestigeProduction != 2 || AITurnRunning != 0 || !IsUnit(PurchasedUnit) || !Prestige.InBounds(CurNation)) return;
  // Only the nation's own factory: another nation's funds are its own, not a copy.
  if (UnitData(PurchasedUnit, UnitField::Nation) != CurNation) return;
  // The factory keeps its own production points; what is left of them goes back.
  const int32_t left = Prestige(CurNation);
  UnitData(PurchasedUnit, UnitField::Cost) = static_cast<int16_t>(left > 32767 ? 32767 : (left < -32768 ? -32768 : left));
}

}  // namespace game
