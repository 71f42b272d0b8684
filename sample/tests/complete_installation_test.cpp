// The whole installation as trz_sample writes it (data and art): every file that a
// program reads at start or when a sample scenario loads is there, the pictures are
// large enough for the numbers the data uses, and the generation is quick.
#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "platform/gdi/picture_io.h"
#include "sample/art/art.h"
#include "sample/art/tile_catalogue.h"
#include "sample/equipment_catalogue.h"
#include "sample/nations_table.h"
#include "sample/tests/installation_fixture.h"

namespace sample::testing {
namespace {

const fs::path& CompleteInstallation() {
  static const fs::path folder = [] {
    // A folder per test case: ctest runs the cases in parallel processes.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path f = FreshFolder(std::string("complete_") + (info ? info->name() : "run"));
    const auto start = std::chrono::steady_clock::now();
    GenerateInstallation(f, DefaultInputsFolder());
    art::WriteArt(f, art::DefaultArtInputs());
    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 60.0) << "the generation must take under a minute";
    return f;
  }();
  return folder;
}

platform::gdi::Surface Picture(const fs::path& file) {
  platform::gdi::Surface s;
  EXPECT_TRUE(platform::gdi::LoadPicture(file, s)) << file;
  return s;
}

TEST(CompleteInstallation, EveryFileTheProgramsReadIsThere) {
  const fs::path in = CompleteInstallation();
  static const char* kFiles[] = {
      // rule tables, options, tooltips
      "data/classes.txt", "data/terrain.txt", "data/movecost.txt", "data/movemode.txt",
      "data/months.txt", "data/cmbtmod.txt", "data/rd.csv", "data/hex_info.txt", "data/hexdata.txt",
      "data/classnames.txt", "weather.txt", "flags.xy", "opt_set.txt", "trzlabel.txt",
      "trzarmory.txt", "graphics/colors.txt",
      // equipment set
      "default/nations/nations.txt", "default/nations/medals.txt", "default/equipment/trzeqp.eqp",
      "default/equipment/trzeqp.txt", "default/equipment/basic.eqs",
      "default/equipment/generic.eqs", "default/equipment/icons.bmp",
      "default/equipment/iconsm.bmp",
      // tile sheets, masks, markers, effects
      "bmp/mapl.bmp", "bmp/mapd.bmp", "bmp/mapml.bmp", "bmp/mapmd.bmp", "bmp/mapwl.bmp",
      "bmp/mapwd.bmp", "bmp/mapr.bmp", "bmp/blackhex.bmp", "bmp/hexp.bmp", "bmp/hexm.bmp",
      "bmp/factors.bmp", "bmp/fx2.bmp", "bmp/fx2m.bmp", "bmp/rr.bmp", "bmp/rrm.bmp", "bmp/x101.bmp",
      "bmp/x101m.bmp", "bmp/x104.bmp", "bmp/x104m.bmp", "bmp/rain.bmp", "bmp/rainm.bmp",
      "bmp/snow.bmp", "bmp/snowm.bmp", "bmp/cloud.bmp", "bmp/cloudm.bmp", "bmp/medals.bmp",
      "bmp/plane.bmp", "bmp/roads.bmp", "bmp/roadsm.bmp", "bmp/roadsp.bmp", "bmp/c0.bmp",
      "bmp/c1.bmp",
      // windows
      "graphics/buttons.bmp", "graphics/help.bmp", "graphics/ok.bmp", "graphics/cancel.bmp",
      "graphics/yesbn.bmp", "graphics/nobn.bmp", "graphics/accept.bmp", "graphics/reject.bmp",
      "graphics/blank.gif", "graphics/kamikaze01.gif", "graphics/122x113.gif",
      "graphics/namegroup.gif", "graphics/engineer.gif", "graphics/612x260.gif",
      "graphics/720x520.gif", "graphics/312x213.gif", "graphics/purchase.gif", "graphics/bg01.bmp",
      "graphics/donebn.bmp", "graphics/launchbn.bmp", "graphics/carrier.bmp",
      // flags and strength figures
      "flags/blank.bmp", "flags/blank02.bmp", "flags/blank03.bmp", "nationtiles/generic.bmp",
      "nationtiles/axis_generic.bmp", "nationtiles/allies_generic.bmp",
      // sounds named by the programs
      "sounds/yourturn.wav", "sounds/explode.wav", "sounds/message.wav", "sounds/capture.wav",
      "sounds/1218.wav", "sounds/1098.wav", "sounds/1223.wav",
      // map editor
      "mapedit/tiletype.dat", "mapedit/roadinfo.dat", "mapedit/randomtile.dat",
      // scenarios
      "scenario/duel.scn", "scenario/northern.scn"};
  for (const char* f : kFiles) EXPECT_TRUE(fs::is_regular_file(in / f)) << f;
  for (const char* d : {"sav", "history", "ai", "world", "worldsectors", "temp", "trz_info",
                        "scenario/kwlq", "mapedit/forestpatterns"})
    EXPECT_TRUE(fs::is_directory(in / d)) << d;
  for (const NationEntry& n : kNations) {
    const std::string name(n.name);
    for (const char* suffix : {"", "02", "03"})
      EXPECT_TRUE(fs::is_regular_file(in / "flags" / (name + suffix + ".bmp"))) << name;
    EXPECT_TRUE(fs::is_regular_file(in / "default" / "equipment" / (name + ".eqs"))) << name;
  }
}

TEST(CompleteInstallation, PicturesHoldEveryNumberTheDataUses) {
  const fs::path in = CompleteInstallation();
  // Tile sheet: every tile a map uses, 16 tiles of 60 x 50 to a row; the tile
  // metadata counts every tile of the sheet.
  const auto sheet = Picture(in / "bmp" / "mapl.bmp");
  EXPECT_EQ(sheet.Width(), 16 * 60);
  const int tiles = 16 * (sheet.Height() / 50);
  EXPECT_EQ(tiles, art::SheetTileCount());
  EXPECT_EQ(fs::file_size(in / "mapedit" / "tiletype.dat"), static_cast<std::uintmax_t>(tiles));
  const auto hexdata = AllItems(in / "data" / "hexdata.txt");
  ASSERT_EQ(hexdata.size(), static_cast<std::size_t>(tiles) + 1);
  EXPECT_EQ(std::stoi(hexdata[0]), tiles);
  const auto types = ReadBytes(in / "mapedit" / "tiletype.dat");
  for (int t = 0; t < tiles; ++t) EXPECT_EQ(std::stoi(hexdata[t + 1]), types[t]) << "tile " << t;
  for (const char* season : {"mapd", "mapml", "mapmd", "mapwl", "mapwd", "mapr"}) {
    const auto s = Picture(in / "bmp" / (std::string(season) + ".bmp"));
    EXPECT_EQ(s.Width(), sheet.Width()) << season;
    EXPECT_EQ(s.Height(), sheet.Height()) << season;
  }
  // Counter sheet: every icon of the equipment file.
  const auto icons = Picture(in / "default" / "equipment" / "icons.bmp");
  const auto mask = Picture(in / "default" / "equipment" / "iconsm.bmp");
  EXPECT_EQ(icons.Width(), mask.Width());
  EXPECT_EQ(icons.Height(), mask.Height());
  const int cells = (icons.Width() / art::kUnitIconWidth) * (icons.Height() / art::kUnitIconHeight);
  std::set<int> sounds;
  for (const UnitType& t : EquipmentSet()) {
    EXPECT_LT(t.fields[23], cells) << t.name;
    for (int f = 31; f <= 34; ++f) sounds.insert(t.fields[f]);
  }
  for (int s : sounds) {
    if (s > 0) {
      EXPECT_TRUE(fs::is_regular_file(in / "sounds" / (std::to_string(s) + ".wav"))) << s;
    }
  }
  // Strength figures: 20 digits of 16 x 12 in two rows per file.
  for (const char* f : {"generic", "axis_generic", "allies_generic"}) {
    const auto s = Picture(in / "nationtiles" / (std::string(f) + ".bmp"));
    EXPECT_GE(s.Width(), 320) << f;
    EXPECT_GE(s.Height(), 24) << f;
  }
  // Flags: the three sizes the programs cut.
  const auto flag = Picture(in / "flags" / "Germany.bmp");
  EXPECT_EQ(flag.Width(), 21);
  EXPECT_EQ(flag.Height(), 14);
  // Medal sheet: a row of 12 pixels for every nation's medal row.
  const auto medals = Picture(in / "bmp" / "medals.bmp");
  for (const NationEntry& n : kNations) EXPECT_GE(medals.Height(), 12 * (n.medalRow + 1)) << n.name;
  // Window backgrounds named by their size.
  const auto title = Picture(in / "graphics" / "612x260.gif");
  EXPECT_EQ(title.Width(), 612);
  EXPECT_EQ(title.Height(), 260);
  const auto buttons = Picture(in / "graphics" / "buttons.bmp");
  EXPECT_EQ(buttons.Width(), 108);
  EXPECT_EQ(buttons.Height(), 768);
}

}  // namespace
}  // namespace sample::testing
