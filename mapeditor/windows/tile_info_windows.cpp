/*
 * Implements three tool windows that show and edit what is stored for the tile in SelectedTile:
 * its road sides, its place in the terrain patterns, and its terrain type with the random-placing
 * choice. Loading a window or stepping to another tile runs its GetStuff, which reads the files
 * under mapedit into controls and their tags and then draws the tile. SaveStuff goes the other way
 * and, for roads and terrain, also updates the tables in memory. The shared base class handles
 * stepping, drawing and the Back, Next and Save choices, while each derived window supplies its
 * own reading, saving and open flag.
 */
#include "mapeditor/windows/tile_info_windows.h"

#include <cstdio>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/tile_metadata.h"
#include "mapeditor/tiling/patterns.h"
#include "mapeditor/windows/tile_palette.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/files/binary_file.h"
#include "platform/files/dir.h"
#include "platform/files/paths.h"
#include "platform/gdi/blit.h"
#include "platform/ui/constants.h"
#include "platform/ui/program.h"

namespace mapeditor {

namespace files = platform::files;
namespace b = platform::basic;

namespace {

// Positions in these files count from 1. The terrain, random and pattern-tile files hold one byte
// per tile at t + 1, the road and pattern files six at 6 * t + 1 + s for side s. Tile 39 therefore
// has byte 40 in the first kind and bytes 235 to 240 in the second.
constexpr const char* kTileTypeFile = "\\mapedit\\tiletype.dat";
constexpr const char* kRoadInfoFile = "\\mapedit\\roadinfo.dat";
constexpr const char* kRandomTileFile = "\\mapedit\\randomtile.dat";
constexpr const char* kPatternTilesFile = "\\mapedit\\ptiles.dat";
constexpr const char* kPatternsFile = "\\mapedit\\patterns.dat";
constexpr const char* kUnmarkedPicture = "\\bmp\\c0.bmp";
constexpr const char* kMarkedPicture = "\\bmp\\c1.bmp";

// The order is shared with ButtonOfKey and RunButton: index 0 steps back, 1 steps on and 2 saves.
const char* const kButtonCaptions[3] = {"&Back", "&Next", "&Save"};

// One open of a per-tile file for the reads or writes of one GetStuff or SaveStuff;
// the open creates a missing file, and bytes past its end read as 0.
class TileFile {
 public:
  explicit TileFile(const char* path) { open_ = file_.Open(path); }
  ~TileFile() { file_.Close(); }
  TileFile(const TileFile&) = delete;
  TileFile& operator=(const TileFile&) = delete;
  // If the open failed, every read gives 0 and every Put is dropped without a message, so callers
  // need no check of their own.
  uint8_t Get(int64_t position) { return open_ ? file_.GetByte(position) : 0; }
  void Put(int64_t position, uint8_t value) {
    if (open_) file_.PutByte(position, value);
  }

