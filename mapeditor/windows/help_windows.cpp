/*
 * Shows two help windows made of labels. The keyboard help is built from text in the code and its
 * window is sized to the result; the tile help starts with built-in lines, which Form_Load
 * replaces from a file if it opens. Both forms are single static objects, reached through their
 * accessor functions.
 */
#include "mapeditor/windows/help_windows.h"

#include <algorithm>

#include "mapeditor/document/editor_state.h"
#include "platform/basic/format.h"
#include "platform/files/paths.h"
#include "platform/files/text_input.h"

namespace mapeditor {

namespace {

// The lines of the tile help from top to bottom: label index and built-in text.
struct TileHelpLine {
  // Names the label, not the row: label 8 stands second from the top.
  int index;
  const char* text;
  int indent;  // pixels
};
// Each index from 0 to 8 appears once. The order here sets the rows, so a new line also needs a
// larger Label1 array and a larger line count in the window heights.
constexpr TileHelpLine kTileHelpLines[] = {
    {0, "F1 - Display this screen", 0},
    {8, "F2 - Set Tile Terrain Type", 0},
    {1, "F3 - Set Tile Road Connections", 0},
    {2, "F4 - Set Tile Terrain Patterns (AutoTile Info)", 0},
    {3, "Terrain NOT Tile based patterns. ", 24},
    {4, "For more info see \\trz_info\\patterns.", 24},
    {5, "Left Click - Select tile to place on Map Screen.", 0},
    {6, "Right Click - Open Road Connections screen.", 0},
    {7, "Same as hitting F2.", 48},
};
// The file supplies labels 0 to 7; label 8 keeps its built-in text.
constexpr int kFileLines = 8;
constexpr int kLinePixels = 20;

}  // namespace

Form8& KeyboardHelp() {
  static Form8 window;
  return window;
}

Form12& TileHelp() {
  static Form12 window;
  return window;
}

std::string KeyboardHelpText() {
  const char* lines[] = {
      "Keyboard commands:",
      "F1 Show jump/strategic map.",
      "F2 Show tiles.",
      "F3 Show Country control/objectives form.",
      "F4 Select current Map Tile to hightlight in BlUE. ON/OFF",
      "Up,Down,Left,Right arrow keys - scroll map up,down,left,right.",
      "A - Toggle AutoDraw on / off",
      "B - Replace current hex tile with previous tile of the terrain type.",
      "C - Toggle Jump map box colour from Black to White.",
      "N - Replace current hex tile with next tile of the terrain type.",
      "R - Toggle Randomize Tiles On or Off.",
      "Right Mouse Button (Main Screen) - Pick up tile.",
      "Right Mouse Button (Tile screen) - Set Tile Info.",
  };
  std::string text = "TRZ Map Editor version " + platform::basic::CStr(MapFileVersion) + "\r";
  for (const char* line : lines) text += std::string(line) + "\r";
  return text;
}

Form8::Form8() : ui::Form("Form8") {}

void Form8::InitializeComponent() {
  SetCaption("TRZ Map editor Help");
  SetInnerPixelSize(440, 300);
  Label1.SetAutoSize(true);
  Label1.Move(120, 120, 6000, 4200);
}

void Form8::Form_Load() {
  // The caption must be set before measuring, as the label sizes itself to its text. It starts 120
  // twips in, which is 8 pixels at 15 twips to the pixel, so adding 16 leaves equal margins.
  Label1.SetCaption(KeyboardHelpText());
  // The window fits the text it shows.
  SetInnerPixelSize(Label1.Width() / ui::kTwipsPerPixel + 16,
                    Label1.Height() / ui::kTwipsPerPixel + 16);
}

Form12::Form12() : ui::Form("Form12") {}

void Form12::InitializeComponent() {
  SetCaption("Tile Screen Commands");
  // Nine rows of 20 pixels and a top margin of 8 make 188 pixels.
  SetInnerPixelSize(340, 8 + kLinePixels * 9);
  int top = 8;
  for (const TileHelpLine& line : kTileHelpLines) {
    ui::Label& label = Label1[line.index];
    label.SetAutoSize(true);
    label.SetCaption(line.text);
    label.Move((8 + line.indent) * ui::kTwipsPerPixel, top * ui::kTwipsPerPixel, 4500, 255);
    top += kLinePixels;
  }
}

void Form12::Form_Load() {
  platform::files::TextInput in;
  // Without the file the built-in lines and the first window size stay.
  if (!in.Open(ProgramPath("\\trz_info\\s2_help.txt"))) return;
  // A file of fewer lines replaces only the labels it has lines for.
  for (int k = 0; k < kFileLines && !in.Eof(); ++k) Label1[k].SetCaption(in.ReadItem());
  in.Close();
  int widest = 0;
  // Measured after the captions have changed, with label 8 included, so that a long line from the
  // file widens the window. It is never narrower than 340 pixels.
  for (int k = 0; k <= 8; ++k) widest = std::max(widest, Label1[k].Left() + Label1[k].Width());
  SetInnerPixelSize(std::max(340, widest / ui::kTwipsPerPixel + 8), 8 + kLinePixels * 9);
}

void ShowKeyboardHelp() {
  KeyboardHelp().Show();
}

void ShowTileHelp() {
  TileHelp().Show();
}

}  // namespace mapeditor
