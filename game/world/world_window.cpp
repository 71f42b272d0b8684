// The loaded window of a world of sectors: sizing the tables for it, loading a window
// and moving it to the sector of a world hex.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/commands/orders.h"
#include "game/commands/waiting_command.h"
#include "game/opponent/opponent.h"
#include "game/rules/strategic_rules.h"
#include "game/setup/order_of_battle.h"
#include "game/setup/scenario_settings.h"
#include "game/setup/scenario_state.h"
#include "game/view/map_view.h"
#include "game/view/world_view.h"
#include "game/world/airfield_fields.h"
#include "game/world/airfields.h"
#include "game/world/engine.h"
#include "game/world/error_log.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_predicates.h"
#include "game/world/map_state.h"
#include "game/world/move_cost_rules.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/spotting.h"
#include "game/world/stack_check.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_records.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "game/world/world_map_files.h"
#include "game/world/world_objectives.h"
#include "game/world/world_sectors.h"
#include "game/world/zones_of_control.h"
#include "platform/files/binary_file.h"
#include "platform/files/paths.h"

namespace game {

namespace files = platform::files;
namespace basic = platform::basic;

int16_t WorldMaxCol = 0;
int16_t WorldMaxRow = 0;
basic::Array<uint8_t> WorldOwner;
std::shared_ptr<platform::gdi::Surface> StrategicMapDC;
basic::Array<uint8_t> WorldNationSide;

namespace {

// Brings a window corner into range: rows are clamped to 0..SectorsDown - 2, columns
// wrap around the SectorsAcross + 1 sector columns.
void BringWindowIntoRange() {
  if (SectorRow > SectorsDown - 2) SectorRow = static_cast<int16_t>(SectorsDown - 2);
  const int columns = SectorsAcross + 1;
  if (columns > 0) SectorCol = static_cast<int16_t>(((SectorCol % columns) + columns) % columns);
  if (SectorRow < 0) SectorRow = 0;
}

std::string TwoDigits(int n) { return SectorCode(n, 0).substr(0, 2); }

// Every hex of the loaded window that the world tables hold, in storage order:
// visit(col, row, the window's owner, the world tables' owner). Each window column's
// world column is worked out once, and the tables are read directly: a walk runs at
// every window load. Tables not of the window's and the world's shape are not walked.
template <typename Visit>
void WalkWindowOwners(Visit&& visit) {
  const basic::Array<uint8_t>& owners = HexOwner;
  const basic::Array<uint8_t>& world = WorldOwner;
  if (MapMaxCol < 0 || MapMaxRow < 0 || owners.Dims() != 3 || owners.LBound(1) != 0 || owners.UBound(1) < MapMaxCol ||
      owners.LBound(2) != 0 || owners.UBound(2) < MapMaxRow || owners.LBound(3) != 0 || owners.UBound(3) < 0 ||
      world.Dims() != 2 || world.LBound(1) != 0 || world.LBound(2) != 0)
    return;
  const std::size_t ownersRow = static_cast<std::size_t>(owners.UBound(1)) + 1;
  const std::size_t worldRow = static_cast<std::size_t>(world.UBound(1)) + 1;
  const int lastWorldCol = world.UBound(1), lastWorldRow = world.UBound(2);
  std::vector<int> worldCols(static_cast<std::size_t>(MapMaxCol) + 1);
  for (int c = 0; c <= MapMaxCol; ++c) worldCols[static_cast<std::size_t>(c)] = WindowToWorldColumn(c);
  const uint8_t* ownerCells = owners.data();
  const uint8_t* worldCells = world.data();
  for (int r = 0; r <= MapMaxRow; ++r) {
    const int wr = WindowToWorldRow(r);
    if (wr < 0 || wr > lastWorldRow) continue;
    const uint8_t* line = ownerCells + static_cast<std::size_t>(r) * ownersRow;
    const uint8_t* worldLine = worldCells + static_cast<std::size_t>(wr) * worldRow;
    for (int c = 0; c <= MapMaxCol; ++c) {
      const int wc = worldCols[static_cast<std::size_t>(c)];
      if (wc < 0 || wc > lastWorldCol) continue;
      visit(c, r, static_cast<int>(line[c]), static_cast<int>(worldLine[wc]));
    }
  }
}

// Once the game has started the world tables, not the window file, tell who owns what:
// they are made from the window files before the first turn and every capture is
// recorded in them, so a window left and loaded again shows the owners it had.
void TakeOwnersFromWorld() {
  for (int k = 1; k <= ObjectiveCount; ++k) {
    const int n = WorldObjectiveAt(WindowToWorldColumn(Objectives(k, ObjectiveField::Col)), WindowToWorldRow(Objectives(k, ObjectiveField::Row)));
    // Record 0 is no objective: an objective the index does not know keeps the
    // window file's owner.
    if (n < 1 || !WorldObjectives.InBounds(static_cast<int>(kWorldObjTurnsHeld), n)) continue;
    const int owner = WorldObjectives(kWorldObjOwner, n);
    Objectives(k, ObjectiveField::OwnerNation) = static_cast<int16_t>(owner);
    Objectives(k, ObjectiveField::OwnerSide) = static_cast<int16_t>(SideOfNation(owner));
    Objectives(k, ObjectiveField::TurnsHeld) = WorldObjectives(kWorldObjTurnsHeld, n);
  }
  // A world hex the tables name no owner for (a save written before they held the
  // owners of every hex) keeps the window file's owner.
  WalkWindowOwners([](int c, int r, int owner, int worldOwner) {
    if (owner != 0 && worldOwner != 0 && worldOwner != owner) HexOwner(c, r, 0) = static_cast<uint8_t>(worldOwner);
  });
}

// The airfields of the window's objectives serve as long as their objective has been
// held, whichever side loads the window; the airfield list of the side to move (when
// one moves) holds those its nations hold (their sides are given already).
void BuildWindowAirfieldList() {
  std::vector<int16_t> rows;
  for (int k = 1; k <= ObjectiveCount; ++k) {
    const int c = Objectives(k, ObjectiveField::Col), r = Objectives(k, ObjectiveField::Row);
    if (HexLayers(c, r, 0) != kTerrainAirfield) continue;
    const bool own = CurSide > 0 && SideOfNation(HexOwner(c, r, 0)) == CurSide;
    for (int a = 1; a <= AirfieldCount; ++a) {
      if (AirfieldTable(a, AirfieldField::Col) != c || AirfieldTable(a, AirfieldField::Row) != r) continue;
      if (own) rows.push_back(static_cast<int16_t>(a));
      AirfieldTable(a, AirfieldField::Kind) = Objectives(k, ObjectiveField::TurnsHeld);
    }
  }
  if (CurSide <= 0) return;
  OwnAirfieldList.Redim(basic::Dim(0, static_cast<int>(rows.size())));
  OwnAirfieldList(0) = static_cast<int16_t>(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) OwnAirfieldList(static_cast<int>(i) + 1) = rows[i];
}

// A train's rider goes where its train goes: once the window's units are lifted to
// world coordinates, every rider takes its lifted train's world hex, as every other
// unit off the map holds one.
void KeepRidersWithTheirTrains() {
  for (int u = 1; u <= UnitCount; ++u) {
    if (!RidesTrain(u)) continue;
    const int t = UnitData(u, UnitField::CarriedBy);
    if (UnitData(t, UnitField::MapPresence) != kOffMapAboard) continue;
    UnitData(u, UnitField::Col) = UnitData(t, UnitField::Col);
    UnitData(u, UnitField::Row) = UnitData(t, UnitField::Row);
  }
}

// A unit of the window to be placed: the unit and its hex in the window.
struct Placing {
  int unit, col, row;
};

// Puts the units that stood on the map into their stacks in the order they stood in.
// A window left keeps each unit's stack link (field 0) when its units are lifted to
// world coordinates, so the units that shared a hex still name each other, the first
// one of the stack naming the second and so on; a save holds the links with the rest
// of the record. Each chain of the links among the units of one hex and layer is put
// back from its last unit to its first, a unit put in a stack going on top of it. A
// link to a unit not placed here now, to one of another hex or layer, or to one that
// another unit names first, starts no chain: units that name none (those that never
// stood on the map, as at a scenario's opening) stand in the order of their numbers,
// the highest on top, each unit's chain as one.
void PutStandingUnitsInTheirStacks(const std::vector<Placing>& standing) {
  const auto slot = [](int u) { return static_cast<std::size_t>(u); };
  // Per unit: its placing here (-1: none), the unit that names it first, whether it is
  // placed yet.
  std::vector<int> placing(slot(UnitCount) + 1, -1), namedBy(slot(UnitCount) + 1, 0);
  std::vector<char> placed(slot(UnitCount) + 1, 0);
  for (std::size_t i = 0; i < standing.size(); ++i)
    placing[slot(standing[i].unit)] = static_cast<int>(i);
  const auto& data = std::as_const(UnitData);
  // The unit that u names next in its stack, when that one is placed here too, on u's
  // hex and in u's layer; else 0.
  auto next = [&](int u) {
    const int n = data(u, UnitField::NextInStack);
    if (n < 1 || n > UnitCount || n == u || placing[slot(n)] < 0) return 0;
    const Placing& here = standing[slot(placing[slot(u)])];
    const Placing& there = standing[slot(placing[slot(n)])];
    const bool sameStack = here.col == there.col && here.row == there.row &&
                           data(u, UnitField::StackLayer) == data(n, UnitField::StackLayer);
    return sameStack ? n : 0;
  };
  for (const Placing& p : standing) {
    const int n = next(p.unit);
    if (n != 0 && namedBy[slot(n)] == 0) namedBy[slot(n)] = p.unit;
  }
  std::vector<int> chain;
  auto putChainFrom = [&](int first) {
    chain.clear();
    for (int u = first; u != 0 && placed[slot(u)] == 0;) {
      placed[slot(u)] = 1;
      chain.push_back(u);
      const int n = next(u);
      u = n != 0 && namedBy[slot(n)] == u ? n : 0;
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      const Placing& p = standing[slot(placing[slot(*it)])];
      PutUnitInHex(p.col, p.row, p.unit);
      UnitData(p.unit, UnitField::MapPresence) = kOnMap;
    }
  };
  // The chains begin at the units no other names; a chain that closes on itself (which
  // no stack leaves) is broken at its lowest numbered unit.
  for (const Placing& p : standing)
    if (namedBy[slot(p.unit)] == 0) putChainFrom(p.unit);
  for (const Placing& p : standing)
    if (placed[slot(p.unit)] == 0) putChainFrom(p.unit);
}

// Puts on the map every unit in world coordinates that lies inside the window.
void PlaceUnitsOfWindow() {
  HexGroundUnit.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  HexAirUnit.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  const int x0 = SectorCol * SectorWidth, x_end = x0 + 3 * SectorWidth;
  const int y0 = SectorRow * SectorHeight, y_end = y0 + 3 * SectorHeight;
  auto covered_column = [&](int x) {
    if (x_end > WorldMaxCol) return (x >= x0 && x <= WorldMaxCol) || (x >= 0 && x <= x_end - WorldMaxCol);
    return x >= x0 && x <= x_end;
  };
  std::vector<Placing> standing, arrivals;
  for (int u = 1; u <= UnitCount; ++u) {
    // Units that have not arrived yet stay in world coordinates: the lifting of a
    // window's units takes only arrived ones, so a unit placed early would keep
    // window coordinates in the next window.
    if (UnitData(u, UnitField::MapPresence) != kOffMapAboard || UnitData(u, UnitField::Strength) <= 0 || UnitData(u, UnitField::EntryTurn) > TurnNumber) continue;
    // A train's rider stays aboard, off the map, until the train unloads it.
    if (RidesTrain(u)) continue;
    const int x = UnitData(u, UnitField::Col), y = UnitData(u, UnitField::Row);
    if (!covered_column(x) || y < y0 || y > y_end) continue;
    int col = x - x0;
    if (col < 0) col += WorldMaxCol;
    // Window column 0 and row 0 show no hex of the world: a unit there belongs to the
    // sector beside the window and stays in world coordinates.
    if (!MapHexInPlay(col, y - y0)) continue;
    // A unit whose entry turn is still set has never stood on the map: it arrives here.
    // Its hex was empty on the map while it waited off it, so a unit may have moved or
    // been bought there since; it is placed after the units that stood on the map.
    if (UnitData(u, UnitField::EntryTurn) >= 1) {
      arrivals.push_back({u, col, y - y0});
      continue;
    }
    standing.push_back({u, col, y - y0});
  }
  PutStandingUnitsInTheirStacks(standing);
  // An arrival takes the reinforcements' test of its hex and walks on as they do when
  // the hex does not take it (an enemy there, a stack it may not join or without room).
  // Where no hex of the window takes it, it stays off the map in world coordinates
  // and tries again when its window is loaded next.
  ArrivalWalk walk = ArrivalWalk::None;
  for (auto [u, col, row] : arrivals) {
    if (!ArrivalHex(col, row, u, walk)) continue;
    PutUnitInHex(col, row, u);
    UnitData(u, UnitField::MapPresence) = kOnMap;
    UnitData(u, UnitField::EntryTurn) = 0;
  }
  if (CurNation >= 1 && CurNation <= NationCount) {
    UpdateSpotting(1);
    BuildSpottedZOC();
  }
}

void SizeWindowTables() {
  const basic::Dim c(0, MapMaxCol), r(0, MapMaxRow);
  HexAirUnit.Redim(c, r);
  HexOwner.Redim(c, r, basic::Dim(0, 1));
  HexGroundUnit.Redim(c, r);
  HexTile.Redim(c, r);
  HexLandmass.Redim(c, r);
  // All 0 over the window's map, through the clears that then know it (as a map's load).
  movement::ClearCostMap();
  movement::ClearMoveData();
  HexLayers.Redim(c, r, basic::Dim(0, 6));
  if (WeatherRules == 1) WeatherMap.Redim(c, r);
}

// What a window's load changes of the game, kept while the load runs: an error that
// escapes a step after the file's read gives the window loaded before back whole, with
// its units where they stood, instead of a window of new hexes with some of the units
// lifted off it and some placed in it.
class WindowLoadUndo {
 public:
  WindowLoadUndo()
      : sectorCol_(SectorColSaved),
        sectorRow_(SectorRowSaved),
        maxCol_(MapMaxCol),
        maxRow_(MapMaxRow),
        objectiveCount_(ObjectiveCount),
        airfieldCount_(AirfieldCount),
        curUnit_(CurUnit),
        units_(UnitData),
        layers_(HexLayers),
        tile_(HexTile),
        owner_(HexOwner),
        costs_(MoveCostMap),
        landmass_(HexLandmass),
        objectives_(Objectives),
        airfields_(AirfieldTable),
        ownAirfields_(OwnAirfieldList),
        ground_(HexGroundUnit),
        air_(HexAirUnit),
        objectiveSupply_(ObjectiveSupplyFlag),
        spots_(SpotMap),
        zoc_(ZOCMap),
        ownObjectives_(OwnObjList),
        targetObjectives_(TargetObjList),
        ownObjectiveCount_(OwnObjCount),
        targetObjectiveCount_(TargetObjCount),
        picture_(StrategicMapDC),
        label_(SectorLabelCaption()) {}

