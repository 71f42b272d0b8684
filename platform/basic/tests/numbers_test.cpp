/*
 * Checks number parsing, rounding, 16-bit wrapping and whole-number arithmetic at the values where
 * the rules differ: exact halves, the edges of each integer range, negative operands and NaN. Each
 * test calls plain functions and keeps no state, so the order does not matter. Tables hold the
 * cases that share one rule, while single checks cover the exceptions.
 */
#include "platform/basic/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform::basic {
namespace {

// An exponent counts only when digits follow it, so "1e+" is 1. A blank after the sign ends the
// parse, so "- 5" is 0.
TEST(Val, LeadingNumberRule) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"12abc", 12},     {"  42", 42},     {"\t-7", -7},      {"+3", 3},        {"3.25", 3.25},
      {".5", 0.5},       {"-.5", -0.5},    {"5.", 5},         {"1e3", 1000},    {"1.5E-2", 0.015},
      {"2D2", 200},      {"1e", 1},        {"1e+", 1},        {"7e2x", 700},    {"abc", 0},
      {"", 0},           {"-", 0},         {".", 0},          {"- 5", 0},       {"12,5", 12},
      {"\"3\"", 0},      {"0042", 42},     {"3 4", 3},        {"-0", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << '"' << c.text << '"';
}

TEST(Val, StartsWithNumber) {
  EXPECT_TRUE(StartsWithNumber(" 12abc"));
  EXPECT_TRUE(StartsWithNumber(".5"));
  EXPECT_FALSE(StartsWithNumber("abc"));
  EXPECT_FALSE(StartsWithNumber("."));
  EXPECT_FALSE(StartsWithNumber(""));
}

// 727.5 and 728.5 both give 728, the even neighbour from either side.
TEST(Rounding, HalvesGoToEven) {
  struct Case {
    double in;
    int out;
  } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {727.5, 728},
               {728.5, 728}, {2.4999, 2}, {2.5001, 3}, {-0.4, 0}, {32767.4, 32767}};
  for (const auto& c : cases) {
    EXPECT_EQ(CInt(c.in), c.out) << c.in;
    EXPECT_EQ(CLng(c.in), c.out) << c.in;
  }
  EXPECT_EQ(CByte(254.5), 254);
  EXPECT_EQ(CByte(255.4), 255);
}

// The range applies to the rounded value: -32768.4 rounds back into range and passes, while
// 32767.5 goes up to the even 32768 and throws.
TEST(Rounding, OutOfRangeIsOverflow) {
  EXPECT_THROW(CInt(32767.5), Overflow);  // rounds to 32768
  EXPECT_THROW(CInt(-32769), Overflow);
  EXPECT_EQ(CInt(-32768.4), -32768);
  EXPECT_EQ(CLng(100000.5), 100000);
  EXPECT_THROW(CLng(3e9), Overflow);
  EXPECT_THROW(CByte(-1), Overflow);
  EXPECT_THROW(CByte(255.6), Overflow);
  EXPECT_THROW(CInt(std::nan("")), Overflow);
}

TEST(Rounding, HalfAwayFromZero) {
  EXPECT_EQ(RoundHalfAway(2.5), 3);
  EXPECT_EQ(RoundHalfAway(-2.5), -3);
  EXPECT_EQ(RoundHalfAway(0.49), 0);
  // signbit is needed because -0.0 == 0.0, so EXPECT_EQ would not notice a negative zero.
  EXPECT_FALSE(std::signbit(RoundHalfAway(-0.2)));
  EXPECT_FALSE(std::signbit(RoundHalfEven(-0.5)));
}

// Wrapping adds or subtracts 65536 until the value fits: 40000 - 65536 = -25536, and -32769 +
// 65536 = 32767.
TEST(Wrap, SixteenBit) {
  EXPECT_EQ(Wrap16(40000), -25536);
  EXPECT_EQ(Wrap16(65535), -1);
  EXPECT_EQ(Wrap16(65534), -2);
  EXPECT_EQ(Wrap16(32768), -32768);
  EXPECT_EQ(Wrap16(-32769), 32767);
  EXPECT_EQ(Wrap16(1234), 1234);
  EXPECT_EQ(ToInt16(65535.0), -1);
  EXPECT_EQ(ToInt16(-65537.0), -1);
  EXPECT_EQ(ToInt16(2.5), 2);
  EXPECT_EQ(ToInt16(std::nan("")), 0);
  EXPECT_THROW(CheckInt16(32768), Overflow);
  EXPECT_EQ(CheckInt16(-32768), -32768);
}

TEST(Arithmetic, FloorTruncationDivisionModulo) {
  EXPECT_EQ(Int(-2.5), -3);
  EXPECT_EQ(Int(2.9), 2);
  EXPECT_EQ(Fix(-2.5), -2);
  EXPECT_EQ(Fix(2.9), 2);
  EXPECT_EQ(IntDiv(7, 2), 3);
  EXPECT_EQ(IntDiv(-7, 2), -3);
  EXPECT_EQ(IntDiv(7, -2), -3);
  EXPECT_EQ(Mod(7, 3), 1);
  EXPECT_EQ(Mod(-7, 3), -1);
  EXPECT_EQ(Mod(7, -3), 1);
  // The quotient of this pair does not fit an int, which makes a plain % undefined in C++; Mod has
  // to give 0 all the same.
  EXPECT_EQ(Mod(-2147483647 - 1, -1), 0);
  EXPECT_THROW(IntDiv(1, 0), DivisionByZero);
  EXPECT_THROW(Mod(1, 0), DivisionByZero);
  EXPECT_EQ(Sgn(-0.1), -1);
  EXPECT_EQ(Sgn(0.0), 0);
}

}  // namespace
}  // namespace platform::basic
