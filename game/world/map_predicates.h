#pragma once
// Questions about hexes of the loaded map, the land-mass numbering, the objective
// lists of the current nation and the tile types of airfields. The predicates return
// 1 (true) or 0 and change nothing.

namespace game {

// 1 when the hex or a neighbour on the map is an airfield (terrain 6).
int NextToAirfield(int col, int row);
// 1 when a neighbour on the map is inland water (terrain 2, 11 or 12).
int HexIsCoastal(int col, int row);
// 1 when the hex itself is inland water (2, 11 or 12).
int HexIsWater(int col, int row);
// 1 when the hex has a link and, if it is a city, airfield or port, borders owned land.
int HexRoadAccess(int col, int row);
// 1 when hex 2 can be reached from hex 1 over one body of sea water.
int HexesLinkedBySea(int col1, int row1, int col2, int row2);
// The lowest Objectives row at the hex, 0 when none.
int ObjectiveAtHex(int col, int row);
// Renumbers HexLandmass: land masses 1..n, seas n + 2 upward, in column-scan order.
void BuildLandMassIds();
// Refreshes the owner side of every objective and rebuilds OwnObjList and
// TargetObjList for CurNation and CurSide.
void BuildObjectiveLists();
// Replaces the terrain code in LastAnswer with the lowest tile number of that terrain
// in data\hexdata.txt; LastAnswer stays when no tile has it or the file is unusable.
void FindTileForTerrain();
// The lowest tile number of the terrain in data\hexdata.txt, -1 when no tile has it or
// the file is missing or unusable (nothing is reported).
int FirstTileOfTerrain(int terrain);
// Gives every airfield hex whose tile is not of the airfield type the lowest airfield
// tile of mapedit\tiletype.dat.
void LoadHexTileTypes();

}  // namespace game
