// The statistics lines of a candidate: research notes, the purchase window's own rules
// for the carrier, the ammunition and the cost, and the transport lines.

#include <gtest/gtest.h>

#include "game/screens/purchase_state.h"
#include "game/screens/tests/screens_fixture.h"
#include "game/world/equipment_records.h"

namespace game {
namespace {

using Lines = std::array<std::string, 18>;

// Sets a stored equipment record (EqpRec) beside a listed candidate (values_) whose figures differ
// from it, so each note in the expected lines can be traced to a difference or to a research
// level.
class CandidateStats : public testing::ScreensWorld {
 protected:
  void SetUp() override {
    ScreensWorld::SetUp();
    PurchaseClass = kClassTank;
    // The record needs its bounds up to the last field before the writes below.
    EqpRec.Redim(basic::Dim(0, FieldNumber(EquipmentField::Last)));
    EqpRec(EquipmentField::Class) = kClassTank;
    EqpRec(EquipmentField::SoftAttack) = 12;
    EqpRec(EquipmentField::Cost) = 100;
    EqpRec(EquipmentField::MaxAmmo) = 10;
    values_.fill(0);
    // Listed figures against the record: soft attack 14 to 12, ammunition 11 to 10, cost 90 to
    // 100.
    values_[2] = 14;
    values_[9] = kTargetHard;
    values_[16] = 4;
    values_[19] = 11;
    values_[22] = 90;
  }
  std::array<int, 32> values_{};
};

TEST_F(CandidateStats, ResearchNotesByWindow) {
  ResearchLevel(1, kClassTank, 2) = 1;
  // Level 2 differs on purpose from the ammunition gain of 11 - 10 = 1: the purchase line is
  // expected to show the 2, the upgrade line the 1.
  ResearchLevel(1, kClassTank, 19) = 2;
  ResearchLevel(1, kClassTank, 22) = 1;
  const Lines buy = CandidateStatLines(values_, StatStyle::Purchase);
  EXPECT_EQ(buy[1], "Soft Attack:  14    ( 2)");
  EXPECT_EQ(buy[2], "Hard Attack:  0");
  EXPECT_EQ(buy[8], "Target Type: Hard");
  EXPECT_EQ(buy[13], "Move Mode: Mode4");
  EXPECT_EQ(buy[16], "Max Ammo:  11    (2)");
  EXPECT_EQ(buy[17], "Cost:  90    -( 10)");
  const Lines up = CandidateStatLines(values_, StatStyle::Upgrade);
  EXPECT_EQ(up[16], "Max Ammo:  11    ( 1)");
  EXPECT_EQ(up[17], "Cost:  90    -( 10)");
  const Lines tran = CandidateStatLines(values_, StatStyle::Transport);
  EXPECT_EQ(tran[1], "Soft Attack:  14");
  EXPECT_EQ(tran[17], "Cost:  90");

  // A listed cost not below the record's: only the upgrade window notes it.
  values_[22] = 150;
  EXPECT_EQ(CandidateStatLines(values_, StatStyle::Purchase)[17], "Cost:  150");
  EXPECT_EQ(CandidateStatLines(values_, StatStyle::Upgrade)[17], "Cost:  150    -(-50)");
}

TEST_F(CandidateStats, CarrierCapacityAndUnknownCodes) {
  // PurchaseClass stays a tank, so the capacity line has to follow the record's class.
  EqpRec(EquipmentField::Class) = kClassCarrier;
  EqpRec(EquipmentField::CarrierCapacity) = 30;
  // Purchase must show the record's 30 and upgrade this 7.
  values_[10] = 7;
  // A target code without a name leaves the text blank, while an unnamed move mode prints its
  // number.
  values_[9] = 9;
  values_[16] = 42;
  const Lines buy = CandidateStatLines(values_, StatStyle::Purchase);
  EXPECT_EQ(buy[9], "Air Capacity:  30");
  EXPECT_EQ(buy[8], "Target Type: ");
  EXPECT_EQ(buy[13], "Move Mode: 42");
  EXPECT_EQ(CandidateStatLines(values_, StatStyle::Upgrade)[9], "Bombing Value:  7");
}

}  // namespace
}  // namespace game
