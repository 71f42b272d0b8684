// Painting and mouse input of window surfaces, picture boxes and frames.

#include "platform/qt/surface_widgets.h"

#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <cstring>

#include "platform/qt/key_codes.h"
#include "platform/qt/layer_painter.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_text.h"
#include "platform/ui/input.h"
#include "platform/ui/picture_box.h"

namespace platform::qt {

// Paints a window's inner area, a picture box or a frame from an off-screen image, and passes
// mouse, key and focus input on to the toolkit. Invalidate, Poll and a resize mark the image
// stale; the next paint event composes it again and copies out the part asked for. Mouse input is
// converted to the window's inner coordinates and runs through the back end's Deliver, which keeps
// exceptions out of Qt. A handler may close the window while it runs, so once the widget is
// detached the input handlers do nothing.
ContainerWidget::ContainerWidget(QtBackend& backend, ui::Form& form, ui::Control* control,
                                 QWidget* parent)
    : QWidget(parent), backend_(backend), form_(form), control_(control) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
  bool focusable = control && control->CanTakeFocus();
  setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
}

// The surface programs draw into: the form's own for the inner area, the image for a picture box.
// A frame has none, so Poll leaves it alone and it is redrawn only through Invalidate, a resize or
// a new size found when painting.
const gdi::Surface* ContainerWidget::Source() const {
  if (!control_) return &form_.SurfaceValue();
  if (control_->Kind() == ui::ControlKind::PictureBox) {
    return &static_cast<const ui::PictureBox*>(control_)->ImageValue();
  }
  return nullptr;
}

void ContainerWidget::Invalidate() {
  dirty_ = true;
  update();
}

void ContainerWidget::Poll() {
  // A stale image already waits for its paint, so comparing again would be wasted work.
  if (detached_ || dirty_ || !isVisible()) return;
  const gdi::Surface* source = Source();
  if (!source) return;
  size_t n = static_cast<size_t>(source->Width()) * static_cast<size_t>(source->Height());
  // The sizes are compared first, because memcmp may only run when both buffers hold n pixels.
  if (source->Width() != lastWidth_ || source->Height() != lastHeight_ || lastSource_.size() != n ||
      (n && std::memcmp(lastSource_.data(), source->Pixels(), n * sizeof(uint32_t)) != 0)) {
    Invalidate();
  }
}

void ContainerWidget::Compose() {
  int w = std::max(0, width());
  int h = std::max(0, height());
  if (composed_.Width() != w || composed_.Height() != h) composed_.Resize(w, h);
  // The flag is cleared and the source copied before anything is drawn, so the next Poll compares
  // against the pixels this image was made from.
  dirty_ = false;
  if (const gdi::Surface* source = Source()) {
    lastWidth_ = source->Width();
    lastHeight_ = source->Height();
    lastSource_.assign(source->Pixels(), source->Pixels() + static_cast<size_t>(lastWidth_) *
                                                                static_cast<size_t>(lastHeight_));
  }
  if (composed_.Empty() || detached_) return;
  PaintContainerBackground(composed_, form_, control_);
  // Windowless controls are placed from the container's inner corner, not from the widget's
  // corner.
  ui::PixelRect inner = ContainerInner(control_, w, h);
  PaintWindowlessControls(composed_, form_, control_, inner.left, inner.top);
  MakeOpaque(composed_);
}

void ContainerWidget::paintEvent(QPaintEvent* event) {
  // The size is checked as well as the flag, so an image of the old size is not shown.
  if (dirty_ || composed_.Width() != width() || composed_.Height() != height()) Compose();
  if (composed_.Empty()) return;
  // QImage only wraps the composed pixels, four bytes each, without copying them; composed_ must
  // not be resized while the image is in use.
  QImage image(reinterpret_cast<const uchar*>(composed_.Pixels()), composed_.Width(),
               composed_.Height(), composed_.Width() * 4, QImage::Format_RGB32);
  QPainter painter(this);
  painter.drawImage(event->rect(), image, event->rect());
}

void ContainerWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  dirty_ = true;
}

