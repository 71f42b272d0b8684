#pragma once
// Form1, the map editor's main window ("Main"): the map view Picture1 with its two
// scroll bars, the row of tool buttons and the status line along the top, the road
// strip and the hex-name box below the view, and the menu bar from which every command
// starts. Loading it runs the editor's whole start-up; unloading it ends the program.

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/text_box.h"

namespace mapeditor {

namespace ui = platform::ui;

class Form1 : public ui::Form {
 public:
  Form1();

  void Form_Load() override;
  void Form_Unload() override;
  void Form_Resize() override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void Form_KeyUp(int& KeyCode, int Shift) override;

  // Map view and road strip.
  void Picture1_MouseDown(int Button, int Shift, float X, float Y);
  void Picture1_MouseMove(int Button, int Shift, float X, float Y);
  void Picture2_MouseDown(int Button, int Shift, float X, float Y);
  void Label1_Click();
  void Label2_Click();
  void HScroll1_Change();
  void VScroll1_Change();

  // Tool buttons and the hex-name box.
  void Command1_Click();  // Block Fill
  void Command2_Click();  // AutoTile
  void Command3_Click();  // Map Tiles
  void Command4_Click();  // Rename
  void Command5_Click();  // clear hex sides
  void Command6_Click();  // deployment hexes on/off
  void Command7_Click();  // Clear
  void Text2_GotFocus();
  void Text2_LostFocus();

  // Menus.
  void menu_file_new_Click();
  void menu_file_open_Click();
  void menu_file_save_click();
  void menu_file_save_as_Click();
  void mNewNations_Click();
  void menu_file_exit_Click();
  void mUndo_Click();
  void mRandom_Click();
  void autoredrawroads_Click();
  void autoredrawterrain_Click();
  void mAutoForest_Click();
  void MemorizeRoads_Click();
  void MemoriseRivers_Click();
  // Map-wide tiling passes (defined with the tiling).
  void mAutoMoutains_Click();
  void mMapRebuild_Click();
  void mRedoTerrain_Click();
  void mRndWoods_Click();
  void doroads_Click();
  void mMountains_Click();
  void mHexSides_Click();
  void HexControlOn_Click();
  void HexControlOFF_Click();
  void mDefaultHC_Click();
  void mRoadsOnly_Click();
  void mOriginalOwner_Click();
  void mDefaultArea_Click();
  void mGrid_Click();
  void mShowRoadControl_Click();
  void mHelp_Click();
  // File, "Bitmap Utilities": opens the Bitmap Utility.
  void LoadBitmap_Click();

  // Map data tools: grid, checks, land masses, copy and paste, the jump map and the
  // KW set import.
  void mGridSet_Click();
  void VerifyHexData_Click();
  void mNextUnconnected_Click();
  void mCountRoad_Click();
  void menu_LandMass_Click();
  void mCopy_Click();
  void mPaste_Click();
  void mShowJump_Click();
  void mHideJump_Click();
  void openkwset_Click();

  // The layout of the controls for the window's client size; startUp chooses the
  // start-up variant (large changes of the bars are the spans, the road strip shows
  // the roads).
  void LayOut(bool startUp);

  ui::TextBox Text1{this};
  ui::CommandButton Command1{this};
  ui::CommandButton Command3{this};
  ui::CommandButton Command5{this};
  ui::CommandButton Command6{this};
  ui::CommandButton Command2{this};
  ui::Label Label3{this};
  ui::PictureBox Picture1{this};
  ui::VScrollBar VScroll1{this};
  ui::HScrollBar HScroll1{this};
  ui::PictureBox Picture2{this};
  ui::Label Label1{this};
  ui::Label Label2{this};
  ui::TextBox Text2{this};
  ui::CommandButton Command4{this};
  ui::CommandButton Command7{this};

  ui::Menu mFile{this};
  ui::Menu menu_file_new{this, &mFile};
  ui::Menu menu_file_open{this, &mFile};
  ui::Menu menu_file_save{this, &mFile};
  ui::Menu menu_file_save_as{this, &mFile};
  ui::Menu openkwset{this, &mFile};
  ui::Menu LoadBitmap{this, &mFile};
  ui::Menu mNewNations{this, &mFile};
  ui::Menu menu_file_exit{this, &mFile};
  ui::Menu mEdit{this};
  ui::Menu mUndo{this, &mEdit};
  ui::Menu mCopy{this, &mEdit};
  ui::Menu mPaste{this, &mEdit};
  ui::Menu mMode{this};
  ui::Menu mObjectivePathOn{this, &mMode};
  ui::Menu mObjectivePathOff{this, &mMode};
  ui::Menu mTiles{this};
  ui::Menu autoredrawroads{this, &mTiles};
  ui::Menu autoredrawterrain{this, &mTiles};
  ui::Menu mAutoForest{this, &mTiles};
  ui::Menu mAutoMoutains{this, &mTiles};
  ui::Menu mMapRebuild{this, &mTiles};
  ui::Menu mRandom{this, &mTiles};
  ui::Menu mHexSidesMenu{this};
  ui::Menu mHexSides{this, &mHexSidesMenu};
  ui::Menu mHexControl{this};
  ui::Menu HexControlOn{this, &mHexControl};
  ui::Menu HexControlOFF{this, &mHexControl};
  ui::Menu mDefaultHC{this, &mHexControl};
  ui::Menu mRoadsOnly{this, &mHexControl};
  ui::Menu mOriginalOwner{this, &mHexControl};
  ui::Menu mOptions{this};
  ui::Menu mBackground{this, &mOptions};
  ui::Menu mDefaultArea{this, &mOptions};
  ui::Menu doroads{this, &mOptions};
  ui::Menu mGrid{this, &mOptions};
  ui::Menu MemorizeRoads{this, &mOptions};
  ui::Menu MemoriseRivers{this, &mOptions};
  ui::Menu mMountains{this, &mOptions};
  ui::Menu mRedoTerrain{this, &mOptions};
  ui::Menu mRoadStuff{this, &mOptions};
  ui::Menu mCountRoads{this, &mRoadStuff};
  ui::Menu mFindProblems{this, &mRoadStuff};
  ui::Menu mShowRoadControl{this, &mRoadStuff};
  ui::Menu mRndWoods{this, &mOptions};
  ui::Menu mGridSet{this, &mOptions};
  ui::Menu mLandMasses{this, &mOptions};
  ui::Menu mBuildAI{this, &mOptions};
  ui::Menu mVerify{this, &mOptions};
  ui::Menu mStrategic{this};
  ui::Menu mShowJump{this, &mStrategic};
  ui::Menu mHideJump{this, &mStrategic};
  ui::Menu mHelp{this};

 protected:
  void InitializeComponent() override;
};

// The one main window of the program.
Form1& MainWindow();

// The caption of the main window for a map name.
std::string EditingCaption(std::string_view mapName);

}  // namespace mapeditor
