// The unit-position check: six passes over the unit table and the per-hex stacks.
// It mends the table where the fault is plain, counts every location error and, when
// it counted one, rebuilds both stacks from the units' own fields (ReDeploy). A unit
// whose only fault is its place in the stacks is never destroyed for it: the rebuild
// puts it back where its fields say. Every walk of a chain is bounded and a chain that
// loops is cut, so a check always ends.

#include "game/screens/unit_position_check.h"

#include <string>
#include <utility>
#include <vector>

#include "game/combat/losses.h"
#include "game/opponent/opponent.h"
#include "game/screens/screens.h"
#include "game/view/main_window.h"
#include "game/world/engine.h"
#include "game/world/error_log.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/platform_services.h"
#include "game/world/rule_tables.h"
#include "game/world/stack_check.h"
#include "game/world/terrain_codes.h"
#include "game/world/transport_pool.h"
#include "game/world/transports.h"
#include "game/world/unit_records.h"
#include "game/world/unit_state.h"
#include "platform/basic/format.h"

namespace game {

namespace {

using platform::basic::CStr;

int16_t& U(int u, UnitField f) { return UnitData(u, f); }
int ClassOf(int u) { return U(u, UnitField::Class); }
bool Alive(int u) { return U(u, UnitField::Strength) > 0; }
// Entered and not waiting for its player's deployment (entry turn -1).
bool Entered(int u) {
  const int entry = U(u, UnitField::EntryTurn);
  return entry >= 0 && entry <= TurnNumber;
}

std::vector<std::string>& Reports() {
  static std::vector<std::string> reports;
  return reports;
}
int& Depth() {
  static int depth = 0;
  return depth;
}

// Every finding of this run, counted, the first few kept: a game that the computer
// plays unwatched mends silently, and these tell afterwards that it had to.
int& FindingsCount() {
  static int count = 0;
  return count;
}
std::vector<std::string>& FirstFindings() {
  static std::vector<std::string> first;
  return first;
}

// Counts a finding of the run without reporting it.
void Tally(const std::string& text) {
  ++FindingsCount();
  if (FirstFindings().size() < 20) FirstFindings().push_back(text);
}

// Whether the person at the map is the one to see the check's findings: a person plays
// a side, it is that side's turn, and no computer nation is moving. While a computer
// side or nation moves, a finding may name its hidden units and their hexes.
bool PersonAtTheMap() {
  return PersonPlaysASide() && !SideIsComputer(CurSide) && AITurnRunning == 0;
}

void Report(const std::string& text) {
  Reports().push_back(text);
  Tally(text);
  if (PersonAtTheMap()) {
    ShowMessageBox(text);
  } else if (PersonPlaysASide()) {
    LogGameError(text);
  }
}

// The stacks and transports as found, before anything is mended: a stack shared by
// nations not allied, a broken chain, a unit out of its own stack or carried wrongly.
// They are counted with the run's findings, the turn and side they were found in
// leading each text.
void TallyStackFaults() {
  for (const StackFault& f : FindStackFaults())
    Tally("turn " + CStr(TurnNumber) + " side " + CStr(CurSide) + ": " + f.text);
}

// Units that hold fuel, ammunition or strength above what their equipment and
// experience allow, counted with the run's findings as the stack faults are.
void TallySuppliesAboveMaxima() {
  for (int u = 1; u <= UnitCount; ++u) {
    const std::string text = SuppliesAboveMaxima(u);
    if (!text.empty()) Tally("turn " + CStr(TurnNumber) + " side " + CStr(CurSide) + ": " + text);
  }
}

// Shows a hex of the finding on the main map, to the person whose findings they are.
void ShowHex(int col, int row) {
  if (PersonAtTheMap() && MainWindowLoaded() && OnMap(col, row)) ShowActionHex(col, row);
}

std::string UnitMessage(int w, const std::string& words) {
  return "Unit # " + CStr(w) + " (" + CStr(U(w, UnitField::Col)) + "," + CStr(U(w, UnitField::Row)) +
         " )\r" + words;
}

basic::Array<int16_t>& StackArray(int layer) { return layer == kLayerSurface ? HexGroundUnit : HexAirUnit; }

// Whether the unit is listed in the stack of a layer at a hex (bounded walk).
bool InStack(int layer, int col, int row, int unit) {
  bool found = false;
  WalkStack(FirstUnitInStack(layer, col, row), [&](int k) {
    found = k == unit;
    return !found;
  });
  return found;
}

// Takes the unit out of the stack of a layer at a hex, whatever its own fields say.
void UnlinkFrom(int layer, int col, int row, int unit) {
  basic::Array<int16_t>& stack = StackArray(layer);
  if (!stack.InBounds(col, row)) return;
  if (stack(col, row) == unit) {
    stack(col, row) = U(unit, UnitField::NextInStack);
  } else {
    int guard = UnitCount + 1;
    for (int k = stack(col, row); IsUnit(k) && guard-- > 0; k = U(k, UnitField::NextInStack))
      if (U(k, UnitField::NextInStack) == unit) {
        U(k, UnitField::NextInStack) = U(unit, UnitField::NextInStack);
        break;
      }
  }
  U(unit, UnitField::NextInStack) = 0;
}

// A naval transport that carries nothing real leaves play as an emptied transport
// does under the standard rule (no loss record: nothing was lost).
void RetireEmptyTransport(int u) {
  U(u, UnitField::Passenger) = 0;
  TransportBackToPool(u);
  RemoveUnitFromHex(u);
  U(u, UnitField::Strength) = 0;
}

// Transports whose field 30 names the unit they carry; for every other unit it is the
// equipment number of its own vehicle, which may equal its unit number.
bool CarriesUnits(int u) {
  const int cls = ClassOf(u);
  return cls == kClassAirTransport || cls == kClassNavalTransport ||
         (cls == kClassGroundTransport && U(u, UnitField::MoveMode) == kMoveModeRail);
}

bool SeaOrPort(int col, int row) {
  const int t = HexLayers(col, row, 0);
  return t == kTerrainSea || t == kTerrainPort;
}

// A naval transport stands on sea, in a port, or on a beach it was loaded at (a land
// hex beside the sea, where embarking puts the ship).
bool ShipCanStand(int col, int row) {
  if (SeaOrPort(col, row)) return true;
  for (int d = 1; d <= 6; ++d) {
    int c = col, r = row;
    HexStep(c, r, d);
    if (OnMap(c, r) && SeaOrPort(c, r)) return true;
  }
  return false;
}

class Check {
 public:
  void Run() {
    TransportLinks();
    NavalTransportsOnLand();
    StackScan();
    UnitRepairs();
    SideControl();
    if (errors_ > 0) ReDeploy();
  }

