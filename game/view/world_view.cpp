// The main window's parts that the world of sectors fills: the sector label and the
// strategic picture of the loaded window.

#include "game/view/world_view.h"

#include "game/view/main_window.h"

namespace game {

namespace {
std::string& SectorLabel() {
  static std::string caption;
  return caption;
}
}  // namespace

void SetSectorLabel(std::string_view text) {
  SectorLabel() = text;
  if (!MainWindowLoaded()) return;
  Form1& f = MainWindow();
  f.Label15.SetCaption(text);
  f.Label15.SetVisible(!text.empty());
  f.Label15.Refresh();
}

const std::string& SectorLabelCaption() { return SectorLabel(); }

void ShowStrategicPicture(platform::gdi::Surface& picture) {
  if (!MainWindowLoaded()) return;
  platform::ui::PictureBox& p = MainWindow().Picture2;
  p.SetScaleMode(platform::ui::vbPixels);
  p.Move(0, 0, picture.Width(), picture.Height());
  p.SetPicture(picture);
  p.CommitImage();
  picture = p.Image();
}

}  // namespace game
