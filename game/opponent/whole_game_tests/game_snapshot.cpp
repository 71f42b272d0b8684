/*
 * Flattens game state into named byte strings, compares two such sets and stores them in a file.
 * TakeGameSnapshot has the generated list fill the values, then adds the random state and two work
 * files under names of its own. Capture picks at compile time how a type becomes bytes, an element
 * size and a shape, and SnapshotDifferences relies on these three to say where two values part.
 * WriteGameSnapshot and ReadGameSnapshot must keep the same order of fields, since the file
 * carries no field names.
 */
#include "game/opponent/whole_game_tests/game_snapshot.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>

#include "game/opponent/move_executor.h"
#include "game/view/map_view.h"
#include "game/world/buying.h"
#include "game/world/work_files.h"
#include "platform/basic/array.h"
#include "platform/basic/random.h"
#include "platform/files/paths.h"

namespace game::testing {

namespace {

template <typename T>
struct IsTable : std::false_type {};
template <typename T>
struct IsTable<platform::basic::Array<T>> : std::true_type {};

template <typename T>
struct HoldsNoState : std::false_type {};
template <>
struct HoldsNoState<DC> : std::true_type {};
template <std::size_t N>
struct HoldsNoState<std::array<DC, N>> : std::true_type {};
template <typename F>
struct HoldsNoState<std::function<F>> : std::true_type {};
template <>
struct HoldsNoState<PurchaseHooks> : std::true_type {};
template <>
struct HoldsNoState<MoveHooks> : std::true_type {};

// Depends on T so that the static_assert using it fails only when Capture is instantiated for an
// unhandled type, not whenever the template is parsed.
template <typename T>
constexpr bool kUnreadable = false;

template <typename T>
std::string RawBytes(const T* at, std::size_t count) {
  return std::string(reinterpret_cast<const char*>(at), count * sizeof(T));
}

template <typename T>
std::string Shape(const platform::basic::Array<T>& t) {
  std::string shape = "(";
  for (int d = 1; d <= t.Dims(); ++d)
    shape += (d > 1 ? ", " : "") + std::to_string(t.LBound(d)) + ".." + std::to_string(t.UBound(d));
  return shape + ")";
}

std::string FileBytes(std::string_view path) {
  // A file that cannot be opened gives an empty string, so a missing file compares equal to an
  // empty one.
  std::ifstream in(platform::files::Resolve(std::string(path)), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

template <typename T>
void Capture(GameSnapshot& s, const char* name, const T& v) {
  GameSnapshot::Value value;
  if constexpr (std::is_arithmetic_v<T>) {
    value.bytes = RawBytes(&v, 1);
    value.element = sizeof(T);
    // The value doubles as the shape, so a changed number is reported through the shape branch as
    // "2 -> 5" rather than as a count of elements.
    value.shape = std::to_string(v);
  } else if constexpr (std::is_same_v<T, std::string>) {
    value.bytes = v;
    value.shape = "\"" + v + "\"";
  } else if constexpr (IsTable<T>::value) {
    using E = typename T::value_type;
    value.shape = Shape(v);
    if constexpr (std::is_arithmetic_v<E>) {
      value.bytes = RawBytes(v.data(), v.Count());
      value.element = sizeof(E);
    } else {
      // The closing zero keeps the borders between texts: "ab", "c" and "a", "bc" would otherwise
      // give the same bytes.
      for (const std::string& text : v) value.bytes += text + '\0';
      value.element = 0;
    }
  } else if constexpr (std::is_array_v<T> && std::is_arithmetic_v<std::remove_all_extents_t<T>>) {
    // For an array of several dimensions v[0] is a whole row, so the element compared later is a
    // row; the bytes still cover the full array.
    value.bytes = RawBytes(&v[0], std::extent_v<T>);
    value.element = sizeof(v[0]);
  } else if constexpr (HoldsNoState<T>::value) {
    s.passedOver.push_back(name);
    // Returns before the store below, so a passed-over variable leaves only its name and never
    // takes part in a comparison.
    return;
  } else if constexpr (std::is_trivially_copyable_v<T> && std::has_unique_object_representations_v<T>) {
    value.bytes = RawBytes(&v, 1);
    value.element = 0;
  } else {
    static_assert(kUnreadable<T>, "a variable of the game of a type the snapshot cannot read");
  }
  s.values[name] = std::move(value);
}

GameSnapshot TakeGameSnapshot() {
  GameSnapshot s;
  CaptureGameGlobals(s);
  const auto random = platform::basic::GetRandomState();
  // The parentheses keep these names apart from the variables' names, as no C++ identifier can
  // contain them.
  s.values["(random generator)"] = {RawBytes(&random, 1), 0, ""};
  s.values["(unit names file)"] = {FileBytes(kUnitNamesPath), 20, ""};
  s.values["(bomb damage file)"] = {FileBytes(kBombPath), 1, ""};
  return s;
}

std::vector<std::string> SnapshotDifferences(const GameSnapshot& before, const GameSnapshot& now,
                                             const std::set<std::string>& leave) {
  std::vector<std::string> found;
  for (const auto& [name, was] : before.values) {
    if (leave.count(name) != 0) continue;
    const auto at = now.values.find(name);
    // A name present in before but absent from now is itself a difference.
    if (at == now.values.end()) {
      found.push_back(name + ": not read");
      continue;
    }
    const GameSnapshot::Value& is = at->second;
    if (was == is) continue;
    std::string text = name;
    // Sizes are settled here first, because the element loop below walks both byte strings by the
    // length of the first.
    if (was.shape != is.shape || was.bytes.size() != is.bytes.size()) {
      text += ": " + was.shape + " -> " + is.shape;
      if (was.bytes.size() != is.bytes.size())
        text += ", " + std::to_string(was.bytes.size()) + " -> " + std::to_string(is.bytes.size()) + " bytes";
    } else if (was.element > 0) {
      std::size_t first = 0, count = 0;
      // Elements are counted from 0 in storage order, whatever the table's bounds. With 2-byte
      // elements and 6 bytes, changes in the last two give "2 elements differ from element 1".
      for (std::size_t e = 0; e * was.element < was.bytes.size(); ++e)
        if (std::memcmp(was.bytes.data() + e * was.element, is.bytes.data() + e * was.element, was.element) != 0) {
          if (count++ == 0) first = e;
        }
      text += was.shape + ": " + std::to_string(count) + " elements differ from element " + std::to_string(first);
    } else {
      text += was.shape + ": differs";
    }
    found.push_back(text);
  }
  return found;
}

namespace {

// The length goes first, in the machine's own byte order, so text may hold zero bytes; "abc" takes
// 8 + 3 bytes.
void PutText(std::ofstream& out, const std::string& text) {
  const uint64_t size = text.size();
  out.write(reinterpret_cast<const char*>(&size), sizeof size);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

bool GetText(std::ifstream& in, std::string& text) {
  uint64_t size = 0;
  // The limit of 2^34 bytes stops a damaged length from asking resize for an absurd amount of
  // memory.
  if (!in.read(reinterpret_cast<char*>(&size), sizeof size) || size > (uint64_t{1} << 34)) return false;
  text.resize(size);
  return static_cast<bool>(in.read(text.data(), static_cast<std::streamsize>(size)));
}

}  // namespace

bool WriteGameSnapshot(const GameSnapshot& s, const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  PutText(out, std::to_string(s.values.size()));
  for (const auto& [name, v] : s.values) {
    PutText(out, name);
    PutText(out, v.bytes);
    PutText(out, std::to_string(v.element));
    PutText(out, v.shape);
  }
  PutText(out, std::to_string(s.passedOver.size()));
  for (const std::string& name : s.passedOver) PutText(out, name);
  // Stream errors persist, so this one check after the flush also covers a failed open and every
  // earlier write.
  return static_cast<bool>(out.flush());
}

bool ReadGameSnapshot(const std::string& path, GameSnapshot& s) {
  std::ifstream in(path, std::ios::binary);
  // Cleared before anything is read, so old contents never mix in; after a false return s may hold
  // the part read so far.
  s = {};
  std::string count, name, element;
  if (!GetText(in, count)) return false;
  for (long n = std::stol(count); n > 0; --n) {
    GameSnapshot::Value v;
    if (!GetText(in, name) || !GetText(in, v.bytes) || !GetText(in, element) || !GetText(in, v.shape)) return false;
    v.element = std::stoul(element);
    s.values[name] = std::move(v);
  }
  if (!GetText(in, count)) return false;
  for (long n = std::stol(count); n > 0; --n) {
    if (!GetText(in, name)) return false;
    s.passedOver.push_back(name);
  }
  return true;
}

}  // namespace game::testing

#include "game_globals.inc"
