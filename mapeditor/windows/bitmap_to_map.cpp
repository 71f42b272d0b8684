// Convert Bitmap to Map, its picture click, and Save as Sectors.

#include "mapeditor/windows/bitmap_to_map.h"

#include <algorithm>

#include "mapeditor/bitmaps/image_bytes.h"
#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/hex_names.h"
#include "mapeditor/document/tile_metadata.h"
#include "mapeditor/tiling/auto_tiling.h"
#include "mapeditor/windows/bitmap_utility.h"
#include "mapeditor/windows/jump_map.h"
#include "mapeditor/windows/new_map.h"
#include "mapeditor/windows/replace_colour.h"
#include "platform/basic/format.h"
#include "platform/basic/strings.h"
#include "platform/files/dir.h"
#include "platform/files/paths.h"
#include "platform/gdi/blit.h"
#include "platform/ui/message_box.h"

namespace mapeditor {

namespace b = platform::basic;
namespace files = platform::files;

platform::basic::Array<uint8_t> ConvertedPixels;

// The checks and the question come first, so a refusal leaves the modes, the map size and the file
// names as they were.
void Form4::bmp2map_Click() {
  if (!BitmapLoadedOrSay()) return;
  const int w = Picture2.Image().Width(), h = Picture2.Image().Height();
  // Pixel x becomes map column x + 1, so a picture w pixels wide needs column index w; the limit
  // is therefore tested against the size itself and not size - 1.
  if (w > kMaxMapIndex || h > kMaxMapIndex) {
    ui::MsgBox("A picture of " + std::to_string(w) + " x " + std::to_string(h) +
                   " pixels is too large for a map: a map has at most " +
                   std::to_string(kMaxMapIndex) + " columns and rows besides column and row 0.",
               ui::vbExclamation);
    return;
  }
  // The new map takes the picture's name: a map of that name loses its hex names, so
  // the user says first whether it may be replaced.
  const std::string mapPath = b::Left(BitmapFilePath, b::Len(BitmapFilePath) - 3) + "map";
  if ((files::Exists(mapPath) || files::Exists(WithExtension(mapPath, "ndx")) ||
       files::Exists(WithExtension(mapPath, "str"))) &&
      ui::MsgBox(MessagePath(mapPath) +
                     " already exists.\rThe new map takes its name and its hex names are deleted. "
                     "Continue ?",
                 ui::vbYesNo + ui::vbDefaultButton2) != ui::vbYes)
    return;
  // Choosing the conversion makes clicks convert again after Replace Colour.
  ReplaceColourMode = 0;
  BitmapToMapMode = -1;
  int32_t width = 0, height = 0;
  // ReduceColours hands back the picture's size, which becomes the highest column and row.
  // CreateNewMap takes no arguments, so the size and the file names must be in the globals before
  // it is called.
  ReduceColours(width, height);
  MapMaxCol = static_cast<int16_t>(width);
  MapMaxRow = static_cast<int16_t>(height);
  // Cutting three characters keeps the dot, so "coast.bmp" becomes "coast.map"; this relies on a
  // three-letter extension.
  MapFileName = b::Left(BitmapFileName, b::Len(BitmapFileName) - 3) + "map";
  MapFilePath = mapPath;
  CreateNewMap();
  // Starts the marks afresh for the new map, so that the first click on each colour converts it as
  // a whole.
  ConvertedPixels.Redim(b::Dim(0, width), b::Dim(0, height));
}

namespace {

// The colour in which the picture shows a terrain: red, green and blue of its entry in
// the terrain table (black for a code the table lacks).
void TerrainPixel(int terrain, int& red, int& green, int& blue) {
  // The table keeps blue in row 0, green in row 1 and red in row 2. Black is set first, so an
  // early return still gives defined values.
  red = green = blue = 0;
  if (!TerrainColour.IsAllocated() || !TerrainColour.InBounds(2, terrain)) return;
  red = static_cast<uint8_t>(TerrainColour(2, terrain));
  green = static_cast<uint8_t>(TerrainColour(1, terrain));
  blue = static_cast<uint8_t>(TerrainColour(0, terrain));
}

}  // namespace

// Works in one of two ways, chosen by the clicked pixel's mark: an unconverted pixel converts
// every pixel of its colour, a converted one changes only its own hex. Pixel (x, y) belongs to hex
// (x + 1, y + 1), because column 0 and row 0 have no pixel.
void ConvertPictureClick(int cx, int cy) {
  // A click outside the converted picture (another picture loaded since) converts
  // nothing.
  if (!ImageHasPixel(cx, cy) || !ConvertedPixels.IsAllocated() || !ConvertedPixels.InBounds(cx, cy))
    return;
  // The colour is copied before the loop, because the loop repaints the clicked pixel too and
  // later pixels must still be compared with its old colour.
  const platform::gdi::Colour clicked = PixelColour(cx, cy);
  const int t = TerrainOfTile(SelectedTile);
  int tr = 0, tg = 0, tb = 0;
  TerrainPixel(t, tr, tg, tb);
  // Packed with red in the low byte, to compare with a pixel's colour: red 200, green 100, blue 50
  // gives 200 + 25600 + 3276800 = 3302600.
  const platform::gdi::Colour target = static_cast<platform::gdi::Colour>(tr) |
                                       static_cast<platform::gdi::Colour>(tg) << 8 |
                                       static_cast<platform::gdi::Colour>(tb) << 16;
  if (ConvertedPixels(cx, cy) == 0) {
    if (clicked != target) {
      // The marks run from 0 to the converted picture's width, so their upper bound equals its
      // pixel count. Taking the smaller value keeps the loop inside both arrays when a picture of
      // another size has been loaded since.
      const int width = std::min(ImageWidth(), ConvertedPixels.UBound(1));
      const int height = std::min(ImageHeight(), ConvertedPixels.UBound(2));
      for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
          if (PixelColour(x, y) != clicked || !OnMap(x + 1, y + 1)) continue;
          SetPixelColour(x, y, tr, tg, tb);
          HexLayers(x + 1, y + 1, 0) = static_cast<uint8_t>(TerrainOfTile(SelectedTile));
          // SelectedTile is read again after this call, so a tile chosen by it lands in this hex.
          // The painted colour stays that of t, which was taken before the loop.
          if (t > kTerrainPlain && t != kTerrainCity) randomtile();
          HexTile(x + 1, y + 1) = SelectedTile;
          ConvertedPixels(x, y) = 1;
        }
    }
  } else if (OnMap(cx + 1, cy + 1)) {
    // The hex keeps its tile and the pixel keeps its mark; only the terrain code and the pixel's
    // colour change.
    HexLayers(cx + 1, cy + 1, 0) = static_cast<uint8_t>(TerrainOfTile(SelectedTile));
    SetPixelColour(cx, cy, tr, tg, tb);
  }
  Form4& w = BitmapUtility();
  WriteImageBytes(w.Picture2.hDC());
  w.Picture2.Refresh();
  DrawStrategicMap();
  JumpMap().Show();
}

