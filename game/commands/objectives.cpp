// Objective control at scenario start and the bonus prestige of a side's turn.

#include "game/commands/objectives.h"

#include <algorithm>
#include <cmath>

#include "game/rules/strategic_rules.h"
#include "game/setup/scenario_state.h"
#include "game/view/map_view.h"
#include "game/world/airfields.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/unit_state.h"
#include "game/world/world_objectives.h"
#include "game/world/world_sectors.h"
#include "platform/basic/numbers.h"
#include "platform/files/errors.h"
#include "platform/files/paths.h"
#include "platform/files/text_input.h"

namespace game {

namespace {

// Settles the objectives of the loaded map one by one from the ground unit standing on each. An
// objective without such a unit, or whose owner is allied with the unit's nation, is left as it
// is.
void ObjectivePass() {
  for (int i = 1; i <= ObjectiveCount; ++i) {
    const int col = Objectives(i, ObjectiveField::Col), row = Objectives(i, ObjectiveField::Row);
    if (!OnMap(col, row)) continue;
    const int u = HexGroundUnit(col, row);
    if (u <= 0 || u > UnitCount) continue;
    const int nation = UnitData(u, UnitField::Nation), side = UnitData(u, UnitField::Side);
    if (IsAllied(nation, Objectives(i, ObjectiveField::OwnerNation))) continue;
    const int home = Objectives(i, ObjectiveField::HomeNation);
    // The home nation gets the objective back when it is on the unit's side, even if the unit
    // belongs to another nation: a unit of nation 3 frees it for home nation 5.
    if (SideOfNation(home) == side && home > 0) {
      Objectives(i, ObjectiveField::OwnerNation) = static_cast<int16_t>(home);
      HexOwner(col, row, 0) = static_cast<uint8_t>(home);
      Objectives(i, ObjectiveField::OwnerSide) = static_cast<int16_t>(side);
    }
    // The owner is read again because the step above may have just changed it. If the unit's
    // nation is allied with the restored home nation, no capture follows.
    if (!IsAllied(nation, Objectives(i, ObjectiveField::OwnerNation))) {
      int attacker = nation, owner = Objectives(i, ObjectiveField::OwnerNation);
      // A unit left on the objective of a nation its own is at truce with takes nothing
      // and starts no war until the truce ends.
      if (!IsAtWar(attacker, owner) && TruceBarsWar(attacker, owner)) continue;
      if (!IsAtWar(attacker, owner)) DeclareWar(attacker, owner);
      Objectives(i, ObjectiveField::OwnerNation) = static_cast<int16_t>(nation);
      Objectives(i, ObjectiveField::OwnerSide) = static_cast<int16_t>(side);
      HexOwner(col, row, 0) = static_cast<uint8_t>(nation);
      UpdateCaptureTurn(i);
    }
    // Reads the owner side that the steps above may have written, so it has to come after them.
    if (HexLayers(col, row, 0) == kTerrainAirfield) SetAirfieldOwner(col, row, Objectives(i, ObjectiveField::OwnerSide));
    // The earlier CurUnit is not put back when the pass ends.
    CurUnit = static_cast<int16_t>(u);
    if (ScenarioType == 2) UpdateWorldOwner(col, row);
  }
}

// World of sectors: every world objective's sector is brought into a loaded window once
// and the objectives of that window are settled.
void WorldObjectivePasses() {
  // At least 2 for SectorsDown keeps the window row computed below, SectorsDown - 2, from going
  // negative.
  if (SectorsAcross < 0 || SectorsDown < 2 || !WorldObjectives.InBounds(kWorldObjSectorRow, WorldObjectiveCount)) return;
  basic::Array<uint8_t> covered;
  covered.Redim(basic::Dim(0, SectorsAcross), basic::Dim(0, SectorsDown));
  for (int w = 1; w <= WorldObjectiveCount; ++w) {
    const int c = WorldObjectives(kWorldObjSectorCol, w), r = WorldObjectives(kWorldObjSectorRow, w);
    if (!covered.InBounds(c, r) || covered(c, r) != 0) continue;
    // Marks the three by three sectors from this one on. An objective in sector (4, 5) covers
    // columns 4 to 6 and rows 5 to 7, so a later one in (5, 6) needs no load of its own.
    for (int cc = c; cc <= std::min<int>(c + 2, SectorsAcross); ++cc)
      for (int rr = r; rr <= std::min<int>(r + 2, SectorsDown); ++rr) covered(cc, rr) = 1;
    SectorCol = static_cast<int16_t>(c);
    // Keeps three rows in the window at the bottom edge: with SectorsDown 9, an objective in row 8
    // loads from row 7. Both sector variables are set before the load.
    SectorRow = static_cast<int16_t>(std::min(r, SectorsDown - 2));
    LoadMapSector();
    ObjectivePass();
  }
}

}  // namespace

void CheckObjectives() {
  SetPhaseCaption("Checking Objectives");
  if (ScenarioType == 2) {
    WorldObjectivePasses();
  } else {
    ObjectivePass();
  }
}

std::string BonusPrestigePath() {
  std::string name = platform::files::SafeName(ScenarioFile);
  // A name shorter than three characters is dropped whole, leaving just "ppt".
  name = name.substr(0, name.size() >= 3 ? name.size() - 3 : 0) + "ppt";
  return "\\scenario\\" + name;
}

std::optional<BonusPrestigeEntry> ReadBonusPrestigeEntry(platform::files::TextInput& in) {
  BonusPrestigeEntry e;
  // The pointers follow the order of the items in the file, so the loop fills turn, nation and
  // amount in turn.
  double* items[3] = {&e.turn, &e.nation, &e.amount};
  for (double* item : items) {
    if (in.Eof()) return std::nullopt;
    *item = platform::basic::Val(in.ReadItem());
  }
  return e;
}

void ApplyBonusPrestige(platform::files::TextInput& in) {
  try {
    if (in.Eof()) return;
    in.Skip();
    while (auto e = ReadBonusPrestigeEntry(in)) {
      // The turn is compared without rounding, so 3.5 matches no turn. The limit on the nation
      // keeps the cast to int within range.
      if (e->turn != TurnNumber || !std::isfinite(e->nation) || std::fabs(e->nation) > 1e6) continue;
      const int nation = static_cast<int>(platform::basic::RoundHalfEven(e->nation));
      // A nation number outside the scenario's nations names nobody.
      if (nation < 1 || nation > NationCount || !Prestige.InBounds(nation)) continue;
      // An entry for another side does not end the search; later entries are still read.
      if (SideOfNation(nation) != CurSide) continue;
      // Adding in double avoids integer overflow. An amount that is not finite counts as 0, yet
      // its entry is still the one used.
      const double sum = static_cast<double>(Prestige(nation)) + (std::isfinite(e->amount) ? e->amount : 0.0);
      // Funds stop at the 32-bit limits: 2147483600 plus 100 gives 2147483647.
      Prestige(nation) = static_cast<int32_t>(platform::basic::RoundHalfEven(std::clamp(sum, -2147483648.0, 2147483647.0)));
      return;
    }
  } catch (const platform::files::FileFormatError&) {
    // A damaged file grants nothing further.
  }
}

// Nothing here records that the bonus was paid, so a second call in the same side's turn would
// credit it again.
void Check_Bonus_Prestige() {
  const std::string path = BonusPrestigePath();
  if (!platform::files::Exists(path)) return;
  platform::files::TextInput in;
  if (!in.Open(path)) return;
  ApplyBonusPrestige(in);
}

}  // namespace game
