// Reading the order-of-battle file and deriving the opening state from it.

#include "game/setup/order_of_battle.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/combat/combat_records.h"
#include "game/rules/calendar.h"
#include "game/screens/force_tables.h"
#include "game/setup/equipment_file_build.h"
#include "game/setup/scenario_state.h"
#include "game/setup/transport_types.h"
#include "game/view/view_settings.h"
#include "game/world/buying.h"
#include "game/world/carriers.h"
#include "game/world/engine.h"
#include "game/world/equipment_records.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/transport_pool.h"
#include "game/world/war_and_truce.h"
#include "game/world/nations.h"
#include "game/world/options_state.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "game/world/world_sectors.h"
#include "platform/basic/numbers.h"
#include "platform/basic/strings.h"
#include "platform/files/dir.h"
#include "platform/files/errors.h"
#include "platform/files/file_numbers.h"
#include "platform/files/paths.h"
#include "platform/files/text_input.h"
#include "platform/files/text_output.h"

namespace game {

namespace files = platform::files;
namespace basic = platform::basic;

namespace {

// A value of the file that the reader refuses, and the line it stands on.
struct DamagedValue : files::FileFormatError {
  DamagedValue(const std::string& what, int line) : FileFormatError(what), line(line) {}
  int line;
};

// The order of battle read item by item, each value checked where it is read, so that
// a refusal names the line of the value. Numbers are read as the text input reads
// them (the leading number of the item, rounded half to even).
class OobInput {
 public:
  bool Open(const std::string& path) {
    if (!files::ReadWholeFile(path, text_)) return false;
    in_.OpenText(text_, path);
    return true;
  }
  int64_t Length() const { return static_cast<int64_t>(text_.size()); }

  std::string ReadItem() {
    ++items_;
    return in_.ReadItem();
  }
  void Skip(int count = 1) {
    for (int i = 0; i < count; ++i) ReadItem();
  }
  double ReadDouble() { return basic::Val(ReadItem()); }
  int16_t ReadInt() { return static_cast<int16_t>(Whole(-32768.0, 32767.0, "a 16-bit integer")); }
  int32_t ReadLong() {
    return static_cast<int32_t>(Whole(-2147483648.0, 2147483647.0, "a 32-bit integer"));
  }
  uint8_t ReadByte() { return static_cast<uint8_t>(Whole(0.0, 255.0, "a byte (0 to 255)")); }

  // Refuses the file at the value read last.
  void Check(bool ok, const std::string& what) const {
    if (!ok) throw DamagedValue(what, LineOfLastItem());
  }

 private:
  double Whole(double low, double high, const char* type) {
    const std::string item = ReadItem();
    const double v = basic::RoundHalfEven(basic::Val(item));
    Check(v >= low && v <= high, "the value \"" + item + "\" does not fit " + type);
    return v;
  }

