// A bomber's raid on the hex it stands on, through the enemy's air defence and fighter
// cover, and its estimate for the hover readout and the computer opponent.

#include <algorithm>
#include <cmath>
#include <string>

#include "game/combat/losses.h"
#include "game/combat/support_fire.h"
#include "game/commands/order_state.h"
#include "game/commands/order_display.h"
#include "game/commands/orders.h"
#include "game/opponent/opponent.h"
#include "game/rules/diplomacy.h"
#include "game/rules/strategic_rules.h"
#include "game/setup/scenario_state.h"
#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/unit_records.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "platform/basic/numbers.h"
#include "platform/basic/random.h"

namespace game {

namespace {

int Nearest(double v) { return static_cast<int>(platform::basic::RoundHalfEven(v)); }

// A number as the readouts write it: a blank before 0 and positive values.
std::string Spaced(int v) { return v >= 0 ? " " + std::to_string(v) : std::to_string(v); }

}  // namespace

void StrategicBombing(int16_t& mode, int16_t& unit, int16_t& estimate) {
  const int u = CurUnit;
  if (u < 1 || u > UnitCount) return;
  // A bomber without ammunition has no bombs to drop: it flies no raid, and its
  // estimate is of no damage.
  const bool armed = UnitData(u, UnitField::Ammo) > 0;
  if (mode == 0 && !armed) {
    unit = static_cast<int16_t>(u);
    return;
  }
  const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
  if (WeatherRules == 1 && WeatherMap.InBounds(col, row)) CurWeather = WeatherMap(col, row);
  const int sky = CurWeather % 8;
  int weather = sky == 2 || sky == 3 ? -3 : (sky >= 4 ? -5 : 0);
  switch (UnitData(u, UnitField::Mission)) {
    case kMissionLow: weather += 2; break;
    case kMissionHigh: weather -= 2; break;
    case kMissionHighest: weather -= 4; break;
    default: break;
  }
  unit = static_cast<int16_t>(u);
  const bool real = mode == 0;
  const int kind = mode;
  float p = static_cast<float>(UnitData(u, UnitField::Strength));
  float h1 = 0, s1 = 0, h2 = 0, s2 = 0;
  // The scratch row stands for the bombed hex in the defending fire; it is set up
  // before the air defence fires, so that no fire measures from a stale position.
  UnitData(0, UnitField::Col) = static_cast<int16_t>(col);
  UnitData(0, UnitField::Row) = static_cast<int16_t>(row);
  UnitData(0, UnitField::Strength) = 10;
  UnitData(0, UnitField::Nation) = HexOwner(col, row, 0);
  AirDefenceSupportFire(u, 0, h1, s1, kind);
  p -= h1;
  if (real) UnitData(u, UnitField::Strength) = static_cast<int16_t>(Nearest(UnitData(u, UnitField::Strength) - h1));
  float s = s1;
  bool stoppedEarly = true;
  int estimateValue = 0;
  if (UnitData(u, UnitField::Strength) >= 1 && p - s1 > 0) {
    stoppedEarly = false;
    FighterCoverFire(u, 0, h2, s2, kind);
    s = s1 + s2;
    p -= h2;
    if (real) UnitData(u, UnitField::Strength) = static_cast<int16_t>(Nearest(UnitData(u, UnitField::Strength) - h2));
    if (UnitData(u, UnitField::Strength) >= 1 && p - s > 0) {
      const int modifier = UnitData(u, UnitField::Experience) / 100 + weather;
      if (real) {
        if (UnitData(u, UnitField::Moved) == 1) SetMapViewMode(0);
        DropBombs(s, modifier);
        PlayCombatSound(u, 1);
        UnitData(u, UnitField::Fired) = 1;
        RedrawBuffers();
      } else if (armed) {
        const int t = Nearest(UnitData(u, UnitField::BombLoad) * (p - s));
        const double a = std::max(0.0, (modifier + 2) * t / 20.0);
        const double b = std::max(0.0, (modifier + 8) * t / 20.0);
        estimateValue = Nearest(2 * a + b) / 10;
      }
    }
  }
  if (real) {
    UnitData(u, UnitField::Fired) = 1;
    UnitData(u, UnitField::Ammo) = static_cast<int16_t>(UnitData(u, UnitField::Ammo) - 1);
    if (UnitData(u, UnitField::Strength) < 1) EliminateUnit(u);
    ShowExplosionAt(col, row);
    DrawIntoMapBuffer();
    Print_hex(col, row, 0);
    BlitPic1();
    return;
  }
  float losses = stoppedEarly ? h1 : h1 + h2;
  losses = std::min(losses, static_cast<float>(UnitData(u, UnitField::Strength)));
  unit = static_cast<int16_t>(Nearest(losses));
  estimate = static_cast<int16_t>(estimateValue);
  std::string text = "Expected Losses:\rAttk:" + Spaced(unit);
  if (HexOwner(col, row, 1) == 0) {
    text += " Interdiction:" + Spaced(estimate);
  } else {
    text += " Dfnd:" + Spaced(estimate) + " pr";
  }
  SetExpectedLossesCaption(text);
}

void DropBombs(float& suppressions, int modifier) {
  const int u = CurUnit;
  if (u < 1 || u > UnitCount) return;
  const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
  if (!OnMap(col, row) || HexLayers(col, row, 0) == kTerrainSea) return;
  // The strength that gets through: the suppressed part of the bomber drops nothing.
  const int through = std::max(0, Nearest(UnitData(u, UnitField::Strength) - suppressions));
  const int bombs = Nearest(UnitData(u, UnitField::BombLoad) * static_cast<double>(through));
  int hits = 0, nearMisses = 0;
  for (int i = 0; i < bombs; ++i) {
    const int roll = platform::basic::Roll(20) + modifier;
    if (roll > 18) {
      ++hits;
    } else if (roll > 10) {
      ++nearMisses;
    }
  }
  const int damage = nearMisses + 2 * hits;
  UnitData(u, UnitField::Experience) = static_cast<int16_t>(UnitData(u, UnitField::Experience) + ScaleByExperience(hits / 4, u));
  ReadBombDamage(col, row);
  const int increase = std::min({damage, 255, 255 - static_cast<int>(BombDamage)});
  BombDamage = static_cast<uint8_t>(BombDamage + std::max(increase, 0));
  WriteBombDamage(col, row, BombDamage);
  if (BombDamage > 200)
    for (int k = 1; k <= 6; ++k) HexLayers(col, row, k) = 0;
  const int owner = HexOwner(col, row, 0);
  const int side = SideOfNation(owner);
  if (PrestigeProduction == 0 && SidePrestige.InBounds(side)) SidePrestige(side) -= damage / 10;
  if (side > 0) {
    for (int i = 0; i < damage; ++i) {
      const int roll = platform::basic::Roll(4);
      if (roll == 1 && FuelReserve.InBounds(side) && FuelReserve(side) > 0) --FuelReserve(side);
      if (roll == 2 && AmmoReserve.InBounds(side) && AmmoReserve(side) > 0) --AmmoReserve(side);
    }
  } else if (owner > 0) {
    int attacker = UnitData(u, UnitField::Nation), victim = owner;
    // A person's raid is their own declaration; the computer's raid declares nothing
    // across a truce.
    if (AITurnRunning != 0)
      DeclareWar(attacker, victim);
    else
      PersonDeclaresWar(attacker, victim);
  }
  if (UnitData(u, UnitField::MovesUsed) > 0 && NavalAirRules > 0) UnitData(u, UnitField::Moved) = 1;
}

}  // namespace game
