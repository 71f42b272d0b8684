#pragma once
// File, "Open KW set file": the import of a KW set into the document, shown in the view.

namespace mapeditor {

// Imports the KW set at KWSetPath into the document and shows the new map from its
// top-left hex; a set that cannot be imported leaves the map and the view as they were
// and returns false.
bool ImportKWSet();

}  // namespace mapeditor
