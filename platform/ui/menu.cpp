// Menu entries.

#include "platform/ui/menu.h"

#include "platform/ui/form.h"
#include "platform/ui/internal.h"

namespace platform::ui {

Menu::Menu(Form* owner, Menu* parent) : Control(owner, ControlKind::Menu, nullptr), parent_(parent) {
  SetDefaultPixels({0, 0, 0, 0});
  // The parent keeps a plain pointer and does not own the entry; appending here makes construction
  // order the menu order.
  if (parent_) parent_->items_.push_back(this);
}

// The parent and entry links stay, since only constructors build them.
void Menu::ResetToDefaults() {
  Control::ResetToDefaults();
  caption_.clear();
  checked_ = false;
}

const std::string& Menu::Caption() {
  Touch();
  return caption_;
}

void Menu::SetCaption(std::string_view caption) {
  Touch();
  if (caption_ == caption) return;
  caption_ = caption;
  Changed(ControlProperty::Caption);
  // The window is told as well as the entry itself, because its menus include this one.
  FormAccess::Changed(Owner(), FormProperty::Menus);
}

bool Menu::Checked() {
  Touch();
  return checked_;
}

void Menu::SetChecked(bool v) {
  Touch();
  if (checked_ == v) return;
  checked_ = v;
  Changed(ControlProperty::Value);
  FormAccess::Changed(Owner(), FormProperty::Menus);
}

}  // namespace platform::ui
