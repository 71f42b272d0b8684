// The map editor's picture windows on the Qt back end (offscreen): the Bitmap Utility
// with the sample tile sheet and its reduction value frame, the Replace Colour dialog
// and the Map to Bitmap window, each grabbed into a picture that is not blank.

#include <gtest/gtest.h>

#include <QDir>

#include "mapeditor/bitmaps/image_bytes.h"
#include "mapeditor/tests/smoke_session.h"
#include "mapeditor/windows/bitmap_utility.h"
#include "mapeditor/windows/main_window.h"
#include "mapeditor/windows/map_section.h"
#include "mapeditor/windows/replace_colour.h"
#include "mapeditor/windows/tests/editor_fixture.h"
#include "platform/qt/offscreen_session.h"
#include "platform/ui/pictures.h"

namespace mapeditor {
namespace {

void Save(const QImage& image, const char* name) {
  QDir().mkpath(TRZ_TEST_TMP);
  image.save(QString::fromLatin1(TRZ_TEST_TMP "/") + QString::fromLatin1(name));
}

TEST(BitmapWindowsSmoke, ShowsTheBitmapUtilityAndItsDialogs) {
  const auto root = testing::MakeEditorInstallation();
  testing::SmokeSession session;
  Form1& main = MainWindow();
  main.Show();
  session.ProcessEvents();
  main.LoadBitmap_Click();
  Form4& utility = BitmapUtility();
  // The picture a Load Bitmap of the sample's tile sheet gives.
  SetBitmapUtilityPicture("mapl.bmp", "mapl.bmp");
  BitmapFilePath = (root / "bmp" / "mapl.bmp").string();
  utility.Picture2.SetVisible(true);
  utility.Picture2.SetPicture(platform::ui::LoadPictureFile(BitmapFilePath));
  utility.LoadImageData();
  utility.HScroll1.SetMax(utility.Picture2.Width() - utility.Picture1.Width());
  utility.VScroll1.SetMax(utility.Picture2.Height() - utility.Picture1.Height());
  utility.VScroll1.SetValue(100);
  session.ProcessEvents(200);
  const QImage picture = session.Grab(utility);
  Save(picture, "trzatlas_bitmap_utility.png");
  EXPECT_GE(platform::qt::DistinctColours(picture), 50);
  utility.ChangeCRV_Click();
  session.ProcessEvents(100);
  Save(session.Grab(utility), "trzatlas_bitmap_utility_reduction.png");

  Form15& replace = ReplaceColourWindow();
  replace.Show();
  replace.Text1(0).SetText("200");
  replace.Text1(1).SetText("120");
  replace.Text1(2).SetText("40");
  session.ProcessEvents(100);
  const QImage dialog = session.Grab(replace);
  Save(dialog, "trzatlas_replace_colour.png");
  EXPECT_GE(platform::qt::DistinctColours(dialog), 3);
  replace.Unload();

  Form9& section = MapSectionWindow();
  section.Show();
  session.ProcessEvents(100);
  const QImage sizes = session.Grab(section);
  Save(sizes, "trzatlas_map_to_bitmap.png");
  EXPECT_GE(platform::qt::DistinctColours(sizes), 3);
  section.Unload();
  utility.Unload();
  main.Unload();
}

}  // namespace
}  // namespace mapeditor
