#pragma once
// How the computer opponent buys units: the choice of equipment from the nation's
// purchase list, the purchase and placement of one unit, re-equipping units on the map,
// and the purchase steps of a computer nation's turn (air, tanks, ships, objectives,
// garrisons, artillery, reserves, the first-turn plan). Every unit goes through the
// same purchase step as a person's (SelectPurchaseType, BuyChosenUnit) and onto the
// map through PutNewUnitDown; nothing is bought for a nation whose strategic level is
// human. All act for CurNation and CurSide.

#include <cstdint>

#include "game/opponent/turn_driver.h"

namespace game {

// ---- Equipment choice ----------------------------------------------------------------

// The candidate builders, one per purchase mode. Each clears ChosenPurchase and
// ChosenTransport, sets PurchaseClass and, when it finds an entry the funds allow,
// buys it (and a ground transport by its own rule) through the purchase step; the
// value becomes -1 when nothing was bought (also for a nation whose strategic level is
// human). Mode 0 is CandidatesCheapest (turn_driver.h).
// Mode 1: a random entry of the class, else the first affordable one; value stays.
void CandidatesRandomPick(int& unitClass);
// Mode 2: the best-value entry, else the cheapest allowed one; value := 1 on success.
void CandidatesBestValue(int& unitClass);
// Mode 3: the planned list entry (nothing when unitClass is below 0); value stays.
void CandidatesPlannedEntry(int& entry, int unitClass);
// Mode 4: the first engineer type of the list; value := its list entry.
void CandidatesEngineer(int& unitClass);

// The best-value entry of a listed class (index 0 when none); LastAnswer := its score
// rounded (0 none; -1 when the class is not listed) and NewsKind := 0.
void BestEquipmentForClass(int16_t& index, int unitClass, int16_t& equipment, int16_t& highestMove,
                           int16_t& cost);
// The cheapest entry of a listed class (the last of equal costs); cost 0 when none and
// index unchanged then.
void CheapestAllowedEquipment(int unitClass, int16_t& index, int16_t& cost);
// The cheapest entry of the class, listed or not (the first of equal costs).
void CheapestEquipment(int16_t& index, int unitClass, int16_t& cost);
// The best ground class (0, 1, 2, 3, 5) and its entry for a garrison; all 0 when none.
// Sets PurchaseMode := 0.
void ChooseGarrisonPurchase(int16_t& index, int16_t& unitClass, int16_t& equipment, int16_t& cost);
// What one unit of the class costs under PurchaseMode 0, 1 or 2 (0 for other modes and
// for a class the nation cannot buy); the funds are left as they were.
int16_t PurchaseCostByMode(int unitClass);

// ---- Purchase and placement ----------------------------------------------------------

// Result codes of AIBuyUnitAt.
constexpr int kBuyPlaced = 1;          // bought and placed; CurUnit is the new unit
constexpr int kBuyRefused = 0;         // human strategic level, bombed-out hex or no funds
constexpr int kBuyNothing = -1;        // nothing to buy, or no own airfield for an aircraft
constexpr int kBuyNoHex = -2;          // no hex for the unit: the price was refunded
constexpr int kBuyClassUnlisted = -3;  // the forced class is not in the purchase list

// Buys one unit by AIBuyClass, PurchaseMode, PlannedBuyEntry and puts it at or beside
// (col, row). An aircraft bought away from an airfield goes to the nearest own
// airfield, whose hex comes back in col and row. A unit is only ever placed on a hex
// whose stack holds no unit of another side and has room for it.
void AIBuyUnitAt(int16_t& col, int16_t& row, int16_t& result);

// ---- Re-equipping units on the map ---------------------------------------------------

// Gives CurUnit the cheapest ground transport of the list as its organic transport, free
// (not to a unit riding its transport). The argument is not read.
void GiveCheapestTransport(int unused);
// Re-equips the unit with the best-value equipment of its class at half price and gives
// it the equipment's name; nothing happens when it already has it or funds are short.
void AIUpgradeUnit(int unit);

// ---- Purchase steps of a turn --------------------------------------------------------

// Air units at own airfields, paid from AirBudget.
void BuyAirUnit();
// Best-value units of the class at own airfields.
void BuyBestOfClass(int unitClass);
// Level bombers when affordable and no homeland objective is outnumbered.
void BuyLevelBombers();
// Tanks (or infantry) at own objectives near enemy land units.
void BuyTanksAtFront();
// Orders for damaged ships, then submarines and warships from NavalBudget.
void BuyNavalUnits();
// The standard purchase at the own objectives nearest the enemy; kind 0 garrisons,
// 1 tanks, 4 artillery divisions.
void BuyAndPlaceUnits(int kind);
// BuyAndPlaceUnits(0) on the funds plus Reserves; what is left returns to Reserves.
void AIPurchaseWithReserve();
// Artillery (or fortifications under fire) on the threatened own objectives.
void GuardCities();
// Under the partisan rule, a garrison for every empty conquered main objective.
void GarrisonConquered();
// Artillery divisions on the main objectives nearest the enemy.
void BuyArtillery();
// Threatened artillery on cities and ports re-equipped, paid from funds plus Reserves.
void AIStrategicReserveBuy();
// A fighter or an air defence unit answering the last air attack on the nation.
void AIAirDefenseBuy();
// The defend-stance purchase at the most outnumbered own main objective (objective :=
// its Objectives row, 0 none).
void AIStrategicPurchase(int16_t& objective);
// The peacetime purchase of one artillery division (argument not read).
void AIPeaceBuy(int unused);
// The first-turn purchase plan.
void AIPurchasePlan();
// Garrisons for conquered objectives on the first turn (argument not read).
void AIGarrisonBuy(int unused);
// Tank pushes toward the enemy's objectives on the first turn.
void AIBuyNearObjectives();

}  // namespace game
