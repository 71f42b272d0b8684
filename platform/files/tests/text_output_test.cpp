/*
 * Checks the bytes TextOutput and its helper functions put on disk, and that TextInput can read
 * records back. Each case runs in its own scratch folder, so files named from "\\" land there.
 * Contents are compared only after the writer has closed, since buffered text may not have reached
 * the file before that.
 */
#include "platform/files/text_output.h"

#include <gtest/gtest.h>

#include "platform/files/text_input.h"
#include "scratch_folder.h"

namespace platform::files {
namespace {

class TextOutputFile : public testing::ScratchTest {};

TEST_F(TextOutputFile, WriteFormRecords) {
  TextOutput out;
  ASSERT_TRUE(out.Open("\\opt_set.txt"));
  out.WriteItems({"Sound effects"});
  out.WriteItems({1});
  // A fraction below one is written without its leading zero, as .5, which the reader turns back
  // into 0.5.
  out.WriteItems({0.5});
  // Inner quotes go out unescaped. Read back, this last item would end at its second quote and
  // give only "say ", so the read-back below stops before it.
  out.WriteItems({"a, b", -3, 1.25f, "say \"hi\""});
  out.WriteItems({static_cast<short>(-32768), 2147483647L});
  ASSERT_TRUE(out.Close());
  EXPECT_EQ(ReadFile("opt_set.txt"),
            "\"Sound effects\"\r\n1\r\n.5\r\n\"a, b\",-3,1.25,\"say \"hi\"\"\r\n-32768,2147483647\r\n");
  // What is written reads back item by item.
  TextInput in;
  ASSERT_TRUE(in.Open("\\opt_set.txt"));
  EXPECT_EQ(in.ReadItem(), "Sound effects");
  EXPECT_EQ(in.ReadInt(), 1);
  EXPECT_DOUBLE_EQ(in.ReadDouble(), 0.5);
  EXPECT_EQ(in.ReadItem(), "a, b");
  EXPECT_EQ(in.ReadInt(), -3);
}

TEST_F(TextOutputFile, RawLinesAndLineEnds) {
  TextOutput out;
  ASSERT_TRUE(out.Open("\\x.scn"));
  out.PrintLine("one", LineEnd::CR);
  out.PrintLine("two");
  out.PrintLine("three", LineEnd::LF);
  out.PrintLine("last", LineEnd::None);
  out.Close();
  // ReadFile() opens in binary, so the line ends are compared byte for byte.
  EXPECT_EQ(ReadFile("x.scn"), "one\rtwo\r\nthree\nlast");
}

TEST_F(TextOutputFile, OutputReplacesAppendAdds) {
  // Longer than what replaces it, so a file that was overwritten but not truncated would show its
  // old tail.
  WriteFile("h.log", "old contents that are long\r\n");
  {
    TextOutput out;
    // Were the case not matched, a case-sensitive file system would get a second file and h.log
    // would keep its old text.
    ASSERT_TRUE(out.Open("\\H.LOG", Mode::Output));  // finds the file whatever its case
    out.PrintLine("new");
  }  // closed by the destructor
  EXPECT_EQ(ReadFile("h.log"), "new\r\n");
  ASSERT_TRUE(AppendQuotedLine("\\h.log", "turn 1"));
  ASSERT_TRUE(AppendQuotedLine("\\h.log", "turn 2"));
  ASSERT_TRUE(AppendLine("\\h.log", "raw", LineEnd::CR));
  EXPECT_EQ(ReadFile("h.log"), "new\r\n\"turn 1\"\r\n\"turn 2\"\r\nraw\r");
  ASSERT_TRUE(AppendQuotedLine("\\created.log", "x"));
  EXPECT_EQ(ReadFile("created.log"), "\"x\"\r\n");
}

TEST_F(TextOutputFile, FailuresAreReported) {
  TextOutput out;
  EXPECT_FALSE(out.Open("\\no such folder\\x.txt"));
  EXPECT_FALSE(out.IsOpen());
  EXPECT_FALSE(AppendQuotedLine("\\no such folder\\x.txt", "x"));
  std::filesystem::create_directories(Root() / "dir");
  EXPECT_FALSE(out.Open("\\dir"));
  // The explicit length 3 keeps the zero byte and the b after it, which a plain C string would cut
  // off.
  EXPECT_TRUE(WriteWholeFile("\\w.bin", std::string("a\0b", 3)));
  std::string back;
  ASSERT_TRUE(ReadWholeFile("\\W.BIN", back));
  EXPECT_EQ(back, std::string("a\0b", 3));
  EXPECT_FALSE(ReadWholeFile("\\missing", back));
}

}  // namespace
}  // namespace platform::files
