#pragma once
// One line of the text report, without its quotes.

#include <string>

#include "equipeditor/equipment_state.h"

namespace equipeditor {

std::string ReportLine(int record, const std::string& name, const Array<int16_t>& rec);

}  // namespace equipeditor
