/*
 * Builds a small playable game state in the program's globals, together with the data files behind
 * it, before each test. SetUp writes the equipment records, purchase lists and class names into a
 * new folder first, then sizes and fills the world tables, and ends by choosing the current side
 * and nation and opening the unit name file. The helper methods add units on top of that, carrying
 * a type's values from the equipment file into the unit tables through the shared record buffer
 * EqpRec. Because the state is global, it outlives a test, so SetUp assigns starting values
 * afresh.
 */
#pragma once
// A small world for the purchase and upgrade screens: an equipment set of our own with
// known prices, two nations on side 1 and one on side 2, their purchase lists and the
// class names, in a fresh installation folder of the test.

#include <gtest/gtest.h>

#include <string>

#include "game/commands/waiting_command.h"
#include "game/opponent/opponent.h"
#include "game/screens/purchase_state.h"
#include "game/screens/screens.h"
#include "game/world/buying.h"
#include "game/world/engine.h"
#include "game/world/equipment_records.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/rule_tables.h"
#include "game/world/tests/world_fixture.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "platform/files/file_numbers.h"
#include "platform/headless/session.h"

namespace game::testing {

// Equipment numbers of the fixture's set.
enum FixtureType : int {
  kRifles = 1,     // infantry 48, takes a transport (passenger type 2)
  kTruck = 2,      // ground transport 30
  kPanzer = 3,     // tank 120, towed mode with passenger type 1: takes a transport
  kBunker = 4,     // fortification 80
  kSub = 5,        // submarine 200
  kDakota = 6,     // air transport 60
  kRailCars = 7,   // the rail-capacity ground transport
  kDepot = 8,      // supply 40
  kRifles43 = 9,   // infantry 60, better soft attack
  kLorry = 10,     // ground transports 11 to 14 for a second page
  // Upper bound of both the lorry records and the purchase lists in SetUp: raising it to 15 adds a
  // "Lorry 15" and offers it to the three nations.
  kLastType = 14,
};

// A derived fixture calls this SetUp before its own changes, since it empties the unit tables and
// hands side 1 to the computer, and this TearDown after unloading its windows.
class ScreensWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = FreshInstallFolder();
    DataSetFolder = "default";
    HexScale = 1;
    ClassMax = 17;
    // Adds a service period of January 1939 to 1945 to a record's fields, so that the game date
    // set below, March 1942, lies inside it for each type. The map is taken by value and returned,
    // which lets the records be written as literals.
    auto dated = [](std::map<EquipmentField, int16_t> f) {
      f[EquipmentField::FirstMonth] = 1;
      f[EquipmentField::FirstYear] = 1939;
      f[EquipmentField::LastYear] = 1945;
      return f;
    };
    // A record's position in this vector is its equipment number. The blank entry at 0 puts Rifles
    // at 1, matching kRifles; inserting or reordering entries means renumbering FixtureType too.
    std::vector<Record> records = {
        {"", {}},
        {"Rifles", dated({{EquipmentField::Class, kClassInfantry}, {EquipmentField::SoftAttack, 6}, {EquipmentField::Cost, 48},
                          {EquipmentField::MoveMode, kMoveModeLeg}, {EquipmentField::MoveRate, 3}, {EquipmentField::MaxFuel, 0},
                          {EquipmentField::MaxAmmo, 10}, {EquipmentField::PassengerType, 2}, {EquipmentField::Icon, 1},
                          {EquipmentField::EngineerValue, 6}})},
        {"Truck", dated({{EquipmentField::Class, kClassGroundTransport}, {EquipmentField::Cost, 30}, {EquipmentField::MaxFuel, 40},
                         {EquipmentField::MoveMode, 1}, {EquipmentField::MoveRate, 6}, {EquipmentField::Icon, 2}})},
        {"Panzer", dated({{EquipmentField::Class, kClassTank}, {EquipmentField::HardAttack, 9}, {EquipmentField::Cost, 120},
                          {EquipmentField::MoveMode, kMoveModeTowed}, {EquipmentField::PassengerType, 1}, {EquipmentField::MaxFuel, 50},
                          {EquipmentField::MaxAmmo, 8}, {EquipmentField::Icon, 3}})},
        {"Bunker", dated({{EquipmentField::Class, kClassFortification}, {EquipmentField::Cost, 80}, {EquipmentField::Icon, 4}})},
        {"Sub", dated({{EquipmentField::Class, kClassSubmarine}, {EquipmentField::Cost, 200}, {EquipmentField::MoveMode, kMoveModeNaval},
                       {EquipmentField::TargetType, kTargetNaval}, {EquipmentField::Icon, 5}})},
        {"Dakota", dated({{EquipmentField::Class, kClassAirTransport}, {EquipmentField::Cost, 60}, {EquipmentField::MoveMode, kMoveModeAir},
                          {EquipmentField::StackLayer, 1}, {EquipmentField::Icon, 6}})},
        {"Rail Cars", dated({{EquipmentField::Class, kClassGroundTransport}, {EquipmentField::Cost, 20}, {EquipmentField::Icon, 7}})},
        {"Depot", dated({{EquipmentField::Class, kClassSupply}, {EquipmentField::Cost, 40}, {EquipmentField::Icon, 8}})},
        {"Rifles 43", dated({{EquipmentField::Class, kClassInfantry}, {EquipmentField::SoftAttack, 8}, {EquipmentField::Cost, 60},
                             {EquipmentField::MoveMode, kMoveModeLeg}, {EquipmentField::MaxAmmo, 12},
                             {EquipmentField::PassengerType, 2}, {EquipmentField::Icon, 9}})},
    };
    // The ten entries above fill positions 0 to 9, so the first lorry lands at 10. Cost and fuel
    // grow with the number: type 10 costs 100 with 40 fuel, type 14 costs 140 with 56 fuel.
    for (int k = kLorry; k <= kLastType; ++k)
      records.push_back({"Lorry " + std::to_string(k),
                         dated({{EquipmentField::Class, kClassGroundTransport}, {EquipmentField::Cost, 10 * k},
                                {EquipmentField::MaxFuel, 4 * k}, {EquipmentField::Icon, 10}})});
    WriteEquipment(dir_, records);
    // Gives a quoted name line, then one group holding every type and closed by -1: "* All",1,2
    // and so on up to 14,-1.
    std::string list = "\"Alpha\"\r\n\"* All\"";
    for (int k = 1; k <= kLastType; ++k) list += "," + std::to_string(k);
    list += ",-1\r\n";
    // The three nations get identical contents, "Alpha" heading included; only the file names
    // differ, and they match the NationName values set below.
    for (const char* n : {"Alpha", "Beta", "Gamma"}) WriteFile(dir_ / "default" / "equipment" / (std::string(n) + ".eqs"), list);
    std::string classes;
    for (const char* c : {"Infantry", "Tank", "Recon", "Anti-Tank", "Artillery", "Anti-Aircraft", "Air Defense", "Fortification",
                          "Fighter", "Tactical Bomber", "Level Bomber", "Submarine", "Lt Capital Ship", "Hv Capital Ship",
                          "Aircraft Carrier", "Ground Transport", "Air Transport", "Naval Transport", "Supply"})
      classes += std::string("\"") + c + "\"\r\n";
    WriteFile(dir_ / "data" / "classnames.txt", classes);

