#pragma once
// The objective table, derived from the painted features, and the original-owner
// layer, restored from the table after a load.

namespace mapeditor {

// Rebuilds NumObjectives and Objectives from every hex with a feature, column by
// column and top to bottom within a column; a feature on a hex without a controlling
// nation is removed.
void BuildObjectiveList();
// Recreates HexOriginalOwner from the objective table; rows naming a hex off the map
// are passed over.
void BuildOriginalOwnerMap();

}  // namespace mapeditor
