// The files of the equipment set "default" (nations, medals, equipment file pair,
// purchase lists, the special numbers) and the installation's list colours.
#pragma once

#include <filesystem>

namespace sample {

// Writes <set>\nations\nations.txt and medals.txt, <set>\equipment\trzeqp.eqp and
// trzeqp.txt, one purchase list per nation, basic.eqs and generic.eqs,
// graphics\colors.txt and data\specattr.txt (the engineering values of the records).
void WriteEquipmentSet(const std::filesystem::path& installFolder, const char* setName = "default");

}  // namespace sample
