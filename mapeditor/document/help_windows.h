#pragma once
// Help for the editor's keys and tiles.

namespace mapeditor {

// The keyboard help (key "/" and the Help menu).
void ShowKeyboardHelp();
// The tile help (F1 in the tile palette): the text of "\trz_info\s2_help.txt".
void ShowTileHelp();

}  // namespace mapeditor
