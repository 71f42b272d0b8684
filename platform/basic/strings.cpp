/*
 * Builds the text functions on std::string_view, nearly all of them returning a fresh string and
 * leaving the input alone; MidAssign instead edits its argument in place. Callers count characters
 * from 1, so positions lose 1 on the way in and regain it on the way out, which frees 0 to mean
 * "not found". The functions share no state and can be called in any order. Position checks come
 * before any conversion to an unsigned size, where a negative number would turn into a huge one.
 */
#include "platform/basic/strings.h"

#include <algorithm>
#include <stdexcept>

namespace platform::basic {

namespace {
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
// Must run before start - 1 is used as an offset: a start of 0 would wrap to the largest size_t.
void CheckStart(int start) {
  if (start < 1) throw std::invalid_argument("Invalid procedure call or argument");
}
}  // namespace

std::string Left(std::string_view s, int n) {
  if (n <= 0) return {};
  return std::string(s.substr(0, static_cast<std::size_t>(n)));
}

std::string Right(std::string_view s, int n) {
  if (n <= 0) return {};
  const std::size_t k = static_cast<std::size_t>(n);
  // Also keeps s.size() - k from wrapping below zero when more characters are asked for than
  // exist.
  if (k >= s.size()) return std::string(s);
  return std::string(s.substr(s.size() - k));
}

std::string Mid(std::string_view s, int start) {
  CheckStart(start);
  if (static_cast<std::size_t>(start) > s.size()) return {};
  return std::string(s.substr(static_cast<std::size_t>(start) - 1));
}

std::string Mid(std::string_view s, int start, int len) {
  CheckStart(start);
  if (len < 0) throw std::invalid_argument("Invalid procedure call or argument");
  // substr throws std::out_of_range for an offset beyond the end, so a start that far out has to
  // leave here with "".
  if (static_cast<std::size_t>(start) > s.size()) return {};
  return std::string(s.substr(static_cast<std::size_t>(start) - 1, static_cast<std::size_t>(len)));
}

// The count is the smallest of the text's length, len (a negative len means no limit) and the room
// left in s. With s = "abcdef", start 5 and text "XYZ", at is 4 and only 2 characters fit, giving
// "abcdXY".
void MidAssign(std::string& s, int start, std::string_view text, int len) {
  CheckStart(start);
  if (static_cast<std::size_t>(start) > s.size()) return;
  std::size_t n = text.size();
  if (len >= 0) n = std::min(n, static_cast<std::size_t>(len));
  const std::size_t at = static_cast<std::size_t>(start) - 1;
  n = std::min(n, s.size() - at);
  s.replace(at, n, text.substr(0, n));
}

int InStr(std::string_view s, std::string_view find) { return InStr(1, s, find); }

int InStr(int start, std::string_view s, std::string_view find) {
  CheckStart(start);
  const std::size_t from = static_cast<std::size_t>(start) - 1;
  // from equal to the size is let through so that an empty find still matches at the end: in "abc"
  // with start 4 the result is 4.
  if (from > s.size()) return 0;
  const std::size_t at = s.find(find, from);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

// An empty find matches at the very end, so the result is then the length plus 1.
int InStrRev(std::string_view s, std::string_view find) {
  const std::size_t at = s.rfind(find);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

int Len(std::string_view s) { return static_cast<int>(s.size()); }

std::string LTrim(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  return std::string(s.substr(i));
}

std::string RTrim(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return std::string(s.substr(0, n));
}

std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

std::string UCase(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = Upper(c);
  return r;
}

std::string LCase(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = Lower(c);
  return r;
}

std::string Space(int n) { return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : std::string(); }

std::string String(int n, char ch) {
  return n > 0 ? std::string(static_cast<std::size_t>(n), ch) : std::string();
}

std::string String(int n, std::string_view text) {
  // Checked before n is looked at, so empty text throws even when n is 0 or less.
  if (text.empty()) throw std::invalid_argument("Invalid procedure call or argument");
  return String(n, text[0]);
}

std::string Chr(int code) { return std::string(1, static_cast<char>(static_cast<unsigned char>(code & 0xFF))); }

int Asc(std::string_view s) {
  if (s.empty()) throw std::invalid_argument("Invalid procedure call or argument");
  // Where char is signed, byte 0xE9 would come out as -23; the cast gives 233.
  return static_cast<unsigned char>(s[0]);
}

// The search resumes after each match in the source, so inserted text is never searched again:
// "aaa" with "aa" replaced by "b" gives "ba". An empty find returns early because it would match
// without moving i forward, and the loop would not end.
std::string Replace(std::string_view s, std::string_view find, std::string_view repl) {
  if (find.empty()) return std::string(s);
  std::string out;
  std::size_t i = 0;
  for (;;) {
    const std::size_t at = s.find(find, i);
    if (at == std::string_view::npos) break;
    out.append(s.substr(i, at - i));
    out.append(repl);
    i = at + find.size();
  }
  out.append(s.substr(i));
  return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

bool LessNoCase(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Compared as unsigned so that bytes above 127 sort after ASCII whether or not char is signed.
    const auto ca = static_cast<unsigned char>(Lower(a[i]));
    const auto cb = static_cast<unsigned char>(Lower(b[i]));
    if (ca != cb) return ca < cb;
  }
  // With equal leading parts the shorter text comes first, and equal texts give false, as
  // std::sort needs.
  return a.size() < b.size();
}

std::string FixName(std::string_view s, int width) {
  if (width <= 0) return {};
  std::string r(s.substr(0, std::min(s.size(), static_cast<std::size_t>(width))));
  r.resize(static_cast<std::size_t>(width), ' ');
  return r;
}

std::string TrimRecordString(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && (s[n - 1] == '\0' || s[n - 1] == ' ')) --n;
  return std::string(s.substr(0, n));
}

std::string TrimName(std::string_view s) { return TrimRecordString(s); }

// A break pushes cur even when it is empty, so blank lines survive: "a\r\n\nb" gives "a", "" and
// "b". Text left without a closing break is pushed after the loop.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string cur;
  std::size_t i = 0;
  bool pending = false;  // characters (or a break) since the last pushed line
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(cur);
      cur.clear();
      pending = false;
      // Steps over the LF of a CR LF pair, which would otherwise count as a second, empty line.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      ++i;
      continue;
    }
    cur += c;
    pending = true;
    ++i;
  }
  if (pending) lines.push_back(cur);
  return lines;
}

}  // namespace platform::basic
