#pragma once
// The working values of one move executor pass, shared by its set-up (move_executor.cpp)
// and its hex-by-hex walk (move_executor_walk.cpp). Not for other callers.

namespace game::executor {

struct Pass {
  int unit = 0;
  int tc = 0, tr = 0;              // target; the solvers and the turn-back may move it
  int startCol = 0, startRow = 0;  // the unit's hex when the pass began
  int dist = 0;                    // hex distance from the start hex to the target
  int allow = 0;                   // move points the unit may spend
  int used = 0;                    // move points spent; 999 (or allow + 1) stops the walk
  int cost = 0;                    // route cost the solvers reported
  int baseline = 0;                // threat of the start hex
  bool zone = false;               // the unit stands in an enemy zone of control
  int anchorCol = 0, anchorRow = 0;
  int lastFreeCol = 0, lastFreeRow = 0;  // the last hex where the unit could stay
  int movesUsedAtStart = 0;        // unit field 14 when the move began
  int fuelAtStart = 0;             // air units
  int carrierBack = 0;             // air units: distance from the target to the carrier
  int savedMapMode = 0;
  int sectorCol = 0, sectorRow = 0;
  bool centred = false;            // the map was centred for this move
  bool retried = false;            // the one retry around a blocking stack was used
  int direction = 0;               // kept from cycle to cycle where the map gives none
  int reverse = 0;                 // reverse of the previous step's direction
  int prevCol = 0, prevRow = 0;    // the hex the unit stood on at the previous cycle
};

// Where the walk hands control back to the set-up.
enum class WalkExit {
  kClose,     // the normal end: closing of the move, then its end
  kEnd,       // straight to the end of the move (landings, a destroyed mover)
  kRetry,     // straight to the retry test (after embarking)
  kTurnBack,  // a damaged aircraft turns toward supply: the set-up runs again
};

// The hex-by-hex walk of the unit along the route map.
WalkExit WalkRoute(Pass& p);

// The move points the unit may still spend this turn, whoever orders the move and
// whatever its moved field says: its move rate less the points its moves of the turn
// have used (field 14), no more than its fuel where its mode burns fuel; as a person's
// click grants. An aircraft under the naval and air rules flies by its fuel instead.
int MovePointsLeft(int unit);
// True when the side to move is played by people.
bool HumanSide();
// True when side 0 has spotted the hex (the computer's moves are drawn only there).
bool SpottedBySideZero(int col, int row);
}  // namespace game::executor
