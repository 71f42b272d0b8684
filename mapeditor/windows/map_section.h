#pragma once
// Key F6 of the main window: a section of the map, starting at the hex in the view's
// top-left corner, drawn tile by tile into one picture saved as "\map.bmp". Form9 ("Map
// to Bitmap") asks for the section's width and height in hexes.

#include <cstdint>
#include <string_view>

#include "platform/gdi/surface.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

namespace mapeditor {

namespace ui = platform::ui;

class Form9 : public ui::Form {
 public:
  Form9();
  void Form_Load() override;
  void Form_Unload() override;

  ui::Label Label3{this};
  ui::Label Label4{this};
  ui::Label Label1{this};
  ui::TextBox Text1{this};
  ui::Label Label2{this};
  ui::TextBox Text2{this};
  ui::Label Label5{this};

 protected:
  void InitializeComponent() override;
};

Form9& MapSectionWindow();

// The picture the section is drawn into (the main window's drawing surface for it).
extern platform::gdi::Surface MapSectionPicture;

// Largest picture the section may make, in pixels per side and in all.
inline constexpr int kMaxSectionSide = 32767;
inline constexpr long long kMaxSectionPixels = 128LL * 1024 * 1024;

// A size typed into Form9: the leading number rounded half to even, at least 1 and at
// most 32767.
int16_t SectionSizeFromText(std::string_view text);

// Draws the hexes of columns c0 .. c0 + w - 1 and rows r0 .. r0 + h - 1 into
// MapSectionPicture; the section must lie on the map.
void DrawMapSection(int c0, int r0, int w, int h);

// Shows Form9 modally, then draws the section of the size it holds from the view's
// top-left hex and saves it as "\map.bmp".
void MapSectionToBitmap();

}  // namespace mapeditor