// Maps a point of this widget to the window's inner area. In a picture box placed at (160, 10),
// the local point (30, 25) becomes (190, 35). The inner area itself needs no mapping.
QPoint ContainerWidget::ToForm(const QPointF& local) const {
  QPoint p = local.toPoint();
  QWidget* canvas = backend_.CanvasOf(form_);
  if (!canvas || canvas == this) return p;
  return mapTo(canvas, p);
}

void ContainerWidget::UpdatePointer(const QPoint& formPoint) {
  int pointer = ui::vbDefault;
  ui::Control* hit = ui::input::HitTest(form_, formPoint.x(), formPoint.y());
  // A windowless control has no widget to carry a cursor, so its pointer is shown by the widget
  // under it. Without one of its own, the container's pointer applies, or the form's on the inner
  // area.
  if (hit && IsWindowless(*hit) && hit->MousePointerValue() != ui::vbDefault) {
    pointer = hit->MousePointerValue();
  } else if (control_) {
    pointer = control_->MousePointerValue();
  } else {
    pointer = form_.MousePointerValue();
  }
  Qt::CursorShape shape;
  if (QtBackend::CursorFor(pointer, shape)) {
    // Setting the cursor only when it differs avoids needless work, as this runs on each mouse
    // move.
    if (!testAttribute(Qt::WA_SetCursor) || cursor().shape() != shape) setCursor(shape);
  } else if (testAttribute(Qt::WA_SetCursor)) {
    unsetCursor();
  }
}

void ContainerWidget::mousePressEvent(QMouseEvent* event) {
  if (detached_) return;
  int button = MouseButton(event->button());
  if (!button) return;
  int shift = ShiftMask(event->modifiers());
  QPoint p = ToForm(event->position());
  backend_.Deliver([&] { ui::input::MouseDownAt(form_, button, shift, p.x(), p.y()); });
}

void ContainerWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  // The toolkit has no double-click: the second press is an ordinary press.
  mousePressEvent(event);
}

void ContainerWidget::mouseMoveEvent(QMouseEvent* event) {
  if (detached_) return;
  // A move reports all buttons held, as a mask, while a press or release names the one button that
  // changed. With mouse tracking on, moves also arrive with no button down.
  int buttons = MouseButtons(event->buttons());
  int shift = ShiftMask(event->modifiers());
  QPoint p = ToForm(event->position());
  backend_.Deliver([&] { ui::input::MouseMoveAt(form_, buttons, shift, p.x(), p.y()); });
  // The handler may have closed the window, so the flag is read again before the form is used.
  if (!detached_) UpdatePointer(p);
}

void ContainerWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (detached_) return;
  int button = MouseButton(event->button());
  if (!button) return;
  int shift = ShiftMask(event->modifiers());
  QPoint p = ToForm(event->position());
  backend_.Deliver([&] { ui::input::MouseUpAt(form_, button, shift, p.x(), p.y()); });
}

void ContainerWidget::keyPressEvent(QKeyEvent* event) {
  if (detached_) return;
  backend_.HandleKey(form_, this, event, false);
}

void ContainerWidget::keyReleaseEvent(QKeyEvent* event) {
  if (detached_) return;
  backend_.HandleKeyRelease(form_, event);
}

void ContainerWidget::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // Focus the back end sets itself comes from the form's state and must not be reported back as
  // the user's.
  if (detached_ || !control_ || backend_.Syncing()) return;
  ui::Control* control = control_;
  backend_.Deliver([&] { ui::input::FocusControl(*control); });
}

bool ContainerWidget::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && !detached_) {
    auto* help = static_cast<QHelpEvent*>(event);
    QPoint p = ToForm(help->pos());
    ui::Control* hit = ui::input::HitTest(form_, p.x(), p.y());
    std::string tip = hit ? hit->ToolTipValue() : std::string();
    // Where the control under the mouse has no tip, the container's own tip is used.
    if (tip.empty() && control_) tip = control_->ToolTipValue();
    if (tip.empty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(), ToQString(tip), this);
    }
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    // Tab and Backtab reach keyPressEvent only when the focus chain does not take them.
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
      // Passing true lets HandleKey return false when the handlers leave the key; QWidget then
      // handles Tab as a move of the focus.
      if (!detached_ && backend_.HandleKey(form_, this, key, true)) return true;
      return QWidget::event(event);
    }
  }
  return QWidget::event(event);
}

}  // namespace platform::qt
