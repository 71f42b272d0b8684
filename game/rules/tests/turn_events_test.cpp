// Reinforcements on their turn and past enemy-held hexes, the surprise file of the
// first turn, and the repair of bomb damage with the links it cut.

#include <chrono>
#include <filesystem>
#include <utility>

#include "game/commands/engineering.h"
#include "game/rules/tests/rules_fixture.h"
#include "game/world/error_log.h"
#include "game/world/move_cost_rules.h"
#include "game/world/world_sectors.h"
#include "platform/files/dir.h"
#include "platform/files/text_input.h"

namespace game {
namespace {

using namespace testing;

const std::vector<std::string> kField = {".........", ".........", ".........", ".........", "........."};

// A unit of the nation due on a turn at a hex, off the map until then.
int DueUnit(int nation, int col, int row, int turn) {
  const int u = AddMover(nation, col, row, kLeg, 3);
  RemoveUnitFromHex(u);
  UnitData(u, UnitField::Col) = static_cast<int16_t>(col);
  UnitData(u, UnitField::Row) = static_cast<int16_t>(row);
  UnitData(u, UnitField::EntryTurn) = static_cast<int16_t>(turn);
  UnitData(u, UnitField::MapPresence) = kOffMapAboard;
  return u;
}

bool OnHex(int u, int col, int row) {
  return UnitData(u, UnitField::MapPresence) == kOnMap && UnitData(u, UnitField::Col) == col && UnitData(u, UnitField::Row) == row &&
         HexGroundUnit(col, row) != 0;
}

TEST(Reinforcements, ArriveOnTheirTurnOnTheirHexOrPastTheEnemy) {
  platform::headless::Session s;
  RulesMap(kField);
  TurnNumber = 4;
  CurNation = 1;
  const int free = DueUnit(1, 4, 2, 4);
  const int later = DueUnit(1, 4, 3, 5);
  const int never = DueUnit(1, 5, 3, 0);
  const int other = DueUnit(2, 6, 3, 4);
  AddMover(3, 2, 0, kLeg, 3);  // the enemy on the top row
  const int walker = DueUnit(1, 2, 0, 4);
  ArriveReinforcements();
  EXPECT_TRUE(OnHex(free, 4, 2));
  EXPECT_EQ(UnitData(free, UnitField::EntryTurn), 0);
  EXPECT_EQ(UnitData(later, UnitField::MapPresence), kOffMapAboard);
  EXPECT_EQ(UnitData(never, UnitField::MapPresence), kOffMapAboard);
  EXPECT_EQ(UnitData(other, UnitField::MapPresence), kOffMapAboard) << "another nation's unit waits for its own call";
  // Along the top row, one hex east or west of the enemy.
  EXPECT_EQ(UnitData(walker, UnitField::Row), 0);
  EXPECT_TRUE(UnitData(walker, UnitField::Col) == 1 || UnitData(walker, UnitField::Col) == 3) << UnitData(walker, UnitField::Col);
  ASSERT_EQ(s.MessageTexts().size(), 1u);
  EXPECT_EQ(s.MessageTexts()[0], "Re-inforcements have arrived.");
}

TEST(Reinforcements, EnemyInlandOrAllAroundEndsTheWalk) {
  platform::headless::Session s;
  // Inland: the walk has no direction; the unit lands on the nearest free land hex.
  RulesMap(kField);
  TurnNumber = 2;
  AddMover(3, 4, 2, kLeg, 3);
  const int inland = DueUnit(1, 4, 2, 2);
  ArriveReinforcements();
  EXPECT_EQ(UnitData(inland, UnitField::MapPresence), kOnMap);
  EXPECT_EQ(HexDistance(4, 2, UnitData(inland, UnitField::Col), UnitData(inland, UnitField::Row)), 1);

  // Every hex held by the enemy: the unit waits for the next turn.
  RulesMap({"...", "...", "..."});
  TurnNumber = 2;
  for (int c = 0; c <= 2; ++c)
    for (int r = 0; r <= 2; ++r) AddMover(3, c, r, kLeg, 3);
  const int boxed = DueUnit(1, 0, 0, 2);
  ArriveReinforcements();
  EXPECT_EQ(UnitData(boxed, UnitField::MapPresence), kOffMapAboard);
  EXPECT_EQ(UnitData(boxed, UnitField::EntryTurn), 3);
}

TEST(Reinforcements, ArriveOnlyWhereTheWholeStackIsAlliedAndHasRoom) {
  // Nation 1 is allied to 2, 2 to 4, and 1 is at war with 4; 3 and 4 are neither at
  // war nor allied. A unit of strength 10 due at (4, 2), inland, arrives on its hex
  // when every unit there is of its nation or an allied one and the stack keeps to the
  // limit; else on a free hex beside it.
  struct Case {
    const char* what;
    int nation;
    std::vector<std::pair<int, int>> held;  // nation and strength on the hex, the last on top
    bool onItsHex;
  };
  const Case cases[] = {
      {"a free hex", 1, {}, true},
      {"an ally", 1, {{2, 2}}, true},
      {"an enemy", 1, {{3, 2}}, false},
      {"a neutral", 3, {{4, 2}}, false},
      {"an ally over its enemy", 1, {{4, 2}, {2, 2}}, false},
      {"the ally's ally, for the ally", 2, {{1, 2}, {4, 2}}, true},
      {"an ally with no room", 1, {{2, 6}}, false},
      {"an ally with room just enough", 1, {{2, 5}}, true},
  };
  platform::headless::Session s;
  for (const Case& k : cases) {
    RulesMap(kField);
    Allied(2, 4) = Allied(4, 2) = 1;
    AtWar(1, 4) = AtWar(4, 1) = 1;
    TurnNumber = 2;
    CurNation = static_cast<int16_t>(k.nation);
    std::vector<int> held;
    for (const auto& [nation, strength] : k.held)
      held.push_back(AddMover(nation, 4, 2, kLeg, 3, 0, 0, strength));
    const int u = DueUnit(k.nation, 4, 2, 2);
    ArriveReinforcements();
    ASSERT_EQ(UnitData(u, UnitField::MapPresence), kOnMap) << k.what;
    const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
    if (k.onItsHex) {
      EXPECT_TRUE(OnHex(u, 4, 2)) << k.what;
      EXPECT_EQ(HexGroundUnit(4, 2), u) << k.what;
    } else {
      EXPECT_EQ(HexDistance(4, 2, col, row), 1) << k.what;
      EXPECT_EQ(HexGroundUnit(col, row), u) << k.what;
      EXPECT_EQ(UnitData(u, UnitField::NextInStack), 0) << k.what << ": beside, on a free hex";
      EXPECT_EQ(HexGroundUnit(4, 2), held.empty() ? 0 : held.back()) << k.what;
    }
  }
}

TEST(Reinforcements, ALandUnitWalksPastTheSeaAlongTheBorder) {
  // The enemy holds the arrival hex on the top row between two stretches of sea: the
  // unit walks along the border past the sea hexes, whichever way it turns, and lands
  // on land.
  platform::headless::Session s;
  for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    RulesMap({"~~.~~~...", ".........", "........."});
    platform::basic::Randomize(seed);
    TurnNumber = 2;
    AddMover(3, 2, 0, kLeg, 3);
    const int u = DueUnit(1, 2, 0, 2);
    ArriveReinforcements();
    ASSERT_EQ(UnitData(u, UnitField::MapPresence), kOnMap) << "seed " << seed;
    const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
    EXPECT_NE(HexLayers(col, row, 0), kTerrainSea)
        << "seed " << seed << ": at " << col << "," << row;
    EXPECT_EQ(HexGroundUnit(col, row), u) << "seed " << seed;
    EXPECT_EQ(UnitData(u, UnitField::NextInStack), 0) << "seed " << seed;
  }
}

// Past the enemy on its arrival hex, a unit walks along the border past every hex the
// move table refuses its move mode, not the sea alone: the fixture's closed terrain
// 'z' refuses every ground mode, its hills 'm' the tracked mode only. Whichever way
// it turns, the unit stands on a hex its mode may enter.
TEST(Reinforcements, AUnitWalksPastEveryHexTheMoveTableRefusesIt) {
  struct Case {
    const char* what;
    std::string border;  // the top row; the enemy holds column 2
    int mode;
  };
  const Case cases[] = {
      {"a foot unit past closed terrain", "zz.zzz...", kLeg},
      {"a tracked unit past hills", "mm.mmm...", kTracked},
      {"a tracked unit past hills and the sea", "~m.m~m...", kTracked},
  };
  platform::headless::Session s;
  for (const Case& c : cases) {
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
      SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
      RulesMap({c.border, ".........", "........."});
      platform::basic::Randomize(seed);
      TurnNumber = 2;
      AddMover(3, 2, 0, kLeg, 3);
      const int u = DueUnit(1, 2, 0, 2);
      UnitData(u, UnitField::MoveMode) = static_cast<int16_t>(c.mode);
      ArriveReinforcements();
      ASSERT_EQ(UnitData(u, UnitField::MapPresence), kOnMap);
      const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
      EXPECT_NE(MoveCostTable(HexLayers(col, row, 0), c.mode, 0), 255) << "at " << col << "," << row;
      EXPECT_TRUE(row > 0 || col > 5) << "at " << col << "," << row;
      EXPECT_EQ(HexGroundUnit(col, row), u);
    }
  }
}