  void GiveBack() {
    SectorCol = SectorColSaved = sectorCol_;
    SectorRow = SectorRowSaved = sectorRow_;
    MapMaxCol = maxCol_;
    MapMaxRow = maxRow_;
    ObjectiveCount = objectiveCount_;
    AirfieldCount = airfieldCount_;
    CurUnit = curUnit_;
    UnitData = std::move(units_);
    HexLayers = std::move(layers_);
    HexTile = std::move(tile_);
    HexOwner = std::move(owner_);
    MoveCostMap = std::move(costs_);
    HexLandmass = std::move(landmass_);
    Objectives = std::move(objectives_);
    ObjectiveSupplyFlag = std::move(objectiveSupply_);
    AirfieldTable = std::move(airfields_);
    OwnAirfieldList = std::move(ownAirfields_);
    HexGroundUnit = std::move(ground_);
    HexAirUnit = std::move(air_);
    SpotMap = std::move(spots_);
    ZOCMap = std::move(zoc_);
    OwnObjList = std::move(ownObjectives_);
    TargetObjList = std::move(targetObjectives_);
    OwnObjCount = ownObjectiveCount_;
    TargetObjCount = targetObjectiveCount_;
    StrategicMapDC = picture_;
    OpenHexNameFiles(WindowBasePath(sectorCol_, sectorRow_) + ".map");
    if (TurnNumber > 0) SetSectorLabel(label_);
  }

