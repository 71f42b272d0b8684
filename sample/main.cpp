// trz_sample: writes the sample installation.
//   trz_sample <installation folder> [<inputs folder>]
//   trz_sample --print-northern     shows the generated terrain of the larger map
//                                   (before its script), for placing cities on it
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>

#include "sample/art/art.h"
#include "sample/generator.h"
#include "sample/learn_patterns.h"
#include "sample/map_builder.h"
#include "sample/northern_map.h"

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--print-northern") {
    std::fputs(sample::MapGridsText(sample::GenerateNorthernTerrain()).c_str(), stdout);
    return 0;
  }
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: trz_sample <installation folder> [<inputs folder>]\n");
    return 2;
  }
  const std::filesystem::path install = argv[1];
  const std::filesystem::path inputs =
      argc == 3 ? std::filesystem::path(argv[2]) : sample::DefaultInputsFolder();
  try {
    sample::GenerateInstallation(install, inputs);
    sample::art::WriteArt(install, sample::art::DefaultArtInputs());
    sample::LearnTilePatterns(install);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "trz_sample: %s\n", e.what());
    return 1;
  }
  return 0;
}
