#pragma once
// Procedures and state of the computer turn that the unit decisions call and that
// are built elsewhere at the same time; declared here with their least behaviour
// until then.

#include <cstdint>

namespace game {

// The computer nation's posture 1..9 (7 defensive).
extern int16_t AIPosture;
// 0 no air threat, 1 or 2 the enemy's fighters dominate.
extern int16_t AirThreat;
// The class the next purchase must buy, -1 any.
extern int16_t AIBuyClass;
// The fuel that the nation's fuel-using units lack for one full move.
extern int32_t FuelShortfall;

// Reactions of a threatened ground unit (CurUnit).
void AIGroundAttack();
// CurUnit withdraws to a safer hex.
void RunAway();
// Buys one unit for CurNation at or near the hex (class AIBuyClass); result the code.
void AIBuyUnitAt(int16_t& col, int16_t& row, int16_t& result);
// The best-value equipment of the class for CurNation, and its price.
void BestEquipmentForClass(int16_t& index, int unitClass, int16_t& equipment, int16_t& highestMove,
                           int16_t& cost);
// Makes CurUnit the leader of a division and attaches nearby free units.
void FormDivision();
// Moves the unit toward a far objective by air transport.
void AIAirTransportMove(int unit);

}  // namespace game
