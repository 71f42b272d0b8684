#pragma once
// Whether a unit may change hands where it stands. A captured unit keeps its hex, so
// it is taken only when its stack stays one side's: no unit of a nation not allied to
// the captor's would remain with it, nor ride aboard it.

#include <functional>

namespace game::combat {

// True when the unit can be taken by the captor's nation in place: every other unit
// of its stack, and every unit it carries (a passenger, the aircraft of its hangar),
// is of a nation allied to the captor's, or is taken along with it (taken_too).
bool CaptureKeepsStackWhole(int unit, int captor, const std::function<bool(int)>& taken_too = {});

}  // namespace game::combat
