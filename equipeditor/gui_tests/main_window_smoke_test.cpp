// GUI smoke test: the editor's main window under the Qt back end on the offscreen
// platform, with an equipment set open, shows the record's boxes and its icon.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QListView>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "equipeditor/editor_commands.h"
#include "equipeditor/class_filter_window.h"
#include "equipeditor/equipment_state.h"
#include "equipeditor/file_open_window.h"
#include "equipeditor/icon_sheet_window.h"
#include "equipeditor/main_window.h"
#include "equipeditor/unit_list_window.h"
#include "platform/files/install_folder.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/picture_io.h"
#include "platform/qt/offscreen_session.h"
#include "platform/ui/program.h"
#include "platform/files/tests/process_scratch.h"

namespace equipeditor {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string Record(std::initializer_list<std::pair<int, int>> fields) {
  std::string out(92, '\0');
  for (auto [k, v] : fields) {
    out[2 * k] = static_cast<char>(v & 0xFF);
    out[2 * k + 1] = static_cast<char>((v >> 8) & 0xFF);
  }
  return out;
}

TEST(MainWindowOnScreen, ShowsTheOpenRecordWithItsIcon) {
  const fs::path root = trz_testing::ProcessScratchRoot() / "gui_smoke";
  fs::remove_all(root);
  const fs::path set = root / "default";
  Write(root / "data" / "classnames.txt", "Infantry\r\nTanks\r\n");
  Write(root / "data" / "movemode.txt", "modes,2\r\n0,Foot,0\r\n1,Tracked,1\r\n");
  Write(root / "trzarmory.txt", "name\r\n");
  Write(set / "nations" / "nations.txt", "2\r\nGermany,1\r\nItaly,2\r\n");
  Write(set / "equipment" / "trzeqp.eqp",
        Record({{1, 1}, {2, 7}, {16, 1}, {17, 6}, {18, 30}, {23, 1}, {28, 1940}, {44, 1}, {45, 1}}));
  Write(set / "equipment" / "trzeqp.txt", "Panzer III          ");
  platform::gdi::Surface sheet(960, 50);
  platform::gdi::FillRect(sheet, 60, 0, 60, 50, 0x0000FF);  // icon 1: red
  platform::gdi::SaveBmp(sheet, set / "equipment" / "icons.bmp");
  platform::files::SetInstallFolder(root);

  platform::qt::OffscreenSession session;
  Form1& w = MainWindow();
  w.Show();
  ASSERT_TRUE(OpenEquipmentSet((set / "equipment").string(), "trzeqp.eqp"));
  session.ProcessEvents(200);
  EXPECT_EQ(w.Text1(0).Text(), "Panzer III          ");
  EXPECT_EQ(w.Text1(2).Text(), " 7");

  const QImage picture = session.Grab(w);
  picture.save(QString::fromStdString((root / "trzarmory.png").string()));
  EXPECT_GT(platform::qt::DistinctColours(picture), 8);
  // The icon's red shows where Picture1 stands.
  const auto icon = w.Picture1.FormPixels();
  int red = 0;
  for (int y = icon.top; y < icon.top + icon.height; ++y)
    for (int x = icon.left; x < icon.left + icon.width; ++x)
      if (picture.pixelColor(x, y + (picture.height() - w.ScaleHeight() / 15)) == QColor(255, 0, 0))
        ++red;
  EXPECT_GT(red, 1000);
  w.Unload();
}

// The program's own start on a copy of the sample installation's default set: the main
// window comes up with the set's first record and its icon.
TEST(MainWindowOnScreen, StartsOnTheSampleSet) {
  const fs::path install = TRZ_INSTALL_DIR;
  if (!fs::exists(install / "default" / "equipment" / "trzeqp.eqp"))
    GTEST_SKIP() << "the sample installation has not been generated";
  const fs::path root = trz_testing::ProcessScratchRoot() / "gui_sample";
  fs::remove_all(root);
  fs::create_directories(root);
  for (const char* part : {"data", "default", "bmp"})
    if (fs::exists(install / part)) fs::copy(install / part, root / part, fs::copy_options::recursive);
  if (fs::exists(install / "trzarmory.txt")) fs::copy(install / "trzarmory.txt", root / "trzarmory.txt");
  platform::files::SetInstallFolder(root);

  platform::qt::OffscreenSession session;
  StartEditor();
  session.ProcessEvents(200);
  Form1& w = MainWindow();
  EXPECT_FALSE(EqpFile.empty());
  EXPECT_GT(LastRec, 0);
  EXPECT_NE(w.Text1(0).Text(), std::string(20, ' '));
  const QImage picture = session.Grab(w);
  picture.save(QString::fromStdString((root / "trzarmory.png").string()));
  EXPECT_GT(platform::qt::DistinctColours(picture), 8);
  // The icon box holds more than its black background.
  const platform::gdi::Surface& icon = w.Picture1.Image();
  int lit = 0;
  for (int y = 0; y < icon.Height(); ++y)
    for (int x = 0; x < icon.Width(); ++x)
      if ((icon.Row(y)[x] & 0xFFFFFF) != 0) ++lit;
  EXPECT_GT(lit, 100);

  // The icon sheet beside it, the File Open window and the unit list.
  const QImage sheet = session.Grab(IconSheetWindow());
  sheet.save(QString::fromStdString((root / "icon_sheet.png").string()));
  EXPECT_GT(platform::qt::DistinctColours(sheet), 8);
  w.OpenFile_Click();
  w.mListUnits_Click();
  session.ProcessEvents(200);
  session.Grab(FileOpenWindow()).save(QString::fromStdString((root / "file_open.png").string()));
  const QImage units = session.Grab(UnitListWindow());
  units.save(QString::fromStdString((root / "unit_list.png").string()));
  EXPECT_GT(platform::qt::DistinctColours(units), 2);
  w.Unload();
}

// Closing the main window after some work ends the program at once, whatever windows
// the session left open.
TEST(MainWindowOnScreen, ClosingTheMainWindowEndsTheProgramAtOnce) {
  const fs::path root = trz_testing::ProcessScratchRoot() / "gui_close";
  fs::remove_all(root);
  const fs::path set = root / "default";
  Write(root / "data" / "classnames.txt", "Infantry\r\nTanks\r\n");
  Write(root / "data" / "movemode.txt", "modes,2\r\n0,Foot,0\r\n1,Tracked,1\r\n");
  Write(root / "trzarmory.txt", "name\r\n");
  Write(set / "nations" / "nations.txt", "2\r\nGermany,1\r\nItaly,2\r\n");
  Write(set / "equipment" / "trzeqp.eqp",
        Record({{1, 1}, {2, 7}, {16, 0}, {44, 1}, {45, 1}}) + Record({{1, 0}, {16, 0}}));
  Write(set / "equipment" / "trzeqp.txt", "Panzer III          Rifles              ");
  platform::gdi::SaveBmp(platform::gdi::Surface(960, 50), set / "equipment" / "icons.bmp");
  platform::files::SetInstallFolder(root);

  platform::qt::OffscreenSession session;
  QElapsedTimer sinceClose;
  bool closed = false;
  // The timers below belong to this case: the program may end before they fire, and
  // a timer left pending would run in a later case with this case's locals gone.
  QObject timers;
  const int code = platform::ui::RunProgram([&] {
    StartEditor();
    Form1& w = MainWindow();
    QTimer::singleShot(50, &timers, [&] {
      w.mListUnits_Click();
      w.OpenFile_Click();
      QWidget* main = session.Backend().WindowOf(w);
      QTest::keyClick(session.Backend().CanvasOf(w), Qt::Key_F2);
      QTest::keyClick(session.Backend().CanvasOf(w), Qt::Key_F1);
      // The class filter, modal, closed by its close box.
      QTimer::singleShot(100, &timers, [&] {
        if (QWidget* filter = session.Backend().WindowOf(ClassFilterWindow())) filter->close();
      });
      session.Backend().Deliver([&] { w.Command6_Click(); });
      // A pick on the icon sheet.
      w.Command8_Click();
      sinceClose.start();
      closed = true;
      main->close();
    });
    QTimer::singleShot(8000, &timers, [&] { session.Backend().Deliver([] { platform::ui::End(9); }); });
  });
  EXPECT_TRUE(closed);
  EXPECT_EQ(code, 0);
  EXPECT_LT(sinceClose.elapsed(), 1000);
}

// Keys typed by a person reach the editor's handlers once: F2 and F1 step one record,
// Enter in the unit list's Find box lands on the first match, and a record chosen by
// number shows in the unit list even below its visible rows.
TEST(MainWindowOnScreen, KeysStepOneRecordAndFindLandsOnTheFirstMatch) {
  const fs::path root = trz_testing::ProcessScratchRoot() / "gui_keys";
  fs::remove_all(root);
  const fs::path set = root / "default";
  Write(root / "data" / "classnames.txt", "Infantry\r\nTanks\r\n");
  Write(root / "data" / "movemode.txt", "modes,2\r\n0,Foot,0\r\n1,Tracked,1\r\n");
  Write(root / "trzarmory.txt", "name\r\n");
  Write(set / "nations" / "nations.txt", "2\r\nGermany,1\r\nItaly,2\r\n");
  std::string records, names;
  const char* kNames[] = {"Averages", "Rifles", "Supply Column", "Tanks", "Supply Ship"};
  for (int r = 0; r < 60; ++r) {
    records += Record({{1, 0}, {2, r}});
    std::string name = r < 5 ? kNames[r] : "Unit " + std::to_string(r);
    name.resize(20, ' ');
    names += name;
  }
  Write(set / "equipment" / "trzeqp.eqp", records);
  Write(set / "equipment" / "trzeqp.txt", names);
  platform::gdi::SaveBmp(platform::gdi::Surface(960, 50), set / "equipment" / "icons.bmp");
  platform::files::SetInstallFolder(root);

  platform::qt::OffscreenSession session;
  Form1& w = MainWindow();
  w.Show();
  ASSERT_TRUE(OpenEquipmentSet((set / "equipment").string(), "trzeqp.eqp"));
  session.ProcessEvents(50);
  QWidget* canvas = session.Backend().CanvasOf(w);
  QTest::keyClick(canvas, Qt::Key_F2);
  EXPECT_EQ(RecNum, 1);
  QTest::keyClick(canvas, Qt::Key_F2);
  EXPECT_EQ(RecNum, 2);
  QTest::keyClick(canvas, Qt::Key_F1);
  EXPECT_EQ(RecNum, 1);
  // The focus in a record box: the window still steps once.
  QWidget* box = session.Backend().WidgetOf(w.FieldBox(EquipmentField::SoftAttack));
  box->setFocus();
  w.FieldBox(EquipmentField::SoftAttack).SetFocus();
  session.ProcessEvents(20);
  QTest::keyClick(box, Qt::Key_F2);
  EXPECT_EQ(RecNum, 2);

  w.mListUnits_Click();
  session.ProcessEvents(50);
  Form4& units = UnitListWindow();
  ASSERT_EQ(units.List1.ListIndex(), 2);
  units.List1.SetListIndex(0);
  QWidget* find = session.Backend().WidgetOf(units.Text1);
  find->setFocus();
  units.Text1.SetFocus();
  session.ProcessEvents(20);
  QTest::keyClicks(find, "Supply");
  QTest::keyClick(find, Qt::Key_Return);
  EXPECT_EQ(units.List1.ListIndex(), 2);
  EXPECT_EQ(RecNum, 2);

  // Record 55 read by number: the unit list shows it selected, in sight.
  w.Text33.SetText("55");
  w.Command5_Click();
  session.ProcessEvents(20);
  auto* list = static_cast<QListView*>(session.Backend().WidgetOf(units.List1));
  const QModelIndex row = list->model()->index(55, 0);
  EXPECT_TRUE(list->selectionModel()->isSelected(row));
  EXPECT_TRUE(list->viewport()->rect().contains(list->visualRect(row)));
  session.Grab(units).save(QString::fromStdString((root / "unit_list_55.png").string()));
  w.Unload();
}

}  // namespace
}  // namespace equipeditor
