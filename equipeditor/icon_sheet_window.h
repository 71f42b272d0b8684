#pragma once
// Form3, the icon sheet: the set's icons.bmp in a scrolled viewport. Hovering shows the
// icon number under the mouse; after Change Icon a click picks the record's icon.

#include <string>

#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/scroll_bar.h"

namespace equipeditor {

namespace ui = platform::ui;

class Form3 : public ui::Form {
 public:
  Form3();
  void Form_Load() override;
  void Form_Resize() override;
  void HScroll1_Change();
  void VScroll1_Change();
  void Picture2_MouseMove(int Button, int Shift, float X, float Y);
  void Picture2_MouseDown(int Button, int Shift, float X, float Y);
  // Shows the sheet at path; the default sheet (with a message) when none exists there.
  void LoadNewBmp(std::string& path);

  ui::PictureBox Picture1{this};
  ui::PictureBox Picture2{this, &Picture1};
  ui::VScrollBar VScroll1{this};
  ui::HScrollBar HScroll1{this};

 protected:
  void InitializeComponent() override;

 private:
  void LayOut();
  // Lays the window out for the sheet shown and steps the scroll bars by one icon.
  void FitToSheet();
};

Form3& IconSheetWindow();

// The icon number at sheet position (x, y) of a sheet `sheetWidth` pixels wide.
int IconAt(int x, int y, int sheetWidth);

}  // namespace equipeditor