  // The line of the item read last, found when a value is refused. The text input
  // counts the line of its read position, which after the last item of a line is the
  // next line already; so the items before it are read again, and from the position
  // they leave the item lies on the first line that holds more than blanks.
  int LineOfLastItem() const {
    files::TextInput again;
    again.OpenText(text_);
    try {
      again.Skip(items_ - 1);
    } catch (const files::EndOfFile&) {
    }
    int line = again.LineNumber();
    std::size_t start = 0;
    for (int l = 1; l < line && start < text_.size(); ++l) start = NextLineStart(start);
    while (start < text_.size()) {
      const std::size_t next = NextLineStart(start);
      if (text_.find_first_not_of(" \t\r\n", start) < next) break;
      start = next;
      ++line;
    }
    return line;
  }
  // Where the line after the one starting at start begins: after CR LF, CR or LF.
  std::size_t NextLineStart(std::size_t start) const {
    const std::size_t end = text_.find_first_of("\r\n", start);
    if (end == std::string::npos) return text_.size();
    return end + (text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n' ? 2 : 1);
  }

  std::string text_;
  files::TextInput in_;
  int items_ = 0;
};

// Production figures and the first-turn multiplier are single-precision values that
// later become whole numbers (rail points, budgets); larger ones are no real figure.
constexpr double kMaxProduction = 1e6;

double ReadProduction(OobInput& in, const std::string& what) {
  const double v = in.ReadDouble();
  in.Check(std::isfinite(v) && std::fabs(v) <= kMaxProduction, what + " out of range");
  return v;
}

// A unit count or limit, kept as a byte: a larger figure says at least as many as a
// byte can count, so it is kept as 255 rather than refusing the file.
uint8_t ReadUnitCount(OobInput& in, const std::string& what) {
  const int32_t v = in.ReadLong();
  in.Check(v >= 0, what + " " + std::to_string(v) + " below 0");
  return static_cast<uint8_t>(std::min<int32_t>(v, 255));
}

void CreateSideTables(int s) {
  RedimSideTables(s);
  const basic::Dim sides(0, s), classes(0, 17);
  SideLossFactors.Redim(sides, classes);
  SideLossUnits.Redim(sides, classes);
  SideNationsAvailable.Redim(sides, basic::Dim(0, 6));
  if (ScenarioType == 0) {
    CoreUsed.Redim(sides);
    AuxUsed.Redim(sides);
    FuelReserve.Redim(sides);
    AmmoReserve.Redim(sides);
  }
}

void CreateNationTables(int n) {
  const basic::Dim d(0, n), classes(0, 17);
  RedimRelationTables();
  NationTileRow.Redim(d);
  ProductionRate.Redim(d);
  Prestige.Redim(d);
  if (ScenarioType != 0) {
    FuelReserve.Redim(d);
    AmmoReserve.Redim(d);
    ReplacementPool.Redim(d);
    ReplacementExp.Redim(d);
    PoliticalStatus.Redim(d);
  } else {
    ReplacementPool.Erase();
    ReplacementExp.Erase();
  }
  RailPoints.Redim(d);
  RailPointsUsed.Redim(d);
  AirBudget.Redim(d);
  NavalBudget.Redim(d);
  Reserves.Redim(d);
  ResearchSpending.Redim(d);
  ResearchPurchases.Redim(d);
  NationRefund.Redim(d, basic::Dim(0, 1));
  DestroyedUnitsTable.Redim(d, classes);
  LossTable.Redim(d, classes);
  // What combat recorded per nation in an earlier game (the last air attacker, the last
  // unit to give support fire) names units of that game: a new game starts without.
  LastAirAttacker.Redim(d);
  LastSupportUnit.Redim(d);
  NationAI.Redim(d);
  PoliticalAI.Redim(d);
  StrategicAI.Redim(d);
  TacticalAI.Redim(d);
  NationSpareValues.Redim(d);
  NationAggrieved.Redim(d);
  NationExtraA.Redim(d);
  NationExtraB.Redim(d);
  NationExtraC.Redim(d);
}

void ReadNations(OobInput& in) {
  in.Skip();
  const int m = in.ReadInt();
  in.Check(m >= 0 && m <= 4 * 255, "nation record count " + std::to_string(m) + " out of range");
  in.Skip();
  CreateNationTables(NationCount);
  for (int k = 1; k <= m; ++k) {
    const int n = in.ReadInt();
    in.Check(n >= 1 && n <= NationCount, "nation number " + std::to_string(n) + " outside 1 to " +
                                             std::to_string(NationCount) +
                                             " (the nations of the equipment set)");
    NationName(n) = in.ReadItem();
    ProductionRate(n) = static_cast<float>(ReadProduction(in, "nation " + std::to_string(n) + " production"));
    const int side = in.ReadByte();
    in.Check(side <= SideCount, "nation " + std::to_string(n) + " on side " + std::to_string(side) +
                                    " of " + std::to_string(SideCount));
    NationSide(n) = static_cast<uint8_t>(side);
    NationTileRow(n) = static_cast<int16_t>(in.ReadInt() - 1);
  }
}

void ReadUnits(OobInput& in, int64_t file_length) {
  in.Skip();
  const int u_count = in.ReadInt();
  // Every unit record holds twelve items of at least one character and a separator.
  in.Check(u_count >= 0 && static_cast<int64_t>(u_count) * 24 <= file_length,
           "unit count " + std::to_string(u_count) + " out of range");
  in.Skip();
  RedimUnitTables(u_count);
  UnitCombatTally.Redim(basic::Dim(0, u_count));
  UnitSupplyTurns.Redim(basic::Dim(0, u_count));
  const int types = EquipmentRecordCount();
  for (int u = 1; u <= u_count; ++u) {
    const std::string where = "unit " + std::to_string(u) + ": ";
    std::string name = in.ReadItem();
    auto& d = UnitData;
    d(u, UnitField::Col) = in.ReadInt();
    d(u, UnitField::Row) = in.ReadInt();
    d(u, UnitField::Strength) = in.ReadInt();
    d(u, UnitField::Entrenchment) = in.ReadInt();
    d(u, UnitField::Side) = in.ReadInt();
    d(u, UnitField::Nation) = in.ReadInt();
    d(u, UnitField::Equipment) = in.ReadInt();
    d(u, UnitField::Experience) = in.ReadInt();
    d(u, UnitField::EntryTurn) = in.ReadInt();
    d(u, UnitField::OrganicTransport) = in.ReadInt();
    const int16_t trans2 = in.ReadInt();
    if (trans2 > 0) d(u, UnitField::CarriedByType) = trans2;
    in.Check(ScenarioType == 2 ? InWorld(d(u, UnitField::Col), d(u, UnitField::Row))
                               : OnMap(d(u, UnitField::Col), d(u, UnitField::Row)),
             where + "hex " + std::to_string(d(u, UnitField::Col)) + "," +
                 std::to_string(d(u, UnitField::Row)) + " lies off the map");
    in.Check(d(u, UnitField::Side) >= 1 && d(u, UnitField::Side) <= SideCount,
             where + "side " + std::to_string(d(u, UnitField::Side)) + " outside 1 to " +
                 std::to_string(SideCount));
    in.Check(d(u, UnitField::Nation) >= 1 && d(u, UnitField::Nation) <= NationCount,
             where + "nation " + std::to_string(d(u, UnitField::Nation)) + " outside 1 to " +
                 std::to_string(NationCount));
    // An equipment file shorter than one record (missing, or emptied by a failed write)
    // holds no type at all: every unit is refused as one whose type it lacks.
    in.Check(d(u, UnitField::Equipment) >= 0 && d(u, UnitField::Equipment) < types,
             where + "equipment type " + std::to_string(d(u, UnitField::Equipment)) +
                 " is not in the equipment set");
    in.Check(d(u, UnitField::OrganicTransport) >= 0 && d(u, UnitField::OrganicTransport) < types,
             where + "transport type " + std::to_string(d(u, UnitField::OrganicTransport)) +
                 " is not in the equipment set");
    ReadEquipmentRecord(d(u, UnitField::Equipment));
    if (basic::Trim(name).empty()) name = TrimRecordString(std::string_view(EquipmentName));
    WriteUnitName(u, name);
    CompleteUnitFromEquipment(u);
    // A unit of the scenario gives back what the refund rule gives for it.
    BoundPaidByRefundRule(u);
  }
  UnitOrd.Redim(basic::Dim(0, u_count));
}

// A per-side list of steps 17 to 19: a value of -1 ends it early, leaving the
// remaining sides 0.
template <typename T, typename Read>
void ReadSideList(OobInput& in, basic::Array<T>& table, Read read) {
  for (int s = 1; s <= SideCount; ++s) {
    in.Skip();
    const auto v = read();
    if (v == -1) return;
    table(s) = static_cast<T>(v);
  }
}

void ReadCalendarAndAllowances(OobInput& in) {
  for (int side = 1; side <= 2; ++side) {
    in.Skip();
    for (int k = 1; k <= 6; ++k) SideNationsAvailable(side, k) = in.ReadByte();
  }
  in.Skip(7);
  for (int s = 1; s <= SideCount; ++s) {
    in.Skip();
    MaxCoreUnits(s) = ReadUnitCount(in, "side " + std::to_string(s) + " core unit limit");
    in.Skip();
    MaxAuxUnits(s) = ReadUnitCount(in, "side " + std::to_string(s) + " auxiliary unit limit");
  }
  in.Skip();
  ScenarioTurns = in.ReadInt();
  in.Skip();
  StartDay = in.ReadByte();
  StartMonth = in.ReadByte();
  StartYearBase = in.ReadInt();
  in.Check(StartMonth >= 1 && StartMonth <= 12,
           "start month " + std::to_string(StartMonth) + " outside 1 to 12");
  in.Check(StartDay >= 1 && StartDay <= 31,
           "start day " + std::to_string(StartDay) + " outside 1 to 31");
  in.Skip(2);
  in.Skip();
  DaysPerTurn = in.ReadDouble();
  in.Check(std::isfinite(DaysPerTurn) && DaysPerTurn > 0 && DaysPerTurn <= 366,
           "days per turn out of range");
  CalcGameYear();
  for (int s = 1; s <= SideCount; ++s) {
    in.Skip();
    PrestigePool(s) = in.ReadInt();
  }
  for (int s = 1; s <= SideCount; ++s) {
    in.Skip();
    PrestigeInterval(s) = in.ReadByte();
  }
  in.Skip();
  uint8_t old[4];
  for (uint8_t& v : old) v = ReadUnitCount(in, "core or auxiliary unit count");
  if (ScenarioType == 0) {
    CoreUsed(1) = old[0];
    CoreUsed(2) = old[1];
    AuxUsed(1) = old[2];
    AuxUsed(2) = old[3];
  }
  ReadSideList(in, SidePrestige, [&] { return in.ReadLong(); });
  const basic::Dim sides(0, SideCount);
  AirTransportAvailable.Redim(sides);
  AirTransportInUse.Redim(sides);
  NavalTransportAvailable.Redim(sides);
  NavalTransportInUse.Redim(sides);
  ReadSideList(in, AirTransportAvailable, [&] { return in.ReadInt(); });
  ReadSideList(in, NavalTransportAvailable, [&] { return in.ReadInt(); });
  in.Skip(9);
  in.Skip();
  ProductionRate(0) = static_cast<float>(ReadProduction(in, "first-turn multiplier"));
}

void DeriveOpeningState() {
  const int n_count = NationCount;
  NationProduction.Redim(basic::Dim(0, n_count));
  for (int n = 1; n <= n_count; ++n) NationAI(n) = static_cast<int16_t>(NationSide(n) == 1 ? 0 : 1);
  for (int i = 1; i <= n_count; ++i)
    for (int j = 1; j <= n_count; ++j) {
      if (NationSide(i) == 0 || NationSide(j) == 0) continue;
      if (NationSide(i) == NationSide(j)) {
        Allied(i, j) = 1;
      } else if (PoliticsOn == 0) {
        SetAtWar(i, j, 1);
      }
    }
  if (PrestigeProduction == 0 || PrestigeProduction == 1) {
    for (int u = 1; u <= UnitCount; ++u) {
      const int index = PrestigeProduction == 0 ? UnitData(u, UnitField::Side) : UnitData(u, UnitField::Nation);
      if (!FuelReserve.InBounds(index)) continue;
      const int max_fuel = UnitData(u, UnitField::MaxFuel);
      FuelReserve(index) += max_fuel > 0 ? max_fuel / 2 : 0;
      AmmoReserve(index) += UnitData(u, UnitField::MaxAmmo);
    }
  }
  CurUnit = 0;
  StackedAirStrikeSeen = 0;
  BuildAirNavTranArrays();
  for (int s = 0; s <= SideCount; ++s) {
    AirTransportInUse(s) = 0;
    NavalTransportInUse(s) = 0;
    if (AirTransportAvailable(s) < 0) AirTransportAvailable(s) = 0;
  }
  if ((ScenarioType == 1 || ScenarioType == 2) && RailMovementRule == 0) {
    for (int n = 1; n <= n_count; ++n) {
      RailPoints(n) = RailPointsOfProduction(ProductionRate(n));
      const int side = NationSide(n);
      if (NavalTransportAvailable.InBounds(side) && NavalTransportAvailable(side) == 0)
        NavalTransportAvailable(side) = RailPoints(n);
    }
  }
  // Only a count of 0 stands for the rail points above; a count below 0 says none.
  for (int s = 0; s <= SideCount; ++s)
    if (NavalTransportAvailable(s) < 0) NavalTransportAvailable(s) = 0;
  // The scenario's transports were paid for by no one: each holds what the refund rule
  // gives for it.
  BoundPoolPaidByRefundRule();
  BuildHangarTable();
  LoadNationTiles();
}

}  // namespace

int16_t RailPointsOfProduction(double rate) {
  const double rounded = basic::RoundHalfEven(rate);
  const long long whole = std::isfinite(rounded) ? static_cast<long long>(rounded) : 0;
  return static_cast<int16_t>(std::clamp<long long>(whole / 10, 1, 32767));
}

namespace {

// The nation records of the order of battle `file` of `folder`, nations 1 to lastNation.
bool ReadNationRecords(const std::string& folder, const std::string& file, int lastNation,
                       std::vector<ScenarioNation>& nations) {
  nations.assign(static_cast<std::size_t>(lastNation) + 1, ScenarioNation{});
  OobInput in;
  const std::string path = folder + files::SafeName(file);
  if (file.empty() || !files::Exists(path) || !in.Open(path)) return false;
  try {
    in.Skip();
    const int s = in.ReadInt();
    in.Check(s >= 2 && s <= kMaxSides, "side count");
    in.Skip(1 + s);
    in.Skip();
    const int m = in.ReadInt();
    in.Check(m >= 0 && m <= 4 * 255, "nation record count");
    in.Skip();
    for (int k = 1; k <= m; ++k) {
      const int n = in.ReadInt();
      in.Check(n >= 1 && n <= lastNation, "nation number");
      in.Skip();
      ScenarioNation& nation = nations[static_cast<std::size_t>(n)];
      nation.production = ReadProduction(in, "production");
      nation.side = in.ReadByte();
      in.Check(nation.side <= s, "side");
      in.Skip();
    }
  } catch (const files::FileFormatError&) {
    nations.assign(static_cast<std::size_t>(lastNation) + 1, ScenarioNation{});
    return false;
  }
  return true;
}

}  // namespace

bool ReadOrderOfBattleNations(const std::string& file, std::vector<ScenarioNation>& nations) {
  return ReadNationRecords(ScenarioFolder, file, NationCount, nations);
}

bool ReadOrderOfBattleSides(const std::string& folder, const std::string& file, std::vector<uint8_t>& sides) {
  std::vector<ScenarioNation> nations;
  const bool read = ReadNationRecords(folder, file, kMaxNationNumber, nations);
  sides.assign(nations.size(), 0);
  for (std::size_t n = 0; n < nations.size(); ++n) sides[n] = static_cast<uint8_t>(nations[n].side);
  return read;
}

bool load_ob(std::string& error) {
  if (DataSetFolder.empty()) DataSetFolder = "default";
  const std::string path = ScenarioFolder + files::SafeName(OobFile);
  OobInput in;
  if (!files::Exists(path) || !in.Open(path)) {
    error = path + " not found.";
    return false;
  }
  const std::string folder = EquipmentFolderPath();
  if (!files::Exists(folder + "trzeqp.eqp") && files::Exists(folder + "tankgear.eqp")) Create_New_Efile();
  if (!files::Exists(folder + "trzeqp.eqp")) FileMustExist(folder + "trzeqp.eqp");
  try {
    in.Skip();
    const int s = in.ReadInt();
    in.Check(s >= 2 && s <= kMaxSides,
             "side count " + std::to_string(s) + " outside 2 to " + std::to_string(kMaxSides));
    CreateSideTables(s);
    files::Close(kUnitNameFile);
    if (!OpenUnitNameFile()) {
      error = "The order of battle " + path +
              " cannot be read: the unit-name work file cannot be opened.";
      return false;
    }
    SpotMap.Redim(basic::Dim(0, 1), basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
    SideIsAI(1) = 0;
    for (int k = 2; k <= s; ++k) SideIsAI(k) = 1;
    in.Skip();
    SideName(0) = "N-A";
    for (int k = 1; k <= s; ++k) SideName(k) = TrimRecordString(in.ReadItem());
    ReadNations(in);
    ReadUnits(in, in.Length());
    ReadCalendarAndAllowances(in);
  } catch (const files::EndOfFile&) {
    error = "The order of battle " + path + " ends early.";
    return false;
  } catch (const DamagedValue& e) {
    error = "The order of battle " + path + " is damaged on line " + std::to_string(e.line) + ": " +
            e.what() + ".";
    return false;
  }
  GameDay = StartDay;
  GameMonth = StartMonth;
  GameYear = StartYearBase;
  LoadScenarioHcd();
  DeriveOpeningState();
  OobLoadedFlag = -1;
  return true;
}

}  // namespace game
