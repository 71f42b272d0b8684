#include "platform/gdi/picture_io.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>
#include "platform/files/tests/process_scratch.h"

namespace platform::gdi {
namespace {

namespace fs = std::filesystem;

class PictureFiles : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = trz_testing::ProcessScratchRoot() / "gdi" /
           testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  fs::path File(const std::string& name) const { return dir_ / name; }
  fs::path Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(File(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return File(name);
  }
  fs::path dir_;
};

void Put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// A BMP file with a 40-byte header, a palette of 0x00RRGGBB colours and the given
// pixel rows (already padded).
std::vector<uint8_t> Bmp(int width, int height, int bpp, const std::vector<uint32_t>& palette,
                         uint32_t coloursUsed, const std::vector<uint8_t>& pixels,
                         uint32_t compression = 0) {
  std::vector<uint8_t> b = {'B', 'M'};
  const uint32_t offset = 54 + 4 * static_cast<uint32_t>(palette.size());
  Put32(b, offset + static_cast<uint32_t>(pixels.size()));
  Put32(b, 0);
  Put32(b, offset);
  Put32(b, 40);
  Put32(b, static_cast<uint32_t>(width));
  Put32(b, static_cast<uint32_t>(height));
  Put16(b, 1);
  Put16(b, static_cast<uint32_t>(bpp));
  Put32(b, compression);
  Put32(b, static_cast<uint32_t>(pixels.size()));
  Put32(b, 2835);
  Put32(b, 2835);
  Put32(b, coloursUsed);
  Put32(b, 0);
  for (uint32_t c : palette) Put32(b, c);
  b.insert(b.end(), pixels.begin(), pixels.end());
  return b;
}

Surface Random(int w, int h, unsigned seed, int colours = 0) {
  std::mt19937 rng(seed);
  std::vector<uint32_t> pool;
  for (int i = 0; i < colours; ++i) pool.push_back(rng() & 0xFFFFFF);
  Surface s(w, h);
  for (int i = 0; i < w * h; ++i)
    s.Pixels()[i] = colours ? pool[rng() % pool.size()] : (rng() & 0xFFFFFF);
  return s;
}

TEST_F(PictureFiles, BmpRoundTripAt24And32Bits) {
  const Surface picture = Random(7, 5, 1);  // odd width: rows need padding at 24 bits
  for (int bits : {24, 32}) {
    SCOPED_TRACE(bits);
    const fs::path file = File("round" + std::to_string(bits) + ".bmp");
    ASSERT_TRUE(SaveBmp(Random(3, 3, 9), file, bits));  // overwritten below
    ASSERT_TRUE(SaveBmp(picture, file, bits));
    Surface loaded;
    ASSERT_TRUE(LoadPicture(file, loaded));
    EXPECT_EQ(loaded, picture);
  }
  EXPECT_FALSE(SaveBmp(picture, File("x.bmp"), 8));
  EXPECT_FALSE(SaveBmp(Surface(), File("y.bmp")));
}

// A picture read again is decoded once and given as new pixels of its own each time;
// a file written over is decoded again, also with the same size and time of change.
TEST_F(PictureFiles, AFileReadAgainIsDecodedOnlyWhenItsBytesChanged) {
  struct Case {
    const char* name;
    bool (*save)(const Surface&, const fs::path&);
  } cases[] = {{"w.bmp", [](const Surface& s, const fs::path& f) { return SaveBmp(s, f); }},
               {"w.gif", [](const Surface& s, const fs::path& f) { return SaveGif(s, f); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Surface first = Random(60, 40, 4, 16), second = Random(60, 40, 5, 16);
    const fs::path file = File(c.name);
    ASSERT_TRUE(c.save(first, file));
    const auto written = fs::last_write_time(file);
    const uint64_t before = PicturesDecoded();
    Surface loaded;
    ASSERT_TRUE(LoadPicture(file, loaded));
    EXPECT_EQ(loaded, first);
    loaded.Pixels()[0] = 0xABCDEF;
    ASSERT_TRUE(LoadPicture(file, loaded));
    EXPECT_EQ(loaded, first);
    EXPECT_EQ(PicturesDecoded() - before, 1u);

    ASSERT_TRUE(c.save(second, file));
    fs::last_write_time(file, written);
    for (int k = 0; k < 2; ++k) {
      ASSERT_TRUE(LoadPicture(file, loaded));
      EXPECT_EQ(loaded, second);
    }
    EXPECT_EQ(PicturesDecoded() - before, 2u);
    fs::remove(file);
    EXPECT_FALSE(LoadPicture(file, loaded));
    EXPECT_TRUE(loaded.Empty());
  }
}

// The pictures remembered are bounded: one of more than 1024 x 1024 pixels is decoded at
// each read, and a window's picture read before many others of its size is decoded again.
TEST_F(PictureFiles, PicturesRememberedStayWithinTheirBound) {
  const Surface large = Random(1100, 1000, 6);
  ASSERT_TRUE(SaveBmp(large, File("large.bmp")));
  uint64_t before = PicturesDecoded();
  Surface loaded;
  for (int k = 0; k < 2; ++k) {
    ASSERT_TRUE(LoadPicture(File("large.bmp"), loaded));
    EXPECT_EQ(loaded, large);
  }
  EXPECT_EQ(PicturesDecoded() - before, 2u);

  // Eight pictures of 720 x 520 with their files take over 16 MiB.
  for (int k = 0; k < 8; ++k)
    ASSERT_TRUE(SaveBmp(Random(720, 520, 10 + static_cast<unsigned>(k), 16),
                        File("window" + std::to_string(k) + ".bmp")));
  before = PicturesDecoded();
  for (int k = 0; k < 8; ++k) ASSERT_TRUE(LoadPicture(File("window" + std::to_string(k) + ".bmp"), loaded));
  ASSERT_TRUE(LoadPicture(File("window7.bmp"), loaded));
  EXPECT_EQ(PicturesDecoded() - before, 8u);
  ASSERT_TRUE(LoadPicture(File("window0.bmp"), loaded));
  EXPECT_EQ(loaded, Random(720, 520, 10, 16));
  EXPECT_EQ(PicturesDecoded() - before, 9u);
}

TEST_F(PictureFiles, OneBitMaskExpandsThroughItsPalette) {
  // 3 x 2, bottom-up: bottom row 1 0 1, top row 0 1 1; rows padded to 4 bytes.
  const auto bytes =
      Bmp(3, 2, 1, {0x000000, 0xFFFFFF}, 0, {0xA0, 0, 0, 0, /* top: */ 0x60, 0, 0, 0});
  Surface s;
  ASSERT_TRUE(LoadPicture(Write("mask.bmp", bytes), s));
  ASSERT_EQ(s.Width(), 3);
  ASSERT_EQ(s.Height(), 2);
  const uint32_t expected[2][3] = {{0, 0xFFFFFF, 0xFFFFFF}, {0xFFFFFF, 0, 0xFFFFFF}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(s.Row(y)[x], expected[y][x]) << x << "," << y;
}

TEST_F(PictureFiles, FourBitTopDownWithShortPalette) {
  // Height -2: rows stored from the top. Three palette colours; index 5 is past them.
  const auto bytes = Bmp(3, -2, 4, {0x112233, 0x445566, 0x778899}, 3,
                         {0x01, 0x20, 0, 0, /* row 1: */ 0x21, 0x50, 0, 0});
  Surface s;
  ASSERT_TRUE(LoadPicture(Write("four.bmp", bytes), s));
  ASSERT_EQ(s.Height(), 2);
  const uint32_t expected[2][3] = {{0x112233, 0x445566, 0x778899}, {0x778899, 0x445566, 0}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(s.Row(y)[x], expected[y][x]) << x << "," << y;
}

TEST_F(PictureFiles, EightBitPalettisedPlainAndRunLengthCoded) {
  std::vector<uint32_t> palette(256);
  for (int i = 0; i < 256; ++i) palette[i] = static_cast<uint32_t>(i * 0x010203) & 0xFFFFFF;
  // 2 x 2 bottom-up: bottom row indices 7 9, top row 200 255.
  Surface s;
  ASSERT_TRUE(
      LoadPicture(Write("eight.bmp", Bmp(2, 2, 8, palette, 0, {7, 9, 0, 0, 200, 255, 0, 0})), s));
  EXPECT_EQ(s.Row(1)[0], palette[7]);
  EXPECT_EQ(s.Row(1)[1], palette[9]);
  EXPECT_EQ(s.Row(0)[0], palette[200]);
  EXPECT_EQ(s.Row(0)[1], palette[255]);

  // The same picture in runs of one pixel, an end of line after the bottom row and
  // an end of picture.
  const std::vector<uint8_t> rle = {1, 7, 1, 9, 0, 0, 1, 200, 1, 255, 0, 1};
  Surface r;
  ASSERT_TRUE(LoadPicture(Write("rle.bmp", Bmp(2, 2, 8, palette, 0, rle, 1)), r));
  EXPECT_EQ(r, s);
}

TEST_F(PictureFiles, MissingOrBadFilesLeaveThePictureEmpty) {
  Surface s(4, 4);
  EXPECT_FALSE(LoadPicture(File("none.bmp"), s));
  EXPECT_TRUE(s.Empty());
  s.Resize(4, 4);
  auto truncated = Bmp(4, 4, 24, {}, 0, std::vector<uint8_t>(48, 0x80));
  truncated.erase(truncated.end() - 10, truncated.end());
  EXPECT_FALSE(LoadPicture(Write("short.bmp", truncated), s));
  EXPECT_TRUE(s.Empty());
  EXPECT_FALSE(LoadPicture(Write("junk.gif", {'G', 'I', 'F', '8', '9', 'a', 1, 2}), s));
  EXPECT_TRUE(s.Empty());
  EXPECT_FALSE(LoadPicture(Write("empty.bmp", {}), s));
}

// A GIF whose screen is declared 4097 x 4097 pixels with one real pixel: beyond the
// size read, so a few bytes cannot claim the memory of a huge picture.
TEST_F(PictureFiles, GifLargerThanTheCapIsRefused) {
  auto gif = [](int side) {
    const uint8_t lo = static_cast<uint8_t>(side & 0xFF), hi = static_cast<uint8_t>(side >> 8);
    return std::vector<uint8_t>{'G', 'I', 'F', '8', '9', 'a', lo, hi, lo, hi, 0x80, 0, 0,  // screen
                                0, 0, 0, 255, 255, 255,                                  // two colours
                                0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0,                         // a 1 x 1 image
                                2, 2, 0x44, 0x01, 0, 0x3B};
  };
  Surface s;
  ASSERT_TRUE(LoadPicture(Write("small.gif", gif(4)), s));
  EXPECT_EQ(s.Width(), 4);
  EXPECT_FALSE(LoadPicture(Write("huge.gif", gif(4097)), s));
  EXPECT_TRUE(s.Empty());
}

// Only BMP and GIF are pictures of the programs; other formats are not decoded.
TEST_F(PictureFiles, OtherFormatsAreNotRead) {
  const std::vector<uint8_t> png = {137, 80, 78, 71, 13, 10, 26, 10, 0, 0, 0, 13, 73, 72, 68, 82, 0, 0, 0, 1, 0, 0, 0, 1, 8, 4, 0, 0, 0, 181, 28, 12, 2, 0, 0, 0, 11, 73, 68, 65, 84, 120, 218, 99, 100, 96, 0, 0, 0, 6, 0, 2, 48, 129, 208, 47, 0, 0, 0, 0, 73, 69, 78, 68, 174, 66, 96, 130};
  Surface s;
  EXPECT_FALSE(LoadPicture(Write("one.png", png), s));
  EXPECT_TRUE(s.Empty());
}

TEST_F(PictureFiles, GifRoundTripKeepsUpTo256ColoursExactly) {
  // Enough pixels for the coder's table to fill and start again.
  struct Case {
    int w, h, colours;
  } cases[] = {{1, 1, 1}, {5, 3, 2}, {31, 17, 16}, {120, 90, 256}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colours);
    const Surface picture = Random(c.w, c.h, 7, c.colours);
    const fs::path file = File("p" + std::to_string(c.colours) + ".gif");
    ASSERT_TRUE(SaveGif(picture, file));
    Surface loaded;
    ASSERT_TRUE(LoadPicture(file, loaded));
    EXPECT_EQ(loaded, picture);
  }
}

TEST_F(PictureFiles, GifOfManyColoursIsCloseToThePicture) {
  const Surface picture = Random(40, 30, 3);
  ASSERT_TRUE(SaveGif(picture, File("many.gif")));
  Surface loaded;
  ASSERT_TRUE(LoadPicture(File("many.gif"), loaded));
  ASSERT_EQ(loaded.Width(), 40);
  for (int i = 0; i < 40 * 30; ++i)
    for (int shift : {0, 8, 16}) {
      const int a = (picture.Pixels()[i] >> shift) & 0xFF, b = (loaded.Pixels()[i] >> shift) & 0xFF;
      ASSERT_LE(std::abs(a - b), 26) << i;
    }
}

TEST(BitmapBits, LayoutAndRoundTripKeepTheFourthByte) {
  Surface s(3, 2);
  s.Row(0)[1] = Surface::FromColour(0x0000FF);  // red at (1, 0)
  const BitmapInfo info = GetObject(s);
  EXPECT_EQ(info.width, 3);
  EXPECT_EQ(info.height, 2);
  EXPECT_EQ(info.widthBytes, 12);
  EXPECT_EQ(info.planes, 1);
  EXPECT_EQ(info.bitsPixel, 32);

  std::vector<uint8_t> bytes(24);
  EXPECT_EQ(GetBitmapBits(s, 24, bytes.data()), 24);
  EXPECT_EQ(bytes[4], 0);    // blue
  EXPECT_EQ(bytes[6], 255);  // red

  for (int i = 0; i < 24; ++i) bytes[i] = static_cast<uint8_t>(i * 11 + 3);
  EXPECT_EQ(SetBitmapBits(s, 24, bytes.data()), 24);
  EXPECT_EQ(s.Row(1)[0], 0xA89D9287u);  // bytes 12..15 of the third pixel
  std::vector<uint8_t> back(24);
  EXPECT_EQ(GetBitmapBits(s, 100, back.data()), 24);  // never more than the bitmap holds
  EXPECT_EQ(back, bytes);
}

}  // namespace
}  // namespace platform::gdi
