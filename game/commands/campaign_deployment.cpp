// The deployment of turn 0 of a campaign game: the side-by-side chain from the first side
// to the first turn, and the placement of the units a side leaves waiting.

#include "game/commands/campaign_deployment.h"

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "game/commands/orders.h"
#include "game/commands/side_start_view.h"
#include "game/commands/turn_sequence.h"
#include "game/commands/waiting_command.h"
#include "game/screens/screens.h"
#include "game/setup/scenario_state.h"
#include "game/view/strategic_picture.h"
#include "game/world/equipment_fields.h"
#include "game/world/error_log.h"
#include "game/world/game_state.h"
#include "game/world/side_to_move.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/unit_records.h"
#include "game/world/work_files.h"
#include "game/world/unit_state.h"

namespace game {

namespace {

using Hex = std::pair<int, int>;

int OwnerSide(int col, int row) {
  const int owner = HexOwner.InBounds(col, row, 0) ? HexOwner(col, row, 0) : 0;
  return NationSide.InBounds(owner) && owner > 0 ? NationSide(owner) : 0;
}

bool AnyUnitWaits(int side) {
  for (int u = 1; u <= UnitCount; ++u)
    if (UnitData(u, UnitField::Side) == side && UnitWaitsForDeployment(u)) return true;
  return false;
}

// Whether the unit may be put on the hex now: its terrain takes the unit, the stack of
// the unit's layer there is empty and, for a surface unit, no surface unit stands there.
bool FreeFor(int u, int col, int row) {
  const int layer = UnitData(u, UnitField::StackLayer);
  if (layer != kLayerSurface && layer != kLayerAir) return false;
  return FirstUnitInStack(layer, col, row) == 0 && FirstUnitInStack(kLayerSurface, col, row) == 0 &&
         UnitMayBePlacedOn(u, col, row);
}

}  // namespace

int PlaceWaitingUnitsOnDeploymentHexes(int side) {
  if (MapMaxCol < 0 || MapMaxRow < 0 || !HexOwner.IsAllocated()) return 0;
  std::vector<int> waiting;
  for (int u = 1; u <= UnitCount; ++u)
    if (UnitData(u, UnitField::Side) == side && UnitWaitsForDeployment(u)) waiting.push_back(u);
  if (waiting.empty()) return 0;
  // The side's own hexes, in map order, and their middle, which the second choice is
  // measured from.
  std::vector<Hex> own;
  long long sumCol = 0, sumRow = 0;
  for (int row = 0; row <= MapMaxRow; ++row)
    for (int col = 0; col <= MapMaxCol; ++col)
      if (OwnerSide(col, row) == side && MapHexInPlay(col, row)) {
        own.emplace_back(col, row);
        sumCol += col;
        sumRow += row;
      }
  const Hex middle = own.empty() ? Hex{MapMaxCol / 2, MapMaxRow / 2}
                                 : Hex{static_cast<int>(sumCol / static_cast<long long>(own.size())),
                                       static_cast<int>(sumRow / static_cast<long long>(own.size()))};
  int left = 0;
  for (int u : waiting) {
    Hex chosen{-1, -1};
    // A unit whose hex is one of the side's (the scenario's own hex for a unit its player
    // was to place) goes back to it while it is free; else the first free mark.
    const int ownCol = UnitData(u, UnitField::Col), ownRow = UnitData(u, UnitField::Row);
    if (OnMap(ownCol, ownRow) && OwnerSide(ownCol, ownRow) == side && MapHexInPlay(ownCol, ownRow) &&
        FreeFor(u, ownCol, ownRow))
      chosen = {ownCol, ownRow};
    for (const Hex& h : own)
      if (chosen.first < 0 && FreeFor(u, h.first, h.second)) {
        chosen = h;
        break;
      }
    // A land unit or an aircraft is placed only on the side's ground: with that ground
    // full it waits, rather than stand on ground that no nation of the side holds, in
    // front of the enemy's line. Only a ship may go beyond it.
    const bool standsOnOwnGround = UnitData(u, UnitField::MoveMode) != kMoveModeNaval;
    if (chosen.first < 0 && !standsOnOwnGround) {
      // No hex of the side takes it (a ship among the side's land): the nearest free
      // hex that no enemy owns.
      int best = INT_MAX;
      for (int row = 0; row <= MapMaxRow; ++row)
        for (int col = 0; col <= MapMaxCol; ++col) {
          const int owner = OwnerSide(col, row);
          if ((owner != 0 && owner != side) || !MapHexInPlay(col, row) || !FreeFor(u, col, row)) continue;
          const int d = HexDistance(col, row, middle.first, middle.second);
          if (d < best) {
            best = d;
            chosen = {col, row};
          }
        }
    }
    if (chosen.first < 0) {
      ++left;
      LogGameError((standsOnOwnGround ? "No hex of its side's ground is free for " : "No hex of the map takes ") +
                   ReadUnitName(u) + " (unit " + std::to_string(u) + ") of side " + std::to_string(side) +
                   " at its deployment.");
      continue;
    }
    PutUnitInHex(chosen.first, chosen.second, u);
    UnitData(u, UnitField::EntryTurn) = 0;
  }
  return left;
}

void GoOnWithCampaignDeployment(bool mayOpenList) {
  // One step a side: the chain ends at a side of people whose list opens, or at the
  // first turn.
  for (int step = 0; step <= SideCount + 1 && TurnNumber == 0; ++step) {
    const int side = CurSide;
    if (SideDeployed.InBounds(side) && SideDeployed(side) == 0) {
      const bool person = side >= 1 && !SideIsComputer(side);
      if (person && AnyUnitWaits(side)) {
        // The side's person is handed the screen: its own map, panel and labels are
        // drawn before its list opens or the side waits for the map's hover to open it.
        if (step > 0) ShowSideStart();
        if (!mayOpenList) return;
        MoveCostMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
        SideDeployed(side) = 1;
        // The list shows the side its deployment hexes: the Strategic View left open is
        // built again by that sight at the list's redraw.
        ForgetStrategicPicture();
        deploy(side, -1);
        return;
      }
      // A side the computer plays places what it has waiting itself.
      if (side >= 1) PlaceWaitingUnitsOnDeploymentHexes(side);
      SideDeployed(side) = 1;
    }
    // The side's turn 0 ends here: what waited for its clicks and the windows of the
    // side end with it, as at the end of any side's turn.
    EndWaitingCommand(WaitingEnd::SideChange);
    SetSideToMove(CurSide + 1);
    if (CurSide > SideCount) {
      SetSideToMove(0);
      EndTurn();
      return;
    }
  }
}

}  // namespace game
