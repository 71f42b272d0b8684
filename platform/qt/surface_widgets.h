#pragma once
// The widgets that paint with the raster engine: the inner area of a window (its
// surface and the windowless controls on it), picture boxes and frames. Mouse input
// on them goes to platform::ui at the window's inner coordinates, where it is
// hit-tested (labels, images, the picture box itself) and captured as the toolkit does.

#include <QWidget>
#include <cstdint>
#include <vector>

#include "platform/gdi/surface.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"

namespace platform::qt {

class QtBackend;

class ContainerWidget : public QWidget {
 public:
  // control null: the window's inner area.
  ContainerWidget(QtBackend& backend, ui::Form& form, ui::Control* control, QWidget* parent);

  ui::Control* Control() const { return control_; }
  ui::Form& Form() const { return form_; }
  // Draws again at the next paint (something on it changed).
  void Invalidate();
  // Compares the surface shown with the one painted last; schedules a paint when it
  // changed (programs draw into surfaces without telling anyone).
  void Poll();
  // Stops reacting to input: the window or control is gone.
  void Detach() { detached_ = true; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  bool event(QEvent* event) override;

 private:
  const gdi::Surface* Source() const;
  void Compose();
  QPoint ToForm(const QPointF& local) const;
  void UpdatePointer(const QPoint& formPoint);

  QtBackend& backend_;
  ui::Form& form_;
  ui::Control* control_;
  gdi::Surface composed_;
  std::vector<uint32_t> lastSource_;
  int lastWidth_ = -1;
  int lastHeight_ = -1;
  bool dirty_ = true;
  bool detached_ = false;
};

}  // namespace platform::qt
