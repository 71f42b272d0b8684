/*
 * Moves single values, texts and check markers between variables and a binary file, in a direction
 * fixed when the archive is built. Reads first pass Require, which measures the request against
 * the file length taken at construction. Both directions must make the same calls in the same
 * order, since the values carry no names.
 */
#include "game/setup/saved_game_archive.h"

#include "platform/files/errors.h"

namespace game {

SavedGameArchive::SavedGameArchive(platform::files::BinaryFile& file, bool reading, int version)
    : file_(file), reading_(reading), version_(version), length_(reading ? file.Lof() : 0) {}

// Positions count from 1: in a 10-byte file, position 1 leaves 10 bytes and position 11 leaves 0.
// When writing, length_ is 0 and the result has no meaning.
int64_t SavedGameArchive::Remaining() const { return length_ - file_.Position() + 1; }

void SavedGameArchive::Require(int64_t n) const {
  if (reading_ && (n < 0 || Remaining() < n)) throw SavedGameError("it ends before all of its contents");
}

void SavedGameArchive::Check(bool ok, const std::string& message) const {
  if (reading_ && !ok) throw SavedGameError(message);
}

void SavedGameArchive::U8(uint8_t& v) {
  if (reading_) {
    Require(1);
    v = file_.GetByte();
  } else {
    file_.PutByte(v);
  }
}

void SavedGameArchive::I16(int16_t& v) {
  if (reading_) {
    Require(2);
    v = file_.GetInt16();
  } else {
    file_.PutInt16(v);
  }
}

void SavedGameArchive::I32(int32_t& v) {
  if (reading_) {
    Require(4);
    v = file_.GetInt32();
  } else {
    file_.PutInt32(v);
  }
}

void SavedGameArchive::F32(float& v) {
  if (reading_) {
    Require(4);
    v = file_.GetSingle();
  } else {
    file_.PutSingle(v);
  }
}

void SavedGameArchive::Variant(double& v) {
  if (reading_) {
    Require(10);
    try {
      v = file_.GetVariant();
    } catch (const platform::files::FileFormatError&) {
      throw SavedGameError("it holds a malformed number where the days per turn belong");
    }
  } else {
    file_.PutVariant(v);
  }
}

void SavedGameArchive::ShortString(std::string& s) {
  if (reading_) {
    Require(1);
    const uint8_t n = file_.GetByte();
    Require(n);
    s = file_.GetBytes(n);
  } else {
    file_.PutShortString(s.size() > 255 ? s.substr(0, 255) : s);
  }
}

void SavedGameArchive::Marker(const char* text) {
  // The preset 13 is what gets written; when reading it is replaced by the file's value.
  int16_t v = 13;
  I16(v);
  if (reading_ && v != 13) throw SavedGameError(std::string(text) + ": the file is damaged at this point");
}

void SavedGameArchive::StringTable(basic::Array<std::string>& a, basic::Dim d1) {
  if (reading_) {
    // Each text takes at least two length bytes, so an impossible count is refused before the
    // table is sized: bounds 0 to 40 need 82 bytes.
    Require(static_cast<int64_t>(d1.Count()) * 2);
    a.Redim(d1);
    for (std::string& s : a) {
      Require(2);
      const int16_t n = file_.GetInt16();
      Check(n >= 0, "it holds a text of negative length");
      Require(n);
      s = file_.GetBytes(static_cast<std::size_t>(n));
    }
  } else {
    // Elements outside the table go out as empty texts, so the reader finds the count it expects.
    for (int k = d1.lo; k <= d1.hi; ++k) file_.PutCountedString(a.InBounds(k) ? a(k) : std::string());
  }
}

}  // namespace game
