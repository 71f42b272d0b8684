// The map view's operations with only the behaviour that the world model needs of
// them so far; replaced when the map view is built.

#include <string>

#include "game/view/battle_effects.h"
#include "game/view/map_view.h"
#include "game/world/game_state.h"

namespace game {

// Stands in for the map view with no window behind it: captions, the message line and the caption
// colour are kept in memory and read back as last set, while painting, centring, effects and
// sounds do nothing. It defines the same names as map_buffers.cpp and main_window_labels.cpp, so a
// program can link one set or the other, not both.
int16_t AirLayerOn = 0;
int16_t StrategicViewOn = 0;
int16_t ScrollCol = 0;
int16_t ScrollRow = 0;
int16_t ViewCols = 0;
int16_t ViewRows = 0;
int16_t ViewMode = 0;
int32_t TileWidth = 60;
int32_t TileHeight = 50;
int32_t UnitIconWidth = 60;
int32_t UnitIconHeight = 50;
// These handles start empty and nothing here fills them, so code must test one before drawing from
// it.
std::shared_ptr<platform::gdi::Surface> ExplosionDC;
std::shared_ptr<platform::gdi::Surface> ExplosionMaskDC;
std::shared_ptr<platform::gdi::Surface> X104DC;
std::shared_ptr<platform::gdi::Surface> X104MaskDC;

namespace {
std::string phase_caption;
std::string message_line;
int32_t phase_caption_colour = 0;
platform::gdi::Surface map_picture;
}  // namespace

// Every caller gets the same surface, which lives until the program ends.
platform::gdi::Surface& MapPictureSurface() { return map_picture; }
void RefreshMapPicture() {}
void CrossHair(int, int) {}
void Explosion(int, int) {}
void PlayUnitCombatSound(int, int) {}
void PlayUnitMoveSound(int) {}
std::string TurnBannerText() { return {}; }
void ShowTurnBanner() {}
void hilite_hexes(int) {}
void SetMessageLine(std::string_view text) { message_line = text; }
std::string MessageLine() { return message_line; }
int32_t PhaseCaptionColour() { return phase_caption_colour; }
void SetPhaseCaptionColour(int32_t colour) { phase_caption_colour = colour; }
std::string PhaseCaption() { return phase_caption; }

void Print_hex(int, int, int) {}
void BlitPic1() {}
// ScrollCol and ScrollRow stay as they were, so a caller reading them after centring gets the old
// place.
void Center_Hex(int, int) {}
void RedrawBuffers() {}
void BlueHex(int, int) {}
void LoadNationFlags() {}
// Loads no sheet but still changes game state: an empty folder name becomes "default", and a name
// already set stays.
void LoadEquipmentIcons() {
  if (DataSetFolder.empty()) DataSetFolder = "default";
}
void SetPhaseCaption(std::string_view text) { phase_caption = text; }
void PrintOnMapPicture(int, int, std::string_view) {}
void SetMapPointer(int) {}
void RefreshStrategicView() {}

}  // namespace game
