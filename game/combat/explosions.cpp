// The sinking of a ship and the ring explosion, drawn straight onto the map picture.

#include "game/combat/explosions.h"

#include "game/combat/combat_helpers.h"
#include "game/view/map_view.h"
#include "game/world/engine.h"
#include "game/world/hex_geometry.h"
#include "game/world/platform_services.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/draw.h"

namespace game {

namespace {

namespace gdi = platform::gdi;

constexpr int kSinkFrames = 7;
constexpr int kSinkFrameStep = 60;  // fixed, whatever the counter width

// The background of the hex under the sinking animation.
gdi::Surface saved_background;

int FadingChannel(int ring) {
  const int base = 50 * (ring - 1);
  return combat::Round(255 - (base + 50 * static_cast<double>(platform::basic::Rnd())));
}

}  // namespace

void ExplosionAtHex(int col, int row) {
  const int16_t kept_layer = AirLayerOn;
  AirLayerOn = 0;
  Print_hex(col, row, 0);
  RedrawBuffers();
  if (!SpotMap.InBounds(0, col, row) || SpotMap(0, col, row) == 0) PlayWaveAsync("\\sounds\\explode.wav");
  // The sinking plays only where the person in front of the map sees the hex.
  if (!MapShowsHexToThePerson(col, row)) {
    AirLayerOn = kept_layer;
    return;
  }
  int x = 0, y = 0;
  HexToPixel(col, row, x, y);
  x -= ScrollCol * HexColStep;
  y -= ScrollRow * HexRowStep;
  gdi::Surface& picture = MapPictureSurface();
  saved_background.Resize(TileWidth, TileHeight);
  gdi::BitBlt(saved_background, 0, 0, TileWidth, TileHeight, picture, x, y, gdi::SRCCOPY);
  for (int k = 0; k < kSinkFrames; ++k) {
    if (X104DC != nullptr && X104MaskDC != nullptr) {
      gdi::BitBlt(picture, x, y, UnitIconWidth, UnitIconHeight, *X104MaskDC, kSinkFrameStep * k, 0, gdi::SRCAND);
      gdi::BitBlt(picture, x, y, UnitIconWidth, UnitIconHeight, *X104DC, kSinkFrameStep * k, 0, gdi::SRCPAINT);
    }
    RefreshMapPicture();
    Pause(200);
    gdi::BitBlt(picture, x, y, TileWidth, TileHeight, saved_background, 0, 0, gdi::SRCCOPY);
  }
  AirLayerOn = kept_layer;
}

void ExplosionRings(int col, int row) {
  // Out of the person's sight nothing is drawn, but the rings' random numbers are drawn
  // all the same, so that what a person sees never changes the game that is played.
  const bool shown = MapShowsHexToThePerson(col, row);
  const int family = static_cast<int>(4 * platform::basic::Rnd()) + 1;
  int x = 0, y = 0;
  HexToPixel(col, row, x, y);
  const int cx = x + TileWidth / 2 - ScrollCol * HexColStep;
  const int cy = y + TileHeight / 2 - ScrollRow * HexRowStep;
  gdi::Surface& picture = MapPictureSurface();
  for (int ring = 1; ring <= 5; ++ring) {
    const float radius = 3 * platform::basic::Rnd() + 3.0f * ring;
    int red = 255, green = 255, blue = 255;
    switch (family) {
      case 1: blue = FadingChannel(ring); break;
      case 2: green = FadingChannel(ring); break;
      case 3: red = FadingChannel(ring); break;
      default:
        red = FadingChannel(ring);
        green = FadingChannel(ring);
        blue = FadingChannel(ring);
        break;
    }
    if (!shown) continue;
    const gdi::Colour colour = static_cast<gdi::Colour>(red | (green << 8) | (blue << 16));
    gdi::Circle(picture, cx, cy, combat::Round(radius), colour, true, colour);
    RefreshMapPicture();
    Pause((ring + 5) * 10);
  }
  if (shown) BlitPic1();
}

}  // namespace game
