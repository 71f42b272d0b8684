// Unit cost figures: per-field averages over the file go into record 0, and every
// record from 1 on gets a cost from its own factors measured against them.

#include <cmath>
#include <vector>

#include "equipeditor/editor_commands.h"
#include "equipeditor/equipment_file.h"
#include "equipeditor/unit_cost.h"
#include "platform/basic/numbers.h"

namespace equipeditor {

using Field = EquipmentField;

namespace basic = platform::basic;

namespace {

bool UsesFuel(int moveMode) {
  return EqpUsesFuel.InBounds(moveMode) && EqpUsesFuel(moveMode) != 0;
}

// (f / a) x f in double precision, kept in single precision. A zero average makes the
// ratio meaningless: the term is then left out.
float Ratio(int f, int a) {
  if (a == 0) return 0.0f;
  return static_cast<float>(static_cast<double>(f) / a * f);
}

// The running value is kept in 64 bits: records with extreme factors (from a file, a
// CSV or a list import) take it far beyond 32 bits, and the cost is capped at the end
// anyway. A double beyond the 64-bit range (never reached by 16-bit fields) is held at
// its end.
int64_t ToRunning(double v) {
  constexpr double kLimit = 9.0e18;
  if (!(v > -kLimit)) return -static_cast<int64_t>(kLimit);
  if (v > kLimit) return static_cast<int64_t>(kLimit);
  return static_cast<int64_t>(v);
}

int64_t RoundSum(int64_t l, float term) {
  return ToRunning(basic::RoundHalfEven(static_cast<double>(l) + static_cast<double>(term)));
}

}  // namespace

UnitCostAverages ComputeAverages(const std::vector<Array<int16_t>>& records) {
  UnitCostAverages avg;
  std::vector<int32_t> sum(kLastField + 1, 0), count(kLastField + 1, 0);
  int32_t defenceSum = 0, defenceCount = 0;
  for (const Array<int16_t>& rec : records) {
    for (int k = 1; k <= kLastField; ++k) {
      sum[k] += rec(k);
      if (rec(k) > 0) ++count[k];
    }
    if (rec(Field::TargetType) == kTargetHard) {
      defenceSum += rec(Field::GroundDefence);
      ++defenceCount;
    }
  }
  for (int k = 1; k <= kLastField; ++k) {
    int32_t a = sum[k] > 0 ? sum[k] / count[k] : sum[k];
    if (a < -32768) a = -32768;
    avg.a[k] = a;
  }
  avg.c = defenceCount > 0 ? defenceSum / defenceCount : 0;
  return avg;
}

int16_t UnitCost(const Array<int16_t>& f, const UnitCostAverages& avg, bool usesFuel) {
  const auto& a = avg.a;
  // Products of two fields are taken in 64 bits, as every sum is.
  auto Wide = [&](EquipmentField k) { return static_cast<int64_t>(f(k)); };
  int64_t l = RoundSum(0, Ratio(f(Field::SoftAttack), a[FieldNumber(Field::SoftAttack)]));
  l = RoundSum(l, 3.0f * Ratio(f(Field::HardAttack), a[FieldNumber(Field::HardAttack)]));
  l = RoundSum(l, Ratio(f(Field::AirAttack), a[FieldNumber(Field::AirAttack)]));
  l = RoundSum(l, Ratio(f(Field::NavalAttack), a[FieldNumber(Field::NavalAttack)]));
  if (f(Field::TargetType) == kTargetHard)
    l = RoundSum(l, 3.0f * Ratio(f(Field::GroundDefence), avg.c));
  else
    l += Wide(Field::GroundDefence);
  l += Wide(Field::AirDefence) + Wide(Field::CloseDefence) + 10 * Wide(Field::BombLoad) +
       10 * Wide(Field::LongTermSuppression) + 3 * Wide(Field::Initiative) +
       10 * Wide(Field::WeaponRange) + 3 * Wide(Field::Spotting);
  if (usesFuel) {
    float b = f(Field::Class) == kNavalBomberClass
                  ? static_cast<float>(f(Field::BombLoad))
                  : static_cast<float>(f(Field::HardAttack)) / 2.0f +
                        static_cast<float>(f(Field::SoftAttack));
    if (f(Field::WeaponRange) > 0) b = b * static_cast<float>(f(Field::WeaponRange));
    const float reach =
        static_cast<float>(f(Field::MoveRate)) * (static_cast<float>(f(Field::GroundDefence)) + b);
    l += ToRunning(std::floor(static_cast<double>(reach)));
  }
  switch (f(Field::TargetType)) {
    case kTargetSoft:
      l += Wide(Field::MoveRate);
      break;
    case kTargetHard:
      l += Wide(Field::MoveRate) * Wide(Field::GroundDefence);
      break;
    case kTargetAir:
      l += Wide(Field::MoveRate) * Wide(Field::AirDefence) +
           Wide(Field::MoveRate) * Wide(Field::GroundDefence);
      break;
    case kTargetNaval:
      l += Wide(Field::MoveRate) * Wide(Field::GroundDefence);
      break;
    default: break;
  }
  l += Wide(Field::MaxFuel) + Wide(Field::MaxAmmo) + Wide(Field::AntiSubAttack);
  if (f(Field::Class) == kCarrierClass) {
    const float share = static_cast<float>(f(Field::CarrierCapacity)) / 10.0f;
    l = ToRunning(basic::RoundHalfEven(static_cast<double>(share) * static_cast<double>(l)));
  }
  int64_t q = l / 12;
  if (l - 12 * q >= 6) ++q;
  int64_t p = 12 * q;
  if (f(Field::PassengerType) == 3) p += 24;
  if (f(Field::Bridging) > 0) p += 24;
  if (f(Field::Engineer) > 0) p += 48;
  if (p > 32000) p = 32000;
  int64_t cost = p / 24;
  if (cost < 1) cost = 1;
  return static_cast<int16_t>(cost);
}

void FigureUnitCost() {
  std::vector<Array<int16_t>> records;
  for (int r = 1; r <= LastRec; ++r) {
    Just_Read(static_cast<int16_t>(r));
    records.push_back(EqpRec);
  }
  const UnitCostAverages avg = ComputeAverages(records);

  read_unit(0);
  for (int k = 1; k <= kLastField; ++k) {
    // Surface or air, the move mode and fields 20 to 30 keep record 0's own values.
    if ((k >= FieldNumber(Field::SurfaceOrAir) && k <= FieldNumber(Field::MoveMode)) ||
        (k >= FieldNumber(Field::AntiSubAttack) && k <= FieldNumber(Field::PassengerType)))
      continue;
    EqpRec(k) = static_cast<int16_t>(avg.a[k]);
  }
  write_record(0);

  for (int r = 1; r <= LastRec; ++r) {
    const Array<int16_t>& f = records[static_cast<std::size_t>(r - 1)];
    // Only the cost changes: the stored record keeps its other fields as they are.
    Array<int16_t> stored;
    ReadStoredFields(r, stored);
    stored(Field::Cost) = UnitCost(f, avg, UsesFuel(f(Field::MoveMode)));
    WriteStoredFields(r, stored);
  }
  ReshowRecord();
  ShowMessage("new unit cost applied.");
}

}  // namespace equipeditor
