// Loading the game's pictures into memory drawing contexts: the first-start set, the
// seasonal tile sheets and the per-scenario counter sheet.

#include "game/view/bitmap_resources.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "game/commands/question_window.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "platform/files/binary_file.h"
#include "platform/files/paths.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/picture_io.h"

namespace game {

namespace gdi = platform::gdi;
namespace files = platform::files;

// Fills the shared drawing contexts from bitmap files and supplies the small copy routines that
// put them on a surface. LoadGameBitmaps does the full first pass; LoadMapTileBitmaps later
// refreshes the tile sheets and LoadEquipmentIcons the counter sheet, whose folder depends on
// DataSetFolder. UnitIconsPerRow is worked out together with the counter sheet, and
// DrawSheetCounter needs both to find a cell. The contexts are shared handles, so a copy held
// elsewhere keeps its picture alive after a reset here.
std::array<DC, 3> FogTileSheets;
std::array<DC, 3> LitTileSheets;
DC OverlayTileSheetDC;
DC HexMaskDC;
DC HexPlusDC;
DC HexMinusDC;
DC UnitIconsDC;
DC UnitIconsMaskDC;
DC FactorsDC;
DC FlagStripDC;
DC FlagStrip2DC;
DC SmallFlagStripDC;
DC ExplosionDC;
DC ExplosionMaskDC;
DC RailDC;
DC RailMaskDC;
DC X101DC;
DC X101MaskDC;
DC X104DC;
DC X104MaskDC;
DC RainDC;
DC RainMaskDC;
DC SnowDC;
DC SnowMaskDC;
DC CloudDC;
DC CloudMaskDC;
DC MedalsDC;
DC ButtonsDC;
DC HelpButtonDC;
DC OkButtonDC;
DC CancelButtonDC;

int16_t UnitIconsPerRow = 0;

namespace {

constexpr const char* kFogSuffix[3] = {"d.bmp", "md.bmp", "wd.bmp"};
constexpr const char* kLitSuffix[3] = {"l.bmp", "ml.bmp", "wl.bmp"};
const std::string kSheetPrefix = "\\bmp\\map";

// The file of a seasonal sheet. A missing muddy or frozen sheet falls back to the dry
// sheet of the same sight, so the map still shows its terrain; a missing dry sheet
// leaves the sheet empty.
std::string SeasonalSheetPath(int k, bool lit) {
  // For k = 1 and lit the name is \bmp\mapml.bmp; when that file is missing, \bmp\mapl.bmp is used
  // instead. For k = 0 the path is returned unchecked, as there is no further sheet to fall back
  // to.
  const std::string path = kSheetPrefix + (lit ? kLitSuffix[k] : kFogSuffix[k]);
  if (files::Exists(path) || k == 0) return path;
  return kSheetPrefix + (lit ? kLitSuffix[0] : kFogSuffix[0]);
}

// Loads a file into an existing context (keeping the handle), or a new one.
void LoadInto(DC& dc, const std::string& path) {
  if (!dc) dc = std::make_shared<gdi::Surface>();
  // The surface behind the handle gets new content while the handle itself stays, so code that
  // kept a copy of the DC sees the reloaded picture too.
  gdi::Surface loaded;
  gdi::LoadPicture(files::Resolve(path), loaded);
  *dc = std::move(loaded);
}

// A picture sheet that is read again only when its file changed: the counter sheets
// are large and every scenario start and saved-game load asks for them again.
struct CachedSheet {
  // Path, size and write time together identify the file version that picture was read from; they
  // are updated in one go with it.
  std::filesystem::path file;
  uintmax_t size = 0;
  std::filesystem::file_time_type written{};
  DC picture;
};

DC LoadSheetUnlessUnchanged(CachedSheet& cache, const std::string& path) {
  const std::filesystem::path file = files::Resolve(path);
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(file, ec);
  // The write time is asked for only after the size succeeded: a successful second call would
  // clear ec and hide the first error.
  const auto written = ec ? std::filesystem::file_time_type{} : std::filesystem::last_write_time(file, ec);
  if (ec) {
    // With no readable file state there is nothing to compare against later, so the cache is
    // emptied and the next call that can read the state loads the sheet afresh.
    cache = CachedSheet{};
    return LoadBitmapDC(path);
  }
  // The path is compared as well, so switching to another data set reloads even if size and time
  // happen to agree.
  if (!cache.picture || cache.file != file || cache.size != size || cache.written != written) {
    cache.picture = LoadBitmapDC(path);
    cache.file = file;
    cache.size = size;
    cache.written = written;
  }
  return cache.picture;
}

}  // namespace

// Where the mask is black the AND clears the ground and the OR puts the picture in; where it is
// white the ground stays, provided the picture is black there. A ground byte C0 with mask 00 and
// picture 35 becomes 35; with mask FF and picture 00 it remains C0. A missing mask or picture
// skips its own step.
void DrawMasked(gdi::Surface& dst, int x, int y, int w, int h, const DC& picture, const DC& mask,
                int sx, int sy) {
  if (mask) gdi::BitBlt(dst, x, y, w, h, *mask, sx, sy, gdi::SRCAND);
  if (picture) gdi::BitBlt(dst, x, y, w, h, *picture, sx, sy, gdi::SRCPAINT);
}

void DrawSheetCounter(gdi::Surface& dst, int x, int y, int n) {
  if (!UnitIconsDC || UnitIconsPerRow <= 0 || n < 0) return;
  // Cells are numbered row by row from 0: with 10 cells a row, n = 23 is column 3 of row 2.
  const int sx = (n % UnitIconsPerRow) * UnitIconWidth, sy = (n / UnitIconsPerRow) * UnitIconHeight;
  if (UnitIconsMaskDC)
    DrawMasked(dst, x, y, UnitIconWidth, UnitIconHeight, UnitIconsDC, UnitIconsMaskDC, sx, sy);
  else
    gdi::BitBlt(dst, x, y, UnitIconWidth, UnitIconHeight, *UnitIconsDC, sx, sy, gdi::SRCCOPY);
}

void PaintGround(gdi::Surface& dst, const gdi::Surface& picture, gdi::Colour back, int x, int y,
                 int w, int h) {
  gdi::FillRect(dst, x, y, w, h, back);
  // Source and destination share the same x and y because the background is anchored at the
  // surface's origin. The fill comes first so that parts the picture does not reach keep the back
  // colour.
  if (!picture.Empty()) gdi::BitBlt(dst, x, y, w, h, picture, x, y, gdi::SRCCOPY);
}

void LoadGameBitmaps() {
  for (int k = 0; k < 3; ++k) {
    FogTileSheets[k] = LoadBitmapDC(SeasonalSheetPath(k, false));
    LitTileSheets[k] = LoadBitmapDC(SeasonalSheetPath(k, true));
  }
  OverlayTileSheetDC = LoadBitmapDC(kSheetPrefix + "r.bmp");
  ButtonsDC = LoadBitmapDC("\\graphics\\buttons.bmp");
  CancelButtonDC = LoadBitmapDC("\\graphics\\cancel.bmp");
  FactorsDC = LoadBitmapDC("\\bmp\\factors.bmp");
  LoadEquipmentIcons();
  ExplosionDC = LoadBitmapDC("\\bmp\\fx2.bmp");
  ExplosionMaskDC = LoadBitmapDC("\\bmp\\fx2m.bmp");
  RailDC = LoadBitmapDC("\\bmp\\rr.bmp");
  RailMaskDC = LoadBitmapDC("\\bmp\\rrm.bmp");
  HexMaskDC = LoadBitmapDC("\\bmp\\blackhex.bmp");
  HexPlusDC = LoadBitmapDC("\\bmp\\hexp.bmp");
  HexMinusDC = LoadBitmapDC("\\bmp\\hexm.bmp");
  MedalsDC = LoadBitmapDC("\\bmp\\medals.bmp");
  OkButtonDC = LoadBitmapDC("\\graphics\\ok.bmp");
  X101DC = LoadBitmapDC("\\bmp\\x101.bmp");
  X101MaskDC = LoadBitmapDC("\\bmp\\x101m.bmp");
  X104DC = LoadBitmapDC("\\bmp\\x104.bmp");
  X104MaskDC = LoadBitmapDC("\\bmp\\x104m.bmp");
  RainDC = LoadBitmapDC("\\bmp\\rain.bmp");
  RainMaskDC = LoadBitmapDC("\\bmp\\rainm.bmp");
  SnowDC = LoadBitmapDC("\\bmp\\snow.bmp");
  SnowMaskDC = LoadBitmapDC("\\bmp\\snowm.bmp");
  CloudDC = LoadBitmapDC("\\bmp\\cloud.bmp");
  CloudMaskDC = LoadBitmapDC("\\bmp\\cloudm.bmp");
  HelpButtonDC = LoadBitmapDC("\\graphics\\help.bmp");
}

void LoadMapTileBitmaps() {
  for (int k = 0; k < 3; ++k) {
    LoadInto(FogTileSheets[k], SeasonalSheetPath(k, false));
    LoadInto(LitTileSheets[k], SeasonalSheetPath(k, true));
  }
  LoadInto(OverlayTileSheetDC, kSheetPrefix + "r.bmp");
}

void LoadEquipmentIcons() {
  // The default is written to the global itself, so later readers of DataSetFolder see it too.
  if (DataSetFolder.empty()) DataSetFolder = "default";
  UnitIconsDC.reset();
  UnitIconsMaskDC.reset();
  const std::string folder = "\\" + files::SafeName(DataSetFolder) + "\\equipment\\";
  const std::string icons = folder + "icons.bmp";
  FileMustExist(icons);
  // The caches outlive the resets above, so an unchanged sheet is handed back without being read
  // again.
  static CachedSheet iconsCache, maskCache;
  UnitIconsDC = LoadSheetUnlessUnchanged(iconsCache, icons);
  // Integer division drops a partial cell at the right edge.
  UnitIconsPerRow = static_cast<int16_t>(UnitIconWidth > 0 ? UnitIconsDC->Width() / UnitIconWidth : 0);
  const std::string mask = folder + "iconsm.bmp";
  FileMustExist(mask);
  UnitIconsMaskDC = LoadSheetUnlessUnchanged(maskCache, mask);
}

void ReadBitmapSize(const std::string& path) {
  // Only the height is used. The file is opened for reading only, so a missing sheet
  // is not created as an empty file; it reads as height 0.
  int32_t height = 0;
  files::BinaryFile f;
  if (f.OpenReadOnly(path)) {
    // In a Windows bitmap the 32-bit height lies at byte offset 22, which is position 23 when
    // counting from 1.
    height = f.GetInt32(23);
    f.Close();
  }
  DialogMode = static_cast<int16_t>(TileHeight > 0 ? height / TileHeight : 0);
}

void DeleteGameBitmaps() {
  for (auto& dc : FogTileSheets) dc.reset();
  for (auto& dc : LitTileSheets) dc.reset();
  for (DC* dc : {&OverlayTileSheetDC, &ButtonsDC, &OkButtonDC, &CancelButtonDC, &FactorsDC,
                 &FlagStripDC, &FlagStrip2DC, &SmallFlagStripDC, &UnitIconsDC, &UnitIconsMaskDC,
                 &ExplosionDC, &ExplosionMaskDC, &RailDC, &RailMaskDC, &HexMaskDC, &HexPlusDC,
                 &HexMinusDC, &MedalsDC, &X101DC, &X101MaskDC, &X104DC, &X104MaskDC, &RainDC,
                 &RainMaskDC, &SnowDC, &SnowMaskDC, &CloudDC, &CloudMaskDC, &HelpButtonDC,
                 &MapBufferDC, &OverlayBufferDC})
    dc->reset();
  // DrawTargetDC can share a surface with one of the map buffers, as RainView sets it, and would
  // keep that surface alive if it were left.
  DrawTargetDC.reset();
}

}  // namespace game
