#pragma once
// Number conversions and whole-number arithmetic with the rules of the original's
// BASIC runtime: leading-number parsing, rounding halves to even, floor and
// truncation, truncating integer division, 16-bit wrap-around.

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace platform::basic {

// Raised by IntDiv and Mod when the divisor is 0.
struct DivisionByZero : std::runtime_error {
  DivisionByZero() : std::runtime_error("Division by zero") {}
};

// Raised by the checked conversions when a value does not fit the target type.
struct Overflow : std::runtime_error {
  Overflow() : std::runtime_error("Overflow") {}
};

// The leading number of a text: leading blanks (spaces and tabs) skipped, optional sign,
// digits, optional "." and fraction, optional exponent ("E" or "D", optional sign,
// digits). Anything after it is ignored; 0 when the text does not begin with a number.
// "12abc" -> 12, " -3.5e2x" -> -350, ".5" -> 0.5, "abc" -> 0, "1e" -> 1.
double Val(std::string_view text);

// True when Val(text) found a number at the start (after blanks).
bool StartsWithNumber(std::string_view text);

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double RoundHalfEven(double value);

// Rounds half away from zero (2.5 -> 3, -2.5 -> -3), as money formats do.
double RoundHalfAway(double value);

// Integer conversion as the original's CInt: halves to even, and the result must fit
// a 16-bit integer (throws Overflow outside -32768..32767). Use CLng for wider values.
int CInt(double value);
// 32-bit conversion (halves to even). Throws Overflow outside the int32 range.
int32_t CLng(double value);
// 8-bit unsigned conversion (halves to even). Throws Overflow outside 0..255.
uint8_t CByte(double value);

// Rounds halves to even, then keeps the low 16 bits as a signed value ("taken as a
// 16-bit value"). Never throws; NaN gives 0.
int16_t ToInt16(double value);

// Keeps the low 16 bits of an int as a signed 16-bit value (40000 -> -25536, 65535 -> -1).
int16_t Wrap16(int value);
// True when value fits a signed 16-bit field.
inline bool FitsInt16(long long value) { return value >= -32768 && value <= 32767; }
// Returns value when it fits a signed 16-bit field, else throws Overflow.
int16_t CheckInt16(long long value);

// Largest whole number not above value (Int(-2.5) = -3).
double Int(double value);
// Whole part toward zero (Fix(-2.5) = -2).
double Fix(double value);

// Whole-number division truncating toward zero (7 \ 2 = 3, -7 \ 2 = -3).
// Throws DivisionByZero when b is 0.
int IntDiv(int a, int b);
// Remainder with the sign of the dividend (-7 Mod 3 = -1). Throws DivisionByZero when b is 0.
int Mod(int a, int b);

// Sign of a value: -1, 0 or 1.
inline int Sgn(double value) { return value > 0 ? 1 : (value < 0 ? -1 : 0); }

}  // namespace platform::basic
