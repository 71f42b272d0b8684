#pragma once
// Button plates and the command-bar icons.

#include <string_view>

#include "sample/art/canvas.h"

namespace sample::art {

enum class ButtonState { Up, Pressed, Disabled };

// A bevelled plate w x h at (x, y).
void DrawPlate(Surface& s, int x, int y, int w, int h, ButtonState state, Rgb plate);
// A plate with a centred caption.
void DrawCaptionButton(Surface& s, int x, int y, int w, int h, std::string_view caption,
                       ButtonState state, Rgb plate);
// The icon of command-bar button b (1..32) in the 36 x 24 cell at (x, y).
void DrawCommandIcon(Surface& s, int x, int y, int button, ButtonState state);

}  // namespace sample::art
