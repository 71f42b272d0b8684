#pragma once
// Form1, the game's main window: the map picture with its two scroll bars, the unit
// panel labels above and below the map, the strip of unit counters of the selected
// hex, and the command bar of 33 picture buttons down both sides of the map.
//
// The window lays itself out, scrolls, paints and plays sounds (game/view). Its
// handlers for keys, clicks on the map and clicks on the command bar belong to the
// command interface and are defined in game/commands.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/basic/array.h"
#include "platform/files/text_input.h"
#include "platform/ui/ui.h"

namespace game {

// The flight deck's black field in the passenger slot, placed from the slot's corner.
constexpr int kFlightDeckLeft = 6, kFlightDeckTop = 5, kFlightDeckWidth = 60, kFlightDeckHeight = 50;
// The passenger slot (Label6): the counter cell or a carrier's flight deck, whichever
// reaches further.
int PassengerSlotWidth();
int PassengerSlotHeight();

// (0..UnitCount): 1 when the unit is done for this turn.
extern platform::basic::Array<uint8_t> UnitDone;

class Form1 : public platform::ui::Form {
 public:
  Form1();

  // The map picture and its scroll bars.
  platform::ui::PictureBox Picture1{this};
  platform::ui::HScrollBar HScroll1{this};
  platform::ui::VScrollBar VScroll1{this};
  // The strip of unit counters of one hex: Picture4 inside the viewport Picture3,
  // scrolled by HScroll2.
  platform::ui::PictureBox Picture3{this};
  platform::ui::PictureBox Picture4{this, &Picture3};
  platform::ui::HScrollBar HScroll2{this};
  // Scratch picture of one hex tile (the background under an explosion).
  platform::ui::PictureBox Picture10{this};
  // The strategic picture: the whole map at one pixel per hex, never shown.
  platform::ui::PictureBox Picture2{this};
  // Nations of the side to move.
  platform::ui::ListBox List1{this};
  // Unit panel and status labels.
  platform::ui::Label Label1{this};
  platform::ui::Label Label2{this};
  platform::ui::Label Label3{this};
  platform::ui::Label Label4{this};
  // Transparent hot spots of the command-bar buttons 0 to 32, 36 x 24 each, over the
  // button pictures drawn on the window's own surface.
  platform::ui::ControlArray<platform::ui::Label> Label5{this, 0, 32};
  // The passenger slot beside the strip: its caption, with the passenger's counter or a
  // carrier's flight deck drawn at its corner. It keeps the slot's size whatever its
  // caption (a carrier's is empty), so a click anywhere on the deck reaches it.
  platform::ui::Label Label6{this};
  platform::ui::Label Label7{this};
  platform::ui::Label Label8{this};
  platform::ui::Label Label9{this};
  platform::ui::Label Label10{this};
  platform::ui::Label Label11{this};
  platform::ui::Label Label12{this};
  platform::ui::Label Label13{this};
  platform::ui::Label Label14{this};
  platform::ui::Label Label15{this};
  platform::ui::Label Label16{this};

  // Window events (game/view).
  void Form_Load() override;
  void Form_Resize() override;
  void Form_Unload() override;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;
  void HScroll1_Change();
  void VScroll1_Change();

  // Input handlers of the command interface (game/commands).
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void Picture1_MouseDown(int Button, int Shift, float X, float Y);
  void Picture1_MouseMove(int Button, int Shift, float X, float Y);
  void Picture1_MouseUp(int Button, int Shift, float X, float Y);
  // The stack panel's strip: its scroll bar, presses and hovering.
  void HScroll2_Change();
  void Picture4_MouseDown(int Button, int Shift, float X, float Y);
  void Picture4_MouseMove(int Button, int Shift, float X, float Y);
  void Label5_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void Label5_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void List1_Click();
  // The unit panel's labels: flight deck, orders line, weapon load, core and auxiliary.
  void Label6_Click();
  void Label8_Click();
  void Label11_Click();
  void Label12_Click();
  void Label13_MouseDown(int Button, int Shift, float X, float Y);
  void Label13_MouseUp(int Button, int Shift, float X, float Y);
  void Label14_MouseDown(int Button, int Shift, float X, float Y);
  void Label14_MouseUp(int Button, int Shift, float X, float Y);

  // Copies the help button's picture onto the window at button 0's place.
  void DrawHelpButton(bool pressed = false);

 protected:
  void InitializeComponent() override;

 private:
  // Lays out the controls that follow the window's size (the main layout of a resize).
  void LayOutForSize();
  // After the map picture changed size: the view geometry, buffers and scroll ranges
  // follow it, and the view is redrawn.
  void FitViewToPicture();
  // Reads the command-bar tooltips from trzlabel.txt.
  void ReadTooltips();
};

// The command-bar tooltips of trzlabel.txt: its first 32 items, tooltip k - 1 being
// that of button k.
std::vector<std::string> ReadTooltipItems(platform::files::TextInput& in);

// The one main window of the program.
Form1& MainWindow();

// True when the main window is loaded (asking does not load it).
bool MainWindowLoaded();

// The main window's title and its turn banner name the scenario now in play (after a
// campaign moved on to its next scenario); nothing when the window is not loaded.
void ShowScenarioTitle();
// The main window's title alone names the game now opened ("Trz3 - " and its name): a
// window loaded before the game's name was read shows the name, not the last game's.
void ShowScenarioCaption();

}  // namespace game
