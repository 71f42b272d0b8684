/*
 * Checks how equipment records are read from a data set's files into the shared globals EqpRec and
 * EquipmentName. SetUp gives each test a fresh installation folder with the set "default"; a test
 * may then switch DataSetFolder, set HexScale or rewrite the files. It reads records by number and
 * looks at the globals, which the next read overwrites. The cases cover fuel scaling, short,
 * missing and kept-open files, an older record layout and a folder name that tries to climb out.
 */
#include "game/world/equipment_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world_fixture.h"

namespace game {
namespace {

class EquipmentRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing::FreshInstallFolder();
    DataSetFolder = "default";
    // A row's place in the list is its record number, so the blank row fills record 0 and
    // "Fighter" is record 1.
    testing::WriteEquipment(dir_, {{"", {}},
                                   {"Fighter", {{EquipmentField::Class, 8}, {EquipmentField::StackLayer, 1}, {EquipmentField::MaxFuel, 30}}},
                                   {"Rifles", {{EquipmentField::Class, 0}, {EquipmentField::StackLayer, 0}, {EquipmentField::MaxFuel, 30}, {EquipmentField::OriginOf, 3}}},
                                   {"Odd plane", {{EquipmentField::Class, 8}, {EquipmentField::StackLayer, 1}, {EquipmentField::MaxFuel, -7}}}});
  }
  std::filesystem::path dir_;
};

TEST_F(EquipmentRecords, AirFuelIsScaledOnEveryRead) {
  // Only the air layer is scaled: at scale 4 record 1 gives 30 / 4 = 7, the fraction dropped,
  // while record 2 on the surface layer keeps 30.
  struct Case { int scale; int record; int fuel; };
  // A negative fuel enters as 0, the lowest the game takes.
  for (const Case& k : {Case{4, 1, 7}, Case{1, 1, 30}, Case{4, 2, 30}, Case{2, 3, 0}}) {
    HexScale = static_cast<int16_t>(k.scale);
    ReadEquipmentRecord(k.record);
    EXPECT_EQ(EqpRec(EquipmentField::MaxFuel), k.fuel) << "scale " << k.scale << " record " << k.record;
  }
  HexScale = 4;
  // Two reads in a row must both start from the file's 30; scaling the value left in the buffer
  // again would give 7 / 4 = 1.
  ReadEquipmentRecord(1);
  ReadEquipmentRecord(1);
  EXPECT_EQ(EqpRec(EquipmentField::MaxFuel), 7);
  EXPECT_EQ(EquipmentName, "Fighter             ");
}

TEST_F(EquipmentRecords, NameReadLeavesTheRecordBuffer) {
  HexScale = 1;
  ReadEquipmentRecord(2);
  std::string name;
  ReadEquipmentName(1, name);
  EXPECT_EQ(name, "Fighter             ");
  // The 3 belongs to record 2; record 1 sets no such field, so a name read that refilled the
  // buffer would show here.
  EXPECT_EQ(EqpRec(EquipmentField::OriginOf), 3);
}

TEST_F(EquipmentRecords, ShortAndMissingFilesReadAsZerosAndBlanks) {
  // A record cut in the middle: the missing fields read as 0, the missing name as blanks.
  std::string eqp(92 + 10, '\0');
  // A record takes 92 bytes, 46 fields of two bytes, so record 1 starts at byte 92 and the 10
  // bytes kept of it hold fields 0 to 4.
  eqp[92 + 2] = 5;  // field 1 of record 1
  testing::WriteFile(dir_ / "default" / "equipment" / "trzeqp.eqp", eqp);
  // Names take 20 bytes each, so these 5 bytes lie within record 0 and record 1's name starts past
  // the end.
  testing::WriteFile(dir_ / "default" / "equipment" / "trzeqp.txt", "Short");
  ReadEquipmentRecord(1);
  EXPECT_EQ(EqpRec(EquipmentField::Class), 5);
  EXPECT_EQ(EqpRec(EquipmentField::OriginOf), 0);
  EXPECT_EQ(EquipmentName, std::string(20, ' '));
  // Record 40 lies wholly past the end. The 5 left by the read before must turn to 0, not stay in
  // the buffer.
  ReadEquipmentRecord(40);
  EXPECT_EQ(EqpRec(EquipmentField::Class), 0);
  ReadEquipmentRecord(-3);
  EXPECT_EQ(EquipmentName, std::string(20, ' '));
  DataSetFolder = "missing";
  ReadEquipmentRecord(1);
  EXPECT_EQ(EqpRec(EquipmentField::Class), 0);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "missing"));  // reading creates nothing
}

