// Buttons: the command bar's 32 picture buttons and the help button, and the captioned
// OK, Cancel, Yes, No, Accept, Reject, Done and Launch buttons of the dialogs.
#include "sample/art/button_art.h"

#include <cmath>
#include <string>

#include "platform/gdi/text.h"
#include "sample/art/art_files.h"
#include "sample/art/art_parts.h"

namespace sample::art {

namespace {

// Plate and ink colours of this file. DrawCommandIcon writes the first plate colour out again for
// itself, so a change to kPlate has to be made there as well.
constexpr Rgb kPlate = MakeRgb(92, 98, 78);
constexpr Rgb kPlateLight = MakeRgb(150, 158, 128);
constexpr Rgb kPlateDark = MakeRgb(40, 44, 34);
constexpr Rgb kIcon = MakeRgb(246, 232, 170);
constexpr Rgb kIconShade = MakeRgb(30, 32, 24);

}  // namespace

// The face colour is settled first, then texture, bevel and outline are painted over it in that
// order. Later passes overwrite earlier ones, so moving a step changes which pixels survive at the
// rim.
void DrawPlate(Surface& s, int x, int y, int w, int h, ButtonState state, Rgb plate) {
  // Disabled pulls the plate 60% towards mid grey: (92, 98, 78) becomes (114, 116, 108).
  Rgb face = state == ButtonState::Disabled ? Mix(plate, MakeRgb(128, 128, 128), 0.6) : plate;
  if (state == ButtonState::Pressed) face = Scale(plate, 0.85);
  FillRect(s, x, y, w, h, face);
  // Brushed texture.
  for (int j = y + 2; j < y + h - 2; j += 2)
    for (int i = x + 2; i < x + w - 2; ++i)
      if ((i * 7 + j * 3) % 11 == 0) Put(s, i, j, Mix(face, kWhite, 0.08));
  Rgb light = Mix(face, kWhite, 0.45), dark = Scale(face, 0.45);
  // Exchanging the two edge colours puts the shade at the top and left, which makes the plate look
  // pushed in.
  if (state == ButtonState::Pressed) std::swap(light, dark);
  for (int i = x; i < x + w; ++i) {
    Put(s, i, y, light);
    Put(s, i, y + 1, Mix(light, face, 0.5));
    Put(s, i, y + h - 1, dark);
    Put(s, i, y + h - 2, Mix(dark, face, 0.5));
  }
  for (int j = y; j < y + h; ++j) {
    Put(s, x, j, light);
    Put(s, x + 1, j, Mix(light, face, 0.5));
    Put(s, x + w - 1, j, dark);
    Put(s, x + w - 2, j, Mix(dark, face, 0.5));
  }
  // The outline replaces the outermost ring, leaving the half-strength ring one pixel further in
  // as the visible bevel.
  FrameRect(s, x, y, w, h, MakeRgb(16, 16, 12));
}

void DrawCaptionButton(Surface& s, int x, int y, int w, int h, std::string_view caption,
                       ButtonState state, Rgb plate) {
  DrawPlate(s, x, y, w, h, state, plate);
  // A pressed caption moves one pixel right and down together with its shadow.
  int off = state == ButtonState::Pressed ? 1 : 0;
  int size = h >= 24 ? 13 : 11;
  platform::gdi::Font font;
  font.pixelSize = size;
  font.bold = true;
  int ty = y + (h - platform::gdi::LineHeight(font)) / 2 + off;
  Rgb ink = state == ButtonState::Disabled ? MakeRgb(170, 170, 160) : kIcon;
  // The dark copy lies one pixel down and right and must go first, or it would cover the caption.
  TextCentred(s, x + w / 2 + 1 + off, ty + 1, caption, kIconShade, size, true);
  TextCentred(s, x + w / 2 + off, ty, caption, ink, size, true);
}

void WriteButtons(const std::filesystem::path& install) {
  // Command bar: one row per button 1..32: active, pressed, inactive.
  {
    // Three 36-pixel columns by 32 rows make 108 x 768. Button b starts at y = 24 * (b - 1), so
    // button 32 starts at 744.
    Surface s(108, 24 * 32);
    for (int b = 1; b <= 32; ++b) {
      for (int k = 0; k < 3; ++k) {
        ButtonState st =
            k == 0 ? ButtonState::Up : (k == 1 ? ButtonState::Pressed : ButtonState::Disabled);
        DrawPlate(s, 36 * k, 24 * (b - 1), 36, 24, st, kPlate);
        // The plate must already be down, since the icon is drawn over it. In the pressed column
        // both coordinates gain one pixel, as captions do.
        DrawCommandIcon(s, 36 * k + (k == 1 ? 1 : 0), 24 * (b - 1) + (k == 1 ? 1 : 0), b, st);
      }
    }
    WriteBmp(ArtPath(install, "graphics/buttons.bmp"), s);
  }
  {
    Surface s(72, 24);
    for (int k = 0; k < 2; ++k) {
      ButtonState st = k == 0 ? ButtonState::Up : ButtonState::Pressed;
      DrawPlate(s, 36 * k, 0, 36, 24, st, MakeRgb(70, 84, 110));
      TextCentred(s, 36 * k + 18 + k, 3 + k, "?", kIcon, 16, true);
    }
    WriteBmp(ArtPath(install, "graphics/help.bmp"), s);
  }
  // Dialog buttons, 92 x 48: at rest above, pressed below.
  struct Captioned {
    const char* file;
    const char* caption;
    Rgb plate;
  };
  const Captioned dialog[] = {
      {"ok", "OK", kPlate},
      {"cancel", "Cancel", MakeRgb(110, 70, 60)},
      {"yesbn", "Yes", kPlate},
      {"nobn", "No", MakeRgb(110, 70, 60)},
      {"accept", "Accept", MakeRgb(60, 90, 70)},
      {"reject", "Reject", MakeRgb(110, 70, 60)},
  };
  for (const Captioned& c : dialog) {
    Surface s(92, 48);
    DrawCaptionButton(s, 0, 0, 92, 24, c.caption, ButtonState::Up, c.plate);
    DrawCaptionButton(s, 0, 24, 92, 24, c.caption, ButtonState::Pressed, c.plate);
    WriteBmp(ArtPath(install, std::string("graphics/") + c.file + ".bmp"), s);
  }
  // Hangar deck buttons, 40 x 20: lit (state 1) at the top, plain (state 0) at y = 30.
  const Captioned small[] = {{"donebn", "Done", MakeRgb(110, 70, 60)},
                             {"launchbn", "Launch", kPlate}};
  for (const Captioned& c : small) {
    // Two 20-pixel plates with a 10-pixel gap between them; the ground colour fills the gap, rows
    // 20 to 29.
    Surface s(40, 50);
    FillRect(s, 0, 0, 40, 50, MakeRgb(40, 44, 50));
    DrawPlate(s, 0, 0, 40, 20, ButtonState::Up, Mix(c.plate, MakeRgb(255, 230, 120), 0.35));
    // A caption wider than 36 pixels would come within two pixels of the plate's sides, so it
    // drops to 9-pixel type.
    const int size = TextWidth(c.caption, 11, true) <= 36 ? 11 : 9;
    TextCentred(s, 20, 3, c.caption, kWhite, size, true);
    DrawPlate(s, 0, 30, 40, 20, ButtonState::Up, c.plate);
    TextCentred(s, 20, 33, c.caption, kIcon, size, true);
    WriteBmp(ArtPath(install, std::string("graphics/") + c.file + ".bmp"), s);
  }
}

}  // namespace sample::art
