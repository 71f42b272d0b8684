// Unit sounds from the equipment records, the turn banner, the explosion's sound and
// the cross-hair on a sample scenario.
#include <gtest/gtest.h>

#include "game/commands/main_window_services.h"
#include "game/setup/scenario_state.h"
#include "game/view/battle_effects.h"
#include "game/view/tests/sample_game.h"
#include "game/world/equipment_fields.h"
#include "game/world/equipment_records.h"
#include "game/world/options_state.h"
#include "game/world/rule_tables.h"
#include "platform/basic/clock.h"
#include "platform/gdi/blit.h"

namespace game {
namespace {

namespace gdi = platform::gdi;

// Plays unit sounds, the turn banner, the explosion and the cross-hair in the sample scenario and
// compares the outcome with the equipment records and with the picture. Before each test the
// scenario is opened, sound is switched on, pending actions are cleared and unit_ gets the first
// unit of side 1. SoundOf works out the expected file name from a record, and LastSound gives what
// the session recorded last. The tests write unit data and options straight into the game's shared
// state, so within a test each case builds on the one before.
class BattleEffects : public testing::SampleView {
 protected:
  void SetUp() override {
    Open("duel.scn");
    SoundEffects = 1;
    PendingUnitAction = 0;
    NavalTransport = 0;
    unit_ = FirstUnitOfSide(1);
    ASSERT_GT(unit_, 0);
  }
  // Loads the record into the shared EqpRec first, then reads the field's number from it; number
  // 1218 would give \sounds\1218.wav.
  static std::string SoundOf(int equipment, EquipmentField field) {
    ReadEquipmentRecord(equipment);
    return "\\sounds\\" + std::to_string(EqpRec(FieldNumber(field))) + ".wav";
  }
  std::string LastSound() const { return session.Sounds().empty() ? std::string() : session.Sounds().back(); }
  int unit_ = 0;
};

TEST_F(BattleEffects, MoveSoundOfTheUnitItsTransportOrThePendingAction) {
  UnitData(unit_, UnitField::Mounted) = 0;
  PlayUnitMoveSound(unit_);
  EXPECT_EQ(LastSound(), SoundOf(UnitData(unit_, UnitField::Equipment), EquipmentField::MoveSound));
  // Mounted: the organic transport's type.
  const int transport = UnitData(unit_, UnitField::Equipment) == 1 ? 2 : 1;
  // The transport is type 2 for a unit of type 1 and type 1 for any other, so this sound is looked
  // up in another record than the unit's own.
  UnitData(unit_, UnitField::Mounted) = 1;
  UnitData(unit_, UnitField::OrganicTransport) = static_cast<int16_t>(transport);
  PlayUnitMoveSound(unit_);
  EXPECT_EQ(LastSound(), SoundOf(transport, EquipmentField::MoveSound));
  // An air transport: its side's air-transport type.
  UnitData(unit_, UnitField::Mounted) = 0;
  UnitData(unit_, UnitField::Class) = kClassAirTransport;
  PlayUnitMoveSound(unit_);
  EXPECT_EQ(LastSound(), SoundOf(SideAirTransport(UnitData(unit_, UnitField::Side), 0), EquipmentField::MoveSound));
  // The unit still has the air transport class here, so the fixed sound shows that a pending
  // action of -1 goes before the class.
  PendingUnitAction = -1;
  PlayUnitMoveSound(unit_);
  EXPECT_EQ(LastSound(), "\\sounds\\1218.wav");
  PendingUnitAction = 0;
  // With the sound option off: no sound and no wait.
  SoundEffects = 0;
  // The count is compared because LastSound would still return the earlier sound when nothing new
  // is played.
  const size_t sounds = session.Sounds().size();
  const int64_t before = platform::basic::ClockMilliseconds();
  PlayUnitMoveSound(unit_);
  PlayUnitCombatSound(unit_, 1);
  EXPECT_EQ(session.Sounds().size(), sounds);
  EXPECT_LT(platform::basic::ClockMilliseconds() - before, 20);
}

TEST_F(BattleEffects, CombatSoundByTargetType) {
  const int type = UnitData(unit_, UnitField::Equipment);
  const struct {
    int target;
    EquipmentField field;
  } cases[] = {{0, EquipmentField::GroundAttackSound},
               {1, EquipmentField::GroundAttackSound},
               {2, EquipmentField::AirAttackSound},
               {3, EquipmentField::NavalAttackSound}};
  for (const auto& c : cases) {
    PlayUnitCombatSound(unit_, c.target);
    EXPECT_EQ(LastSound(), SoundOf(type, c.field)) << "target type " << c.target;
  }
}

TEST_F(BattleEffects, TurnBannerText) {
  ScenarioDescription = "Duel";
  GameMonth = 5;
  GameDay = 5;
  GameYear = 1942;
  TurnNumber = 3;
  CurSide = 1;
  // Carriage returns part the lines, and two spaces stand before the day, the year and the turn
  // number.
  EXPECT_EQ(TurnBannerText(),
            "Duel\r" + MonthNames(5) + "  5,  1942\r" + SideName(1) + "\r Turn #  3");
  SideIsAI(1) = 1;
  ShowTurnBanner();
  EXPECT_EQ(MainWindow().Label7.Caption(), TurnBannerText());
  EXPECT_TRUE(session.Sounds().empty());  // a computer side's turn has no sound
}

TEST_F(BattleEffects, ExplosionSoundFollowsTheSoundOption) {
  const int col = 5, row = 5;
  SpotMap(0, col, row) = 0;
  SideIsAI(CurSide) = 0;
  Explosion(col, row);
  EXPECT_TRUE(session.Sounds().empty());  // a person's turn: silent
  // The silent cases come first, since the list of sounds must still be empty when they are
  // checked.
  SideIsAI(CurSide) = 1;
  SoundEffects = 0;
  Explosion(col, row);
  EXPECT_TRUE(session.Sounds().empty());
  SoundEffects = 1;
  Explosion(col, row);
  EXPECT_EQ(LastSound(), "\\sounds\\explode.wav");
  SideIsAI(CurSide) = 0;
}

TEST_F(BattleEffects, ExplosionAndCrossHairLeaveTheViewAsItWas) {
  RedrawBuffers();
  // A copy of the whole picture, taken after a redraw: one pixel left behind by either effect
  // would break the equality.
  const gdi::Surface before = MainWindow().Picture1.Image();
  Explosion(8, 6);
  EXPECT_TRUE(MainWindow().Picture1.Image() == before);
  CrossHair(8, 6);
  EXPECT_TRUE(MainWindow().Picture1.Image() == before);
}

}  // namespace
}  // namespace game
