#pragma once
// Real Qt widgets for the controls a person types into, picks from or presses:
// command buttons, check boxes, option buttons, text boxes, list boxes, combo boxes,
// scroll bars and the drive and folder lists. The widgets show the control's state;
// what the person does goes to platform::ui's input functions, and the widget is set
// back from the control's state afterwards (the handlers may have changed it, or the
// input was not taken because a modal window is open).

#include <QObject>

#include "platform/ui/control.h"

class QWidget;

namespace platform::qt {

class QtBackend;

// The widget for a control of a kind that has a native widget, or null.
QWidget* CreateNativeWidget(QtBackend& backend, ui::Control& control, QWidget* parent);
// Brings the widget up to date with the control after `what` changed.
void SyncNativeWidget(QtBackend& backend, QWidget* widget, ui::Control& control,
                      ui::ControlProperty what);
// Everything at once (a new widget).
void SyncNativeWidgetFully(QtBackend& backend, QWidget* widget, ui::Control& control);

// Keys, mouse and focus of native widgets (installed on each widget and on the
// viewports of lists): keys go through the window's key handling first; mouse events
// raise the control's mouse events; focus moves the toolkit's focus.
class InputFilter : public QObject {
 public:
  explicit InputFilter(QtBackend& backend) : backend_(backend) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QtBackend& backend_;
};

}  // namespace platform::qt
