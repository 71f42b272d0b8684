/*
 * Gives each editor test an install folder of its own, filled with small data files, an icon sheet
 * and a six-record equipment pair, and a headless session to work the windows with. SetUp writes
 * the files and then creates the session; a test may replace the pair with WritePair before
 * StartEditor shows the main window. The byte helpers encode and decode the pair without the
 * editor's own file code, so tests can check its output independently. TearDown unloads the
 * windows first, then closes the equipment files and ends the session.
 */
#include "editor_fixture.h"

#include <fstream>
#include <sstream>

#include "equipeditor/class_filter_window.h"
#include "equipeditor/equipment_file.h"
#include "equipeditor/file_open_window.h"
#include "equipeditor/icon_sheet_window.h"
#include "equipeditor/main_window.h"
#include "equipeditor/unit_list_window.h"
#include "platform/files/binary_file.h"
#include "platform/files/install_folder.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/picture_io.h"
#include "platform/files/tests/process_scratch.h"

namespace equipeditor::testing {

namespace fs = std::filesystem;

// Binary mode keeps CR and LF as they are on disk. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string RecordsBytes(const std::vector<Rec>& recs) {
  std::string out;
  for (const Rec& r : recs)
    for (int k = 0; k <= 45; ++k) {
      // Low byte first: -7 is 0xFFF9 and goes out as F9 FF. With values 0 to 45 a record takes 92
      // bytes.
      const auto v = static_cast<uint16_t>(r.f[k]);
      out.push_back(static_cast<char>(v & 0xFF));
      out.push_back(static_cast<char>(v >> 8));
    }
  return out;
}

std::string NamesBytes(const std::vector<Rec>& recs) {
  std::string out;
  for (const Rec& r : recs) {
    // A longer name is cut at 20 characters, a shorter one filled up with blanks.
    std::string n = r.name.substr(0, 20);
    n.resize(20, ' ');
    out += n;
  }
  return out;
}

std::vector<Rec> ReadPair(const fs::path& eqp) {
  const std::string recs = ReadBytes(eqp);
  fs::path names = eqp;
  names.replace_extension(".txt");
  const std::string nameBytes = ReadBytes(names);
  std::vector<Rec> out;
  // Only whole records of 92 bytes count. The names file must hold 20 bytes for each, as substr
  // throws when a name would start beyond its end.
  for (std::size_t n = 0; (n + 1) * 92 <= recs.size(); ++n) {
    Rec r;
    r.name = nameBytes.substr(n * 20, 20);
    for (int k = 0; k <= 45; ++k) {
      const auto lo = static_cast<uint8_t>(recs[n * 92 + 2 * k]);
      const auto hi = static_cast<uint8_t>(recs[n * 92 + 2 * k + 1]);
      r.f[k] = static_cast<int16_t>(lo | (hi << 8));
    }
    out.push_back(r);
  }
  return out;
}

std::vector<Rec> SampleRecords() {
  auto rec = [](std::string name, int unitClass, int cost, int icon, int n44, int n45) {
    Rec r;
    r.name = std::move(name);
    r.f[1] = static_cast<int16_t>(unitClass);
    r.f[2] = 6;
    r.f[3] = 4;
    r.f[6] = 5;
    r.f[16] = 1;  // a move mode that uses fuel
    r.f[17] = 6;
    r.f[18] = 18;
    r.f[22] = static_cast<int16_t>(cost);
    r.f[23] = static_cast<int16_t>(icon);
    r.f[27] = 3;
    r.f[28] = 1939;
    r.f[29] = 1945;
    r.f[44] = static_cast<int16_t>(n44);
    r.f[45] = static_cast<int16_t>(n45);
    return r;
  };
  std::vector<Rec> recs = {
      rec("Averages", 0, 0, 0, 0, 0),    rec("Rifle Coy", 1, 5, 17, 0, 0),
      rec("Panzer III", 2, 12, 3, 2, 2), rec("Alpini", 1, 6, 18, 1, 1),
      rec("Aquila CV", 14, 40, 5, 1, 1), rec("Jaeger", 1, 7, 19, 3, 3)};
  recs[4].f[16] = 6;  // naval
  // Gives the carrier an aircraft capacity, since read_unit warns about a carrier with none and
  // the extra message would disturb tests that look at messages.
  recs[4].f[41] = 30;
  return recs;
}

