// Building sample maps from readable inputs: a map script (terrain and owner grids of
// one character per hex, then commands for roads, rails, places and deployment
// hexes), and the road tracer that lays a road or rail between two hexes.
//
// Map script:
//   size <columns> <rows>
//   [terrain]            one line per row, one character per hex (TerrainForChar)
//   [owner]              one line per row: '.' nobody, 1-9 nation 1-9, 'a' nation 10
//   [script]
//   road c,r c,r ...     a road through the listed hexes (the tracer finds the way)
//   rail c,r c,r ...     a railway (with its road) through the listed hexes
//   place c,r <kind> "Name"   kind: primary, secondary, oil or none; the hex gets the name
//   name c,r "Name"      a place name only
//   terrain c,r <char>   sets the terrain of one hex (a city, a port, an airfield ...)
//   owner <nation> c1,r1 c2,r2   gives the land hexes of the box to a nation
//   home c,r <nation>    the home nation of an objective held by another nation
//   deploy <nation> c1,r1 c2,r2   deployment hexes: the nation's land hexes in the box
// Lines starting with '#' and blank lines are skipped. The grids may be left out (a
// generator fills them) when a script only adds places and roads.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "sample/map_model.h"

namespace sample {

// Terrain code of a grid character; -1 for an unknown character.
int TerrainForChar(char c);

// Reads a map script. Without a size line, map must be given (its grids are kept and
// the script's commands are applied to it).
SampleMap ReadMapScript(const std::filesystem::path& file);
void ApplyMapScript(SampleMap& map, const std::filesystem::path& file);
// The same from text (name is used in error messages).
void ApplyMapScriptText(SampleMap& map, std::string_view text, const std::string& name);
SampleMap ReadMapScriptText(std::string_view text, const std::string& name);

// Lays a road (kRoad) or a railway (kRail, which also serves as road) along the
// cheapest land route between two hexes: sea is never crossed, water only straight
// across (a bridge), mountains and swamps are avoided. False when no route exists.
bool TraceRoute(SampleMap& map, Hex from, Hex to, int linkValue);

// The grid character of a terrain code (the inverse of TerrainForChar).
char CharForTerrain(int code);
// The terrain and owner grids of a map as a map script's [terrain] and [owner]
// sections, with column numbers above them; for looking at a generated map.
std::string MapGridsText(const SampleMap& map);

// Throws "<name>: the port at c,r has no sea beside it" for the first port of the map,
// column by column, with no sea hex beside it.
void CheckPortsBesideTheSea(const SampleMap& map, const std::string& name);

// Finishes a map: land masses and tiles.
void FinishMap(SampleMap& map);

}  // namespace sample
