// The help window: the keyboard list and the inert specifications form.

#include "game/screens/help_window.h"

#include "game/commands/question_window.h"
#include "game/screens/screens.h"
#include "platform/ui/program.h"

namespace game {

namespace ui = platform::ui;

namespace {

// The DialogMode value that brings up the specifications frame when the form loads.
constexpr int kSpecifications = 14;

// Entry k becomes the caption of Label1(k), so the order here is the order on screen. Entries 1 to
// 4 get narrower labels because the arrow-key lines stand to their right, so their text has to
// stay short.
const char* const kKeyLines[25] = {
    "F1 - show strategic map",
    "F2 - game options",
    "F3 - toggle debug mode",
    "F4 - objectives screeen",
    "F5 - save game",
    "F11 - politics and diplomacy screen",
    "F12 - debug screen",
    "'A' - toggle air/ground mode",
    "'B' - previous unit (back)",
    "'C' - cycle through core units only (black numbered human controlled units)",
    "'D' - build depot if supplyrules = 4 ",
    "'E' - end turn",
    "'F' - finished with this unit for this turn ( next unit cycle)",
    "'G' - show units assigned to selected unit's group (if any)",
    "'Shift+K'  - toggle kamikaze message on/off",
    "'L' - show line of sight and blocking terrain when checking combats",
    "'M' - mount / dismount organic transport (if any)",
    "'N' - next unit",
    "'P - purchase / build new units",
    "'Q' - quit / interrupt game",
    "'R' - call ai recon phase (debug test)",
    "'S' show supply lines used this turn (advance supply rule)",
    "'T' - rebuild supply map (debug and testing purposes)",
    "'W' - show weather graphics in hex",
    "'Z' - show strategic map",
};
const char* const kArrowLines[4] = {"Up Arrow - scroll up", "Down Arrow - scroll down",
                                    "Left Arrow - scroll left", "Right Arrow - scroll right"};
const char* const kSpecCaptions[13] = {"Gun Type",     "Armour Protection",
                                       "Speed",        "Max Ammo",
                                       "Max Fuel",     "Radio",
                                       "Optics",       "AAMG",
                                       "BMG",          "CMG",
                                       "Close Def WS", "Smoke Discharger",
                                       "No. Crew"};
const char* const kSpecNotes[6] = {
    "THIS SCREEN DOES NOT WORK YET....SOON I HOPE.",
    "This is a screen to enter the specifications for weapons ",
    "you would wish your country to develope.  The info will  be used to create a new",
    "weapon. Cost will be calculated, and a prototype will be developed.",
    "If the prototype is accepted and approved. It will become available for purchase",
    "just like other 'historical' units in the equipment fille. (For this game only.)",
};

// The frames leave a 16 pixel margin on every side: 720 - 2 * 16 = 688 and 520 - 2 * 16 = 488. A
// change of the window size has to be carried over to the frame size by hand.
constexpr int kWidth = 720, kHeight = 520;
constexpr int kFrameWidth = 688, kFrameHeight = 488;
constexpr int kLineStep = 17;

}  // namespace

Form19::Form19() : ui::Form("Form19") {
  UI_HANDLE(Command1, Click, Command1_Click);
  UI_HANDLE_ARRAY(Text1, Change, Text1_Change);
}

// The window is built on the first call and the same object is returned from then on.
Form19& HelpWindow() {
  static Form19 window;
  return window;
}

// Form_Load takes the page from DialogMode, so a caller that wants the specifications sets it
// before this call.
void ShowHelpWindow(bool modal) {
  HelpWindow().Show(modal ? ui::vbModal : ui::vbModeless);
}

void Form19::InitializeComponent() {
  SetCaption("Help");
  SetScaleMode(ui::vbPixels);
  SetBorderStyle(ui::vbFixedSingle);
  SetInnerPixelSize(kWidth, kHeight);
  // Centred across the screen and 60 pixels from its top; the sum is in pixels and Move takes
  // twips here. On a screen 1920 pixels wide the left edge is at (1920 - 720) / 2 = 600.
  Move((ui::ScreenPixelWidth() - kWidth) / 2 * ui::kTwipsPerPixel, 60 * ui::kTwipsPerPixel);
  const uint32_t paper = ui::RGB(232, 228, 212), ink = ui::RGB(24, 24, 24);

  Frame1.Move(16, 16, kFrameWidth, kFrameHeight);
  Frame1.SetBackColor(paper);
  Frame1.SetForeColor(ink);
  // Rows 1 to 4 end at x = 12 + 440 = 452, clear of the arrow-key column that starts at 470.
  for (int k = 0; k < 25; ++k) {
    Label1(k).Move(12, 22 + k * kLineStep, k >= 1 && k <= 4 ? 440 : 660, 16);
    Label1(k).SetCaption(kKeyLines[k]);
  }
  // The k + 1 sets these level with key rows 1 to 4: the first stands at y = 22 + 17 = 39, beside
  // the F2 line.
  for (int k = 0; k < 4; ++k) {
    Label1(25 + k).Move(470, 22 + (k + 1) * kLineStep, 200, 16);
    Label1(25 + k).SetCaption(kArrowLines[k]);
  }
  // Row 25 stays blank as a gap. This line starts at 22 + 26 * 17 = 464 and ends at 480, just
  // inside the frame height of 488, so another key line would need a new layout.
  Label1(29).Move(40, 22 + 26 * kLineStep, 620, 16);
  Label1(29).SetCaption(
      "See 'trz game folder'\\trz_info\\trzrules.txt for more info on optional rules.");
  // Covers all 30 labels, the arrow lines and the closing note included. With mnemonics off, an
  // ampersand in a caption would be drawn as it is.
  for (auto& l : Label1) {
    l.SetBackStyle(ui::vbTransparent);
    l.SetForeColor(ink);
    l.SetFontSize(8.25f);
    l.SetUseMnemonic(false);
  }

  // Both frames take up the same rectangle, so only one may be visible at a time; Form_Load
  // decides which.
  Frame2.Move(16, 16, kFrameWidth, kFrameHeight);
  Frame2.SetCaption("AFV Specifications");
  Frame2.SetBackColor(paper);
  Frame2.SetForeColor(ink);
  for (int k = 0; k < 13; ++k) {
    Label2(k).Move(12, 26 + k * 26, 130, 18);
    Label2(k).SetCaption(kSpecCaptions[k]);
    Label2(k).SetBackStyle(ui::vbTransparent);
    Label2(k).SetForeColor(ink);
    Text1(k).Move(146, 24 + k * 26, 120, 20);
    Text1(k).SetText("0");
  }
  List1.Move(290, 24, 380, 170);
  for (int k = 0; k < 6; ++k) {
    Label4(k).Move(284, 208 + k * kLineStep, 400, 16);
    Label4(k).SetCaption(kSpecNotes[k]);
    Label4(k).SetBackStyle(ui::vbTransparent);
    Label4(k).SetForeColor(ink);
    Label4(k).SetFontSize(7);
  }
  Label3.Move(290, 326, 200, 18);
  Label3.SetCaption("Estimated Cost");
  Label3.SetBackStyle(ui::vbTransparent);
  Label3.SetForeColor(ink);
  Command1.Move(290, 360, 130, 28);
  Command1.SetCaption("Submit Specs");
}

void Form19::Form_Load() {
  LoadPicture("\\graphics\\720x520.gif");
  // 0, and any code but the specifications, shows the keyboard list.
  if (DialogMode != kSpecifications) {
    Frame2.SetVisible(false);
    Frame1.Move(16, 16);
    Frame1.SetCaption("Help - Keyboard controls");
    Frame1.SetVisible(true);
  } else {
    Frame1.SetVisible(false);
    Frame2.Move(16, 16);
    Frame2.SetVisible(true);
    // Puts every figure back to zero whenever the specifications page is loaded.
    for (auto& box : Text1) box.SetText("0");
  }
  // The request counts for one load only. Clearing it has to follow the test above, and it makes
  // the next load show the keyboard list unless the mode is set again.
  DialogMode = 0;
}

}  // namespace game
