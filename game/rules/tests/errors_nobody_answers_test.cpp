// Errors met in the middle of a game: where a person plays a side they are shown in a
// box, which the person answers; in a game the computer plays alone no box waits (it
// would stop the game for good), the error goes to the installation's error log and
// the game goes on.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "game/commands/command_services.h"
#include "game/commands/engineering.h"
#include "game/commands/question_window.h"
#include "game/rules/tests/supply_fixture.h"
#include "game/rules/turn_rules.h"
#include "game/world/error_log.h"
#include "game/world/platform_services.h"
#include "game/world/tests/world_fixture.h"
#include "game/world/work_files.h"
#include "game/world/world_objectives.h"
#include "game/world/world_sectors.h"
#include "platform/files/file_numbers.h"
#include "platform/files/text_output.h"
#include "platform/ui/dispatch.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace testing;

struct Case {
  const char* what;
  std::function<void()> arrange;  // the situation, in a fresh installation
  std::function<void()> act;
  std::string text;                  // the error's text
  std::function<bool()> wentOn;      // what the game did after the error
};

class ErrorsNobodyAnswers : public ::testing::Test {
 protected:
  void TearDown() override { platform::files::CloseAll(); }
  platform::headless::Session session_;
};

// A world of 5 x 4 sectors whose window files are all lost: the drawn map stands for
// window (0, 0), loaded before they went, with an objective that its hex's owner holds.
struct LostWorld {
  basic::Array<uint8_t> layers, owners;
  basic::Array<int16_t> objectives;

  void Arrange() {
    ScenarioType = 2;
    ApplyWorldSize(WorldSize{4, 3, 4, 2});
    SectorCol = SectorRow = SectorColSaved = SectorRowSaved = 0;
    TurnNumber = 3;
    AddObjective(3, 2, 1, 2);
    layers = HexLayers;
    owners = HexOwner;
    objectives = Objectives;
  }
  // The window loaded before is still there, whole, and the window corner names it.
  bool Whole() const {
    return SectorCol == 0 && SectorRow == 0 && MapMaxCol == 9 && MapMaxRow == 5 &&
           HexLayers == layers && HexOwner == owners && Objectives == objectives;
  }
};

