// The stack and transport check. Every walk is bounded by the unit count, so a chain
// that loops is reported once and the check always ends.

#include "game/world/stack_check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <utility>

#include "game/world/carriers.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/unit_state.h"

namespace game {

namespace {

int F(int u, UnitField f) { return std::as_const(UnitData)(u, f); }
bool Alive(int u) { return F(u, UnitField::Strength) > 0; }

// A unit that stands on the map and so belongs in exactly one stack.
bool Placed(int u) {
  const int entry = F(u, UnitField::EntryTurn), layer = F(u, UnitField::StackLayer);
  return Alive(u) && F(u, UnitField::MapPresence) >= kOnMap && entry >= 0 && entry <= TurnNumber &&
         (layer == kLayerSurface || layer == kLayerAir) && OnMap(F(u, UnitField::Col), F(u, UnitField::Row));
}

bool RailTransport(int u) {
  return F(u, UnitField::Class) == kClassGroundTransport &&
         F(u, UnitField::MoveMode) == kMoveModeRail;
}

// Transports whose field 30 names the unit they carry.
bool CarriesUnits(int u) {
  const int cls = F(u, UnitField::Class);
  return cls == kClassAirTransport || cls == kClassNavalTransport || RailTransport(u);
}

// The map presence of a unit aboard the transport: a train's rider rides off the map
// as a boarded unit, every other passenger as a carried one.
bool RidesAboard(int p, int t) {
  const int presence = F(p, UnitField::MapPresence);
  return presence == kCarried || (presence == kOffMapAboard && RailTransport(t));
}

std::string Hex(int col, int row) {
  return "(" + std::to_string(col) + "," + std::to_string(row) + ")";
}
const char* LayerName(int layer) { return layer == kLayerSurface ? "surface" : "air"; }

class Checker {
 public:
  std::vector<StackFault> Run() {
    const std::size_t n = static_cast<std::size_t>(UnitCount > 0 ? UnitCount : 0) + 1;
    listedIn_.assign(n, 0);
    walkStamp_.assign(n, 0);
    if (!UnitData.IsAllocated()) return faults_;
    const std::vector<std::pair<int, int>> hexes = HexesWithStacks();
    for (int layer = kLayerSurface; layer <= kLayerAir; ++layer) {
      const basic::Array<int16_t>& heads = layer == kLayerSurface ? HexGroundUnit : HexAirUnit;
      if (!heads.IsAllocated()) continue;
      for (const auto& [col, row] : hexes)
        if (heads.InBounds(col, row) && heads(col, row) != 0) Stack(layer, col, row, heads(col, row));
    }
    for (int u = 1; u <= UnitCount; ++u)
      if (Placed(u) && listedIn_[static_cast<std::size_t>(u)] == 0)
        Add(StackFaultKind::NotInItsOwnStack, u, 0,
            "unit " + std::to_string(u) + " stands at " + Hex(F(u, UnitField::Col), F(u, UnitField::Row)) +
                " but is in no stack");
    Hangars();
    for (int u = 1; u <= UnitCount; ++u) Carried(u);
    return faults_;
  }

 private:
  std::vector<StackFault> faults_;
  std::vector<int> listedIn_;   // the walk that listed the unit first, 0 none
  std::vector<int> walkStamp_;  // the walk that passed the unit last
  int walk_ = 0;

  void Add(StackFaultKind kind, int unit, int other, std::string text) {
    faults_.push_back(StackFault{kind, unit, other, std::move(text)});
  }

  // Marks u as passed by the current walk; false when this walk passed it already.
  bool Pass(int u) {
    int& stamp = walkStamp_[static_cast<std::size_t>(u)];
    if (stamp == walk_) return false;
    stamp = walk_;
    return true;
  }

