#pragma once
// Texts of the map hover readout (the handler itself is Form1::Picture1_MouseMove).

#include <string>

namespace game {

// The three-line description of a hex: its position (and world position in a world of
// sectors) with the place or terrain name; the transport and rail points left; the
// owner, home or conquered, its relation to CurNation and heavy bomb damage. obj
// receives the hex's objective row, 0 for a hex without a feature.
std::string HexDescription(int col, int row, const std::string& place, int& obj);
// The debug tables of a hex while the debug level is 11: the hex's links, scratch
// distances, supply, land mass, bases, spotting, zones and damage; and its objective.
std::string HoverDebugText(int col, int row);
std::string HoverObjectiveText(int col, int row);

}  // namespace game
