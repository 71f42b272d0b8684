/*
 * Paints the terrain sheet once and writes it with six recoloured versions as bitmaps under the
 * install folder.
 */
#include "sample/art/art_files.h"
#include "sample/art/art_parts.h"
#include "sample/art/seasonal_sheets.h"
#include "sample/art/tile_sheet.h"

namespace sample::art {

void WriteTileSheets(const std::filesystem::path& installFolder) {
  const Surface lit = PaintTileSheet();
  // Winter and mud are kept because each is written twice, as it is and darkened; the red sheet
  // comes from the dry one alone.
  const Surface winter = WinterSheet(lit);
  const Surface mud = MudSheet(lit);
  WriteBmp(ArtPath(installFolder, "bmp/mapl.bmp"), lit);
  WriteBmp(ArtPath(installFolder, "bmp/mapd.bmp"), DarkenSheet(lit));
  WriteBmp(ArtPath(installFolder, "bmp/mapr.bmp"), RedSheet(lit));
  WriteBmp(ArtPath(installFolder, "bmp/mapwl.bmp"), winter);
  WriteBmp(ArtPath(installFolder, "bmp/mapwd.bmp"), DarkenSheet(winter));
  WriteBmp(ArtPath(installFolder, "bmp/mapml.bmp"), mud);
  WriteBmp(ArtPath(installFolder, "bmp/mapmd.bmp"), DarkenSheet(mud));
}

}  // namespace sample::art