TEST_F(EquipmentRecords, FilesKeptOpenReadWhatEachReadFindsAlone) {
  // Records in the file, past its end and before its start; a set whose files are
  // missing; and the kept-open files of one set do not serve another.
  HexScale = 4;
  struct Read {
    std::vector<int16_t> fields;
    std::string name;
  };
  auto readAll = [] {
    std::vector<Read> reads;
    // Record 2 comes again at the end, after the reads that find nothing, to show that a failed
    // read does not spoil a file that is kept open.
    for (int n : {1, 2, 3, 0, 40, -3, 2}) {
      ReadEquipmentRecord(n);
      Read r{{}, EquipmentName};
      for (int k = 0; k <= FieldNumber(EquipmentField::Last); ++k) r.fields.push_back(EqpRec(k));
      reads.push_back(r);
    }
    return reads;
  };
  for (const char* set : {"default", "missing"}) {
    DataSetFolder = set;
    const std::vector<Read> alone = readAll();
    std::vector<Read> kept;
    {
      // Two at once, as when one caller keeps the files open inside another that already does.
      const EquipmentFilesKeptOpen outer;
      const EquipmentFilesKeptOpen inner;
      kept = readAll();
    }
    ASSERT_EQ(alone.size(), kept.size());
    for (size_t i = 0; i < alone.size(); ++i) {
      EXPECT_EQ(alone[i].fields, kept[i].fields) << set << " read " << i;
      EXPECT_EQ(alone[i].name, kept[i].name) << set << " read " << i;
    }
  }
  DataSetFolder = "missing";
  {
    // Made while the set is "missing", then the set changes: the read must follow DataSetFolder as
    // it is now.
    const EquipmentFilesKeptOpen kept;
    DataSetFolder = "default";
    ReadEquipmentRecord(1);
    EXPECT_EQ(EquipmentName, "Fighter             ");
    EXPECT_EQ(EqpRec(EquipmentField::MaxFuel), 7);
  }
  // After the last one is gone, a rewritten file is read anew.
  testing::WriteFile(dir_ / "default" / "equipment" / "trzeqp.txt", std::string(20, ' ') + "Renamed");
  // Record 1's name starts at byte 20, and its 7 letters at the end of the file are padded to 20.
  ReadEquipmentRecord(1);
  EXPECT_EQ(EquipmentName, "Renamed             ");
}

// In this layout two bytes come first, then for each record a 20-byte name and 30 fields of one
// byte, field k at bytes[k - 1].
TEST_F(EquipmentRecords, OlderLayoutRecord) {
  std::string old("\x01\x00", 2);
  std::string rec = "Old Tank            ";
  std::string bytes(30, '\0');
  bytes[0] = 1;    // field 1
  bytes[22] = 10;  // field 23: icon low byte
  bytes[23] = 2;   // field 24: icon high byte
  bytes[27] = 39;  // field 28
  bytes[28] = 45;  // field 29
  testing::WriteFile(dir_ / "default" / "equipment" / "tankgear.eqp", old + rec + bytes);
  EqpRec.Redim(basic::Dim(0, 45));
  // A marker in a field past the 30 that the older layout holds, to show that the read leaves it
  // alone.
  EqpRec(EquipmentField::BigIcon) = 123;
  ReadTankgearRecord(0);
  EXPECT_EQ(EquipmentName, rec);
  EXPECT_EQ(EqpRec(EquipmentField::Class), 1);
  // 2 * 255 + 10 = 520: the high byte counts 255 here, not 256.
  EXPECT_EQ(EqpRec(EquipmentField::Icon), 520);
  // Years are stored as a count from 1900: 39 gives 1939.
  EXPECT_EQ(EqpRec(EquipmentField::FirstYear), 1939);
  EXPECT_EQ(EqpRec(EquipmentField::LastYear), 1945);
  EXPECT_EQ(EqpRec(EquipmentField::BigIcon), 123);  // fields 31 to 45 keep the record read before
}

TEST_F(EquipmentRecords, SetNameFromAFileCannotLeaveTheInstallation) {
  DataSetFolder = "..\\..\\etc";
  const std::string folder = EquipmentFolderPath();
  EXPECT_EQ(folder.find(".."), std::string::npos);
  // The ending "\equipment\" is 11 characters long, so this holds when the path ends with it.
  EXPECT_EQ(folder.rfind("\\equipment\\"), folder.size() - 11);
}

}  // namespace
}  // namespace game
