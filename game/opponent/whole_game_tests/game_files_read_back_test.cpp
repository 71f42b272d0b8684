// What a short game of the sample played by the computer alone leaves in the
// installation folder, read back with the game's own readers: the supply map dump, the
// history log and the diplomacy log, the political report, the capture-turn file, the
// battle logs and the loss logs of the casualty viewer, and a scenario written from the
// game's end that the title screen starts again.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "game/combat/losses.h"
#include "game/commands/turn_sequence.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/rules/diplomacy.h"
#include "game/rules/politics_window.h"
#include "game/rules/strategic_rules.h"
#include "game/rules/turn_rules.h"
#include "game/screens/casualty_window.h"
#include "game/screens/scenario_writer.h"
#include "game/setup/ai_options_window.h"
#include "game/setup/game_end.h"
#include "game/setup/scenario_state.h"
#include "game/setup/title_window.h"
#include "game/view/main_window.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/objective_fields.h"
#include "game/world/options_state.h"
#include "game/world/platform_services.h"
#include "game/world/tests/world_fixture.h"
#include "game/world/unit_state.h"
#include "game/world/world_objectives.h"
#include "platform/basic/format.h"
#include "platform/basic/random.h"
#include "platform/files/binary_file.h"
#include "platform/files/dir.h"
#include "platform/files/file_numbers.h"
#include "platform/files/paths.h"
#include "platform/files/text_input.h"
#include "platform/headless/session.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The quoted lines of a log as the game's text reader reads them.
std::vector<std::string> LogLines(const std::string& path) {
  std::vector<std::string> lines;
  platform::files::TextInput in;
  if (!in.Open(path)) return lines;
  while (!in.Eof()) lines.push_back(in.ReadItem());
  return lines;
}

class GameFilesReadBack : public testing::WholeGameFixture {
 protected:
  GameFilesReadBack() : WholeGameFixture(20261214u) { maxTurns_ = 4; }
  void SetUp() override {
    WholeGameFixture::SetUp();
    if (IsSkipped()) return;
    // The scenario writer writes into the scenario folder: a copy of this test's own.
    fs::remove(root_ / "scenario");
    fs::copy(fs::path(TRZ_INSTALL_DIR) / "scenario", root_ / "scenario",
             fs::copy_options::recursive);
    combatSystem_ = CombatSystem;
  }
  void TearDown() override {
    CombatSystem = combatSystem_;
    WholeGameFixture::TearDown();
  }

  bool Open(const std::string& scenario) { return OpenFromTitle(scenario + ".scn", Players::Computer); }

  int16_t combatSystem_ = 0;
};

// A living unit of the side, or 0.
int UnitOfSide(int side) {
  for (int u = 1; u <= UnitCount; ++u)
    if (UnitData(u, UnitField::Side) == side && UnitData(u, UnitField::Strength) > 0 &&
        UnitData(u, UnitField::MapPresence) > -1)
      return u;
  return 0;
}

// An objective that the side holds, or 0.
int ObjectiveOfSide(int side) {
  for (int k = 1; k <= ObjectiveCount; ++k)
    if (Objectives(k, ObjectiveField::OwnerSide) == side) return k;
  return 0;
}

// The units of a game as a scenario carries them.
std::vector<std::array<int, 6>> UnitFacts() {
  std::vector<std::array<int, 6>> units;
  for (int u = 1; u <= UnitCount; ++u)
    units.push_back({UnitData(u, UnitField::Col), UnitData(u, UnitField::Row),
                     UnitData(u, UnitField::Strength), UnitData(u, UnitField::Side),
                     UnitData(u, UnitField::Nation), UnitData(u, UnitField::Equipment)});
  return units;
}

