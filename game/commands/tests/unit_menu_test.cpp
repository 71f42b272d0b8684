// The unit command menu Form20 in its four modes and the engineering works it orders:
// the objects Build makes, the repair of bomb damage from the map file's links, the
// airfield, and the rail link that movement then uses.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/combat/combat_records.h"
#include "game/commands/engineering.h"
#include "game/commands/map_clicks.h"
#include "game/commands/standing_orders.h"
#include "game/commands/tests/orders_fixture.h"
#include "game/commands/unit_menu.h"
#include "game/commands/waiting_command.h"
#include "game/screens/force_tables.h"
#include "game/setup/scenario_state.h"
#include "game/view/main_window.h"
#include "game/world/airfields.h"
#include "game/world/engine.h"
#include "game/world/hex_stacks.h"
#include "game/world/purchase_lists.h"
#include "game/world/road_net_distances.h"
#include "game/world/work_files.h"
#include "platform/basic/random.h"
#include "platform/headless/session.h"

namespace game {
namespace {

using namespace testing;
namespace ui = platform::ui;

// An empty unit table and empty hex stacks.
void FreshUnits() {
  // The stack heads hold unit numbers, so they are cleared together with the table. A head left
  // over would point at a number that the next case gives to a new unit; the cases count on
  // numbers starting again at 1.
  RedimUnitTables(0);
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) HexGroundUnit(c, r) = HexAirUnit(c, r) = 0;
}

// These are positions in the equipment list that SetUp writes, where record 0 is blank. Reordering
// that list means changing these numbers too.
constexpr int kRifles = 1, kBridge = 2, kObstacle = 3, kMines = 4, kSeaMines = 5;

// Fixture for the menu tests. SetUp builds an install folder, a small map and the open record
// files; a test then places a unit with Engineer, which also selects it, and opens the window with
// Menu. Nearly all the state is global, so tests that loop over cases must reset what the previous
// round changed.
class UnitMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = FreshInstallFolder();
    WriteEquipment(root_,
                   {{"", {}},
                    {"Pioneers",
                     {{EquipmentField::Class, kClassInfantry}, {EquipmentField::EngineerValue, 2}}},
                    {"Pontoon", {{EquipmentField::Class, kClassFortification}}},
                    {"Wire", {{EquipmentField::Class, kClassFortification}}},
                    {"Minefield",
                     {{EquipmentField::Class, kClassFortification}, {EquipmentField::MaxAmmo, 1}}},
                    {"Sea Mines", {{EquipmentField::Class, kClassFortification}}}});
    DataSetFolder = "default";
    // These globals tell the build commands which equipment record the new object gets: the
    // bridge, the obstacle, the land mines and the sea mines in turn.
    BridgeEqp = kBridge;
    BuildEqp2 = kObstacle;
    BuildEqp3 = kMines;
    BuildEqp4 = kSeaMines;
    // Columns and rows count from 0, so the river hex is (1, 1) and the sea hex is (3, 1). The
    // cases below rely on both places.
    OrdersMap({"........", ".r.~....", "........"});
    OwnAll(1);
    CurSide = 1;
    CurNation = 1;
    // Unit names and bomb damage live in files rather than in the unit and hex tables, so both
    // files must be open before a test names a unit or damages a hex.
    ASSERT_TRUE(OpenUnitNameFile());
    ASSERT_TRUE(OpenFreshBombFile());
    NewUnit.Redim(basic::Dim(0, UnitFieldMax));
    NewTransport.Redim(basic::Dim(0, UnitFieldMax));
    ReplacementPool.Redim(basic::Dim(0, NationCount));
    ReplacementExp.Redim(basic::Dim(0, NationCount));
    UnitCombatTally.Redim(basic::Dim(0, 0));
    UnitOrd.Redim(basic::Dim(0, 0));
    // Folder and file name together must lead to the place where WriteMapFile puts its file,
    // scenario/test.map under the install folder.
    ScenarioFolder = "\\scenario\\";
    MapFileName = "test.map";
    platform::basic::Randomize(3);
  }
  void TearDown() override {
    // The menu window is shared by the whole program, so one left open would carry its unit and
    // mode into the next test.
    UnloadForm20();
    platform::files::CloseAll();
  }

  // An engineer of nation 1 with ammunition, the current unit.
  int Engineer(int col, int row, int ammo = 4) {
    // Each call moves the selection to the new unit. A test that needs a second unit on the map
    // must place it first, or select the intended one again.
    const int u = AddMover(1, col, row, kLeg, 3);
    UnitData(u, UnitField::Class) = kClassInfantry;
    UnitData(u, UnitField::Equipment) = kRifles;
    // The value 2 is what opens the building commands; the menu case that lowers it to 1 keeps
    // only the mines.
    UnitData(u, UnitField::EngineerValue) = 2;
    UnitData(u, UnitField::Ammo) = static_cast<int16_t>(ammo);
    CurUnit = static_cast<int16_t>(u);
    return u;
  }

  // The map file of the scenario: the map's size and its hex-side layers, with road
  // links where `road` says so.
  void WriteMapFile(const std::function<uint8_t(int, int, int)>& road) {
    // The layout is 8 zero bytes, three 16-bit numbers and then seven layers of one byte per hex,
    // row by row. On this map of 8 by 3 hexes a layer takes 24 bytes, so side 2 of hex (1, 1)
    // stands at 14 + 2 * 24 + 1 * 8 + 1 = 71.
    std::string bytes(8, '\0');
    // Low byte first, the order in which the map file stores its 16-bit numbers.
    auto put16 = [&](int v) {
      bytes.push_back(static_cast<char>(v & 0xFF));
      bytes.push_back(static_cast<char>((v >> 8) & 0xFF));
    };
    put16(807);
    put16(MapMaxCol);
    put16(MapMaxRow);
    // Layer 0 is the terrain of the current map; layers 1 to 6 are the six hex sides, filled from
    // the callback.
    for (int layer = 0; layer <= 6; ++layer)
      for (int r = 0; r <= MapMaxRow; ++r)
        for (int c = 0; c <= MapMaxCol; ++c)
          bytes.push_back(static_cast<char>(layer == 0 ? HexLayers(c, r, 0) : road(c, r, layer)));
    WriteFile(root_ / "scenario" / "test.map", bytes);
  }

  // The menu of the mode, opened for the current unit as its pick opens it (the embark
  // choice as the boarding asks it).
  Form20& Menu(int mode) {
    // The mode is set before the window is shown, because the same form serves all four menus. The
    // embark choice is opened with false so that it does not block and the caller gets the window
    // back.
    DialogMode = static_cast<int16_t>(mode);
    if (mode == kMenuEmbarkChoice) ShowForm20(false);
    else ShowUnitMenuFor(CurUnit);
    return UnitMenuWindow();
  }

  std::filesystem::path root_;
};

