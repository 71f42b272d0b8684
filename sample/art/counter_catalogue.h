#pragma once
// The numbering of the unit counter sheet "<set>\equipment\icons.bmp".
//
// The sheet is kCountersPerRow cells of kUnitIconWidth x kUnitIconHeight pixels to a
// row; icon n sits in column n % 16 and row n / 16. It holds one block of
// kCounterSymbolCount counters per nation, in the nation's counter colours: block 0 is
// a neutral grey set, block n (1 .. nations) belongs to nation n. Cell 0 is the empty
// slot (below). Each counter shows a
// NATO-style symbol (land units) or a silhouette (aircraft, ships), facing right; the
// game mirrors it for units facing left.

namespace sample::art {

inline constexpr int kCountersPerRow = 16;

enum CounterSymbol : int {
  // first row of a block: land units
  kCounterInfantry = 0,
  kCounterMountainInfantry = 1,
  kCounterParatroops = 2,
  kCounterEngineers = 3,
  kCounterRecon = 4,
  kCounterLightTank = 5,
  kCounterMediumTank = 6,
  kCounterHeavyTank = 7,
  kCounterAntiTank = 8,
  kCounterAssaultGun = 9,
  kCounterArtillery = 10,
  kCounterRocketArtillery = 11,
  kCounterAntiAircraft = 12,
  kCounterFortification = 13,
  kCounterSupply = 14,
  kCounterFactory = 15,
  // second row: aircraft, ships, transports and the rest
  kCounterFighter = 16,
  kCounterTacticalBomber = 17,
  kCounterLevelBomber = 18,
  kCounterAirTransport = 19,
  kCounterDestroyer = 20,
  kCounterCruiser = 21,
  kCounterBattleship = 22,
  kCounterCarrier = 23,
  kCounterSubmarine = 24,
  kCounterNavalTransport = 25,
  kCounterTruck = 26,
  kCounterMotorisedInfantry = 27,
  kCounterCavalry = 28,
  kCounterHeadquarters = 29,
  kCounterMinefield = 30,
  kCounterFighterBomber = 31,
};
inline constexpr int kCounterSymbolCount = 32;

// Icon 0 is the empty slot: the programs draw counter 0 where a panel shows no unit (no
// transport, an empty transport, a purchase cell without a type, the blank record 0).
inline constexpr int kEmptySlotIcon = 0;

// The neutral block's headquarters cell, which no type open to every nation uses,
// holds the neutral infantry counter instead, whose own cell is the empty slot's.
inline constexpr int kNeutralInfantryIcon = kCounterHeadquarters;

// Icon number of a symbol in a nation's block (nation 0 = the neutral block).
inline constexpr int CounterIcon(int nation, int symbol) {
  if (nation == 0 && symbol == kCounterInfantry) return kNeutralInfantryIcon;
  return nation * kCounterSymbolCount + symbol;
}
// Rows of the sheet for a number of nations (neutral block included).
inline constexpr int CounterSheetRows(int nationCount) {
  return (nationCount + 1) * kCounterSymbolCount / kCountersPerRow;
}

}  // namespace sample::art
