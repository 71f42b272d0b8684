// Drawing of window surfaces, picture boxes, frames and windowless controls, with the
// toolkit's own control painter so that the screen shows what tests read.

#include "platform/qt/layer_painter.h"

#include "platform/gdi/blit.h"
#include "platform/ui/render.h"

namespace platform::qt {

// Draws the part of a container that has no widgets of its own into a gdi::Surface.
// PaintContainerBackground covers the whole surface, so it has to run before
// PaintWindowlessControls. IsWindowless decides which controls are painted there.
bool IsWindowless(const ui::Control& control) {
  switch (control.Kind()) {
    case ui::ControlKind::Label:
    case ui::ControlKind::Image:
    case ui::ControlKind::Line:
    case ui::ControlKind::Menu:
      return true;
    default:
      return false;
  }
}

ui::PixelRect ContainerInner(const ui::Control* container, int width, int height) {
  // The given size is used for the window alone; a control reports its own inner rectangle.
  if (!container) return {0, 0, width, height};
  return container->InnerPixels();
}

void PaintContainerBackground(gdi::Surface& out, const ui::Form& form,
                              const ui::Control* container) {
  if (!container) {
    const gdi::Surface& surface = form.SurfaceValue();
    // The form's surface may be smaller than out, so the back colour fills what the copy does not
    // reach.
    gdi::FillRect(out, 0, 0, out.Width(), out.Height(), form.BackColorValue());
    gdi::BitBlt(out, 0, 0, surface.Width(), surface.Height(), surface, 0, 0, gdi::SRCCOPY);
    return;
  }
  gdi::FillRect(out, 0, 0, out.Width(), out.Height(), container->BackColorValue());
  ui::PaintControl(*container, out, 0, 0);
}

void PaintWindowlessControls(gdi::Surface& out, const ui::Form& form, const ui::Control* container,
                             int originX, int originY) {
  for (const ui::Control* c : form.Controls()) {
    if (c->Container() != container || !IsWindowless(*c) || !c->IsVisibleFlag()) continue;
    // Menus are windowless too, but they appear in the menu bar rather than on the surface.
    if (c->Kind() == ui::ControlKind::Menu) continue;
    // With the origin at (2, 15), a label at (10, 5) is painted at (12, 20).
    ui::PaintControl(*c, out, originX + c->Pixels().left, originY + c->Pixels().top);
  }
}

void MakeOpaque(gdi::Surface& s) {
  uint32_t* p = s.Pixels();
  size_t n = static_cast<size_t>(s.Width()) * static_cast<size_t>(s.Height());
  // Sets the top byte and leaves the colour alone: 0x00123456 becomes 0xFF123456.
  for (size_t i = 0; i < n; ++i) p[i] |= 0xFF000000u;
}

}  // namespace platform::qt
