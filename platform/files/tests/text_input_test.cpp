/*
 * Checks TextInput from outside: how a text splits into items, how an item becomes a number, what
 * range errors and end-of-file errors carry, and how whole-line reads mix with item reads. The
 * first cases feed a string through OpenText, so no file is involved; the last one opens a real
 * file in a scratch folder. A reader keeps its position between calls, so the expectations inside
 * a case depend on their order.
 */
#include "platform/files/text_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files/errors.h"
#include "scratch_folder.h"

namespace platform::files {
namespace {

using namespace std::string_literals;

// Looping on Eof() also tests that it agrees with ReadItem(): if it turned true too early, the
// empty item after "a," would be lost, and if too late, ReadItem() would throw.
std::vector<std::string> AllItems(const std::string& text) {
  TextInput in;
  in.OpenText(text, "t.txt");
  std::vector<std::string> items;
  while (!in.Eof()) items.push_back(in.ReadItem());
  return items;
}

using Items = std::vector<std::string>;

// The literal in the Ctrl-Z row is split after \x1A because the c that follows is a hex digit and
// would be taken into the escape.
TEST(TextInput, ItemRules) {
  struct Case {
    std::string text;
    Items items;
  } cases[] = {
      {"1,2,3\r\n4,5\r\n", {"1", "2", "3", "4", "5"}},
      {"1,2\r3\r4", {"1", "2", "3", "4"}},                       // CR alone ends lines
      {"1\n2\n", {"1", "2"}},                                   // LF alone
      {"\"a, b\",c", {"a, b", "c"}},                            // quoted commas
      {"\"-1\"", {"-1"}},                                       // quotes dropped
      {"  x  ,   y\r\n", {"x", "y"}},                            // blanks around unquoted items
      {"\"q\" junk, next", {"q", "next"}},                      // after the closing quote
      {"a,,b", {"a", "", "b"}},                                 // empty middle item
      {"a,\r\nb", {"a", "", "b"}},                              // comma before a line end
      {"a,", {"a", ""}},                                        // comma at the end
      {"\r\n\r\na\r\n\r\n\r\nb\r\n\r\n", {"a", "b"}},           // empty lines skipped
      {"\"\"", {""}},                                           // empty quoted item
      {"\"two\r\nlines\",x", {"two\r\nlines", "x"}},            // line end inside quotes
      {"\"open to end", {"open to end"}},                       // missing closing quote
      {"a,b\x1A" "c,d", {"a", "b"}},                            // Ctrl-Z ends the file
      {"label text,12", {"label text", "12"}},
      {"", {}},
      {"   \r\n  \r\n", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(AllItems(c.text), c.items) << c.text;
}

TEST(TextInput, NumbersTakeTheLeadingNumber) {
  TextInput in;
  in.OpenText("12abc, 2.5, 3.5, -2.5, \"7\", abc, 1e2, 255.4, 70000, .5, 1.25\r\n");
  EXPECT_EQ(in.ReadInt(), 12);
  // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
  EXPECT_EQ(in.ReadInt(), 2);  // halves to even
  EXPECT_EQ(in.ReadInt(), 4);
  EXPECT_EQ(in.ReadInt(), -2);
  EXPECT_EQ(in.ReadInt(), 7);
  // Text without a leading number reads as 0 and is no error.
  EXPECT_EQ(in.ReadInt(), 0);
  EXPECT_EQ(in.ReadLong(), 100);
  // 255.4 is rounded to 255 before the range check, so it still fits a byte.
  EXPECT_EQ(in.ReadByte(), 255);
  EXPECT_EQ(in.ReadLong(), 70000);
  EXPECT_FLOAT_EQ(in.ReadSingle(), 0.5f);
  EXPECT_DOUBLE_EQ(in.ReadDouble(), 1.25);
  EXPECT_TRUE(in.Eof());
}

TEST(TextInput, OutOfRangeNumbersAreFormatErrors) {
  TextInput in;
  in.OpenText("1\r\n40000,256,-1,3e9,1e39", "\\data\\classes.txt");
  in.Skip();
  try {
    in.ReadInt();
    FAIL() << "no error";
  } catch (const FileFormatError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("classes.txt"), std::string::npos) << what;
    EXPECT_NE(what.find("40000"), std::string::npos) << what;
    EXPECT_NE(what.find("line 2"), std::string::npos) << what;
  }
  // The failed ReadInt() had already consumed 40000, so the next reads meet 256 and -1, one step
  // outside either end of a byte.
  EXPECT_THROW(in.ReadByte(), FileFormatError);
  EXPECT_THROW(in.ReadByte(), FileFormatError);
  EXPECT_THROW(in.ReadLong(), FileFormatError);
  // 1e39 is a valid double but lies above the largest float, about 3.4e38.
  EXPECT_THROW(in.ReadSingle(), FileFormatError);
}

TEST(TextInput, ReadingPastTheEndNamesTheFile) {
  TextInput in;
  in.OpenText("1,2\r\n", "/x/hex_info.txt");
  in.Skip(2);
  EXPECT_TRUE(in.Eof());
  try {
    in.ReadInt();
    FAIL() << "no error";
  } catch (const EndOfFile& e) {
    EXPECT_NE(std::string(e.what()).find("/x/hex_info.txt"), std::string::npos);
  }
  EXPECT_THROW(in.ReadItem(), FileFormatError);  // EndOfFile is a FileFormatError
  EXPECT_THROW(in.ReadLine(), std::runtime_error);
}

TEST(TextInput, LineInput) {
  TextInput in;
  in.OpenText("first, with comma\r\n\r\nthird\rfourth\nlast");
  EXPECT_EQ(in.ReadLine(), "first, with comma");
  // A blank line counts for ReadLine(), while ReadItem() would pass over it.
  EXPECT_EQ(in.ReadLine(), "");
  EXPECT_EQ(in.ReadLine(), "third");
  // Takes the LF after "fourth" as well, so the next ReadLine() starts at "last" and does not
  // return an empty rest.
  EXPECT_EQ(in.ReadItem(), "fourth");
  EXPECT_EQ(in.ReadLine(), "last");
  EXPECT_TRUE(in.Eof());
  EXPECT_THROW(in.ReadLine(), EndOfFile);
}

class TextInputFile : public testing::ScratchTest {};

TEST_F(TextInputFile, OpensCaseInsensitivelyAndFailsOnMissing) {
  WriteFile("data/Months.txt", "\"Jan\",31\r\n");
  TextInput in;
  EXPECT_FALSE(in.Open("\\data\\nothere.txt"));
  // After a failed open the reader acts like one at its end: Eof() is true and a read throws.
  EXPECT_FALSE(in.IsOpen());
  EXPECT_TRUE(in.Eof());
  EXPECT_THROW(in.ReadItem(), EndOfFile);
  ASSERT_TRUE(in.Open("\\DATA\\months.TXT"));
  EXPECT_EQ(in.ReadItem(), "Jan");
  EXPECT_EQ(in.ReadInt(), 31);
  EXPECT_TRUE(in.Eof());
  // The name carries the spelling found on disk, not the one asked for.
  EXPECT_NE(in.Name().find("Months.txt"), std::string::npos);
}

}  // namespace
}  // namespace platform::files
