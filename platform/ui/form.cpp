// Form life cycle: registration, load on first use, show (modal and modeless), hide,
// unload back to construction values, focus and activation.

#include "platform/ui/form.h"

#include <algorithm>
#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/ui/backend.h"
#include "platform/ui/internal.h"
#include "platform/ui/menu.h"

namespace platform::ui {
namespace {

// Keeps the registry of windows and moves each window through load, show, activation, hide and
// unload. Show loads the window if needed, displays it, activates it, gives a control the focus
// and, for a modal window, stays in the back end's loop. The active window, activation history,
// modal stack and mouse capture are shared by all windows, so hiding, unloading and destroying
// must clear their entries. Handlers run synchronously and may hide, unload or activate windows,
// which is why state is set before a handler runs and tested again after it.
std::vector<Form*>& FormsRegistry() {
  // Never destroyed: windows with static storage unregister in their destructors.
  static auto* forms = new std::vector<Form*>();
  return *forms;
}

void Forget(std::vector<Form*>& list, Form* form) {
  list.erase(std::remove(list.begin(), list.end(), form), list.end());
}

// Default outer size of a window nobody sized: 320 x 240 pixels.
constexpr PixelRect kDefaultOuter{0, 0, 320, 240};

}  // namespace

const std::vector<Form*>& AllForms() { return FormsRegistry(); }

Form::Form(std::string name) : name_(std::move(name)) {
  FormsRegistry().push_back(this);
  outer_ = normalOuter_ = kDefaultOuter;
}

// The shared lists hold plain pointers, so each place that may still name this window is cleared
// here. Forget removes every occurrence, which matters for a modal stack that can hold a window
// twice.
Form::~Form() {
  Forget(FormsRegistry(), this);
  Forget(detail::ModalStack(), this);
  Forget(detail::ActivationHistory(), this);
  if (detail::Capture().form == this) detail::Capture() = {};
  if (detail::ActiveForm() == this) detail::ActiveForm() = nullptr;
}

// Worked out on the first call and then cached: "app::Form1" becomes "Form1". A call from a
// constructor would cache the name of the class under construction, because typeid does not see
// the derived class yet.
const std::string& Form::Name() const {
  if (name_.empty()) {
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string full = (status == 0 && demangled) ? demangled.get() : mangled;
    size_t colon = full.rfind("::");
    name_ = colon == std::string::npos ? full : full.substr(colon + 2);
  }
  return name_;
}

void Form::Register(Control* control) { controls_.push_back(control); }

void Form::Unregister(Control* control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
  // Focus and capture must not outlive the control they point to.
  if (focus_ == control) focus_ = nullptr;
  if (detail::Capture().control == control) detail::Capture() = {};
}

void Form::Changed(FormProperty p) {
  // Until the back end knows the window there is nothing to update; FormLoaded hands it over with
  // its design values already set.
  if (!mirrored_) return;
  if (Backend* b = detail::InstalledBackend()) b->FormChanged(*this, p);
}

void Form::ResetToDefaults() {
  caption_.clear();
  outer_ = normalOuter_ = kDefaultOuter;
  positioned_ = false;
  scaleMode_ = vbTwips;
  windowState_ = vbNormal;
  visible_ = false;
  enabled_ = true;
  keyPreview_ = false;
  borderStyle_ = vbSizable;
  autoRedraw_ = false;
  back_ = vbButtonFace;
  fore_ = vbBlack;
  font_ = FontInfo{};
  pointer_ = vbDefault;
  tag_.clear();
  picture_ = gdi::Surface();
  surface_ = gdi::Surface();
  focus_ = nullptr;
  ResetCanvas();
  for (Control* c : controls_) ControlAccess::Reset(*c);
}

void Form::EnsureLoaded() {
  if (!loaded_) Load();
}

void Form::Load() {
  if (loaded_) return;
  // Set before any design code runs, so that EnsureLoaded calls made from InitializeComponent or
  // Form_Load return at once and do not start a second load.
  loaded_ = true;
  loading_ = true;
  shownSinceLoad_ = false;
  ResetToDefaults();
  // Must follow the reset, which clears the caption, and precede InitializeComponent, which may
  // replace it.
  caption_ = Name();
  Dispatch(this, "InitializeComponent", [&] { InitializeComponent(); });
  FitSurface();
  PaintBackground();
  loading_ = false;
  // InitializeComponent may have unloaded the window; it is then neither handed to the back end
  // nor given Form_Load.
  if (!loaded_) return;
  mirrored_ = true;
  GetBackend().FormLoaded(*this);
  Dispatch(this, "Form_Load", [&] { Form_Load(); });
}

void FormAccess::Activate(Form& form) {
  // A reference to the shared slot, not a copy, so the test after Form_Deactivate sees whether
  // that handler activated another window.
  Form*& active = detail::ActiveForm();
  if (active == &form) return;
  Form* previous = active;
  active = &form;
  auto& history = detail::ActivationHistory();
  // Moves the window to the front without a duplicate: activating B turns [A, B] into [B, A].
  Forget(history, &form);
  history.insert(history.begin(), &form);
  if (previous && previous->loaded_) {
    Dispatch(previous, "Form_Deactivate", [&] { previous->Form_Deactivate(); });
  }
  if (active != &form || !form.loaded_) return;
  Dispatch(&form, "Form_Activate", [&] { form.Form_Activate(); });
}

void FormAccess::ActivatePrevious() {
  if (detail::ActiveForm()) return;
  for (Form* f : detail::ActivationHistory()) {
    if (f->loaded_ && f->visible_) {
      Activate(*f);
      // The loop must end here, because Activate reorders the very list being walked.
      return;
    }
  }
}

void FormAccess::MoveFocus(Form& form, Control* control) {
  if (form.focus_ == control) return;
  Control* old = form.focus_;
  // Stored before the handlers run. If the LostFocus handler moves the focus again, the test below
  // keeps the first target from getting a late GotFocus.
  form.focus_ = control;
  if (form.mirrored_) {
    if (Backend* b = detail::InstalledBackend()) b->FocusChanged(form, control);
  }
  if (old) ControlAccess::RaiseLostFocus(*old);
  if (control && form.focus_ == control) ControlAccess::RaiseGotFocus(*control);
}

void FormAccess::RaiseResize(Form& form) {
  // Sizes set by InitializeComponent raise nothing; Show raises the first Form_Resize.
  if (!form.loaded_ || form.loading_) return;
  Dispatch(&form, "Form_Resize", [&] { form.Form_Resize(); });
}

void Form::PlaceByDefault() {
  // The window the person works in: the active one, else the last one activated that
  // is still shown.
  Form* owner = detail::ActiveForm();
  if (!owner || owner == this || !owner->loaded_ || !owner->visible_) {
    owner = nullptr;
    auto& history = detail::ActivationHistory();
    for (auto it = history.rbegin(); it != history.rend(); ++it) {
      if (*it != this && (*it)->loaded_ && (*it)->visible_) {
        owner = *it;
        break;
      }
    }
  }
  if (!owner) return;
  // The new window's frame starts where the owner's inner area does, so the owner's
  // title and menu bar stay in sight and within reach; it stays on the screen.
  const ScreenMetrics m = detail::Metrics();
  const PixelRect inner = owner->InnerPixels();
  PixelRect r = outer_;
  // The inner offset is relative to the owner's frame, hence the sum. With a screen 1024 wide and
  // a window 320 wide, an owner at 900 with offset 4 gives min(904, 704) = 704. A window wider
  // than the screen would go negative and is held at 0.
  r.left = std::max(0, std::min(owner->outer_.left + inner.left, m.screenWidth - r.width));
  r.top = std::max(0, std::min(owner->outer_.top + inner.top, m.screenHeight - r.height));
  if (r.left == outer_.left && r.top == outer_.top) return;
  // No resize is raised here, since only the position changes and Show raises the first one
  // itself.
  ChangeOuter(r, false);
}

void Form::Show(int modal) {
  EnsureLoaded();
  if (!loaded_) return;
  bool isModal = modal != vbModeless;
  if (!visible_) {
    if (!shownSinceLoad_ && !positioned_) PlaceByDefault();
    visible_ = true;
    GetBackend().FormShown(*this, isModal);
  } else {
    GetBackend().BringToFront(*this);
  }
  if (!shownSinceLoad_) {
    // Set first, so a Show called from Form_Resize does not raise the first resize again.
    shownSinceLoad_ = true;
    FormAccess::RaiseResize(*this);
  }
  // Form_Resize, and then the activation handlers, may hide or unload the window, so each step
  // checks before going on.
  if (!loaded_ || !visible_) return;
  FormAccess::Activate(*this);
  if (!loaded_ || !visible_) return;
  // A focus that is already set is kept, as when a window is hidden and shown again. Otherwise the
  // first usable control in registration order gets it.
  if (!focus_) {
    Control* first = nullptr;
    for (Control* c : controls_) {
      if (c->CanTakeFocus() && c->ShownVisible() && c->ShownEnabled()) {
        first = c;
        break;
      }
    }
    if (first) {
      FormAccess::MoveFocus(*this, first);
    } else {
      Dispatch(this, "Form_GotFocus", [&] { Form_GotFocus(); });
    }
  }
  if (!isModal || !loaded_ || !visible_) return;
  // A modal window takes the mouse: a press that opened it gets no release.
  detail::Capture() = {};
  ++modalDepth_;
  detail::ModalStack().push_back(this);
  // The destructor undoes the push even if the loop throws. It searches from the end, so when the
  // same window is nested it removes the newest entry; next(it).base() turns the reverse iterator
  // into one for that same element.
  struct Pop {
    Form* form;
    ~Pop() {
      auto& stack = detail::ModalStack();
      auto it = std::find(stack.rbegin(), stack.rend(), form);
      if (it != stack.rend()) stack.erase(std::next(it).base());
      --form->modalDepth_;
    }
  } pop{this};
  GetBackend().RunModalLoop(*this);
}

void Form::Hide() {
  EnsureLoaded();
  if (!visible_) return;
  visible_ = false;
  if (detail::Capture().form == this) detail::Capture() = {};
  GetBackend().FormHidden(*this);
  if (detail::ActiveForm() == this) {
    // Cleared before the handler, so ActivatePrevious picks a window unless the handler has
    // already activated one.
    detail::ActiveForm() = nullptr;
    Dispatch(this, "Form_Deactivate", [&] { Form_Deactivate(); });
    FormAccess::ActivatePrevious();
  }
}

void Form::Unload() {
  if (!loaded_ || unloading_) return;
  // Stops an Unload called from Form_Unload from starting over. The window still counts as loaded
  // there, so the handler can read its controls without causing a load.
  unloading_ = true;
  Dispatch(this, "Form_Unload", [&] { Form_Unload(); });
  if (detail::Capture().form == this) detail::Capture() = {};
  bool wasActive = detail::ActiveForm() == this;
  if (wasActive) detail::ActiveForm() = nullptr;
  Forget(detail::ActivationHistory(), this);
  bool wasMirrored = mirrored_;
  // Cleared before the reset, so Changed reports nothing for a window the back end has dropped.
  mirrored_ = false;
  visible_ = false;
  loaded_ = false;
  shownSinceLoad_ = false;
  if (wasMirrored) {
    if (Backend* b = detail::InstalledBackend()) b->FormUnloaded(*this);
  }
  ResetToDefaults();
  unloading_ = false;
  // Comes last, when the reset is done and unloading_ is false, so handlers it triggers may load
  // this window again.
  if (wasActive) FormAccess::ActivatePrevious();
}

void Form::SetFocus() {
  EnsureLoaded();
  if (!visible_) return;
  GetBackend().BringToFront(*this);
  FormAccess::Activate(*this);
}

void Form::ZOrder(int position) {
  EnsureLoaded();
  if (position == vbBringToFront && visible_) GetBackend().BringToFront(*this);
}

Control* Form::ActiveControl() {
  EnsureLoaded();
  return focus_;
}

void Form::Refresh() {
  EnsureLoaded();
  if (mirrored_) GetBackend().Refresh(*this, nullptr);
}

std::vector<Menu*> Form::TopMenus() const {
  std::vector<Menu*> menus;
  for (Control* c : controls_) {
    if (c->Kind() == ControlKind::Menu) {
      auto* m = static_cast<Menu*>(c);
      if (m->TopLevel()) menus.push_back(m);
    }
  }
  return menus;
}

bool Form::HasMenuBar() const {
  for (Menu* m : TopMenus()) {
    if (m->IsVisibleFlag()) return true;
  }
  return false;
}

void FormAccess::MenusChanged(Form& form) {
  form.Changed(FormProperty::Menus);
  form.FitSurface();
}

void Form::PopupMenu(Menu& menu, int flags) {
  EnsureLoaded();
  (void)flags;
  // The mouse position is in screen pixels; subtracting the inner area's origin makes it relative
  // to the window.
  CursorPoint p = GetBackend().CursorPos();
  GetBackend().PopupMenu(*this, menu, p.x - ClientScreenX(), p.y - ClientScreenY());
}

void Form::PopupMenu(Menu& menu, int flags, float x, float y) {
  EnsureLoaded();
  (void)flags;
  // Scale units become pixels: at 15 twips per pixel, x = 300 gives 20.
  GetBackend().PopupMenu(*this, menu, detail::RoundEven(x / UnitsPerPixel()),
                         detail::RoundEven(y / UnitsPerPixel()));
}

}  // namespace platform::ui
