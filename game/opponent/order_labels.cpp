// Debug mode's order labels on the computer's units, and the per-sector counts of
// objectives and units that the computer turn of a world scenario works from.

#include <algorithm>
#include <string>

#include "game/commands/orders.h"
#include "game/opponent/move_decision_helpers.h"
#include "game/opponent/move_decisions.h"
#include "game/world/game_state.h"
#include "game/world/work_files.h"
#include "game/world/world_objectives.h"

namespace game {

using namespace movedecide;

// Holds counts per sector in four layers: own objectives, enemy objectives, allied units and enemy
// units. CountSectorAssets sizes the table anew and fills it from the world objectives and then
// the units, judging friend and foe from CurNation. The labelling is separate and only writes unit
// names, at one debug level.
platform::basic::Array<int16_t> SectorAssets;

namespace {

constexpr int kDebugModeLevel = 13;

std::string OrderText(int orders) {
  switch (orders) {
    case kOrdersNone:
      return "No Orders";
    case kOrdersDefend:
      return "Def:";
    case kOrdersAttack:
      return "Att:";
    case kOrdersTransport:
      return "Tr:";
    case kOrdersGuard:
      return "Gd:";
    case kOrdersInf:
      return "Inf:";
    default:
      return "";
  }
}

}  // namespace

void LabelAIOrders() {
  if (DebugLevel != kDebugModeLevel) return;
  for (int u = 1; u <= UnitCount; ++u) {
    const int nation = F(u, UnitField::Nation);
    if (!NationAI.InBounds(nation) || NationAI(nation) <= 0 ||
        F(u, UnitField::MapPresence) <= kCarried)
      continue;
    std::string text = OrderText(F(u, UnitField::Orders));
    const int o = F(u, UnitField::TargetObjective);
    if (IsObjective(o)) {
      if (Col(u) == ObjCol(o) && Row(u) == ObjRow(o)) {
        text += " this hex.";
      } else {
        int c = ObjCol(o), r = ObjRow(o);
        // In a world scenario the label shows world coordinates: column 7 in sector column 2 with
        // a width of 50 reads 107.
        if (ScenarioType == 2) {
          c += SectorCol * SectorWidth;
          r += SectorRow * SectorHeight;
        }
        text += std::to_string(c) + "," + std::to_string(r);
      }
    }
    if (F(u, UnitField::DivisionLeader) > 0)
      text += " /" + std::to_string(F(u, UnitField::DivisionLeader));
    WriteUnitName(u, text);
  }
}

void CountSectorAssets() {
  const int across = std::max<int>(0, SectorsAcross), down = std::max<int>(0, SectorsDown);
  SectorAssets.Redim(platform::basic::Dim(0, across), platform::basic::Dim(0, down),
                     platform::basic::Dim(0, 3));
  for (int i = 1; i <= WorldObjectiveCount; ++i) {
    if (!WorldObjectives.InBounds(static_cast<int>(kWorldObjOwner), i)) continue;
    const int sc = WorldObjectives(kWorldObjSectorCol, i),
              sr = WorldObjectives(kWorldObjSectorRow, i);
    const int owner = WorldObjectives(kWorldObjOwner, i);
    if (!SectorAssets.InBounds(sc, sr, 0)) continue;
    if (owner == CurNation) ++SectorAssets(sc, sr, 0);
    if (IsAtWar(owner, CurNation)) ++SectorAssets(sc, sr, 1);
  }
  // The divisions below need positive sector sizes; the objective counts are already complete
  // here.
  if (SectorWidth <= 0 || SectorHeight <= 0) return;
  for (int u = 1; u <= UnitCount; ++u) {
    if (F(u, UnitField::Strength) <= 0) continue;
    int sc = Col(u) / SectorWidth, sr = Row(u) / SectorHeight;
    // Units present on the loaded map have coordinates local to it, so the loaded sector is added.
    // The others are divided as they stand.
    if (F(u, UnitField::MapPresence) > kOffMapAboard) {
      sc += SectorCol;
      sr += SectorRow;
    }
    // World columns wrap east to west; rows do not.
    sc %= across + 1;
    // The remainder of a negative number is negative in C++, so it is lifted back into range: with
    // across 3, column -1 becomes 3, while column 5 has already wrapped to 1.
    if (sc < 0) sc += across + 1;
    sr = std::clamp(sr, 0, down);
    const int nation = F(u, UnitField::Nation);
    if (IsAllied(CurNation, nation)) ++SectorAssets(sc, sr, 2);
    if (IsAtWar(CurNation, nation)) ++SectorAssets(sc, sr, 3);
  }
}

}  // namespace game