struct LabelLook {
  std::string caption;
  bool enabled;
};

// Collects the five labels in order. A hidden label loses its caption here but still reports its
// own enabled flag.
std::vector<LabelLook> Looks(Form20& w) {
  std::vector<LabelLook> out;
  for (ui::Label* l : {&w.Label1, &w.Label2, &w.Label3, &w.Label4, &w.Label5})
    out.push_back({l->Visible() ? l->Caption() : "(hidden)", l->Enabled()});
  return out;
}

// Every label ends in a sign and a space, so the expected strings in the tables end with a space
// too.
std::string Describe(const std::vector<LabelLook>& looks) {
  std::string s;
  for (const auto& l : looks) s += l.caption + (l.enabled ? "+ " : "- ");
  return s;
}

TEST_F(UnitMenu, EachMenuOffersWhatTheUnitAndItsHexAllow) {
  platform::headless::Session s;
  struct Case {
    const char* name;
    std::function<void()> setUp;
    int mode;
    const char* caption;
    const char* looks;  // each label's caption, "+" enabled, "-" disabled
  };
  // The expected looks show which condition governs each label: terrain decides on the bridge and
  // the airfield, existing links on the demolition, the engineer value on all building. Without
  // ammunition the first four labels turn into refusals and the last one offers an obstacle
  // instead of mines.
  const std::vector<Case> cases = {
      {"engineer on clear land without damage", [this] { Engineer(2, 2); }, kMenuEngineer, "Engineer",
       "Blow up Bridges- Build Bridge- Build Air Field+ Build RR+ Lay Mines+ "},
      {"engineer on a damaged city hex",
       [this] {
         // Damage on the hex changes the first label from demolition to repair, and the city
         // terrain rules out an airfield.
         Engineer(2, 2);
         HexLayers(2, 2, 0) = kTerrainCity;
         WriteBombDamage(2, 2, 120);
       },
       kMenuEngineer, "Engineer", "Repair Damage+ Build Bridge- Build Air Field- Build RR+ Lay Mines+ "},
      {"engineer on a bridged river", [this] {
         Engineer(1, 1);
         Link(1, 1, 2);
       },
       kMenuEngineer, "Engineer", "Blow up Bridges+ Build Bridge+ Build Air Field- Build RR+ Lay Mines+ "},
      {"plain infantry on an unbridged river", [this] {
         UnitData(Engineer(1, 1), UnitField::EngineerValue) = 1;
       },
       kMenuEngineer, "Engineer", "Blow up Bridges- Build Bridge- Build Air Field- Build RR- Lay Mines+ "},
      {"engineer without ammunition", [this] { Engineer(2, 2, 0); }, kMenuEngineer, "Engineer",
       "No Explosives- No Supply- No Supply- No Supply- Create Obstacle+ "},
      {"embarkation", [this] { Engineer(2, 2); }, kMenuEmbarkChoice, "Embark",
       "Air Transport+ Naval Transport+ (hidden)- (hidden)- (hidden)- "},
      {"bomber over the sea with 5 ammunition",
       [this] {
         // This bomber may lay mines with exactly 5 ammunition because it is over the sea. The
         // next case has 9 but stands over land, and the label is disabled.
         const int b = Engineer(3, 1, 5);
         UnitData(b, UnitField::Class) = kClassLevelBomber;
         UnitData(b, UnitField::Mission) = 2;
       },
       kMenuAltitude, "Mission", "High Level+ Medium Level+ Low Level+ Night Mission+ Lay Mines+ "},
      {"bomber over land", [this] { UnitData(Engineer(2, 2, 9), UnitField::Class) = kClassLevelBomber; },
       kMenuAltitude, "Mission", "High Level+ Medium Level+ Low Level+ Night Mission+ Lay Mines- "},
      {"submarine", [this] { UnitData(Engineer(3, 1), UnitField::Class) = kClassSubmarine; }, kMenuMines, "Mines",
       "Lay Mines+ (hidden)- (hidden)- (hidden)- (hidden)- "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases alter units, links, and the terrain and bomb damage of hex (2, 2), so all of these
    // go back to a clean start before the case's own setup runs. The damage is kept in a file and
    // is not touched by FreshUnits.
    FreshUnits();
    for (int col = 0; col <= MapMaxCol; ++col)
      for (int row = 0; row <= MapMaxRow; ++row)
        for (int d = 1; d <= 6; ++d) HexLayers(col, row, d) = 0;
    HexLayers(2, 2, 0) = kTerrainClear;
    WriteBombDamage(2, 2, 0);
    c.setUp();
    Form20& w = Menu(c.mode);
    EXPECT_EQ(w.Caption(), c.caption);
    std::string looks = Describe(Looks(w));
    // Hidden labels report as disabled whatever their flag.
    for (size_t at = looks.find("(hidden)+"); at != std::string::npos; at = looks.find("(hidden)+"))
      looks.replace(at, 9, "(hidden)-");
    EXPECT_EQ(looks, c.looks);
    w.Unload();
  }
}

// The mission numbers run against the order of the labels: mission 1 shows as Label3, the low
// level, and a click on Label1, the high level, stores 3.
TEST_F(UnitMenu, MissionLabelsSetTheAltitudeAndTheCurrentOneIsBold) {
  platform::headless::Session s;
  const int b = Engineer(3, 1, 5);
  UnitData(b, UnitField::Class) = kClassLevelBomber;
  UnitData(b, UnitField::Mission) = 1;
  Form20& w = Menu(kMenuAltitude);
  EXPECT_TRUE(w.Label3.FontBold());
  EXPECT_FALSE(w.Label1.FontBold());
  // Moving over a label highlights it alone, in yellow.
  s.MoveMouse(w.Label2);
  EXPECT_TRUE(w.Label2.FontBold());
  EXPECT_FALSE(w.Label3.FontBold());
  // Colours are stored as blue, green, red from the high byte down, so 0x00FFFF is yellow and
  // 0x00FF00 is green.
  EXPECT_EQ(w.Label2.ForeColor(), 0x00FFFFu);
  EXPECT_EQ(w.Label3.ForeColor(), 0x00FF00u);
  s.Click(w.Label1);
  EXPECT_EQ(UnitData(b, UnitField::Mission), 3);
  EXPECT_FALSE(w.IsLoaded());
  // Sea mines from the bomber cost 5 ammunition.
  Menu(kMenuAltitude);
  // The bomber has exactly the 5 needed, so it ends at 0. The new unit is number 2 and carries the
  // sea mines, not the land mines that an engineer lays.
  s.Click(UnitMenuWindow().Label5);
  EXPECT_EQ(UnitData(b, UnitField::Ammo), 0);
  ASSERT_EQ(UnitCount, 2);
  EXPECT_EQ(UnitData(2, UnitField::Equipment), kSeaMines);
}

TEST_F(UnitMenu, EmbarkChoiceAnswersInLastAnswerAndKeysCloseTheMenu) {
  platform::headless::Session s;
  Engineer(2, 2);
  // Registered before the window opens, because ShowForm20(true) returns only after the window has
  // closed. The second label is the naval transport, hence the answer 2.
  s.OnModal<Form20>([&](Form20& f) { s.Click(f.Label2); });
  LastAnswer = 0;
  DialogMode = kMenuEmbarkChoice;
  ShowForm20(true);
  EXPECT_EQ(LastAnswer, 2);
  EXPECT_FALSE(UnitMenuWindow().IsLoaded());

  Form20& w = Menu(kMenuEngineer);
  s.PressKey(w, ui::vbKeyN);
  EXPECT_FALSE(w.IsLoaded());
}

// The menu is a command of the unit it opened for: after anything that changes the
// current unit, the side, the turn or the unit's place in play, each of its labels (even
// one clicked on a window still up) acts for nobody: no hex, no unit, nothing built.
TEST_F(UnitMenu, TheMenuActsOnlyForTheUnitItWasOpenedForWhileItMayAct) {
  platform::headless::Session s;
  struct Opener {
    const char* name;
    int mode;
    int cls;
    int ammo;
  };
  struct Act {
    const char* name;
    std::function<void(int opener, int other)> act;
    // Ending a waiting command takes the window down at once. The other acts only change globals
    // or the stacks, so the window stays up until a click finds that its unit may no longer act.
    bool closes;  // the window goes with the act
  };
  const Opener openers[] = {{"engineers' menu", kMenuEngineer, kClassInfantry, 4},
                            {"mission menu", kMenuAltitude, kClassLevelBomber, 5},
                            {"mines menu", kMenuMines, kClassSubmarine, 4}};
  const Act acts[] = {
      {"another unit made current", [](int, int other) { CurUnit = static_cast<int16_t>(other); }, false},
      {"the other side to move", [](int, int) { CurSide = 2; }, false},
      {"a new turn", [](int, int) { ++TurnNumber; }, false},
      {"the unit out of play", [](int u, int) { RemoveUnitFromHex(u); }, false},
      {"a computer turn", [](int, int) { AITurnRunning = -1; }, false},
      {"a waiting command's end by a pick", [](int, int other) {
         EndWaitingCommand(WaitingEnd::UnitChange);
         CurUnit = static_cast<int16_t>(other);
       }, true},
      {"a save", [](int, int) { EndWaitingCommand(WaitingEnd::Save); }, true},
      {"the side's end", [](int, int) { EndWaitingCommand(WaitingEnd::SideChange); }, true},
  };
  // Three menus with eight acts each give 24 rounds.
  for (const Opener& o : openers)
    for (const Act& a : acts) {
      SCOPED_TRACE(std::string(o.name) + ", then " + a.name);
      FreshUnits();
      for (int col = 0; col <= MapMaxCol; ++col)
        for (int row = 0; row <= MapMaxRow; ++row) {
          // The terrain suits the opener: clear land for the engineer, sea for the bomber and the
          // submarine. Without that a label could do nothing merely because the hex forbids it,
          // and the round would prove nothing about the change of unit or turn.
          HexLayers(col, row, 0) = o.mode == kMenuEngineer ? kTerrainClear : kTerrainSea;
          for (int d = 1; d <= 6; ++d) HexLayers(col, row, d) = 0;
        }
      // The acts change the side, the turn and the computer's flag, so each round puts them back
      // before it opens the menu.
      CurSide = 1;
      TurnNumber = 1;
      AITurnRunning = 0;
      // Placed before the opener, since Engineer selects the unit it makes and the menu has to
      // open for u.
      const int other = Engineer(5, 2, 9);
      UnitData(other, UnitField::Class) = kClassNavalTransport;
      const int u = Engineer(2, 2, o.ammo);
      UnitData(u, UnitField::Class) = static_cast<int16_t>(o.cls);
      Form20& w = Menu(o.mode);
      ASSERT_TRUE(w.IsLoaded());
      a.act(u, other);
      EXPECT_EQ(w.IsLoaded(), !a.closes);
      // Copied after the act and before the clicks: an act may itself change the tables, and only
      // changes made by the labels count.
      const std::vector<int16_t> units(UnitData.begin(), UnitData.end());
      const std::vector<int16_t> hexes(HexLayers.begin(), HexLayers.end());
      // A click that reaches the labels' handlers whatever the window shows.
      w.Label1_Click();
      w.Label2_Click();
      w.Label3_Click();
      w.Label4_Click();
      w.Label5_Click();
      EXPECT_FALSE(w.IsLoaded());
      EXPECT_EQ(UnitCount, 2);
      EXPECT_TRUE(std::vector<int16_t>(UnitData.begin(), UnitData.end()) == units);
      EXPECT_TRUE(std::vector<int16_t>(HexLayers.begin(), HexLayers.end()) == hexes);
      // Building a railway would begin by setting this mode to wait for a hex, a change that the
      // two table copies would not show.
      EXPECT_EQ(DepotPlacementMode, 0);
      AITurnRunning = 0;
    }
  CurSide = 1;
}

// The object's ammunition is the builder's, capped by its own equipment. Minefield holds 1, so
// builders with 4 and 7 both give 1, while their own stock falls by one to 3 and 6. At 0 the same
// label makes an obstacle and costs nothing.
TEST_F(UnitMenu, BuiltObjectsCopyTheBuilderAndLeaveItOnTop) {
  platform::headless::Session s;
  struct Case {
    const char* name;
    int ammo;
    int equipment;
    int ammoAfter;
    const char* objectName;
    int objectAmmo;  // the builder's, within what the object's equipment holds
  };
  for (const Case& c : {Case{"land mines", 4, kMines, 3, "Minefield", 1},
                        Case{"obstacle", 0, kObstacle, 0, "Wire", 0},
                        Case{"land mines of a full engineer", 7, kMines, 6, "Minefield", 1}}) {
    SCOPED_TRACE(c.name);
    FreshUnits();
    const int u = Engineer(2, 2, c.ammo);
    // Experience and division are set on the builder so that the zeros expected on the object show
    // they are not inherited.
    UnitData(u, UnitField::Experience) = 250;
    UnitData(u, UnitField::DivisionLeader) = 1;
    Form20& w = Menu(kMenuEngineer);
    s.Click(w.Label5);
    EXPECT_FALSE(w.IsLoaded());
    ASSERT_EQ(UnitCount, 2);
    const int o = 2;
    EXPECT_EQ(UnitData(o, UnitField::Equipment), c.equipment);
    EXPECT_EQ(UnitData(o, UnitField::Strength), 1);
    EXPECT_EQ(UnitData(o, UnitField::MaxStrength), 1);
    EXPECT_EQ(UnitData(o, UnitField::Experience), 0);
    EXPECT_EQ(UnitData(o, UnitField::Orders), kOrdersHold);
    EXPECT_EQ(UnitData(o, UnitField::DivisionLeader), 0);
    EXPECT_EQ(UnitData(o, UnitField::Side), 1);
    EXPECT_EQ(UnitData(o, UnitField::Nation), 1);
    EXPECT_EQ(UnitData(o, UnitField::Col), 2);
    EXPECT_EQ(UnitData(o, UnitField::Row), 2);
    EXPECT_EQ(TrimRecordString(ReadUnitName(o)), c.objectName);
    EXPECT_EQ(UnitData(u, UnitField::Ammo), c.ammoAfter);
    EXPECT_EQ(UnitData(o, UnitField::Ammo), c.objectAmmo);
    // A new unit normally goes to the head of its stack, so the build has to put the engineer back
    // above the object, which follows as the next in the chain.
    EXPECT_EQ(HexGroundUnit(2, 2), u);  // the builder on top of its stack
    EXPECT_EQ(UnitData(u, UnitField::NextInStack), o);
    EXPECT_EQ(UnitData(u, UnitField::Moved), 1);
    EXPECT_EQ(UnitData(u, UnitField::Fired), 1);
    EXPECT_EQ(CurUnit, u);
  }
}

TEST_F(UnitMenu, BridgeAndRepairRestoreTheMapFilesRoadLinksOnly) {
  platform::headless::Session s;
  // The map file has a road on sides 2 and 5 of the river hex (1, 1) and of the city
  // hex (5, 1); the solvers' scratch holds 1 everywhere, which must not become links.
  WriteMapFile([](int c, int r, int d) -> uint8_t { return (r == 1 && (c == 1 || c == 5) && (d == 2 || d == 5)) ? 1 : 0; });
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r)
      for (int d = 0; d <= 6; ++d) HexMoveData(c, r, d) = 1;

  // The river hex has no links in play at this point, so the ones that appear on sides 2 and 5 can
  // only come from the map file.
  const int u = Engineer(1, 1);
  Form20& w = Menu(kMenuEngineer);
  s.Click(w.Label2);  // Build Bridge
  for (int d = 1; d <= 6; ++d) EXPECT_EQ(HexLayers(1, 1, d), d == 2 || d == 5 ? 1 : 0) << "side " << d;
  EXPECT_EQ(UnitData(HexGroundUnit(1, 1), UnitField::NextInStack), 2);
  EXPECT_EQ(UnitData(2, UnitField::EngineerValue), 1);  // the bridge object
  EXPECT_EQ(UnitData(2, UnitField::Equipment), kBridge);
  EXPECT_EQ(UnitData(u, UnitField::Moved), 1);

  // Repairs: the damage falls by 8 to 48 and never below 0; below 200 the links return.
  struct Case {
    int damage;
    bool linksBack;
  };
  HexLayers(5, 1, 0) = kTerrainCity;
  // The damages are chosen so that the random repair cannot change the outcome: 205 falls to
  // between 157 and 197, always below 200, while 250 falls to between 202 and 242 and never gets
  // there. From 5 it stops at 0.
  for (const Case& c : {Case{205, true}, Case{250, false}, Case{5, true}}) {
    SCOPED_TRACE(c.damage);
    FreshUnits();
    const int e = Engineer(5, 1);
    // The previous round may have brought the links back, so they are cut again before each
    // repair.
    for (int d = 1; d <= 6; ++d) HexLayers(5, 1, d) = 0;
    WriteBombDamage(5, 1, c.damage);
    Form20& m = Menu(kMenuEngineer);
    ASSERT_EQ(m.Label1.Caption(), "Repair Damage");
    s.Click(m.Label1);
    // The record is read back from the file into the global BombDamage, which the two bounds then
    // check.
    ReadBombDamage(5, 1);
    EXPECT_LE(BombDamage, std::max(0, c.damage - 8));
    EXPECT_GE(BombDamage, std::max(0, c.damage - 48));
    for (int d = 1; d <= 6; ++d) EXPECT_EQ(HexLayers(5, 1, d), c.linksBack && (d == 2 || d == 5) ? 1 : 0) << "side " << d;
    EXPECT_EQ(UnitData(e, UnitField::Moved), 1);
    EXPECT_EQ(UnitData(e, UnitField::Fired), 1);
    // A repair ends with nobody selected, whereas laying mines or an obstacle keeps the builder
    // selected.
    EXPECT_EQ(CurUnit, 0);
  }
}

