// New units: a row of the unit table for the unit described by NewUnit, its place in
// the hex stack and its first state; and the hexes where a bought unit (or a supply
// depot) may be placed.

#include <algorithm>
#include <string>

#include "game/combat/combat_records.h"
#include "game/commands/order_display.h"
#include "game/commands/order_state.h"
#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/commands/waiting_command.h"
#include "game/opponent/opponent.h"
#include "game/rules/calendar.h"
#include "game/rules/strategic_rules.h"
#include "game/rules/supply.h"
#include "game/screens/screens.h"
#include "game/setup/scenario_state.h"
#include "game/view/map_view.h"
#include "game/world/buying.h"
#include "game/world/carriers.h"
#include "game/world/click_range.h"
#include "game/world/equipment_records.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/platform_services.h"
#include "game/world/purchase_lists.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_records.h"
#include "game/world/unit_state.h"
#include "game/world/weather_codes.h"
#include "game/world/work_files.h"
#include "platform/basic/numbers.h"

namespace game {

int16_t DepotPlacementMode = 0;

namespace {

template <typename T>
void KeepLength(basic::Array<T>& table) {
  table.RedimPreserve(basic::Dim(0, UnitCount));
}

// Experience lost by a unit trained in a hurry (the training penalty), by class.
void ApplyTrainingPenalty(int u) {
  int16_t& exp = UnitData(u, UnitField::Experience);
  switch (UnitData(u, UnitField::Class)) {
    case kClassInfantry:
      exp = static_cast<int16_t>(exp - 200);
      if (UnitData(u, UnitField::EngineerValue) > 0) exp = static_cast<int16_t>(exp - 100);
      if (UnitData(u, UnitField::Initiative) > 0) exp = static_cast<int16_t>(exp - 50 * UnitData(u, UnitField::Initiative));
      if (UnitData(u, UnitField::MoveRate) > 3) exp = static_cast<int16_t>(exp - 100);
      if (UnitData(u, UnitField::PassengerType) == kPassengerParachute) exp = static_cast<int16_t>(exp - 100);
      break;
    case kClassTank:
    case kClassRecon:
    case kClassAntiTank:
    case kClassAntiAircraft:
      exp = static_cast<int16_t>(exp - 300);
      break;
    case kClassFortification:
      exp = static_cast<int16_t>(exp - 100);
      break;
    case kClassFighter:
    case kClassTacticalBomber:
    case kClassLevelBomber:
      exp = static_cast<int16_t>(exp - 600);
      break;
    case kClassSubmarine:
      exp = -100;
      break;
    case kClassLtCapitalShip:
    case kClassCarrier:
      exp = -300;
      break;
    case kClassHvCapitalShip:
      exp = -600;
      break;
    default:  // artillery, air defence and every class from 15 up
      exp = static_cast<int16_t>(exp - 400);
      break;
  }
}

void LogNewUnit(int u, int col, int row) {
  const std::string saved = HistoryLogPath;
  HistoryLogPath = "newunits";
  std::string name = ReadUnitName(u);
  name.resize(20, ' ');
  const int nation = UnitData(u, UnitField::Nation);
  AppendHistoryLog(" " + std::to_string(u) + " " + name + "( " + std::to_string(col) + ", " + std::to_string(row) +
                   ")" + (NationName.InBounds(nation) ? NationName(nation) : std::string()));
  HistoryLogPath = saved;
}

}  // namespace

void PutNewUnitDown(int col, int row) {
  int u = 0;
  for (int k = 1; k <= UnitCount; ++k)
    if (UnitData(k, UnitField::Strength) < 1) {
      u = k;
      break;
    }
  if (u == 0) {
    WriteUnitName(UnitCount + 1, NewUnitName);
    u = AppendUnitRow();
    for (int f = 0; f <= UnitFieldMax; ++f) UnitData(0, f) = 0;
    for (int k = 0; k <= 30; ++k) UnitTransport(0, k) = 0;
  } else {
    WriteUnitName(u, NewUnitName);
  }
  for (int k = 0; k <= 30; ++k) UnitTransport(u, k) = NewTransport.InBounds(30 + k) ? NewTransport(30 + k) : 0;
  for (int f = 0; f <= UnitFieldMax; ++f) UnitData(u, f) = NewUnit.InBounds(f) ? NewUnit(f) : 0;
  // The unit holds what was paid for it (nothing when the game made it), whatever the
  // row held before.
  if (!PaidTableFitsUnits()) BoundAllPaidByRefundRule();
  UnitPaid(u) = std::max<int32_t>(NewUnitPaid, 0);
  NewUnitPaid = 0;

  if (FreeSetupMode == -1) {
    WalkStack(FirstUnitInStack(0, col, row), [&](int w) -> bool {
      if (UnitData(w, UnitField::Class) == kClassArtillery || UnitData(w, UnitField::Class) == 20) {
        UnitData(u, UnitField::DivisionLeader) = static_cast<int16_t>(w);
        return false;
      }
      return true;
    });
  }
  UnitData(u, UnitField::NextInStack) = 0;
  if (UnitData(u, UnitField::StackLayer) != 0) {
    UnitData(u, UnitField::NextInStack) = HexAirUnit(col, row);
    HexAirUnit(col, row) = static_cast<int16_t>(u);
    UnitData(u, UnitField::Col) = static_cast<int16_t>(col);
    UnitData(u, UnitField::Row) = static_cast<int16_t>(row);
  } else {
    PutUnitInHex(col, row, u);
  }
  if (ScenarioType == 1) UnitData(u, UnitField::Core) = AITurnRunning == -1 ? 0 : 1;
  if (FreeSetupMode == 0) {
    UnitData(u, UnitField::Moved) = 1;
    UnitData(u, UnitField::MovesUsed) = UnitData(u, UnitField::MoveRate);
    UnitData(u, UnitField::Fired) = 1;
  }
  const int cls = UnitData(u, UnitField::Class);
  if ((cls == kClassArtillery && UnitData(u, UnitField::DivisionLeader) == 0) || cls == kClassCarrier)
    UnitData(u, UnitField::DivisionLeader) = static_cast<int16_t>(u);
  if (cls == kClassInfantry && UnitData(u, UnitField::PassengerType) == kPassengerParachute) UnitData(u, UnitField::DivisionLeader) = 0;

  // The tables kept per unit hold a row for each unit, whatever the rules: a saved game
  // holds them so, and its load must give back the game saved.
  KeepLength(UnitCombatTally);
  KeepLength(UnitOrd);
  KeepLength(UnitSupplyTurns);

  InitUnitFromEquipment(u);
  UnitRecon(1, u);

  const int nation = UnitData(u, UnitField::Nation);
  if (ScenarioType == 1) {
    if (ReplacementPool.InBounds(nation) && ReplacementPool(nation) > 0) {
      // The whole pool counts, however large it has grown.
      const int32_t k = std::min<int32_t>(ReplacementPool(nation), 10);
      ReplacementPool(nation) -= k;
      UnitData(u, UnitField::Experience) =
          static_cast<int16_t>(platform::basic::RoundHalfEven(static_cast<double>(ReplacementExp(nation)) * k / 10.0));
      if (ReplacementPool(nation) == 0) ReplacementExp(nation) = 0;
    }
    if (TrainingPenalty == 1 && TurnNumber >= 2 && UnitData(u, UnitField::MaxStrength) >= 2 &&
        UnitData(u, UnitField::Equipment) != UprisingEqp)
      ApplyTrainingPenalty(u);
  }
  if (cls == kClassCarrier) {
    ReadEquipmentRecord(UnitData(u, UnitField::Equipment));
    AllocHangarSlot(u);
  }
  if (NationAI.InBounds(nation) && NationAI(nation) > 0)
    UnitData(u, UnitField::Experience) = static_cast<int16_t>(UnitData(u, UnitField::Experience) + AiExperienceBonus);
  CurUnit = static_cast<int16_t>(u);
  // The unit a purchase waited to place is placed: the purchase is done.
  FinishWaitingCommand(WaitingKind::Purchase);

  if (ScenarioType != 0 && !SideIsComputer(CurSide) && NationAI.InBounds(CurNation) && NationAI(CurNation) > 0 &&
      AITurnRunning == 0 && UnitData(u, UnitField::MaxStrength) > 1)
    ShowMessageWindow("Human Cntrolled.\rCore Unit.", true);
  if (ScenarioType == 0 && cls < 15) {
    const int side = UnitData(u, UnitField::Side);
    if (CoreUsed.InBounds(side) && MaxCoreUnits.InBounds(side)) {
      if (CoreUsed(side) >= MaxCoreUnits(side)) {
        UnitData(u, UnitField::Core) = 0;
        ++AuxUsed(side);
      } else {
        UnitData(u, UnitField::Core) = 1;
        ++CoreUsed(side);
      }
    }
  }
  if (AITurnRunning == 0) Show_Stack(col, row);
  if (DebugLevel == 13) LogNewUnit(u, col, row);
  ValidateUnits();
}

bool NewUnitMayStandOn(int col, int row) {
  return MoveModeMayBePlacedOn(NewUnit(UnitField::MoveMode), col, row);
}

bool UnitMayBePlacedOn(int unit, int col, int row) {
  return IsUnit(unit) && MoveModeMayBePlacedOn(UnitData(unit, UnitField::MoveMode), col, row);
}

bool MoveModeMayBePlacedOn(int mode, int col, int row) {
  // In a world game a window's first row and column hold no hex of the world.
  if (!MapHexInPlay(col, row)) return false;
  const int t = HexLayers(col, row, 0);
  const int ground = WeatherRules == 1 && WeatherMap.InBounds(col, row) ? GroundOfWeather(WeatherMap(col, row))
                                                                        : GroundCondition;
  return MoveCostTable.InBounds(t, mode, ground) && MoveCostTable(t, mode, ground) < 255;
}

namespace {

bool PlaceBought(int col, int row) {
  if (!NewUnitMayStandOn(col, row)) return false;
  PutNewUnitDown(col, row);
  return true;
}

}  // namespace

bool PlaceBoughtUnit(int col, int row) {
  if (PurchaseWatcher.placing) PurchaseWatcher.placing();
  const bool placed = PlaceBought(col, row);
  if (PurchaseWatcher.placed) PurchaseWatcher.placed();
  return placed;
}

namespace {

bool Passable(int col, int row, int mode, int ground) {
  const int t = HexLayers(col, row, 0);
  return MoveCostTable.InBounds(t, mode, ground) && MoveCostTable(t, mode, ground) < 255;
}

void MarkOwnTerritory(int mode) {
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) {
      MoveCostMap(c, r) = -1;
      if (HexOwner(c, r, 0) != CurNation) continue;
      const int t = HexLayers(c, r, 0);
      bool ok = false;
      if (mode == kMoveModeAir) {
        ok = HexAirUnit(c, r) == 0;
      } else if (mode == kMoveModeNaval) {
        ok = t == kTerrainPort;
      } else {
        const int g = HexGroundUnit(c, r);
        ok = t != kTerrainSea && (g == 0 || UnitData(g, UnitField::Class) == kClassSupply);
      }
      if (ok) MoveCostMap(c, r) = 1;
    }
}

void MarkObjectives(int nation, int layer, int mode, int cls) {
  for (int i = 1; i <= ObjectiveCount; ++i) {
    if (Objectives(i, ObjectiveField::OwnerNation) != nation || Objectives(i, ObjectiveField::TurnsHeld) < 3) continue;
    const int col = Objectives(i, ObjectiveField::Col), row = Objectives(i, ObjectiveField::Row);
    if (!OnMap(col, row)) continue;
    const int t = HexLayers(col, row, 0);
    bool usable = layer != 0 ? t == kTerrainAirfield
                             : (mode == kMoveModeNaval ? t == kTerrainPort : (t == kTerrainCity || t == kTerrainPort));
    if (NewUnitPlacement == 1 && NationHome.InBounds(nation) && Objectives(i, ObjectiveField::HomeNation) != NationHome(nation)) usable = false;
    if (!usable) continue;
    ReadBombDamage(col, row);
    if (BombDamage > 200) continue;
    MoveCostMap(col, row) = 1;
    WalkRing(col, row, 1, [](int c, int r) {
      if (OnMap(c, r)) MoveCostMap(c, r) = 1;
    });
  }
  if (cls == kClassFortification)
    for (int u = 1; u <= UnitCount; ++u)
      if (UnitData(u, UnitField::Nation) == nation && UnitData(u, UnitField::EngineerValue) > 0 && UnitData(u, UnitField::MapPresence) >= 0 &&
          UnitData(u, UnitField::Moved) == 0 && OnMap(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)))
        MoveCostMap(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)) = 1;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) {
      if (MoveCostMap(c, r) == 0) MoveCostMap(c, r) = -1;
      if (MoveCostMap(c, r) != 1) continue;
      if (WeatherRules == 1) GroundCondition = static_cast<uint8_t>(WeatherMap(c, r) / 8);
      if (!Passable(c, r, mode, GroundCondition)) {
        MoveCostMap(c, r) = -1;
        continue;
      }
      if (layer == 0) {
        if (cls == kClassFortification) {
          bool fort = false;
          WalkStack(HexGroundUnit(c, r), [&](int w) { fort = fort || UnitData(w, UnitField::Class) == kClassFortification; });
          if (fort) MoveCostMap(c, r) = -1;
        } else if (cls != kClassSupply) {
          const int g = HexGroundUnit(c, r);
          if (g > 0 && UnitData(g, UnitField::Class) != kClassSupply) MoveCostMap(c, r) = -1;
        }
      } else if (HexAirUnit(c, r) != 0) {
        MoveCostMap(c, r) = -1;
      }
    }
}

}  // namespace

