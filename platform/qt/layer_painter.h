#pragma once
// Composes what a container shows below its windowed child controls: the window's
// surface, a picture box's image or a frame's face, then the windowless controls it
// contains (labels, images, lines) in z-order. Everything is drawn with the same raster
// engine and fonts as the headless back end, so labels look and measure alike on screen
// and in tests.

#include "platform/gdi/surface.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"

namespace platform::qt {

// The container's own background: control null means the window itself.
void PaintContainerBackground(gdi::Surface& out, const ui::Form& form,
                              const ui::Control* container);

// The windowless controls whose container is `container` (null: the window), drawn at
// their places inside the container's inner area, which starts at (originX, originY)
// of out.
void PaintWindowlessControls(gdi::Surface& out, const ui::Form& form, const ui::Control* container,
                             int originX, int originY);

// Offset of a container's inner area within its own rectangle.
ui::PixelRect ContainerInner(const ui::Control* container, int width, int height);

// Windowless controls are drawn by their container; the rest are widgets.
bool IsWindowless(const ui::Control& control);

// The fourth byte of every pixel set, as Qt's 32-bit RGB images expect.
void MakeOpaque(gdi::Surface& s);

}  // namespace platform::qt
