// Elimination of units, the loss log of each side and the loss tables.

#include "game/combat/losses.h"

#include "game/combat/combat_helpers.h"
#include "game/combat/combat_records.h"
#include "game/combat/explosions.h"
#include "game/view/map_view.h"
#include "game/world/carriers.h"
#include "game/world/transport_fields.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/stack_check.h"
#include "game/world/transport_pool.h"
#include "game/world/work_files.h"
#include "game/world/zones_of_control.h"
#include "platform/basic/format.h"
#include "platform/files/binary_file.h"

namespace game {

namespace {

using namespace combat;

constexpr int kHighestLossClass = 17;

// Adds one 26-byte record at the end of the side's log. If the file cannot be opened, the record
// is dropped and the elimination goes on.
void AppendCasualtyRecord(int unit, int side) {
  platform::files::BinaryFile file;
  if (!file.Open(CasualtyLogPath(side))) return;
  // File positions count from 1, so an empty log is written at 1 and a log of one record at 27.
  // The later puts follow on from there, in the order ParseCasualtyLog reads them.
  const int64_t at = file.Lof() + 1;
  file.PutInt16(at, U(unit, UnitField::Nation));
  file.PutFixedString(ReadUnitName(unit), 20);
  file.PutInt16(U(unit, UnitField::Col));
  file.PutInt16(U(unit, UnitField::Row));
  file.Close();
}

void Charge(int nation, int unit_class, int lost, int destroyed) {
  // Also stops the -1 that OrganicTransportClass gives for a unit outside the table, so callers
  // need not test for it.
  if (unit_class < 0 || unit_class > kHighestLossClass) return;
  if (LossTable.InBounds(nation, unit_class)) LossTable(nation, unit_class) += lost;
  if (DestroyedUnitsTable.InBounds(nation, unit_class)) DestroyedUnitsTable(nation, unit_class) += destroyed;
}

int OrganicTransportClass(int unit) {
  return UnitTransport.InBounds(unit, FieldNumber(TransportField::Class)) ? UnitTransport(unit, TransportField::Class) : -1;
}

bool ValidUnit(int unit) { return unit > 0 && unit <= UnitCount; }

}  // namespace

std::string CasualtyLogPath(int side) { return "\\" + platform::basic::CStr(side) + " .log"; }

int UnitLostAboard(int unit) {
  if (!ValidUnit(unit)) return 0;
  const int cls = ClassOf(unit), aboard = U(unit, UnitField::Passenger);
  // The link must hold both ways. If unit 12 names 30 as its passenger but 30 is not carried by
  // 12, nobody is lost with it.
  if (!ValidUnit(aboard) || aboard == unit || U(aboard, UnitField::CarriedBy) != unit) return 0;
  // A ship's or an air transport's passenger; one that has landed, and names another
  // carrier or none, stays. A train's rider likewise.
  if (cls == kClassNavalTransport || cls == kClassAirTransport) return aboard;
  if (cls == kClassGroundTransport && RidesTrain(aboard)) return aboard;
  return 0;
}

// The order matters: the counters and the log come before the unit leaves its stack, the zones of
// control after it, so that they are rebuilt without the unit. The unit's record stays readable
// throughout, and later steps still use its position, class and passenger.
void EliminateUnit(int unit) {
  const int cls = ClassOf(unit), side = U(unit, UnitField::Side);
  // A transport leaves its side's counters here, whatever ends it, and only while it
  // still stands in its stack: once.
  if (cls == kClassAirTransport || cls == kClassNavalTransport) TransportLeavesCounters(unit);
  // Only losses of a side other than the moving one are logged; side 0 never is.
  if (side >= 1 && side != CurSide) AppendCasualtyRecord(unit, side);
  U(unit, UnitField::Strength) = 0;
  RemoveUnitFromHex(unit);
  if (unit == CurUnit) {
    ViewMode = 0;
    RedrawBuffers();
  }
  const int col = U(unit, UnitField::Col), row = U(unit, UnitField::Row);
  // With CurSide 0 the sides cannot tell friend from foe, so war with CurNation decides whether
  // the zones are rebuilt.
  const bool zones = CurSide == 0 ? IsAtWar(U(unit, UnitField::Nation), CurNation) : side != CurSide;
  if (zones) {
    RecomputeZOCAround(U(unit, UnitField::StackLayer), col, row);
    BuildLocalZOC(col, row);
  }
  // The unit aboard is lost with its transport: nothing would ever set it down again.
  if (const int aboard = UnitLostAboard(unit); aboard != 0) U(aboard, UnitField::Strength) = 0;
  // Only classes below ground transport, and only in scenario type 0, give their place back. The
  // core count stops at 1, while the auxiliary count may fall to 0.
  if (cls < kClassGroundTransport && ScenarioType == 0) {
    if (U(unit, UnitField::Core) == 1) {
      if (CoreUsed.InBounds(side) && CoreUsed(side) > 1) --CoreUsed(side);
    } else if (AuxUsed.InBounds(side) && AuxUsed(side) > 0) {
      --AuxUsed(side);
    }
  }
  if (cls == kClassCarrier) ClearHangar(unit);
  const int eqp = U(unit, UnitField::Equipment);
  if (IsNaval(unit) && eqp != GenericEqp9 && eqp != BuildEqp4) {
    int c = col, r = row;
    ExplosionAtHex(c, r);
  }
  if (UnitCombatTally.InBounds(unit)) UnitCombatTally(unit) = 0;
}

// Call this after the losses have been taken off the unit's strength, since the strength left
// decides whether it also counts as destroyed. A ship that loses its last 3 points adds 3 lost and
// 1 destroyed to its own class, then the same to its passenger's class and to that of the
// passenger's organic transport.
void RecordLosses(int unit, int lost) {
  if (!ValidUnit(unit)) return;
  if (U(unit, UnitField::Equipment) == BuildEqp4 || ClassOf(unit) > kHighestLossClass) return;
  const int destroyed = U(unit, UnitField::Strength) < 1 ? 1 : 0;
  const int nation = U(unit, UnitField::Nation), cls = ClassOf(unit);
  Charge(nation, cls, lost, destroyed);
  const int carried = U(unit, UnitField::Passenger);
  const int organic = U(unit, UnitField::OrganicTransport);
  if (cls == kClassGroundTransport) {
    // A ground transport is charged for its table entry without looking at its OrganicTransport
    // field; the other classes in the last branch need that field above 0.
    Charge(nation, OrganicTransportClass(unit), lost, destroyed);
  } else if (cls == kClassNavalTransport) {
    // Both transport rules charge the passenger's class and that of its own organic
    // transport, under the passenger's nation.
    if ((NavalTransport == 0 || NavalTransport == 1) && ValidUnit(carried)) {
      const int pn = U(carried, UnitField::Nation);
      Charge(pn, ClassOf(carried), lost, destroyed);
      if (U(carried, UnitField::OrganicTransport) > 0) Charge(pn, OrganicTransportClass(carried), lost, destroyed);
    }
  } else if (organic > 0) {
    Charge(nation, OrganicTransportClass(unit), lost, destroyed);
  }
}

std::vector<CasualtyRecord> ParseCasualtyLog(const std::string& bytes) {
  std::vector<CasualtyRecord> records;
  auto i16 = [&](std::size_t at) {
    // The bytes are made unsigned before they are joined, so that a low byte of 0x80 or more does
    // not spread its sign over the high one: 2C 01 reads as 300, FF FF as -1.
    return static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) | (static_cast<uint8_t>(bytes[at + 1]) << 8));
  };
  // A log of 60 bytes gives records at 0 and 26; the 8 bytes left over are too few for a third.
  for (std::size_t at = 0; at + kCasualtyRecordBytes <= bytes.size(); at += kCasualtyRecordBytes) {
    CasualtyRecord r;
    r.nation = i16(at);
    r.name = bytes.substr(at + 2, 20);
    r.col = i16(at + 22);
    r.row = i16(at + 24);
    records.push_back(std::move(r));
  }
  return records;
}

std::vector<CasualtyRecord> ReadCasualtyLog(int side) {
  platform::files::BinaryFile file;
  if (!file.OpenReadOnly(CasualtyLogPath(side))) return {};
  const int64_t length = file.Lof();
  const std::string bytes = file.GetBytes(1, static_cast<std::size_t>(length));
  file.Close();
  return ParseCasualtyLog(bytes);
}

}  // namespace game
