#pragma once
// The arithmetic of the unit cost figures, apart from the files.

#include <array>
#include <cstdint>
#include <vector>

#include "equipeditor/equipment_state.h"

namespace equipeditor {

struct UnitCostAverages {
  std::array<int32_t, kLastField + 1> a{};  // a(k): average of field k
  int32_t c = 0;                            // average ground defence of target type 1
};

// The averages over records 1 to LastRec (given in that order).
UnitCostAverages ComputeAverages(const std::vector<Array<int16_t>>& records);
// The cost of one record (field 22's new value).
int16_t UnitCost(const Array<int16_t>& fields, const UnitCostAverages& avg, bool usesFuel);

}  // namespace equipeditor
