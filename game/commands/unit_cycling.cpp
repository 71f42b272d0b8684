// Next and Previous: the next (or previous) unit of the acting nation that can still
// act and passes the unit filter is selected, the map centred on it and the unit made
// ready for orders. The division filter walks one division at a time; in a world of
// sectors a unit outside the loaded window is reached by loading its window. The
// nation list lets the player choose the acting nation of the side.

#include "game/commands/unit_cycling.h"

#include "game/commands/main_window_services.h"
#include "game/commands/order_display.h"
#include "game/commands/order_state.h"
#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/commands/unit_commands.h"
#include "game/commands/unit_panels.h"
#include "game/commands/waiting_command.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/strategic_picture.h"
#include "game/view/world_view.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/nation_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/rule_tables.h"
#include "game/world/side_to_move.h"
#include "game/world/unit_state.h"
#include "game/world/world_sectors.h"

namespace game {

platform::basic::Array<int16_t> ListNation;

namespace {

int F(int u, UnitField f) {
  return UnitData(u, f);
}

// Whether the unit passes the filter in force; firstPass keeps supply and factory
// units out of the default filter.
bool PassesFilter(int u, bool firstPass, int division) {
  const bool ofNation = F(u, UnitField::Nation) == CurNation;
  const bool notSingle = F(u, UnitField::MaxStrength) != 1;
  const int moved = F(u, UnitField::Moved), fired = F(u, UnitField::Fired),
            orders = F(u, UnitField::Orders);
  const int filter = StrategicDisplay;
  if (filter >= kFilterClassFirst && filter <= kFilterClassLast) {
    const int k = filter - kFilterClassFirst;
    int cls = F(u, UnitField::Class);
    if (cls == kClassGroundTransport && k != kClassGroundTransport)
      cls = UnitTransport(u, TransportField::Class);
    return cls == k && ofNation && notSingle;
  }
  switch (filter) {
    case kFilterCoreUnits:
      return ofNation && F(u, UnitField::Core) != 0 && notSingle;
    case kFilterAirUnits:
    case kFilterNavalUnits:
    case kFilterGroundUnits: {
      const int t = F(u, UnitField::TargetType);
      const bool type = filter == kFilterAirUnits     ? t == kTargetAir
                        : filter == kFilterNavalUnits ? t == kTargetNaval
                                                      : t <= kTargetHard;
      return !(moved > 0 && fired > 0) && ofNation && type && notSingle;
    }
    case kFilterNotMoved:
      return ofNation && moved <= 0 && notSingle;
    case kFilterMoved:
      return ofNation && moved != 0 && notSingle;
    case kFilterNotFired:
      return ofNation && fired == 0 && notSingle;
    case kFilterFired:
      return ofNation && fired != 0 && notSingle;
    case kFilterOutOfSupply: {
      if (!ofNation || !notSingle || orders == kOrdersDone) return false;
      const int mode = F(u, UnitField::MoveMode);
      const bool usesFuel = MoveModeUsesFuel.InBounds(mode) && MoveModeUsesFuel(mode) == 1;
      return F(u, UnitField::Ammo) <= 0 || F(u, UnitField::SupplyState) <= -1 ||
             (usesFuel && F(u, UnitField::Fuel) <= F(u, UnitField::MoveRate));
    }
    case kFilterAttacking:
      return ofNation && orders == kOrdersGoTo;
    case kFilterDefending:
      return ofNation && orders == kOrdersHold && F(u, UnitField::Equipment) != BuildEqp3;
    case kFilterUnderStrength:
    case kFilterDamaged: {
      const int s = F(u, UnitField::Strength);
      return ofNation && moved == 0 && fired == 0 && s < F(u, UnitField::MaxStrength) &&
             (filter == kFilterUnderStrength || s <= 9);
    }
    case kFilterDivision:
      return ofNation && moved == 0 && fired == 0 && F(u, UnitField::DivisionLeader) == division;
    default: {
      const int cls = F(u, UnitField::Class);
      return moved <= 0 && fired <= 0 && ofNation &&
             !IsSpecialEquipment(F(u, UnitField::Equipment)) && orders != kOrdersHold &&
             orders != kOrdersGoTo && !(firstPass && (cls == kClassSupply || cls == kClassFactory));
    }
  }
}

// In a world game, a unit of the world outside the loaded window, which a pick reaches by
// loading its window.
bool OutsideTheWindow(int u) {
  return ScenarioType == 2 && F(u, UnitField::Strength) > 0 &&
         F(u, UnitField::MapPresence) == kOffMapAboard && F(u, UnitField::EntryTurn) >= 0 &&
         F(u, UnitField::EntryTurn) <= TurnNumber;
}

bool Candidate(int u, int step, bool firstPass, int division) {
  // Only a unit in play of the side to move is picked: one waiting for its deployment is
  // reached through the deployment list, one aboard a transport through its transport.
  if (!UnitInPlay(u) || F(u, UnitField::Side) != CurSide) return false;
  if (step == 1 && F(u, UnitField::Orders) == kOrdersDone) return false;
  return PassesFilter(u, firstPass, division);
}

int Wrap(int u) {
  if (u > UnitCount) return 1;
  if (u < 1) return UnitCount;
  return u;
}

// The lowest-numbered unit of another division that can still act.
int NextDivisionUnit(int& division) {
  for (int u = 1; u <= UnitCount; ++u) {
    const int d = F(u, UnitField::DivisionLeader);
    if (F(u, UnitField::Nation) == CurNation && d > 0 && d != division && (UnitInPlay(u) || OutsideTheWindow(u)) &&
        F(u, UnitField::Strength) > 0 && F(u, UnitField::Orders) != kOrdersDone &&
        F(u, UnitField::Moved) == 0 && F(u, UnitField::Fired) == 0) {
      division = d;
      return u;
    }
  }
  return 0;
}

// A unit of the nation outside the loaded sector window that can still act.
int WorldUnitOutsideWindow() {
  for (int u = 1; u <= UnitCount; ++u)
    if (F(u, UnitField::Nation) == CurNation && F(u, UnitField::MaxStrength) > 1 &&
        F(u, UnitField::Strength) > 0 && F(u, UnitField::EntryTurn) >= 0 &&
        F(u, UnitField::EntryTurn) <= TurnNumber &&
        F(u, UnitField::Moved) != 1 && F(u, UnitField::Fired) != 1 &&
        F(u, UnitField::MapPresence) <= kOffMapAboard && F(u, UnitField::Orders) <= 10)
      return u;
  return 0;
}

}  // namespace

void NextUnit(int16_t& step) {
  // Another unit is picked: a command that waited for the current one ends first.
  EndWaitingCommand(WaitingEnd::UnitChange);
  // The walk goes through the acting nation's units, which is a nation of the side to
  // move in a person's phase.
  KeepActingNationOfSideToMove();
  const int dir = step < 0 ? -1 : 1;
  int division = 0;
  if (StrategicDisplay == kFilterDivision)
    for (int u = 1; u <= UnitCount; ++u)
      if (F(u, UnitField::Nation) == CurNation && F(u, UnitField::DivisionLeader) > 0 &&
          F(u, UnitField::Strength) > 0 && F(u, UnitField::Orders) != kOrdersDone) {
        division = F(u, UnitField::DivisionLeader);
        break;
      }
  if (UnitCount < 1) return;
  int firstOwn = 0;
  for (int u = 1; u <= UnitCount && firstOwn == 0; ++u)
    if (F(u, UnitField::Nation) == CurNation && F(u, UnitField::Side) == CurSide && (UnitInPlay(u) || OutsideTheWindow(u)))
      firstOwn = u;
  if (CurUnit > UnitCount) CurUnit = 0;
  if (CurUnit > 0 && UnitInPlay(CurUnit) && F(CurUnit, UnitField::Side) == CurSide &&
      F(CurUnit, UnitField::MovesUsed) > 0)
    UnitData(CurUnit, UnitField::Moved) = kMovedThisTurn;

  const int start = CurUnit > 0 ? CurUnit : 0;
  int candidate = 1;
  if (start > 0) {
    division = F(start, UnitField::DivisionLeader);
    SelectedCol = UnitData(start, UnitField::Col);
    SelectedRow = UnitData(start, UnitField::Row);
    candidate = Wrap(start + dir);
  }
  int result = 0;
  for (int i = 0; i < UnitCount; ++i, candidate = Wrap(candidate + dir))
    if (Candidate(candidate, dir, true, division)) {
      result = candidate;
      break;
    }
  if (StrategicDisplay == kFilterDivision && (result == 0 || result == start)) {
    const int other = NextDivisionUnit(division);
    if (other > 0) result = other;
  }
  const auto worldSearch = [&]() {
    if (ScenarioType == 2 && (result == 0 || result == start)) result = WorldUnitOutsideWindow();
  };
  worldSearch();
  if (result == 0) {
    if (firstOwn == 0) {
      ShowMessageWindow("No Units on Map", true);
      return;
    }
    if (StrategicDisplay == kFilterDivision) {
      StrategicDisplay = kFilterDefault;
      ShowMessageWindow("All Divisions Checked", true);
      result = firstOwn;
    } else {
      for (int i = 0; i < UnitCount; ++i) {
        const int u = dir == 1 ? 1 + i : UnitCount - i;
        if (Candidate(u, dir, false, division)) {
          result = u;
          break;
        }
      }
      worldSearch();
      if (result == 0) {
        ShowMessageWindow("All Units Checked", true);
        result = firstOwn;
      }
    }
  }
  PickUnit(result);
}

void LoadList1() {
  Form1& f = MainWindow();
  f.List1.Clear();
  int count = 0;
  for (int i = 1; i <= NationCount; ++i) {
    const int n = NationSorted.InBounds(i) ? NationSorted(i) : i;
    if (n < 1 || n > NationCount || NationSide(n) != CurSide) continue;
    f.List1.AddItem(NationName(n));
    f.List1.SetItemData(count, n);
    ++count;
    if (ListNation.IsAllocated())
      ListNation.RedimPreserve(basic::Dim(1, count));
    else
      ListNation.Redim(basic::Dim(1, count));
    ListNation(count) = static_cast<int16_t>(n);
  }
  if (count == 1) {
    f.List1.SetVisible(false);
  } else if (count >= 2) {
    f.List1.SetVisible(true);
    f.List1.Refresh();
  }
}

}  // namespace game