TEST_F(GameFilesReadBack, EverythingAShortComputerGameWroteReadsBack) {
  ASSERT_TRUE(Open("duel"));
  // Battles under the stack combat keep a battle log of each turn.
  CombatSystem = 2;
  // Turn 1 keeps no history log, so diplomacy writes temp.log; from turn 2 on the game
  // keeps one. A capture and a diplomatic event in each part make sure both logs and
  // the capture-turn file have lines whatever the computer did by itself.
  int capturedObjective = 0, captureTurn = 0;
  atNewTurn_ = [&] {
    if (TurnNumber == 2) {
      WriteDiplomacyLog(1, 2, kLogDeclaresWar);
      HistoryLogPath = "readback";
    }
    if (TurnNumber == 3) {
      const int u = UnitOfSide(2), k = ObjectiveOfSide(1);
      if (u == 0 || k == 0) return;
      const int16_t col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
      UnitData(u, UnitField::Col) = Objectives(k, ObjectiveField::Col);
      UnitData(u, UnitField::Row) = Objectives(k, ObjectiveField::Row);
      CaptureObjectiveHex(static_cast<int16_t>(u));
      UnitData(u, UnitField::Col) = col;
      UnitData(u, UnitField::Row) = row;
      capturedObjective = k;
      captureTurn = TurnNumber;
      WriteDiplomacyLog(2, 1, kLogDeclaresWar);
    }
  };
  EndTurn();
  ASSERT_EQ(GameOver, -1);
  EXPECT_TRUE(MessageBoxHistory().empty()) << MessageBoxHistory().front();
  ASSERT_GT(capturedObjective, 0);
  namespace files = platform::files;

  // The supply map dump: the whole map, 16 bits a hex, as the supply overlay reads it.
  {
    files::BinaryFile f;
    ASSERT_TRUE(f.OpenReadOnly("\\ai\\supply.map"));
    EXPECT_EQ(f.Lof(), 2LL * (MapMaxCol + 1) * (MapMaxRow + 1));
    platform::basic::Array<int16_t> read;
    read.Redim(platform::basic::Dim(0, MapMaxCol), platform::basic::Dim(0, MapMaxRow));
    f.GetArray(1, read);
    int supplied = 0;
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) {
        EXPECT_EQ(read(c, r), SupplyMap(c, r)) << c << "," << r;
        supplied += read(c, r) > 0;
      }
    EXPECT_GT(supplied, 0);
  }

  // The diplomacy log of the turn without a history log, and the history log: quoted
  // lines the text reader reads whole, each a dated event or a capture.
  const std::vector<std::string> temp = LogLines("\\temp.log");
  ASSERT_FALSE(temp.empty());
  EXPECT_EQ(temp.front(),
            "Turn " + platform::basic::Str(2) + ": " + DiplomacyLogText(1, 2, kLogDeclaresWar));
  const std::vector<std::string> history = LogLines(HistoryLogFile("readback"));
  const std::regex event(R"(Turn +(\d+): .+)"),
      capture(R"((.+) captures hex \( *(\d+), *(\d+)\) (.*)- *(\d+): (.+) \+ *(\d+))");
  int captures = 0, events = 0;
  for (const std::string& line : history) {
    std::smatch m;
    if (std::regex_match(line, m, event)) {
      ++events;
      EXPECT_LE(std::stoi(m[1]), TurnNumber) << line;
    } else if (std::regex_match(line, m, capture)) {
      ++captures;
      EXPECT_EQ(m[1], m[6]) << line;
      EXPECT_EQ(m[5], m[7]) << line;
    } else {
      ADD_FAILURE() << "history log line: " << line;
    }
  }
  EXPECT_GE(captures, 1);
  EXPECT_GE(events, 1);
  EXPECT_NE(std::find(history.begin(), history.end(),
                      "Turn " + platform::basic::Str(captureTurn) + ": " +
                          DiplomacyLogText(2, 1, kLogDeclaresWar)),
            history.end());

  // The capture-turn file, read entry by entry as the first-turn purchase plan reads it:
  // each entry is no turn or a turn of this game, and the objective taken by hand has
  // the turn of its capture (or an earlier one the computer took it in).
  {
    ASSERT_TRUE(files::OpenBinary(18, CaptureTurnFilePath()));
    EXPECT_LE(files::Binary(18).Lof(), 2LL * ObjectiveCount + 1);
    for (int k = 1; k <= ObjectiveCount; ++k) {
      const int turn = ReadAIFileWord(k);
      EXPECT_TRUE(turn >= 0 && turn <= TurnNumber) << k << ": " << turn;
    }
    const int turn = ReadAIFileWord(capturedObjective);
    EXPECT_TRUE(turn >= 1 && turn <= captureTurn) << turn;
    files::Close(18);
  }

  // The loss logs of both sides through the casualty viewer's reader: whole records of
  // the game's nations on the map; the viewer lists those of the side to move.
  for (int side = 1; side <= 2; ++side) {
    const std::vector<CasualtyRecord> records = ReadCasualtyLog(side);
    files::BinaryFile f;
    if (!f.OpenReadOnly(CasualtyLogPath(side))) continue;
    EXPECT_EQ(f.Lof(), static_cast<int64_t>(records.size() * kCasualtyRecordBytes));
    for (const CasualtyRecord& r : records) {
      EXPECT_TRUE(r.nation >= 1 && r.nation <= NationCount) << r.nation;
      EXPECT_TRUE(OnMap(r.col, r.row)) << r.col << "," << r.row;
      EXPECT_NE(r.name.find_first_not_of(' '), std::string::npos);
    }
  }
  const std::size_t ownLosses = ReadCasualtyLog(CurSide).size();
  CasualtyWindow().Show();
  EXPECT_EQ(static_cast<std::size_t>(CasualtyWindow().List1.ListCount()), ownLosses);
  CasualtyWindow().Unload();
  // The battle logs of the stack combat, one a turn: CR LF lines of text, each battle
  // or support fire headed by the turn of the file's name.
  int battleLogs = 0;
  for (const std::string& name : files::Dir("\\bttl*.log")) {
    files::TextInput in;
    ASSERT_TRUE(in.Open("\\" + name));
    const std::string header = "Turn: " + std::to_string(std::stoi(name.substr(4, 4)));
    int headers = 0;
    std::string first;
    while (!in.Eof()) {
      const std::string line = in.ReadLine();
      if (first.empty()) first = line;
      headers += line == header;
    }
    EXPECT_EQ(first, header) << name;
    EXPECT_GT(headers, 0) << name;
    ++battleLogs;
  }
  EXPECT_GT(battleLogs, 0);

  // The political report, saved from the Politics and Diplomacy window.
  session_.AnswerMsgBox(platform::ui::vbOK);
  PoliticsWindow().Label12_Click();
  PoliticsWindow().Unload();
  {
    const std::vector<std::string> report = LogLines("\\politics.txt");
    std::string all;
    for (const auto& l : report) all += l + "\n";
    for (int n = 1; n <= NationCount; ++n)
      if (NationSide(n) != 0) EXPECT_NE(all.find(NationName(n)), std::string::npos) << all;
  }

  // The game's end written as a scenario starts again from the title screen with the
  // same units, sides and date.
  ASSERT_TRUE(CreateScn("readback"));
  const auto units = UnitFacts();
  const std::vector<int> date = {GameDay, GameMonth, GameYear};
  const std::string sides = SideName(1) + "|" + SideName(2);
  MainWindow().Unload();
  GameOver = 0;
  ASSERT_TRUE(Open("readback"));
  EXPECT_TRUE(MessageBoxHistory().empty()) << MessageBoxHistory().front();
  EXPECT_EQ(UnitFacts(), units);
  EXPECT_EQ((std::vector<int>{GameDay, GameMonth, GameYear}), date);
  EXPECT_EQ(SideName(1) + "|" + SideName(2), sides);
}

}  // namespace
}  // namespace game