void MarkNewUnitPlacementHexes() {
  MoveCostMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  // A depot is the supply column the game makes for the nation to move, not the unit
  // last bought: its marks are built for that column.
  const bool depot = DepotPlacementMode == 1;
  int nation = NewUnit(UnitField::Nation), layer = NewUnit(UnitField::StackLayer), mode = NewUnit(UnitField::MoveMode);
  int cls = NewUnit(UnitField::Class);
  if (depot) {
    // A ground unit of the surface: its own territory's rule is the ground one.
    nation = CurNation;
    layer = kLayerSurface;
    mode = kMoveModeLeg;
    cls = kClassSupply;
  }
  if (FreeSetupMode == -1) {
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) {
        const int t = HexLayers(c, r, 0);
        if (mode == kMoveModeAir) {
          MoveCostMap(c, r) = 1;
        } else if (mode == kMoveModeNaval) {
          MoveCostMap(c, r) = t == kTerrainSea || t == kTerrainPort ? 1 : -1;
        } else {
          MoveCostMap(c, r) = t != kTerrainSea ? 1 : -1;
        }
      }
  } else if (FreeSetupMode == 0) {
    if (PrestigeProduction == 2 && PurchasedUnit > 0 && PurchasedUnit <= UnitCount) {
      const int pc = UnitData(PurchasedUnit, UnitField::Col), pr = UnitData(PurchasedUnit, UnitField::Row);
      if (OnMap(pc, pr)) {
        MoveCostMap(pc, pr) = 1;
        for (int d = 1; d <= 6; ++d) {
          int c = pc, r = pr;
          HexStep(c, r, d);
          if (OnMap(c, r) && Passable(c, r, mode, 0)) MoveCostMap(c, r) = 1;
        }
      }
    } else if ((ScenarioType == 1 && TurnNumber == 1) || DepotPlacementMode == 1) {
      MarkOwnTerritory(mode);
    } else {
      MarkObjectives(nation, layer, mode, cls);
    }
  }
  // A new unit joins a stack only where every unit of it, not only the first, is of its
  // nation or of one allied with it; and a bought unit is offered only hexes its own
  // move table takes, the only ones its placement accepts.
  // A depot is offered exactly the hexes its click places it on.
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r)
      if (MoveCostMap(c, r) == 1 &&
          !(depot ? DepotMayStandOn(c, r) : StackAdmitsNation(layer, c, r, nation) && NewUnitMayStandOn(c, r)))
        MoveCostMap(c, r) = -1;
}

