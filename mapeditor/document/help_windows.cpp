/*
 * Shows two information boxes: the key list is built into the program, while the tile text comes
 * from a file and can be changed without rebuilding.
 */
#include "mapeditor/document/help_windows.h"

#include <string>

#include "mapeditor/document/map_format.h"
#include "platform/ui/message_box.h"

namespace mapeditor {

namespace ui = platform::ui;

void ShowKeyboardHelp() {
  ui::MsgBox(
      "F2  tile palette\r"
      "F4  mark the hexes of the selected tile\r"
      "F5  keep an undo copy of the map      F7  undo\r"
      "Arrow keys  scroll the map\r"
      "A  auto-tile on/off\r"
      "B / N  previous / next tile of the same kind on the current hex\r"
      "R  a random tile of the same terrain on the current hex\r"
      "X  airfields: original owner := owner\r"
      "Shift + left click  mark a block of tiles; right click  pick up a tile\r"
      "/  this help",
      ui::vbInformation, "Keys");
}

void ShowTileHelp() {
  std::string text;
  // The file is read again on each call; an unreadable or empty one gives way to the built-in
  // sentence.
  if (!ReadWholeFile("\\trz_info\\s2_help.txt", text) || text.empty())
    text = "Left click a tile to paint with it; right click it for its information windows.";
  ui::MsgBox(text, ui::vbInformation, "Tiles");
}

}  // namespace mapeditor