TEST_F(UnitMenu, BlowingUpCutsEveryLinkOfTheHex) {
  platform::headless::Session s;
  Engineer(1, 1);
  // One link of the default kind and one of kind 2, the kind used for railways below: the
  // demolition must clear both.
  Link(1, 1, 2);
  Link(1, 1, 5, 2);
  s.Click(Menu(kMenuEngineer).Label1);
  for (int d = 1; d <= 6; ++d) EXPECT_EQ(HexLayers(1, 1, d), 0);
}

TEST_F(UnitMenu, AirfieldTakesTheFirstAirfieldTileOrKeepsThePicture) {
  platform::headless::Session s;
  struct Case {
    const char* hexdata;
    int feature;
    int tileAfter;
    int featureAfter;
  };
  // The first number of hexdata is the count of tiles, the rest are their terrains, counted from
  // 0. In 4,1,1,6,6 the first 6 is tile 2, which the hex takes; 3,1,1,5 has none, so the hex keeps
  // its tile 9. A feature of 0 becomes 1, but an existing 2 stays.
  for (const Case& c : {Case{"4,1,1,6,6", 0, 2, 1}, Case{"4,1,1,6,6", 2, 2, 2}, Case{"3,1,1,5", 0, 9, 1}}) {
    SCOPED_TRACE(c.hexdata);
    WriteFile(root_ / "data" / "hexdata.txt", c.hexdata);
    FreshUnits();
    const int u = Engineer(2, 2);
    // The hex belongs to nation 1, so an engineer of nation 2 makes the change of owner visible.
    UnitData(u, UnitField::Nation) = 2;
    HexLayers(2, 2, 0) = kTerrainClear;
    HexOwner(2, 2, 0) = 1;
    HexOwner(2, 2, 1) = static_cast<uint8_t>(c.feature);
    HexTile(2, 2) = 9;
    s.Click(Menu(kMenuEngineer).Label3);
    EXPECT_EQ(HexLayers(2, 2, 0), kTerrainAirfield);
    EXPECT_EQ(HexOwner(2, 2, 0), 2);
    EXPECT_EQ(HexOwner(2, 2, 1), c.featureAfter);
    EXPECT_EQ(HexTile(2, 2), c.tileAfter);
    EXPECT_EQ(UnitData(u, UnitField::Moved), 1);
    bool listed = false;
    for (int k = 1; k <= AirfieldCount; ++k)
      listed = listed || (AirfieldTable(k, AirfieldField::Col) == 2 && AirfieldTable(k, AirfieldField::Row) == 2);
    EXPECT_TRUE(listed);
  }
}

