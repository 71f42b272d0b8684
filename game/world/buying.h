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
// The price the last purchase charged.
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
// The price the purchase asks for `strength` strength points of a type whose ten-point
// unit costs fullPrice: a tenth of the full price a point, cut to whole points as the
// purchase cuts it (ten points the full price, five points half of it, one point a
// tenth). Never negative.
int32_t PriceOfStrength(int32_t fullPrice, int strength);
// What the unit is worth when it is given back: the price of its strength by the prices
// its own record and its organic transport's record hold (the prices the purchase
// charged), so that a refund never exceeds what a purchase of the unit as it stands
// costs, in any turn and after any save.
int32_t UnitRefundValue(int unit);
// What the unit's organic transport is worth when the unit gives it up: what the
// transport adds to the price of the unit's strength, never more than the transport's
// own price.
int32_t OrganicTransportRefundValue(int unit);
// The funds paid into the unit and not given back from it (UnitPaid); 0 for a row the
// table does not hold.
int32_t PaidIntoUnit(int unit);
// Adds what a purchase, replacements or an upgrade charged for the unit to what it holds,
// kept within 0 and the largest 32-bit amount; nothing for a charge of 0 or less.
void AddPaidIntoUnit(int unit, int64_t amount);
// A give-back from the unit: what its rule gives (byRule), never more than the unit
// holds paid and never negative. What it returns is taken from what the unit holds.
int32_t TakeGiveBackFromUnit(int unit, int64_t byRule);
// A unit whose payments are not known (one of the scenario, or of a saved game that
// holds none) holds what the refund rule gives for it as it stands: its give-backs are
// those of the refund rule alone.
void BoundPaidByRefundRule(int unit);
// True when UnitPaid has a row for each unit of the table, and no other.
bool PaidTableFitsUnits();
// Sizes UnitPaid for the unit table and bounds every unit by the refund rule.
void BoundAllPaidByRefundRule();
// What a bought unit still waiting for its placement gives back when it is dropped: the
// price of the strength it was bought with, by the prices of its type and transport,
// which is what the purchase charged.
int PendingPurchaseRefund();
// Under the factories production rule, outside a computer turn: the funds of CurNation
// become the stock of the factory unit PurchasedUnit, when it is a unit of that nation.
void StoreFactoryFunds();

}  // namespace game
