// The main window's parts that the world of sectors fills: the sector label and the
// strategic picture of the loaded window.

#include "game/view/world_view.h"

#include <algorithm>
#include <string>

#include "game/view/main_window.h"
#include "game/view/strategic_picture.h"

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
  // The label is shared with the unit panel's experience figure: the sector stands in
  // the readout row, just left of the hex readout, named as a sector.
  f.Label15.SetCaption(text.empty() ? std::string() : "Sector " + std::string(text));
  f.Label15.Move(std::max(0, f.Label3.Left() - 90), f.Label3.Top());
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
  ForgetStrategicMarks();
  picture = p.Image();
}

}  // namespace game
