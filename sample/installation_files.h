// The installation's folders and its small text files: the options file, the two
// tooltip files and the documents of trz_info.
#pragma once

#include <filesystem>

namespace sample {

// Creates every folder of the installation layout (data, bmp, graphics, flags,
// nationtiles, sounds, scenario with kwlq, sav, history, ai, world, worldsectors,
// mapedit, temp, trz_info and the set folders).
void MakeInstallationFolders(const std::filesystem::path& installFolder);

// opt_set.txt with the options the sample scenarios are meant to be played with.
void WriteOptions(const std::filesystem::path& installFolder);

// trzlabel.txt (the game's command bar) and trzarmory.txt (the equipment editor's
// field labels).
void WriteTooltips(const std::filesystem::path& installFolder);

// trz_info\trzrules.txt, a short guide to the rules and the sample scenarios, and
// trz_info\s2_help.txt, the map editor's help lines.
void WriteDocuments(const std::filesystem::path& installFolder);

}  // namespace sample
