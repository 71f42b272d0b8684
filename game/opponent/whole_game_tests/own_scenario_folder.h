#pragma once
// The test installation's scenario folder made a folder of its own (the sample
// installation's is linked into it, and is shared by every test), so that a test may add
// scenarios to it: a copy of a scenario's settings under another name, changed or not.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace game::testing {

// The scenario folder below root, a copy of the sample's in place of the link to it.
inline void MakeScenarioFolderOwn(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  const fs::path folder = root / "scenario";
  if (!fs::is_symlink(folder)) return;
  const fs::path shared = fs::read_symlink(folder);
  fs::remove(folder);
  fs::copy(shared, folder, fs::copy_options::recursive);
}

// A scenario `name` whose settings are those of `from` (its map, picture and order of
// battle) with `change` applied to their text; it has no description file of its own.
template <typename Change>
void AddScenarioLike(const std::filesystem::path& root, const std::string& from, const std::string& name,
                     Change change) {
  MakeScenarioFolderOwn(root);
  std::ifstream in(root / "scenario" / from, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  change(text);
  std::ofstream(root / "scenario" / name, std::ios::binary) << text;
}

}  // namespace game::testing
