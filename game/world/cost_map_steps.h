#pragma once
// Steps along a cost map: the four relaxation steps that value one hex from its
// already reached neighbours, the two steppers that pick the next hex of a finished
// map for the computer's move executor, and the test whether the current unit may end
// its move on a hex. Neighbours are visited north-east, south-east, south, south-west,
// north-west, north; on equal totals the first one found wins.

#include <cstdint>

#include "game/world/move_cost_rules.h"
#include "game/world/relaxation_stamps.h"
#include "platform/basic/array.h"

namespace game {

// Path step of the route toward a hex, for CurUnit on MoveCostMap: cost receives the
// cheapest total through a reached neighbour (-1 when none) and direction the way to
// it (unchanged when none). The unit argument is not read.
void BestNeighbourStep(int16_t& col, int16_t& row, int16_t& cost, int16_t& direction, int16_t& unit);
// The move range's step for CurUnit; also counts the hexes of each path in layer 0 of
// HexMoveData.
void RangeNeighbourStep(int16_t& col, int16_t& row, int16_t& cost, int16_t& direction, int16_t& unit);
// The route step for CurUnit (the neighbour is the hex entered): cost is written only
// when a total beats both it (or it is -1) and the hex's own value (or that is -1);
// layers 1 to 6 of HexMoveData receive the cost of going on through each neighbour.
void BestNeighbourStep2(int16_t& col, int16_t& row, int16_t& cost);
// The computer's reach step for a unit on the given map: zones of control by enemy
// adjacency; counts path hexes in layer 0 of HexMoveData.
void AIRouteNeighbourStep(int16_t& col, int16_t& row, int16_t& cost, int16_t& direction, int16_t& unit,
                          platform::basic::Array<int16_t>& map);

// The move executor's stepper for the solvers' maps: the neighbour with the lowest
// positive value that the rule of MoveCostMapMode accepts; best 32000 and direction 0
// when none. Map code 5 may raise an occupied sea neighbour's value for good.
void LowestCostNeighbour(int16_t& col, int16_t& row, int16_t& best, int16_t& direction);
// The stepper for a route toward a hex: the direction with the lowest non-zero cost in
// layers 1 to 6 of HexMoveData at the hex (equal values: the higher direction); 0 when
// all are 0. best is not touched.
void PickLowestDirection(int16_t& col, int16_t& row, int16_t& best, int16_t& direction);
// True when the move table lets the unit's move mode enter the hex's terrain under the
// hex's ground (255 in the table refuses it); false off the map.
bool MoveTableAdmits(int unit, int col, int row);
// 1 when CurUnit may end a move on the hex, else 0.
int CanEnterHex(int col, int row, int limit);

namespace movement {

// Figures of the unit for each step variant.
Mover RangeStepMover(int unit);
Mover RouteStepMover(int unit);
Mover PathStepMover(int unit);
Mover AIStepMover(int unit);

// The relaxation steps on bound views. They return the cost (or -1); the route step
// returns the updated cost argument. zone is a per-hex table of enemy adjacency marks,
// or nullptr to ask EnemyAdjacent.
// stamps, when given, hear of every path counter the step changes.
// Step costs into H that depend only on H: along a link (the city row) and across its
// own, possibly bridged, terrain; 254 becomes the move rate. ground: H's ground condition.
struct EnteredCosts {
  int linked = 0;
  int plain = 0;
  int ground = 0;
};
inline EnteredCosts CostsOfEntering(const Grid& g, const Mover& m, int hexIndex) {
  EnteredCosts e;
  e.ground = g.GroundAt(hexIndex);
  int terrain = g.Terrain(hexIndex);
  if (IsInlandWater(terrain)) terrain = BridgedRow(g, hexIndex, terrain, m.refNation);
  e.linked = m.Cost(kTerrainCity, e.ground);
  e.plain = m.Cost(terrain, e.ground);
  if (e.linked == 254) e.linked = m.rate;
  if (e.plain == 254) e.plain = m.rate;
  return e;
}

int RangeRelax(Grid& g, const Mover& m, int col, int row, int& direction, RelaxationStamps* stamps = nullptr);
int RouteRelax(Grid& g, const Mover& m, int col, int row, int cost);
int PathRelax(Grid& g, const Mover& m, int col, int row, int& direction);
int AIRouteRelax(Grid& g, const Mover& m, const int16_t* map, const uint8_t* zone, int col, int row,
                 int& direction, RelaxationStamps* stamps = nullptr);

}  // namespace movement

}  // namespace game
