// The map view's operations for the world of sectors, with only the behaviour that the
// world model needs of them so far; replaced when the map view is built.

#include "game/view/world_view.h"

namespace game {

int16_t ViewMode = 0;
int16_t ScrollState = 0;

namespace {
std::string& SectorLabel() {
  static std::string caption;
  return caption;
}
}  // namespace

void SetSectorLabel(std::string_view text) { SectorLabel() = text; }
const std::string& SectorLabelCaption() { return SectorLabel(); }
void ShowStrategicPicture(platform::gdi::Surface&) {}
void ZoomMap() {}

}  // namespace game