    MakeMap(5, 5);
    MakeNations({1, 1, 2});
    NationName(1) = "Alpha";
    NationName(2) = "Beta";
    NationName(3) = "Gamma";
    NationSorted.Redim(basic::Dim(0, 3));
    // Identity order: position n holds nation n.
    for (int n = 1; n <= 3; ++n) NationSorted(n) = static_cast<int16_t>(n);
    const basic::Dim nations(0, 3);
    for (auto* a : {&ResearchPurchases, &Reserves, &AirBudget, &NavalBudget, &RailPoints, &RailPointsUsed})
      a->Redim(nations);
    ResearchSpending.Redim(nations);
    // The class bound 17 here and in TechTable equals the ClassMax set above; change them
    // together.
    ResearchLevel.Redim(nations, basic::Dim(0, 17), basic::Dim(0, 30));
    TechTable.Redim(basic::Dim(0, 17), basic::Dim(0, 14));
    ClassPermission.Redim(nations, basic::Dim(0, ClassTableMax()));
    CoreUsed.Redim(basic::Dim(0, 2));
    AuxUsed.Redim(basic::Dim(0, 2));
    MonthNames.Redim(basic::Dim(0, 12));
    const char* const months[] = {"", "January", "February", "March", "April", "May", "June", "July", "August",
                                  "September", "October", "November", "December"};
    for (int m = 1; m <= 12; ++m) MonthNames(m) = months[m];
    MoveModeNames.Redim(basic::Dim(0, 9));
    for (int m = 0; m <= 9; ++m) MoveModeNames(m) = "Mode" + std::to_string(m);
    // Starts with no units, so the first one a test adds is unit 1.
    RedimUnitTables(0);
    NewUnit.Redim(basic::Dim(0, UnitFieldMax));
    NewTransport.Redim(basic::Dim(0, UnitFieldMax));
    ForgetWaitingCommands();
    PurchasePricePaid = 0;
    PurchasedUnit = 0;
    LastPurchaseClass = 0;
    // Ties the rail-capacity role to this set's own record number; it has to follow kRailCars if
    // the records are renumbered.
    GenericEqp4 = kRailCars;
    GameYear = 1942;
    GameMonth = 3;
    StartYear = 1945;
    DaysPerTurn = 7;
    TurnNumber = 1;
    ScenarioType = 1;
    PrestigeProduction = 0;
    SupplyRule = 2;
    NavalTransport = 0;
    NavalAirRules = 0;
    RailMovementRule = 0;
    AlliedEquipmentPurchase = 0;
    AITurnRunning = 0;
    UpgradePricing = 0;
    FreeSetupMode = 0;
    // The computer places nothing on the map here: the placement display is not part of
    // these tests, only what the screens leave for it.
    SideIsAI(1) = 1;
    CurSide = 1;
    CurNation = 1;
    CurUnit = 0;
    // Nation 1 can pay for any single type, the dearest being the submarine at 200. The three
    // balances differ, so a charge made to the wrong nation shows in the totals.
    Prestige(1) = 1000;
    Prestige(2) = 300;
    Prestige(3) = 700;
    // Left open for the whole test, because AddEquippedUnit stores a name for each unit; TearDown
    // closes it.
    OpenUnitNameFile();
  }
  void TearDown() override { platform::files::CloseAll(); }

  // A unit of nation 1 equipped with a type of the set (and a transport type).
  int AddEquippedUnit(int type, int transport = 0) {
    // Every unit starts on hex (1, 1) for nation 1; a test that needs another place changes the
    // unit's Col and Row afterwards.
    const int u = AddUnit(1, 0, 1, 1);
    ApplyRecord(u, type, transport);
    WriteUnitName(u, RecordName(type));
    return u;
  }
  // Can also re-equip an existing unit, but it leaves the unit's name alone; AddEquippedUnit
  // writes that separately.
  void ApplyRecord(int u, int type, int transport) {
    ReadEquipmentRecord(type);
    UnitData(u, UnitField::Equipment) = static_cast<int16_t>(type);
    // The unit keeps its own copy of record fields 1 to 30, shifted by kEquipmentCopyOffset. The
    // copy has to finish before the transport is read, because that read replaces the contents of
    // EqpRec.
    for (int k = 1; k <= 30; ++k) UnitData(u, k + kEquipmentCopyOffset) = EqpRec(k);
    UnitData(u, UnitField::OrganicTransport) = static_cast<int16_t>(transport);
    // Zero means no transport: OrganicTransport becomes 0 and the unit's UnitTransport row is not
    // written.
    if (transport > 0) {
      ReadEquipmentRecord(transport);
      // Transport fields go in unshifted, field k at index k, unlike the unit's own copy above.
      for (int k = 1; k <= 30; ++k) UnitTransport(u, k) = EqpRec(k);
    }
  }
  static std::string RecordName(int type) {
    std::string name;
    ReadEquipmentName(type, name);
    return name;
  }

  // Empty until SetUp assigns it, so paths can be built from it only after that.
  std::filesystem::path dir_;
  // Built with the fixture object and destroyed after TearDown, so windows can still be unloaded
  // there. Each test gets a new one, and with it an empty record of message boxes.
  platform::headless::Session session_;
};

}  // namespace game::testing
