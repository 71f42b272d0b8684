#pragma once
// The three tile information windows that follow the tile palette: "Road Connections"
// (Form11: the hex sides by which a road may leave a tile, in roadinfo.dat), "Terrain
// Based Tile Pattern" (Form13: whether a tile takes part in terrain-based drawing and
// which neighbours share its terrain, in ptiles.dat and patterns.dat, with the terrain
// pattern files rebuilt on save) and "Tile Terrain Type" (Form14: the tile's terrain in
// tiletype.dat and its random flag in randomtile.dat). Each shows the palette's tile
// SelectedTile; Back and Next step it, Save writes what the window shows.

#include <cstdint>
#include <string>

#include "platform/ui/buttons.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/image_control.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/picture_box.h"

namespace mapeditor {

namespace ui = platform::ui;

// Key codes of the windows' three buttons.
inline constexpr int kKeyBack = 66;  // B
inline constexpr int kKeyNext = 78;  // N
inline constexpr int kKeySave = 83;  // S

// What the three windows share: the tile at its own size, its number and terrain, the
// stepping through the sheet and the open flag the palette keeps.
class TileInfoWindow : public ui::Form {
 public:
  explicit TileInfoWindow(std::string name);
  void Form_Load() override;
  void Form_Unload() override;

  // Shows the stored values of SelectedTile, then the tile itself.
  virtual void GetStuff() = 0;
  // Writes the values the window shows for SelectedTile.
  virtual void SaveStuff() = 0;
  // Next and previous tile of the sheet, wrapping at its ends.
  void nTile();
  void pTile();
  // The tile's cell of the palette's sheet into Picture1 (and the enlarged copy).
  void DrawTile();

  ui::PictureBox Picture1{this};
  ui::Label Label1{this};

 protected:
  // Runs Back (0), Next (1) or Save (2).
  void RunButton(int index);
  // The enlarged tile of the windows with side marks.
  virtual ui::Image* EnlargedTile() { return nullptr; }
  virtual void ClearOpenFlag() = 0;
  void DesignPicture();
};

class Form11 : public TileInfoWindow {
 public:
  Form11();
  void GetStuff() override;
  void SaveStuff() override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;
  void Image2_Click(int Index);
  void Label3_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void Label3_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void Label3_MouseMove(int Index, int Button, int Shift, float X, float Y);

  ui::Image Image1{this};
  ui::ControlArray<ui::Image> Image2{this, 0, 5};
  ui::ControlArray<ui::Label> Label2{this, 0, 1};
  ui::ControlArray<ui::Label> Label3{this, 0, 2};

 protected:
  void InitializeComponent() override;
  ui::Image* EnlargedTile() override { return &Image1; }
  void ClearOpenFlag() override;

 private:
  void PlainButtons();
};

class Form13 : public TileInfoWindow {
 public:
  Form13();
  void GetStuff() override;
  void SaveStuff() override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;
  void Image2_Click(int Index);
  void Command1_Click(int Index);
  void Option1_Click(int Index);
  // Rewrites one terrain pattern file from ptiles.dat and patterns.dat: the tiles of
  // the shown tile's terrain that take part and have the key, in ascending order.
  void BuildPatternFile(const std::string& path, const std::string& key);

  ui::Image Image1{this};
  ui::ControlArray<ui::Image> Image2{this, 0, 5};
  ui::ControlArray<ui::CommandButton> Command1{this, 0, 2};
  ui::Label Label2{this};
  ui::Label Label3{this};
  ui::ControlArray<ui::OptionButton> Option1{this, 0, 1};
  ui::Label Label4{this};
  // The terrain key of the shown tile as last read or saved.
  std::string PatternKey;

 protected:
  void InitializeComponent() override;
  ui::Image* EnlargedTile() override { return &Image1; }
  void ClearOpenFlag() override;
};

class Form14 : public TileInfoWindow {
 public:
  Form14();
  void Form_Load() override;
  void GetStuff() override;
  void SaveStuff() override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void Form_KeyUp(int& KeyCode, int Shift) override;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;
  void Command1_Click(int Index);
  void List1_Click();
  void Option1_Click(int Index);

  ui::ControlArray<ui::CommandButton> Command1{this, 0, 2};
  ui::ListBox List1{this};
  ui::Label Label4{this};
  ui::Frame Frame1{this};
  ui::ControlArray<ui::Label> Label5{this, 0, 1, &Frame1};
  ui::ControlArray<ui::OptionButton> Option1{this, 0, 1, &Frame1};

 protected:
  void InitializeComponent() override;
  void ClearOpenFlag() override;
};

Form14& TerrainTypeWindow();
Form11& RoadConnectionsWindow();
Form13& TilePatternsWindow();

// The terrain key of six side bytes: character p is the digit p when byte p - 1 is
// not 0, else "0".
std::string TerrainKeyOfSides(const uint8_t sides[6]);

}  // namespace mapeditor