// Pads both numbers to the same width: column 7, row 12 with 3 digits gives "007012.bmp". The max
// with 0 stops a number longer than digits from turning into a huge unsigned count of zeros.
std::string SectorPieceName(int col, int row, int digits) {
  auto number = [digits](int n) {
    const std::string s = std::to_string(n);
    return std::string(static_cast<std::size_t>(std::max(0, digits - b::Len(s))), '0') + s;
  };
  return number(col) + number(row) + ".bmp";
}

// Numbers start at 0, so 100 columns end at 99 and need 2 digits, while 101 end at 100 and need 3.
// Without a common width, column 1, row 23 and column 12, row 3 would both be "123".
int SectorNameDigits(int cols, int rows) {
  const int highest = std::max(cols, rows) - 1;
  return std::max(2, b::Len(std::to_string(std::max(highest, 0))));
}

void Form4::SaveSectors_Click() {
  const platform::gdi::Surface& picture = Picture2.Image();
  const int w = picture.Width(), h = picture.Height();
  // Rounds up so that a partial piece at the edge counts: 650 pixels give 949 / 300 = 3 pieces,
  // 600 give 899 / 300 = 2.
  const int cols = (w + kSectorPixels - 1) / kSectorPixels;
  const int rows = (h + kSectorPixels - 1) / kSectorPixels;
  const int digits = SectorNameDigits(cols, rows);
  if (!files::FolderExists("\\newsectors")) files::MkDir("\\newsectors");
  Picture3.SetAutoSize(false);
  Picture3.SetAutoRedraw(true);
  Picture3.SetPicture(platform::gdi::Surface());
  Picture3.SetWidth(kSectorPixels);
  Picture3.SetHeight(kSectorPixels);
  int saved = 0;
  for (int x = 0; x < w; x += kSectorPixels)
    for (int y = 0; y < h; y += kSectorPixels) {
      // Beyond the picture's edge a piece stays black.
      Picture3.Cls();
      platform::gdi::BitBlt(Picture3.hDC(), 0, 0, kSectorPixels, kSectorPixels, picture, x, y,
                            platform::gdi::SRCCOPY);
      const std::string path =
          "\\newsectors\\" + SectorPieceName(x / kSectorPixels, y / kSectorPixels, digits);
      // The first piece that cannot be written ends the cut; pieces saved before it stay in the
      // folder and the caption is not changed.
      if (!SavePictureOrSay(Picture3.Image(), path)) return;
      ++saved;
    }
  SetCaption("Saved " + std::to_string(saved) + " sector pictures in " +
             MessagePath(ProgramPath("\\newsectors")));
}

}  // namespace mapeditor
