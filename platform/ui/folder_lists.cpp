// Drive and folder lists over the real file system, one drive for its root.

#include "platform/ui/folder_lists.h"

#include <filesystem>
#include <system_error>

#include "platform/files/dir.h"
#include "platform/files/paths.h"

namespace platform::ui {
namespace {

// Serves a fixed one-entry drive list and a folder list that is read from disk on first need.
// Incoming paths pass through Normalise, so walking to a parent and joining names can work on
// plain strings. Assign is the step shared by both path setters: it checks the folder, stores it,
// drops the selection and re-reads the sub-folders, after which SetPath also raises Change.
// Methods that need the folder or its list call ReadFolders themselves while read_ is false.
std::string Normalise(std::string_view path) {
  std::filesystem::path p = files::Resolve(path);
  std::error_code ec;
  std::filesystem::path abs = std::filesystem::absolute(p, ec);
  if (ec) abs = p;
  // Dots are resolved in the text alone, without following links: "/a/b/../" becomes "/a/", which
  // the loop below cuts to "/a". Its size check keeps the root as "/".
  abs = abs.lexically_normal();
  std::string s = abs.string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

std::string ParentOf(const std::string& path) {
  if (path == "/") return path;
  size_t slash = path.rfind('/');
  // "/usr" has its only slash at 0, so its parent is the root and not an empty string.
  if (slash == std::string::npos || slash == 0) return "/";
  return path.substr(0, slash);
}

std::string Join(const std::string& folder, const std::string& name) {
  return folder == "/" ? "/" + name : folder + "/" + name;
}

}  // namespace

DriveListBox::DriveListBox(Form* owner, Control* container)
    : Control(owner, ControlKind::DriveListBox, container) {
  SetDefaultColours(vbBlack, vbWindowBackground);
  SetDefaultPixels({0, 0, 120, 21});
}

std::string DriveListBox::Drive() {
  Touch();
  return "/";
}
void DriveListBox::SetDrive(std::string_view) {
  Touch();
  Change.Raise();
}
std::string DriveListBox::List(int index) {
  Touch();
  return index == 0 ? "/" : std::string();
}
int DriveListBox::ListCount() {
  Touch();
  return 1;
}
int DriveListBox::ListIndex() {
  Touch();
  return 0;
}

DirListBox::DirListBox(Form* owner, Control* container) : Control(owner, ControlKind::DirListBox, container) {
  SetDefaultColours(vbBlack, vbWindowBackground);
  SetDefaultPixels({0, 0, 120, 95});
}

void DirListBox::ResetToDefaults() {
  Control::ResetToDefaults();
  path_.clear();
  folders_.clear();
  listIndex_ = -1;
  // The next reader lists again and, as path_ is empty, starts from the current folder of that
  // moment.
  read_ = false;
}

void DirListBox::ReadFolders() {
  if (path_.empty()) path_ = Normalise(files::CurDir());
  folders_ = files::ListFolders(path_);
  read_ = true;
}

bool DirListBox::Assign(std::string_view path) {
  std::string p = Normalise(path);
  std::error_code ec;
  // Checked before any member changes, so a refused path leaves the old folder and selection in
  // place.
  if (!std::filesystem::is_directory(p, ec)) throw InvalidArgument("Path not found");
  bool changed = p != path_;
  path_ = p;
  listIndex_ = -1;
  ReadFolders();
  Changed(ControlProperty::Path);
  Changed(ControlProperty::ListContents);
  return changed;
}

const std::string& DirListBox::Path() {
  Touch();
  if (!read_) ReadFolders();
  return path_;
}

void DirListBox::SetPath(std::string_view path) {
  Touch();
  // Every assignment counts as a change of folder (the window re-lists its files).
  Assign(path);
  Change.Raise();
}

void DirListBox::SetPathSilently(std::string_view path) {
  Touch();
  Assign(path);
}

std::string DirListBox::List(int index) {
  Touch();
  if (!read_) ReadFolders();
  if (index >= 0) {
    if (index >= static_cast<int>(folders_.size())) return std::string();
    return Join(path_, folders_[static_cast<size_t>(index)]);
  }
  // Goes up one folder for each step below -1. From "/usr/lib", -2 gives "/usr", -3 gives "/" and
  // -4 an empty string, as nothing lies above the root.
  std::string p = path_;
  for (int i = -1; i > index; --i) {
    if (p == "/") return std::string();
    p = ParentOf(p);
  }
  return p;
}

int DirListBox::ListCount() {
  Touch();
  if (!read_) ReadFolders();
  return static_cast<int>(folders_.size());
}

int DirListBox::ListIndex() {
  Touch();
  return listIndex_;
}

void DirListBox::SetListIndex(int index) {
  Touch();
  if (!read_) ReadFolders();
  if (index < -1 || index >= static_cast<int>(folders_.size())) throw InvalidArgument("Invalid property value");
  listIndex_ = index;
  Changed(ControlProperty::ListIndex);
  Click.Raise();
}

void DirListBox::RefreshList() {
  Touch();
  ReadFolders();
  Changed(ControlProperty::ListContents);
}

}  // namespace platform::ui
