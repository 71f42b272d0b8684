#include "game/world/work_files.h"

#include <gtest/gtest.h>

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
