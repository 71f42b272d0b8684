#include "platform/basic/format.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/basic/numbers.h"

namespace platform::basic {

namespace {

// Digits of a value with at most `precision` significant digits, "." as the point, no
// leading zero before the point, no trailing zeros, exponent form "1E+16" only where
// the value cannot be written plainly within the precision. No sign for >= 0.
std::string Digits(double value, int precision) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Inf" : "-Inf";
  if (value == 0.0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*G", precision, value);
  std::string s = buf;
  // Drop trailing zeros of the fraction in the exponent form ("1.5000E+20" does not occur
  // with %G, but keep the mantissa tidy) and turn "E+020" style into "E+20".
  const auto e = s.find('E');
  if (e != std::string::npos) {
    std::string mant = s.substr(0, e);
    std::string exp = s.substr(e + 1);
    const char sign = exp[0];
    std::string num = exp.substr(1);
    while (num.size() > 2 && num[0] == '0') num.erase(0, 1);
    if (num.size() < 2) num = "0" + num;
    if (mant.find('.') != std::string::npos) {
      while (!mant.empty() && mant.back() == '0') mant.pop_back();
      if (!mant.empty() && mant.back() == '.') mant.pop_back();
    }
    s = mant + "E" + sign + num;
  }
  // "0.9" -> ".9", "-0.5" -> "-.5"
  if (s.rfind("0.", 0) == 0) s.erase(0, 1);
  else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
  return s;
}

std::string WholeDigits(long long v) { return std::to_string(v); }

// Whole values below this magnitude are written with all their digits.
constexpr double kWholeLimitDouble = 1e15;

std::string PlainDouble(double value) {
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < kWholeLimitDouble)
    return WholeDigits(static_cast<long long>(value));
  return Digits(value, 15);
}

std::string PlainSingle(float value) {
  const double d = value;
  if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e7) return WholeDigits(static_cast<long long>(d));
  return Digits(d, 7);
}

std::string Blank(std::string s) {
  // A new string rather than an insert at the front, which GCC 12's optimiser wrongly
  // reports as an overlapping copy.
  if (s.empty() || s[0] != '-') return " " + s;
  return s;
}

}  // namespace

std::string CStr(double value) { return PlainDouble(value); }
std::string CStr(float value) { return PlainSingle(value); }
std::string CStr(int value) { return std::to_string(value); }
std::string CStr(long value) { return std::to_string(value); }
std::string CStr(long long value) { return std::to_string(value); }
std::string CStr(unsigned value) { return std::to_string(value); }
std::string CStr(unsigned long value) { return std::to_string(value); }

std::string Str(double value) { return Blank(CStr(value)); }
std::string Str(float value) { return Blank(CStr(value)); }
std::string Str(int value) { return Blank(CStr(value)); }
std::string Str(long value) { return Blank(CStr(value)); }
std::string Str(long long value) { return Blank(CStr(value)); }
std::string Str(unsigned value) { return Blank(CStr(value)); }
std::string Str(unsigned long value) { return Blank(CStr(value)); }

std::string WriteNumber(double value) {
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < kWholeLimitDouble)
    return WholeDigits(static_cast<long long>(value));
  return Digits(value, 7);
}

std::string Format(double value, std::string_view pattern) {
  if (pattern.empty()) return CStr(value);
  std::size_t i = 0;
  bool money = false;
  if (pattern[0] == '$') {
    money = true;
    ++i;
  }
  int min_int = 0;
  int int_chars = 0;
  bool seen_zero = false;
  for (; i < pattern.size() && (pattern[i] == '#' || pattern[i] == '0'); ++i) {
    ++int_chars;
    if (pattern[i] == '0') {
      seen_zero = true;
      ++min_int;
    } else if (seen_zero) {
      throw std::invalid_argument("Unsupported format pattern: " + std::string(pattern));
    }
  }
  int decimals = 0;
  if (i < pattern.size() && pattern[i] == '.') {
    ++i;
    for (; i < pattern.size() && (pattern[i] == '0'); ++i) ++decimals;
  }
  if (i != pattern.size() || (int_chars == 0 && decimals == 0))
    throw std::invalid_argument("Unsupported format pattern: " + std::string(pattern));
  if (!std::isfinite(value)) return CStr(value);

  const double scale = std::pow(10.0, decimals);
  // Round half away from zero at the last decimal; the small nudge keeps values such as
  // 0.25 (stored a hair below) rounding the way they are written.
  double scaled = std::fabs(value) * scale;
  scaled = std::floor(scaled + 0.5 + 1e-9 * std::max(1.0, scaled));
  const bool negative = value < 0 && scaled != 0.0;
  std::string digits;
  if (scaled < 9e18) {
    digits = std::to_string(static_cast<long long>(scaled));
  } else {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", scaled);
    digits = buf;
  }
  if (static_cast<int>(digits.size()) <= decimals)
    digits.insert(0, static_cast<std::size_t>(decimals + 1 - static_cast<int>(digits.size())), '0');
  std::string int_part = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
  std::string frac_part = digits.substr(digits.size() - static_cast<std::size_t>(decimals));
  // Integer part: strip to the minimum number of digits.
  while (int_part.size() > 1 && int_part[0] == '0') int_part.erase(0, 1);
  if (int_part == "0" && min_int == 0) int_part.clear();
  if (static_cast<int>(int_part.size()) < min_int)
    int_part.insert(0, static_cast<std::size_t>(min_int) - int_part.size(), '0');
  std::string out;
  if (negative) out += '-';
  if (money) out += '$';
  out += int_part;
  if (decimals > 0) {
    out += '.';
    out += frac_part;
  }
  return out;
}

std::string Hex(long value) {
  char buf[32];
  if (value < 0)
    std::snprintf(buf, sizeof buf, "%X", static_cast<unsigned>(static_cast<uint32_t>(value)));
  else
    std::snprintf(buf, sizeof buf, "%lX", static_cast<unsigned long>(value));
  return buf;
}

std::string RightAlign(std::string_view text, int width) {
  if (width <= 0) return {};
  const std::size_t w = static_cast<std::size_t>(width);
  if (text.size() >= w) return std::string(text.substr(text.size() - w));
  return std::string(w - text.size(), ' ') + std::string(text);
}

std::string OneDecimal(double value) {
  if (!std::isfinite(value)) return Str(value);
  return Blank(Digits(RoundHalfAway(value * 10.0) / 10.0, 15));
}

}  // namespace platform::basic