TEST(SurpriseFile, ItemsOneAndTheEndMark) {
  const struct {
    const char* text;
    int triggers;
  } cases[] = {{"1,-1", 1},      {"-1,1", 0},   {"\"label, with comma\"\r\n1\r\n-1\r\n1", 1},
               {"2,3,1,1", 2},   {"", 0},       {"\"unclosed", 0},
               {" 1 , -1 ", 1}};
  for (const auto& c : cases) {
    platform::files::TextInput in;
    in.OpenText(c.text, "test.spr");
    EXPECT_EQ(CountSurpriseTriggers(in), c.triggers) << c.text;
  }
}

TEST(SurpriseFile, FirstTurnSurpriseSpentTheOtherSidesShots) {
  for (const char* text : {"1,-1", "-1,1", ""}) {
    const auto root = RulesMap(kField);
    const int own = AddMover(1, 1, 1, kLeg, 3);
    const int enemy = AddMover(3, 5, 1, kLeg, 3);
    const int neutral = AddMover(4, 7, 1, kLeg, 3);
    if (*text) WriteFile(root / "scenario" / "test.spr", text);
    ScenarioTurnEvents();
    const int expected = std::string(text) == "1,-1" ? 6 : 0;
    EXPECT_EQ(UnitData(own, UnitField::Fired), 0) << text;
    EXPECT_EQ(UnitData(enemy, UnitField::Fired), expected) << text;
    EXPECT_EQ(UnitData(neutral, UnitField::Fired), expected) << text;
  }
  EXPECT_EQ(SurpriseFilePath(), "\\scenario\\test.spr");
  ScenarioFile = "..\\..\\x.scn";
  EXPECT_EQ(SurpriseFilePath().find("..\\"), std::string::npos);
}

