#pragma once
// The map editor started on a copy of the sample installation, with small pictures made
// in the test and the helpers that load them into the Bitmap Utility as a user does.

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "mapeditor/bitmaps/image_bytes.h"
#include "mapeditor/windows/bitmap_to_map.h"
#include "mapeditor/windows/bitmap_utility.h"
#include "mapeditor/windows/replace_colour.h"
#include "mapeditor/windows/tests/editor_test.h"
#include "platform/gdi/picture_io.h"

namespace mapeditor::testing {

namespace gdi = platform::gdi;

// A pixel as the tests write it.
struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const Rgb& c) {
  return o << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}
inline uint32_t Word(Rgb c) {
  return static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 |
         static_cast<uint32_t>(c.b);
}
inline Rgb At(const gdi::Surface& s, int x, int y) {
  const uint32_t p = s.Row(y)[x];
  return {static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF),
          static_cast<int>(p & 0xFF)};
}
// A picture of the given rows of pixels.
inline gdi::Surface Picture(std::initializer_list<std::vector<Rgb>> rows) {
  gdi::Surface s(static_cast<int>(rows.begin()->size()), static_cast<int>(rows.size()));
  int y = 0;
  for (const auto& row : rows) {
    for (int x = 0; x < static_cast<int>(row.size()); ++x) s.Row(y)[x] = Word(row[x]);
    ++y;
  }
  return s;
}
inline gdi::Surface Filled(int w, int h, Rgb c) {
  gdi::Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.Row(y)[x] = Word(c);
  return s;
}
inline gdi::Surface ReadPicture(const fs::path& file) {
  gdi::Surface s;
  EXPECT_TRUE(gdi::LoadPicture(file, s)) << file;
  return s;
}
// The colour bytes of two pictures are equal (the fourth byte aside).
inline bool SameColours(const gdi::Surface& a, const gdi::Surface& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if ((a.Row(y)[x] & 0xFFFFFF) != (b.Row(y)[x] & 0xFFFFFF)) return false;
  return true;
}

class BitmapTest : public EditorTest {
 protected:
  void SetUp() override {
    // The picture tools' program-wide state as a fresh start of the editor has it.
    ImageBytes.Erase();
    ConvertedPixels.Erase();
    NewColour.Erase();
    ReplaceColourMode = 0;
    BitmapFileName.clear();
    BitmapFilePath.clear();
    EditorTest::SetUp();
    pictures = root / "pictures";
    fs::create_directories(pictures);
    s->ClickMenu(main().LoadBitmap);
    // The File Open window, whenever it is shown modally, chooses what Load asks for.
    s->OnModal<LoadSave>([this](LoadSave& d) {
      if (!chooseName) {
        s->Click(d.Command3);
        return;
      }
      d.Dir1.SetPath(chooseFolder);
      d.Text1.SetText(*chooseName);
      s->Click(d.Command1);
    });
  }
  void TearDown() override {
    BitmapUtility().Unload();
    ReplaceColourWindow().Unload();
    EditorTest::TearDown();
  }
  Form4& utility() { return BitmapUtility(); }

  // Writes a picture file (24 bits per pixel) into the test's picture folder.
  fs::path Write(const std::string& name, const gdi::Surface& picture, int bits = 24) {
    const fs::path file = pictures / name;
    EXPECT_TRUE(gdi::SaveBmp(picture, file, bits));
    return file;
  }
  // File, Load Bitmap, choosing `name` in `folder` (the picture folder by default).
  void Load(const std::string& name, const fs::path& folder = {}) {
    chooseFolder = (folder.empty() ? pictures : folder).string();
    chooseName = name;
    s->ClickMenu(utility().LoadBitmap);
  }
  // File, Load Bitmap, cancelled.
  void CancelLoad() {
    chooseName.reset();
    s->ClickMenu(utility().LoadBitmap);
  }
  // A press of the left button on pixel (x, y) of the working picture.
  void ClickPixel(int x, int y) {
    s->MouseDown(utility().Picture2, 1, 0, static_cast<float>(x), static_cast<float>(y));
    s->MouseUp(utility().Picture2, 1, 0, static_cast<float>(x), static_cast<float>(y));
  }
  std::vector<std::string> Messages() const { return s->MessageTexts(); }

  fs::path pictures;
  std::string chooseFolder;
  std::optional<std::string> chooseName;
};

}  // namespace mapeditor::testing