 private:
  files::BinaryFile file_;
  bool open_ = false;
};

// TileCount is the number of the last tile, not one past it, so loops and wrapping include it.
bool InSheet(int tile) {
  return tile >= 0 && tile <= TileCount;
}

// The name of a terrain code, or its number for a code the terrain list lacks.
std::string NameOfTerrain(int code) {
  if (TerrainNames.IsAllocated() && TerrainNames.InBounds(code)) return TerrainNames(code);
  return "terrain " + b::CStr(code);
}

// Places six 25 x 25 side marks around an enlarged tile at (left, top), clockwise from
// the north.
void PlaceMarks(ui::ControlArray<ui::Image>& marks, ui::Image& tile, int left, int top) {
  // The index of a mark is also the side's place in the six stored bytes. The 12 is half of a
  // 25-pixel mark, rounded down, and centres it. With left 95 and top 110, cx is 128 and cy is
  // 135, so the north mark goes to (128, 80) and the south one to (128, 190).
  tile.SetStretch(true);
  tile.SetBorderStyle(1);
  tile.Move(left, top, 90, 75);
  const int cx = left + 45 - 12, cy = top + 37 - 12;
  const int spots[6][2] = {{cx, top - 30},     {left + 96, cy - 22}, {left + 96, cy + 22},
                           {cx, top + 75 + 5}, {left - 31, cy + 22}, {left - 31, cy - 22}};
  for (int s = 0; s < 6; ++s) {
    marks[s].SetStretch(true);
    marks[s].Move(spots[s][0], spots[s][1], 25, 25);
    marks[s].SetTag("0");
  }
}

// The tag holds a mark's state and the picture only follows it, so this must run after the tags
// change. A tag other than "0" shows as marked.
void ShowMarkPictures(ui::ControlArray<ui::Image>& marks) {
  for (int s = 0; s < 6; ++s)
    marks[s].LoadPicture(marks[s].Tag() == "0" ? kUnmarkedPicture : kMarkedPicture);
}

// Changes only the window; the files keep the old side until SaveStuff runs. A tag such as "3"
// turns to "0" and then to "1", not back to "3".
void ToggleMark(ui::ControlArray<ui::Image>& marks, int s) {
  marks[s].SetTag(marks[s].Tag() == "0" ? "1" : "0");
  marks[s].LoadPicture(marks[s].Tag() == "0" ? kUnmarkedPicture : kMarkedPicture);
}

// The parameter is generic because Form11 passes its Label3 array and the other windows their
// Command1 array. Width 80 gives left edges of 10, 100 and 190.
void PlaceButtons(int top, int width, auto& buttons) {
  for (int i = 0; i < 3; ++i) {
    buttons[i].SetCaption(kButtonCaptions[i]);
    buttons[i].Move(10 + i * (width + 10), top, width, 25);
  }
}

// Gives -1 for a key that belongs to no button. The key handlers then run nothing and highlight or
// focus the first button.
int ButtonOfKey(int keyCode) {
  switch (keyCode) {
    case kKeyBack:
      return 0;
    case kKeyNext:
      return 1;
    case kKeySave:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

// Each set side puts its own number, 1 to 6, at its own place and a clear side puts 0. Sides 0 and
// 3 set give "100400", no sides "000000". The key is thus six characters long and different for
// each set of sides, which lets Form13 use it as a file name.
std::string TerrainKeyOfSides(const uint8_t sides[6]) {
  std::string key;
  for (int s = 0; s < 6; ++s) key += sides[s] != 0 ? static_cast<char>('1' + s) : '0';
  return key;
}

// ---- The shared tile information window ----

TileInfoWindow::TileInfoWindow(std::string name) : ui::Form(std::move(name)) {}

void TileInfoWindow::DesignPicture() {
  SetScaleMode(ui::vbPixels);
  SetBorderStyle(ui::vbFixedToolWindow);
  Picture1.SetScaleMode(ui::vbPixels);
  Picture1.SetBackColor(ui::vbBlack);
  Picture1.Move(10, 10, TileWidth, TileHeight);
  Label1.Move(TileWidth + 20, 12, 200, 17);
}

void TileInfoWindow::Form_Load() {
  // With key preview the form sees a key before the focused control does, so the Back, Next and
  // Save keys work wherever the focus is.
  SetKeyPreview(true);
  GetStuff();
}

void TileInfoWindow::Form_Unload() {
  ClearOpenFlag();
}

// Steps past the last tile to tile 0. SelectedTile is the editor's own selection, so this also
// changes the tile used for painting. GetStuff then replaces the marks on show, including those
// not yet saved.
void TileInfoWindow::nTile() {
  SelectedTile = static_cast<int16_t>(SelectedTile + 1 > TileCount ? 0 : SelectedTile + 1);
  GetStuff();
}

void TileInfoWindow::pTile() {
  SelectedTile = static_cast<int16_t>(SelectedTile - 1 < 0 ? TileCount : SelectedTile - 1);
  GetStuff();
}

// The sheet holds the tiles row by row, so the remainder gives the column and the quotient the
// row: with 16 columns, tile 39 is at column 7, row 2. A number outside the sheet leaves the
// picture cleared.
void TileInfoWindow::DrawTile() {
  const int t = SelectedTile;
  Picture1.Cls();
  if (InSheet(t)) {
    const gdi::Surface& sheet = TilePalette().Sheet();
    platform::gdi::StretchBlt(Picture1.hDC(), 0, 0, Picture1.ScaleWidth(), Picture1.ScaleHeight(),
                              sheet, (t % kSheetColumns) * TileWidth,
                              (t / kSheetColumns) * TileHeight, TileWidth, TileHeight,
                              platform::gdi::SRCCOPY);
  }
  // The drawing has to be committed before Picture is read below, as the enlarged tile takes its
  // image from there. A window without an enlarged tile returns null and skips that step.
  Picture1.CommitImage();
  Picture1.Refresh();
  if (ui::Image* big = EnlargedTile()) big->SetPicture(Picture1.Picture());
}

void TileInfoWindow::RunButton(int index) {
  if (index == 0) pTile();
  if (index == 1) nTile();
  if (index == 2) SaveStuff();
}

// ---- Form11: Road Connections ----

Form11::Form11() : TileInfoWindow("Form11") {
  UI_HANDLE_ARRAY(Image2, Click, Image2_Click);
  UI_HANDLE_ARRAY(Label3, MouseDown, Label3_MouseDown);
  UI_HANDLE_ARRAY(Label3, MouseUp, Label3_MouseUp);
  UI_HANDLE_ARRAY(Label3, MouseMove, Label3_MouseMove);
}

void Form11::InitializeComponent() {
  SetCaption("Road Connections");
  DesignPicture();
  SetInnerPixelSize(280, 262);
  Label2[0].SetCaption("Possible Road-side");
  Label2[0].Move(TileWidth + 20, 32, 190, 17);
  Label2[1].SetCaption("connections for this tile.");
  Label2[1].Move(TileWidth + 20, 48, 190, 17);
  PlaceMarks(Image2, Image1, 95, 110);
  PlaceButtons(228, 80, Label3);
  for (auto& l : Label3) l.SetAlignment(ui::vbCenter);
}

// The terrain name comes from the table in memory, the marks from the road file. The tag keeps the
// byte as read. For a tile outside the sheet the tags stay as they were.
void Form11::GetStuff() {
  EnsureLoaded();
  const int t = SelectedTile;
  Label1.SetCaption(b::Format(t, "###0") + " " + NameOfTerrain(TerrainOfTile(t)));
  if (InSheet(t)) {
    TileFile roads(kRoadInfoFile);
    for (int s = 0; s < 6; ++s) Image2[s].SetTag(b::CStr(roads.Get(6LL * t + 1 + s)));
  }
  ShowMarkPictures(Image2);
  DrawTile();
  Refresh();
}

void Form11::SaveStuff() {
  const int t = SelectedTile;
  if (!InSheet(t)) return;
  bool road = false;
  {
    TileFile roads(kRoadInfoFile);
    for (int s = 0; s < 6; ++s) {
      // A mark shown as set is saved as a road side, whatever byte it was read from.
      const bool side = Image2[s].Tag() != "0";
      roads.Put(6LL * t + 1 + s, side ? 1 : 0);
      road = road || side;
    }
  }
  // One marked side is enough to make the tile a road. Updating the table here lets the running
  // editor see the change without reading the file again; the checks skip a table that is not
  // allocated or does not reach this tile.
  if (TileIsRoad.IsAllocated() && TileIsRoad.InBounds(t)) TileIsRoad(t) = road ? 1 : 0;
}

void Form11::PlainButtons() {
  for (auto& l : Label3) {
    l.SetFontBold(false);
    l.SetBorderStyle(0);
  }
}

// The old highlight is cleared first, so just one label has a border afterwards.
void Form11::Form_KeyDown(int& KeyCode, int) {
  PlainButtons();
  const int button = ButtonOfKey(KeyCode);
  if (button >= 0) RunButton(button);
  Label3[button >= 0 ? button : 0].SetBorderStyle(1);
}

void Form11::Form_MouseMove(int, int, float, float) {
  for (auto& l : Label3) l.SetFontBold(false);
}

void Form11::Image2_Click(int Index) {
  ToggleMark(Image2, Index);
}

// The command runs on the press, not on the release. The border then stays until Label3_MouseUp
// removes it, which makes the label look pressed.
void Form11::Label3_MouseDown(int Index, int, int, float, float) {
  PlainButtons();
  RunButton(Index);
  Label3[Index].SetBorderStyle(1);
  Label3[Index].SetFontBold(true);
}

void Form11::Label3_MouseUp(int Index, int, int, float, float) {
  Label3[Index].SetBorderStyle(0);
}

void Form11::Label3_MouseMove(int Index, int, int, float, float) {
  Label3[Index].SetFontBold(true);
}

void Form11::ClearOpenFlag() {
  RoadConnectionsOpen = 0;
}

// ---- Form13: Terrain Based Tile Pattern ----

Form13::Form13() : TileInfoWindow("Form13") {
  UI_HANDLE_ARRAY(Image2, Click, Image2_Click);
  UI_HANDLE_ARRAY(Command1, Click, Command1_Click);
  UI_HANDLE_ARRAY(Option1, Click, Option1_Click);
}

void Form13::InitializeComponent() {
  SetCaption("Terrain Based Tile Pattern");
  DesignPicture();
  SetInnerPixelSize(280, 330);
  Label3.SetCaption("Auto-Draw Tile ?");
  Label3.Move(TileWidth + 20, 32, 190, 17);
  Option1[1].SetCaption("Yes");
  Option1[1].Move(TileWidth + 20, 50, 60, 20);
  Option1[0].SetCaption("NO");
  Option1[0].Move(TileWidth + 90, 50, 60, 20);
  Label2.SetCaption("Tile Pattern");
  Label2.SetFontBold(true);
  Label2.Move(10, 78, 260, 17);
  Label4.Move(10, 96, 260, 17);
  PlaceMarks(Image2, Image1, 95, 160);
  PlaceButtons(296, 80, Command1);
}

// Here the terrain code is read from the terrain file, not from the table in memory. The inner
// blocks close one file before the next is opened. A tile outside the sheet shows as terrain 0,
// with no sides and not taking part.
void Form13::GetStuff() {
  EnsureLoaded();
  const int t = SelectedTile;
  uint8_t sides[6] = {};
  int c = 0;
  bool takesPart = false;
  if (InSheet(t)) {
    {
      TileFile flags(kPatternTilesFile);
      takesPart = flags.Get(t + 1) != 0;
    }
    {
      TileFile types(kTileTypeFile);
      c = types.Get(t + 1);
    }
    TileFile patterns(kPatternsFile);
    for (int s = 0; s < 6; ++s) sides[s] = patterns.Get(6LL * t + 1 + s);
  }
  Option1[takesPart ? 1 : 0].SetValue(true);
  Label1.SetCaption(b::Format(t, "000") + ": " + NameOfTerrain(c));
  Label1.SetTag(b::CStr(c));
  Label4.SetCaption(c == kTerrainPort ? "Mark adjacent port, or ocean hexes."
                                      : "Mark adjacent " + NameOfTerrain(c) + " hexes.");
  // Remembers the key the tile is stored under, so that SaveStuff can find the list it may have to
  // leave.
  PatternKey = TerrainKeyOfSides(sides);
  for (int s = 0; s < 6; ++s) Image2[s].SetTag(sides[s] > 0 ? "1" : "0");
  ShowMarkPictures(Image2);
  DrawTile();
  Refresh();
}

// The flag and sides must be written, and both files closed, before the lists are rebuilt, because
// BuildPatternFile reads them back from disk to decide which tiles belong.
void Form13::SaveStuff() {
  const int t = SelectedTile;
  if (!InSheet(t)) return;
  const uint8_t f = Option1[1].Value() ? 1 : 0;
  uint8_t sides[6] = {};
  {
    TileFile flags(kPatternTilesFile);
    flags.Put(t + 1, f);
    TileFile patterns(kPatternsFile);
    for (int s = 0; s < 6; ++s) {
      sides[s] = Image2[s].Tag() == "1" ? 1 : 0;
      patterns.Put(6LL * t + 1 + s, sides[s]);
    }
  }
  const std::string key = TerrainKeyOfSides(sides);
  const std::string folder = "\\mapedit\\t" + TwoDigits(TerrainOfTile(t));
  MakeFolder(folder);
  const std::string oldFile = folder + "\\" + PatternKey + ".txt";
  const std::string newFile = folder + "\\" + key + ".txt";
  // Moving a tile from "100000" to "100400" rebuilds the first list without it and the second with
  // it. With NO chosen, only the old list is rebuilt, since the tile is in neither afterwards.
  // With YES and an unchanged key, only the second call runs.
  if (f == 0 || PatternKey != key) BuildPatternFile(oldFile, PatternKey);
  if (f == 1) BuildPatternFile(newFile, key);
  // The window stays open after saving, so the next save must start from the key just stored.
  PatternKey = key;
}

// Rebuilds the list from nothing rather than editing it: it scans the whole sheet for tiles of the
// selected tile's terrain that take part and have exactly this key. Numbers therefore come out
// ascending and without duplicates.
void Form13::BuildPatternFile(const std::string& path, const std::string& key) {
  if (files::Exists(path)) files::Kill(path);
  const int c = TerrainOfTile(SelectedTile);
  std::string lines;
  TileFile flags(kPatternTilesFile);
  TileFile patterns(kPatternsFile);
  for (int u = 0; u <= TileCount; ++u) {
    if (TerrainOfTile(u) != c || flags.Get(u + 1) != 1) continue;
    uint8_t sides[6];
    for (int s = 0; s < 6; ++s) sides[s] = patterns.Get(6LL * u + 1 + s);
    if (TerrainKeyOfSides(sides) != key) continue;
    char line[16];
    // Tile 39 becomes "039" and a line end, five characters and the terminator, well within the
    // buffer.
    std::snprintf(line, sizeof line, "%03d\r\n", u);
    lines += line;
  }
  // The old file is already deleted, so a pattern without tiles ends up with no file instead of an
  // empty one.
  if (!lines.empty()) WritePatternFile(path, lines);
}

void Form13::Form_KeyDown(int& KeyCode, int) {
  for (auto& c : Command1) c.SetFontBold(false);
  const int button = ButtonOfKey(KeyCode);
  if (button >= 0) RunButton(button);
  Command1[button >= 0 ? button : 0].SetFocus();
  // Zeroing the code swallows the key, so the focused control does not act on it as well.
  KeyCode = 0;
}

void Form13::Form_MouseMove(int, int, float, float) {
  for (auto& c : Command1) c.SetFontBold(false);
}

void Form13::Image2_Click(int Index) {
  ToggleMark(Image2, Index);
}

void Form13::Command1_Click(int Index) {
  for (auto& c : Command1) c.SetFontBold(false);
  RunButton(Index);
  Command1[Index].SetFontBold(true);
}

// NO only hides the marks. Their tags remain, and SaveStuff still writes the sides along with the
// cleared flag.
void Form13::Option1_Click(int Index) {
  const bool show = Index == 1;
  for (auto& m : Image2) m.SetVisible(show);
  Label4.SetVisible(show);
}

void Form13::ClearOpenFlag() {
  TilePatternsOpen = 0;
}

// ---- Form14: Tile Terrain Type ----

Form14::Form14() : TileInfoWindow("Form14") {
  UI_HANDLE_ARRAY(Command1, Click, Command1_Click);
  UI_HANDLE(List1, Click, List1_Click);
  UI_HANDLE_ARRAY(Option1, Click, Option1_Click);
}

void Form14::InitializeComponent() {
  SetCaption("Tile Terrain Type");
  DesignPicture();
  SetInnerPixelSize(340, 268);
  Label4.Move(TileWidth + 20, 32, 250, 17);
  List1.Move(10, 72, 150, 150);
  Frame1.SetCaption("Random");
  Frame1.Move(170, 66, 160, 100);
  Label5[0].SetCaption("Include this tile when ");
  Label5[0].Move(8, 20, 146, 17);
  Label5[1].SetCaption("randomly placing tiles ?");
  Label5[1].Move(8, 37, 146, 17);
  Option1[0].SetCaption("NO");
  Option1[0].Move(8, 62, 60, 20);
  Option1[1].SetCaption("YES");
  Option1[1].Move(76, 62, 60, 20);
  PlaceButtons(234, 100, Command1);
}

void Form14::Form_Load() {
  SetKeyPreview(true);
  List1.Clear();
  // Items are added in code order from 0, so a list index is the terrain code itself, which
  // GetStuff and SaveStuff rely on. The list must be filled before GetStuff selects in it.
  for (int c = 0; c <= MaxTerrainCode; ++c) List1.AddItem(NameOfTerrain(c));
  GetStuff();
}

void Form14::GetStuff() {
  EnsureLoaded();
  const int t = SelectedTile;
  Label1.SetCaption(b::Format(t, "###0") + " " + NameOfTerrain(TerrainOfTile(t)));
  int stored = 0;
  bool random = false;
  if (InSheet(t)) {
    {
      TileFile types(kTileTypeFile);
      stored = types.Get(t + 1);
    }
    TileFile flags(kRandomTileFile);
    random = flags.Get(t + 1) != 0;
  }
  // Bold shows that the terrain in the file differs from the one the editor holds in memory.
  Label4.SetFontBold(stored != TerrainOfTile(t));
  // The tag carries the stored code to SaveStuff for the case where the list has no matching
  // entry.
  Label4.SetTag(b::CStr(stored));
  Label4.SetCaption(NameOfTerrain(stored));
  // Showing the stored values is no pick: nothing is saved.
  List1.SetListIndexSilently(stored < List1.ListCount() ? stored : -1);
  Option1[random ? 1 : 0].SetValueSilently(true);
  DrawTile();
  Refresh();
}

void Form14::SaveStuff() {
  const int t = SelectedTile;
  if (!InSheet(t)) return;
  // Without a selection the tag from GetStuff is written back, so a stored code beyond the end of
  // the list survives a save that only changes the random choice.
  if (List1.ListIndex() >= 0) {
    Label4.SetTag(b::CStr(List1.ListIndex()));
    if (TileTerrain.IsAllocated() && TileTerrain.InBounds(t))
      TileTerrain(t) = static_cast<uint8_t>(List1.ListIndex());
  }
  const uint8_t stored = b::CByte(b::Val(Label4.Tag()));
  const uint8_t random = Option1[0].Value() ? 0 : 1;
  {
    TileFile types(kTileTypeFile);
    types.Put(t + 1, stored);
  }
  {
    TileFile flags(kRandomTileFile);
    flags.Put(t + 1, random);
  }
  Label4.SetCaption(NameOfTerrain(stored));
}

void Form14::Command1_Click(int Index) {
  List1.SetEnabled(false);
  for (auto& c : Command1) c.SetFontBold(false);
  RunButton(Index);
  Command1[Index].SetFontBold(true);
  List1.SetEnabled(true);
}

// A pick is saved at once, without the Save button. That is why GetStuff selects silently:
// otherwise showing a tile would also write it.
void Form14::List1_Click() {
  const int index = List1.ListIndex();
  if (index < 0) return;
  Label1.SetTag(b::CStr(index));
  Label1.SetCaption(b::Format(SelectedTile, "0000") + " " + List1.List(index));
  SaveStuff();
}

void Form14::Option1_Click(int) {
  SaveStuff();
}

void Form14::Form_KeyDown(int& KeyCode, int) {
  // The list stays disabled until Form_KeyUp, so the same key cannot also pick a terrain, which
  // List1_Click would save immediately.
  List1.SetEnabled(false);
  for (auto& c : Command1) c.SetFontBold(false);
  const int button = ButtonOfKey(KeyCode);
  if (button >= 0) RunButton(button);
  Command1[button >= 0 ? button : 0].SetFocus();
  KeyCode = 0;
}

void Form14::Form_KeyUp(int&, int) {
  List1.SetEnabled(true);
}

void Form14::Form_MouseMove(int, int, float, float) {
  for (auto& c : Command1) c.SetFontBold(false);
}

void Form14::ClearOpenFlag() {
  TerrainTypeOpen = 0;
}

// ---- The windows of the program ----

Form14& TerrainTypeWindow() {
  // Built on the first call and kept until the program ends, so every caller shares the one window
  // and its control state. The two functions below work the same way.
  static Form14 window;
  return window;
}

Form11& RoadConnectionsWindow() {
  static Form11 window;
  return window;
}

Form13& TilePatternsWindow() {
  static Form13 window;
  return window;
}

}  // namespace mapeditor
