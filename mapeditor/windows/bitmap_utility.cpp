// The Bitmap Utility window: its design, layout and scrolling, Load Bitmap, the pointer
// readout, Exit, and the main window's command that opens it.

#include "mapeditor/windows/bitmap_utility.h"

#include <algorithm>

#include "mapeditor/bitmaps/image_bytes.h"
#include "mapeditor/document/editor_state.h"
#include "mapeditor/windows/bitmap_to_map.h"
#include "mapeditor/windows/file_dialog.h"
#include "mapeditor/windows/main_window.h"
#include "mapeditor/windows/map_section.h"
#include "mapeditor/windows/replace_colour.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/files/paths.h"
#include "platform/ui/message_box.h"
#include "platform/ui/pictures.h"
#include "platform/ui/program.h"

namespace mapeditor {

namespace b = platform::basic;
namespace files = platform::files;

std::string BitmapFileName;
std::string BitmapFilePath;

namespace {
// Counts the pictures chosen in the File Open window, so that Load Bitmap tells a
// choice from a Cancel.
int pictureChoices = 0;
}  // namespace

// The counter rises even when the same file is chosen again, which a comparison of names would
// take for a Cancel.
void SetBitmapUtilityPicture(const std::string& name, const std::string& caption) {
  BitmapFileName = name;
  ++pictureChoices;
  BitmapUtility().SetCaption(caption);
}

// The window is built on the first call and shared by every later caller, so its state outlasts a
// single use.
Form4& BitmapUtility() {
  static Form4 window;
  return window;
}

void UnloadPictureWindows() {
  ReplaceColourWindow().Unload();
  MapSectionWindow().Unload();
  BitmapUtility().Unload();
}

// Tests the path and not the name, because the name is already set when a file is chosen, before
// it is known to be readable.
bool BitmapLoadedOrSay() {
  if (!BitmapFilePath.empty()) return true;
  ui::MsgBox("Load a bitmap first (File, Load Bitmap).", ui::vbExclamation);
  return false;
}

// The message shows the resolved path, so the user sees where the file was meant to go. Callers
// that write several files use the result to stop.
bool SavePictureOrSay(const platform::gdi::Surface& picture, const std::string& path) {
  if (ui::SavePicture(picture, path)) return true;
  ui::MsgBox(
      "The picture could not be written to " + files::ToProgramPath(files::Resolve(path)) + ".",
      ui::vbExclamation);
  return false;
}

void Form1::LoadBitmap_Click() {
  MapFilePath.clear();
  BitmapUtility().Show();
}

// Ties each menu item and control to its handler; a new item needs its line here as well as its
// declaration, or its event goes nowhere. Several of the handlers, such as bmp2map_Click, are
// defined in the source file of their tool.
Form4::Form4() : ui::Form("Form4") {
  UI_HANDLE(LoadBitmap, Click, LoadBitmap_Click);
  UI_HANDLE(FileExit, Click, FileExit_Click);
  UI_HANDLE(bmp2map, Click, bmp2map_Click);
  UI_HANDLE(CreateSeasonalMaps, Click, CreateSeasonalMaps_Click);
  UI_HANDLE(CreateMask, Click, CreateMask_Click);
  UI_HANDLE(menuRC, Click, menuRC_Click);
  UI_HANDLE(Replace_Colour, Click, Replace_Colour_Click);
  UI_HANDLE(red, Click, red_Click);
  UI_HANDLE(green, Click, green_Click);
  UI_HANDLE(blue, Click, blue_Click);
  UI_HANDLE(ChangeCRV, Click, ChangeCRV_Click);
  UI_HANDLE(SaveSectors, Click, SaveSectors_Click);
  UI_HANDLE(Picture2, MouseDown, Picture2_MouseDown);
  UI_HANDLE(Picture2, MouseMove, Picture2_MouseMove);
  UI_HANDLE(HScroll1, Change, HScroll1_Change);
  UI_HANDLE(VScroll1, Change, VScroll1_Change);
  UI_HANDLE(Label1, Click, Label1_Click);
}

void Form4::InitializeComponent() {
  SetCaption("Bitmap Utility");
  SetScaleMode(ui::vbPixels);
  SetInnerPixelSize(640, 480);
  Picture1.SetScaleMode(ui::vbPixels);
  Picture1.SetBackColor(ui::vbBlack);
  Picture1.Move(0, 0, 623, 463);
  Picture2.SetScaleMode(ui::vbPixels);
  Picture2.SetBackColor(ui::vbBlack);
  // The control takes the size of its picture, and SetScrollRanges relies on that when it reads
  // Picture2's width and height.
  Picture2.SetAutoSize(true);
  Picture3.SetScaleMode(ui::vbPixels);
  Picture3.SetBackColor(ui::vbBlack);
  Frame1.SetCaption("Color Reduction Value");
  Frame1.Move(8, 8, 170, 72);
  Text1.SetText("Text1");
  Text1.Move(10, 28, 70, 22);
  Label1.SetCaption("Done");
  Label1.SetAlignment(ui::vbCenter);
  Label1.SetBorderStyle(1);
  Label1.Move(92, 29, 64, 20);

  mFile.SetCaption("File");
  LoadBitmap.SetCaption("Load Bitmap");
  FileExit.SetCaption("Exit");
  mUtilities.SetCaption("Utilities");
  bmp2map.SetCaption("Convert Bitmap to Map");
  CreateSeasonalMaps.SetCaption("Create Seasonal Versions");
  CreateMask.SetCaption("Create Sprite Mask");
  menuRC.SetCaption("Reduce Colours");
  Replace_Colour.SetCaption("Replace Colour");
  mColours.SetCaption("Colours");
  red.SetCaption("red");
  green.SetCaption("green");
  blue.SetCaption("blue");
  mOptions.SetCaption("Options");
  ChangeCRV.SetCaption("Change Colour Reduction Value");
  SaveSectors.SetCaption("Save as Sectors");
}

void Form4::Form_Load() {
  Picture1.Move(0, 0);
  LayOut();
  Picture2.SetAutoRedraw(true);
  Picture2.Move(0, 0, std::max<int>(MapMaxCol, 1), std::max<int>(MapMaxRow, 1));
  Picture2.SetVisible(false);
  Picture3.SetVisible(false);
  // LayOut has already set the ranges, but Picture2 was resized after that, so they are worked out
  // again.
  SetScrollRanges();
  Frame1.SetVisible(false);
}

// Each return to the window closes a reduction value frame that was left open.
void Form4::Form_Activate() {
  Frame1.SetVisible(false);
}

void Form4::Form_Resize() {
  // A minimised window has no useful inner size to lay the viewport out in.
  if (WindowState() == ui::vbMinimized) return;
  LayOut();
}

// The viewport fills the window except for a strip one bar wide at the right and the bottom, where
// the scroll bars go. With an inner size of 640 x 480 and bars of 17 pixels it is 623 x 463. The
// minimum of 1 keeps a very small window from giving a zero or negative size.
void Form4::LayOut() {
  const int bar = ui::ScrollBarSize();
  Picture1.SetWidth(std::max(ScaleWidth() - bar, 1));
  Picture1.SetHeight(std::max(ScaleHeight() - bar, 1));
  VScroll1.Move(Picture1.Left() + Picture1.Width(), Picture1.Top(), bar, Picture1.Height());
  HScroll1.Move(Picture1.Left(), Picture1.Top() + Picture1.Height(), Picture1.Width(), bar);
  SetScrollRanges();
}

void Form4::SetScrollRanges() {
  // A picture smaller than the viewport does not scroll.
  VScroll1.SetMin(0);
  // The range is the part of the picture that does not fit: a picture 1000 pixels high in a
  // viewport of 463 scrolls to 537, where its last row meets the lower edge.
  VScroll1.SetMax(std::max(Picture2.Height() - Picture1.Height(), 0));
  VScroll1.SetLargeChange(10);
  HScroll1.SetMin(0);
  HScroll1.SetMax(std::max(Picture2.Width() - Picture1.Width(), 0));
  HScroll1.SetLargeChange(20);
}

// The picture moves inside the fixed viewport: at value 120 its left edge is at -120, so pixel
// column 120 is the first one visible.
void Form4::HScroll1_Change() {
  Picture2.SetLeft(-HScroll1.Value());
}

void Form4::VScroll1_Change() {
  Picture2.SetTop(-VScroll1.Value());
}

void Form4::LoadImageData() {
  ReadImageBytes(Picture2.Image());
}

// Runs the File Open window and takes over its choice in two stages: the dialog sets the name and
// caption, and only a file that can be read replaces the picture, its pixel bytes and
// BitmapFilePath. The old name and caption are kept from the start so that a failed read can put
// them back.
void Form4::LoadBitmap_Click() {
  const std::string previousName = BitmapFileName;
  const std::string previousCaption = Caption();
  const int choicesBefore = pictureChoices;
  LoadSaveExtension = ".bmp";
  LoadSaveMode = 4;
  // The extension and mode are set before the dialog is shown, and unloading it first keeps an
  // earlier use from carrying over. It is shown modally, so the lines below run once it has
  // closed.
  FileDialog().Unload();
  FileDialog().Show(ui::vbModal);
  // Cancel changes nothing, even after an earlier choice.
  if (pictureChoices == choicesBefore || BitmapFileName.empty()) return;
  const std::string path = ChosenFilePath;
  const platform::gdi::Surface picture = ui::LoadPictureFile(path);
  if (picture.Empty()) {
    // The picture, its bytes and BitmapFilePath have not been touched yet, so with these two
    // restored the earlier picture stays fully in use.
    BitmapFileName = previousName;
    SetCaption(previousCaption);
    ui::MsgBox(files::ToProgramPath(files::Resolve(path)) + " could not be read as a picture.",
               ui::vbExclamation);
    return;
  }
  SetCaption(BitmapFileName);
  Picture2.SetVisible(true);
  Picture2.SetPicture(picture);
  Picture2.Move(0, 0);
  // Picture2 is already back at the origin, so the bars are reset without running their Change
  // handlers. This comes before the new ranges, which may be smaller than the old scroll position.
  HScroll1.SetValueSilently(0);
  VScroll1.SetValueSilently(0);
  SetScrollRanges();
  // The tools and the pointer readout take pixels from ImageBytes, so it must be read again
  // whenever Picture2 gets another picture.
  LoadImageData();
  // Set last, so the path always names a picture that was read successfully.
  BitmapFilePath = path;
}

void Form4::FileExit_Click() {
  // Both click modes end here, so that neither is still on when the window is opened again.
  BitmapToMapMode = 0;
  ReplaceColourMode = 0;
  Unload();
}

void Form4::Picture2_MouseMove(int, int, float X, float Y) {
  // Halves round to the even number, so 2.5 gives 2 and 3.5 gives 4. Rounding can also give a
  // position just past the last pixel, which is why the bytes are read only after ImageHasPixel.
  const int x = static_cast<int>(b::RoundHalfEven(X));
  const int y = static_cast<int>(b::RoundHalfEven(Y));
  std::string text = BitmapFileName;
  if (ImageHasPixel(x, y))
    text += b::Str(static_cast<int>(ImageBytes(kRed, x, y))) +
            b::Str(static_cast<int>(ImageBytes(kGreen, x, y))) +
            b::Str(static_cast<int>(ImageBytes(kBlue, x, y)));
  // The marks are checked against their own bounds, since they belong to the last converted
  // picture, which may differ in size from the one shown. The caption then ends with 0 for an
  // unconverted pixel or 1 for a converted one.
  if (ConvertedPixels.IsAllocated() && ConvertedPixels.InBounds(x, y))
    text += b::Str(static_cast<int>(ConvertedPixels(x, y)));
  SetCaption(text);
}

}  // namespace mapeditor
