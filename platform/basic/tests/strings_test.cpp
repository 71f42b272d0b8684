/*
 * Exercises the string helpers, whose positions count from 1 and whose searches answer 0 when
 * nothing is found. A length longer than the text is cut to what is there, while a start below 1
 * throws. The tests share no state, so they can run in any order.
 */
#include "platform/basic/strings.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::basic {
namespace {

using namespace std::string_literals;

TEST(Strings, LeftRightMid) {
  EXPECT_EQ(Left("abcdef", 3), "abc");
  EXPECT_EQ(Left("ab", 5), "ab");
  EXPECT_EQ(Left("ab", 0), "");
  EXPECT_EQ(Right("abc.scn", 3), "scn");
  EXPECT_EQ(Right("ab", 9), "ab");
  EXPECT_EQ(Mid("abcdef", 2), "bcdef");
  EXPECT_EQ(Mid("abcdef", 2, 3), "bcd");
  // Position 5 is the "e", so only two of the ten characters asked for exist, and that is no
  // error.
  EXPECT_EQ(Mid("abcdef", 5, 10), "ef");
  EXPECT_EQ(Mid("abc", 4), "");
  EXPECT_EQ(Mid("abc", 9, 1), "");
  EXPECT_THROW(Mid("abc", 0), std::invalid_argument);
  EXPECT_THROW(Mid("abc", 1, -1), std::invalid_argument);
  std::string s = "abcdef";
  // The assignment overwrites in place and keeps the length: from position 5 of six characters
  // only "XY" fits and "Z" is dropped.
  MidAssign(s, 5, "XYZ");
  EXPECT_EQ(s, "abcdXY");
  MidAssign(s, 1, "QQ", 1);
  EXPECT_EQ(s, "QbcdXY");
}

TEST(Strings, InStr) {
  EXPECT_EQ(InStr("a\\b\\c", "\\"), 2);
  // The start limits where the search begins, but the result still counts from the first character
  // of the text.
  EXPECT_EQ(InStr(3, "a\\b\\c", "\\"), 4);
  EXPECT_EQ(InStr("abc", "x"), 0);
  EXPECT_EQ(InStr(4, "abc", "c"), 0);
  EXPECT_EQ(InStr(9, "abc", "c"), 0);
  EXPECT_EQ(InStr("abc", ""), 1);
  EXPECT_EQ(InStrRev("a\\b\\c", "\\"), 4);
  EXPECT_EQ(InStrRev("abc", "x"), 0);
  EXPECT_THROW(InStr(0, "abc", "a"), std::invalid_argument);
}

TEST(Strings, TrimCaseAndBuilders) {
  EXPECT_EQ(LTrim("  a b  "), "a b  ");
  EXPECT_EQ(RTrim("  a b  "), "  a b");
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(Trim("\ta\t"), "\ta\t");  // only blanks are trimmed
  EXPECT_EQ(UCase("Japan 1"), "JAPAN 1");
  EXPECT_EQ(LCase("Hex_Scale"), "hex_scale");
  EXPECT_EQ(Space(3), "   ");
  EXPECT_EQ(Space(-1), "");
  EXPECT_EQ(String(3, '*'), "***");
  EXPECT_EQ(String(2, "xy"), "xx");
  EXPECT_EQ(Chr(65), "A");
  // The s suffix keeps the NUL as one character; a plain "\0" would compare as an empty string.
  EXPECT_EQ(Chr(0), "\0"s);
  EXPECT_EQ(Asc("A"), 65);
  // The byte must come back unsigned: 0xE9 is 233, not -23.
  EXPECT_EQ(Asc("\xE9"), 233);
  EXPECT_THROW(Asc(""), std::invalid_argument);
  EXPECT_EQ(Replace("a.b.c", ".", "::"), "a::b::c");
  EXPECT_TRUE(EqualsNoCase("HEX_SCALE", "hex_scale"));
  EXPECT_FALSE(EqualsNoCase("abc", "abcd"));
  // By byte value "B" (66) sorts before "a" (97), so this holds only when case is ignored.
  EXPECT_TRUE(LessNoCase("apple", "Banana"));
  EXPECT_FALSE(LessNoCase("b", "A"));
}

TEST(Strings, FixedWidthNames) {
  EXPECT_EQ(FixName("Panzer IV"), "Panzer IV           ");
  EXPECT_EQ(FixName("A name that is far too long"), "A name that is far t");
  EXPECT_EQ(FixName("", 4), "    ");
  EXPECT_EQ(FixName("abc", 2), "ab");
  struct Case {
    std::string in;
    std::string out;
  } cases[] = {
      {"Panzer IV" + std::string(11, ' '), "Panzer IV"},
      {std::string(20, ' '), ""},
      {"Tiger\0\0\0"s, "Tiger"},
      {"Tiger\0\0\0  "s, "Tiger"},
      {"Tiger  \0\0\0"s, "Tiger"},
      {"Royal Tiger \0 "s, "Royal Tiger"},
      {"\0\0\0"s, ""},
      {"a\0b   "s, "a\0b"s},
      {"", ""},
  };
  // Trailing blanks and NULs go in whatever order they are mixed, but a NUL between other
  // characters stays.
  for (const auto& c : cases) {
    EXPECT_EQ(TrimRecordString(c.in), c.out);
    EXPECT_EQ(TrimName(c.in), c.out);
  }
}

TEST(Strings, SplitLines) {
  EXPECT_EQ(SplitLines("a\r\nb\rc\nd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  // A break ends a line and does not start a new one, so a final break adds no empty line.
  EXPECT_EQ(SplitLines("a\r\n"), (std::vector<std::string>{"a"}));
  EXPECT_EQ(SplitLines("a\r\n\r\nb"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(SplitLines("\n"), (std::vector<std::string>{""}));
  EXPECT_TRUE(SplitLines("").empty());
  EXPECT_EQ(SplitLines("\r\r"), (std::vector<std::string>{"", ""}));
}

}  // namespace
}  // namespace platform::basic