TEST(BombRepair, HeavyDamageKeepsLinksCutUntilItFallsBelow200) {
  const auto root = RulesMap(kField);
  OwnAll(1);
  HexOwner(8, 4, 0) = 0;
  for (int c = 1; c <= 4; ++c) Link(c, 2, 6);
  WriteMapFile(root);
  for (int c = 1; c <= 4; ++c)
    for (int d = 1; d <= 6; ++d) HexLayers(c, 2, d) = 0;  // cut by bombs
  const int damage[] = {0, 250, 205, 200, 150};
  for (int c = 1; c <= 4; ++c) WriteBombDamage(c, 2, damage[c]);
  WriteBombDamage(8, 4, 90);
  platform::basic::Randomize(7);
  RepairBombDamage();
  auto after = [](int c, int r) {
    ReadBombDamage(c, r);
    return static_cast<int>(BombDamage);
  };
  EXPECT_GE(after(1, 2), 214);
  EXPECT_LE(after(1, 2), 244);
  EXPECT_EQ(HexLayers(1, 2, 6), 0) << "links stay cut";
  EXPECT_GE(after(2, 2), 169);
  EXPECT_LE(after(2, 2), 199);
  EXPECT_EQ(HexLayers(2, 2, 6), 1) << "205 falls below 200 and the links come back";
  EXPECT_LT(after(3, 2), 200);
  EXPECT_EQ(HexLayers(3, 2, 6), 0) << "exactly 200: the links come back next time";
  EXPECT_EQ(HexLayers(4, 2, 6), 1);
  EXPECT_EQ(after(8, 4), 0) << "an unowned hex is cleared";
  // Only the hex's own sides come back, as bombing cut only them.
  int nc = 2, nr = 2;
  HexStep(nc, nr, 6);
  EXPECT_EQ(HexLayers(nc, nr, 3), nc == 3 && nr == 2 ? 0 : 1);
  RepairBombDamage();
  EXPECT_EQ(HexLayers(3, 2, 6), 1);
}