// Clicks the middle of a hex of the map picture.
void ClickHex(int col, int row) {
  int x = 0, y = 0;
  // HexToPixel gives the hex's corner, so half a step each way is added to land inside it.
  HexToPixel(col, row, x, y);
  MainWindow().Picture1_MouseDown(ui::vbLeftButton, 0, static_cast<float>(x + HexColStep / 2),
                                  static_cast<float>(y + HexRowStep / 2));
}

TEST_F(UnitMenu, RailLinkLaidFromTheMenuCarriesRailMovesBothWays) {
  platform::headless::Session s;
  MainWindow().Load();
  OrdersMap({"........", "........", "........"});
  OwnAll(1);
  CurSide = 1;
  CurNation = 1;
  // A click on the map is read according to these modes, so one left over from earlier would give
  // the clicks below another meaning.
  DepotPlacementMode = 0;
  TargetHexMode = 0;
  UnitListMode = 0;
  NewUnitPending = 0;
  HexChoosingMode = 0;
  // A railway from (1, 1) to (3, 1); the engineer at (3, 1) extends it to (4, 1).
  Road({{1, 1}, {2, 1}, {3, 1}}, 2);
  const int u = Engineer(3, 1);
  Form20& w = Menu(kMenuEngineer);
  ASSERT_EQ(w.Label4.Caption(), "Build RR");
  s.Click(w.Label4);
  // Build RR lays nothing yet. It sets mode 2 and marks the possible targets in MoveCostMap; the
  // link is made by the click on a marked hex, which also ends the mode and uses up the engineer's
  // move.
  EXPECT_EQ(DepotPlacementMode, 2);
  EXPECT_EQ(MapViewMode(), -1);
  EXPECT_EQ(MoveCostMap(4, 1), 1);  // the neighbours without a link are lit
  EXPECT_EQ(MoveCostMap(2, 1), 0);
  ClickHex(4, 1);
  EXPECT_EQ(DepotPlacementMode, 0);
  EXPECT_EQ(UnitData(u, UnitField::Moved), 1);

  // The rail move from either end reaches the other along the new link.
  BuildRoadNetDistances(1, 1, kRailMoveRadius);
  // Three links separate the two ends, and the map holds one more than the number of links, hence
  // 4. The same value from the other end shows that the new link can be used in both directions.
  EXPECT_EQ(MoveCostMap(4, 1), 4);
  BuildRoadNetDistances(4, 1, kRailMoveRadius);
  EXPECT_EQ(MoveCostMap(1, 1), 4);

  // The rail-move command prepares the move from the new end back down the line.
  const int t = AddMover(1, 4, 1, kLeg, 3);
  CurUnit = static_cast<int16_t>(t);
  RailMovementRule = 0;
  // The command only prepares the move: it fills the distances and leaves the action pending. The
  // unit travels when the target hex is clicked.
  AutoMoveSelected();
  EXPECT_EQ(PendingUnitAction, -1);
  EXPECT_EQ(OverlayKind, kRailMoveRadius);
  EXPECT_EQ(MoveCostMap(1, 1), 4);
  ClickHex(1, 1);
  EXPECT_EQ(UnitData(t, UnitField::Col), 1);
  EXPECT_EQ(UnitData(t, UnitField::Row), 1);
}

}  // namespace
}  // namespace game
