#pragma once
// Procedures and tables of the computer opponent that the turn driver calls and that
// are built elsewhere at the same time: the per-unit decisions and moves, the
// purchases, the air, naval and ground phases.

#include <cstdint>

#include "platform/basic/array.h"

namespace game {

// ---- Unit decisions and moves ---------------------------------------------------------

// (sector column, sector row, 0..3): the nation's world objectives, the enemies' world
// objectives, allied units and enemy units per world sector.
extern platform::basic::Array<int16_t> SectorAssets;
void CountSectorAssets();
void AIUnitOrders();
void AIDecideUnitMove();
void AIRebaseAirUnit();
void LabelAIOrders();
void AIEngineerActions();
void FindRegroupHex(int16_t& col, int16_t& row);
void AIRegroupUnits(int col, int row, int16_t& unit, int targetType);
void AIMoveRefitCandidates(int col, int row, int radius);
void FindFreeRoadNeighbour(int16_t& foundCol, int16_t& foundRow, int col, int row, int16_t& ring);
void AIGroundAttack();
void AIEscortMove(int col, int row);
void AIExecuteAttack(int target, int col, int row, int ownLoss, int enemyLoss, int value, int code);
void RunAway();
void AIThreatResponse(int16_t& col, int16_t& row, int16_t& code);
void AIThreatCheck();
void AIArtilleryTargetScan(int unit, int16_t& result);

// ---- Purchases ------------------------------------------------------------------------

void AIBuyUnitAt(int16_t& col, int16_t& row, int16_t& result);
void BestEquipmentForClass(int16_t& index, int16_t& unitClass, int16_t& equipment, int16_t& highestMove,
                           int16_t& cost);
void CheapestEquipment(int16_t& index, int16_t& unitClass, int16_t& cost);
void CheapestAllowedEquipment(int16_t& unitClass, int16_t& index, int16_t& cost);
void BuyAndPlaceUnits(int kind);
void AIPurchasePlan();
void AIPurchaseWithReserve();
void BuyAirUnit();
void BuyLevelBombers();
void BuyNavalUnits();
void BuyTanksAtFront();
void BuyArtillery();
void GuardCities();
void GarrisonConquered();
void AIAirDefenseBuy();
void AIStrategicPurchase();
void AIStrategicReserveBuy();
void AIPeaceBuy(int unused);

// ---- Phases ---------------------------------------------------------------------------

void AIAirAttackPhase();
void StrategicBombingPhase();
void SpecialAttackPhase();
void AICarrierPhase();
void AINavalCombatPhase();
void AIMovingFleets();
void AINavalLandingPhase();
void AIAmphibiousAssault();
void BlockadePhase();
void AIArtilleryPhase();
void AttackPhase();
void AttackPhase2();
void AIAdvanceUnits();
void GrabObjectives();
void AISupplyUnits();
void AIAirTransportPhase();
void AIAirTransportMove(int unit);
void AIReconPhase();
void RefitPhase();
void SPPhase();
void BridgesPhase();

}  // namespace game
