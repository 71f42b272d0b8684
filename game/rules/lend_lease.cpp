// Lend-lease: the nations of the side to move pass surplus fuel to the allies that lack
// it most and buy fuel they still lack; and the scripted loans of ships and money by
// one neutral nation of one scenario.

#include <cmath>
#include <string>
#include <vector>

#include "game/commands/question_window.h"
#include "game/rules/turn_rules.h"
#include "game/world/airfields.h"
#include "game/world/engine.h"
#include "game/world/equipment_fields.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "platform/basic/format.h"
#include "platform/basic/random.h"
#include "platform/basic/strings.h"

namespace game {

namespace {

// The scenario, nation and first turn of the scripted loans.
constexpr std::string_view kLoanScenario = "Europe.scn";
constexpr int kLender = 10;
constexpr int kLoansFromTurn = 273;
// Fuel moved in one transfer, and bought in one purchase for as much prestige.
constexpr int kFuelStep = 50;

bool OnMoveSide(int n) { return NationSide.InBounds(n) && NationSide(n) == CurSide; }

// Shows a loan or transfer as a passing news item.
void LoanNews(const std::string& text) {
  NewsKind = 0;
  DialogMode = 0;
  NewsFlash(text);
}

// The lender's favourite: the first nation with the highest attitude above 0; 0 none.
int Favourite() {
  int best = 0, favourite = 0;
  for (int f = 1; f <= NationCount; ++f)
    if (f != kLender && NationalMod(kLender, f) > best) {
      best = NationalMod(kLender, f);
      favourite = f;
    }
  return favourite;
}

// False when the favourite is no ally, which ends the whole call.
bool ScriptedLoans() {
  if (platform::basic::UCase(ScenarioFile) != platform::basic::UCase(kLoanScenario) || CurNation != kLender ||
      TurnNumber < kLoansFromTurn || NationCount < kLender)
    return true;
  for (int m = 1; m <= NationCount; ++m)
    if (IsAtWar(kLender, m)) return true;
  const int f = Favourite();
  if (f == 0) return true;
  if (!IsAllied(f, kLender)) return false;
  const int k = static_cast<int>(platform::basic::Rnd() * 3) + 1;
  for (int i = 0; i < k; ++i) {
    int ship = 0;
    for (int u = 1; u <= UnitCount && ship == 0; ++u)
      if (UnitData(u, UnitField::Nation) == kLender && UnitData(u, UnitField::TargetType) == kTargetNaval &&
          UnitData(u, UnitField::Class) != kClassNavalTransport && UnitData(u, UnitField::Fired) == 0 &&
          UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::EntryTurn) <= TurnNumber &&
          UnitData(u, UnitField::MapPresence) >= kOnMap)
        ship = u;
    if (ship == 0) break;
    const int col = UnitData(ship, UnitField::Col), row = UnitData(ship, UnitField::Row);
    ShowActionHex(col, row);
    UnitData(ship, UnitField::Nation) = static_cast<int16_t>(f);
    UnitData(ship, UnitField::Side) = static_cast<int16_t>(NationSide(f));
    if (UnitStrengthTile.InBounds(0, ship)) UnitStrengthTile(0, ship) = static_cast<uint8_t>(NationTileRow.InBounds(f) ? NationTileRow(f) : 0);
    LoanNews(NationName(kLender) + " loans " + NationName(f) + " " + TrimRecordString(ReadUnitName(ship)));
    ShowActionHex(col, row);
  }
  if (Prestige(kLender) > 0) {
    const int32_t h = Prestige(kLender) / 2;
    LoanNews(NationName(kLender) + " loans " + NationName(f) + " $" + platform::basic::Str(static_cast<long>(h)));
    Prestige(kLender) -= h;
    Prestige(f) += h;
  }
  return true;
}

// The fuel each nation of the side lacks: its units' missing fuel, an aircraft's
// charged to the owner of the own airfield beside it (or to its own nation when none
// lies within one hex).
std::vector<double> FuelNeeds() {
  std::vector<double> need(static_cast<std::size_t>(NationCount) + 1, 0.0);
  for (int u = 1; u <= UnitCount; ++u) {
    const int nation = UnitData(u, UnitField::Nation);
    if (nation < 1 || nation > NationCount || !OnMoveSide(nation)) continue;
    if (UnitData(u, UnitField::EntryTurn) >= TurnNumber || UnitData(u, UnitField::Strength) <= 0) continue;
    if (UnitData(u, UnitField::MapPresence) < kOnMap || UnitData(u, UnitField::MaxFuel) < 1) continue;
    if (UnitData(u, UnitField::Class) == kClassSupply || UnitTransport(u, 1) == kClassSupply) continue;
    int account = nation;
    if (UnitData(u, UnitField::MoveMode) == kMoveModeAir) {
      int entry = 0;
      const int distance = NearestOwnAirfield(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), entry);
      if (entry > 0 && distance <= 1) {
        const int c = AirfieldTable(entry, AirfieldField::Col), r = AirfieldTable(entry, AirfieldField::Row);
        if (OnMap(c, r) && HexOwner(c, r, 0) >= 1 && HexOwner(c, r, 0) <= NationCount) account = HexOwner(c, r, 0);
      }
    }
    double lack = UnitData(u, UnitField::MaxFuel) - UnitData(u, UnitField::Fuel);
    if (UnitData(u, UnitField::Class) == kClassNavalTransport && NavalTransport == 0) lack /= 2;
    need[static_cast<std::size_t>(account)] += lack;
  }
  for (double& v : need) v = std::nearbyint(v);
  return need;
}

void ExchangeFuel() {
  int nations = 0;
  for (int n = 1; n <= NationCount; ++n)
    if (OnMoveSide(n)) ++nations;
  if (nations < 2) return;
  std::vector<double> need = FuelNeeds();
  auto at = [&](int n) -> double& { return need[static_cast<std::size_t>(n)]; };
  for (int n = 1; n <= NationCount; ++n) {
    if (!OnMoveSide(n) || !(FuelReserve(n) > at(n))) continue;
    std::vector<int> given(static_cast<std::size_t>(NationCount) + 1, 0);
    while (FuelReserve(n) > at(n) + kFuelStep) {
      int r = 0;
      for (int m = 1; m <= NationCount; ++m)
        if (OnMoveSide(m) && at(m) > 0 && at(m) > FuelReserve(m) && (r == 0 || at(m) > at(r))) r = m;
      if (r == 0) {
        at(n) = FuelReserve(n);
        break;
      }
      FuelReserve(n) -= kFuelStep;
      FuelReserve(r) += kFuelStep;
      at(r) -= kFuelStep;
      given[static_cast<std::size_t>(r)] += kFuelStep;
    }
    for (int r = 1; r <= NationCount; ++r)
      if (given[static_cast<std::size_t>(r)] > 0)
        LoanNews(NationName(n) + " transfers " + std::to_string(given[static_cast<std::size_t>(r)]) + " fuel points to " + NationName(r));
  }
  for (int n = 1; n <= NationCount; ++n)
    if (OnMoveSide(n) && StrategicAI.InBounds(n) && StrategicAI(n) != 0 && at(n) > FuelReserve(n) && Prestige(n) > kFuelStep) {
      Prestige(n) -= kFuelStep;
      FuelReserve(n) += kFuelStep;
    }
}

}  // namespace

void LendLeaseFuel() {
  if (NationCount < 1 || !FuelReserve.InBounds(NationCount) || !Prestige.InBounds(NationCount)) return;
  if (!ScriptedLoans()) return;
  ExchangeFuel();
}

}  // namespace game
