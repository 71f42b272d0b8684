// Building the equipment file from the older layout, and the per-side transport
// types chosen by date.

#include <gtest/gtest.h>

#include "game/setup/equipment_file_build.h"
#include "game/setup/tests/setup_fixture.h"
#include "game/setup/transport_types.h"
#include "game/world/equipment_records.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"

namespace game {
namespace {

using namespace game::testing;

// Builds a three-record older file by hand, converts it and reads the result back. Records are
// numbered from 0, so ReadEquipmentRecord(1) checks what the loop wrote for n = 1.
TEST(EquipmentFileBuild, ConvertsEveryRecordOfTheOlderLayout) {
  const fs::path root = FreshInstall();
  const fs::path folder = root / "default" / "equipment";
  Bytes older;
  older.I16(0);
  // The names cover NUL padding, a short name and one that fills all 20 bytes; the text file must
  // hold each as exactly 20 characters, padded with spaces.
  const std::string names[] = {std::string("Tiger") + std::string(15, '\0'), "Rifles  2", "Sherman Firefly Mk C"};
  for (int n = 0; n < 3; ++n) {
    older.Fixed(names[n], 20);
    for (int f = FieldNumber(EquipmentField::CopyFirst); f <= FieldNumber(EquipmentField::CopyLast); ++f) {
      // Apart from the fixed values below, a byte depends on both record and field, so one taken
      // from the wrong place shows: Class in record 1 is 10 * 1 + 1 = 11.
      int v = n * 10 + f;
      if (f == FieldNumber(EquipmentField::Icon)) v = 10;
      if (f == FieldNumber(EquipmentField::IconHighByte)) v = 2;
      if (f == FieldNumber(EquipmentField::Animation)) v = 9;
      if (f == FieldNumber(EquipmentField::FirstYear)) v = 39;
      if (f == FieldNumber(EquipmentField::LastYear)) v = 45;
      older.U8(v);
    }
  }
  WriteBytes(folder / "tankgear.eqp", older.b);
  // Extension values are 100 * n + k + 1, so record 1 holds 101 to 115; its two ends are checked
  // as MoveSound and OriginOf.
  Bytes ext;
  for (int n = 0; n < 2; ++n)  // the extension file lacks the third record
    for (int k = 0; k < 15; ++k) ext.I16(100 * n + k + 1);
  WriteBytes(folder / "tankgear.ext", ext.b);
  WriteBytes(folder / "trzeqp.txt", std::string(500, 'x'));  // replaced whole

  Create_New_Efile();
  const std::string eqp = ReadBytes(folder / "trzeqp.eqp"), txt = ReadBytes(folder / "trzeqp.txt");
  ASSERT_EQ(eqp.size(), 3u * 92);
  // 60 bytes, not 500: the longer earlier file must not leave its tail behind.
  ASSERT_EQ(txt.size(), 3u * 20);
  EXPECT_EQ(txt.substr(0, 20), "Tiger               ");
  EXPECT_EQ(txt.substr(20, 20), std::string("Rifles  2").append(11, ' ').substr(0, 20));
  EXPECT_EQ(txt.substr(40, 20), "Sherman Firefly Mk C");
  ReadEquipmentRecord(1);
  EXPECT_EQ(EqpRec(EquipmentField::Unused0), 0);
  EXPECT_EQ(EqpRec(EquipmentField::Class), 11);
  // The icon's two bytes are joined with a factor of 255, giving 520 here; a factor of 256 would
  // give 522.
  EXPECT_EQ(EqpRec(EquipmentField::Icon), 10 + 255 * 2);
  EXPECT_EQ(EqpRec(EquipmentField::Spare), 0);
  // The older file holds 9 here and the conversion clears it, while the two-digit years gain 1900.
  EXPECT_EQ(EqpRec(EquipmentField::Animation), 0);
  EXPECT_EQ(EqpRec(EquipmentField::FirstYear), 1939);
  EXPECT_EQ(EqpRec(EquipmentField::LastYear), 1945);
  EXPECT_EQ(EqpRec(EquipmentField::MoveSound), 101);
  EXPECT_EQ(EqpRec(EquipmentField::OriginOf), 115);
  // With no extension data for this record, the field must be zero, not record 1's 101 carried
  // over.
  ReadEquipmentRecord(2);
  EXPECT_EQ(EqpRec(EquipmentField::MoveSound), 0);
}

TEST(EquipmentFileBuild, MissingOlderFileCreatesNothing) {
  const fs::path root = FreshInstall();
  // The folder exists, so the older file itself is what the build fails to find.
  fs::create_directories(root / "default" / "equipment");
  Create_New_Efile();
  EXPECT_FALSE(fs::exists(root / "default" / "equipment" / "trzeqp.eqp"));
  EXPECT_TRUE(LastMessageContains("trzeqp.eqp not found."));
}

TEST(TransportTypes, AirTypesCountTheMonthNavalTypesOnlyTheYear) {
  FreshInstall();
  WriteEquipmentSet(platform::files::InstallFolder());
  CloseFiles close;
  NationCount = 2;
  NationName.Redim(platform::basic::Dim(0, 2));
  NationName(1) = "Redland";
  NationName(2) = "Blueland";
  RedimRelationTables();
  NationSide(1) = 1;
  NationSide(2) = 2;
  RedimSideTables(2);
  GameYear = 1941;
  GameMonth = 5;
  // In May 1941 no air type qualifies yet, which leaves equipment 0, while the naval type is
  // already found.
  BuildAirNavTranArrays();
  EXPECT_EQ(SideAirTransport(1, TransportField::Equipment), 0);
  EXPECT_EQ(SideNavalTransport(1, TransportField::Equipment), kShipTransport);
  EXPECT_EQ(SideNavalTransport(2, TransportField::LastYear), 1945);
  GameMonth = 6;
  // The tables follow a new date only when rebuilt, and this call must replace the 0 left by the
  // May one.
  BuildAirNavTranArrays();
  EXPECT_EQ(SideAirTransport(2, TransportField::Equipment), kAirTransport);
  EXPECT_EQ(SideAirTransport(2, TransportField::MoveRate), 12);
}

// A number beyond any record number in a transport section names no type; the next
// number of the section is taken.
TEST(TransportTypes, NumbersBeyondSixteenBitsAreSkipped) {
  FreshInstall();
  WriteEquipmentSet(platform::files::InstallFolder());
  // Redland is side 1's only nation, so this list decides its type: 1e30 and -3e30 are passed over
  // and 5 is taken.
  WriteBytes(platform::files::InstallFolder() / "default" / "equipment" / "Redland.eqs",
             "Redland\r\nAir Transport\r\n1e30,-3e30,5,-1\r\nNaval Transport\r\n6,-1\r\n");
  CloseFiles close;
  NationCount = 2;
  NationName.Redim(platform::basic::Dim(0, 2));
  NationName(1) = "Redland";
  NationName(2) = "Blueland";
  RedimRelationTables();
  NationSide(1) = 1;
  NationSide(2) = 2;
  RedimSideTables(2);
  GameYear = 1941;
  // June, since the air type is still refused in May.
  GameMonth = 6;
  BuildAirNavTranArrays();
  EXPECT_EQ(SideAirTransport(1, 0), kAirTransport);
}

}  // namespace
}  // namespace game
