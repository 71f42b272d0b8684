#pragma once
// Loading and saving the map, and the single undo copy "\autosave.map".

namespace mapeditor {

// Reads the map file MapFilePath into the document (an older headerless file goes to
// LoadMapOld). A missing or damaged file is reported and the current map stays;
// returns false then.
bool LoadMap();
// Writes the map file MapFilePath with its control file and strategic picture beside
// it. Does nothing and returns false when MapFilePath is empty; a file that cannot be
// written is reported.
bool SaveMap();
// Writes the undo copy of the map.
void WriteAutosaveMap();
// Restores the map from the undo copy, which outlives the run; refuses, with a message,
// a copy written in this run for another map, or a copy of another size.
bool LoadAutosaveMap();
// The older headerless layout.
bool LoadMapOld();

}  // namespace mapeditor