 private:
  int errors_ = 0;
  std::vector<int> seen_;
  int stamp_ = 0;

  void TransportLinks() {
    const int n = UnitCount;
    for (int u = 1; u <= n; ++u) {
      if (!Alive(u)) continue;
      if (NavalTransport == 0 && ClassOf(u) == kClassNavalTransport) PassengerOfTransport(u);
      if (!Alive(u)) continue;
      if (U(u, UnitField::MapPresence) == kCarried && ClassOf(u) == kClassNavalTransport) {
        const int t = U(u, UnitField::CarriedBy);
        if (IsUnit(t)) {
          if (ClassOf(t) == kClassNavalTransport && U(t, UnitField::Passenger) != u) {
            Report(UnitMessage(u, "Aboard a transport that does not carry it !"));
            ShowHex(U(u, UnitField::Col), U(u, UnitField::Row));
            EliminateUnit(u);
            EliminateUnit(t);
          }
        } else {
          Report(UnitMessage(u, "Aboard no transport !"));
          U(u, UnitField::MapPresence) = kOnMap;
        }
      }
      if (CarriesUnits(u) && U(u, UnitField::Passenger) == u) U(u, UnitField::Passenger) = 0;
      const int nation = U(u, UnitField::Nation);
      if (NationSide.InBounds(nation) && U(u, UnitField::Side) != NationSide(nation))
        U(u, UnitField::Side) = NationSide(nation);
      const int q = U(u, UnitField::CarriedBy);
      if (IsUnit(q) && ClassOf(q) == kClassNavalTransport && U(q, UnitField::Passenger) != u) {
        Report(UnitMessage(u, "Aboard a transport that does not carry it !"));
        ShowHex(U(u, UnitField::Col), U(u, UnitField::Row));
      }
    }
  }

  // A naval transport under the standard rule and the unit it carries.
  void PassengerOfTransport(int u) {
    const int p = U(u, UnitField::Passenger);
    if (!IsUnit(p) || p == u) return;  // carrying itself: cleared below
    const int q = U(p, UnitField::CarriedBy);
    if (q != u) {
      if (IsUnit(q)) {
        Report(UnitMessage(p, "Carried by two transports !"));
        ShowHex(U(p, UnitField::Col), U(p, UnitField::Row));
        if (U(q, UnitField::Passenger) == p && Alive(q)) {
          // Two transports claim the passenger: the one the passenger names keeps it;
          // the other carries nothing.
          RetireEmptyTransport(u);
          return;
        }
      }
      U(p, UnitField::CarriedBy) = static_cast<int16_t>(u);
    }
    if (U(p, UnitField::MapPresence) != kCarried) {
      // The passenger stands on the map: it stays there, and the transport that
      // believed it aboard carries nothing. Only the link was wrong.
      U(p, UnitField::CarriedBy) = 0;
      RetireEmptyTransport(u);
      ++errors_;
    }
  }

