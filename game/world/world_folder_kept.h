#pragma once
// The world folder as a step found it. While one is kept, every step of the game that
// writes, renames or removes a file of the world folder first notes the file
// (NoteWorldFileChange): its bytes, or that it was missing. GiveBack puts every noted
// file back as it was and removes those that were missing. A saved game's load keeps
// one, so that a refused load leaves the world folder as it was, whatever it built there
// (the window files of an installation that has none yet, the objective index).

#include <map>
#include <optional>
#include <string>

namespace game {

class WorldFolderKept {
 public:
  WorldFolderKept();
  ~WorldFolderKept();
  WorldFolderKept(const WorldFolderKept&) = delete;
  WorldFolderKept& operator=(const WorldFolderKept&) = delete;

  // Every file noted since this one was made stands again as it stood then.
  void GiveBack();

 private:
  friend void NoteWorldFileChange(const std::string& path);
  // Real path -> the bytes the file held, none when it was missing.
  std::map<std::string, std::optional<std::string>> files_;
  WorldFolderKept* outer_;
};

// Notes a file of the world folder (a program path, "\world\s0000.map") that is about to
// be written, renamed or removed, for the world folder kept now (nothing when none is).
// The first note of a file counts.
void NoteWorldFileChange(const std::string& path);

}  // namespace game
