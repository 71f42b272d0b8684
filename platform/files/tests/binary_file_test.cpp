/*
 * Exercises BinaryFile on real files in a scratch folder, mostly by writing values, reading them
 * back and comparing the raw bytes or the file length. The expected numbers spell out the on-disk
 * layout: positions start at 1, values are little-endian, and a call without a position continues
 * where the last one ended. Changing any width or prefix breaks the position sums here.
 */
#include "platform/files/binary_file.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/files/errors.h"
#include "scratch_folder.h"

namespace platform::files {
namespace {

using namespace std::string_literals;

class Binary : public testing::ScratchTest {};

TEST_F(Binary, OpenCreatesMissingFileAndNeverTruncates) {
  BinaryFile f;
  // The folder "bmp" need not exist: ".." removes it again before the file is opened.
  ASSERT_TRUE(f.Open("\\bmp\\..\\mapl.bmp"));
  EXPECT_TRUE(std::filesystem::exists(Root() / "mapl.bmp"));
  EXPECT_EQ(f.Lof(), 0);
  EXPECT_TRUE(f.Eof());
  f.Close();

  // Written behind the closed object, so that opening an existing, longer file can be tested.
  WriteFile("recon.tmp", "ABCDEFGHIJ");
  ASSERT_TRUE(f.Open("\\RECON.TMP"));
  EXPECT_EQ(f.Lof(), 10);
  f.PutFixedString(1, "xyz", 3);
  f.Close();
  EXPECT_EQ(ReadFile("recon.tmp"), "xyzDEFGHIJ");  // the tail of the older file stays

  EXPECT_FALSE(f.Open("\\no folder\\x.dat"));
  EXPECT_FALSE(f.OpenReadOnly("\\missing.dat"));
  EXPECT_FALSE(std::filesystem::exists(Root() / "missing.dat"));
}

TEST_F(Binary, TypedValuesLittleEndianWithOneBasedPositions) {
  BinaryFile f;
  ASSERT_TRUE(f.Open("\\v.dat"));
  f.PutByte(1, 0xAB);
  f.PutInt16(-2);
  f.PutInt32(0x01020304);
  f.PutSingle(1.5f);
  f.PutDouble(-0.25);
  // The values occupy bytes 1, 2-3, 4-7, 8-11 and 12-19, so the next position is 20, while Loc
  // counts the 19 bytes passed.
  EXPECT_EQ(f.Position(), 1 + 1 + 2 + 4 + 4 + 8);
  EXPECT_EQ(f.Loc(), 19);
  EXPECT_EQ(f.Lof(), 19);
  f.Close();
  const std::string bytes = ReadFile("v.dat");
  // 0xAB, then -2 as FE FF, then 0x01020304 with its lowest byte first.
  EXPECT_EQ(bytes.substr(0, 7), "\xAB\xFE\xFF\x04\x03\x02\x01"s);

  ASSERT_TRUE(f.Open("\\v.dat"));
  EXPECT_EQ(f.GetInt32(4), 0x01020304);
  EXPECT_EQ(f.GetByte(1), 0xAB);
  EXPECT_EQ(f.GetInt16(), -2);  // continues after the byte
  f.Seek(8);
  EXPECT_FLOAT_EQ(f.GetSingle(), 1.5f);
  EXPECT_DOUBLE_EQ(f.GetDouble(), -0.25);
  EXPECT_TRUE(f.Eof());  // the file ends right after this value
  // Byte 19 is the last one and still unread, so this is not yet the end.
  f.Seek(19);
  EXPECT_FALSE(f.Eof());
  // Position 0 is refused with a different exception type by the getter and by Seek.
  EXPECT_THROW(f.GetByte(0), FileFormatError);
  EXPECT_THROW(f.Seek(0), std::invalid_argument);
}

TEST_F(Binary, ReadsPastTheEndGiveZerosAndKeepTheBuffer) {
  WriteFile("s.dat", "\x01\x02\x03"s);
  BinaryFile f;
  ASSERT_TRUE(f.Open("\\s.dat"));
  EXPECT_EQ(f.GetInt16(3), 0x0003);  // one byte exists, the other reads as 0
  EXPECT_EQ(f.GetInt32(100), 0);
  EXPECT_EQ(f.GetDouble(50), 0.0);
  EXPECT_EQ(f.GetFixedString(2, 5), "\x02\x03   "s);  // names read as blanks
  std::string buffer = "#####";
  // The result counts the bytes that existed, here one, and the other four characters of the
  // buffer stay untouched.
  EXPECT_EQ(f.ReadBytes(3, std::as_writable_bytes(std::span<char>(buffer.data(), buffer.size()))), 1u);
  EXPECT_EQ(buffer, "\x03####"s);
  EXPECT_EQ(f.Position(), 8);  // the position moves by the whole request
  EXPECT_EQ(f.Lof(), 3);       // reading never extends the file
}

TEST_F(Binary, WritesPastTheEndZeroFillTheGap) {
  BinaryFile f;
  ASSERT_TRUE(f.Open("\\g.dat"));
  f.PutByte(1, 7);
  f.PutInt16(6, 0x0102);
  EXPECT_EQ(f.Lof(), 7);
  // Reads bytes 2 to 5, exactly the gap between the two writes.
  EXPECT_EQ(f.GetInt32(2), 0);
  f.Close();
  EXPECT_EQ(ReadFile("g.dat"), "\x07\0\0\0\0\x02\x01"s);
}

TEST_F(Binary, StringsAndVariants) {
  BinaryFile f;
  ASSERT_TRUE(f.Open("\\str.dat"));
  f.PutFixedString("Panzer IV", 20);
  f.PutFixedString("A name much longer than twenty", 20);
  f.PutShortString("short");
  f.PutCountedString("counted, with comma");
  f.PutCountedString("");
  f.PutVariant(3.75);
  // The length prefix is a single byte, so 300 characters are cut to 255 when written.
  f.PutShortString(std::string(300, 'x'));
  const int64_t end = f.Position();
  // One pass in the order of writing must end at the same position, which proves that each getter
  // consumes what its putter wrote.
  f.Seek(1);
  EXPECT_EQ(f.GetFixedString(20), "Panzer IV           ");
  EXPECT_EQ(f.GetFixedString(20), "A name much longer t");
  EXPECT_EQ(f.GetShortString(), "short");
  EXPECT_EQ(f.GetCountedString(), "counted, with comma");
  EXPECT_EQ(f.GetCountedString(), "");
  EXPECT_DOUBLE_EQ(f.GetVariant(), 3.75);
  EXPECT_EQ(f.GetShortString(), std::string(255, 'x'));
  EXPECT_EQ(f.Position(), end);
  // The variant's layout: type code 5, then the double.
  EXPECT_EQ(f.GetInt16(41 + 6 + 2 + 19 + 2), 5);
  // A bad type code is a format error; a negative count reads as empty.
  f.PutInt16(200, 99);
  // Positions 200 and 300 fall inside the long string written last, which has already been
  // checked, so overwriting it does no harm.
  f.Seek(200);
  EXPECT_THROW(f.GetVariant(), FileFormatError);
  f.PutInt16(300, -4);
  f.Seek(300);
  EXPECT_EQ(f.GetCountedString(), "");
}

TEST_F(Binary, WholeArraysFirstIndexFastest) {
  basic::Array<int16_t> a(basic::Dim(0, 2), basic::Dim(1, 2));
  // Numbers the elements in storage order: a(0,1) is 1, a(1,1) is 2, a(2,1) is 3 and a(0,2) is 4.
  int16_t v = 0;
  for (int j = 1; j <= 2; ++j)
    for (int i = 0; i <= 2; ++i) a(i, j) = ++v;
  BinaryFile f;
  ASSERT_TRUE(f.Open("\\arr.dat"));
  f.PutInt16(1, 42);
  f.PutArray(a);
  EXPECT_EQ(f.Lof(), 2 + 12);
  // The array begins at byte 3, after the two bytes of 42, so the element with storage index k
  // sits at 3 + 2 * k.
  EXPECT_EQ(f.GetInt16(3 + 2 * 1), 2);  // a(1, 1)
  EXPECT_EQ(f.GetInt16(3 + 2 * 3), 4);  // a(0, 2)

  basic::Array<int16_t> b(basic::Dim(0, 2), basic::Dim(1, 2));
  f.GetArray(3, b);
  EXPECT_EQ(a, b);
  // A short file fills what it has; the rest stays as the caller preset it.
  basic::Array<int16_t> c(basic::Dim(0, 9));
  c.Fill(-1);
  f.GetArray(3, c);
  // The file holds six elements, which fill c(0) to c(5); c(6) is the first to keep its preset.
  EXPECT_EQ(c(5), 6);
  EXPECT_EQ(c(6), -1);
}

TEST_F(Binary, ByteBlocksAndStringAndVariantArrays) {
  basic::Array<std::string> names(basic::Dim(1, 3));
  names(1) = "Alpha";
  names(3) = "Gamma, with comma";
  basic::Array<double> values(basic::Dim(0, 1));
  values(0) = 1.5;
  values(1) = -2;
  BinaryFile f;
  ASSERT_TRUE(f.Open("\\sav.dat"));
  // The explicit length keeps the NUL inside the string; without it the text would stop after one
  // byte.
  const std::string embedded("\x01\0\x02zz", 5);
  f.PutInt32(1, static_cast<int32_t>(embedded.size()));
  f.PutBytes(embedded);
  f.PutStringArray(names);
  f.PutVariantArray(values);
  const int64_t end = f.Position();
  // In order: start position, count, raw bytes without a prefix, three strings with two-byte
  // lengths (the middle one empty), and two variants of ten bytes. The sum is 58.
  EXPECT_EQ(end, 1 + 4 + 5 + (2 + 5) + 2 + (2 + 17) + 2 * 10);

  f.Seek(1);
  const int32_t n = f.GetInt32();
  EXPECT_EQ(f.GetBytes(static_cast<std::size_t>(n)), embedded);
  basic::Array<std::string> names_back(basic::Dim(1, 3));
  basic::Array<double> values_back(basic::Dim(0, 1));
  f.GetStringArray(names_back);
  f.GetVariantArray(values_back);
  EXPECT_EQ(names_back, names);
  EXPECT_EQ(values_back, values);
  EXPECT_EQ(f.Position(), end);
  // The last two bytes of -2.0 are 00 C0; the other two lie beyond the end.
  EXPECT_EQ(f.GetBytes(end - 2, 4), std::string("\0\xC0\0\0", 4));  // past the end: NULs
}

TEST_F(Binary, ReadOnlyFilesRefuseWrites) {
  WriteFile("ro.dat", "abc");
  BinaryFile f;
  ASSERT_TRUE(f.OpenReadOnly("\\ro.dat"));
  EXPECT_EQ(f.GetByte(2), 'b');
  EXPECT_THROW(f.PutByte(1, 0), FileError);
  BinaryFile closed;
  // An object that was never opened throws the same error type as a refused write.
  EXPECT_THROW(closed.GetByte(1), FileError);
}

}  // namespace
}  // namespace platform::files