  void NavalTransportsOnLand() {
    const int n = UnitCount;
    for (int u = 1; u <= n; ++u) {
      if (ClassOf(u) != kClassNavalTransport || !Alive(u)) continue;
      const int col = U(u, UnitField::Col), row = U(u, UnitField::Row);
      if (!OnMap(col, row)) continue;
      if (ShipCanStand(col, row)) continue;
      Report(UnitMessage(u, "Naval transport on land !"));
      ShowHex(col, row);
      if (IsUnit(U(u, UnitField::Passenger))) DisembarkPassenger(u, col, row);
    }
  }

  // Walks one stack of a hex; a link to no unit, or back to a unit already walked,
  // is cut there and counted.
  void WalkHexStack(int layer, int col, int row) {
    basic::Array<int16_t>& stack = StackArray(layer);
    ++stamp_;
    int prev = 0;
    int w = std::as_const(stack)(col, row);
    auto cut = [&] {
      if (prev == 0) stack(col, row) = 0;
      else U(prev, UnitField::NextInStack) = 0;
      ++errors_;
    };
    while (w != 0) {
      if (!IsUnit(w) || seen_[static_cast<size_t>(w)] == stamp_) {
        cut();
        break;
      }
      seen_[static_cast<size_t>(w)] = stamp_;
      const int next = U(w, UnitField::NextInStack);
      if (U(w, UnitField::Col) != col || U(w, UnitField::Row) != row) {
        ++errors_;
        Report(UnitMessage(w, "Is in the wrong hex !"));
        if (layer == kLayerSurface) {
          const int wc = U(w, UnitField::Col), wr = U(w, UnitField::Row);
          if (OnMap(wc, wr) && SpotMap.InBounds(0, wc, wr)) SpotMap(0, wc, wr) = 1;
          ShowHex(wc, wr);
          // Out of this stack; the rebuild puts it where its own fields say.
          if (prev == 0) stack(col, row) = static_cast<int16_t>(next);
          else U(prev, UnitField::NextInStack) = static_cast<int16_t>(next);
          U(w, UnitField::NextInStack) = 0;
          w = next;
          continue;
        }
      }
      if (layer == kLayerSurface && U(w, UnitField::StackLayer) != kLayerSurface) {
        ++errors_;
        Report(UnitMessage(w, " air unit on ground map!"));
      } else if (layer == kLayerAir && U(w, UnitField::StackLayer) != kLayerAir) {
        ++errors_;
        Report(UnitMessage(w, "Surface unit on air map !"));
      }
      prev = w;
      w = next;
    }
  }

  void StackScan() {
    errors_ = 0;
    seen_.assign(static_cast<size_t>(UnitCount) + 1, 0);
    stamp_ = 0;
    if (!HexGroundUnit.IsAllocated() || !HexAirUnit.IsAllocated()) return;
    // An empty hex has nothing to walk: the hexes with a stack are walked, in map order.
    for (const auto& [col, row] : HexesWithStacks()) {
      if (HexGroundUnit.InBounds(col, row)) WalkHexStack(kLayerSurface, col, row);
      if (HexAirUnit.InBounds(col, row)) WalkHexStack(kLayerAir, col, row);
    }
  }

