/*
 * Reads numbers from text and brings doubles and ints into narrower whole-number ranges. Val and
 * StartsWithNumber share one scanner, so they agree on what counts as a number. Out-of-range
 * values either throw Overflow, as in CInt, CLng, CByte and CheckInt16, or wrap to 16 bits, as in
 * ToInt16 and Wrap16.
 */
#include "platform/basic/numbers.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace platform::basic {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the leading number of text starting at i (0 when none), and the
// number's text normalised for strtod.
std::size_t ScanNumber(std::string_view text, std::size_t i, std::string& out) {
  const std::size_t start = i;
  out.clear();
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    out += text[i];
    ++i;
  }
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) {
    out += text[i++];
    ++digits;
  }
  if (i < text.size() && text[i] == '.') {
    // The point is taken only with a digit on either side: "5." and ".5" are numbers, while a lone
    // "." leaves i in place and counts as none.
    std::size_t j = i + 1;
    std::string frac;
    while (j < text.size() && IsDigit(text[j])) frac += text[j++];
    if (digits > 0 || !frac.empty()) {
      out += '.';
      out += frac;
      digits += frac.size();
      i = j;
    }
  }
  if (digits == 0) {
    out.clear();
    return 0;
  }
  // A "d" marker is rewritten as "e", which strtod understands. Without exponent digits the marker
  // is left unread, so "2E+" scans as 2 with length 1.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    std::size_t j = i + 1;
    std::string exp = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exp += text[j++];
    std::size_t exp_digits = 0;
    while (j < text.size() && IsDigit(text[j])) {
      exp += text[j++];
      ++exp_digits;
    }
    if (exp_digits > 0) {
      out += exp;
      i = j;
    }
  }
  return i - start;
}

}  // namespace

double Val(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  std::string number;
  if (ScanNumber(text, i, number) == 0) return 0.0;
  double v = std::strtod(number.c_str(), nullptr);
  if (std::isinf(v)) v = v > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
  return v;
}

bool StartsWithNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  std::string number;
  return ScanNumber(text, i, number) > 0;
}

double RoundHalfEven(double value) {
  if (!std::isfinite(value)) return value;
  const double r = std::nearbyint(value);  // default rounding mode: to nearest, ties to even
  // A negative zero equals 0.0, so -0.4 comes back as plain 0 without a sign.
  return r == 0.0 ? 0.0 : r;
}

double RoundHalfAway(double value) {
  if (!std::isfinite(value)) return value;
  const double r = std::round(value);
  return r == 0.0 ? 0.0 : r;
}

namespace {
template <typename T>
T RoundChecked(double value) {
  // NaN fails both comparisons below, so it would slip through to a cast with no defined result.
  if (std::isnan(value)) throw Overflow();
  const double r = RoundHalfEven(value);
  // The range is tested after rounding: for int16_t 32767.4 passes as 32767, but 32767.5 rounds to
  // 32768 and throws.
  if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
      r > static_cast<double>(std::numeric_limits<T>::max()))
    throw Overflow();
  return static_cast<T>(r);
}
}  // namespace

int CInt(double value) { return RoundChecked<int16_t>(value); }
int32_t CLng(double value) { return RoundChecked<int32_t>(value); }
uint8_t CByte(double value) { return RoundChecked<uint8_t>(value); }

int16_t ToInt16(double value) {
  if (!std::isfinite(value)) return 0;
  // Reducing first keeps huge values within long long for the cast. 40000 stays 40000 here and
  // wraps to -25536.
  const double r = std::fmod(RoundHalfEven(value), 65536.0);
  long long n = static_cast<long long>(r);
  return Wrap16(static_cast<int>(n));
}

int16_t Wrap16(int value) {
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<unsigned>(value) & 0xFFFFu));
}

int16_t CheckInt16(long long value) {
  if (!FitsInt16(value)) throw Overflow();
  return static_cast<int16_t>(value);
}

double Int(double value) { return std::floor(value); }
double Fix(double value) { return std::trunc(value); }

int IntDiv(int a, int b) {
  if (b == 0) throw DivisionByZero();
  // The lowest int has no positive counterpart, and dividing it by -1 would overflow, so the
  // negation is done in 64 bits.
  if (b == -1) return static_cast<int>(-static_cast<long long>(a));
  return a / b;
}

int Mod(int a, int b) {
  if (b == 0) throw DivisionByZero();
  if (b == -1) return 0;
  // The result takes the sign of a: -7 and 3 give -1.
  return a % b;
}

}  // namespace platform::basic
