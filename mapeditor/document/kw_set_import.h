#pragma once
// Import of a map of the family's first game (a KW set).

namespace mapeditor {

// Imports the KW set at KWSetPath into the document.
void ImportKWSet();

}  // namespace mapeditor
