#pragma once
// Form4, the Bitmap Utility ("Bitmap Utility"): one picture loaded from a BMP file into
// the working picture Picture2, shown in the scrolled viewport Picture1, with the tools
// that work on its pixels through ImageBytes: colour reduction and separation, colour
// replacement, sprite masks, seasonal tile sheets, maps and sector pictures made from
// the picture. The hidden Picture3 is the tools' scratch picture.

#include <cstdint>
#include <string>

#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/text_box.h"

namespace mapeditor {

namespace ui = platform::ui;

// The name (with ".bmp") of the picture chosen with Load Bitmap; "" until one is chosen.
extern std::string BitmapFileName;
// The full path of the picture loaded into the Bitmap Utility; "" until one is loaded.
// The tools name their output files after it, never after a file chosen later for
// another purpose.
extern std::string BitmapFilePath;

// The File Open window's choice of a picture: its name and the caption the utility's
// window shows.
void SetBitmapUtilityPicture(const std::string& name, const std::string& caption);

class Form4 : public ui::Form {
 public:
  Form4();
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;

  // File.
  void LoadBitmap_Click();
  void FileExit_Click();
  // Utilities.
  void bmp2map_Click();
  void CreateSeasonalMaps_Click();
  void CreateMask_Click();
  void menuRC_Click();
  void Replace_Colour_Click();
  // Colours.
  void red_Click();
  void green_Click();
  void blue_Click();
  // Options.
  void ChangeCRV_Click();
  void SaveSectors_Click();

  void Picture2_MouseDown(int Button, int Shift, float X, float Y);
  void Picture2_MouseMove(int Button, int Shift, float X, float Y);
  void HScroll1_Change();
  void VScroll1_Change();
  void Label1_Click();  // "Done" of the reduction value frame

  // Reads Picture2's image into ImageBytes.
  void LoadImageData();
  // Reduces Picture2's colours to multiples of the reduction value, shows the result
  // and saves it as "\picture2.bmp"; gives the picture's width and height.
  void ReduceColours(int32_t& width, int32_t& height);
  // Keeps one colour component (0 blue, 1 green, 2 red) where it is the strongest and
  // turns every other pixel white; saves the result as "\temp.bmp".
  void SeparateColour(int32_t channel);

  ui::PictureBox Picture1{this};
  ui::PictureBox Picture2{this, &Picture1};
  ui::PictureBox Picture3{this, &Picture1};
  ui::VScrollBar VScroll1{this};
  ui::HScrollBar HScroll1{this};
  ui::Frame Frame1{this, &Picture1};
  ui::TextBox Text1{this, &Frame1};
  ui::Label Label1{this, &Frame1};

  ui::Menu mFile{this};
  ui::Menu LoadBitmap{this, &mFile};
  ui::Menu FileExit{this, &mFile};
  ui::Menu mUtilities{this};
  ui::Menu bmp2map{this, &mUtilities};
  ui::Menu CreateSeasonalMaps{this, &mUtilities};
  ui::Menu CreateMask{this, &mUtilities};
  ui::Menu menuRC{this, &mUtilities};
  ui::Menu Replace_Colour{this, &mUtilities};
  ui::Menu mColours{this};
  ui::Menu red{this, &mColours};
  ui::Menu green{this, &mColours};
  ui::Menu blue{this, &mColours};
  ui::Menu mOptions{this};
  ui::Menu ChangeCRV{this, &mOptions};
  ui::Menu SaveSectors{this, &mOptions};

 protected:
  void InitializeComponent() override;

 private:
  void LayOut();
  void SetScrollRanges();
};

Form4& BitmapUtility();

// Closes the Bitmap Utility and its dialogs (the editor ends).
void UnloadPictureWindows();

// True when a picture has been loaded into the Bitmap Utility; otherwise tells the
// user to load one first and gives false.
bool BitmapLoadedOrSay();

// Saves a picture as a BMP file (a program path); a picture that cannot be written is
// reported by name. Gives whether it was written.
bool SavePictureOrSay(const platform::gdi::Surface& picture, const std::string& path);

// The program folder's working copy of the Bitmap Utility's picture.
inline constexpr const char* kWorkingPicturePath = "\\picture2.bmp";

}  // namespace mapeditor