// The repair as it was made hex by hex, a read and a write of the bomb file a hex: the
// pattern the repair over whole columns must give again, dice and links included.
void RepairHexByHex() {
  const bool links = ScenarioType != 2 && platform::files::Exists(ScenarioFolder + MapFileName) && LoadWorldDirData();
  auto restore = [&](int c, int r) {
    int16_t count = 0;
    if (links) CountFlaggedNeighbours(static_cast<int16_t>(c), static_cast<int16_t>(r), count);
  };
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) {
      ReadBombDamage(c, r);
      const int d = BombDamage;
      if (HexOwner(c, r, 0) == 0) {
        if (d != 0) WriteBombDamage(c, r, 0);
        continue;
      }
      if (d < kLinksCutDamage) restore(c, r);
      if (d == 0) continue;
      const auto die = [] { return static_cast<int>(platform::basic::Rnd() * 6) + 1; };
      int repaired = d;
      for (int k = 0; k < 6; ++k) repaired -= die();
      WriteBombDamage(c, r, std::max(repaired, 0));
      if (d > kLinksCutDamage && repaired < kLinksCutDamage) restore(c, r);
    }
}

struct RepairOutcome {
  std::string bombFile;
  std::vector<uint8_t> layers;
  int lastRead = 0;
  float nextRoll = 0;
  bool operator==(const RepairOutcome&) const = default;
};

RepairOutcome RepairFrom(const std::string& bombFile, const basic::Array<uint8_t>& layers, void (*repair)()) {
  platform::files::Close(kBombFile);
  platform::files::Kill(std::string(kBombPath));
  platform::files::OpenBinary(kBombFile, kBombPath);
  if (!bombFile.empty()) platform::files::Binary(kBombFile).PutBytes(1, bombFile);
  HexLayers = layers;
  BombDamage = 77;
  platform::basic::Randomize(31);
  repair();
  RepairOutcome out;
  platform::files::BinaryFile& f = platform::files::Binary(kBombFile);
  out.bombFile = f.GetBytes(1, static_cast<std::size_t>(f.Lof()));
  out.layers.assign(HexLayers.begin(), HexLayers.end());
  out.lastRead = BombDamage;
  out.nextRoll = platform::basic::Rnd();
  return out;
}

// The repair reads and writes the bomb file in whole runs of columns: it gives the same
// damage, links and dice as the repair hex by hex, in a map game, with a bomb file that
// ends inside the map, and in a world window whose columns lie apart in the file and
// fold at the world's east edge onto columns the window shows twice.
TEST(BombRepair, WholeColumnsRepairAsHexByHex) {
  struct Case {
    const char* name;
    bool world;
    bool shortFile;
  };
  for (const Case& k : {Case{"map game", false, false}, Case{"short bomb file", false, true},
                        Case{"world window", true, false}}) {
    const auto root = RulesMap(kField);
    OwnAll(1);
    HexOwner(8, 4, 0) = 0;
    HexOwner(0, 1, 0) = 0;
    for (int c = 1; c <= 6; ++c) Link(c, 2, 6);
    WriteMapFile(root);
    for (int c = 1; c <= 6; ++c)
      for (int d = 1; d <= 6; ++d) HexLayers(c, 2, d) = 0;  // cut by bombs
    if (k.world) {
      ScenarioType = 2;
      SectorWidth = 4;
      SectorHeight = 3;
      SectorCol = 1;
      SectorRow = 1;
      WorldMaxCol = 5;
      WorldMaxRow = 11;
    }
    const int values[] = {0, 0, 12, 199, 200, 201, 255, 40, 0, 230, 205, 1};
    int n = 0;
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r, ++n)
        if (!k.shortFile || c < 5) WriteBombDamage(c, r, values[(n * 7 + c) % 12]);
    platform::files::BinaryFile& f = platform::files::Binary(kBombFile);
    const std::string bombFile = f.GetBytes(1, static_cast<std::size_t>(f.Lof()));
    const basic::Array<uint8_t> layers = HexLayers;
    const RepairOutcome whole = RepairFrom(bombFile, layers, &RepairBombDamage);
    const RepairOutcome byHex = RepairFrom(bombFile, layers, &RepairHexByHex);
    EXPECT_TRUE(whole == byHex) << k.name;
    EXPECT_NE(whole.bombFile, bombFile) << k.name;
    EXPECT_EQ(whole.bombFile.size(), bombFile.size()) << k.name;
    if (!k.world) EXPECT_NE(whole.layers, std::vector<uint8_t>(layers.begin(), layers.end())) << k.name;
  }
}

