// Least behaviour of the computer turn's procedures that the unit decisions call.

#include "game/opponent/pending_opp_moves.h"

namespace game {

int16_t AIPosture = 0;
int16_t AirThreat = 0;
int16_t AIBuyClass = -1;
int32_t FuelShortfall = 0;

// Will let a threatened ground unit attack, advance or withdraw.
void AIGroundAttack() {}
// Will move CurUnit to a safer hex by land, rail or sea.
void RunAway() {}
// Will buy a unit of AIBuyClass for CurNation near the hex.
void AIBuyUnitAt(int16_t&, int16_t&, int16_t& result) {
  result = 0;
}
// Will choose the best-value equipment of the class and give its price.
void BestEquipmentForClass(int16_t& index, int, int16_t& equipment, int16_t& highestMove,
                           int16_t& cost) {
  index = equipment = highestMove = cost = 0;
}
// Will make CurUnit a division leader and attach nearby units.
void FormDivision() {}
// Will fly or ship the unit toward a far objective.
void AIAirTransportMove(int) {}

}  // namespace game
