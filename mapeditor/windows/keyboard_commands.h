#pragma once
// Keys of the main window that step through tiles.

namespace mapeditor {

// The next tile (step 1) or the previous one (step -1) after `from` with the same
// terrain and road mark, wrapping round the sheet; `from` itself when none other.
int NextTileOfKind(int from, int step);

}  // namespace mapeditor
