#pragma once
// Form18, the Strategic View ("Strategic View"): the strategic picture at full size
// with two scroll bars and a white frame showing the part of the map the main window
// displays. A click recentres the main map, moving the mouse names the hex under it in
// the main window's readout, the Display menu chooses what the picture marks, and most
// keys act as in the main window.

#include <cstdint>

#include "platform/ui/ui.h"

namespace game {

// The window's outer size in twips when it was last closed in this game (0 until then:
// a new game or a load opens it at the size of its own picture).
extern int32_t StrategicViewWidth;
extern int32_t StrategicViewHeight;
// Colour of the view frame, &HBBGGRR.
extern int32_t ViewFrameColor;

class Form18 : public platform::ui::Form {
 public:
  Form18();

  platform::ui::ListBox List1{this};
  platform::ui::VScrollBar VScroll1{this};
  platform::ui::HScrollBar HScroll1{this};
  platform::ui::Menu Display{this};
  platform::ui::Menu DisplayObjectives{this, &Display};
  platform::ui::Menu displayobj2{this, &Display};
  platform::ui::Menu DisplayOil{this, &Display};
  platform::ui::Menu DisplayUnits{this, &Display};
  platform::ui::Menu dWeather{this, &Display};
  platform::ui::Menu ShowDepots{this, &Display};
  platform::ui::Menu listcountries{this};
  platform::ui::Menu mCities{this};
  platform::ui::Menu mCHN{this, &mCities};
  platform::ui::Menu mEO{this, &mCities};

  // Copies the strategic picture into the window at its scroll position and draws the
  // view frame.
  void Blit18();
  void FillStrategicCountryList();
  void PlotWeatherOverlay();
  void DrawViewFrame();

  void Form_Load() override;
  void Form_Resize() override;
  void Form_Unload() override;
  void Form_MouseDown(int Button, int Shift, float X, float Y) override;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void HScroll1_Change();
  void VScroll1_Change();
  void List1_Click();
  void DisplayObjectives_Click();
  void displayobj2_Click();
  void DisplayOil_Click();
  void DisplayUnits_Click();
  void dWeather_Click();
  void ShowDepots_Click();
  void listcountries_Click();
  void mCHN_Click();
  void mEO_Click();

  // Follows the main view after a key: its right and bottom edges in the middle.
  void FollowMainView();

 protected:
  void InitializeComponent() override;

 private:
  void LayOutBars(bool fresh);
  // A world's window takes the size of its picture at the largest whole scale within
  // 612 x 660 pixels and the room the screen leaves right of and below the window, so
  // that no black band lies beside the picture; a picture too large for twice over is
  // shown at one pixel a hex, whole where it fits, with a bar along each side it
  // exceeds.
  void FitToTheWorldsPicture();
  // Client pixels per picture pixel: a map small enough to fit the window at least
  // twice over is drawn at the largest whole scale that still fits it, the same across
  // and down; any other map at one pixel per hex, scrolled by the bars.
  int PictureScale();
  // The picture column and row under a client point.
  int PictureCol(float x);
  int PictureRow(float y);
};

// The one Strategic View window of the program.
Form18& StrategicView();

}  // namespace game
