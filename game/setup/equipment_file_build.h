#pragma once
// Building a missing equipment file of a set from the older layout.

namespace game {

// Builds trzeqp.eqp and trzeqp.txt of the set DataSetFolder from tankgear.eqp and
// tankgear.ext.
void Create_New_Efile();

}  // namespace game
