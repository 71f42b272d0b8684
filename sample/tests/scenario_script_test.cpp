// The scenario script: what it reads, and the mistakes it refuses with the line.
#include <gtest/gtest.h>

#include "sample/equipment_catalogue.h"
#include "sample/map_builder.h"
#include "sample/scenario_files.h"
#include "sample/tests/installation_fixture.h"

namespace sample::testing {
namespace {

const char* kHeader =
    "map tiny\nturns 5\ndate 3 9 1939\ndays 2\n"
    "side 1 \"Axis\" core 10 aux 5 prestige 100 pool 0 interval 0 air 1 naval 1\n"
    "nation Germany 1 50\nnation Poland 2 20\nneutral Sweden 10\n";

// Columns run 0 to 4 and rows 0 to 2. Rows 0 and 1 are land and row 2 is sea, so 1,1 suits rifles
// and 4,2 a destroyer. The owner digits 1 and 6 are the numbers of Germany and Poland.
SampleMap TinyMap() {
  return ReadMapScriptText(
      "size 5 3\n[terrain]\n..C..\n.....\n~~~~~\n[owner]\n11.66\n11.66\n.....\n", "tiny");
}

TEST(ScenarioScript, ReadsSidesNationsAndUnits) {
  const std::string text = std::string(kHeader) +
                           "relation Germany Poland -100\nbonus 3 Poland 25.5\n"
                           "unit Germany rifles 1,1 10 120 0 trucks \"1st Rifles\"\n"
                           "unit Poland destroyer 4,2 8 0 2 - \"Coastal Group\"\n";
  const Scenario s = ReadScenarioScriptText(text, "t", "tiny");
  // Two alliance sides and one for each of ten nations, although the header describes only one
  // side.
  EXPECT_EQ(s.SideCount(), 12);
  EXPECT_EQ(s.sides[0].name, "Axis");
  EXPECT_EQ(s.sides[0].maxCore, 10);
  EXPECT_EQ(s.sides[2 + 9 - 1].name, "Sweden");
  EXPECT_EQ(s.SideOf(9), 11);  // a neutral nation stands on its own side
  // One relation line sets both directions. The indexes are nation numbers less one: Germany 1
  // becomes 0 and Poland 6 becomes 5.
  EXPECT_EQ(s.attitudes[0][5], -100);
  EXPECT_EQ(s.attitudes[5][0], -100);
  ASSERT_EQ(s.units.size(), 2u);
  EXPECT_EQ(s.units[0].equipment, EquipmentNumber("rifles", 1));
  EXPECT_EQ(s.units[0].transport, EquipmentNumber("trucks", 1));
  EXPECT_EQ(s.units[1].side, 2);
  EXPECT_EQ(s.units[1].entryTurn, 2);
  EXPECT_NO_THROW(CheckScenario(s, TinyMap()));

  const fs::path folder = FreshFolder("script_tiny");
  WriteScenario(folder, s);
  const auto ppt = AllItems(folder / "tiny.ppt");
  // The first item is compared with itself, so its text is left open; the turn, Poland's number
  // and the bonus are fixed.
  EXPECT_EQ(ppt, (std::vector<std::string>{ppt[0], "3", "6", "25.5"}));
  const auto scn = AllItems(folder / "tiny.scn");
  EXPECT_EQ(scn.front(), "tiny.map");
  EXPECT_EQ(scn.back(), "default");
}

TEST(ScenarioScript, RefusesMistakes) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"unit Atlantis rifles 1,1 10 0 0 - \"X\"", "unknown nation"},
      {"unit USA rifles 1,1 10 0 0 - \"X\"", "not in play"},
      {"unit Germany warp_drive 1,1 10 0 0 - \"X\"", "does not field"},
      {"unit Germany rifles 1,1 10 0 0 destroyer \"X\"", "not a ground transport"},
      {"unit Germany rifles 1,1 10 0 0 - \"A name of more than twenty\"", "longer than 20"},
      {"unit Germany rifles 1,1 ten 0 0 - \"X\"", "expected a number"},
      {"side 3 \"Third\"", "alliance sides"},
      {"launch", "unknown command"},
  };
  // ADD_FAILURE does not throw, so an accepted mistake is reported and the remaining cases still
  // run.
  for (const Case& c : cases) {
    try {
      ReadScenarioScriptText(std::string(kHeader) + c.line + "\n", "script", "tiny");
      ADD_FAILURE() << "accepted " << c.line;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("line 9"), std::string::npos) << e.what();
    }
  }
}

TEST(ScenarioScript, CheckFindsUnitsThatCannotStandWhereTheyAre) {
  const char* cases[] = {
      "unit Germany destroyer 1,1 10 0 0 - \"Ship ashore\"",
      "unit Germany rifles 1,2 10 0 0 - \"Swimmers\"",
      "unit Germany rifles 1,1 10 0 0 - \"A\"\nunit Germany rifles 1,1 10 0 0 - \"B\"",
      "unit Germany rifles 9,9 10 0 0 - \"Lost\"",
  };
  for (const char* c : cases) {
    // Parsing stays outside EXPECT_THROW: these lines are valid script, and the refusal has to
    // come from CheckScenario. In the third case each unit is fine alone, but together they bring
    // strength 20 to one hex.
    const Scenario s = ReadScenarioScriptText(std::string(kHeader) + c + "\n", "script", "tiny");
    EXPECT_THROW(CheckScenario(s, TinyMap()), std::runtime_error) << c;
  }
  // An aircraft over a land unit's hex is a stack of its own.
  const Scenario ok = ReadScenarioScriptText(std::string(kHeader) +
                                                 "unit Germany rifles 1,1 10 0 0 - \"A\"\n"
                                                 "unit Germany fighter 1,1 10 0 0 - \"B\"\n",
                                             "script", "tiny");
  EXPECT_NO_THROW(CheckScenario(ok, TinyMap()));
}

}  // namespace
}  // namespace sample::testing