TEST_F(ErrorsNobodyAnswers, ABoxWhereAPersonPlaysTheErrorLogWhereNobodyDoes) {
  int aircraft = 0;
  LostWorld world;
  int16_t restored = -1;
  int walker = 0;
  const Case cases[] = {
      {"an aircraft out of fuel in debug mode",
       [&] {
         OpenFreshBombFile();
         DebugLevel = 13;
         aircraft = AddMover(1, 8, 4, kMoveModeAir, 8, kTargetAir, kLayerAir);
         UnitData(aircraft, UnitField::Class) = kClassLevelBomber;
         UnitData(aircraft, UnitField::Fuel) = 3;
         CurUnit = static_cast<int16_t>(aircraft);
       },
       [] { EndTurnUnitUpkeep(); }, "has run out of fuel !",
       [&] { return UnitData(aircraft, UnitField::Strength) <= 0 && HexAirUnit(8, 4) == 0; }},
      {"a purchase list without the set's basic.eqs",
       [] {
         WriteEquipment(platform::files::InstallFolder(), {{"", {}}, {"Tank", {{EquipmentField::Class, kClassTank}}}});
         DataSetFolder = "default";
         ClassMax = 17;
         ResearchPurchases.Redim(basic::Dim(0, NationCount));
         ClassPermission.Redim(basic::Dim(0, NationCount), basic::Dim(0, ClassTableMax()));
         StartYear = GameYear = 1941;
       },
       [] { LoadNationEquipment(0, 1); }, "basic.eqs not found.",
       [] { return OwnClassEntries.IsAllocated(); }},
      {"a world window lost during a turn", [&] { world.Arrange(); },
       [] {
         SectorCol = 1;
         LoadMapSector();
       },
       "\\world\\s0100.map not found.", [&] { return world.Whole(); }},
      {"the world production pass without its window files", [&] { world.Arrange(); },
       [] { WorldProductionPass(); }, "\\world\\s0000.map not found.",
       [&] { return world.Whole(); }},
      {"the engineers' repair without the window's map file",
       [&] {
         world.Arrange();
         HexMoveData.Redim(basic::Dim(0, 3), basic::Dim(0, 3), basic::Dim(0, 6));
       },
       [&] { RestoreMapFileLinks(3, 2, restored); }, "\\world\\s0000.map not found.",
       [&] {
         return restored == 0 && world.Whole() && HexMoveData.UBound(1) == MapMaxCol &&
                HexMoveData.UBound(2) == MapMaxRow;
       }},
      {"a standing order of a unit in a lost world window",
       [&] {
         world.Arrange();
         // Off the window at world (13, 5), going east; window (2, 1), which has the
         // unit's sector in its middle, is lost.
         walker = AddMover(1, 2, 2, kMoveModeLeg, 6);
         RemoveUnitFromHex(walker);
         UnitData(walker, UnitField::MapPresence) = kOffMapAboard;
         UnitData(walker, UnitField::Col) = 13;
         UnitData(walker, UnitField::Row) = 5;
         UnitData(walker, UnitField::Orders) = kOrdersGoTo;
         UnitData(walker, UnitField::DestCol) = 15;
         UnitData(walker, UnitField::DestRow) = 5;
         CurSide = UnitData(walker, UnitField::Side);
       },
       [] { StandingOrdersMove(); }, "\\world\\s0201.map not found.",
       [&] {
         // The unit keeps its world place and its order for a later turn.
         return world.Whole() && UnitData(walker, UnitField::MapPresence) == kOffMapAboard &&
                UnitData(walker, UnitField::Col) == 13 && UnitData(walker, UnitField::Row) == 5 &&
                UnitData(walker, UnitField::Orders) == kOrdersGoTo;
       }},
  };
  for (const Case& c : cases)
    for (const bool person : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (person ? ", a person plays" : ", the computer plays alone"));
      SupplyMapFixture({"..........", "..........", "..........", "..........", "..........", ".........."});
      for (int s = 1; s <= SideCount; ++s) SideIsAI(s) = 1;
      if (person) SideIsAI(1) = 0;
      c.arrange();
      ClearMessageBoxHistory();
      session_.ClearRecords();
      const std::size_t windows = MessageWindowHistory().size();
      c.act();
      const fs::path log = platform::files::InstallFolder() / "errors.log";
      std::string logged;
      platform::files::ReadWholeFile(std::string(kErrorLogPath), logged);
      // Whatever shows the error, a box or a window, is modal: count both.
      const bool shown = !session_.MessageBoxes().empty() || !session_.Modals().empty();
      const auto contains = [&](const std::string& s) { return s.find(c.text) != std::string::npos; };
      if (person) {
        EXPECT_TRUE(shown);
        EXPECT_TRUE((!MessageBoxHistory().empty() && contains(MessageBoxHistory().back())) ||
                    (MessageWindowHistory().size() > windows && contains(MessageWindowHistory().back())));
        EXPECT_FALSE(fs::exists(log));
      } else {
        EXPECT_FALSE(shown);
        EXPECT_TRUE(MessageBoxHistory().empty()) << (MessageBoxHistory().empty() ? "" : MessageBoxHistory().back());
        EXPECT_EQ(MessageWindowHistory().size(), windows);
        EXPECT_TRUE(contains(logged)) << logged;
        EXPECT_EQ(logged.rfind("Turn ", 0), 0u) << logged;
      }
      EXPECT_TRUE(c.wentOn());
      platform::files::CloseAll();
    }
}

// An error escaping an event handler, as one escaping the computer's turns (which run
// inside a handler of the main window) does: where a person plays it keeps the
// dispatcher's box; where nobody plays it goes to the error log with its turn and side,
// and no box waits; before a game is open it keeps the box.
TEST_F(ErrorsNobodyAnswers, AHandlersErrorGoesToTheErrorLogWhereNobodyPlays) {
  const std::string text = "Form1.Picture1_MouseMove: Subscript out of range";
  for (const int sides : {2, 0})
    for (const bool person : {true, false}) {
      SCOPED_TRACE(std::to_string(sides) + " sides" + (person ? ", a person plays" : ", the computer plays alone"));
      SupplyMapFixture({"....", "...."});
      for (int s = 1; s <= SideCount; ++s) SideIsAI(s) = 1;
      if (person) SideIsAI(1) = 0;
      SideCount = static_cast<int16_t>(sides);
      TurnNumber = 17;
      CurSide = 2;
      session_.ClearRecords();
      RouteHandlerErrorsWhileNobodyPlays();
      const bool ran = platform::ui::Dispatch(nullptr, "Form1.Picture1_MouseMove",
                                              [] { throw basic::SubscriptOutOfRange(); });
      platform::ui::SetHandlerErrorReporter({});
      EXPECT_FALSE(ran);
      std::string logged;
      platform::files::ReadWholeFile(std::string(kErrorLogPath), logged);
      if (person || sides == 0) {
        ASSERT_EQ(session_.MessageBoxes().size(), 1u);
        EXPECT_EQ(session_.MessageBoxes()[0].prompt, text);
        EXPECT_EQ(logged, "");
      } else {
        EXPECT_TRUE(session_.MessageBoxes().empty());
        EXPECT_EQ(logged, "Turn 17, side 2: " + text + "\r\n");
      }
      platform::files::CloseAll();
    }
}

}  // namespace
}  // namespace game
