#pragma once
// DriveListBox and DirListBox for the File Open windows. There is one drive, the root
// of the file system, shown as "/". The folder list shows the sub-folders of Path
// (sorted case-insensitively); List(i) is the full path of sub-folder i, List(-1) the
// folder itself, List(-2) its parent and so on up to the root. Assigning Path (a real
// path or a program path string) raises Change; SetPathSilently does not. The user
// opening an entry makes it the Path.

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/event.h"

namespace platform::ui {

class DriveListBox : public Control {
 public:
  explicit DriveListBox(Form* owner, Control* container = nullptr);

  std::string Drive();
  // Any value selects the one drive; Change is raised.
  void SetDrive(std::string_view drive);
  std::string List(int index);
  int ListCount();
  int ListIndex();

  Event<> Change{this};
  Event<> GotFocus{this};
  Event<> LostFocus{this};

  bool CanTakeFocus() const override { return true; }

 protected:
  void RaiseGotFocus() override { GotFocus.Raise(); }
  void RaiseLostFocus() override { LostFocus.Raise(); }
};

class DirListBox : public Control {
 public:
  explicit DirListBox(Form* owner, Control* container = nullptr);

  // The folder shown, absolute, without a trailing separator (the root is "/").
  const std::string& Path();
  void SetPath(std::string_view path);
  void SetPathSilently(std::string_view path);
  std::string List(int index);
  int ListCount();
  // -1 = the folder itself; the user's pick of a sub-folder before opening it.
  int ListIndex();
  void SetListIndex(int index);
  // Reads the folder's sub-folders again.
  void RefreshList();

  Event<> Change{this};
  Event<> Click{this};
  Event<> GotFocus{this};
  Event<> LostFocus{this};

  bool CanTakeFocus() const override { return true; }
  // For back ends (no load).
  const std::string& PathValue() const { return path_; }
  const std::vector<std::string>& Folders() const { return folders_; }  // names only
  int ListIndexValue() const { return listIndex_; }

 protected:
  void ResetToDefaults() override;
  void RaiseClick() override { Click.Raise(); }
  void RaiseGotFocus() override { GotFocus.Raise(); }
  void RaiseLostFocus() override { LostFocus.Raise(); }

 private:
  friend struct ControlAccess;
  bool Assign(std::string_view path);  // true when the path changed
  void ReadFolders();

  std::string path_;
  std::vector<std::string> folders_;
  int listIndex_ = -1;
  bool read_ = false;
};

}  // namespace platform::ui
