#pragma once
// One unit type of a .kwf list as a record.

#include <string>
#include <vector>

#include "equipeditor/equipment_file.h"

namespace equipeditor {

using KwfUnit = NamedRecord;  // name: 20 characters

// The record of the 33 items of one unit type.
KwfUnit ConvertKwfGroup(const std::vector<std::string>& items);

}  // namespace equipeditor