void EditorTest::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Named after the suite and the test, so tests do not share files, and emptied below of anything
  // an earlier run left.
  root = trz_testing::ProcessScratchRoot() / (std::string(info->test_suite_name()) + "." + info->name());
  fs::remove_all(root);
  fs::create_directories(root);
  equipment = root / "default" / "equipment";
  fs::create_directories(equipment);
  platform::files::SetInstallFolder(root);
  fs::current_path(root);
  ResetEditorState();

  std::string classes;
  // The position in this list is the class number: Rifles is 1 and Carrier 14, as SampleRecords
  // uses them.
  const char* names[] = {"Infantry", "Rifles", "Tanks", "Recon", "Anti-Tank", "Anti-Air",
                         "Artillery", "Engineers", "Fighter", "Bomber", "Naval Bomber",
                         "Destroyer", "Cruiser", "Battleship", "Carrier", "Air Transport",
                         "Naval Transport", "Submarine", "Supply", "Factory"};
  for (const char* n : names) classes += std::string(n) + "\r\n";
  WriteBytes(root / "data" / "classnames.txt", classes);
  WriteBytes(root / "data" / "movemode.txt",
             "\"move modes\",7\r\n0,Foot,0\r\n1,Tracked,1\r\n2,Wheeled,1\r\n3,Leg,0\r\n"
             "4,Towed,0\r\n5,Air,1\r\n6,Naval,1\r\n");
  std::string tips;
  for (int i = 0; i <= 30; ++i) tips += "\"tip " + std::to_string(i) + "\"\r\n";
  WriteBytes(root / "trzarmory.txt", tips);
  WriteBytes(root / "default" / "nations" / "nations.txt",
             "3\r\nItaly,1\r\nGermany,2\r\nFinland,3\r\n");

  // An icon sheet of 16 x 2 cells, cell n filled with the colour n + 1.
  platform::gdi::Surface sheet(960, 100);
  // Cell 17 lies at x 60, y 50 and has colour 18, so a pixel's colour tells which cell it came
  // from.
  for (int n = 0; n < 32; ++n)
    platform::gdi::FillRect(sheet, (n % 16) * 60, (n / 16) * 50, 60, 50,
                            static_cast<platform::gdi::Colour>(n + 1));
  platform::gdi::SaveBmp(sheet, equipment / "icons.bmp");

  WritePair(SampleRecords());
  s = std::make_unique<platform::headless::Session>();
}

void EditorTest::TearDown() {
  for (platform::ui::Form* f : {static_cast<platform::ui::Form*>(&ClassFilterWindow()),
                                static_cast<platform::ui::Form*>(&IconSheetWindow()),
                                static_cast<platform::ui::Form*>(&FileOpenWindow()),
                                static_cast<platform::ui::Form*>(&UnitListWindow()),
                                static_cast<platform::ui::Form*>(&MainWindow())})
    f->Unload();
  CloseEquipmentFiles();
  s.reset();
}

void EditorTest::WritePair(const std::vector<Rec>& recs) {
  WriteBytes(Eqp(), RecordsBytes(recs));
  WriteBytes(Names(), NamesBytes(recs));
}

void EditorTest::StartEditor() { MainWindow().Show(); }

void EditorTest::LoadThroughFileOpen(const std::string& extension, const fs::path& folder,
                                     const std::string& name) {
  Form1& w = MainWindow();
  if (extension == ".eqp") s->ClickMenu(w.OpenFile);
  if (extension == ".csv") s->ClickMenu(w.CreateEqp);
  if (extension == ".kwf") s->ClickMenu(w.mText);
  Form5& open = FileOpenWindow();
  // The folder comes first, because the search below looks for the name among the files listed for
  // it.
  open.Dir1.SetPath(folder.string());
  int index = -1;
  for (int i = 0; i < open.List1.ListCount(); ++i)
    if (open.List1.List(i) == name) index = i;
  // ASSERT_GE leaves only this helper; the calling test runs on after the failure is recorded.
  ASSERT_GE(index, 0) << "the File Open window does not list " << name;
  s->Select(open.List1, index);
  s->Click(open.Command1);
}

void EditorTest::OpenEquipment(const fs::path& folder, const std::string& name) {
  LoadThroughFileOpen(".eqp", folder, name);
}

}  // namespace equipeditor::testing
