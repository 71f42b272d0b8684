#pragma once
// Numbers to text in the forms the programs show and write. The decimal point is
// always "." whatever the locale.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::basic {

// The blank-led form: one blank before a value >= 0, "-" before a negative value.
// Fractions have no leading zero (0.9 -> " .9", -0.5 -> "-.5"). Doubles are written
// with up to 15 significant digits, whole values without a point; large or tiny
// magnitudes use the exponent form ("1E+16", "1E-05").
std::string Str(double value);
// Same for a single-precision value: up to 7 significant digits (0.1f -> " .1").
std::string Str(float value);
std::string Str(int value);
std::string Str(long value);
std::string Str(long long value);
std::string Str(unsigned value);
std::string Str(unsigned long value);

// The plain form: like Str without the leading blank for values >= 0.
std::string CStr(double value);
std::string CStr(float value);
std::string CStr(int value);
std::string CStr(long value);
std::string CStr(long long value);
std::string CStr(unsigned value);
std::string CStr(unsigned long value);

// The `Write #` form of a number: no blank, single precision with up to 7 significant
// digits, "." as the point, whole values without a point (3 -> "3", 0.5 -> ".5",
// 1.25 -> "1.25", -0.5 -> "-.5").
std::string WriteNumber(double value);

// Formats a value with a pattern. Supported patterns:
//   "0", "00", "000", "0000" ...   at least that many digits, leading zeros, rounded
//                                  half away from zero ("000" of 7 -> "007", of -7 -> "-007")
//   "#0", "##0", "###0" ...        no leading zeros ("###0" of 42 -> "42")
//   "$###0", "$####0"               "$" and the value rounded half away from zero,
//                                  minus sign before "$" ("$###0" of -12.5 -> "-$13")
//   "0.0", "0.00", "#0.0" ...       fixed decimals with a leading zero ("0.0" of .25 -> "0.3")
// An empty pattern gives CStr(value). Any other pattern is a programming error and
// throws std::invalid_argument.
std::string Format(double value, std::string_view pattern);

// Upper-case hexadecimal without leading zeros. Negative values are written as their
// 32-bit two's complement ("FFFFFFFF" for -1).
std::string Hex(long value);

// Blanks in front up to width characters; of a longer text the last width characters
// are kept (Right$(Space(w) & s, w)).
std::string RightAlign(std::string_view text, int width);

// At most one decimal, no zero before the point, blank-led: the value rounded half
// away from zero to one decimal and written in the Str form (0.94 -> " .9",
// 1.25 -> " 1.3", -0.5 -> "-.5", 1.96 -> " 2").
std::string OneDecimal(double value);

}  // namespace platform::basic
