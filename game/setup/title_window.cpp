// The title screen: start-up work, the file lists, the description of the selected
// scenario and the buttons other than Open.

#include "game/setup/title_window.h"

#include <algorithm>
#include <cmath>

#include "game/commands/main_window_services.h"
#include "game/commands/question_window.h"
#include "game/setup/game_end.h"
#include "game/setup/game_options_window.h"
#include "game/setup/hex_geometry_file.h"
#include "game/setup/loading_messages.h"
#include "game/setup/new_game.h"
#include "game/setup/options_file.h"
#include "game/setup/rule_tables_file.h"
#include "game/screens/screens.h"
#include "game/view/bitmap_resources.h"
#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/movement_globals.h"
#include "game/world/nations.h"
#include "game/world/options_state.h"
#include "game/world/unit_state.h"
#include "platform/files/dir.h"
#include "platform/files/errors.h"
#include "platform/files/paths.h"
#include "platform/files/text_input.h"

namespace game {

namespace ui = platform::ui;
namespace files = platform::files;

std::string ListMode = "scn";
std::string SelectedFile;
std::string EmailGamePath;

namespace {

constexpr int kGameVersionShown = 807;
constexpr int kWidth = 612;
constexpr int kHeight = 260;
const uint32_t kButtonColour = ui::RGB(250, 226, 150);
const uint32_t kTextColour = ui::RGB(236, 236, 224);
// The description's area: the band below the buttons, clear of the picture's scene.
constexpr int kDescriptionLeft = 10, kDescriptionTop = 164, kDescriptionWidth = 592;
constexpr int kDescriptionBottom = kHeight - 4;
constexpr float kDescriptionPoints = 8.0f;
constexpr float kSmallestDescriptionPoints = 6.0f;

std::string message_line;

// The message of a hex geometry file the map cannot be drawn with; empty when usable.
std::string geometry_problem;

// The folder the file list showed last: a title screen loaded again after a game lists
// it again.
std::string listed_folder;

// The hex geometry of the tiles and counters. A file the map cannot be drawn with is
// refused with a message, keeps the defaults and lets no game start.
void ReadHexGeometry() {
  HexGeometryValues values;
  if (!ReadHexGeometryFile(values, geometry_problem)) ui::MsgBox(geometry_problem);
  TileWidth = values.tileWidth;
  TileHeight = values.tileHeight;
  UnitIconWidth = values.iconWidth;
  UnitIconHeight = values.iconHeight;
  const int top = values.topSide;
  HexColStep = top + (TileWidth - top) / 2;
  HexRowStep = TileHeight;
}

}  // namespace

Form4::Form4() : ui::Form("Form4") {
  UI_HANDLE(List1, Click, List1_Click);
  UI_HANDLE(Label1, Click, Label1_Click);
  UI_HANDLE(Label5, Click, Label5_Click);
  UI_HANDLE(Label6, Click, Label6_Click);
  UI_HANDLE(Label7, Click, Label7_Click);
  UI_HANDLE(Label8, Click, Label8_Click);
  UI_HANDLE(Label9, Click, Label9_Click);
  UI_HANDLE(Label10, Click, Label10_Click);
  UI_HANDLE(Label11, Click, Label11_Click);
  UI_HANDLE(Label12, Click, Label12_Click);
  for (ui::Label* l : {&Label1, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10, &Label11})
    l->MouseMove.Connect("Label_MouseMove", [l](int, int, float, float) { l->SetFontBold(true); });
}

Form4& TitleScreen() {
  static Form4 window;
  return window;
}

// After a game ends or is left, the title screen is where the player picks the next one.
void ShowTitleWindow() { TitleScreen().Show(); }

void Form4::InitializeComponent() {
  SetCaption("Start");
  SetScaleMode(ui::vbPixels);
  SetBorderStyle(ui::vbFixedSingle);
  SetInnerPixelSize(kWidth, kHeight);
  Move((ui::ScreenPixelWidth() - kWidth) / 2 * ui::kTwipsPerPixel,
       (ui::ScreenPixelHeight() - kHeight) / 2 * ui::kTwipsPerPixel);
  SetBackColor(ui::RGB(20, 24, 18));
  auto style = [](ui::Label& l, const char* caption, int left, int top, int width, uint32_t colour) {
    l.SetBackStyle(ui::vbTransparent);
    l.SetForeColor(colour);
    l.SetCaption(caption);
    l.SetFontSize(9);
    l.Move(left, top, width, 18);
  };
  style(Label2, "", 10, 6, 200, kTextColour);
  List1.Move(10, 30, 236, 130);
  // The buttons in two rows below the picture's title.
  style(Label5, "TRZ Campaigns", 256, 96, 112, kButtonColour);
  style(Label6, "KW/LQ", 372, 96, 56, kButtonColour);
  style(Label7, " Saved", 432, 96, 56, kButtonColour);
  style(Label11, " Email Moves", 492, 96, 100, kButtonColour);
  style(Label8, " Open ", 256, 122, 52, kButtonColour);
  style(Label1, "Optional Rules", 312, 122, 112, kButtonColour);
  style(Label10, " Credits ", 428, 122, 64, kButtonColour);
  style(Label12, "New Player-Help", 492, 122, 118, kButtonColour);
  style(Label9, " Quit ", 560, 6, 44, kButtonColour);
  style(Label3, " Messages", 256, 146, 346, kTextColour);
  Label3.SetAlignment(ui::vbRightJustify);
  for (int i = 0; i <= 5; ++i) {
    style(Label4(i), "", kDescriptionLeft, kDescriptionTop + 16 * i, kDescriptionWidth, kTextColour);
    Label4(i).SetFontSize(kDescriptionPoints);
    Label4(i).SetWordWrap(true);
    Label4(i).SetHeight(15);
  }
}

void Form4::Form_Load() {
  AutoSave = 0;
  LoadPicture("\\graphics\\612x260.gif");
  Label2.SetCaption("TRZ3: v" + std::to_string(kGameVersionShown));
  ReadHexGeometry();
  Label3.SetVisible(false);
  Label8.SetVisible(false);
  HideLabels();
  UnitFieldMax = 67;
  StackLimit = 15;
  ScenarioFolder = "\\scenario\\";
  const bool firstOpening = !ButtonsDC;
  if (firstOpening) LoadGameBitmaps();
  // The installation's rule tables (classes, terrain, move modes and costs, weather,
  // combat modifiers, research, equipment basics) are read anew at every opening: the
  // next game starts from them, whatever the last game of the run left in them.
  BasicArrays();
  if (firstOpening) {
    LoadOptions();
    LoadColors();
    // Place names show on the map from the first game on; button 14 turns them off.
    ShowLOSBlocking = 0;
    ShowHexNames = -1;
    ListMode = "scn";
    ListFiles();
    if (List1.ListCount() == 1) List1.SetListIndex(0);
  }
  // Loaded again, the title follows a game the person left: that game and its campaign
  // are over, and the options it played with (a saved game's, a campaign's) give way to
  // the person's, which the title's Optional Rules show and save.
  if (!firstOpening) {
    EndGameLeftForTitle();
    // The list shows again what it showed before the game. As at the first showing a
    // single entry is selected, unless another file was the one chosen last; Open waits
    // for a choice otherwise.
    if (ListMode == "scn" && listed_folder == "\\scenario\\kwlq\\") ListMode = "cam";
    ListFiles();
    if (List1.ListCount() == 1 && (SelectedFile.empty() || SelectedFile == List1.List(0))) List1.SetListIndex(0);
  }
  ScenarioType = 1;
}

void Form4::Form_MouseMove(int, int, float, float) {
  for (ui::Label* l : {&Label1, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10, &Label11})
    if (l->FontBold()) l->SetFontBold(false);
}

void Form4::ListFiles() {
  std::string folder;
  if (ListMode == "scn") {
    ScenarioFolder = "\\scenario\\";
    folder = "\\scenario\\";
  } else if (ListMode == "cam") {
    ListMode = "scn";
    ScenarioFolder = "\\scenario\\kwlq\\";
    folder = "\\scenario\\kwlq\\";
  } else {
    folder = "\\sav\\";
  }
  listed_folder = folder;
  List1.Clear();
  for (const std::string& name : files::Dir(folder + "*." + ListMode)) List1.AddItem(name);
}

void Form4::AfterListing(const char* emptyMessage) {
  // Open acts only on an entry of the list on show.
  SelectedFile.clear();
  Label8.SetVisible(false);
  if (List1.ListCount() == 0) {
    if (emptyMessage) ShowMessage(emptyMessage);
  } else if (List1.ListCount() == 1) {
    List1.SetListIndex(0);
  }
}

void Form4::HideLabels() {
  Label3.SetCaption("");
  for (int i = 0; i <= 5; ++i) Label4(i).SetVisible(false);
}

void Form4::ShowMessage(std::string_view text) {
  Label3.SetVisible(true);
  Label3.SetCaption(text);
}

ScenarioDescriptionLines ReadScenarioDescription(std::string_view path) {
  files::TextInput in;
  if (!files::Exists(path) || !in.Open(path)) return {};
  return ReadScenarioDescription(in);
}

ScenarioDescriptionLines ReadScenarioDescription(files::TextInput& in) {
  ScenarioDescriptionLines d;
  try {
    // A file may hold fewer items than the lines offer: reading stops at its end.
    std::string items[3];
    int got = 0;
    for (; got < 3 && !in.Eof(); ++got) items[got] = in.ReadItem();
    if (got == 0) return d;
    d.first = items[0];
    d.lines[0] = items[0];
    for (int k = 1; k < got; ++k) d.lines[0] += "   " + items[k];
    for (int i = 1; i <= 5 && !in.Eof(); ++i) d.lines[i] = in.ReadItem();
  } catch (const files::FileFormatError&) {
  }
  return d;
}

void Form4::List1_Click() {
  if (List1.ListIndex() < 0) return;
  Label8.SetVisible(true);
  SelectedFile = List1.List(List1.ListIndex());
  std::string name = SelectedFile;
  if (name.size() >= 3) name = name.substr(0, name.size() - 3) + "txt";
  const std::string path = ListMode == "scn" ? ScenarioFolder + files::SafeName(name) : files::SafeName(name);
  for (int i = 0; i <= 5; ++i) {
    Label4(i).SetCaption("");
    Label4(i).SetVisible(false);
  }
  const ScenarioDescriptionLines d = ReadScenarioDescription(path);
  if (!d.lines[0].empty() || files::Exists(path)) ScenarioDescription = d.first;
  for (int i = 0; i <= 5; ++i) {
    if (d.lines[i].empty()) continue;
    Label4(i).SetCaption(d.lines[i]);
    Label4(i).SetVisible(true);
  }
  LayoutDescription();
}

void Form4::LayoutDescription() {
  // Each line wraps at the area's width and the next one follows below it; when the
  // lines together are taller than the area, all of them take a smaller font.
  const int room = kDescriptionBottom - kDescriptionTop;
  const int largest = ui::FontInfo{.size = kDescriptionPoints}.PixelSize();
  const int smallest = ui::FontInfo{.size = kSmallestDescriptionPoints}.PixelSize();
  for (int px = largest; px >= smallest; --px) {
    int height = 0;
    for (auto& line : Label4) {
      line.SetFontSize(px * 72.0f / 96.0f);
      line.SetWidth(kDescriptionWidth);
      line.SetAutoSize(true);  // keeps the width and grows to the wrapped lines
      line.SetAutoSize(false);
      if (line.Visible()) height += line.Height();
    }
    if (height <= room) break;
  }
  int top = kDescriptionTop;
  for (auto& line : Label4) {
    if (!line.Visible()) continue;
    line.SetTop(top);
    // Lines past the area's end, in the smallest font, are cut at its end.
    line.SetHeight(std::max(0, std::min(line.Height(), kDescriptionBottom - top)));
    top += line.Height();
  }
}

void Form4::Label5_Click() {
  ScenarioFolder = "\\scenario\\";
  Label3.SetCaption("");
  ListMode = "scn";
  ListFiles();
  AfterListing(nullptr);
}

void Form4::Label6_Click() {
  HideLabels();
  ListMode = "cam";
  ListFiles();
  AfterListing("No Campaign files installed.");
}

void Form4::Label7_Click() {
  HideLabels();
  ScenarioFolder = "\\scenario\\";
  ListMode = "sav";
  ListFiles();
  AfterListing("No saved games found.");
}

void Form4::Label11_Click() {
  HideLabels();
  ListMode = "eml";
  ListFiles();
  AfterListing("No email files found.");
}

void Form4::Label1_Click() {
  HideLabels();
  GameOptionsWindow().Show();
}

void Form4::Label10_Click() {
  HideLabels();
  DialogMode = 0;
  ShowInformationWindow();
}

void Form4::Label12_Click() {
  HideLabels();
  DialogMode = 2;
  ShowInformationWindow();
  DialogMode = 0;
}

void Form4::Label9_Click() {
  DeleteGameBitmaps();
  ui::End(0);
}

// The title screen's message line shows the progress of a scenario start.
void ShowLoadingMessage(std::string_view text) {
  message_line = text;
  Form4& f = TitleScreen();
  if (!f.IsLoaded()) return;
  f.ShowMessage(text);
  f.Label3.Refresh();
}

void HideLoadingMessage() {
  message_line.clear();
  Form4& f = TitleScreen();
  if (f.IsLoaded()) f.Label3.SetVisible(false);
}

const std::string& LoadingMessage() { return message_line; }

const std::string& HexGeometryProblem() { return geometry_problem; }

}  // namespace game
