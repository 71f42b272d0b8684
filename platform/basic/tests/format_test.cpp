/*
 * Pins down the exact text that the number formatting functions produce, mostly through tables of
 * a value and its expected strings. The table loops stream the value into the failure message, and
 * EXPECT checks carry on after a failure, so one run shows each row that broke. The expectations
 * cover blank or minus in front, the dropped zero before a decimal point, the number of digits
 * kept and the direction of rounding.
 */
#include "platform/basic/format.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace platform::basic {
namespace {

// The sum 0.1 + 0.2 is stored as slightly more than 0.3, so the " .3" row fails if all 17 digits
// of a double are printed.
TEST(Str, BlankLedAndPlainForms) {
  struct Case {
    double value;
    const char* str;
    const char* cstr;
  } cases[] = {
      {0, " 0", "0"},          {37, " 37", "37"},         {-5, "-5", "-5"},
      {0.9, " .9", ".9"},      {-0.5, "-.5", "-.5"},      {1.25, " 1.25", "1.25"},
      {123456789, " 123456789", "123456789"},             {1e16, " 1E+16", "1E+16"},
      {0.00001, " 1E-05", "1E-05"},                       {-1234.5, "-1234.5", "-1234.5"},
      {0.1 + 0.2, " .3", ".3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Str(c.value), c.str) << c.value;
    EXPECT_EQ(CStr(c.value), c.cstr) << c.value;
  }
}

TEST(Str, IntegersAndSingles) {
  EXPECT_EQ(Str(0), " 0");
  EXPECT_EQ(Str(-32768), "-32768");
  EXPECT_EQ(Str(int16_t{12}), " 12");
  // uint8_t is a character type in C++, so this catches a byte printed as a character instead of
  // as 200.
  EXPECT_EQ(Str(uint8_t{200}), " 200");
  EXPECT_EQ(Str(uint32_t{4000000000u}), " 4000000000");
  EXPECT_EQ(Str(int64_t{-9}), "-9");
  EXPECT_EQ(CStr(int32_t{-70000}), "-70000");
  // Singles print with 7 significant digits, so float noise does not show.
  EXPECT_EQ(Str(0.1f), " .1");
  EXPECT_EQ(Str(1.1f), " 1.1");
  EXPECT_EQ(Str(-2.675f), "-2.675");
  EXPECT_EQ(Str(3.0f), " 3");
  EXPECT_EQ(CStr(1.0f / 3.0f), ".3333333");
}

// Fractions are held to 7 significant digits (12345.678 gives 12345.68), yet the whole number
// 2147483647 keeps all ten.
TEST(WriteNumber, WriteForm) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {{3, "3"},       {-3, "-3"},          {0, "0"},
               {0.5, ".5"},    {-0.5, "-.5"},       {1.25, "1.25"},
               {0.1f, ".1"},   {1.0 / 3, ".3333333"}, {100000, "100000"},
               {2147483647, "2147483647"}, {12345.678, "12345.68"}};
  for (const auto& c : cases) EXPECT_EQ(WriteNumber(c.value), c.text) << c.value;
}

// Halves go away from zero here, unlike in CInt: 12.5 gives $13 and 0.25 gives 0.3. The minus
// stands before the dollar sign, and it disappears when the rounded value is zero, as for -0.4.
TEST(Format, Patterns) {
  struct Case {
    double value;
    const char* pattern;
    const char* text;
  } cases[] = {
      {7, "000", "007"},        {12, "0000", "0012"},   {1234, "000", "1234"},  {5, "0", "5"},
      {3, "00", "03"},          {-7, "000", "-007"},    {42, "###0", "42"},     {0, "###0", "0"},
      {-42, "###0", "-42"},     {12345, "###0", "12345"},
      {12, "$###0", "$12"},     {12.5, "$###0", "$13"}, {13.5, "$####0", "$14"}, {-12.5, "$###0", "-$13"},
      {0.4, "$###0", "$0"},     {-0.4, "$###0", "$0"},  {1234567, "$####0", "$1234567"},
      {0.25, "0.0", "0.3"},     {0.94, "0.0", "0.9"},   {-1.25, "0.0", "-1.3"}, {2, "0.00", "2.00"},
      {2.5, "0", "3"},          {-0.04, "0.0", "0.0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Format(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
  EXPECT_EQ(Format(3.75, ""), "3.75");
  EXPECT_THROW(Format(1, "0#"), std::invalid_argument);
  EXPECT_THROW(Format(1, "abc"), std::invalid_argument);
}

TEST(Format, HexRightAlignOneDecimal) {
  EXPECT_EQ(Hex(255), "FF");
  EXPECT_EQ(Hex(0), "0");
  EXPECT_EQ(Hex(0x1A2B3C), "1A2B3C");
  EXPECT_EQ(Hex(-1), "FFFFFFFF");
  EXPECT_EQ(RightAlign("37", 4), "  37");
  // Text that is too wide loses characters on the left, so the last 4 remain.
  EXPECT_EQ(RightAlign("123456", 4), "3456");
  EXPECT_EQ(RightAlign("", 2), "  ");
  EXPECT_EQ(RightAlign("x", 0), "");
  EXPECT_EQ(OneDecimal(0.9), " .9");
  EXPECT_EQ(OneDecimal(0.94), " .9");
  EXPECT_EQ(OneDecimal(1.25), " 1.3");
  EXPECT_EQ(OneDecimal(1.9f), " 1.9");
  // 1.96 rounds to 2.0 and the zero decimal is dropped, so the result is not always one decimal
  // long.
  EXPECT_EQ(OneDecimal(1.96), " 2");
  EXPECT_EQ(OneDecimal(-0.5), "-.5");
}

}  // namespace
}  // namespace platform::basic