 private:
  int16_t sectorCol_, sectorRow_, maxCol_, maxRow_, objectiveCount_, airfieldCount_, curUnit_;
  basic::Array<int16_t> units_;
  basic::Array<uint8_t> layers_;
  basic::Array<int16_t> tile_;
  basic::Array<uint8_t> owner_;
  basic::Array<int16_t> costs_;
  basic::Array<int16_t> landmass_;
  basic::Array<int16_t> objectives_, airfields_, ownAirfields_, ground_, air_;
  basic::Array<uint8_t> objectiveSupply_;
  basic::Array<uint8_t> spots_, zoc_;
  basic::Array<int16_t> ownObjectives_, targetObjectives_;
  int16_t ownObjectiveCount_, targetObjectiveCount_;
  std::shared_ptr<platform::gdi::Surface> picture_;
  std::string label_;
};

// The steps of a window's load after its map file has been read.
void FitGameToWindow(const std::string& base, WindowMapData& window) {
  if (TurnNumber > 0) SetSectorLabel(TwoDigits(SectorCol) + TwoDigits(SectorRow));
  UnitsArriving();
  KeepRidersWithTheirTrains();
  OpenHexNameFiles(base + ".map");
  MapMaxCol = static_cast<int16_t>(window.maxCol);
  MapMaxRow = static_cast<int16_t>(window.maxRow);
  HexLayers = std::move(window.layers);
  HexTile = std::move(window.tile);
  HexOwner = std::move(window.owner);
  MoveCostMap = std::move(window.deployment);
  HexLandmass = std::move(window.landmass);
  ObjectiveCount = static_cast<int16_t>(window.objectiveCount);
  Objectives = std::move(window.objectives);
  AirfieldCount = static_cast<int16_t>(window.airfieldCount);
  AirfieldTable = std::move(window.airfields);
  // The supply marks of the objectives belong to the window's objectives: the new window's
  // start unmarked until the supply pass marks them.
  ObjectiveSupplyFlag.Redim(basic::Dim(0, ObjectiveCount));
  // The world tables exist once they are prepared (at the end of turn 0) or restored
  // from a save; before that the window file's owners stand.
  if (TurnNumber >= 1 && WorldObjectivePos.IsAllocated()) TakeOwnersFromWorld();
  GiveWindowItsNationsSides();
  BuildWindowAirfieldList();
  if (UnitCount != 0 && TurnNumber != 0) PlaceUnitsOfWindow();
  SectorColSaved = SectorCol;
  SectorRowSaved = SectorRow;
  OpenWindowPicture(base);
  if (TurnNumber > 0 && StrategicViewOn == -1) {
    ShowStrategicPicture(*StrategicMapDC);
    ZoomMap();
  }
  if (AITurnRunning == 0 && ViewMode == -1 && CurUnit >= 1 && CurUnit <= UnitCount) {
    if (UnitData(CurUnit, UnitField::MapPresence) > kOffMapAboard) {
      PickUpStuff();
    } else {
      CurUnit = 0;
    }
  }
  // The acting nation's objective lists number the objectives of the window loaded,
  // whoever loads it (the computer, a phase, a person's paging or pick), as the load of
  // a game saved now builds them.
  BuildObjectiveLists();
}

}  // namespace

bool ReadWorldNationSides() {
  WorldNationSide.Erase();
  // The order of battle lies beside the world's settings file, whichever scenario
  // folder the game before chose.
  const std::string settings = FindScenarioSettingsFile(kWorldScenarioFile);
  const std::string folder = settings.substr(0, settings.rfind('\\') + 1);
  std::vector<uint8_t> sides;
  if (settings.empty() || !ReadOrderOfBattleSides(folder, ScenarioOrderOfBattleFile(kWorldScenarioFile), sides))
    return false;
  WorldNationSide.Redim(basic::Dim(0, static_cast<int>(sides.size()) - 1));
  for (std::size_t n = 0; n < sides.size(); ++n) WorldNationSide(static_cast<int>(n)) = sides[n];
  return true;
}

int WorldSideOfNation(int nation) {
  return WorldNationSide.InBounds(nation) ? WorldNationSide(nation) : 0;
}

namespace {

int SideOfNationNow(int nation) {
  return NationSide.InBounds(nation) ? SideOfNation(nation) : WorldSideOfNation(nation);
}

}  // namespace

void GiveWindowItsNationsSides() {
  for (int k = 1; k <= ObjectiveCount; ++k)
    Objectives(k, ObjectiveField::OwnerSide) =
        static_cast<int16_t>(SideOfNationNow(Objectives(k, ObjectiveField::OwnerNation)));
  for (int a = 1; a <= AirfieldCount; ++a) {
    const int c = AirfieldTable(a, AirfieldField::Col), r = AirfieldTable(a, AirfieldField::Row);
    const auto& owners = std::as_const(HexOwner);
    if (owners.InBounds(c, r, 0))
      AirfieldTable(a, AirfieldField::Side) = static_cast<int16_t>(SideOfNationNow(owners(c, r, 0)));
  }
}

bool LoadWorldDimensionsChecked(std::string& error) {
  PrestigeProduction = 1;
  WorldSize size;
  if (!ReadWorldDescription(size, error)) return false;
  // The world's own sides, for the windows built or loaded from now on.
  ReadWorldNationSides();
  ApplyWorldSize(size);
  MapMaxCol = static_cast<int16_t>(3 * SectorWidth);
  MapMaxRow = static_cast<int16_t>(3 * SectorHeight);
  SizeWindowTables();
  WorldOwner.Redim(basic::Dim(0, WorldMaxCol), basic::Dim(0, WorldMaxRow));
  SectorCount = static_cast<int16_t>(SectorsAcross * SectorsDown);
  MapFileName = "s0000.map";
  if (files::Exists(WindowBasePath(0, 0) + ".map")) {
    StrategicMapDC = std::make_shared<platform::gdi::Surface>(3 * SectorWidth, 3 * SectorHeight);
    return true;
  }
  // The per-side control flags set by the order of battle are kept through the build.
  SectorCount = -1;
  return BuildWorldFromSectors(error);
}

void OpenWindowPicture(const std::string& base) {
  auto picture = LoadBitmapDC(base + ".bmp");
  if (!picture || picture->Width() == 0)
    picture = std::make_shared<platform::gdi::Surface>(3 * SectorWidth, 3 * SectorHeight);
  StrategicMapDC = picture;
}

// The window about to be left gives the world tables the owners it shows. A capture is
// recorded as it is made, but a hex can change hands otherwise (ceded, freed, handed back
// at a peace, surrendered, claimed by a rail link or an engineer): recorded here, the next
// load of the window shows every hex as it was left. A hex whose owner changes this way
// counts as captured: its objective's turns held start again, as a capture's do.
static void RecordOwnersOfWindowLeft() {
  if (ScenarioType != 2 || TurnNumber < 1 || !WorldObjectivePos.IsAllocated() || !WorldOwner.IsAllocated() ||
      !HexOwner.IsAllocated())
    return;
  struct WindowLeft {
    WindowLeft() : col(SectorCol), row(SectorRow) {
      SectorCol = SectorColSaved;
      SectorRow = SectorRowSaved;
    }
    ~WindowLeft() {
      SectorCol = col;
      SectorRow = row;
    }
    int16_t col, row;
  } left;
  WalkWindowOwners([](int c, int r, int owner, int worldOwner) {
    if (owner != 0 && worldOwner != owner) UpdateWorldOwner(c, r);
  });
}

bool LoadMapSectorChecked(std::string& error) {
  BringWindowIntoRange();
  const std::string base = WindowBasePath(SectorCol, SectorRow);
  WindowMapData window;
  {
    files::BinaryFile f;
    if (!files::Exists(base + ".map") || !f.OpenReadOnly(base + ".map")) {
      error = base + ".map not found.";
    } else if (ReadWindowMapFile(f, 3 * SectorWidth, 3 * SectorHeight, window, error)) {
      error.clear();
    }
  }
  if (!error.empty()) {
    // The window loaded before stays, whole.
    SectorCol = SectorColSaved;
    SectorRow = SectorRowSaved;
    return false;
  }
  // Another window's hexes replace the map: a command that waited for a click on the
  // marks of the window before ends first, and gives back what it charged.
  EndWaitingCommand(WaitingEnd::UnitChange);
  RecordOwnersOfWindowLeft();
  WindowLoadUndo before;
  try {
    FitGameToWindow(base, window);
  } catch (...) {
    before.GiveBack();
    throw;
  }
  return true;
}

bool LoadMapSector() {
  std::string error;
  if (LoadMapSectorChecked(error)) return true;
  ReportGameError(error);
  return false;
}

void PlaceUnitsOfLoadedWindow() {
  if (ScenarioType != 2 || TurnNumber == 0) return;
  SectorCol = SectorColSaved;
  SectorRow = SectorRowSaved;
  LoadMapSector();
}

bool WindowHoldsWorldHex(int worldCol, int worldRow) {
  return SectorWidth > 0 && SectorHeight > 0 && worldCol / SectorWidth - 1 == SectorCol &&
         worldRow / SectorHeight - 1 == SectorRow;
}

void LoadSectorForHex(int worldCol, int worldRow) {
  if (SectorWidth <= 0 || SectorHeight <= 0 || WindowHoldsWorldHex(worldCol, worldRow)) return;
  SectorCol = static_cast<int16_t>(worldCol / SectorWidth - 1);
  SectorRow = static_cast<int16_t>(worldRow / SectorHeight - 1);
  LoadMapSector();
}

void DiscardWorldTables() {
  WorldOwner.Erase();
  WorldObjectives.Erase();
  WorldObjectivePos.Erase();
  HomeObjectiveValue.Erase();
  WorldObjectiveCount = 0;
  StrategicMapDC.reset();
  WorldNationSide.Erase();
}

}  // namespace game
