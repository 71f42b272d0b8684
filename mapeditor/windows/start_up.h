#pragma once
// The editor's start-up, run by the main window's load, and the geometry files it
// reads: "\flags.xy" (where the ownership flag sits in a hex) and "\data\hex_info.txt"
// (tile width, tile height, width of a hex's flat top edge).

#include "mapeditor/document/hex_geometry.h"

namespace mapeditor {

void RunStartUp();
// Releases the drawing surfaces at shutdown.
void ReleaseDrawingSurfaces();

}  // namespace mapeditor
