// Map clicks of the main window: every waiting mode a command leaves for a map click,
// the right-click deselection and the seven left-click actions on the current unit.

#include "game/commands/map_clicks.h"

#include <algorithm>
#include <cmath>

#include "game/combat/attack.h"
#include "game/commands/main_window_services.h"
#include "game/commands/move_state.h"
#include "game/commands/order_display.h"
#include "game/commands/order_state.h"
#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/commands/unit_panels.h"
#include "game/commands/waiting_command.h"
#include "game/opponent/opponent.h"
#include "game/rules/strategic_rules.h"
#include "game/rules/supply.h"
#include "game/screens/force_tables.h"
#include "game/screens/force_windows.h"
#include "game/screens/screens.h"
#include "game/setup/scenario_state.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/strategic_view.h"
#include "game/world/buying.h"
#include "game/world/click_range.h"
#include "game/world/engine.h"
#include "game/world/equipment_fields.h"
#include "game/world/game_state.h"
#include "game/world/side_to_move.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_predicates.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/objective_fields.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/rule_tables.h"
#include "game/world/terrain_codes.h"
#include "game/world/transports.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_records.h"
#include "game/world/unit_state.h"

namespace game {

int16_t TargetHexMode = 0;

namespace {

int16_t& U(int unit, UnitField f) { return UnitData(unit, f); }
// A missing unit counts as not own.
bool Own(int u) { return IsUnit(u) && U(u, UnitField::Side) == CurSide; }
int ClassOf(int u) { return IsUnit(u) ? U(u, UnitField::Class) : 0; }
bool NationOfSide(int n) { return n >= 1 && n <= NationCount && NationSide(n) == CurSide; }

// The first unit of a stack whose spotted field is not negative.
int FirstSeen(int layer, int col, int row) {
  int found = 0;
  WalkStack(FirstUnitInStack(layer, col, row), [&](int u) {
    if (U(u, UnitField::Spotted) >= 0) {
      found = u;
      return false;
    }
    return true;
  });
  return found;
}

int HexOwnerNation(int col, int row) { return HexOwner(col, row, 0); }
bool NationsAtWar(int a, int b) { return a >= 1 && b >= 1 && a <= NationCount && b <= NationCount && IsAtWar(a, b); }

int Reach(int u, int target) { return AttackReach(u, target); }

int UnitHexDistance(int u, int col, int row) {
  return HexDistance(U(u, UnitField::Col), U(u, UnitField::Row), col, row);
}

// A unit the deployment may place: one of the side's units that waits for its player
// (entry turn -1), alive, not carried and standing in no stack of the map.
bool WaitsForDeployment(int u) {
  return UnitWaitsForDeployment(u) && U(u, UnitField::Side) == CurSide;
}

// The transport on the hex that a boarding click boards under the rule that transports
// stay on the map: the first empty, unmoved naval transport of the passenger's nation
// or an ally on the surface stack, else such an air transport on the air stack. Only a
// transport beside the passenger or on its hex is one its marks were built for.
int StandingTransportOnHex(int passenger, int col, int row) {
  if (UnitHexDistance(passenger, col, row) > 1) return 0;
  const int un = U(passenger, UnitField::Nation);
  auto find = [&](int layer, int cls) {
    int found = 0;
    WalkStack(FirstUnitInStack(layer, col, row), [&](int k) {
      const int kn = U(k, UnitField::Nation);
      if (k != passenger && U(k, UnitField::Class) == cls &&
          (kn == un || (kn >= 1 && un >= 1 && IsAllied(kn, un))) && U(k, UnitField::Mounted) == 0 &&
          U(k, UnitField::Moved) == 0 && U(k, UnitField::Passenger) == 0) {
        found = k;
        return false;
      }
      return true;
    });
    return found;
  };
  const int k = find(kLayerSurface, kClassNavalTransport);
  return k > 0 ? k : find(kLayerAir, kClassAirTransport);
}

// The empty rail transport of the side on the hex that a rail boarding boards: only on a
// hex beside the passenger or its own.
int FreeTrainOnHex(int passenger, int col, int row) {
  if (UnitHexDistance(passenger, col, row) > 1) return 0;
  int found = 0;
  WalkStack(FirstUnitInStack(kLayerSurface, col, row), [&](int k) {
    if (U(k, UnitField::Side) == CurSide && RailBoardingAllowed(k, passenger)) {
      found = k;
      return false;
    }
    return true;
  });
  return found;
}

// The click's reach against a surface target, from the attack reach r (-1 none).
int SurfaceClickReach(int u, int g, int r) {
  if (U(u, UnitField::Ammo) < 1) r = -1;
  if (r >= 0 && U(u, UnitField::StackLayer) == kLayerAir && U(u, UnitField::Mission) == 5 && IsUnit(g) &&
      U(g, UnitField::TargetType) == kTargetNaval)
    ++r;
  if (IsUnit(g) && ClassOf(g) == kClassSubmarine && OnMap(U(g, UnitField::Col), U(g, UnitField::Row)) &&
      HexLayers(U(g, UnitField::Col), U(g, UnitField::Row), 0) == kTerrainPort)
    r = U(u, UnitField::WeaponRange) == 0 ? 1 : U(u, UnitField::WeaponRange);
  return r;
}

}  // namespace

int AttackReach(int attacker, int target) {
  if (!IsUnit(attacker) || !IsUnit(target)) return -1;
  const int a = ClassOf(attacker), t = ClassOf(target);
  const int r = ClassAttackTable.InBounds(a, t) ? ClassAttackTable(a, t) : 255;
  if (r == 255) return -1;
  return std::max<int>(r, U(attacker, UnitField::WeaponRange));
}

int ClickAttackReach(int attacker, int target) {
  if (!IsUnit(attacker) || !IsUnit(target) || U(attacker, UnitField::Ammo) < 1) return -1;
  const int r = AttackReach(attacker, target);
  if (U(target, UnitField::StackLayer) != kLayerAir) return SurfaceClickReach(attacker, target, r);
  switch (ClassOf(attacker)) {
    case kClassTacticalBomber:
      return U(attacker, UnitField::BombLoad) > 0 ? -1 : std::max(r, 1);
    case kClassFighter:
      return std::max(r, 1);
    default:
      return r;
  }
}

std::string WeatherReadout() {
  std::string s = "Current: ";
  switch (CurWeather) {
    case 0: s += "Clear"; break;
    case 1: s += "Rain"; break;
    case 2: s += "Snow"; break;
    default: break;
  }
  switch (GroundCondition) {
    case 0: s += "(Dry)\r"; break;
    case 1: s += "(Muddy)\r"; break;
    case 2: s += "(Frozen)\r"; break;
    default: break;
  }
  s += "Forecast: Clear (Dry)\r";
  s += "Turn: " + std::to_string(TurnNumber) + " of " + std::to_string(ScenarioTurns);
  return s;
}

bool BoardTransport(int transport, int passenger) {
  // The rail boarding's rule holds whoever calls: a free train of the unit's side beside
  // it, for a unit with its whole move left.
  if (!IsUnit(transport) || !IsUnit(passenger) || !RailBoardingAllowed(transport, passenger)) return false;
  RemoveUnitFromHex(passenger);
  U(passenger, UnitField::MapPresence) = -2;
  U(passenger, UnitField::CarriedBy) = static_cast<int16_t>(transport);
  U(transport, UnitField::Passenger) = static_cast<int16_t>(passenger);
  return true;
}

int DeriveClickAction(int col, int row, int& g, int& a) {
  g = a = 0;
  if (SpotMap(1, col, row) == 1) {
    g = FirstSeen(0, col, row);
    a = FirstSeen(1, col, row);
  }
  const int u = CurUnit;
  int code = kClickNone;
  if (!IsUnit(u)) {
    if (Own(g) && !Own(a)) code = kClickPickGround;
    else if (Own(a) && !Own(g)) code = kClickPickAir;
    else if (Own(a) && Own(g)) code = AirLayerOn != 0 ? kClickPickAir : kClickPickGround;
    return code;
  }

  const bool ammo = U(u, UnitField::Ammo) > 0;
  int att[4] = {0, 0, 0, 0};
  if (ammo)
    for (int k = 0; k < 4; ++k) att[k] = UnitData(u, static_cast<int>(UnitField::SoftAttack) + k);
  if (U(u, UnitField::Mission) == 5) att[0] = att[1] = 0;
  const int dist = HexDistance(U(u, UnitField::Col), U(u, UnitField::Row), col, row);
  const int c = MoveCostMap(col, row);
  const int mm = U(u, UnitField::MoveMode);
  const int cls = U(u, UnitField::Class);
  const bool airStack = U(u, UnitField::StackLayer) == 1;
  int mr = U(u, UnitField::MoveRate);
  const int str = U(u, UnitField::Strength);
  if (mm == kMoveModeNaval && str < 10 && str < U(u, UnitField::MaxStrength)) mr = std::max(1, mr + str - 10);
  if (airStack && NavalAirRules == 1) mr = U(u, UnitField::Fuel);
  const int rG = SurfaceClickReach(u, g, Reach(u, g));
  int rA = Reach(u, a);
  if (U(u, UnitField::BombLoad) > 0 && cls == kClassTacticalBomber) rA = -1;
  if (IsUnit(g) && ClassOf(g) == kClassSubmarine && HexLayers(col, row, 0) == kTerrainPort && att[3] == 0) att[3] = 1;
  const bool notMoved = U(u, UnitField::Moved) == 0, moved = U(u, UnitField::Moved) == 1;
  const bool notFired = U(u, UnitField::Fired) == 0, fired = U(u, UnitField::Fired) > 0;
  const int moveCode = mm == kMoveModeAir ? kClickMoveAir : kClickMoveSurface;
  auto pickByLayer = [] { return AirLayerOn == -1 ? kClickPickAir : kClickPickGround; };
  auto targetType = [](int x) { return std::clamp<int>(UnitData(x, UnitField::TargetType), 0, 3); };

  if (g == 0 && a == 0) {
    if (c <= mr && notMoved) code = moveCode;
  }
  if (Own(g) && Own(a)) {
    if (c <= mr && notMoved) code = moveCode;
    if (moved) {
      if (g == u) AirLayerOn = -1;
      code = pickByLayer();
    }
    if (c > mr) code = pickByLayer();
  }
  if (g > 0 && a == 0 && Own(g)) {
    if (c <= mr) {
      if ((c == 0 || c == -1 || c == -2) && U(g, UnitField::Moved) == 0) code = kClickPickGround;
      if (c > 0) code = airStack ? kClickMoveAir : kClickMoveSurface;
    } else {
      code = kClickPickGround;
    }
    if (moved) code = kClickPickGround;
  }
  if (g > 0 && a == 0 && !Own(g)) {
    const int un = U(u, UnitField::Nation), gn = U(g, UnitField::Nation);
    if (un >= 1 && gn >= 1 && un <= NationCount && gn <= NationCount && IsAllied(un, gn) && c > 0)
      code = airStack ? kClickMoveAir : kClickMoveSurface;
    if (notFired && dist <= rG) code = kClickAttackGround;
    if (mm == kMoveModeAir && notMoved) code = kClickMoveAir;
  }
  if (g == 0 && a > 0 && Own(a)) {
    // The bomber need not be the top aircraft of its hex: standing on it is enough.
    const bool onHex = U(u, UnitField::Col) == col && U(u, UnitField::Row) == row;
    if (cls == kClassLevelBomber && ammo && notFired && onHex) {
      const int owner = HexOwnerNation(col, row);
      if (owner != 0 && NationsAtWar(owner, U(u, UnitField::Nation))) code = kClickStrategicBombing;
      const int t = HexLayers(col, row, 0);
      if (t == kTerrainRiver || t == kTerrainLake || t == kTerrainCanal) {
        for (int d = 1; d <= 6; ++d)
          if (HexLayers(col, row, d) == 1) code = kClickStrategicBombing;
      }
    }
    if (code != kClickStrategicBombing) {
      if (notMoved && c >= 1 && c <= mr) code = moveCode;
      if (moved) code = kClickPickAir;
      if (c < 1 || c > mr) code = kClickPickAir;
    }
  }
  if (g == 0 && a > 0 && !Own(a)) {
    if (notFired) {
      if (dist <= rA && att[targetType(a)] > 0 &&
          (cls == kClassAntiAircraft || cls == kClassAirDefense || cls == kClassFighter))
        code = kClickAttackAir;
      if (cls == kClassLevelBomber) {
        if (dist <= U(u, UnitField::WeaponRange) && NationsAtWar(U(u, UnitField::Nation), HexOwnerNation(col, row)))
          code = kClickStrategicBombing;
        if (code == kClickNone && dist <= mr) code = kClickMoveAir;
      }
      if (U(u, UnitField::BombLoad) == 0 && cls == kClassTacticalBomber && dist == 1) code = kClickAttackAir;
      if (cls == kClassFighter && dist == 1) code = kClickAttackAir;
      if (notMoved) {
        if (code == kClickNone && mm != kMoveModeAir) code = kClickMoveSurface;
        if (code == kClickNone && cls == kClassAirTransport) code = kClickMoveSurface;
      }
    }
    if (fired && notMoved && !airStack) code = kClickMoveSurface;
  }
  if (g > 0 && a > 0 && Own(g) && Own(a)) {
    if (notMoved && c <= mr) code = moveCode;
    if (c > mr) code = pickByLayer();
  }
  if (g > 0 && a > 0 && Own(a) && !Own(g)) {
    if (notFired && att[targetType(g)] > 0 && dist <= rG && cls != kClassAirDefense) code = kClickAttackGround;
    if (dist > rG && AirLayerOn == -1 && code == kClickNone) {
      if (c > OverlayKind || c <= -1) {
        if (a != u) code = kClickPickAir;
      } else if (notMoved) {
        code = kClickMoveAir;
      }
    }
  }
  if (g > 0 && a > 0 && Own(g) && !Own(a)) {
    if (notFired && att[targetType(a)] > 0 && dist <= Reach(u, a)) code = kClickAttackAir;
    if ((moved || dist > mr) && code == kClickNone && AirLayerOn == 0) code = kClickPickGround;
    if (notMoved && code == kClickNone && c >= 0 && c <= mr) code = airStack ? kClickMoveAir : kClickMoveSurface;
  }
  if (g > 0 && a > 0 && !Own(g) && !Own(a)) {
    if (notFired) {
      if (AirLayerOn == 0 && dist <= rG) code = kClickAttackGround;
      if (AirLayerOn == -1 && dist <= rA) code = kClickAttackAir;
    }
    if (NavalAirRules == 1 && c >= 1 && code == kClickNone && c <= mr) code = kClickMoveAir;
  }
  // While an unloading waits, a click on the transport's own hex is the unloading click:
  // it lands the passenger where the hex is marked, and otherwise says why not, rather
  // than picking the transport up again in silence.
  if (DisembarkPending == -1 && U(u, UnitField::Col) == col && U(u, UnitField::Row) == row)
    code = airStack ? kClickMoveAir : kClickMoveSurface;
  if ((code == kClickAttackGround || code == kClickAttackAir) && U(u, UnitField::Ammo) == 0) code = kClickNone;
  // Every rule above reads the cost map as it finds it. A click moves the unit only by a
  // map built for that move: the landing hexes of its passenger while an unloading
  // waits, else the move range of this unit, unmoved, where it stands now. Otherwise
  // the click picks an own unit of the hex, or does nothing.
  if (code == kClickMoveSurface || code == kClickMoveAir) {
    const bool mapBuilt = DisembarkPending == -1
                              ? ClickMapHolds(ClickMap::Landing, u)
                              : notMoved && ClickMapHolds(ClickMap::MoveRange, u);
    if (!mapBuilt && Own(g) && Own(a)) {
      code = pickByLayer();
    } else if (!mapBuilt) {
      code = Own(g) ? kClickPickGround : (Own(a) ? kClickPickAir : kClickNone);
    }
  }
  return code;
}

void PrepareClickMap() {
  const int u = CurUnit;
  // An unloading waits only for its own transport, selected, with the landing marks
  // built for it still on the map.
  if (DisembarkPending == -1 &&
      !(WaitingCommandHolds(WaitingKind::Disembark) && CurrentWaitingCommand().unit == u))
    EndWaitingCommand(WaitingEnd::UnitChange);
  if (DisembarkPending == -1 || !IsUnit(u) || U(u, UnitField::Moved) != 0) return;
  if (ClickMapHolds(ClickMap::MoveRange, u)) return;
  // The map holds something else than this unit's range (another unit's, a supply zone,
  // a route of the computer): the range is built again as the selection builds it,
  // leaving the layer the person looks at as it was.
  const int16_t layer = AirLayerOn;
  RebuildMoveRange();
  AirLayerOn = layer;
}

void RunClickAction(int code, int col, int row, int g, int a) {
  switch (code) {
    case kClickNone: {
      int picked = 0;
      if (AirLayerOn == -1 && IsUnit(a) && NationOfSide(U(a, UnitField::Nation)))
        picked = a;
      else if (AirLayerOn == 0 && IsUnit(g) && NationOfSide(U(g, UnitField::Nation)))
        picked = g;
      if (picked > 0) {
        // Another unit picked: a command that waited for the current one ends first.
        if (picked != CurUnit) EndWaitingCommand(WaitingEnd::UnitChange);
        ChooseActingNation(U(picked, UnitField::Nation));
        CurUnit = static_cast<int16_t>(picked);
      }
      if (SpotMap(1, col, row) == 1) Show_Stack(col, row);
      break;
    }
    case kClickPickGround:
      EndWaitingCommand(WaitingEnd::UnitChange);
      AirLayerOn = 0;
      Picking_Unit_Up();
      break;
    case kClickPickAir:
      EndWaitingCommand(WaitingEnd::UnitChange);
      AirLayerOn = -1;
      Picking_Unit_Up();
      break;
    case kClickMoveSurface:
      AirLayerOn = 0;
      Putting_Unit_Down();
      break;
    case kClickMoveAir:
      AirLayerOn = -1;
      Putting_Unit_Down();
      break;
    case kClickAttackGround:
    case kClickAttackAir: {
      const int target = code == kClickAttackGround ? g : a;
      int attacker = CurUnit, defender = target, kind = 0;
      DoAttack(attacker, defender, kind);
      if (IsUnit(CurUnit) && U(CurUnit, UnitField::Strength) > 0) PickUpStuff();
      ShowAttackOutcome(target);
      break;
    }
    case kClickStrategicBombing:
      if (IsUnit(CurUnit) && U(CurUnit, UnitField::Mission) != 5) {
        int16_t mode = 0, unit = 0, estimate = 0;
        StrategicBombing(mode, unit, estimate);
      }
      break;
    default: break;
  }
}

void Form1::Picture1_MouseDown(int Button, int, float X, float Y) {
  // A click acts only in a person's phase: not while the computer moves, nor after the
  // game's end, when the turn order has left a side to move that nobody plays on.
  if (!PersonsPhase()) return;
  EdgeScrolling = 0;
  CloseMessageWindow();
  UnloadUnitActionMenu();
  CloseHangarDeck();
  if (StrategicView().IsLoaded()) StrategicView().Unload();
  StrategicViewOn = 0;

  const int x = static_cast<int>(std::nearbyint(X + ScrollCol * HexColStep));
  const int y = static_cast<int>(std::nearbyint(Y + ScrollRow * HexRowStep));
  int col = 0, row = 0;
  PixelToHex(x, y, col, row);
  const bool left = Button == platform::ui::vbLeftButton;
  const int u = CurUnit;

  if (HexChoosingMode == -1) {
    // A hex is chosen only on marks built for the choice of the side to move; a click on
    // a map built for anything else chooses nothing.
    const int o = ObjectiveAtHex(col, row);
    if (WaitingCommandHolds(WaitingKind::HexChoice) && MoveCostMap(col, row) == 1 && o > 0 &&
        Objectives(o, ObjectiveField::OwnerNation) == PeaceNation1) {
      Objectives(o, ObjectiveField::OwnerNation) = CurNation;
      HexOwner(col, row, 0) = static_cast<uint8_t>(CurNation);
      if (--HexesToChoose <= 0) FinishWaitingCommand(WaitingKind::HexChoice);
      if (HexesToChoose > 0) {
        Label7.SetCaption("Choose " + std::to_string(HexesToChoose) + " more hexes.");
        Label7.Refresh();
      }
      RedrawBuffers();
    }
    return;
  }
  if (TargetHexMode == -1) {
    // The destination is for the unit the Go To was given for, still selected; a click
    // for another unit, side or turn gives it its orders back and sets nothing.
    if (!WaitingCommandHolds(WaitingKind::TargetHex) || CurrentWaitingCommand().unit != u) {
      EndWaitingCommand(WaitingEnd::UnitChange);
      return;
    }
    FinishWaitingCommand(WaitingKind::TargetHex);
    if (IsUnit(u) && U(u, UnitField::Side) == CurSide) {
      if (left) {
        U(u, UnitField::Orders) = kOrdersGoTo;
        int dc = col, dr = row;
        if (ScenarioType == 2) {
          dc += SectorCol * SectorWidth;
          dr += SectorRow * SectorHeight;
        }
        U(u, UnitField::DestCol) = static_cast<int16_t>(dc);
        U(u, UnitField::DestRow) = static_cast<int16_t>(dr);
      } else {
        U(u, UnitField::Orders) = kOrdersNone;
      }
    }
    return;
  }
  if (DepotPlacementMode == 1) {
    // A depot is placed only for the side that asked for it, in its turn.
    if (!WaitingCommandHolds(WaitingKind::Depot)) {
      EndWaitingCommand(WaitingEnd::UnitChange);
      return;
    }
    const int t = HexLayers(col, row, 0);
    if (SupplyRule == 2 || SupplyRule == 3) {
      if (t == kTerrainCity || t == kTerrainPort) HexOwner(col, row, 1) = 2;
    } else if (SupplyRule == 4) {
      // The depot is placed on a hex its marks hold (the nation's own territory), which
      // were made by the same test of the hex as this click's.
      if (MoveCostMap.InBounds(col, row) && MoveCostMap(col, row) == 1 && DepotMayStandOn(col, row))
        CreateNewUnit(GenericEqp1, 0, col, row);
    }
    RedrawBuffers();
    BlitPic1();
    FinishWaitingCommand(WaitingKind::Depot);
    return;
  }
  if (DepotPlacementMode == 2 && left) {
    // The link is built by the unit it was asked for, still selected.
    const bool forUnit =
        WaitingCommandHolds(WaitingKind::RailLink) && CurrentWaitingCommand().unit == u;
    EndWaitingCommand(WaitingEnd::UnitChange);
    if (forUnit && IsUnit(u) && U(u, UnitField::Strength) >= 1 &&
        U(u, UnitField::Side) == CurSide) {
      const int uc = U(u, UnitField::Col), ur = U(u, UnitField::Row);
      const int d = HexDirection(uc, ur, col, row);
      HexOwner(uc, ur, 0) = static_cast<uint8_t>(U(u, UnitField::Nation));
      if (d >= 1 && d <= 6 && HexLayers(uc, ur, d) == 0) {
        HexLayers(uc, ur, d) = 2;
        // The link joins both hexes: the neighbour gets the opposite side as well, so
        // that movement finds the railway in either direction.
        int nc = uc, nr = ur;
        HexStep(nc, nr, d);
        if (OnMap(nc, nr) && HexLayers(nc, nr, OppositeDirection(d)) == 0) HexLayers(nc, nr, OppositeDirection(d)) = 2;
        U(u, UnitField::Moved) = 1;
        U(u, UnitField::Fired) = 1;
      }
      CurUnit = 0;
      SetMapViewMode(0);
      RedrawBuffers();
    }
    return;
  }
  if (PendingUnitAction == -1) {
    // The rail command ends with this click whatever follows. Only the rail map built for
    // the unit it was given for, still selected, unmoved where it stands, takes the click.
    const bool forUnit =
        WaitingCommandHolds(WaitingKind::RailMove) && CurrentWaitingCommand().unit == u;
    EndWaitingCommand(WaitingEnd::UnitChange);
    if (RailMovementRule == 0) {
      if (forUnit && left && IsUnit(u) && U(u, UnitField::Moved) == 0 &&
          ClickMapHolds(ClickMap::RailRange, u) && MoveCostMap(col, row) >= 1 &&
          MoveCostMap(col, row) <= OverlayKind) {
        UndoState = static_cast<int16_t>(u);
        SelectedCol = U(u, UnitField::Col);
        SelectedRow = U(u, UnitField::Row);
        UndoFired = U(u, UnitField::Fired);
        UndoEntrench = U(u, UnitField::Entrenchment);
        UndoMovesUsed = U(u, UnitField::MovesUsed);
        UndoFuel = U(u, UnitField::Fuel);
        UndoSnapshotUnit = static_cast<int16_t>(u);
        if (CurNation >= 0 && CurNation <= RailPointsUsed.UBound(1)) UndoRailPoints = RailPointsUsed(CurNation);
        ActionHexCol = static_cast<int16_t>(col);
        ActionHexRow = static_cast<int16_t>(row);
        PlaySoundEffect("\\sounds\\1218.wav");
        PendingUnitAction = -1;
        MoveUnitTo(u, col, row);
        PendingUnitAction = 0;
        RedrawBuffers();
        if (CurNation >= 0 && CurNation <= RailPointsUsed.UBound(1)) ++RailPointsUsed(CurNation);
        // The unit has its own fields back and the rail point is spent: that is the
        // state the undo compares with.
        SealLastMove();
        ButtonStatus();
        return;
      }
    } else if (RailMovementRule == 1 && forUnit && MoveCostMap(col, row) == 1) {
      // The unit boards an empty train of its side on a hex its marks hold, beside it.
      const int found = FreeTrainOnHex(u, col, row);
      if (found > 0 && BoardTransport(found, u)) {
        CurUnit = static_cast<int16_t>(found);
        RedrawBuffers();
      }
    }
  }
  if (EmbarkPending == -1) {
    if (Button == platform::ui::vbRightButton) {
      SetMapViewMode(0);
      RedrawBuffers();
      ButtonStatus();
      EndWaitingCommand(WaitingEnd::UnitChange);
      return;
    }
    // Only the unit the boarding was given for boards, on a hex the marks built for it
    // hold, unmoved since they were built; the command ends with the click.
    const int p = CurrentWaitingCommand().unit;
    const bool forUnit =
        WaitingCommandHolds(WaitingKind::Embark) && IsUnit(p) && MoveCostMap(col, row) == 1;
    EndWaitingCommand(WaitingEnd::UnitChange);
    if (forUnit) {
      if (NavalTransport == 0) {
        if (UnitHexDistance(p, col, row) <= 1) AirTransportUnit(p, col, row);
      } else if (const int k = StandingTransportOnHex(p, col, row); k > 0) {
        if (U(k, UnitField::Class) == kClassNavalTransport) {
          // The naval boarding takes its passenger from the current unit.
          CurUnit = static_cast<int16_t>(p);
          AirTransportUnit(k, U(k, UnitField::Col), U(k, UnitField::Row));
        } else {
          MountAirTransport(p, k);
        }
      }
    }
    return;
  }
  if (UnitListMode == -1) {
    // The deployment list is open for the side to move, on the marks its rule built.
    // Another map written over them (a unit picked meanwhile) is replaced by the marks
    // built again, and that click places nothing.
    if (!DeploymentWaitsForSide()) return;
    if (Button == platform::ui::vbRightButton) {
      // A right click drops the selection here as everywhere: the chosen unit stays in
      // the list, nothing is placed or taken back, and the marks stay for the next choice.
      EndWaitingCommand(WaitingEnd::UnitChange);
      CurUnit = 0;
      UndoState = 0;
      ButtonStatus();
      DeploymentClickDone();
      return;
    }
    if (!DeploymentMarksHold()) {
      MarkDeploymentHexes(CurSide);
      NoteDeploymentMarks();
      OverlayKind = 1;
      SetMapViewMode(-1);
      RedrawBuffers();
      UndoState = CurUnit;
      DeploymentClickDone();
      return;
    }
    if (MoveCostMap(col, row) > 0) {
      if (IsUnit(u)) {
        // Only a unit that waits to be deployed is placed, never one standing on the
        // map, and only where its stack is empty and its terrain takes it.
        const int layer = U(u, UnitField::StackLayer);
        if (WaitsForDeployment(u) && FirstUnitInStack(layer, col, row) == 0 &&
            UnitMayBePlacedOn(u, col, row)) {
          // The placed unit is no longer the selection: a command that waited ends.
          EndWaitingCommand(WaitingEnd::UnitChange);
          PutUnitInHex(col, row, u);
          U(u, UnitField::EntryTurn) = 0;
          CurUnit = 0;
        }
      } else {
        const int g0 = FirstUnitInStack(0, col, row), a0 = FirstUnitInStack(1, col, row);
        if (g0 > 0 && a0 == 0) AirLayerOn = 0;
        if (a0 > 0 && g0 == 0) AirLayerOn = -1;
        const int top = AirLayerOn == -1 ? a0 : g0;
        // A placed core unit of the side is taken back; the other side's never.
        if (IsUnit(top) && U(top, UnitField::Core) == 1 && U(top, UnitField::Side) == CurSide) {
          EndWaitingCommand(WaitingEnd::UnitChange);
          CurUnit = static_cast<int16_t>(top);
          SendUnitToWaitForDeployment(top);
          DeploymentUnitPickedUp(top);
        }
      }
      DrawTargetDC = OverlayBufferDC;
      Print_hex(col, row, 1);
      BlitPic1();
    }
    UndoState = CurUnit;
    DeploymentClickDone();
    return;
  }
  if (UnitListMode != 0) return;

  Label11.SetVisible(false);
  Label12.SetVisible(false);

  if (Button == platform::ui::vbRightButton) {
    // The right click drops the selection: a waiting depot, rail link, unloading or
    // purchase ends, and a purchase is refunded to the nation that paid.
    EndWaitingCommand(WaitingEnd::UnitChange);
    Label1.SetCaption(WeatherReadout());
    if (IsUnit(u)) {
      SelectedCol = U(u, UnitField::Col);
      SelectedRow = U(u, UnitField::Row);
    }
    UndoState = static_cast<int16_t>(u);
    CloseLastPartialMove(0);
    CurUnit = 0;
    SetMapViewMode(0);
    RedrawBuffers();
    ButtonStatus();
    return;
  }
  if (!left) return;
  if (NewUnitPending == 0) {
    // The side's click acts for its own unit only: a unit of another side left selected
    // (one chosen before the side changed) is no selection. Nor is a unit not in play
    // (one aboard a transport, or one waiting for its deployment): the click neither
    // moves it nor attacks with it, and picks what stands on the hex instead.
    if (IsUnit(CurUnit) && (U(CurUnit, UnitField::Side) != CurSide || !UnitInPlay(CurUnit))) CurUnit = 0;
    ActionHexCol = static_cast<int16_t>(col);
    ActionHexRow = static_cast<int16_t>(row);
    PrepareClickMap();
    int g = 0, a = 0;
    const int code = DeriveClickAction(col, row, g, a);
    RunClickAction(code, col, row, g, a);
    ButtonStatus();
  } else if (NewUnitPending == -1) {
    // A bought unit is placed only for the side and nation that bought it, in their
    // turn; any other click gives the purchase back to its buyer and places nothing.
    if (!WaitingCommandHolds(WaitingKind::Purchase)) {
      EndWaitingCommand(WaitingEnd::UnitChange);
      SetMapViewMode(0);
      RedrawBuffers();
      ButtonStatus();
      return;
    }
    // The marks are taken afresh for this click: since they were shown another unit's
    // selection may have written its range over them, and stacks, owners and objectives
    // may have changed. A hex they refuse shows them again.
    MarkNewUnitPlacementHexes();
    if (MoveCostMap(col, row) != 1 || !PlaceBoughtUnit(col, row)) {
      NewUnitPlacementHexes();
    } else {
      if (PrestigeProduction == 2) PurchasedUnit = 0;
      DrawTargetDC = MapBufferDC;
      Print_hex(col, row, 0);
      FinishWaitingCommand(WaitingKind::Purchase);
      SetMapViewMode(0);
      RedrawBuffers();
    }
  }
}

}  // namespace game
