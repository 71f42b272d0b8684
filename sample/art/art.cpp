/*
 * Runs the writer of each file group in turn on one installation folder. An exception from one
 * stops the rest and leaves files already written in place.
 */
#include "sample/art/art.h"

#include "sample/art/art_files.h"
#include "sample/art/art_parts.h"

namespace sample::art {

void WriteArt(const std::filesystem::path& installFolder, const ArtInputs& inputs) {
  WriteTileSheets(installFolder);
  WriteMapEditorTiles(installFolder);
  WriteMapSprites(installFolder);
  WriteCounters(installFolder, inputs);
  WriteNationArt(installFolder, inputs);
  WriteButtons(installFolder);
  WriteBackgrounds(installFolder);
  WriteSounds(installFolder);
}

}  // namespace sample::art
