#pragma once
// One unit type of a .kwf list as a record.

#include <string>
#include <vector>

#include "equipeditor/equipment_state.h"

namespace equipeditor {

struct KwfUnit {
  std::string name;  // 20 characters
  Array<int16_t> fields{platform::basic::Dim(kLastField)};
};

// The record of the 33 items of one unit type.
KwfUnit ConvertKwfGroup(const std::vector<std::string>& items);

}  // namespace equipeditor
