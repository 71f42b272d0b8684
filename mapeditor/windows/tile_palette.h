#pragma once
// Form2, the tile palette ("Map Tiles"): the whole tile sheet "\bmp\mapl.bmp" in a
// scrollable frame. Its sheet picture is the one image of all tiles in the editor: the
// view drawing copies tiles out of it, and TileCount is measured from it when it loads.

#include <cstdint>

#include "mapeditor/document/tile_metadata.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/scroll_bar.h"

namespace mapeditor {

namespace ui = platform::ui;

// Which tile-information windows follow the palette's clicks (1) or not (0).
extern uint8_t TerrainTypeOpen;
extern uint8_t RoadConnectionsOpen;
extern uint8_t TilePatternsOpen;

// Tiles per row of the sheet.
inline constexpr int kSheetColumns = 16;

class Form2 : public ui::Form {
 public:
  Form2();
  void Form_Load() override;
  void Form_Resize() override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void HScroll1_Change();
  void VScroll1_Change();
  void Picture2_MouseMove(int Button, int Shift, float X, float Y);
  void Picture2_MouseDown(int Button, int Shift, float X, float Y);
  void mTerrain_Click();
  void mRoads_Click();
  void mPatterns_Click();

  // The sheet picture, the source of every tile image (loads the palette).
  const platform::gdi::Surface& Sheet();

  ui::PictureBox Picture1{this};
  ui::PictureBox Picture2{this, &Picture1};
  ui::VScrollBar VScroll1{this};
  ui::HScrollBar HScroll1{this};
  ui::Menu mOptions{this};
  ui::Menu mTerrain{this, &mOptions};
  ui::Menu mRoads{this, &mOptions};
  ui::Menu mPatterns{this, &mOptions};

 protected:
  void InitializeComponent() override;

 private:
  void LayOut();
  // The tile number under a sheet position.
  static int TileAt(float X, float Y);
};

Form2& TilePalette();

// The readout of a tile in the palette's caption: "Tiles F2 " followed by the number
// in signed form (" 37"), "(x25)", a blank and the terrain name.
std::string TileReadout(int tile);

}  // namespace mapeditor
