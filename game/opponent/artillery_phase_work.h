#pragma once
// What the artillery phase keeps while it goes through the artillery units: the values
// of the unit in turn and its adjacent partner, and the working values that carry from
// one unit to the next.

#include <cstdint>

namespace game::phases {

// Working values of one run of the artillery phase (all 0 when it starts).
struct ArtilleryWork {
  int16_t workCol = 0, workRow = 0;                      // the working hex
  int16_t partner = 0;                                   // last partner found (P), 0 none
  int16_t partnerDistance = 0;                           // its distance (DP), 100 none
  int roadF = 0, threatF = 0, enemyF = 0, featureF = 0;  // RF, TF, DF, FF
  int16_t coverA = 0, coverF = 0;                        // EA, EF
};

// The artillery unit in turn and what the phase measured for it.
struct ArtilleryTurn {
  int a = 0;                                             // the unit (A)
  int f = 0;                                             // its adjacent partner (F), 0 none
  int count = 0;                                         // N: artillery counted beside A
  int roadA = 0, threatA = 0, enemyA = 0, featureA = 0;  // RA, TA, DA, FA
};

// The tactics of an artillery unit with an adjacent partner. Returns true when they
// ended the unit's turn (the phase then skips its closing step).
bool ArtilleryPairTactics(ArtilleryTurn& t, ArtilleryWork& w);

}  // namespace game::phases
