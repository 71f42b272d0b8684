#pragma once
// The units of an order-of-battle file, read independently of the game's reader, for
// tests that compare a game's units with what its scenario gives.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/basic/strings.h"
#include "platform/files/text_input.h"

namespace game::testing {

struct OobUnitLine {
  std::string name;
  int f[11];  // col, row, strength, entrenchment, side, nation, type, experience, entry, trans1, trans2
  int Col() const { return f[0]; }
  int Row() const { return f[1]; }
  int Side() const { return f[4]; }
  int Entry() const { return f[8]; }
  // The name as the unit-name file keeps it, without its padding.
  std::string StoredName() const { return platform::basic::Trim(platform::basic::Left(name, 20)); }
};

// The units of the file, in file order; empty (with a failure) when it cannot be read.
inline std::vector<OobUnitLine> ReadOobUnits(const std::filesystem::path& path, int& sides) {
  platform::files::TextInput in;
  EXPECT_TRUE(in.OpenReal(path)) << path;
  in.Skip();
  sides = in.ReadInt();
  in.Skip(sides + 2);
  const int nations = in.ReadInt();
  in.Skip(1 + 5 * nations + 1);
  const int units = in.ReadInt();
  in.Skip();
  std::vector<OobUnitLine> out(static_cast<std::size_t>(units > 0 ? units : 0));
  for (auto& u : out) {
    u.name = in.ReadItem();
    for (int& v : u.f) v = in.ReadInt();
  }
  return out;
}

// The units the file leaves to their player to place at the start (entry turn -1).
inline std::vector<OobUnitLine> UnitsPlacedByPlayer(const std::filesystem::path& path) {
  int sides = 0;
  std::vector<OobUnitLine> out;
  for (const OobUnitLine& u : ReadOobUnits(path, sides))
    if (u.Entry() == -1) out.push_back(u);
  return out;
}

}  // namespace game::testing
