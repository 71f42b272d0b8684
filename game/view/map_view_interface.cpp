// The map view's operations with only the behaviour that the world model needs of
// them so far; replaced when the map view is built.

#include <string>

#include "game/view/map_view.h"
#include "game/world/game_state.h"

namespace game {

int16_t AirLayerOn = 0;
int16_t StrategicViewOn = 0;
int16_t ScrollCol = 0;
int16_t ScrollRow = 0;
int16_t ViewCols = 0;
int16_t ViewRows = 0;

namespace {
std::string phase_caption;
}

void Print_hex(int, int, int) {}
void BlitPic1() {}
void Center_Hex(int, int) {}
void RedrawBuffers() {}
void BlueHex(int, int) {}
void LoadNationFlags() {}
void LoadEquipmentIcons() {
  if (DataSetFolder.empty()) DataSetFolder = "default";
}
void SetPhaseCaption(std::string_view text) { phase_caption = text; }
void PrintOnMapPicture(int, int, std::string_view) {}
void SetMapPointer(int) {}
void RefreshStrategicView() {}

}  // namespace game
