#pragma once
// The three tile-information windows that follow the tile palette: "Tile Terrain
// Type" (Form14), "Road Connections" (Form11) and "Terrain Based Tile Pattern"
// (Form13). Each shows the tile SelectedTile enlarged with what the editor knows of it.

#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"

namespace mapeditor {

namespace ui = platform::ui;

class TileInfoWindow : public ui::Form {
 public:
  TileInfoWindow(std::string name, std::string caption);
  void Form_Load() override;
  void Form_Unload() override;
  // Shows the tile SelectedTile current at the call.
  void GetStuff();

  ui::PictureBox Picture1{this};
  ui::Label Label1{this};

 protected:
  void InitializeComponent() override;
  // The palette's flag that this window follows it.
  virtual void ClearOpenFlag() = 0;

 private:
  std::string caption_;
};

class Form14 : public TileInfoWindow {
 public:
  Form14() : TileInfoWindow("Form14", "Tile Terrain Type") {}

 protected:
  void ClearOpenFlag() override;
};

class Form11 : public TileInfoWindow {
 public:
  Form11() : TileInfoWindow("Form11", "Road Connections") {}

 protected:
  void ClearOpenFlag() override;
};

class Form13 : public TileInfoWindow {
 public:
  Form13() : TileInfoWindow("Form13", "Terrain Based Tile Pattern") {}

 protected:
  void ClearOpenFlag() override;
};

Form14& TerrainTypeWindow();
Form11& RoadConnectionsWindow();
Form13& TilePatternsWindow();

}  // namespace mapeditor
