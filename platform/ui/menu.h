#pragma once
// Menu: the window's menu bar. A menu constructed with the window alone is a top-level
// menu; one constructed with a parent menu is an entry of it (one more level gives a
// submenu). Order is the order of construction.
//   Menu mFile{this};  Menu OpenFile{this, &mFile};
// Captions may hold "&" before an access key; "-" makes a separator. Click is raised
// when the user picks an entry, and on a top-level menu that has no entries. A menu
// whose entries are all hidden may still be shown as a pop-up menu (Form::PopupMenu).

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/event.h"

namespace platform::ui {

class Menu : public Control {
 public:
  explicit Menu(Form* owner, Menu* parent = nullptr);

  const std::string& Caption();
  void SetCaption(std::string_view caption);
  bool Checked();
  void SetChecked(bool v);

  Event<> Click{this};

  // Structure (no load).
  Menu* Parent() const { return parent_; }
  const std::vector<Menu*>& Items() const { return items_; }
  bool TopLevel() const { return parent_ == nullptr; }
  const std::string& CaptionValue() const { return caption_; }
  bool CheckedValue() const { return checked_; }
  bool IsSeparator() const { return caption_ == "-"; }

 protected:
  void ResetToDefaults() override;
  void RaiseClick() override { Click.Raise(); }
  bool Windowed() const override { return false; }

 private:
  Menu* parent_;
  std::vector<Menu*> items_;
  std::string caption_;
  bool checked_ = false;
};

}  // namespace platform::ui
