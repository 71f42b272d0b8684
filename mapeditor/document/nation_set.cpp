/*
 * Loads a set's nations from its text file, sorts them and paints their flags into strips. The
 * nation number is the common index: names, tile rows and strip cells count from 1, and slot 0
 * stays unused. LoadNationSet sorts after a successful read but does not touch the strips, so
 * LoadFlagBitmaps has to run afterwards for the flags to match the new nations.
 */
#include "mapeditor/document/nation_set.h"

#include "mapeditor/document/editor_state.h"
#include "platform/basic/numbers.h"
#include "platform/files/errors.h"
#include "platform/files/paths.h"
#include "platform/files/text_input.h"
#include "platform/gdi/blit.h"
#include "platform/ui/message_box.h"
#include "platform/ui/pictures.h"

namespace mapeditor {

namespace files = platform::files;

std::string NationsFilePath(const std::string& setName) {
  std::string path(1, '\\');
  path += files::SafeName(setName);
  path += "\\nations\\nations.txt";
  return path;
}

bool LoadNationSet() {
  if (NationSetName.empty()) NationSetName = "default";
  const std::string path = NationsFilePath(NationSetName);
  files::TextInput in;
  if (!in.Open(path)) {
    platform::ui::MsgBox(
        "The nations file " + MessagePath(path) + " was not found; the nations stay as they were.",
        platform::ui::vbExclamation);
    return false;
  }
  // The file is read into locals, and the globals are replaced only after the last nation has been
  // read, so a file that breaks off midway changes no nation.
  int count = 0;
  basic::Array<std::string> names;
  basic::Array<int16_t> rows;
  try {
    const std::string first = in.ReadItem();
    namespace b = platform::basic;
    // Text that does not start with a number becomes -1 and is refused below; a fraction is
    // rounded, halves to the even number, so 2.5 gives 2.
    const double value = b::StartsWithNumber(first) ? b::RoundHalfEven(b::Val(first)) : -1;
    count = value < 0 || value > kMaxNations ? -1 : static_cast<int>(value);
    if (count < 0) {
      platform::ui::MsgBox("The nations file " + MessagePath(path) +
                               " does not begin with a number of nations from 0 to 255 (" + first +
                               "). The nations stay as they were.",
                           platform::ui::vbExclamation);
      return false;
    }
    names.Redim(basic::Dim(0, count));
    rows.Redim(basic::Dim(0, count));
    for (int i = 1; i <= count; ++i) {
      names(i) = in.ReadItem();
      // The file counts tile rows from 1, the array from 0.
      rows(i) = static_cast<int16_t>(in.ReadInt() - 1);
    }
  } catch (const files::FileFormatError& e) {
    platform::ui::MsgBox("The nations file " + MessagePath(path) + " is damaged (" + e.what() +
                             "); the nations stay as they were.",
                         platform::ui::vbExclamation);
    return false;
  }
  NationCount = static_cast<int16_t>(count);
  NationName = std::move(names);
  NationTileRow = std::move(rows);
  SortNations();
  return true;
}

void SortNations() {
  NationSortOrder.Redim(basic::Dim(0, NationCount));
  if (NationCount < 1) return;
  basic::Array<int16_t> avail(basic::Dim(1, NationCount));
  for (int i = 1; i <= NationCount; ++i) avail(i) = static_cast<int16_t>(i);
  for (int k = 1; k <= NationCount; ++k) {
    std::string best;
    int candidate = 0;
    for (int j = 1; j <= NationCount; ++j) {
      if (avail(j) <= 0) continue;
      // The strict comparison keeps the earlier of two equal names. Peru, Chad, Mali in the file
      // give the order 2, 3, 1.
      if (best.empty() || NationName(j) < best) {
        candidate = j;
        best = NationName(j);
      }
    }
    // Only empty names remain: the first of them comes next.
    if (candidate == 0)
      for (int j = 1; j <= NationCount && candidate == 0; ++j)
        if (avail(j) > 0) candidate = j;
    NationSortOrder(k) = static_cast<int16_t>(candidate);
    // Zero marks the nation as placed, so later passes skip it.
    avail(candidate) = 0;
  }
}

namespace {

void BuildStrip(gdi::Surface& strip, int w, int h, const char* ending, const char* blank) {
  // One cell more than there are nations, so nation i sits at w * i: with w = 21, nation 3 starts
  // at pixel 63.
  strip.Resize((NationCount + 1) * w, h);
  for (int i = 1; i <= NationCount; ++i) {
    std::string path = "\\flags\\" + files::SafeName(NationName(i)) + ending;
    if (!files::Exists(path)) path = std::string("\\flags\\") + blank;
    const gdi::Surface flag = platform::ui::LoadPictureFile(path);
    platform::gdi::BitBlt(strip, w * i, 0, w, h, flag, 0, 0, platform::gdi::SRCCOPY);
  }
}

}  // namespace

void LoadFlagBitmaps() {
  BuildStrip(FlagStripDC, 21, 14, ".bmp", "blank.bmp");
  BuildStrip(FlagStrip2DC, 20, 13, "02.bmp", "blank02.bmp");
  BuildStrip(SmallFlagStripDC, 9, 9, "03.bmp", "blank03.bmp");
}

}  // namespace mapeditor
