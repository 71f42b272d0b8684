#pragma once
// The map file (".map", version 569) in bytes: an eight-character header "Version ",
// the version, the highest column and row, then whole arrays one after the other,
// first index fastest: the hex layers, the tiles, the ownership planes, the deployment
// hexes, the land masses, the objective table (versions above 544) and the nation
// set's name (versions 558 and later). The control file (".ctl") is the ownership
// planes alone; the undo copy is the map file without the nation set's name.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/basic/array.h"

namespace mapeditor {

inline constexpr std::string_view kMapHeader = "Version ";
// Versions up to this one end after the land masses.
inline constexpr int kLastVersionWithoutObjectives = 544;
// Versions from this one on end with the nation set's name.
inline constexpr int kFirstVersionWithNationSet = 558;

// A map file as read, before it replaces the document.
struct MapFileContents {
  int16_t version = 0;
  int16_t maxCol = 0;
  int16_t maxRow = 0;
  platform::basic::Array<uint8_t> layers;
  platform::basic::Array<int16_t> tiles;
  platform::basic::Array<uint8_t> owners;
  platform::basic::Array<int16_t> deployment;
  platform::basic::Array<int16_t> landmass;
  bool hasObjectives = false;
  int16_t numObjectives = 0;
  platform::basic::Array<int16_t> objectives;
  std::string nationSet;
};

// Makes a map read from a file the document: its size and its per-hex arrays (moved out
// of `map`), an empty original-owner layer, and a fresh current hex, marked block and
// document number. The objective table and the nation set are the caller's.
void InstallMap(MapFileContents& map);

// True when the bytes begin with the header of the current layout.
bool HasMapHeader(std::string_view bytes);
// Parses the bytes of a map file of the current layout. False, with a message naming
// the file in error, when the header is missing, the size impossible (outside 0 to
// 4095) or the file ends before an item its version promises.
bool ParseMapFile(std::string_view bytes, std::string_view name, MapFileContents& out,
                  std::string& error);

// The document as the bytes of a map file of version MapFileVersion; with the nation
// set's name (a saved map) or without it (the undo copy).
std::string MapFileBytes(bool withNationSet);
// The ownership planes: the control file.
std::string ControlFileBytes();

// Reads a whole file; false when it is missing or unreadable.
bool ReadWholeFile(std::string_view path, std::string& bytes);
// Replaces a file by the bytes; false when it cannot be written.
bool WriteWholeFile(std::string_view path, std::string_view bytes);

}  // namespace mapeditor
