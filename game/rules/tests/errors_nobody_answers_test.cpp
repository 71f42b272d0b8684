// Errors met in the middle of a game: where a person plays a side they are shown in a
// box, which the person answers; in a game the computer plays alone no box waits (it
// would stop the game for good), the error goes to the installation's error log and
// the game goes on.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "game/commands/question_window.h"
#include "game/rules/tests/supply_fixture.h"
#include "game/rules/turn_rules.h"
#include "game/world/error_log.h"
#include "game/world/platform_services.h"
#include "game/world/tests/world_fixture.h"
#include "game/world/work_files.h"
#include "game/world/world_sectors.h"
#include "platform/files/file_numbers.h"
#include "platform/files/text_output.h"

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

TEST_F(ErrorsNobodyAnswers, ABoxWhereAPersonPlaysTheErrorLogWhereNobodyDoes) {
  int aircraft = 0;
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
      {"the world production pass without its window file",
       [] {
         ScenarioType = 2;
         SectorsAcross = SectorsDown = -1;  // no sector to count
         SectorCol = SectorRow = 0;
         SectorWidth = SectorHeight = 3;
         TurnNumber = 1;
       },
       [] { WorldProductionPass(); }, "00.map not found.", [] { return true; }},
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

}  // namespace
}  // namespace game
