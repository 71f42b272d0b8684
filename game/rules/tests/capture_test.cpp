// Capture of hexes and objectives: owner, side, political status, the history log line
// and the capture sound; truces, war on neutrals, liberation, converted scenarios,
// airfields, world coordinates, and the history log's safe path.

#include "game/rules/tests/rules_fixture.h"
#include "game/world/airfields.h"
#include "game/world/terrain_codes.h"
#include "platform/files/text_input.h"

namespace game {
namespace {

using namespace testing;

// Each test puts a mover on a hex of a small blank map, runs the capture rule, and checks what
// changed in ownership, politics, war state, the log and the sound list. CaptureGame prepares the
// folders, nation names and computer sides. Much of the state is global, so each scenario
// constructs a fresh CaptureGame before it places objectives, truces or units. The last test calls
// the log functions directly and checks where their text ends up.
const std::vector<std::string> kField = {".........", ".........", ".........", ".........", ".........", ".........", "........."};

// session is declared before root, so it already exists when the constructor body builds the map
// and files.
struct CaptureGame {
  platform::headless::Session session;
  std::filesystem::path root;
  CaptureGame() {
    root = RulesMap(kField);
    // A stub is enough: SoundPlayed looks for the file name in the session's sound list and never
    // reads audio.
    WriteFile(root / "sounds" / "capture.wav", "RIFF");
    std::filesystem::create_directories(root / "history");
    std::filesystem::create_directories(root / "ai");
    // The list has entries 0 to 4 and operator[] does not check its index, so NationCount must not
    // exceed 4 here.
    for (int n = 1; n <= NationCount; ++n) NationName(n) = std::vector<std::string>{"", "Redland", "Rosia", "Blueland", "Greyland"}[n];
    for (int s = 1; s <= SideCount; ++s) SideIsAI(s) = 1;  // computer sides unless a test says otherwise
    HistoryLogPath = "campaign";
  }
  // Reads the log afresh on each call. A log that cannot be opened gives an empty list, so empty()
  // also covers a file that was never created.
  std::vector<std::string> LogLines() {
    std::vector<std::string> lines;
    platform::files::TextInput in;
    if (!in.OpenReal(root / "history" / "campaign.log")) return lines;
    while (!in.Eof()) lines.push_back(in.ReadItem());
    return lines;
  }
  bool SoundPlayed() const {
    for (const auto& s : session.Sounds())
      if (s.find("capture.wav") != std::string::npos) return true;
    return false;
  }
};

TEST(Capture, ObjectiveTakenByConquest) {
  CaptureGame g;
  // The fourth argument is the objective's weight, not a side. With weight 2 the taker's status
  // goes from 5 to 7 and the loser's from 5 to 3, and the log line carries the same 2.
  const int k = AddObjective(4, 2, 3, 2, kTerrainCity);
  PoliticalStatus(1) = 5;
  PoliticalStatus(3) = 5;
  const int u = AddMover(1, 4, 2, kLeg, 3);
  CaptureObjectiveHex(static_cast<int16_t>(u));
  EXPECT_EQ(HexOwner(4, 2, 0), 1);
  EXPECT_EQ(Objectives(k, ObjectiveField::OwnerNation), 1);
  EXPECT_EQ(Objectives(k, ObjectiveField::OwnerSide), 1);
  EXPECT_EQ(Objectives(k, ObjectiveField::TurnsHeld), 0);
  EXPECT_EQ(PoliticalStatus(1), 7);
  EXPECT_EQ(PoliticalStatus(3), 3);
  EXPECT_TRUE(g.SoundPlayed());
  // ASSERT rather than EXPECT, because indexing [0] in an empty list would be undefined.
  ASSERT_EQ(g.LogLines().size(), 1u);
  EXPECT_EQ(g.LogLines()[0], "Redland captures hex ( 4, 2) Blueland- 2: Redland + 2");
  EXPECT_TRUE(platform::files::Exists(CaptureTurnFilePath())) << "the capture turn is kept for the computer";
}

TEST(Capture, TruceStopsEverythingAndNeutralOwnersAreAtWarAfterwards) {
  {
    CaptureGame g;
    const int k = AddObjective(4, 2, 4, 1, kTerrainCity);
    // Truces have a direction, and the capturer's own entry is the one that binds. Setting (1, 4)
    // alone is enough to stop the capture.
    TruceTurn(1, 4) = 5;
    const int u = AddMover(1, 4, 2, kLeg, 3);
    CaptureObjectiveHex(static_cast<int16_t>(u));
    EXPECT_EQ(HexOwner(4, 2, 0), 4);
    EXPECT_EQ(Objectives(k, ObjectiveField::OwnerNation), 4);
    EXPECT_EQ(AtWar(1, 4), 0);
    EXPECT_TRUE(g.LogLines().empty());
  }
  {
    CaptureGame g;
    AddObjective(4, 2, 4, 1, kTerrainCity);
    // Only the owner's entry is set, so nation 1 is not held back. The war that follows resets
    // this entry to 0.
    TruceTurn(4, 1) = 9;
    const int u = AddMover(1, 4, 2, kLeg, 3);
    CaptureObjectiveHex(static_cast<int16_t>(u));
    EXPECT_EQ(AtWar(1, 4), 1);
    EXPECT_EQ(TruceTurn(4, 1), 0);
    // The two changes cancel out to 0, so the AtWar and HexOwner checks are what show that both
    // steps ran.
    EXPECT_EQ(PoliticalStatus(1), -1 + 1) << "-1 for the war, +1 for the secondary objective";
    EXPECT_EQ(HexOwner(4, 2, 0), 1);
  }
  {
    // The truce's last turn: it still binds the computer's nation, which takes nothing and
    // declares no war.
    CaptureGame g;
    TurnNumber = 9;
    const int k = AddObjective(4, 2, 4, 1, kTerrainCity);
    // The truce turn equals TurnNumber, so this case fails if the comparison leaves out the last
    // turn.
    TruceTurn(1, 4) = TruceTurn(4, 1) = 9;
    const int u = AddMover(1, 4, 2, kLeg, 3);
    CaptureObjectiveHex(static_cast<int16_t>(u));
    EXPECT_EQ(AtWar(1, 4), 0);
    EXPECT_EQ(Objectives(k, ObjectiveField::OwnerNation), 4);
    EXPECT_EQ(HexOwner(4, 2, 0), 4);
  }
}

TEST(Capture, APersonWhoDeclinesWarHasTheUnitInterned) {
  CaptureGame g;
  SideIsAI(1) = 0;
  AddObjective(4, 2, 4, 1, kTerrainCity);
  const int u = AddMover(1, 4, 2, kLeg, 3);
  std::string asked;
  // The handler must be registered before the capture, since the question opens and is answered
  // inside that call. Label2 is the "no" button. If no question appears, asked stays empty and the
  // text check fails.
  g.session.OnModal<Form13>([&](Form13& f) {
    asked = f.Label1.Caption();
    g.session.MouseDown(f.Label2, platform::ui::vbLeftButton, 0, 1, 1);
    g.session.MouseUp(f.Label2, platform::ui::vbLeftButton, 0, 1, 1);
  });
  CaptureObjectiveHex(static_cast<int16_t>(u));
  EXPECT_NE(asked.find("is in Neutral territory."), std::string::npos) << asked;
  EXPECT_LE(UnitData(u, UnitField::Strength), 0);
  EXPECT_EQ(AtWar(1, 4), 0);
  EXPECT_EQ(HexOwner(4, 2, 0), 4) << "an interned unit takes nothing";
  EXPECT_TRUE(g.LogLines().empty());
}

TEST(Capture, LiberationConvertedScenariosPlainHexesAndAirfields) {
  {
    // Nation 2 retakes an objective whose home nation 1 is its ally: nation 1 gets it
    // back, on the liberator's side.
    CaptureGame g;
    // The last argument is the home nation. Nation 1 gets the hex, but the liberator, nation 2,
    // earns the 2 points of status.
    const int k = AddObjective(4, 2, 3, 2, kTerrainCity, 1);
    const int u = AddMover(2, 4, 2, kLeg, 3);
    CaptureObjectiveHex(static_cast<int16_t>(u));
    EXPECT_EQ(Objectives(k, ObjectiveField::OwnerNation), 1);
    EXPECT_EQ(HexOwner(4, 2, 0), 1);
    EXPECT_EQ(Objectives(k, ObjectiveField::OwnerSide), 1);
    EXPECT_EQ(PoliticalStatus(2), 2);
  }
  {
    CaptureGame g;
    // With this scenario type ownership still changes, but status and log stay untouched.
    ScenarioType = 0;
    const int k = AddObjective(4, 2, 3, 2, kTerrainCity);
    const int u = AddMover(1, 4, 2, kLeg, 3);
    CaptureObjectiveHex(static_cast<int16_t>(u));
    EXPECT_EQ(Objectives(k, ObjectiveField::OwnerNation), 1);
    EXPECT_EQ(PoliticalStatus(1), 0);
    EXPECT_TRUE(g.LogLines().empty());
  }
  {
    // A plain hex goes back to its starting owner when that is an ally; the airfield
    // changes side; no starting-control file is made.
    CaptureGame g;
    HexOwner(2, 1, 0) = 3;
    HexOwner(6, 3, 0) = 3;
    HexLayers(6, 3, 0) = kTerrainAirfield;
    std::string ctl(static_cast<std::size_t>((MapMaxCol + 1) * (MapMaxRow + 1) * 2), '\0');
    // The first block holds one byte per hex, row by row: row * (MapMaxCol + 1) + col. For hex (2,
    // 1) with MapMaxCol 8 that is byte 11. Its value 2 names nation 2 as starting owner, while hex
    // (6, 3) keeps 0 and so stays with its captor.
    ctl[static_cast<std::size_t>(1 * (MapMaxCol + 1) + 2)] = 2;
    WriteFile(g.root / "scenario" / "test.ctl", ctl);
    // Must follow the HexLayers change, or the new airfield would be absent from the table.
    BuildAirfieldTable();
    CaptureObjectiveHex(static_cast<int16_t>(AddMover(1, 2, 1, kLeg, 3)));
    EXPECT_EQ(HexOwner(2, 1, 0), 2);
    CaptureObjectiveHex(static_cast<int16_t>(AddMover(1, 6, 3, kLeg, 3)));
    EXPECT_EQ(HexOwner(6, 3, 0), 1);
    // Table entries are searched from 1, so 0 means not found.
    int entry = 0;
    for (int a = 1; a <= AirfieldCount; ++a)
      if (AirfieldTable(a, AirfieldField::Col) == 6 && AirfieldTable(a, AirfieldField::Row) == 3) entry = a;
    ASSERT_GT(entry, 0);
    EXPECT_EQ(AirfieldTable(entry, AirfieldField::Side), 1);
    std::filesystem::remove(g.root / "scenario" / "test.ctl");
    CaptureObjectiveHex(static_cast<int16_t>(AddMover(1, 2, 3, kLeg, 3)));
    EXPECT_FALSE(std::filesystem::exists(g.root / "scenario" / "test.ctl"));
    EXPECT_FALSE(g.SoundPlayed()) << "plain hexes make no sound";
  }
}

TEST(HistoryLog, WorldCoordinatesSafeNamesAndAMissingFolderReportedOnce) {
  CaptureGame g;
  // World scenarios add the sector's offset: column 2 * 20 + 4 = 44, row 3 * 15 + 5 = 50. The
  // first call, made before ScenarioType becomes 2, logs the local 4 and 5.
  SectorCol = 2;
  SectorRow = 3;
  SectorWidth = 20;
  SectorHeight = 15;
  const int k = AddObjective(4, 5, 3, 1, kTerrainCity);
  const int u = AddMover(1, 4, 5, kLeg, 3);
  LogHexCapture(static_cast<int16_t>(k), static_cast<int16_t>(u), 1);
  ScenarioType = 2;
  LogHexCapture(static_cast<int16_t>(k), static_cast<int16_t>(u), 1);
  const auto lines = g.LogLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Redland captures hex ( 4, 5) Blueland- 1: Redland + 1");
  EXPECT_EQ(lines[1], "Redland captures hex ( 44, 50) Blueland- 1: Redland + 1");

  // A name from a saved game stays inside the history folder.
  HistoryLogPath = "..\\..\\escape";
  AppendHistoryLog("x");
  EXPECT_FALSE(std::filesystem::exists(g.root / "escape.log"));
  // Two steps up from the history folder lead here, one step up to the root checked above.
  EXPECT_FALSE(std::filesystem::exists(g.root.parent_path() / "escape.log"));
  int inside = 0;
  for (const auto& e : std::filesystem::directory_iterator(g.root / "history")) inside += e.path().extension() == ".log";
  // campaign.log from the captures, plus one file for the altered name.
  EXPECT_EQ(inside, 2);

  // No history folder: one message for the game, no crash, nothing written.
  SideIsAI(1) = 0;
  std::filesystem::remove_all(g.root / "history");
  HistoryLogPath = "other";
  AppendHistoryLog("a");
  AppendHistoryLog("b");
  int reports = 0;
  // Counts over the whole session, so the earlier successful writes must not have raised a message
  // either.
  for (const auto& m : g.session.MessageTexts()) reports += m.find("history") != std::string::npos;
  EXPECT_EQ(reports, 1);
  EXPECT_FALSE(std::filesystem::exists(g.root / "history"));
}

}  // namespace
}  // namespace game
