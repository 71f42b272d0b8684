#pragma once
// Choosing a unit type and a transport from the purchase list and buying them into
// the unit templates NewUnit and NewTransport.

#include <cstdint>
#include <functional>

#include "platform/basic/array.h"

namespace game {

// Columns 1..31 of the chosen entry (equipment fields as offered, then its number);
// element 0 the equipment number of the chosen transport.
extern platform::basic::Array<int16_t> ChosenPurchase;
// Columns 1..30 of the chosen transport's entry.
extern platform::basic::Array<int16_t> ChosenTransport;
// Under the factories production rule, the factory unit through which a person buys.
extern int16_t PurchasedUnit;
// The price the last purchase charged: cancelling the placement never refunds more.
extern int32_t PurchasePricePaid;

// A watch over purchases, set by tests: told when a purchase step (BuyChosenUnit)
// begins and when it ends, whatever it did, and when the placement of a bought unit
// (PlaceBoughtUnit) begins and ends, whether it placed the unit or not. The watch reads
// what it checks from the game itself.
struct PurchaseHooks {
  std::function<void()> buying, bought;
  std::function<void()> placing, placed;
};
extern PurchaseHooks PurchaseWatcher;

void SelectPurchaseType(int entry);
void SelectPurchaseTransport(int entry);
// The price the purchase step charges for the current choice, by the same size rules,
// without buying it.
int32_t ChosenUnitPrice();
// Builds the unit, sizes it and charges the price to CurNation. Funds of CurNation
// below the price buy nothing: false, nothing built and nothing charged.
bool BuyChosenUnit();
// Fills NewUnit and NewTransport from the choice (nothing when no type is chosen).
void BuildPurchasedUnitRecords();
// What a bought unit still waiting for its placement gives back when it is dropped:
// the full prices of its type and transport (half for a 5 Point Unit), never more than
// the purchase charged.
int PendingPurchaseRefund();
// Units bought in the current turn: PlaceBoughtUnit notes the row of a bought unit with
// the price its purchase charged; any new unit in a row forgets what the row held; a
// new unit table, a new game or a load forgets them all.
void NoteBoughtUnit(int unit);
void ForgetBoughtUnit(int unit);
void ForgetBoughtUnits();
// A refund for giving up the unit: never more than its purchase charged when it was
// bought in the current turn, else the refund as it is.
int32_t RefundWithinPurchase(int unit, int32_t refund);
// Under the factories production rule, outside a computer turn: the funds of CurNation
// become the stock of the factory unit PurchasedUnit, when it is a unit of that nation.
void StoreFactoryFunds();

}  // namespace game
