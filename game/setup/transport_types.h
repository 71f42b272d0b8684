#pragma once
// The per-side transport types of a scenario.

namespace game {

// Fills SideAirTransport and SideNavalTransport of every side from the equipment lists
// of the side's nations.
void BuildAirNavTranArrays();

}  // namespace game
