// The purchase window's actions: the unit size with its verdict, PURCHASE, and the
// fuel, ammunition and research purchases.

#include "game/commands/orders.h"
#include "game/commands/waiting_command.h"
#include "game/screens/purchase_state.h"
#include "game/screens/purchase_window.h"
#include "game/screens/screens.h"
#include "game/world/buying.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/unit_state.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"

namespace game {

namespace basic = platform::basic;

namespace {

constexpr int kFuelPrice = 50;
constexpr int kFuelPoints = 50;
constexpr int kAmmoPrice = 25;
constexpr int kAmmoPoints = 25;
constexpr int kResearchPrice = 100;

int ShownNumber(platform::ui::Label& label) { return static_cast<int>(basic::Val(label.Caption())); }

// The reserve a fuel or ammunition purchase fills: the side's under the prestige rule,
// the nation's otherwise.
int32_t* ReserveOf(basic::Array<int32_t>& reserve) {
  const int r = PrestigeProduction == 0 ? CurSide : CurNation;
  return reserve.InBounds(r) ? &reserve(r) : nullptr;
}

}  // namespace

void Form5::Label28_Click(int Index) {
  PurchaseTotal = ChosenPurchase(EquipmentField::Cost);
  if (ChosenPurchase(PurchaseColumn::TransportEquipment) > 0)
    PurchaseTotal = basic::Wrap16(ChosenPurchase(EquipmentField::Cost) + ChosenTransport(EquipmentField::Cost));
  for (auto& l : Label28) l.SetFontBold(false);
  Label28(Index).SetFontBold(true);
  // The total shown is what the purchase charges for the size, by its own price rule.
  Label21.SetCaption(basic::CStr(static_cast<int>(ChosenUnitPrice())));
  ShowVerdict(Label4, Label10, ShownNumber(Label21), ShownNumber(Label22));
}

void Form5::Label10_Click() {
  // Nothing chosen in this opening: there is nothing to buy, and the window stays open.
  if (ChosenPurchase(PurchaseColumn::Equipment) <= 0 || !Prestige.InBounds(CurNation) || CurNation == 0) return;
  const int32_t funds = GetPrestige();
  const int cost = ShownNumber(Label21);
  if (funds >= cost && BuyChosenUnit()) {
    const int cls = ChosenPurchase(EquipmentField::Class);
    if (cls == kClassGroundTransport && NewUnit(UnitField::Equipment) == GenericEqp4 && RailMovementRule == 0) {
      // Rail capacity rather than a unit.
      FinishWaitingCommand(WaitingKind::Purchase);
      if (RailPoints.InBounds(CurNation)) RailPoints(CurNation) += 1;
    } else if (cls == kClassAirTransport || cls == kClassNavalTransport) {
      if (NavalTransport == 1) NewUnitPlacementHexes();
    } else {
      NewUnitPlacementHexes();
    }
  }
  Unload();
}

void Form5::Label23_Click() {
  if (Label23.ForeColor() != kScreenYellow || CurNation == 0) return;
  int32_t funds = GetPrestige();
  if (funds >= kFuelPrice) {
    funds -= kFuelPrice;
    if (int32_t* r = ReserveOf(FuelReserve)) *r += kFuelPoints;
    SetPrestige(funds);
    StoreFactoryFunds();
  }
  RefreshPurchaseFunds(funds);
}

void Form5::Label24_Click() {
  if (CurNation == 0) return;
  if (GetPrestige() >= kAmmoPrice) {
    if (int32_t* r = ReserveOf(AmmoReserve)) *r += kAmmoPoints;
    SetPrestige(GetPrestige() - kAmmoPrice);
    StoreFactoryFunds();
  }
  RefreshPurchaseFunds(GetPrestige());
}

void Form5::Label25_Click() {
  if (CurNation == 0) return;
  int32_t funds = GetPrestige();
  // Research is bought for a class of the research table only.
  if (funds >= kResearchPrice && ResearchLevel.InBounds(CurNation, PurchaseClass, 0)) {
    ResearchLevel(CurNation, PurchaseClass, 0) += 1;
    Label29.SetCaption(basic::CStr(static_cast<int>(ResearchLevel(CurNation, PurchaseClass, 0))) + " invested in " +
                       List1.List(PurchaseClass) + " tech.");
    funds -= kResearchPrice;
    if (ResearchPurchases.InBounds(CurNation)) ResearchPurchases(CurNation) += 1;
    SetPrestige(funds);
    if (ResearchSpending.InBounds(CurNation)) ResearchSpending(CurNation) += 1.0f;
    StoreFactoryFunds();
  }
  RefreshPurchaseFunds(funds);
}

bool PurchaseSizeLabelBold(int index) {
  Form5& w = PurchaseWindow();
  // Without the window open the size is the full one (the window is not loaded for it).
  if (!w.IsLoaded()) return index == 0;
  return w.Label28.Exists(index) && w.Label28(index).Font().bold;
}

void ShowPurchaseWindow() { PurchaseWindow().Show(platform::ui::vbModal); }

}  // namespace game
