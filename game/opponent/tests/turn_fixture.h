#pragma once
// The small world of the opponent tests made ready for whole computer turns: every
// table the driver, the wartime and peacetime turns and the divisions read, sized and
// set to a quiet start (no money, no losses, posture code 1), and the step trace on.

#include <algorithm>
#include <string>
#include <vector>

#include "game/combat/combat_records.h"
#include "game/commands/orders.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/tests/opponent_fixture.h"
#include "game/setup/scenario_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/rule_tables.h"
#include "game/world/tests/world_fixture.h"
#include "platform/files/paths.h"
#include "game/world/world_objectives.h"

namespace game::testing {

class TurnTest : public OpponentTest {
 protected:
  void SetUp() override {
    OpponentTest::SetUp();
    const auto nations = basic::Dim(0, NationCount);
    for (auto* t : {&Reserves, &AirBudget, &NavalBudget, &ResearchPurchases, &PoliticalStatus}) t->Redim(nations);
    for (auto* t : {&PoliticalAI, &StrategicAI, &TacticalAI}) t->Redim(nations);
    NationProduction.Redim(nations);
    ResearchSpending.Redim(nations);
    ClassPermission.Redim(nations, basic::Dim(0, ClassMax));
    DestroyedUnitsTable.Redim(nations, basic::Dim(0, 17));
    LossTable.Redim(nations, basic::Dim(0, 17));
    UnitCombatTally.Redim(basic::Dim(0, 200));
    MoveModeUsesFuel.Redim(basic::Dim(0, 9));
    MonthNames.Redim(basic::Dim(1, 12));
    MonthNames(3) = "March";
    GameMonth = 3;
    GameDay = 5;
    GameYear = 1941;
    ScenarioDescription = "Test";
    for (int n = 1; n <= NationCount; ++n) {
      PoliticalAI(n) = StrategicAI(n) = TacticalAI(n) = 1;
      NationAI(n) = 1;
      NationProduction(n) = 10;
    }
    for (int s = 1; s <= SideCount; ++s) SideName(s) = "Side" + std::to_string(s);
    SidePrestige.Redim(basic::Dim(0, SideCount));
    TruceTurn.Redim(nations, nations);
    WorldObjectiveCount = 0;
    WorldObjectives.Redim(basic::Dim(0, 6), basic::Dim(0, 0));
    EquipAvailCount = 0;
    BridgeEqp = BuildEqp2 = BuildEqp3 = BuildEqp4 = 0;
    PrestigeProduction = 0;
    SupplyRule = 0;
    LendLease = 0;
    NavalEmbarkation = 0;
    AlliedEquipmentPurchase = 0;
    DebugLevel = 0;
    GameOver = 0;
    SideAIPhasesDone = 0;
    DivisionAttachRadius = 0;
    DialogMode = 0;
    AirThreat = 0;
    FuelShortfall = 0;
    AIPosture = 0;
    PurchaseMode = 0;
    TurnNumber = 3;
    TurnTrace().clear();
    TurnTraceOn = true;
  }
  void TearDown() override {
    TurnTraceOn = false;
    TurnTrace().clear();
    OpponentTest::TearDown();
  }

  // A purchase list for nation 1 of an infantry, a tank, an artillery and a fighter
  // type, so that its class permissions come from a list as in a game.
  static void GiveNation1AList() { GiveNationAList(1); }
  // The same list (infantry at 5) for any nation.
  static void GiveNationAList(int nation) {
    DataSetFolder = "default";
    HexScale = 1;
    StartYear = 1945;
    auto rec = [](const char* name, int cls, int cost) {
      return Record{name, {{EquipmentField::Class, static_cast<int16_t>(cls)}, {EquipmentField::Cost, static_cast<int16_t>(cost)},
                           {EquipmentField::FirstMonth, 1}, {EquipmentField::FirstYear, 1939},
                           {EquipmentField::LastYear, 1945}}};
    };
    const auto dir = platform::files::Resolve("\\");
    WriteEquipment(dir, {{"", {}}, rec("Rifles", kClassInfantry, 5), rec("Tank", kClassTank, 15),
                         rec("Gun", kClassArtillery, 10), rec("Fighter", kClassFighter, 20)});
    const std::string name = "Nation" + std::to_string(nation);
    WriteFile(dir / "default" / "equipment" / (name + ".eqs"), "\"" + name + "\"\r\n\"* All\",1,2,3,4,-1\r\n");
    ResearchLevel.Redim(basic::Dim(0, NationCount), basic::Dim(0, ClassMax), basic::Dim(0, 30));
    TechTable.Redim(basic::Dim(0, ClassMax), basic::Dim(0, 14));
  }

  // The names of the steps traced, in order.
  static std::vector<std::string> Steps() {
    std::vector<std::string> names;
    for (const auto& s : TurnTrace()) names.push_back(s.name);
    return names;
  }
  static bool Ran(const std::string& name) {
    const auto names = Steps();
    return std::find(names.begin(), names.end(), name) != names.end();
  }
  // AIPhaseCode when the first step of the name started (-1 when it did not run).
  static int CodeAt(const std::string& name) {
    for (const auto& s : TurnTrace())
      if (s.name == name) return s.phaseCode;
    return -1;
  }
  // Nation 1 at war with nation 3 only, played as a wartime turn.
  static void PlayWartime(int nation = 1) {
    CurNation = static_cast<int16_t>(nation);
    CurSide = static_cast<int16_t>(SideOfNation(nation));
    AITurn();
  }
};

}  // namespace game::testing
