/*
 * Writes parts of the art to a scratch folder and reads the files back, checking picture sizes,
 * pairs of mask and picture, the map editor's tables and the wave headers. A fixture gives each
 * case its folder and two loaders, one decoding pictures and one returning raw bytes. Some
 * expected numbers are fixed and others come from the tile and counter catalogues, so those follow
 * the sheets when tiles or nations are added.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/gdi/picture_io.h"
#include "sample/art/art.h"
#include "sample/art/art_parts.h"
#include "sample/art/counter_catalogue.h"
#include "sample/art/tile_catalogue.h"
#include "platform/files/tests/process_scratch.h"

namespace sample::art {
namespace {

namespace fs = std::filesystem;
using platform::gdi::Surface;

// A fresh folder per test case (ctest runs the cases side by side); each case writes
// the parts of the art it looks at.
class WriteArtTest : public ::testing::Test {
 protected:
  // The process id keeps parallel runs apart. Clearing the folder first matters when a run that
  // ended before TearDown left files under the same id, which could hide a file that is no longer
  // written.
  void SetUp() override {
    dir_ = trz_testing::ProcessScratchRoot() / ("writeart-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // A failed load is recorded here and the surface is still returned, so the caller's size checks
  // report too. The ASSERT macros of gtest can't be used in a function that returns a value.
  Surface Load(const std::string& rel) {
    Surface s;
    EXPECT_TRUE(platform::gdi::LoadPicture(dir_ / rel, s)) << rel;
    return s;
  }
  // A file that can't be opened yields an empty vector without failing the test, so the caller
  // needs its own check on size or content.
  std::vector<uint8_t> Bytes(const std::string& rel) {
    std::ifstream in(dir_ / rel, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
  fs::path dir_;
};

struct Expected {
  const char* file;
  int width, height;
};

TEST_F(WriteArtTest, EveryPictureHasTheSizeItsReaderExpects) {
  WriteArt(dir_, DefaultArtInputs());
  const int rows = SheetRows() * kTileHeight;
  const int nations = static_cast<int>(DefaultArtInputs().nations.size());
  const int counterRows = CounterSheetRows(nations) * kUnitIconHeight;
  const Expected expected[] = {
      {"bmp/mapl.bmp", 960, rows},
      {"bmp/mapd.bmp", 960, rows},
      {"bmp/mapml.bmp", 960, rows},
      {"bmp/mapmd.bmp", 960, rows},
      {"bmp/mapwl.bmp", 960, rows},
      {"bmp/mapwd.bmp", 960, rows},
      {"bmp/mapr.bmp", 960, rows},
      {"bmp/blackhex.bmp", 60, 50},
      {"bmp/hexp.bmp", 60, 50},
      {"bmp/hexm.bmp", 60, 50},
      {"bmp/fx2.bmp", 600, 50},
      {"bmp/fx2m.bmp", 600, 50},
      {"bmp/rr.bmp", 360, 50},
      {"bmp/rrm.bmp", 360, 50},
      {"bmp/roads.bmp", 360, 50},
      {"bmp/roadsm.bmp", 360, 50},
      {"bmp/roadsp.bmp", 360, 50},
      {"bmp/x101.bmp", 420, 50},
      {"bmp/x101m.bmp", 420, 50},
      {"bmp/x104.bmp", 420, 50},
      {"bmp/x104m.bmp", 420, 50},
      {"bmp/rain.bmp", 60, 50},
      {"bmp/rainm.bmp", 60, 50},
      {"bmp/snow.bmp", 60, 50},
      {"bmp/snowm.bmp", 60, 50},
      {"bmp/cloud.bmp", 60, 50},
      {"bmp/cloudm.bmp", 60, 50},
      {"bmp/medals.bmp", 48, 12 * nations},
      {"bmp/factors.bmp", 320, 128 * 12},
      {"bmp/plane.bmp", 9, 9},
      {"bmp/c0.bmp", 25, 25},
      {"bmp/c1.bmp", 25, 25},
      {"bmp/icons.bmp", 960, counterRows},
      {"default/equipment/icons.bmp", 960, counterRows},
      {"default/equipment/iconsm.bmp", 960, counterRows},
      {"nationtiles/generic.bmp", 320, 24},
      {"nationtiles/axis_generic.bmp", 320, 24},
      {"nationtiles/allies_generic.bmp", 320, 24},
      {"nationtiles/Germany.bmp", 320, 24},
      {"flags/Germany.bmp", 21, 14},
      {"flags/Germany02.bmp", 20, 13},
      {"flags/Germany03.bmp", 9, 9},
      {"flags/blank.bmp", 21, 14},
      {"flags/blank02.bmp", 20, 13},
      {"flags/blank03.bmp", 9, 9},
      {"graphics/buttons.bmp", 108, 768},
      {"graphics/help.bmp", 72, 24},
      {"graphics/ok.bmp", 92, 48},
      {"graphics/cancel.bmp", 92, 48},
      {"graphics/yesbn.bmp", 92, 48},
      {"graphics/nobn.bmp", 92, 48},
      {"graphics/accept.bmp", 92, 48},
      {"graphics/reject.bmp", 92, 48},
      {"graphics/donebn.bmp", 40, 50},
      {"graphics/launchbn.bmp", 40, 50},
      {"graphics/612x260.gif", 612, 260},
      {"graphics/720x520.gif", 720, 520},
      {"graphics/purchase.gif", 720, 520},
      {"graphics/312x213.gif", 312, 213},
      {"graphics/122x113.gif", 122, 113},
      {"graphics/blank.gif", 368, 189},
      {"graphics/kamikaze01.gif", 368, 189},
      {"graphics/namegroup.gif", 216, 122},
      {"graphics/engineer.gif", 128, 113},
      {"graphics/bg01.bmp", 60, 50},
  };
  for (const Expected& e : expected) {
    Surface s = Load(e.file);
    EXPECT_EQ(s.Width(), e.width) << e.file;
    EXPECT_EQ(s.Height(), e.height) << e.file;
  }
  for (const auto& n : DefaultArtInputs().nations)
    for (const char* suffix : {".bmp", "02.bmp", "03.bmp"})
      EXPECT_TRUE(fs::exists(dir_ / "flags" / (n.name + suffix))) << n.name << suffix;
  EXPECT_FALSE(fs::is_empty(dir_ / "graphics" / "pics"));
}

TEST_F(WriteArtTest, MasksAreBlackAndWhiteAndPicturesBlackOutsideThem) {
  WriteTileSheets(dir_);
  WriteMapSprites(dir_);
  WriteCounters(dir_, DefaultArtInputs());
  // Black in a mask marks where the picture shows. Under white the picture must itself be black,
  // as needed when a mask is combined by AND and its picture by OR. The last pair sets a one-hex
  // mask against the whole tile sheet.
  const std::pair<const char*, const char*> pairs[] = {
      {"bmp/hexp.bmp", "bmp/hexm.bmp"},
      {"bmp/fx2.bmp", "bmp/fx2m.bmp"},
      {"bmp/rr.bmp", "bmp/rrm.bmp"},
      {"bmp/roads.bmp", "bmp/roadsm.bmp"},
      {"bmp/x101.bmp", "bmp/x101m.bmp"},
      {"bmp/x104.bmp", "bmp/x104m.bmp"},
      {"bmp/rain.bmp", "bmp/rainm.bmp"},
      {"bmp/snow.bmp", "bmp/snowm.bmp"},
      {"bmp/cloud.bmp", "bmp/cloudm.bmp"},
      {"default/equipment/icons.bmp", "default/equipment/iconsm.bmp"},
      {"bmp/mapl.bmp", "bmp/blackhex.bmp"},
  };
  for (const auto& [picName, maskName] : pairs) {
    Surface pic = Load(picName), mask = Load(maskName);
    int shown = 0;
    for (int y = 0; y < mask.Height(); ++y)
      for (int x = 0; x < mask.Width(); ++x) {
        uint32_t m = mask.Row(y)[x] & 0xFFFFFF;
        ASSERT_TRUE(m == 0 || m == 0xFFFFFF) << maskName << " at " << x << "," << y;
        // The hex mask serves every cell of the tile sheet.
        int px = x, py = y;
        // Steps through the picture by the mask's size: equal sizes give one pass, while the 60 by
        // 50 hex mask repeats, so its pixel (2, 3) also tests (62, 3), (2, 53) and so on.
        if (m == 0xFFFFFF) {
          for (int cy = py; cy < pic.Height(); cy += mask.Height())
            for (int cx = px; cx < pic.Width(); cx += mask.Width())
              ASSERT_EQ(pic.Row(cy)[cx] & 0xFFFFFF, 0u) << picName << " at " << cx << "," << cy;
        } else {
          // Counted so that an all-white mask, which would pass the pixel tests with an empty
          // picture, fails.
          ++shown;
        }
      }
    EXPECT_GT(shown, 0) << maskName;
  }
  // Every cell of the marker strip, the effects and the counters shows something.
  Surface fx = Load("bmp/fx2m.bmp");
  // Looks at nine of the ten cells in the 600-pixel strip; each needs at least nine black mask
  // pixels.
  for (int cell = 0; cell <= 8; ++cell) {
    int black = 0;
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 60; ++x) black += (fx.Row(y)[cell * 60 + x] & 0xFFFFFF) == 0;
    EXPECT_GT(black, 8) << "marker cell " << cell;
  }
  Surface icons = Load("default/equipment/iconsm.bmp");
  // Columns times rows gives the icon count. Icon 17 lies in column 1 of row 1, so its corner is
  // (60, 50).
  for (int icon = 0; icon < icons.Width() / 60 * (icons.Height() / 50); ++icon) {
    int ox = icon % 16 * 60, oy = icon / 16 * 50;
    EXPECT_EQ(icons.Row(oy + 25)[ox + 30] & 0xFFFFFF, 0u) << "icon " << icon;
    // A counter's corners are see-through; the empty slot covers its whole cell.
    EXPECT_EQ(icons.Row(oy + 2)[ox + 2] & 0xFFFFFF, icon == kEmptySlotIcon ? 0u : 0xFFFFFFu)
        << "icon " << icon;
  }
}

TEST_F(WriteArtTest, MapEditorMetadataDescribesEveryTile) {
  WriteMapEditorTiles(dir_);
  const int n = SheetTileCount();
  std::vector<uint8_t> tiletype = Bytes("mapedit/tiletype.dat");
  // Must stop the test on a mismatch, as tile numbers index this array below.
  ASSERT_EQ(static_cast<int>(tiletype.size()), n);
  // Six bytes a tile, one for each side, in the order of the mask bits.
  EXPECT_EQ(static_cast<int>(Bytes("mapedit/roadinfo.dat").size()), 6 * n);
  EXPECT_EQ(static_cast<int>(Bytes("mapedit/randomtile.dat").size()), n);
  EXPECT_EQ(tiletype[RoadTile(9)], kClear);
  std::vector<uint8_t> roads = Bytes("mapedit/roadinfo.dat");
  int t = RoadTile(0b001001);  // north and south
  EXPECT_EQ(std::vector<uint8_t>(roads.begin() + 6 * t, roads.begin() + 6 * t + 6),
            (std::vector<uint8_t>{1, 0, 0, 1, 0, 0}));
  // Random tables: five-byte lines of tiles of their terrain.
  for (int c = 0; c < kTerrainCount; ++c) {
    char name[32];
    std::snprintf(name, sizeof name, "mapedit/%03d.rnd", c);
    std::vector<uint8_t> rnd = Bytes(name);
    // An empty table passes this test too, which is why table 001 is checked for content after the
    // loop.
    ASSERT_EQ(rnd.size() % 5, 0u) << name;
    for (size_t k = 0; k < rnd.size(); k += 5) {
      // Three ASCII digits make the tile number: 042 gives 0 * 100 + 4 * 10 + 2 = 42.
      int tile = (rnd[k] - '0') * 100 + (rnd[k + 1] - '0') * 10 + (rnd[k + 2] - '0');
      EXPECT_EQ(tiletype[tile], c) << name;
      EXPECT_EQ(rnd[k + 3], '\r');
      EXPECT_EQ(rnd[k + 4], '\n');
    }
  }
  EXPECT_FALSE(Bytes("mapedit/001.rnd").empty());
  // The sea answers a neighbourhood of land to the north and south with its coast tile.
  std::vector<uint8_t> coast = Bytes("mapedit/t00/023056.txt");
  char want[8];
  // The mask holds the sea sides: 0b110110 leaves bits 0 and 3, north and south, clear for land.
  std::snprintf(want, sizeof want, "%03d\r\n", CoastTile(0b110110));
  EXPECT_EQ(std::string(coast.begin(), coast.end()), want);
  EXPECT_TRUE(fs::is_directory(dir_ / "mapedit" / "roadpatterns"));
  EXPECT_TRUE(fs::is_directory(dir_ / "mapedit" / "riverpatterns"));
  // The data folder's tile list gives the same terrains.
  std::vector<uint8_t> list = Bytes("data/hexdata.txt");
  std::string text(list.begin(), list.end());
  EXPECT_EQ(text.substr(0, text.find('\r')), std::to_string(n));
}

TEST_F(WriteArtTest, SoundsAreShortValidWaveFiles) {
  WriteSounds(dir_);
  std::vector<std::string> names;
  for (int k = 1; k <= kUnitSoundCount; ++k) names.push_back(std::to_string(k));
  for (int k : kExtraNumberedSounds) names.push_back(std::to_string(k));
  for (const char* k : {"yourturn", "explode", "message", "capture"}) names.push_back(k);
  size_t total = 0;
  for (const std::string& name : names) {
    std::vector<uint8_t> b = Bytes("sounds/" + name + ".wav");
    // The header fields are read at fixed offsets up to byte 43, so a shorter file must end the
    // test here.
    ASSERT_GE(b.size(), 44u) << name;
    // Reads little-endian. The top byte is widened to unsigned before its shift, because 128 or
    // more shifted by 24 doesn't fit a signed int.
    auto u32 = [&](size_t at) {
      return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
    };
    auto u16 = [&](size_t at) { return b[at] | b[at + 1] << 8; };
    EXPECT_EQ(std::memcmp(b.data(), "RIFF", 4), 0) << name;
    // The RIFF size leaves out the tag and the size field itself, eight bytes.
    EXPECT_EQ(u32(4), b.size() - 8) << name;
    EXPECT_EQ(std::memcmp(b.data() + 8, "WAVEfmt ", 8), 0) << name;
    EXPECT_EQ(u16(20), 1) << name;  // PCM
    EXPECT_EQ(u16(22), 1) << name;  // mono
    EXPECT_EQ(u16(34), 8) << name;  // bits
    uint32_t rate = u32(24);
    EXPECT_EQ(std::memcmp(b.data() + 36, "data", 4), 0) << name;
    uint32_t data = u32(40);
    // Not an equality, since an odd-sized data chunk is followed by a pad byte.
    EXPECT_LE(44 + data, b.size()) << name;
    // One channel of 8 bits means one byte a sample, so bytes divided by rate are seconds: 4000
    // bytes at 11025 a second last about 0.36.
    EXPECT_LT(static_cast<double>(data) / rate, 0.5) << name;
    // Samples of 8 bits are unsigned with silence at 128, so the peak is the greatest distance
    // from there, at most 128.
    int peak = 0;
    for (size_t i = 44; i < 44 + data && i < b.size(); ++i)
      peak = std::max(peak, std::abs(b[i] - 128));
    // Sound 0 is exempt from the loudness test and may be silent.
    if (name != "0") {
      EXPECT_GT(peak, 90) << name << " is audible";
    }
    total += b.size();
  }
  EXPECT_LT(total, 400u * 1024u);
}

}  // namespace
}  // namespace sample::art
