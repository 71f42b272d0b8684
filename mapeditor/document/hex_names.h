#pragma once
// Hex names: a pair of files beside each map, an index (".ndx", one 4-byte reference
// per hex, row by row, column fastest; 0 = no name) into a record file (".str", 20-byte
// names padded with blanks, only ever appended or overwritten in place). The pair of
// the open map stays open as files 11 and 12; every change is written at once.

#include <string>
#include <string_view>

namespace mapeditor {

inline constexpr int kHexNameIndexFile = 11;
inline constexpr int kHexNameStringFile = 12;
inline constexpr int kHexNameLength = 20;

// The 20-character name of hex (col, row) with its trailing blanks, or "".
std::string ReadHexName(int col, int row);
// Names hex (col, row); an empty name clears its reference.
void WriteHexName(int col, int row, std::string_view name);
// (Re)opens the pair for the current map and clears every index slot; an unset path
// becomes the program folder's pair named after MapFileName (an old file there is
// deleted first).
void OpenHexNameFiles();
// Opens the pair at HexNameIndexPath and HexNameStringPath as they are.
void ReopenHexNameFiles();
void CloseHexNameFiles();
// Removes the trailing NULs and blanks of a fixed-width name; returns the trimmed text.
std::string TrimName(std::string& text);
// A map path with its last three characters replaced ("x.map" -> "x.ndx").
std::string WithExtension(std::string_view path, std::string_view extension);

}  // namespace mapeditor
