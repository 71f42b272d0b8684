// Standing orders at the end of a player's turn, the engage-and-scout step before each
// standing-order move, the nearby-enemy test, the group display and the rail move of
// the selected unit.

#include "game/commands/standing_orders.h"

#include <string>
#include <vector>

#include "game/commands/command_services.h"
#include "game/commands/main_window_services.h"
#include "game/commands/order_display.h"
#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/commands/waiting_command.h"
#include "game/opponent/opponent.h"
#include "game/screens/screens.h"
#include "game/view/main_window.h"
#include "game/view/display_options.h"
#include "game/view/map_view.h"
#include "game/view/solver_labels.h"
#include "game/view/strategic_picture.h"
#include "game/world/click_range.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/move_cost_rules.h"
#include "game/world/move_range.h"
#include "game/world/movement_globals.h"
#include "game/world/nation_state.h"
#include "game/world/objective_fields.h"
#include "game/world/transport_fields.h"
#include "game/world/options_state.h"
#include "game/world/road_net_distances.h"
#include "game/world/rule_tables.h"
#include "game/world/stack_check.h"
#include "game/world/terrain_codes.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"
#include "game/world/world_sectors.h"

namespace game {

namespace {

constexpr int kMoveCostBlocked = -2;    // 65534 as the map stores it
constexpr int kMoveCostUnreached = -1;  // 65535
// The computer phase code while the standing orders move units.
constexpr int kStandingOrdersPhase = 60;

int16_t& U(int unit, UnitField f) { return UnitData(unit, f); }
int WorldOffsetCol() { return ScenarioType == 2 ? SectorCol * SectorWidth : 0; }
int WorldOffsetRow() { return ScenarioType == 2 ? SectorRow * SectorHeight : 0; }

void AnnounceArrival(int u) {
  const std::string m = "Unit: " + std::to_string(u) + "\rreached target.";
  if (MainWindowLoaded()) {
    Form1& f = MainWindow();
    f.Label7.SetCaption(m);
    f.Label7.Refresh();
  }
  ShowMessageWindow(m, false);
  Pause(500);
  CloseMessageWindow();
}

// Moves one unit of the side by its standing order (CurUnit is the unit).
void MoveByStandingOrder(int u) {
  if (U(u, UnitField::Orders) == kOrdersDone) U(u, UnitField::Orders) = kOrdersNone;
  if (U(u, UnitField::Orders) <= 10) return;
  if ((U(u, UnitField::Col) == U(u, UnitField::DestCol) && U(u, UnitField::Row) == U(u, UnitField::DestRow)) ||
      U(u, UnitField::MapPresence) == kCarried)
    return;
  // Off the map as a boarded unit, a unit rides a train, or outside a world game waits
  // to arrive: it keeps its order for the turn it stands on the map again. A world
  // window's load never places a train's rider, so none is loaded for one.
  if (U(u, UnitField::MapPresence) == kOffMapAboard && (ScenarioType != 2 || RidesTrain(u))) return;
  if (ScenarioType == 2 && U(u, UnitField::MapPresence) == kOffMapAboard && SectorWidth > 0 && SectorHeight > 0) {
    // The window with the unit's sector in its middle, as LoadSectorForHex picks it,
    // shows the unit's hex; the window whose corner sector holds the unit may not (its
    // column 0 and row 0 show no hex). A unit that the load does not bring onto the
    // map (its window cannot be read, which the load reports, or it rides a train)
    // keeps its world place and its order.
    SectorCol = static_cast<int16_t>(U(u, UnitField::Col) / SectorWidth - 1);
    SectorRow = static_cast<int16_t>(U(u, UnitField::Row) / SectorHeight - 1);
    if (!LoadMapSector() || U(u, UnitField::MapPresence) == kOffMapAboard) return;
    CurUnit = static_cast<int16_t>(u);
  }
  // A unit not in play (one waiting for its deployment) keeps its order for the turn it
  // stands on the map.
  if (!UnitInPlay(u)) return;
  // A destination field of 0 is unset: the unit's own column or row, as a world
  // position in world games, so that the conversion below gives its own hex back.
  if (U(u, UnitField::DestCol) == 0) U(u, UnitField::DestCol) = static_cast<int16_t>(U(u, UnitField::Col) + WorldOffsetCol());
  if (U(u, UnitField::DestRow) == 0) U(u, UnitField::DestRow) = static_cast<int16_t>(U(u, UnitField::Row) + WorldOffsetRow());
  int tx = U(u, UnitField::DestCol) - WorldOffsetCol();
  int ty = U(u, UnitField::DestRow) - WorldOffsetRow();
  if (!OnMap(tx, ty)) {
    tx = U(u, UnitField::Col);
    ty = U(u, UnitField::Row);
    U(u, UnitField::Orders) = kOrdersNone;
  }
  const bool there = U(u, UnitField::Col) == tx && U(u, UnitField::Row) == ty;
  if (!there && U(u, UnitField::Moved) == 0) {
    if (U(u, UnitField::Class) != kClassNavalTransport) {
      int16_t unit = static_cast<int16_t>(u);
      if (U(u, UnitField::Mounted) == 1) MountDismount(unit);
      StandingOrderUnitMove(unit);
      if (U(u, UnitField::Strength) > 0 && U(u, UnitField::Mounted) != 1 && U(u, UnitField::OrganicTransport) > 0) {
        int16_t near = 0;
        EnemyNearUnit(near);
        if (near == 0) MountDismount(unit);
      }
    }
    if (U(u, UnitField::Strength) > 0) {
      MoveCostMapMode = 0;
      AIMoveUnitTo(u, tx, ty);
    }
    if (U(u, UnitField::Moved) == 0) U(u, UnitField::Orders) = kOrdersNone;
  }
  if (U(u, UnitField::Orders) == kOrdersGoTo && U(u, UnitField::Col) == tx && U(u, UnitField::Row) == ty) {
    Center_Hex(tx, ty);
    RedrawBuffers();
    AnnounceArrival(u);
    U(u, UnitField::Orders) = static_cast<int16_t>(U(u, UnitField::Core) == kCoreUnit ? kOrdersHold : kOrdersNone);
  }
}

}  // namespace

void StandingOrdersMove() {
  // The player has confirmed the end of the turn: a question answered during the pass
  // (an attack's kamikaze or neutral question, say) answers only that question.
  const int16_t confirmed = LastAnswer;
  AITurnRunning = 0;
  AIPhaseCode = kStandingOrdersPhase;
  const int count = UnitCount;
  for (int u = 1; u <= count && u <= UnitCount; ++u) {
    CurUnit = static_cast<int16_t>(u);
    if (U(u, UnitField::Side) != CurSide || U(u, UnitField::Strength) <= 0) continue;
    MoveByStandingOrder(u);
  }
  AIPhaseCode = 0;
  AITurnRunning = 0;
  // No unit stays selected after the pass.
  CurUnit = 0;
  LastAnswer = confirmed;
}

void StandingOrderUnitMove(int16_t unit) {
  const int16_t remembered = CurUnit;
  if (!IsUnit(unit)) return;
  const int u = unit;
  const int x0 = U(u, UnitField::Col), y0 = U(u, UnitField::Row);
  CurUnit = unit;

  int reach = U(u, UnitField::MoveRate);
  const int mode = U(u, UnitField::MoveMode);
  if (MoveModeUsesFuel.InBounds(mode) && MoveModeUsesFuel(mode) == 1 && U(u, UnitField::Fuel) < reach)
    reach = U(u, UnitField::Fuel);
  reach += U(u, UnitField::SpottingRange);

  bool enemy = false;
  for (int k = 1; k <= UnitCount && !enemy; ++k) {
    const int n = U(k, UnitField::Nation);
    enemy = U(k, UnitField::Spotted) == 0 && n >= 1 && n <= NationCount && CurNation >= 1 && CurNation <= NationCount &&
            IsAtWar(CurNation, n) && U(k, UnitField::MapPresence) > -1 && U(k, UnitField::Strength) > 0 &&
            HexDistance(x0, y0, U(k, UnitField::Col), U(k, UnitField::Row)) <= reach;
  }
  bool scout = enemy;
  if (enemy) {
    if (U(u, UnitField::Fired) == 0) AIAttackTarget();
    if (U(u, UnitField::StackLayer) == kLayerSurface && U(u, UnitField::Fired) == 0 && U(u, UnitField::Moved) == 0) {
      AIAttackWithSupport();
      if (U(u, UnitField::Strength) < 1 || U(u, UnitField::Moved) > 0) scout = false;
    }
  }
  if (scout) {
    ClearUndoBlock();
    if (U(u, UnitField::StackLayer) == kLayerSurface) {
      BuildMoveRange(0);
      const int left = OverlayKind;
      const int rings = RingsReachingMap(x0, y0, left);
      int dc = -1, dr = -1;
      for (int r = U(u, UnitField::SpottingRange); r <= rings && dc < 0; ++r) {
        WalkRing(x0, y0, r, [&](int c, int w) {
          if (c <= 0 || c >= MapMaxCol || w <= 0 || w >= MapMaxRow) return true;
          const int head = HexGroundUnit(c, w);
          if (head > 0 && U(head, UnitField::Side) != CurSide) MoveCostMap(c, w) = kMoveCostBlocked;
          if (movement::IsInlandWater(HexLayers(c, w, 0))) MoveCostMap(c, w) = kMoveCostUnreached;
          const int v = MoveCostMap(c, w);
          if (v >= 1 && v <= left) {
            U(u, UnitField::Col) = static_cast<int16_t>(c);
            U(u, UnitField::Row) = static_cast<int16_t>(w);
            UnitRecon(1, u);
            if (UndoBlocked > 0) {
              dc = c;
              dr = w;
              return false;
            }
          }
          return true;
        });
      }
      U(u, UnitField::Col) = static_cast<int16_t>(x0);
      U(u, UnitField::Row) = static_cast<int16_t>(y0);
      if (UndoBlocked > 0 && dc >= 0) AIMoveUnitTo(u, dc, dr);
    }
  }
  ValidateUnits();
  CurUnit = remembered;
}

void EnemyNearUnit(int16_t& result) {
  result = 0;
  if (!IsUnit(CurUnit)) return;
  // The threat search walks one ring past its limit: a limit one short of the radius
  // looks 1 to kEnemyNearRadius hexes away.
  int col = U(CurUnit, UnitField::Col), row = U(CurUnit, UnitField::Row), dist = -1;
  FindNearestEnemyAirThreat(col, row, dist, kEnemyNearRadius - 1);
  if (dist > 0) result = 1;
}

void MarkGroupUnits() {
  const int16_t remembered = CurUnit;
  movement::ClearCostMap();
  const int u = CurUnit;
  auto mark = [](int k) {
    const int c = U(k, UnitField::Col), r = U(k, UnitField::Row);
    if (U(k, UnitField::MapPresence) > kOffMapAboard && OnMap(c, r)) MoveCostMap(c, r) = 1;
  };
  if (IsUnit(u) && U(u, UnitField::Class) == kClassHeadquarters) {
    mark(u);
    std::vector<int> level{u};
    for (int depth = 1; depth <= 5 && !level.empty(); ++depth) {
      std::vector<int> next;
      for (int leader : level)
        for (int k = 1; k <= UnitCount; ++k)
          if (U(k, UnitField::DivisionLeader) == leader && k != leader) {
            mark(k);
            next.push_back(k);
          }
      level = std::move(next);
    }
  } else if (IsUnit(u)) {
    const bool artillery = U(u, UnitField::Class) == kClassArtillery ||
                           UnitTransport(u, TransportField::Class) == kClassArtillery;
    const int leader = artillery ? u : U(u, UnitField::DivisionLeader);
    if (U(u, UnitField::DivisionLeader) > 0) {
      movement::ClearCostMap();
      for (int k = 1; k <= UnitCount; ++k) {
        if (k != leader && U(k, UnitField::DivisionLeader) != leader) continue;
        if (U(k, UnitField::Side) != U(u, UnitField::Side) || U(k, UnitField::EntryTurn) > TurnNumber ||
            U(k, UnitField::Strength) <= 0)
          continue;
        mark(k);
      }
    }
    const int o = U(u, UnitField::TargetObjective);
    if (ScenarioType != 2 && o >= 1 && o <= ObjectiveCount) {
      U(0, UnitField::Col) = Objectives(o, ObjectiveField::Col);
      U(0, UnitField::Row) = Objectives(o, ObjectiveField::Row);
      CurUnit = 0;
    }
  }
  SetMapViewMode(-1);
  OverlayKind = 1;
  RedrawBuffers();
  BlitPic1();
  CurUnit = remembered;
  SetMapViewMode(0);
}

void DivisionDisplay() {
  const int u = CurUnit;
  if (IsUnit(u) && U(u, UnitField::DivisionLeader) == u) {
    int16_t count = 0, meanCol = 0, meanRow = 0;
    AIGroupMembers(static_cast<int16_t>(u), count, meanCol, meanRow);
    SetTraceLabelCaption(std::string(count != 0 ? "Formed" : "Scattered") + "(" + std::to_string(meanCol) + "," +
                         std::to_string(meanRow) + ")");
  }
  MarkGroupUnits();
  if (StrategicViewOn == -1) {
    const int16_t saved = StrategicDisplay;
    ShowDiv();
    StrategicDisplay = saved;
  }
}

void AutoMoveSelected() {
  const int u = CurUnit;
  // Only a unit in play moves or boards by rail.
  if (!UnitInPlay(u)) return;
  const int16_t col = U(u, UnitField::Col), row = U(u, UnitField::Row);
  if (RailMovementRule == 0) {
    BuildRoadNetDistances(col, row, kRailMoveRadius);
    OverlayKind = kRailMoveRadius;
    SetMapViewMode(-1);
    RedrawBuffers();
    // The rail move waits for its hex on the rail map built for the unit.
    StartWaitingCommand(WaitingKind::RailMove, u);
  } else if (RailMovementRule == 1) {
    const int cls = U(u, UnitField::Class);
    if (cls == kClassAirTransport || cls == kClassNavalTransport) return;
    if (U(u, UnitField::Mounted) == 1 && cls == kClassGroundTransport) {
      int16_t unit = static_cast<int16_t>(u);
      MountDismount(unit);
    }
    movement::ClearCostMap();
    int c = col, r = row, found = 0;
    int aux = 0;
    SearchHexRings(c, r, 1, 48, aux, found);
    RedrawBuffers();
    // The boarding waits for a train on the hexes marked for the unit.
    StartWaitingCommand(WaitingKind::RailMove, u);
  }
}

}  // namespace game
