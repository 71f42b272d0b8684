#pragma once
// The main window's commands over the map data: the data checks, the land masses, and
// copy and paste of tile blocks. They run the document's procedures and show the result
// in the view.

namespace mapeditor {

// Options, "Determine Separate Land Masses", under the hourglass with its progress in
// the main window's label.
void FindLandMasses();

}  // namespace mapeditor
