#pragma once
// The parts of WriteArt, one per group of files.

#include <filesystem>

#include "sample/art/art.h"
#include "sample/art/canvas.h"

namespace sample::art {

// bmp\mapl.bmp and its six seasonal siblings.
void WriteTileSheets(const std::filesystem::path& installFolder);
// mapedit\ tile metadata, random tables and pattern files; data\hexdata.txt.
void WriteMapEditorTiles(const std::filesystem::path& installFolder);
// Hex mask and outline, rails, road strips, markers, effects, weather, side marks.
void WriteMapSprites(const std::filesystem::path& installFolder);
// <set>\equipment\icons.bmp and iconsm.bmp, and bmp\icons.bmp.
void WriteCounters(const std::filesystem::path& installFolder, const ArtInputs& inputs);
// The counter sheet and, when mask is given, its mask.
Surface CounterSheet(const ArtInputs& inputs, Surface* mask);
// flags\, nationtiles\, bmp\factors.bmp, bmp\medals.bmp.
void WriteNationArt(const std::filesystem::path& installFolder, const ArtInputs& inputs);
// graphics\ buttons.
void WriteButtons(const std::filesystem::path& installFolder);
// graphics\ window backgrounds and question pictures.
void WriteBackgrounds(const std::filesystem::path& installFolder);
// sounds\.
void WriteSounds(const std::filesystem::path& installFolder);

}  // namespace sample::art