  void Stack(int layer, int col, int row, int head) {
    ++walk_;
    const std::string where = std::string("the ") + LayerName(layer) + " stack at " + Hex(col, row);
    std::vector<int> members;
    int prev = 0;
    for (int u = head; u != 0; prev = u, u = F(u, UnitField::NextInStack)) {
      if (!IsUnit(u)) {
        Add(StackFaultKind::ChainLoops, prev, 0, where + " links to " + std::to_string(u) + ", which is no unit");
        return;
      }
      if (!Pass(u)) {
        Add(StackFaultKind::ChainLoops, u, prev, where + " comes back to unit " + std::to_string(u));
        return;
      }
      int& listed = listedIn_[static_cast<std::size_t>(u)];
      if (listed != 0)
        Add(StackFaultKind::InTwoChains, u, 0, "unit " + std::to_string(u) + " is also listed in " + where);
      else
        listed = walk_;
      if (F(u, UnitField::Col) != col || F(u, UnitField::Row) != row || F(u, UnitField::StackLayer) != layer ||
          !Placed(u))
        Add(StackFaultKind::NotInItsOwnStack, u, 0,
            "unit " + std::to_string(u) + " (at " + Hex(F(u, UnitField::Col), F(u, UnitField::Row)) + ", layer " +
                std::to_string(F(u, UnitField::StackLayer)) + ", strength " +
                std::to_string(F(u, UnitField::Strength)) + ", presence " +
                std::to_string(F(u, UnitField::MapPresence)) + ") is listed in " + where);
      for (int v : members)
        if (!NationsAllied(F(u, UnitField::Nation), F(v, UnitField::Nation))) {
          Add(StackFaultKind::StrangersInStack, u, v,
              "units " + std::to_string(v) + " (nation " + std::to_string(F(v, UnitField::Nation)) + ") and " +
                  std::to_string(u) + " (nation " + std::to_string(F(u, UnitField::Nation)) +
                  "), of nations not allied, share " + where);
          break;
        }
      members.push_back(u);
    }
  }

  // Every carrier's hangar chain ends, and names aircraft aboard that carrier only.
  void Hangars() {
    if (!HangarTable.IsAllocated() || !HangarTable.InBounds(HangarField::SlotCount, 0)) return;
    const int slots = HangarTable(HangarField::SlotCount, 0);
    std::vector<int> aboard(listedIn_.size(), 0);
    for (int s = 1; s <= slots && HangarTable.InBounds(HangarField::Carrier, s); ++s) {
      const int carrier = HangarTable(HangarField::Carrier, s);
      if (!IsUnit(carrier)) continue;
      ++walk_;
      const std::string where = "the hangar of carrier " + std::to_string(carrier);
      for (int a = HangarTable(HangarField::FirstAircraft, s); a != 0; a = F(a, UnitField::NextInHangar)) {
        if (!IsUnit(a)) {
          Add(StackFaultKind::ChainLoops, carrier, 0, where + " links to " + std::to_string(a) + ", which is no unit");
          break;
        }
        if (!Pass(a)) {
          Add(StackFaultKind::ChainLoops, a, carrier, where + " comes back to unit " + std::to_string(a));
          break;
        }
        int& first = aboard[static_cast<std::size_t>(a)];
        if (first != 0) {
          Add(StackFaultKind::InTwoChains, a, carrier,
              "aircraft " + std::to_string(a) + " is aboard carriers " + std::to_string(first) + " and " +
                  std::to_string(carrier));
          continue;
        }
        first = carrier;
        if (Alive(a) && (F(a, UnitField::AboardCarrier) != carrier || F(a, UnitField::MapPresence) != kCarried))
          Add(StackFaultKind::CarriedWrongly, a, carrier,
              "aircraft " + std::to_string(a) + " is in " + where + " but names " +
                  std::to_string(F(a, UnitField::AboardCarrier)) + " with presence " +
                  std::to_string(F(a, UnitField::MapPresence)));
      }
    }
    hangarOf_ = std::move(aboard);
  }
  std::vector<int> hangarOf_;

