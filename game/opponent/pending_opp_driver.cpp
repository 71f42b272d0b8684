// The least behaviour of the computer opponent's procedures that the turn driver calls
// and that are built elsewhere at the same time: each does nothing or finds nothing.

#include "game/opponent/pending_opp_driver.h"

namespace game {

platform::basic::Array<int16_t> SectorAssets;
// Will count the nation's and the enemies' world objectives and units per sector.
void CountSectorAssets() {}
// Will decide the upkeep of CurUnit: withdraw, refuel, replace, return to base.
void AIUnitOrders() {}
// Will choose and carry out CurUnit's move.
void AIDecideUnitMove() {}
// Will rebase the nation's air units to better airfields.
void AIRebaseAirUnit() {}
// Will write the order texts as unit names at debug level 13.
void LabelAIOrders() {}
// Will send engineers to their works.
void AIEngineerActions() {}
// Will choose the hex where CurUnit regroups.
void FindRegroupHex(int16_t& col, int16_t& row) { col = row = -1; }
// Will choose a unit to fill the hex.
void AIRegroupUnits(int, int, int16_t& unit, int) { unit = 0; }
// Will place warships on a ring of sea hexes around the port.
void AIMoveRefitCandidates(int, int, int) {}
// Will find a free hex on the road net beside the hex.
void FindFreeRoadNeighbour(int16_t& foundCol, int16_t& foundRow, int, int, int16_t& ring) {
  foundCol = foundRow = -1;
  ring = 0;
}
// Will attack with CurUnit from where it stands or after a move.
void AIGroundAttack() {}
// Will move the fighter CurUnit beside a bomber to escort it.
void AIEscortMove(int, int) {}
// Will carry out the attack that AIFindTarget chose.
void AIExecuteAttack(int, int, int, int, int, int, int) {}
// Will withdraw CurUnit from danger.
void RunAway() {}
// Will propose a safer hex for CurUnit.
void AIThreatResponse(int16_t&, int16_t&, int16_t&) {}
// Will withdraw the nation's threatened partisans.
void AIThreatCheck() {}
// Will find the division's air-cover unit on a road hex.
void AIArtilleryTargetScan(int, int16_t& result) { result = 0; }

// Will buy one unit of AIBuyClass near the hex.
void AIBuyUnitAt(int16_t&, int16_t&, int16_t& result) { result = 0; }
// Will find the best-value purchase-list entry of the class.
void BestEquipmentForClass(int16_t& index, int16_t&, int16_t& equipment, int16_t& highestMove, int16_t& cost) {
  index = equipment = highestMove = cost = 0;
}
// Will find the cheapest purchase-list entry of the class.
void CheapestEquipment(int16_t&, int16_t&, int16_t& cost) { cost = 0; }
// Will find the cheapest entry of a listed class.
void CheapestAllowedEquipment(int16_t&, int16_t&, int16_t& cost) { cost = 0; }
// Will buy and place units at the own objectives by kind.
void BuyAndPlaceUnits(int) {}
// Will make the first-turn purchase plan.
void AIPurchasePlan() {}
// Will buy with the funds plus the reserves.
void AIPurchaseWithReserve() {}
// Will buy fighters or bombers from the air budget.
void BuyAirUnit() {}
// Will buy level bombers.
void BuyLevelBombers() {}
// Will buy ships at ports from the naval budget.
void BuyNavalUnits() {}
// Will buy tanks at the front.
void BuyTanksAtFront() {}
// Will buy artillery near soft targets.
void BuyArtillery() {}
// Will guard threatened cities.
void GuardCities() {}
// Will garrison conquered main objectives.
void GarrisonConquered() {}
// Will answer the last enemy air attack with a fighter or air defence.
void AIAirDefenseBuy() {}
// Will buy at the most outnumbered main objective in the defend stance.
void AIStrategicPurchase() {}
// Will re-equip threatened artillery from the reserves.
void AIStrategicReserveBuy() {}
// Will buy an artillery division in peacetime.
void AIPeaceBuy(int) {}

// Will run the air attack phase.
void AIAirAttackPhase() {}
// Will fly the level bombers against enemy airfields, ports and objectives.
void StrategicBombingPhase() {}
// Will run the concentrated special attacks.
void SpecialAttackPhase() {}
// Will move the carrier groups and their strikes.
void AICarrierPhase() {}
// Will attack with warships.
void AINavalCombatPhase() {}
// Will keep fleets with their leaders.
void AIMovingFleets() {}
// Will land troops from transports.
void AINavalLandingPhase() {}
// Will make amphibious assaults with artillery divisions.
void AIAmphibiousAssault() {}
// Will hunt ships and blockade ports with submarines.
void BlockadePhase() {}
// Will fire and position the artillery.
void AIArtilleryPhase() {}
// Will attack with the ground units by move rate.
void AttackPhase() {}
// Will attack along the planned paths.
void AttackPhase2() {}
// Will advance the ground units on the enemy.
void AIAdvanceUnits() {}
// Will take free target objectives.
void GrabObjectives() {}
// Will place, buy and move supply units.
void AISupplyUnits() {}
// Will fly units by air transport.
void AIAirTransportPhase() {}
// Will fly one unit by air transport.
void AIAirTransportMove(int) {}
// Will spot hidden enemies for the artillery.
void AIReconPhase() {}
// Will refit damaged units from the budgets.
void RefitPhase() {}
// Will give units a second chance and upgrade obsolete ones.
void SPPhase() {}
// Will send engineers to water crossings and fortify coasts.
void BridgesPhase() {}

}  // namespace game
