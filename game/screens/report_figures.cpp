// The objectives and production report's lists and counts.

#include "game/screens/report_figures.h"

#include <algorithm>

#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/objective_fields.h"
#include "game/world/rule_tables.h"
#include "game/world/terrain_codes.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "game/world/world_objectives.h"
#include "game/world/world_sectors.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"

namespace game {

namespace basic = platform::basic;
using basic::CStr;

namespace {

// Turns the objectives into the texts and figures of the report. ReportObjectives reads either the
// world tables or the map's own table into one common record, and the other functions work from
// that list, so few of them need to know which scenario type is played. The list is built afresh
// on each call and keeps no state between calls. The small lookups ahead of it return an empty
// text, a zero rate or the number itself for an index outside its table.
bool WorldScenario() { return ScenarioType == 2; }
bool CityOrPort(const ReportObjective& o) { return o.terrain == kTerrainCity || o.terrain == kTerrainPort; }

std::string NameOf(int n) { return NationName.InBounds(n) ? NationName(n) : std::string(); }
std::string SideNameOf(int s) { return SideName.InBounds(s) ? SideName(s) : std::string(); }
std::string TerrainNameOf(int t) { return TerrainNames.InBounds(t) ? TerrainNames(t) : std::string(); }
float RateOf(int n) { return ProductionRate.InBounds(n) ? ProductionRate(n) : 0.0f; }
int HomeOf(int n) { return NationHome.InBounds(n) ? NationHome(n) : n; }

std::string Right4(int v) { return basic::RightAlign(CStr(v), 4); }

// A feature code other than 0 to 3 adds no tag to the line.
const char* KindTag(int feature) {
  switch (feature) {
    case 0: return " N: ";
    case 1: return " S: ";
    case 2: return " P: ";
    case 3: return " O: ";
    default: return "";
  }
}

// A report reads the damage without leaving it in the rules' register.
int BombDamageAt(const ReportObjective& o) {
  // World objectives carry world coordinates, so the sector's origin is taken off: with SectorCol
  // 2 and a width of 40, column 85 becomes 5.
  if (WorldScenario()) return ShownBombDamage(o.col - SectorCol * SectorWidth, o.row - SectorRow * SectorHeight);
  return ShownBombDamage(o.col, o.row);
}

}  // namespace

std::vector<ReportObjective> ReportObjectives() {
  std::vector<ReportObjective> list;
  if (WorldScenario()) {
    for (int k = 1; k <= WorldObjectiveCount; ++k) {
      // A count larger than the tables ends the list early. Mind the index order: the objective's
      // number comes second here but first in Objectives.
      if (!WorldObjectives.InBounds(kWorldObjTerrain, k) || !WorldObjectivePos.InBounds(1, k)) break;
      ReportObjective o;
      o.number = k;
      o.col = WorldObjectivePos(0, k);
      o.row = WorldObjectivePos(1, k);
      o.owner = WorldObjectives(kWorldObjOwner, k);
      o.feature = WorldObjectives(kWorldObjFeature, k);
      o.home = WorldObjectives(kWorldObjHome, k);
      o.held = WorldObjectives(kWorldObjTurnsHeld, k);
      o.terrain = WorldObjectives(kWorldObjTerrain, k);
      // The world branch derives the holder's side from the nation, while the branch below reads a
      // stored side.
      o.ownerSide = SideOfNation(o.owner);
      list.push_back(o);
    }
    return list;
  }
  for (int k = 1; k <= ObjectiveCount; ++k) {
    if (!Objectives.InBounds(k, FieldNumber(ObjectiveField::Last))) break;
    ReportObjective o;
    o.number = k;
    o.col = Objectives(k, ObjectiveField::Col);
    o.row = Objectives(k, ObjectiveField::Row);
    o.owner = Objectives(k, ObjectiveField::OwnerNation);
    o.ownerSide = Objectives(k, ObjectiveField::OwnerSide);
    o.home = Objectives(k, ObjectiveField::HomeNation);
    o.held = Objectives(k, ObjectiveField::TurnsHeld);
    // An objective off the map stays in the list, but its feature and terrain keep the record's
    // initial values.
    if (OnMap(o.col, o.row)) {
      o.feature = HexOwner(o.col, o.row, 1);
      o.terrain = HexLayers(o.col, o.row, 0);
    }
    list.push_back(o);
  }
  return list;
}

// Lists what the nation holds together with what is its home but held by others.
std::vector<DetailLine> DetailLines(int n) {
  std::vector<DetailLine> lines;
  for (const ReportObjective& o : ReportObjectives()) {
    if (o.owner != n && o.home != n) continue;
    std::string t = Right4(o.number) + " (" + Right4(o.col) + "," + Right4(o.row) + " ) ";
    t += KindTag(o.feature);
    t += NameOf(o.owner);
    // A foreign holder is named with its side.
    if (o.owner != n) t += " ( " + SideNameOf(WorldScenario() ? SideOfNation(o.owner) : o.ownerSide) + " )  ";
    // A home objective lost to another nation thus shows both brackets, and a foreign one that n
    // holds shows only this one.
    if (o.owner != o.home) t += " ( " + NameOf(o.home) + " ) ";
    t += " held " + CStr(o.held) + " turns. ";
    if (WorldScenario()) {
      t += TerrainNameOf(o.terrain);
    } else {
      // A place name of nothing but blanks counts as none, and the terrain's name stands in.
      const std::string place = HexPlaceName(o.col, o.row);
      t += place.find_first_not_of(' ') == std::string::npos ? TerrainNameOf(o.terrain) : place;
    }
    lines.push_back({t, o});
  }
  return lines;
}

// Cities and ports pay once held for more than two turns. With feature 2 and damage 50 the value
// is 2 - 2 * 50 / 200 = 1.5; foreign to the holder it is halved to 0.75, and a rate of 100 makes
// it 75. The rate is that of the objective's home nation, not the holder's.
float ObjectiveIncome(int n, const ReportObjective& o) {
  if (o.owner != n || o.held <= 2 || !CityOrPort(o)) return 0.0f;
  float v = static_cast<float>(o.feature);
  const int d = BombDamageAt(o);
  if (d > 0) v = std::max(0.0f, v - v * static_cast<float>(d) / 200.0f);
  if (o.home != HomeOf(n)) v /= 2.0f;
  v *= RateOf(o.home);
  return std::max(v, 0.0f);
}

// The first part tells who controls the objectives of n's home; the second gives n's own income,
// grouped by the home nation of the objectives that pay it.
std::vector<std::string> SummaryLines(int n) {
  const int home = HomeOf(n);
  const int nations = std::max<int>(NationCount, 0);
  std::vector<int> held(static_cast<size_t>(nations) + 1), points(held.size()), units(held.size());
  std::vector<float> income(held.size());
  // Guards the tallies against nation numbers outside them. Slot 0 exists but is never printed.
  auto in = [&](int k) { return k >= 0 && k <= nations; };
  std::vector<std::string> lines{" Summary "};
  const std::vector<ReportObjective> objectives = ReportObjectives();
  int count = 0;
  for (const ReportObjective& o : objectives) {
    if (o.home != home) continue;
    ++count;
    if (in(o.owner)) {
      held[static_cast<size_t>(o.owner)] += 1;
      if (CityOrPort(o)) points[static_cast<size_t>(o.owner)] += o.feature;
    }
    // Units are counted by their own nation, whoever holds the hex.
    if (!WorldScenario())
      WalkStack(FirstUnitInStack(0, o.col, o.row), [&](int u) {
        const int nation = UnitData(u, UnitField::Nation);
        if (in(nation)) units[static_cast<size_t>(nation)] += 1;
      });
  }
  if (count > 0) {
    lines.push_back(NameOf(n) + " (" + CStr(count) + " objectives )");
    for (int k = 1; k <= nations; ++k) {
      const size_t i = static_cast<size_t>(k);
      if (held[i] <= 0) continue;
      std::string t = NameOf(k) + " controls " + CStr(held[i]) + " (" + CStr(points[i]) + " objective points. ) ";
      if (!WorldScenario()) t += " with " + CStr(units[i]) + " units. ";
      // This is points times rate without damage or holding time, so it can differ from the income
      // listed below.
      t += basic::Format(basic::RoundHalfEven(points[i] * static_cast<double>(RateOf(home))), "$###0");
      lines.push_back(t);
    }
  }
  for (const ReportObjective& o : objectives) {
    const float v = ObjectiveIncome(n, o);
    if (v != 0.0f && in(o.home)) income[static_cast<size_t>(o.home)] += v;
  }
  lines.push_back("Income Summary");
  double total = 0;
  for (int k = 1; k <= nations; ++k) {
    const float v = income[static_cast<size_t>(k)];
    if (v <= 0) continue;
    // The running total is rounded after each nation, so it can drift from the exact sum: 10.5 and
    // 10.5 give 10, then 20.5, which becomes 20, not 21.
    total = basic::RoundHalfEven(total + v);
    lines.push_back(NameOf(k) + ": " + basic::Format(v, "$####0"));
  }
  lines.push_back("Total: " + basic::Format(total, "$####0"));
  return lines;
}

// Each kind has a pair of counts, home first and held second: feature 2 uses 0 and 1, feature 1
// uses 2 and 3, feature 3 uses 4 and 5. An objective that n holds at home counts in both.
std::array<int32_t, 6> ObjectiveCounts(int n) {
  std::array<int32_t, 6> counts{};
  for (const ReportObjective& o : ReportObjectives()) {
    const int base = o.feature == 2 ? 0 : o.feature == 1 ? 2 : o.feature == 3 ? 4 : -1;
    if (base < 0) continue;
    if (o.home == n) counts[static_cast<size_t>(base)] += 1;
    if (o.owner == n) counts[static_cast<size_t>(base + 1)] += 1;
  }
  return counts;
}

}  // namespace game