  void Carried(int u) {
    if (!Alive(u) || F(u, UnitField::EntryTurn) > TurnNumber) return;
    const std::string who = "unit " + std::to_string(u);
    if (CarriesUnits(u)) {
      const int p = F(u, UnitField::Passenger);
      if (p == u) {
        Add(StackFaultKind::CarriedWrongly, u, u, who + " carries itself");
      } else if (IsUnit(p) && Alive(p) && (!RidesAboard(p, u) || F(p, UnitField::CarriedBy) != u)) {
        Add(StackFaultKind::CarriedWrongly, p, u,
            "transport " + std::to_string(u) + " names unit " + std::to_string(p) + " as its passenger, which has presence " +
                std::to_string(F(p, UnitField::MapPresence)) + " and names " +
                std::to_string(F(p, UnitField::CarriedBy)) + " as its transport");
      }
    }
    // A unit off the map as a boarded one is aboard where a train names it back. In a
    // world any other such unit waits outside the loaded window, and the field that
    // would name its transport may hold the value its equipment gave it. Outside a
    // world an arrived unit is off the map so only aboard its train: one whose train
    // does not name it is at fault (a unit awaiting its arrival is not aboard).
    const int t = F(u, UnitField::CarriedBy);
    const bool boarded = F(u, UnitField::MapPresence) == kOffMapAboard && ScenarioType != 2 &&
                         F(u, UnitField::EntryTurn) == 0 && IsUnit(t) && RailTransport(t);
    if (F(u, UnitField::MapPresence) != kCarried && !RidesTrain(u) && !boarded) return;
    if (t == u) {
      Add(StackFaultKind::CarriedWrongly, u, u, who + " is carried by itself");
      return;
    }
    if (!IsUnit(t) || !Alive(t)) {
      // A carried unit without a living transport. Aircraft aboard a carrier are found
      // through the hangars.
      if (!hangarOf_.empty() && hangarOf_[static_cast<std::size_t>(u)] != 0) return;
      Add(StackFaultKind::CarriedWrongly, u, t, who + " is carried by " + std::to_string(t) + ", which is no unit in play");
      return;
    }
    bool carried = false;
    if (F(t, UnitField::Class) == kClassCarrier)
      carried = !hangarOf_.empty() && hangarOf_[static_cast<std::size_t>(u)] == t;
    if (CarriesUnits(t))
      carried = carried || (F(t, UnitField::Passenger) == u && RidesAboard(u, t));
    if (!carried)
      Add(StackFaultKind::CarriedWrongly, u, t,
          who + " is carried by unit " + std::to_string(t) + " (class " + std::to_string(F(t, UnitField::Class)) +
              "), which does not carry it");
  }
};

}  // namespace

std::vector<StackFault> FindStackFaults() { return Checker().Run(); }

namespace {

// The hexes with a stack, found by scanning both stack tables.
std::vector<std::pair<int, int>> ScanHexesWithStacks() {
  std::vector<std::pair<int, int>> hexes;
  for (const basic::Array<int16_t>* table : {&HexGroundUnit, &HexAirUnit}) {
    const basic::Array<int16_t>& heads = *table;
    if (!heads.IsAllocated()) continue;
    if (heads.Dims() == 2 && heads.LBound(1) == 0 && heads.LBound(2) == 0) {
      // Row by row through the storage (the column runs fastest), which is the order
      // the table lies in memory.
      const int16_t* cells = heads.data();
      const std::size_t w = static_cast<std::size_t>(heads.UBound(1)) + 1;
      const int cols = std::min<int>(MapMaxCol, heads.UBound(1)), rows = std::min<int>(MapMaxRow, heads.UBound(2));
      for (int row = 0; row <= rows; ++row) {
        const int16_t* line = cells + w * static_cast<std::size_t>(row);
        int col = 0;
        // Sixteen cells at a time, then four: most of a large map holds no stack.
        for (; col + 15 <= cols; col += 16) {
          std::uint64_t words[4];
          std::memcpy(words, line + col, sizeof words);
          if ((words[0] | words[1] | words[2] | words[3]) == 0) continue;
          for (int k = col; k < col + 16; ++k)
            if (line[k] != 0) hexes.emplace_back(k, row);
        }
        for (; col + 3 <= cols; col += 4) {
          std::uint64_t four = 0;
          std::memcpy(&four, line + col, sizeof four);
          if (four == 0) continue;
          for (int k = col; k < col + 4; ++k)
            if (line[k] != 0) hexes.emplace_back(k, row);
        }
        for (; col <= cols; ++col)
          if (line[col] != 0) hexes.emplace_back(col, row);
      }
    } else {
      for (int col = 0; col <= MapMaxCol; ++col)
        for (int row = 0; row <= MapMaxRow; ++row)
          if (heads.InBounds(col, row) && heads(col, row) != 0) hexes.emplace_back(col, row);
    }
  }
  std::sort(hexes.begin(), hexes.end());
  hexes.erase(std::unique(hexes.begin(), hexes.end()), hexes.end());
  return hexes;
}

bool StartsAtZero(const basic::Array<int16_t>& heads) {
  return heads.Dims() == 2 && heads.LBound(1) == 0 && heads.LBound(2) == 0;
}

bool HasHead(const basic::Array<int16_t>& heads, int col, int row) {
  return col <= MapMaxCol && row <= MapMaxRow && heads.InBounds(col, row) && heads(col, row) != 0;
}

// The hexes with a stack, kept between calls: the whole-map checks ask for them several
// times at each turn's end, and a scan reads both tables of the map's size. While kept,
// a watch on each table notes the hexes of the cells that an access which may write
// reached (a unit put in or taken out of a stack, or a read through the table's
// non-const access), and the next call looks again at those hexes alone.
//
// Noting costs each such access a call, and looking again costs each noted cell a search
// of the list, so the hexes are given up once the tables have been told of more cells
// since the last call than a scan of the map is worth (a change of a whole table or a
// new shape gives them up at once). Giving up ends both watches: the tables' other
// readers and writers pay nothing more until the next call scans anew.
class StackHexesKept {
 public:
  const std::vector<std::pair<int, int>>& Hexes() {
    const basic::Array<int16_t>& ground = HexGroundUnit;
    const basic::Array<int16_t>& air = HexAirUnit;
    if (watching_ && (cols_ != MapMaxCol || rows_ != MapMaxRow)) GiveUp();
    if (!watching_) {
      hexes_ = ScanHexesWithStacks();
      cols_ = MapMaxCol;
      rows_ = MapMaxRow;
      noted_.clear();
      told_ = 0;
      // Cells are told by their place in storage: the hexes are kept for tables whose
      // indexes start at 0 (or that are not made yet: their making gives them up).
      if (Watchable(ground) && Watchable(air)) Watch();
      return hexes_;
    }
    for (const std::pair<int, int>& hex : noted_) {
      const bool stack =
          HasHead(ground, hex.first, hex.second) || HasHead(air, hex.first, hex.second);
      const auto at = std::lower_bound(hexes_.begin(), hexes_.end(), hex);
      const bool listed = at != hexes_.end() && *at == hex;
      if (stack && !listed) hexes_.insert(at, hex);
      if (!stack && listed) hexes_.erase(at);
    }
    noted_.clear();
    told_ = 0;
    return hexes_;
  }