// The repair reads the links it gives back from the map file itself: the movement
// solvers' scratch table keeps what they know of it (cleared by the last pick, it stays
// known to be empty, so the first pick of the next turn clears what it reaches and not
// the map). A map file without its layers gives nothing back and is reported, as every
// read of the map's links reports it; the damage is repaired all the same.
TEST(BombRepair, LinksComeBackFromTheFileWithoutTheSolversTable) {
  for (const bool whole : {true, false}) {
    SCOPED_TRACE(whole ? "the map file whole" : "a map file cut before its layers");
    const auto root = RulesMap(kField);
    OwnAll(1);
    for (int c = 1; c <= 4; ++c) Link(c, 2, 6);
    WriteMapFile(root);
    if (!whole) std::filesystem::resize_file(root / "scenario" / "test.map", 20);
    for (int c = 1; c <= 4; ++c)
      for (int d = 1; d <= 6; ++d) HexLayers(c, 2, d) = 0;  // cut by bombs
    WriteBombDamage(2, 2, 150);
    WriteBombDamage(3, 2, 250);
    platform::files::Kill(std::string(kErrorLogPath));
    ClearMessageBoxHistory();
    movement::ClearMoveData();
    RepairBombDamage();
    EXPECT_EQ(HexLayers(1, 2, 6), whole ? 1 : 0) << "an undamaged hex gets its links back";
    EXPECT_EQ(HexLayers(2, 2, 6), whole ? 1 : 0) << "damage below 200";
    EXPECT_EQ(HexLayers(3, 2, 6), 0) << "damage that still cuts them";
    ReadBombDamage(2, 2);
    EXPECT_LT(BombDamage, 150) << "the damage is repaired";
    // Reported in the error log or a box, as the game decides who is there to read it.
    std::string log = ReadText(root / "errors.log");
    for (const std::string& m : MessageBoxHistory()) log += m;
    if (whole) {
      movement::Box box;
      ASSERT_TRUE(movement::MoveDataExtentKnown(box));
      EXPECT_LT(box.c1, box.c0) << "the solvers' table is known to be empty";
      EXPECT_EQ(log, "");
    } else {
      EXPECT_NE(log.find("test.map ends before its hex layers"), std::string::npos) << log;
    }
  }
}

// The map's links are read into HexMoveData again only when the file or the table
// changed since the last read: a table changed through an element or a raw view, and a
// file written anew, are read again; the table then holds the file's layers.
TEST(BombRepair, MapLinksAreReadAgainWhenTheFileOrTheTableChanged) {
  const auto root = RulesMap(kField);
  const auto mapFile = root / "scenario" / "test.map";
  auto writeMap = [&](int link, std::chrono::minutes age) {
    HexLayers(3, 2, 4) = static_cast<uint8_t>(link);
    WriteMapFile(root);
    std::filesystem::last_write_time(mapFile, std::filesystem::file_time_type::clock::now() - age);
  };
  auto held = [] { return static_cast<int>(std::as_const(HexMoveData)(3, 2, 4)); };
  writeMap(1, std::chrono::minutes(60));
  ASSERT_TRUE(LoadWorldDirData());
  EXPECT_EQ(held(), 1);
  HexMoveData(3, 2, 4) = 7;
  ASSERT_TRUE(LoadWorldDirData());
  EXPECT_EQ(held(), 1) << "a table changed through an element is read again";
  HexMoveData.data()[0] = 5;
  ASSERT_TRUE(LoadWorldDirData());
  EXPECT_EQ(std::as_const(HexMoveData).data()[0], HexLayers(0, 0, 0)) << "a raw view";
  movement::ClearMoveData();
  ASSERT_TRUE(LoadWorldDirData());
  EXPECT_EQ(held(), 1) << "a solver's clear";
  writeMap(2, std::chrono::minutes(30));
  ASSERT_TRUE(LoadWorldDirData());
  EXPECT_EQ(held(), 2) << "a file written anew";
  writeMap(3, std::chrono::minutes(0));
  ASSERT_TRUE(LoadWorldDirData());
  EXPECT_EQ(held(), 3) << "a file written just now";
  writeMap(1, std::chrono::minutes(0));
  ASSERT_TRUE(LoadWorldDirData());
  EXPECT_EQ(held(), 1) << "written again just after";
}

}  // namespace
}  // namespace game
