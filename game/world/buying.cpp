#include "game/world/buying.h"

#include "game/opponent/opponent.h"
#include "game/screens/screens.h"
#include "game/world/engine.h"
#include "game/world/equipment_records.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/unit_state.h"
#include "platform/basic/strings.h"

namespace game {

namespace basic = platform::basic;

basic::Array<int16_t> ChosenPurchase(basic::Dim(0, 31));
basic::Array<int16_t> ChosenTransport(basic::Dim(0, 31));
int16_t PurchasedUnit = 0;

void SelectPurchaseType(int entry) {
  ChosenPurchase.Redim(basic::Dim(0, 31));
  NewUnitName = basic::FixName(TrimRecordString(std::string_view(EquipAvailName(entry))), 20);
  for (int k = 1; k <= 31; ++k) ChosenPurchase(k) = EquipAvail(k, entry);
}

void SelectPurchaseTransport(int entry) {
  ChosenTransport.Redim(basic::Dim(0, 31));
  for (int k = 1; k <= 30; ++k) ChosenTransport(k) = EquipAvail(k, entry);
  ChosenPurchase(0) = EquipAvail(31, entry);
}

void BuildPurchasedUnitRecords() {
  if (ChosenPurchase(31) <= 0) return;
  NewUnit(3) = 10;
  NewUnit(4) = CurSide;
  NewUnit(7) = CurNation;
  NewUnit(9) = ChosenPurchase(31);
  NewUnit(15) = 10;
  NewUnit(26) = 0;
  NewUnit(30) = ChosenPurchase(0);
  for (int k = 1; k <= 30; ++k) NewUnit(30 + k) = ChosenPurchase(k);
  NewUnit(24) = NewUnit(48);
  if (NewUnit(30) > 0) {
    NewTransport(3) = 10;
    NewTransport(4) = CurSide;
    NewTransport(7) = CurNation;
    NewTransport(9) = ChosenPurchase(0);
    NewTransport(15) = 10;
    for (int k = 1; k <= 30; ++k) NewTransport(30 + k) = ChosenTransport(k);
    if (NewTransport(48) > NewUnit(24)) NewUnit(24) = NewTransport(48);
  }
  NewUnit(25) = NewUnit(49);
}

void BuyChosenUnit() {
  NewUnit.Redim(basic::Dim(0, UnitFieldMax));
  NewTransport.Redim(basic::Dim(0, UnitFieldMax));
  const int cls = ChosenPurchase(1);
  const bool computer = AITurnRunning != 0;
  auto side_counter = [](basic::Array<int16_t>& t) -> int16_t* { return t.InBounds(CurSide) ? &t(CurSide) : nullptr; };
  if (cls == kClassAirTransport && NavalTransport == 0) {
    if (int16_t* c = side_counter(AirTransportAvailable)) *c += 1;
    if (SideAirTransport.InBounds(CurSide, 30)) {
      for (int k = 1; k <= 30; ++k) SideAirTransport(CurSide, k) = ChosenPurchase(k);
      if (SideAirTransport(CurSide, 18) == 0) SideAirTransport(CurSide, 18) = 200;
      SideAirTransport(CurSide, 0) = ChosenPurchase(31);
    }
  } else if (cls == kClassNavalTransport && NavalTransport == 0) {
    if (int16_t* c = side_counter(NavalTransportAvailable)) *c += 1;
    if (SideNavalTransport.InBounds(CurSide, 30)) {
      for (int k = 1; k <= 30; ++k) SideNavalTransport(CurSide, k) = ChosenPurchase(k);
      if (SideNavalTransport(CurSide, 18) == 0) SideNavalTransport(CurSide, 18) = 200;
      SideNavalTransport(CurSide, 0) = ChosenPurchase(31);
    }
    BuildPurchasedUnitRecords();
  } else if (cls == kClassNavalTransport && NavalTransport != 1) {
    // No transport rule of that number: nothing is built.
  } else {
    BuildPurchasedUnitRecords();
    if (!computer) NewUnitPending = -1;
  }

  int price = ChosenTransport(22) + ChosenPurchase(22);
  if (UpgradePricing == 1) price /= 2;
  bool sized = false;  // a computer purchase whose size rule also settled the price
  if (!computer) {
    if (PurchaseSizeLabelBold(1)) {
      NewUnit(3) = 5;
      NewUnit(15) = 5;
      price /= 2;
    } else if (PurchaseSizeLabelBold(2)) {
      NewUnit(3) = 1;
      if (cls == kClassSupply) NewUnit(15) = 1;
      price /= 10;
    }
  } else {
    BuyEngineer = 0;
    if (cls == kClassInfantry) {
      ReadEquipmentRecord(NewUnit(9));
      BuyEngineer = (EqpRec(35) > 0 || EqpRec(36) > 0) ? -1 : 0;
    }
    if (NewsKind == 2) {
      NewsKind = 0;
      BuyEngineer = -1;
    }
    if (TurnNumber > 1 && NavalAirRules == 1 && NewUnit(39) == 3 && cls != kClassNavalTransport) {
      NewUnit(3) = 1;
      price /= 10;
      sized = true;
    } else if (cls == kClassSupply) {
      NewUnit(3) = 1;
      NewUnit(15) = 1;
      price /= 10;
      sized = true;
    } else if (HalfSizeUnits == 1) {
      if (BuyEngineer != 0 || (PurchaseMode == 0 && NewUnit(39) < 2 && cls != kClassInfantry && cls != kClassArtillery)) {
        NewUnit(3) = 5;
        NewUnit(15) = 5;
        price /= 2;
      }
    }
  }
  if (!sized && cls == kClassFortification && TurnNumber > 1) {
    NewUnit(3) = 1;
    price /= 10;
  }
  if (Prestige.InBounds(CurNation)) Prestige(CurNation) -= price;
  if (PrestigeProduction == 2 && !computer && PurchasedUnit >= 1 && PurchasedUnit <= UnitCount &&
      Prestige.InBounds(CurNation)) {
    // The factory keeps its own production points; what is left of them goes back.
    const int32_t left = Prestige(CurNation);
    UnitData(PurchasedUnit, 52) = static_cast<int16_t>(left > 32767 ? 32767 : (left < -32768 ? -32768 : left));
  }
}

}  // namespace game