 private:
  // One table's watch, which passes what it is told to the kept hexes.
  class TableWatch final : public basic::ArrayWatch {
   public:
    explicit TableWatch(StackHexesKept& kept) : kept_(kept) {}
    void BeforeChange(std::size_t first, std::size_t count) override {
      kept_.Note(width, first, count);
    }
    void BeforeWholeChange() override { kept_.GiveUp(); }
    std::size_t width = 0;  // the table's cells a row, 0 for a table not made

   private:
    StackHexesKept& kept_;
  };

  // The cells told, between calls, past which a scan is the cheaper way: one in 256 of
  // the map's hexes, but never fewer than a few moves' worth nor more than 65,536.
  static std::size_t MostTold(int cols, int rows) {
    const std::size_t hexes =
        static_cast<std::size_t>(cols + 1) * static_cast<std::size_t>(rows + 1);
    return std::clamp<std::size_t>(hexes / 256, 64, std::size_t{1} << 16);
  }

  static bool Watchable(const basic::Array<int16_t>& heads) {
    return !heads.IsAllocated() || StartsAtZero(heads);
  }
  static std::size_t Width(const basic::Array<int16_t>& heads) {
    return heads.IsAllocated() ? static_cast<std::size_t>(heads.UBound(1)) + 1 : 0;
  }

  void Watch() {
    ground_.width = Width(HexGroundUnit);
    air_.width = Width(HexAirUnit);
    mostTold_ = MostTold(cols_, rows_);
    HexGroundUnit.AddWatch(&ground_);
    HexAirUnit.AddWatch(&air_);
    watching_ = true;
  }

  // Ends both watches; the next call scans. A table may call it while it tells its
  // watches.
  void GiveUp() {
    if (!watching_) return;
    HexGroundUnit.RemoveWatch(&ground_);
    HexAirUnit.RemoveWatch(&air_);
    watching_ = false;
    noted_.clear();
  }

  void Note(std::size_t width, std::size_t first, std::size_t count) {
    told_ += count;
    if (width == 0 || told_ > mostTold_) {
      GiveUp();
      return;
    }
    for (std::size_t cell = first; cell < first + count; ++cell) {
      const std::size_t col = cell % width, row = cell / width;
      // A cell off the map holds no stack the hexes list.
      if (col <= static_cast<std::size_t>(cols_) && row <= static_cast<std::size_t>(rows_))
        noted_.emplace_back(static_cast<int>(col), static_cast<int>(row));
    }
  }

  TableWatch ground_{*this}, air_{*this};
  bool watching_ = false;
  int cols_ = -1, rows_ = -1;
  std::size_t told_ = 0, mostTold_ = 0;
  std::vector<std::pair<int, int>> noted_;  // the hexes to look at again, in the order told
  std::vector<std::pair<int, int>> hexes_;
};

}  // namespace

std::vector<std::pair<int, int>> HexesWithStacks() {
  // Made once and never destroyed: it may watch the tables for the whole run.
  static StackHexesKept* kept = new StackHexesKept;
  return kept->Hexes();
}

bool RidesTrain(int unit) {
  if (!IsUnit(unit) || F(unit, UnitField::MapPresence) != kOffMapAboard) return false;
  const int t = F(unit, UnitField::CarriedBy);
  return t != unit && IsUnit(t) && RailTransport(t) && F(t, UnitField::Passenger) == unit;
}

std::string DescribeStackFaults(const std::vector<StackFault>& faults) {
  std::ostringstream out;
  for (const StackFault& f : faults) out << f.text << "\n";
  return out.str();
}

}  // namespace game
