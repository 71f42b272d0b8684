#pragma once
// What the rest of the game uses of the strategic turn rules.

namespace game {

// Finds the unit that supplies the given unit; also kept in SupplySourceUnit. 0 none.
int FindSupplySource(int unit, int& source);
// Nation a declares war on nation b (war both ways, with its consequences).
void DeclareWar(int a, int b);
// The weather phase: fills WeatherMap for the current month, or empties it.
void WeatherPhase();

}  // namespace game