  void UnitRepairs() {
    const int n = UnitCount;
    for (int u = 1; u <= n; ++u) {
      const int mode = U(u, UnitField::MoveMode);
      if (MoveModeUsesFuel.InBounds(mode) && MoveModeUsesFuel(mode) == 0 && U(u, UnitField::Fuel) > 0 &&
          ClassOf(u) != kClassSupply && U(u, UnitField::OrganicTransport) == 0)
        U(u, UnitField::Fuel) = 0;

      if (U(u, UnitField::Strength) == 0) {
        const int layer = U(u, UnitField::StackLayer) == kLayerSurface ? kLayerSurface : kLayerAir;
        const int col = U(u, UnitField::Col), row = U(u, UnitField::Row);
        if (InStack(layer, col, row, u)) UnlinkFrom(layer, col, row, u);
      }

      ClampPosition(u);
      const bool alive = Alive(u), entered = Entered(u);
      const int presence = U(u, UnitField::MapPresence), layer = U(u, UnitField::StackLayer);

      if (alive && presence == kCarried && entered && layer == kLayerAir && U(u, UnitField::CarriedBy) == 0) {
        const int t = U(u, UnitField::AboardCarrier);
        if (IsUnit(t) && (ClassOf(t) == kClassCarrier || ClassOf(t) == kClassNavalTransport))
          U(u, UnitField::CarriedBy) = static_cast<int16_t>(t);
      }

      if (NavalTransport == 1 && layer == kLayerSurface && alive && presence == kCarried && entered)
        CarriedUnderStayRule(u);

      if (Alive(u) && U(u, UnitField::MapPresence) > kCarried && entered) {
        const int col = U(u, UnitField::Col), row = U(u, UnitField::Row);
        if (layer == kLayerSurface && !InStack(kLayerSurface, col, row, u)) {
          // Missing from its stack: counted, and the rebuild puts it back.
          ++errors_;
        } else if (layer == kLayerAir && !InStack(kLayerAir, col, row, u)) {
          ++errors_;
          Report(UnitMessage(u, "possible error !"));
        }
      }
    }
  }

  void ClampPosition(int u) {
    auto clamp = [&](UnitField f, int high) {
      if (U(u, f) < 0) {
        U(u, f) = 0;
        ++errors_;
      } else if (U(u, f) > high) {
        U(u, f) = static_cast<int16_t>(high);
        ++errors_;
      }
    };
    clamp(UnitField::Col, MapMaxCol);
    clamp(UnitField::Row, MapMaxRow);
  }

  // A carried surface unit while transports stay on the map.
  void CarriedUnderStayRule(int u) {
    const int t = U(u, UnitField::CarriedBy);
    if (!IsUnit(t) || (ClassOf(t) != kClassAirTransport && ClassOf(t) != kClassNavalTransport)) {
      Report("Error");
      U(u, UnitField::MapPresence) = kOnMap;
    } else if (t == u && ClassOf(u) != kClassAirTransport) {
      Report("Error");
      EliminateUnit(u);
      ++errors_;
    } else if (U(t, UnitField::Passenger) != u) {
      const bool listed = InStack(kLayerSurface, U(u, UnitField::Col), U(u, UnitField::Row), u);
      Report("error");
      if (!listed) {
        EliminateUnit(u);
        ++errors_;
      }
    }
  }

  void SideControl() {
    for (int n = 1; n <= NationCount; ++n) {
      if (!NationAI.InBounds(n) || NationAI(n) != 0) continue;
      const int side = NationSide.InBounds(n) ? NationSide(n) : 0;
      if (SideIsAI.InBounds(side) && SideIsAI(side) > 0) SideIsAI(side) = 0;
    }
  }
};

}  // namespace

const std::vector<std::string>& UnitCheckReports() { return Reports(); }
int UnitCheckFindingsInRun() { return FindingsCount(); }
const std::vector<std::string>& FirstUnitCheckFindingsInRun() { return FirstFindings(); }

void ValidateUnits() {
  if (Depth() == 0) Reports().clear();
  if (!UnitData.IsAllocated()) return;
  if (Depth() == 0) {
    TallyStackFaults();
    TallySuppliesAboveMaxima();
  }
  if (ScenarioType == 2) return;
  ++Depth();
  try {
    Check().Run();
  } catch (...) {
    --Depth();
    throw;
  }
  --Depth();
}

void ReDeploy() {
  if (MapMaxCol < 0 || MapMaxRow < 0) return;
  HexGroundUnit.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  HexAirUnit.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  auto placed = [](int u) {
    return Alive(u) && U(u, UnitField::MapPresence) > kCarried && Entered(u) &&
           OnMap(U(u, UnitField::Col), U(u, UnitField::Row));
  };
  const int n = UnitCount;
  for (int u = 1; u <= n; ++u)
    if (U(u, UnitField::MaxStrength) < 2 && placed(u)) PutUnitInHex(U(u, UnitField::Col), U(u, UnitField::Row), u);
  for (int u = 1; u <= n; ++u) {
    if (U(u, UnitField::MaxStrength) < 2 || !placed(u)) continue;
    if (U(u, UnitField::MoveMode) != kMoveModeAir && U(u, UnitField::StackLayer) == kLayerAir)
      U(u, UnitField::StackLayer) = kLayerSurface;
    PutUnitInHex(U(u, UnitField::Col), U(u, UnitField::Row), u);
  }
}

}  // namespace game
