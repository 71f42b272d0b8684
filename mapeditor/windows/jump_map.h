#pragma once
// Form5, the jump map ("Jump Map (F1)"): the whole map at one dot per hex with the
// main view's rectangle over it; a click moves the main view there. Its menus draw
// road or city hexes black and show the objectives' flags, for all nations or for the
// objectives first owned by one. The same dot picture is the strategic-map picture
// saved beside every map, so the window also works unseen: the first call of one of
// its procedures loads it without showing it.

#include <cstdint>
#include <string>

#include "platform/gdi/surface.h"
#include "platform/ui/form.h"
#include "platform/ui/list_box.h"
#include "platform/ui/menu.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/scroll_bar.h"

namespace mapeditor {

namespace ui = platform::ui;

class Form5 : public ui::Form {
 public:
  Form5();
  void Form_Load() override;
  void Form_Resize() override;
  void Form_Activate() override;
  void Form_GotFocus() override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void HScroll1_Change();
  void VScroll1_Change();
  void Picture2_MouseDown(int Button, int Shift, float X, float Y);
  void List1_Click();
  void showcountry_Click();
  void show_objectives_Click();
  void mRoads_Click();
  void mCities_Click();

  // Draws the dot picture afresh and commits it.
  void DrawStrategicMap();
  // Clears the picture back to what was committed and draws the view rectangle.
  void DrawJumpMapBox();
  // Flags on the objectives: nation 0 all of them, nation n those it first owned.
  void ZoomFlags(int16_t nation);
  // Fills the nation list.
  void LoadNationList();
  // The dot of one hex in its terrain colour, committed.
  void PlotDot(int col, int row);

  ui::PictureBox Picture1{this};
  ui::PictureBox Picture2{this, &Picture1};
  ui::HScrollBar HScroll1{this};
  ui::VScrollBar VScroll1{this};
  ui::ListBox List1{this};
  ui::Menu showcountry{this};
  ui::Menu show_objectives{this};
  ui::Menu mTerrain{this};
  ui::Menu mRoads{this, &mTerrain};
  ui::Menu mCities{this, &mTerrain};

  // What the picture draws black: 0 road hexes, else the hexes of that terrain.
  int16_t MarkedTerrain = 0;
  // The nation last picked in the nation list (0 none).
  int PickedNation = 0;

 protected:
  void InitializeComponent() override;

 private:
  void LayOut();
  void BringRectangleIntoSight();
  void DrawRectangle();
};

// The one jump map window.
Form5& JumpMap();

// The jump map's procedures, for the rest of the editor.
void DrawStrategicMap();
void DrawJumpMapBox();
// Unloads the window (a new map, a map load); the next use draws the picture again.
void UnloadJumpMap();
// Sets the dot of one hex to its terrain colour.
void PlotJumpMapDot(int col, int row);
// The strategic-map picture: the dot picture as drawn.
const platform::gdi::Surface& StrategicPicture();
// The BGR colour (&HBBGGRR) of a terrain code.
platform::gdi::Colour TerrainDotColour(int terrain);
// The strategic-map picture beside a map file: its path with "bmp" for the last three
// characters.
std::string StrategicPicturePath(const std::string& mapPath);

}  // namespace mapeditor