bool DepotMayStandOn(int col, int row) {
  if (!OnMap(col, row) || !GenericSupplyMayStand(col, row)) return false;
  const int head = HexGroundUnit(col, row);
  if (head != 0 && UnitData(head, UnitField::Class) != kClassSupply) return false;
  return StackAdmitsNation(kLayerSurface, col, row, CurNation);
}

void StartDepotPlacement() {
  // Under the depot rule a depot is a unit of the set's supply type: a set that names
  // none gives the command nothing to place, and the person is told so rather than left
  // to click for nothing.
  if (SupplyRule == 4 && GenericEqp1 < 1) {
    ShowMessageBox("This equipment set has no supply unit: no depot can be placed.");
    return;
  }
  // The depot's marks are taken by the depot rule, which the waiting mode chooses; the
  // click is judged by them alone.
  StartWaitingCommand(WaitingKind::Depot, 0);
  NewUnitPlacementHexes();
  NoteClickMarks(ClickMap::Depot);
}

void NewUnitPlacementHexes() {
  MarkNewUnitPlacementHexes();
  if (SideIsComputer(CurSide)) return;
  CurUnit = 0;
  UnitData(0, UnitField::MoveRate) = 1;
  UnitData(0, UnitField::Fuel) = NewUnit(UnitField::Fuel);
  UnitData(0, UnitField::StackLayer) = NewUnit(UnitField::StackLayer);
  OverlayKind = 1;
  SetMapViewMode(-1);
  DrawIntoOverlayBuffer();
  for (int c = std::max(0, ScrollCol - 1); c <= std::min<int>(MapMaxCol, ScrollCol - 1 + ViewCols + 2); ++c)
    for (int r = std::max(0, ScrollRow - 1); r <= std::min<int>(MapMaxRow, ScrollRow - 1 + ViewRows + 2); ++r)
      Print_hex(c, r, 1);
  BlitPic1();
}

}  // namespace game
