#pragma once
// One pass over a saved game file, reading or writing. The saved-game layout is
// written once, as a sequence of transfers on this archive: writing puts the values
// of the tables, reading sizes each table with the bounds given and fills it. Reading
// checks every length against what is left of the file and throws SavedGameError
// instead of reading past the end.

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/basic/array.h"
#include "platform/files/binary_file.h"

namespace game {

namespace basic = platform::basic;

// A saved game that is truncated, holds an impossible count, or whose check markers
// do not match. what() is the message for the player.
struct SavedGameError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class SavedGameArchive {
 public:
  SavedGameArchive(platform::files::BinaryFile& file, bool reading, int version);

  bool Reading() const { return reading_; }
  int Version() const { return version_; }
  platform::files::BinaryFile& File() { return file_; }
  // Bytes left from the position to the end of the file.
  int64_t Remaining() const;
  // Throws unless n more bytes remain (reading only).
  void Require(int64_t n) const;
  // Throws with the message when the condition fails (reading only).
  void Check(bool ok, const std::string& message) const;
  // The same for checks made once for each of many values (each cell of a map, each
  // unit): the message is made only when the check fails.
  template <typename MakeMessage>
  requires std::invocable<MakeMessage>
  void Check(bool ok, MakeMessage&& message) const {
    if (reading_ && !ok) throw SavedGameError(message());
  }

  void U8(uint8_t& v);
  void I16(int16_t& v);
  void I32(int32_t& v);
  void F32(float& v);
  void Variant(double& v);
  // A short string: length byte and characters. Longer texts are cut to 255
  // characters on writing, so that the length byte stays true.
  void ShortString(std::string& s);
  // A check marker: writes 13, or reads it and throws with the text on a mismatch.
  void Marker(const char* text);

  // A whole table with these bounds, first index fastest. Reading re-creates it;
  // writing writes the table as these bounds shape it (elements outside the table
  // write as 0), so that the layout holds even where a table was sized otherwise.
  template <typename T>
  void Table(basic::Array<T>& a, basic::Dim d1) {
    Transfer(a, {d1});
  }
  template <typename T>
  void Table(basic::Array<T>& a, basic::Dim d1, basic::Dim d2) {
    Transfer(a, {d1, d2});
  }
  template <typename T>
  void Table(basic::Array<T>& a, basic::Dim d1, basic::Dim d2, basic::Dim d3) {
    Transfer(a, {d1, d2, d3});
  }
  // A table of counted strings.
  void StringTable(basic::Array<std::string>& a, basic::Dim d1);

 private:
  template <typename T>
  void Transfer(basic::Array<T>& a, std::initializer_list<basic::Dim> dims) {
    std::size_t count = 1;
    for (const basic::Dim& d : dims) count *= static_cast<std::size_t>(d.Count());
    if (reading_) {
      Require(static_cast<int64_t>(count * sizeof(T)));
      a.RedimDims({dims.begin(), dims.size()});
      file_.GetArray(a);
    } else if (SameShape(a, dims)) {
      file_.PutArray(a);
    } else {
      basic::Array<T> copy;
      copy.RedimDims({dims.begin(), dims.size()});
      CopyInto(a, copy);
      file_.PutArray(copy);
    }
  }
  template <typename T>
  static bool SameShape(const basic::Array<T>& a, std::initializer_list<basic::Dim> dims) {
    if (a.Dims() != static_cast<int>(dims.size())) return false;
    int k = 1;
    for (const basic::Dim& d : dims) {
      if (a.LBound(k) != d.lo || a.UBound(k) != d.hi) return false;
      ++k;
    }
    return true;
  }
  template <typename T>
  static void CopyInto(const basic::Array<T>& from, basic::Array<T>& to);

  platform::files::BinaryFile& file_;
  bool reading_;
  int version_;
  int64_t length_;
};

template <typename T>
void SavedGameArchive::CopyInto(const basic::Array<T>& from, basic::Array<T>& to) {
  if (from.Dims() != to.Dims()) return;
  const int n = to.Dims();
  int lo[4] = {0, 0, 0, 0}, hi[4] = {0, 0, 0, 0};
  for (int k = 0; k < n; ++k) {
    lo[k] = to.LBound(k + 1);
    hi[k] = to.UBound(k + 1);
  }
  for (int d = n; d < 4; ++d) lo[d] = hi[d] = 0;
  for (int l = lo[3]; l <= hi[3]; ++l)
    for (int c = lo[2]; c <= hi[2]; ++c)
      for (int b = lo[1]; b <= hi[1]; ++b)
        for (int a = lo[0]; a <= hi[0]; ++a) {
          if (n == 1 && from.InBounds(a)) to(a) = from(a);
          if (n == 2 && from.InBounds(a, b)) to(a, b) = from(a, b);
          if (n == 3 && from.InBounds(a, b, c)) to(a, b, c) = from(a, b, c);
          if (n == 4 && from.InBounds(a, b, c, l)) to(a, b, c, l) = from(a, b, c, l);
        }
}

}  // namespace game
