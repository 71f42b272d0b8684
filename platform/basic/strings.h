#pragma once
// String helpers with the 1-based positions of the original's BASIC runtime. Text is
// single-byte; positions and lengths count bytes. Out-of-range arguments are clamped
// the way the original's functions treat them where that is harmless (a length past
// the end gives what exists); a start position below 1 throws std::invalid_argument.

#include <string>
#include <string_view>
#include <vector>

namespace platform::basic {

// First n characters (all when n >= length, "" when n <= 0).
std::string Left(std::string_view s, int n);
// Last n characters.
std::string Right(std::string_view s, int n);
// From 1-based start to the end, or len characters from start. A start past the end
// gives "". Throws std::invalid_argument when start < 1 or len < 0.
std::string Mid(std::string_view s, int start);
std::string Mid(std::string_view s, int start, int len);
// Replaces characters of s from 1-based start with those of text (Mid$ statement):
// at most len characters, never changing the length of s.
void MidAssign(std::string& s, int start, std::string_view text, int len = -1);

// 1-based position of find in s starting at 1-based start; 0 when absent. An empty
// find returns start (when start <= Len(s) + 1). Throws when start < 1.
int InStr(std::string_view s, std::string_view find);
int InStr(int start, std::string_view s, std::string_view find);
// 1-based position of the last occurrence; 0 when absent.
int InStrRev(std::string_view s, std::string_view find);

int Len(std::string_view s);

// Trimming removes blanks (space characters) only, as the original's functions do.
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
std::string Trim(std::string_view s);

// ASCII case conversion; other bytes stay as they are.
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);

// n blanks ("" when n <= 0).
std::string Space(int n);
// n copies of ch, or of the first character of text.
std::string String(int n, char ch);
std::string String(int n, std::string_view text);

// One character of code 0..255 (the low byte is used).
std::string Chr(int code);
// Code 0..255 of the first character. Throws std::invalid_argument on "".
int Asc(std::string_view s);

// Replaces every occurrence of find with repl (find must not be empty).
std::string Replace(std::string_view s, std::string_view find, std::string_view repl);

// Case-insensitive (ASCII) equality and ordering.
bool EqualsNoCase(std::string_view a, std::string_view b);
bool LessNoCase(std::string_view a, std::string_view b);

// A fixed-width name: padded with blanks and cut to width (Left$(s & Space(20), 20)).
std::string FixName(std::string_view s, int width = 20);

// A name read from a fixed-width record without its trailing NUL characters and blanks
// (in any order and mixture): "Panzer\0\0\0" -> "Panzer", "Rifle \0\0  " -> "Rifle",
// 20 blanks -> "". Inner blanks and NULs stay.
std::string TrimRecordString(std::string_view s);
// Same rule; the name the unit-name and equipment readers use.
std::string TrimName(std::string_view s);

// Splits a text at line breaks: CR LF, CR alone and LF alone each end a line. A break
// at the very end gives no extra empty line; "" gives no lines.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace platform::basic
