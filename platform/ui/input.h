#pragma once
// The user's input, delivered by a back end. Each function applies the toolkit's rules
// (modal windows block the others, disabled and hidden controls take nothing, key
// preview, mouse capture, clicks on release) and raises the events through the
// dispatcher. Coordinates are pixels: relative to the control for control functions,
// relative to the window's inner area for window functions.
//
// Default actions stay with the back end: after KeyDown/KeyPress leave a key
// unconsumed, the back end lets the focused native control act on it (a text box
// inserts the character and then reports TextEdited).

#include <string_view>

#include "platform/ui/control.h"
#include "platform/ui/form.h"

namespace platform::ui {

class Label;
class TextBox;
class ListControl;
class ComboBox;
class ScrollBar;
class Menu;
class DirListBox;
class DriveListBox;

namespace input {

// True when the window may take input now (loaded, enabled, and no modal window above
// it).
bool AcceptsInput(const Form& form);
// True when the control may take input now (its window accepts input, and it and its
// containers are visible and enabled).
bool AcceptsInput(const Control& control);

// The control under a point of the window's inner area (pixels): the topmost visible
// control there, containers searched inside; null over the bare window surface. Menus
// and Line controls are never hit.
Control* HitTest(Form& form, int x, int y);

// Mouse. Button 1 left, 2 right; shift mask 1 Shift, 2 Ctrl, 4 Alt.
// On a control (labels, images, picture boxes, frames, and the others' mouse events).
void MouseDown(Control& control, int button, int shift, float x, float y);
void MouseMove(Control& control, int button, int shift, float x, float y);
void MouseUp(Control& control, int button, int shift, float x, float y);
// On the bare window surface.
void MouseDown(Form& form, int button, int shift, float x, float y);
void MouseMove(Form& form, int button, int shift, float x, float y);
void MouseUp(Form& form, int button, int shift, float x, float y);
// At a point of the window's inner area: hit-tested, then as above. While a button is
// held, moves and the release go to the control (or surface) that took the press.
void MouseDownAt(Form& form, int button, int shift, int x, int y);
void MouseMoveAt(Form& form, int button, int shift, int x, int y);
void MouseUpAt(Form& form, int button, int shift, int x, int y);

// A click on a button, check box or option button (the back end's widget decided it
// was clicked): a check box toggles, an option is selected; Click is raised. For
// labels, images, picture boxes and frames it raises Click directly.
void Click(Control& control);

// Keys, for the window that has the keyboard focus. Returns the key code (or
// character) left after the handlers: 0 when consumed.
int KeyDown(Form& form, int keyCode, int shift);
int KeyUp(Form& form, int keyCode, int shift);
int KeyPress(Form& form, int keyAscii);

// The user changed a text box's text (after a keystroke, a paste, a deletion): sets it
// and raises Change.
void TextEdited(TextBox& box, std::string_view text);
void TextEdited(ComboBox& box, std::string_view text);
// The user picked a list entry (raises Click, also for the selected entry).
void SelectItem(ListControl& list, int index);
// The user scrolled a list (TopIndex), no event.
void ListScrolled(ListControl& list, int topIndex);

enum class ScrollAction {
  LineDown,   // arrow towards Max
  LineUp,     // arrow towards Min
  PageDown,   // trough towards Max
  PageUp,     // trough towards Min
  ThumbTrack, // the thumb is being dragged (Scroll event, Value unchanged)
  ThumbEnd,   // the thumb was released at a value (Change when it differs)
};
void Scroll(ScrollBar& bar, ScrollAction action, int thumbValue = 0);

void MenuClick(Menu& menu);

// Folder list: the user opened the entry (List index, -1 the current folder, -2 its
// parent...): it becomes the Path and Change is raised. Selection without opening
// raises Click.
void OpenFolder(DirListBox& list, int index);
void SelectFolder(DirListBox& list, int index);
void SelectDrive(DriveListBox& list);

// Focus moved to a control of the window (LostFocus, GotFocus).
void FocusControl(Control& control);
// The window became the active one (Form_Activate, Form_GotFocus when it has no control
// that takes the focus) or stopped being it.
void Activated(Form& form);
void Deactivated(Form& form);
// The window manager resized or moved the window (outer pixels) or changed its state:
// Form_Resize follows a change of size or state.
void Resized(Form& form, const PixelRect& outer, int windowState);
// The close box: the window unloads.
void CloseBox(Form& form);

}  // namespace input
}  // namespace platform::ui
