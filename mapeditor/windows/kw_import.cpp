/*
 * Imports a KW set and, only on success, refreshes what depends on the map: the pixel table, the
 * view's position, the jump map, unloaded before it is redrawn, and the buffers.
 */
#include "mapeditor/windows/kw_import.h"

#include "mapeditor/document/kw_set_import.h"
#include "mapeditor/windows/file_dialog.h"
#include "mapeditor/windows/jump_map.h"
#include "mapeditor/windows/main_window.h"
#include "mapeditor/windows/scrolling.h"
#include "mapeditor/windows/view_drawing.h"

namespace mapeditor {

bool ImportKWSet() {
  if (!ImportKWSetIntoDocument()) return false;
  FillHexPixelTable();
  StartViewAtTopLeft();
  UnloadJumpMap();
  DrawStrategicMap();
  RedrawBuffers();
  return true;
}

void Form1::openkwset_Click() {
  ShowFileDialog(2, ".set");
}

}  // namespace mapeditor
