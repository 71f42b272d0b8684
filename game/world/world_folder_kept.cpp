/*
 * Links live objects into a stack through outer_; notes go to the top one, and GiveBack writes
 * them back to disk.
 */
#include "game/world/world_folder_kept.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/files/paths.h"

namespace game {

namespace {

// The innermost world folder kept; a kept folder made inside another notes for itself.
WorldFolderKept* kept = nullptr;

}  // namespace

WorldFolderKept::WorldFolderKept() : outer_(kept) { kept = this; }

// Only unlinks, so changes stay on disk unless GiveBack ran. Objects must end in reverse order of
// making, or kept is left pointing at a dead one.
WorldFolderKept::~WorldFolderKept() { kept = outer_; }

void NoteWorldFileChange(const std::string& path) {
  if (kept == nullptr) return;
  const std::filesystem::path real = platform::files::Resolve(path);
  const std::string key = real.string();
  // A second note would read bytes already changed.
  if (kept->files_.count(key) != 0) return;
  std::error_code error;
  if (!std::filesystem::is_regular_file(real, error)) {
    kept->files_[key] = std::nullopt;
    return;
  }
  std::ifstream in(real, std::ios::binary);
  kept->files_[key] = std::string(std::istreambuf_iterator<char>(in), {});
}

void WorldFolderKept::GiveBack() {
  for (const auto& [path, bytes] : files_) {
    std::error_code error;
    if (!bytes) {
      // With error passed, a failed removal does not throw and the loop goes on.
      std::filesystem::remove(path, error);
    } else {
      std::ofstream(path, std::ios::binary | std::ios::trunc) << *bytes;
    }
  }
  files_.clear();
}

}  // namespace game
