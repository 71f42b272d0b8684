// The map editor's main window: its design, the editor's start-up and shutdown, and
// the menu commands that only switch a setting.

#include "mapeditor/windows/main_window.h"

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/hex_names.h"
#include "mapeditor/document/nation_set.h"
#include "mapeditor/document/objective_list.h"
#include "mapeditor/tiling/auto_tiling.h"
#include "mapeditor/windows/bitmap_utility.h"
#include "mapeditor/windows/control_window.h"
#include "mapeditor/windows/file_dialog.h"
#include "mapeditor/windows/grid_window.h"
#include "mapeditor/windows/help_windows.h"
#include "mapeditor/windows/jump_map.h"
#include "mapeditor/windows/map_file.h"
#include "mapeditor/windows/new_map.h"
#include "mapeditor/windows/start_up.h"
#include "mapeditor/windows/tile_info_windows.h"
#include "mapeditor/windows/tile_palette.h"
#include "mapeditor/windows/view_drawing.h"
#include "platform/ui/constants.h"
#include "platform/ui/program.h"

namespace mapeditor {

// The window is built at the first call and then shared by all callers, so its construction does
// not depend on the order in which the program's globals are set up.
Form1& MainWindow() {
  static Form1 window;
  return window;
}

// The view is copied into a std::string because a string literal cannot be joined to a string_view
// with +. An empty name leaves the caption ending in a space.
std::string EditingCaption(std::string_view mapName) {
  return "Main: editing " + std::string(mapName);
}

// Ties each control's event to its method; captions and places are left to InitializeComponent. A
// new menu entry needs a line here as well as its caption there, or clicking it does nothing. The
// entries with no line are the headings, the two under the disabled mMode, and mBackground and
// mBuildAI, which are disabled themselves.
Form1::Form1() : ui::Form("Form1") {
  UI_HANDLE(Picture1, MouseDown, Picture1_MouseDown);
  UI_HANDLE(Picture1, MouseMove, Picture1_MouseMove);
  UI_HANDLE(Picture2, MouseDown, Picture2_MouseDown);
  UI_HANDLE(Label1, Click, Label1_Click);
  UI_HANDLE(Label2, Click, Label2_Click);
  UI_HANDLE(HScroll1, Change, HScroll1_Change);
  UI_HANDLE(VScroll1, Change, VScroll1_Change);
  UI_HANDLE(Command1, Click, Command1_Click);
  UI_HANDLE(Command2, Click, Command2_Click);
  UI_HANDLE(Command3, Click, Command3_Click);
  UI_HANDLE(Command4, Click, Command4_Click);
  UI_HANDLE(Command5, Click, Command5_Click);
  UI_HANDLE(Command6, Click, Command6_Click);
  UI_HANDLE(Command7, Click, Command7_Click);
  UI_HANDLE(Text2, GotFocus, Text2_GotFocus);
  UI_HANDLE(Text2, LostFocus, Text2_LostFocus);
  UI_HANDLE(menu_file_new, Click, menu_file_new_Click);
  UI_HANDLE(menu_file_open, Click, menu_file_open_Click);
  UI_HANDLE(menu_file_save, Click, menu_file_save_click);
  UI_HANDLE(menu_file_save_as, Click, menu_file_save_as_Click);
  UI_HANDLE(mNewNations, Click, mNewNations_Click);
  UI_HANDLE(menu_file_exit, Click, menu_file_exit_Click);
  UI_HANDLE(mUndo, Click, mUndo_Click);
  UI_HANDLE(mRandom, Click, mRandom_Click);
  UI_HANDLE(autoredrawroads, Click, autoredrawroads_Click);
  UI_HANDLE(autoredrawterrain, Click, autoredrawterrain_Click);
  UI_HANDLE(mAutoForest, Click, mAutoForest_Click);
  UI_HANDLE(MemorizeRoads, Click, MemorizeRoads_Click);
  UI_HANDLE(MemoriseRivers, Click, MemoriseRivers_Click);
  UI_HANDLE(mAutoMoutains, Click, mAutoMoutains_Click);
  UI_HANDLE(mMapRebuild, Click, mMapRebuild_Click);
  UI_HANDLE(mRedoTerrain, Click, mRedoTerrain_Click);
  UI_HANDLE(mRndWoods, Click, mRndWoods_Click);
  UI_HANDLE(doroads, Click, doroads_Click);
  UI_HANDLE(mMountains, Click, mMountains_Click);
  UI_HANDLE(mHexSides, Click, mHexSides_Click);
  UI_HANDLE(HexControlOn, Click, HexControlOn_Click);
  UI_HANDLE(HexControlOFF, Click, HexControlOFF_Click);
  UI_HANDLE(mDefaultHC, Click, mDefaultHC_Click);
  UI_HANDLE(mRoadsOnly, Click, mRoadsOnly_Click);
  UI_HANDLE(mOriginalOwner, Click, mOriginalOwner_Click);
  UI_HANDLE(mDefaultArea, Click, mDefaultArea_Click);
  UI_HANDLE(mGrid, Click, mGrid_Click);
  UI_HANDLE(mShowRoadControl, Click, mShowRoadControl_Click);
  UI_HANDLE(mHelp, Click, mHelp_Click);
  // Map data tools.
  UI_HANDLE(mGridSet, Click, mGridSet_Click);
  // For this entry and the next three the handler's name does not follow the control's name, so
  // search for the handler by this table.
  UI_HANDLE(mVerify, Click, VerifyHexData_Click);
  UI_HANDLE(mFindProblems, Click, mNextUnconnected_Click);
  UI_HANDLE(mCountRoads, Click, mCountRoad_Click);
  UI_HANDLE(mLandMasses, Click, menu_LandMass_Click);
  UI_HANDLE(mCopy, Click, mCopy_Click);
  UI_HANDLE(mPaste, Click, mPaste_Click);
  UI_HANDLE(mShowJump, Click, mShowJump_Click);
  UI_HANDLE(mHideJump, Click, mHideJump_Click);
  UI_HANDLE(openkwset, Click, openkwset_Click);
  UI_HANDLE(LoadBitmap, Click, LoadBitmap_Click);
}

// Sets the design that LayOut later adapts to the client size. LayOut passes only new positions
// for the buttons, labels and name box, so their sizes come from here, as do the left edges of
// Label3 and Picture2, of which it changes only the top.
void Form1::InitializeComponent() {
  SetCaption("Main");
  // ComputeViewLayout counts in pixels, so the form's scale must be pixels before its ScaleWidth
  // and ScaleHeight are used.
  SetScaleMode(ui::vbPixels);
  SetBackColor(ui::vbButtonFace);
  // The top row is laid edge to edge: 0 + 65 = 65, 65 + 57 = 122, 122 + 65 = 187, and so on to 433
  // + 81 = 514. Label3 follows after a gap of 10 at 524. A wider button here needs Label3 moved by
  // hand, since LayOut shifts only the buttons.
  Text1.Move(0, 0, 65, 25);
  Text1.SetText("Text1");
  Command1.SetCaption("Block Fill");
  Command1.SetToolTipText("Fill a 10x10 block with selected tile.");
  Command1.Move(65, 0, 57, 25);
  Command3.SetCaption("Map Tiles");
  Command3.SetToolTipText("Show Map Tile to select.");
  Command3.Move(122, 0, 65, 25);
  Command5.SetCaption("clear hex sides");
  Command5.SetToolTipText("Clear the road and rail sides of each hex you click.");
  Command5.Move(187, 0, 96, 25);
  Command6.SetCaption("deployment hexes on/off");
  Command6.SetToolTipText("Set KW/LQ style deployment hexes.");
  Command6.Move(283, 0, 150, 25);
  Command2.SetCaption("AutoTile Off");
  Command2.Move(433, 0, 81, 25);
  Label3.SetCaption("Progress");
  Label3.SetAutoSize(true);
  Label3.Move(524, 6, 41, 13);
  Picture1.SetScaleMode(ui::vbPixels);
  Picture1.SetBackColor(ui::vbBlack);
  // The bars touch the view: 45 + 600 = 645 for the vertical one and 25 + 400 = 425 for the
  // horizontal one. LayOut replaces these sizes with ones that hold whole hexes.
  Picture1.Move(45, 25, 600, 400);
  VScroll1.Move(645, 25, ui::ScrollBarSize(), 400);
  HScroll1.Move(45, 425, 600, ui::ScrollBarSize());
  Picture2.SetScaleMode(ui::vbPixels);
  Picture2.SetBackColor(ui::vbBlack);
  Picture2.Move(40, 442, 364, 54);
  Label1.SetCaption("Roads");
  Label1.SetAutoSize(true);
  Label1.Move(404, 442, 31, 13);
  Label2.SetCaption("Rail Roads");
  Label2.SetAutoSize(true);
  Label2.Move(404, 455, 52, 13);
  Text2.SetText("Text2");
  // Keeps a typed name within the length of a hex name.
  Text2.SetMaxLength(kHexNameLength);
  Text2.Move(475, 442, 121, 19);
  Command4.SetCaption("Rename");
  Command4.Move(596, 442, 57, 17);
  Command7.SetCaption("Clear");
  Command7.Move(596, 459, 57, 17);

  mFile.SetCaption("&File");
  menu_file_new.SetCaption("&New Map file");
  menu_file_open.SetCaption("&Open Map File");
  menu_file_save.SetCaption("&Save Map File");
  menu_file_save_as.SetCaption("Save Map File &As");
  openkwset.SetCaption("Open KW set file");
  LoadBitmap.SetCaption("Bitmap Utilities");
  mNewNations.SetCaption("Open New Nations Set");
  menu_file_exit.SetCaption("E&xit");
  mEdit.SetCaption("&Edit");
  mUndo.SetCaption("Undo");
  mCopy.SetCaption("&Copy");
  mPaste.SetCaption("&Paste");
  mMode.SetCaption("Mode");
  mObjectivePathOn.SetCaption("Objective Path ON");
  mObjectivePathOff.SetCaption("Objective Path Off");
  mTiles.SetCaption("Tiles");
  autoredrawroads.SetCaption("auto redraw Roads");
  autoredrawterrain.SetCaption("auto redraw Terrain");
  mAutoForest.SetCaption("auto redraw Forests");
  mAutoMoutains.SetCaption("auto redraw Mountains");
  mMapRebuild.SetCaption("Redraw Map based on Terrain");
  // This caption gives no state; the first click on the entry replaces it with one ending in ON or
  // OFF. Other switches, such as mHexSides and mDefaultArea, work the same way.
  mRandom.SetCaption("Random Tiles");
  mHexSidesMenu.SetCaption("Hex Sides");
  mHexSides.SetCaption("&Hexsides on");
  mHexControl.SetCaption("Hex Control");
  HexControlOn.SetCaption("Hex Control ON");
  HexControlOFF.SetCaption("Hex Control OFF");
  mDefaultHC.SetCaption("Set Hex Control (Screen Area)");
  mRoadsOnly.SetCaption("Set Roads ONLY");
  mOriginalOwner.SetCaption("Set Original Owner to Current Owner");
  mOptions.SetCaption("Options");
  mBackground.SetCaption("&Background Bitmap");
  mDefaultArea.SetCaption("Default Area (Screen)");
  doroads.SetCaption("Fill in Possible Road connections");
  mGrid.SetCaption("Grid Lines");
  MemorizeRoads.SetCaption("Memorize Road Tile Patterns");
  MemoriseRivers.SetCaption("Memorise River Tile Patterns");
  mMountains.SetCaption("Memorise Mountain Patterns");
  mRedoTerrain.SetCaption("Rebuild Terrain based on Tiles");
  mRoadStuff.SetCaption("Road Stuff");
  mCountRoads.SetCaption("Count road hexes");
  mFindProblems.SetCaption("Find connection/control problems");
  mShowRoadControl.SetCaption("Show Road Control");
  mRndWoods.SetCaption("Scattered Woods");
  mGridSet.SetCaption("Set Grid Dimensions");
  mLandMasses.SetCaption("Determine Separate Land Masses");
  mBuildAI.SetCaption("Build AI Tables");
  mVerify.SetCaption("Verify Hex Data");
  mStrategic.SetCaption("Strategic Map");
  mShowJump.SetCaption("Show");
  mHideJump.SetCaption("Hide");
  mHelp.SetCaption("Help");

  // Switched off in the design: nothing in the editor offers them.
  mMode.SetEnabled(false);
  // These two entries have no Click handler either, so enabling them is not enough to make them
  // work.
  mBackground.SetEnabled(false);
  mBuildAI.SetEnabled(false);
}

void Form1::Form_Load() {
  RunStartUp();
}

// Takes down the other windows first, then the hex-name files and the drawing surfaces, so that no
// window is still loaded when the surfaces are released. A new window of the editor has to be
// added to one of the two lists.
void Form1::Form_Unload() {
  // The list type is spelled out because the elements are pointers to different classes; a bare
  // braced list would give the compiler no common type to deduce.
  for (ui::Form* f : std::initializer_list<ui::Form*>{
           &TilePalette(), &ControlWindow(), &NewMapWindow(), &FileDialog(), &TerrainTypeWindow(),
           &RoadConnectionsWindow(), &TilePatternsWindow()})
    f->Unload();
  for (ui::Form* f :
       std::initializer_list<ui::Form*>{&JumpMap(), &GridWindow(), &KeyboardHelp(), &TileHelp()})
    f->Unload();
  UnloadPictureWindows();
  CloseHexNameFiles();
  ReleaseDrawingSurfaces();
}

// Exit unloads the window, so the clean-up in Form_Unload serves this command too.
void Form1::menu_file_exit_Click() {
  Unload();
}

// The flag is flipped first, and the tick and caption are then derived from it, so the three
// agree. Command1_Click reads the flag for each hex it fills.
void Form1::mRandom_Click() {
  RandomTilesOn = RandomTilesOn == kOff ? kOn : kOff;
  mRandom.SetChecked(RandomTilesOn == kOn);
  mRandom.SetCaption(RandomTilesOn == kOn ? "Random Tiles ON" : "Random Tiles OFF");
}

void Form1::mDefaultArea_Click() {
  // kOn stands for the entire map and kOff for the screen area. The state shows in the caption
  // alone, without a tick.
  DefaultAreaWholeMap = DefaultAreaWholeMap == kOff ? kOn : kOff;
  mDefaultArea.SetCaption(DefaultAreaWholeMap == kOn ? "Default Area (Entire Map)"
                                                     : "Default Area (Screen Only)");
}

// The view is redrawn at once because the outlines are part of what RedrawBuffers draws.
void Form1::mHexSides_Click() {
  HexOutlinesOn = HexOutlinesOn == kOff ? kOn : kOff;
  mHexSides.SetChecked(HexOutlinesOn == kOn);
  mHexSides.SetCaption(HexOutlinesOn == kOn ? "Hex Outlines ON" : "Hex Outlines OFF");
  RedrawBuffers();
}

// Changes only the flag and the tick; unlike mHexSides_Click it asks for no redraw.
void Form1::mGrid_Click() {
  GridLinesOn = GridLinesOn == kOff ? kOn : kOff;
  mGrid.SetChecked(GridLinesOn == kOn);
}

void Form1::mShowRoadControl_Click() {
  ShowRoadControl = ShowRoadControl == kOff ? kOn : kOff;
  // The first piece must be a std::string: two plain literals cannot be added with +.
  mShowRoadControl.SetCaption(std::string("Show Road Control = ") +
                              (ShowRoadControl == kOn ? "True" : "False"));
  RedrawBuffers();
}

// Goes to tile mode from whichever mode was on and drops the chosen paint feature. The ON and OFF
// entries are ticked as a pair, so both ticks are set here.
void Form1::HexControlOFF_Click() {
  EditMode = kEditTiles;
  ControlPaintFeature = 0;
  HexControlOn.SetChecked(false);
  HexControlOFF.SetChecked(true);
  RedrawBuffers();
}

// Copies layer 0 of the owners over the original owners of the whole map, whatever the default
// area is set to. Both limits are inclusive: a MapMaxCol of 99 means 100 columns. The objective
// list is rebuilt after the loops, so that it is made from the finished owners.
void Form1::mOriginalOwner_Click() {
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) HexOriginalOwner(c, r) = HexOwner(c, r, 0);
  BuildObjectiveList();
}

void Form1::mHelp_Click() {
  ShowKeyboardHelp();
}

}  // namespace mapeditor
