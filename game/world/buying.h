#pragma once
// Choosing a unit type and a transport from the purchase list and buying them into
// the unit templates NewUnit and NewTransport.

#include <cstdint>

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

void SelectPurchaseType(int entry);
void SelectPurchaseTransport(int entry);
// Builds the unit, sizes it and charges the price to CurNation.
void BuyChosenUnit();
// Fills NewUnit and NewTransport from the choice (nothing when no type is chosen).
void BuildPurchasedUnitRecords();
// What a bought unit still waiting for its placement gives back when it is dropped:
// the full prices of its type and transport (half for a 5 Point Unit), never more than
// the purchase charged.
int PendingPurchaseRefund();
// Under the factories production rule, outside a computer turn: the funds of CurNation
// become the stock of the factory unit PurchasedUnit, when it is a unit of that nation.
void StoreFactoryFunds();

}  // namespace game
