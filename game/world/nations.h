#pragma once
// Nations of the equipment set (nations.txt and medals.txt in its "nations" folder),
// the list-box colours (graphics\colors.txt), the nations in name order, the list of
// nations in play and a scenario's home-nation override (.hcd).

#include <string>
#include <vector>

namespace game {

// Reads the nations of a set and sizes every per-nation table; an empty folder name
// becomes "default" in the caller's variable. A missing or malformed nations file is
// reported and leaves the nation tables as they were.
void LoadNations(std::string& folder);
// Sets ListBackColor and ListForeColor from graphics\colors.txt (kept when missing).
void LoadColors();
// Fills NationSorted: nations in order of their names (by character codes).
void SortNationNames();
// The items of a list of the nations in play ("Vichy (Axis)"), in name order; fills
// ActiveNationList (entry k belongs to item k - 1).
std::vector<std::string> ListActiveNations();
// Fills NationHome: every nation itself, unless the scenario's home-nation file names
// another home for a nation.
void LoadScenarioHcd();

}  // namespace game
