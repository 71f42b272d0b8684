#include "game/world/work_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <span>
#include <tuple>
#include <vector>

#include "world_fixture.h"

namespace game {
namespace {

TEST(WorkFiles, UnitNamesArePaddedAndCut) {
  testing::FreshInstallFolder();
  testing::CloseFilesAtEnd close;
  ASSERT_TRUE(OpenUnitNameFile());
  EXPECT_EQ(ReadUnitName(0), "");
  EXPECT_EQ(ReadUnitName(3), std::string(20, ' '));
  WriteUnitName(2, "A name of 25 characters!!");
  WriteUnitName(4, "Abc");
  EXPECT_EQ(ReadUnitName(2), "A name of 25 charact");
  EXPECT_EQ(ReadUnitName(4), "Abc" + std::string(17, ' '));
  EXPECT_EQ(ReadUnitName(3), std::string(20, ' '));
}

TEST(WorkFiles, BombDamagePositions) {
  const auto dir = testing::FreshInstallFolder();
  testing::CloseFilesAtEnd close;
  testing::MakeMap(9, 9);
  ScenarioType = 1;
  ASSERT_TRUE(OpenFreshBombFile());
  WriteBombDamage(2, 3, 0x1FF);
  EXPECT_EQ(BombFilePosition(2, 3), 24);
  ReadBombDamage(2, 3);
  EXPECT_EQ(BombDamage, 0xFF);
  ReadBombDamage(2, 4);
  EXPECT_EQ(BombDamage, 0);
  platform::files::Close(kBombFile);
  EXPECT_EQ(std::filesystem::file_size(dir / "bomb.dat"), 24u);
  // A fresh game starts with an empty file.
  ASSERT_TRUE(OpenFreshBombFile());
  ReadBombDamage(2, 3);
  EXPECT_EQ(BombDamage, 0);
  CloseWorkFiles();
  EXPECT_FALSE(std::filesystem::exists(dir / "bomb.dat"));
}

// A pass over the damage of a map of more hexes than one run of columns holds: the edit
// meets every hex once, column by column from the first row, with the byte the file
// holds, and the file then holds exactly what the edit left, up to its last change.
TEST(WorkFiles, DamagePassOverALargeMapMeetsEveryHexOnceInFileOrder) {
  const auto dir = testing::FreshInstallFolder();
  testing::CloseFilesAtEnd close;
  testing::MakeMap(1199, 999);
  ScenarioType = 1;
  ASSERT_TRUE(OpenFreshBombFile());
  const std::size_t rows = 1000, hexes = 1200 * rows;
  auto position = [&](int c, int r) {
    return static_cast<std::size_t>(c) * rows + static_cast<std::size_t>(r);
  };
  // Damage on a few hexes of the first and last columns and in between; the file ends
  // short of the map's last hex.
  std::vector<uint8_t> expected(hexes, 0);
  for (const auto& [c, r, d] : std::vector<std::tuple<int, int, int>>{
           {0, 0, 9}, {3, 999, 40}, {600, 17, 200}, {1199, 5, 7}}) {
    WriteBombDamage(c, r, d);
    expected[position(c, r)] = static_cast<uint8_t>(d);
  }
  std::size_t next = 0;
  bool inOrder = true;
  int runs = 0;
  EditMapBombDamage([&](int col0, int col1, std::span<uint8_t> bytes) {
    ++runs;
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(col1 - col0 + 1) * rows);
    for (int c = col0; c <= col1; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) {
        uint8_t& byte =
            bytes[static_cast<std::size_t>(c - col0) * rows + static_cast<std::size_t>(r)];
        inOrder = inOrder && position(c, r) == next;
        ++next;
        EXPECT_EQ(byte, expected[position(c, r)]) << c << "," << r;
        // Damage halves; a few hexes of each column take new damage.
        byte = static_cast<uint8_t>(byte / 2 + (r % 250 == 3 && c % 100 == 1 ? 11 : 0));
        expected[position(c, r)] = byte;
      }
  });
  EXPECT_TRUE(inOrder);
  EXPECT_EQ(next, hexes);
  EXPECT_GT(runs, 1);
  platform::files::Close(kBombFile);
  std::ifstream in(dir / "bomb.dat", std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The file was as long as the damage of hex (1199, 5), which the pass halved.
  ASSERT_EQ(file.size(), position(1199, 5) + 1);
  for (std::size_t k = 0; k < file.size(); ++k)
    ASSERT_EQ(static_cast<uint8_t>(file[k]), expected[k]) << "byte " << k;
  for (std::size_t k = file.size(); k < hexes; ++k) ASSERT_EQ(expected[k], 0) << "byte " << k;
}

TEST(WorkFiles, PlaceNames) {
  const auto dir = testing::FreshInstallFolder();
  testing::CloseFilesAtEnd close;
  testing::MakeMap(2, 1);
  // Index: hex (1, 1) -> byte 21 of the names; every other hex has none.
  std::string ndx(6 * 4, '\0');
  ndx[((3 * 1) + 1) * 4] = 21;
  testing::WriteFile(dir / "scenario" / "m.ndx", ndx);
  testing::WriteFile(dir / "scenario" / "m.str", std::string(20, ' ') + "Riverton            ");
  EXPECT_EQ(HexPlaceName(1, 1), "");  // no files open yet
  ASSERT_TRUE(OpenHexNameFiles("\\scenario\\m.map"));
  EXPECT_EQ(HexPlaceName(1, 1), "Riverton            ");
  EXPECT_EQ(HexPlaceName(0, 0), "");
  EXPECT_FALSE(OpenHexNameFiles("\\scenario\\none.map"));
  EXPECT_FALSE(std::filesystem::exists(dir / "scenario" / "none.ndx"));
}

}  // namespace
}  // namespace game
