// "Create Seasonal Versions" of the Bitmap Utility, and the same sheets made from the
// background map picture.

#include <string>

#include "mapeditor/bitmaps/image_bytes.h"
#include "mapeditor/bitmaps/seasonal_sheets.h"
#include "mapeditor/document/editor_state.h"
#include "mapeditor/windows/bitmap_utility.h"
#include "mapeditor/windows/main_window.h"
#include "platform/basic/strings.h"
#include "platform/files/paths.h"
#include "platform/ui/message_box.h"
#include "platform/ui/pictures.h"

namespace mapeditor {

namespace b = platform::basic;
namespace files = platform::files;

// Empty means there is no background picture, and BuildMapImageVariants then does nothing.
std::string BackgroundPicturePath;

void Form4::CreateSeasonalMaps_Click() {
  if (!BitmapLoadedOrSay()) return;
  const std::string base = SeasonalBase(BitmapFilePath);
  std::string existing;
  // The names of existing sheets are gathered first, so that one question covers them together
  // instead of one per file.
  for (const SeasonalSheet& sheet : kSeasonalSheets)
    if (files::Exists(base + sheet.suffix))
      existing += "\r" + files::FileNamePart(base + sheet.suffix);
  // The question is asked only if something would be overwritten. An answer other than Yes leaves
  // before a picture, file or pointer has been touched.
  if (!existing.empty() &&
      ui::MsgBox("These seasonal sheets already exist:" + existing + "\rReplace them ?",
                 ui::vbYesNo + ui::vbQuestion) != ui::vbYes)
    return;

  Form1& main = MainWindow();
  SetMousePointer(ui::vbHourglass);
  main.Picture1.SetMousePointer(ui::vbHourglass);
  BuildShadeTables();
  Picture3.SetAutoSize(true);
  for (const SeasonalSheet& sheet : kSeasonalSheets) {
    const std::string path = base + sheet.suffix;
    SetCaption("Creating " + MessagePath(path));
    // A sheet without a source name starts afresh from the working picture. One with a source name
    // goes on from what the preceding sheet left in Picture3, so the order of kSeasonalSheets
    // matters and a chain must stay together.
    if (*sheet.from == '\0') Picture3.SetPicture(Picture2.Image());
    ReadImageBytes(Picture3.Image());
    // The rule gets a view of the shared array's own bytes and changes them in place;
    // WriteImageBytes then carries the result into Picture3.
    ApplySeasonalRule(sheet.rule, {ImageBytes.data(), ImageBytes.Count()});
    WriteImageBytes(Picture3.hDC());
    // A failed save leaves the loop rather than the method, so the pointers and the caption are
    // still put back.
    if (!SavePictureOrSay(Picture3.Image(), path)) break;
  }
  SetMousePointer(ui::vbArrow);
  main.Picture1.SetMousePointer(ui::vbArrow);
  SetCaption("Bitmap Utilities");
}

void BuildMapImageVariants() {
  if (BackgroundPicturePath.empty()) return;
  // Cuts the last four characters, so the path must end in a dot and a three-letter extension:
  // "map.bmp" gives "map", to which the sheet's suffix is added.
  const std::string base = b::Left(BackgroundPicturePath, b::Len(BackgroundPicturePath) - 4);
  Form1& main = MainWindow();
  main.Label3.SetVisible(true);
  // Matched to kSeasonalSheets by position, so a change to the number or order of the sheets needs
  // the same change here.
  const char* progress[] = {"Creating Unhighlighted map", "Creating red hex map",
                            "Creating Winter map",        "Creating Unhighlighted Winter map",
                            "Creating Mud map",           "Creating Unhighlighted Mud map"};
  // Declared outside the loop because a sheet with a source name builds on the pixels of the sheet
  // before it.
  platform::gdi::Surface work;
  bool tablesBuilt = false;
  for (std::size_t i = 0; i < kSeasonalSheets.size(); ++i) {
    const SeasonalSheet& sheet = kSeasonalSheets[i];
    main.Label3.SetCaption(progress[i]);
    if (*sheet.from == '\0') {
      work = ui::LoadPictureFile(BackgroundPicturePath);
      // An unreadable picture ends the run; sheets saved before this point stay on disk.
      if (work.Empty()) {
        ui::MsgBox(MessagePath(BackgroundPicturePath) + " could not be read as a picture.", ui::vbExclamation);
        return;
      }
    }
    ReadImageBytes(work);
    // The tables are built once, and not until a picture has been read, so an unreadable file
    // costs no table building.
    if (!tablesBuilt) BuildShadeTables();
    tablesBuilt = true;
    ApplySeasonalRule(sheet.rule, {ImageBytes.data(), ImageBytes.Count()});
    WriteImageBytes(work);
    if (!SavePictureOrSay(work, base + sheet.suffix)) return;
  }
}

}  // namespace mapeditor
