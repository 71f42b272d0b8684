#pragma once
// The older headerless map layout: the highest column and row, then hex by hex,
// column by column and row by row within a column, the seven layer bytes and the
// tile; then the two ownership bytes, the deployment and the land-mass number of every
// hex in the same order. Opening such a file and saving it converts it to the current
// layout.

#include <string>
#include <string_view>

#include "mapeditor/document/map_format.h"

namespace mapeditor {

// Parses the older layout into a map (no objective table, no nation set). A city or
// port, as stored, gets road links on all six sides. False, with a message naming the
// file, when the size is impossible or the file ends before its last hex.
bool ParseOldMapFile(std::string_view bytes, std::string_view name, MapFileContents& out,
                     std::string& error);

}  // namespace mapeditor
