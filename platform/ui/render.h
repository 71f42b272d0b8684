#pragma once
// A software picture of a window as a person sees it: the window's surface with every
// shown control painted over it in a plain classic look (labels, text boxes, buttons,
// check and option boxes, frames, lists, scroll bars, pictures, images, lines),
// clipped to their containers, windowless controls below windowed ones. Back ends may
// show it as the whole window or paint single controls with PaintControl; tests may
// read its pixels. Text uses the shared text engine, so the pictures are the same
// everywhere. Menus are not part of the inner area and are not drawn.

#include "platform/gdi/surface.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"

namespace platform::ui {

// out becomes the window's inner area with everything drawn on it (no load).
void RenderWindow(const Form& form, gdi::Surface& out);

// Paints one control (without the controls it contains) with its top-left corner at
// (x, y) of target, clipped to the control's own rectangle.
void PaintControl(const Control& control, gdi::Surface& target, int x, int y);

}  // namespace platform::ui
