#pragma once
// The control level of each nation (human or computer) after the AI options change.

namespace game {

// Brings NationAI in line with PoliticalAI, StrategicAI and TacticalAI: a human
// nation (0) becomes computer-run (1) when its StrategicAI is not 0; a nation with all
// three levels 0 becomes human; other values stay. Ends the truces between nations
// at war.
void RecomputeNationAI();

}  // namespace game
