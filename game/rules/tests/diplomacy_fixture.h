#pragma once
// Five nations for the diplomacy tests: nations 1 and 2 on the Axis (side 1), 3 and 4 on
// the Allies (side 2), nation 5 standing alone on its own side (R = 2, side 2 + 5).
// Nobody is at war at the start; every nation is played by the computer and produces 10.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/commands/order_state.h"
#include "game/commands/question_window.h"
#include "game/rules/diplomacy.h"
#include "game/rules/strategic_rules.h"
#include "game/rules/tests/rules_fixture.h"
#include "game/world/airfields.h"
#include "game/world/carriers.h"
#include "platform/basic/random.h"
#include "platform/headless/session.h"

namespace game::testing {

class DiplomacyTest : public ::testing::Test {
 protected:
  platform::headless::Session session_{11};
  std::filesystem::path root_;

  void SetUp() override { MakeWorld(); }

  void MakeWorld() {
    root_ = RulesMap(std::vector<std::string>(8, ".........."));
    MakeNations({1, 1, 2, 2, 7});
    ResetRulesGlobals();
    const basic::Dim n(0, NationCount);
    SideIsAI.Redim(basic::Dim(0, SideCount));
    NationAI.Redim(n);
    TacticalAI.Redim(n);
    ScenarioBytes.Redim(n);
    ReparationsTable.Redim(n, n, basic::Dim(0, 1));
    const char* names[] = {"", "Axis", "Allies", "Lone1", "Lone2", "Lone3", "Lone4", "Lone5"};
    for (int s = 1; s <= SideCount; ++s) {
      SideName(s) = names[s];
      SideIsAI(s) = 1;
    }
    const char* nations[] = {"", "Ostland", "Mittenia", "Westmark", "Sudria", "Nordhavn"};
    for (int k = 1; k <= NationCount; ++k) {
      NationName(k) = nations[k];
      NationAI(k) = 1;
      PoliticalAI(k) = StrategicAI(k) = TacticalAI(k) = 1;
      NationProduction(k) = 10;
      NationTileRow(k) = static_cast<int16_t>(2 * NationSide(k) <= 4 ? 2 * NationSide(k) : 5 + k);
    }
    for (int a = 1; a <= NationCount; ++a)
      for (int b = 1; b <= NationCount; ++b) AtWar(a, b) = 0;
    AvgProduction = 10;
    PoliticsOn = -1;
    AiWar = 1;
    TurnNumber = 2;
    HexChoosingMode = 0;
    AirfieldTable.Redim(basic::Dim(0, 0), basic::Dim(0, 3));
    OwnAirfieldList.Redim(basic::Dim(0, 0));
    AlliedCarrierList.Redim(basic::Dim(0, 0));
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) HexLandmass(c, r) = 1;
    AppendPeaceTermsReset();
    DialogMode = 0;
    CurNation = 1;
    CurSide = 1;
  }

  static void AppendPeaceTermsReset() { PeaceTerms.Redim(basic::Dim(0, 0), basic::Dim(0, 2)); }
  static void ClearPeaceTermsForTest() { AppendPeaceTermsReset(); }

  void SetWar(int a, int b) {
    AtWar(a, b) = AtWar(b, a) = 1;
    Allied(a, b) = Allied(b, a) = 0;
  }

  // The records appended to temp.log, one string per line without quotes.
  std::vector<std::string> TempLog() const { return LogLines(root_ / "temp.log"); }

  static std::vector<std::string> LogLines(const std::filesystem::path& path) {
    std::vector<std::string> out;
    const std::string text = ReadText(path);
    size_t at = 0;
    while (at < text.size()) {
      size_t end = text.find("\r\n", at);
      if (end == std::string::npos) end = text.size();
      std::string line = text.substr(at, end - at);
      if (line.size() >= 2 && line.front() == '"' && line.back() == '"')
        line = line.substr(1, line.size() - 2);
      out.push_back(line);
      at = end + 2;
    }
    return out;
  }

  // A unit of the nation on the map.
  int Unit(int nation, int col, int row, int strength = 10) {
    const int u = AddUnit(nation, kClassInfantry, col, row, strength);
    UnitData(u, UnitField::MapPresence) = kOnMap;
    return u;
  }

  // Answers the next question window yes or no.
  void Answer(bool yes) {
    session_.OnModal<Form13>([this, yes](Form13& f) {
      platform::ui::Label& button = yes ? f.Label3 : f.Label2;
      session_.MouseDown(button, platform::ui::vbLeftButton, 0, 1, 1);
      session_.MouseUp(button, platform::ui::vbLeftButton, 0, 1, 1);
    });
  }
};

}  // namespace game::testing
