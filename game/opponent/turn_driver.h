#pragma once
// What the unit decisions use of the computer opponent's turn driver: its purchases.

namespace game {

// Buys for CurNation the cheapest permitted equipment of the class that its funds
// allow; the class comes back as -1 when nothing was bought. CurUnit may change.
void CandidatesCheapest(int& unitClass);

}  // namespace game
