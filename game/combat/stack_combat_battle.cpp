// The Stack Combat battle of two hexes, fought in initiative steps, and the volley of
// one unit at the units of one hex.

#include <algorithm>
#include <set>

#include "game/combat/combat_helpers.h"
#include "game/combat/losses.h"
#include "game/combat/retreat.h"
#include "game/combat/stack_combat.h"
#include "game/commands/orders.h"
#include "game/opponent/opponent.h"
#include "game/setup/scenario_state.h"
#include "game/view/battle_effects.h"
#include "game/view/map_view.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/nation_state.h"
#include "game/world/rule_tables.h"
#include "game/world/work_files.h"
#include "platform/basic/format.h"

namespace game {

namespace {

using namespace combat;
using platform::basic::CStr;

// Fights one hex against another as lists with an entry for each strength point, so one unit can
// be partly hit, partly suppressed and partly ready. FightBattle hands one-sided cases to
// LogSupportFire; otherwise it collects both lists, spends ammunition, rolls initiative, lets
// attacking artillery open and counts the steps down. Shots go through Fire to ResolveCombat and
// change entry statuses; strength is taken off after the last shot, so the lists keep matching the
// stacks during the fight. Losses come before retreats, which compare suppressed entries with the
// strength left.
int StackHead(int unit) {
  return FirstUnitInStack(U(unit, UnitField::StackLayer) == kLayerAir ? kLayerAir : kLayerSurface, U(unit, UnitField::Col),
                          U(unit, UnitField::Row));
}

// The entry from position r (0-based) to the end that is not hit, else the first
// such entry from the start (wrap) or from r down to the start (down).
int PickFromRoll(const BattleList& list, int r, bool wrap_to_start) {
  // Both variants cover the whole list, so -1 means that all entries are hit. With five entries, r
  // = 3 and entries 3 and 4 hit, wrapping tries 0 next and going down tries 2.
  const int n = static_cast<int>(list.size());
  for (int i = r; i < n; ++i)
    if (list[i].status != kEntryHit) return i;
  if (wrap_to_start) {
    for (int i = 0; i < n; ++i)
      if (list[i].status != kEntryHit) return i;
  } else {
    for (int i = r; i >= 0; --i)
      if (list[i].status != kEntryHit) return i;
  }
  return -1;
}

int RolledVictim(const BattleList& list, bool wrap_to_start) {
  if (list.empty()) return -1;
  const int r = Roll(static_cast<int>(list.size())) - 1;
  return PickFromRoll(list, r, wrap_to_start);
}

int Initiative(int unit, int cap) {
  // Initiative 5, 4 stars and a roll of 3 make 5 + 2 + 3 = 10, which a cap of 8 cuts to 8; the cap
  // comes last so that neither stars nor the roll can pass it.
  int v = U(unit, UnitField::Initiative) + std::min(3, Round(Stars(unit) / 2.0)) + Roll(3);
  return std::min(v, cap);
}

// Carries suppression from earlier fire into the list: a unit with Suppressed 2 has its first two
// entries marked, whatever their status was. They are no longer ready to fire but can still be
// hit.
void MarkLongTermSuppression(int hex_unit, BattleList& list) {
  WalkStack(FirstUnitInStack(kLayerSurface, U(hex_unit, UnitField::Col), U(hex_unit, UnitField::Row)), [&](int u) {
    int left = U(u, UnitField::Suppressed);
    for (BattleEntry& e : list) {
      if (left <= 0) break;
      if (e.unit != u) continue;
      e.status = kEntrySuppressed;
      --left;
    }
  });
}

void Fire(int shooter, BattleEntry& victim) {
  int status = victim.status;
  ResolveCombat(shooter, victim.unit, status);
  // ResolveCombat reports 0 for no effect, which is also the ready status; taking the larger value
  // keeps a spent or suppressed entry from becoming ready again (1 and 0 give 1, 1 and 2 give 2).
  victim.status = std::max(victim.status, status);
}

// A lone entry fires at a victim of the other list, chosen by its layer.
bool LoneShot(BattleEntry& shooter, BattleList& others) {
  // Marked before the shot, so that the entry is used up even without a victim and a bomber's
  // answer below can still raise it to suppressed or hit.
  shooter.status = kEntryDone;
  int v = -1;
  if (!IsAir(shooter.unit)) {
    for (int i = 0; i < static_cast<int>(others.size()); ++i)
      if (others[i].status < kEntryHit) {
        v = i;
        break;
      }
  } else {
    v = RolledVictim(others, false);
  }
  // No victim means the whole other list is hit; false then ends the caller's loop for this
  // initiative step.
  if (v < 0) return false;
  Fire(shooter.unit, others[v]);
  if (ClassOf(others[v].unit) == kClassLevelBomber && ClassOf(shooter.unit) == kClassFighter)
    Fire(others[v].unit, shooter);
  return true;
}

BattleEntry* FirstReadyAt(BattleList& list, int v) {
  for (BattleEntry& e : list)
    if (e.initiative == v && e.status == kEntryReady) return &e;
  return nullptr;
}

void ApplyLosses(const BattleList& list, int col, int row, bool mark_moved) {
  bool shown = false;
  for (const BattleEntry& e : list) {
    if (e.status == kEntryHit) {
      if (!shown) {
        Explosion(col, row);
        shown = true;
      }
      // Further hits on a unit already at zero are skipped, so it is not eliminated twice;
      // strength 5 with three hit entries ends at 2.
      if (U(e.unit, UnitField::Strength) > 0) {
        Add(e.unit, UnitField::Strength, -1);
        RecordLosses(e.unit, 1);
        if (U(e.unit, UnitField::Strength) == 0) EliminateUnit(e.unit);
      }
    }
    if (mark_moved && U(e.unit, UnitField::MovesUsed) > 0) U(e.unit, UnitField::Moved) = 1;
  }
}

void WriteHeader() { WriteBattleLogLine("Turn: " + CStr(TurnNumber)); }

}  // namespace

// Each unit is handed over once, also when it stays on the hex (a captured unit).
void RetreatSuppressedUnits(const BattleList& defenders, int col, int row, int attacker) {
  std::set<int> handed;
  for (bool restart = true; restart;) {
    restart = false;
    // Bounds the walk, so that a chain looping back on itself cannot hang it.
    int guard = UnitCount + 1;
    for (int u = FirstUnitInStack(kLayerSurface, col, row); u > 0 && u <= UnitCount && guard-- > 0;
         u = U(u, UnitField::NextInStack)) {
      if (handed.count(u) != 0) continue;
      const auto count = std::count_if(defenders.begin(), defenders.end(),
                                       [&](const BattleEntry& e) { return e.unit == u && e.status == kEntrySuppressed; });
      // Strength already has the hits taken off: 8 entries with 3 hit leave strength 5, so the
      // other 5 must all be suppressed.
      if (count >= U(u, UnitField::Strength)) {
        handed.insert(u);
        UnitAfterCombat(u, attacker);
        // UnitAfterCombat may move or eliminate the unit and so change the stack's links, hence
        // the walk starts again from the head.
        restart = true;
        break;
      }
    }
  }
}

void CollectHexUnits(int unit, BattleList& list, int mode) {
  list.clear();
  int qualified = 0;
  WalkStack(StackHead(unit), [&](int u) {
    if (U(u, UnitField::Side) != U(unit, UnitField::Side)) return;
    if (mode == 1 && U(u, UnitField::Fired) != 0) return;
    ++qualified;
    for (int s = 0; s < U(u, UnitField::Strength); ++s) list.push_back({0, u, kEntryReady});
  });
  if (qualified <= 1) return;
  const int n = static_cast<int>(list.size());
  std::vector<bool> taken(list.size(), false);
  BattleList shuffled;
  shuffled.reserve(list.size());
  for (int i = 0; i < n; ++i) {
    const int r = Roll(n) - 1;
    int pick = -1;
    // A taken position passes to the next free one above, then below: of four, rolling index 2
    // three times takes 2, 3 and 1. Fewer than n are taken here, so a free one is found.
    for (int k = r; k < n && pick < 0; ++k)
      if (!taken[k]) pick = k;
    for (int k = r; k >= 0 && pick < 0; --k)
      if (!taken[k]) pick = k;
    taken[pick] = true;
    shuffled.push_back(list[pick]);
  }
  list.clear();
  for (const BattleEntry& e : shuffled)
    if (ClassOf(e.unit) != kClassArtillery) list.push_back(e);
  for (const BattleEntry& e : shuffled)
    if (ClassOf(e.unit) == kClassArtillery) list.push_back(e);
}

void ApplyShotsFired(const BattleList& list) {
  // front() needs an entry. Its hex and layer stand for the whole list, so this must run before
  // units leave the stack.
  if (list.empty()) return;
  std::set<int> present;
  for (const BattleEntry& e : list) present.insert(e.unit);
  WalkStack(StackHead(list.front().unit), [&](int u) {
    if (present.count(u) == 0) return;
    Add(u, UnitField::Fired, 1);
    SpendAmmunition(u);
  });
}

void LogSupportFire(int shooter, int target, int col, int row) {
  OpenBattleLog();
  WriteHeader();
  const int nation = U(shooter, UnitField::Nation);
  if (SideOfNation(nation) != CurSide) WriteBattleLogLine("* Support *");
  const std::string nation_name = NationName.InBounds(nation) ? NationName(nation) : std::string();
  WriteBattleLogLine(TrimRecordString(ReadUnitName(shooter)) + " # " + CStr(shooter) + "( " + nation_name + ") " +
                     " attacks Hex (" + CStr(col) + "," + CStr(row) + ")");
  CrossHair(U(shooter, UnitField::Col), U(shooter, UnitField::Row));
  const int shots = U(shooter, UnitField::Strength);
  BattleList list;
  Add(shooter, UnitField::Fired, 1);
  CollectHexUnits(target, list, 0);
  Add(shooter, UnitField::Fired, 1);
  bool first = true;
  for (int i = 0; i < shots && !list.empty(); ++i) {
    const int v = RolledVictim(list, false);
    if (v < 0) continue;
    if (first) {
      PlayUnitCombatSound(shooter, TargetTypeOf(target));
      Pause(1000);
      first = false;
    }
    Fire(shooter, list[v]);
  }
  SpendAmmunition(shooter);
  bool shown = false;
  for (const BattleEntry& e : list) {
    if (e.status == kEntryHit) {
      if (!shown) {
        Explosion(col, row);
        shown = true;
      }
      if (U(e.unit, UnitField::Strength) > 0) {
        Add(e.unit, UnitField::Strength, -1);
        RecordLosses(e.unit, 1);
        if (U(e.unit, UnitField::Strength) == 0) EliminateUnit(e.unit);
      }
    } else if (e.status == kEntrySuppressed) {
      // Stays on the unit after the volley, where MarkLongTermSuppression can turn it into
      // suppressed entries in a later battle.
      Add(e.unit, UnitField::Suppressed, 1);
    }
  }
  ViewMode = 0;
  RedrawBuffers();
  WriteBattleLogLine("-unit status-");
  LogUnitResults(list);
  WriteBattleLogLine("- End -");
  CloseBattleLog();
}

void FightBattle(int attacker, int defender, int) {
  const int a = attacker, d = defender;
  platform::basic::Randomize();
  const int remembered = CurUnit;
  const int dcol = U(d, UnitField::Col), drow = U(d, UnitField::Row);
  // ResolveCombat reads CurWeather for ground and sky, so the defender's hex must set it before
  // the first shot; outside the weather map the old value stays.
  if (WeatherMap.InBounds(dcol, drow)) CurWeather = WeatherMap(dcol, drow);

  // Surface fire at aircraft and artillery fire at surface units are volleys that cost the shooter
  // no strength. LogSupportFire opens and closes the log itself, hence the exit before
  // OpenBattleLog.
  if ((TargetTypeOf(a) < kTargetAir && TargetTypeOf(d) == kTargetAir) ||
      (ClassOf(a) == kClassArtillery && TargetTypeOf(d) < kTargetAir)) {
    LogSupportFire(a, d, dcol, drow);
    return;
  }

  OpenBattleLog();
  WriteHeader();
  WriteBattleLogLine("Battle at Map Hex(" + CStr(dcol) + "," + CStr(drow) + ")");
  const int terrain = IsAir(d) ? 0 : TerrainAt(dcol, drow);
  const int cap = TerrainInitiativeCap.InBounds(terrain) ? TerrainInitiativeCap(terrain) : 0;
  CrossHair(U(a, UnitField::Col), U(a, UnitField::Row));
  CrossHair(dcol, drow);

  BattleList att, def;
  if (IsAir(a) && !IsAir(d)) {
    for (int s = 0; s < U(a, UnitField::Strength); ++s) att.push_back({0, a, kEntryReady});
  } else {
    CollectHexUnits(a, att, 1);
  }
  if (att.empty()) {
    CloseBattleLog();
    return;
  }
  // Must come before ApplyShotsFired, which spends ammunition: a unit with its last round would
  // otherwise read as empty and lose its shot. Entries marked done remain as targets.
  for (BattleEntry& e : att)
    if (U(e.unit, UnitField::Ammo) < 1) e.status = kEntryDone;
  ApplyShotsFired(att);
  int start = 0;
  for (BattleEntry& e : att) {
    e.initiative = Initiative(e.unit, cap);
    start = std::max(start, e.initiative);
  }

  CollectHexUnits(d, def, 0);
  for (BattleEntry& e : def) {
    const int c = ClassOf(e.unit);
    if (U(e.unit, UnitField::Ammo) < 1 || c == kClassLevelBomber ||
        (c == kClassTacticalBomber && U(e.unit, UnitField::BombLoad) == 0))
      e.status = kEntryDone;
  }
  ApplyShotsFired(def);
  if (def.empty()) {
    CloseBattleLog();
    return;
  }

  LogUnitResults(att);
  LogUnitResults(def);
  WriteBattleLogLine("--- results ---");

  if (TargetTypeOf(a) < kTargetAir) MarkLongTermSuppression(a, att);
  if (TargetTypeOf(d) < kTargetAir) MarkLongTermSuppression(d, def);
  for (BattleEntry& e : def) {
    e.initiative = Initiative(e.unit, cap);
    start = std::max(start, e.initiative);
  }

  // Artillery opens the battle; defending artillery does not fire in it.
  if (TargetTypeOf(a) != kTargetAir) {
    for (BattleEntry& e : def)
      if (ClassOf(e.unit) == kClassArtillery) e.status = kEntryDone;
    bool first = true;
    // Whatever this fire hits or suppresses is no longer ready and loses its turn in the steps
    // below; a gun that has fired is done and does not fire again there.
    for (BattleEntry& e : att) {
      if (ClassOf(e.unit) != kClassArtillery || e.status != kEntryReady) continue;
      const int v = RolledVictim(def, true);
      if (v < 0) continue;
      if (first) {
        PlayUnitCombatSound(e.unit, TargetTypeOf(def[v].unit));
        Pause(1000);
        first = false;
      }
      Fire(e.unit, def[v]);
      e.status = kEntryDone;
    }
  }
  PlayUnitCombatSound(a, TargetTypeOf(d));
  Pause(500);

  for (int v = start; v >= 0; --v) {
    for (bool fired = true; fired;) {
      fired = false;
      BattleEntry* ae = FirstReadyAt(att, v);
      BattleEntry* de = FirstReadyAt(def, v);
      // The two shots count as simultaneous: the defender fires even if just hit. The attacker is
      // marked done before the answer, because marking it afterwards would erase a hit; the
      // defender is marked only while still ready, for the same reason. Each pass uses up a ready
      // entry, so the loop ends.
      if (ae != nullptr && de != nullptr) {
        Fire(ae->unit, *de);
        ae->status = kEntryDone;
        Fire(de->unit, *ae);
        if (de->status == kEntryReady) de->status = kEntryDone;
        fired = true;
      } else if (ae != nullptr) {
        fired = LoneShot(*ae, def);
      } else if (de != nullptr) {
        fired = LoneShot(*de, att);
      }
    }
  }

  ApplyLosses(att, U(a, UnitField::Col), U(a, UnitField::Row), true);
  ApplyLosses(def, U(d, UnitField::Col), U(d, UnitField::Row), false);
  if (TargetTypeOf(a) < kTargetAir && TargetTypeOf(d) < kTargetAir) RetreatSuppressedUnits(def, dcol, drow, a);

  ViewMode = 0;
  RedrawBuffers();
  WriteBattleLogLine("-unit status-");
  LogUnitResults(att);
  LogUnitResults(def);
  WriteBattleLogLine("------------- END ------------------");
  // The unit selected before the battle may have died in it, so its strength is checked before it
  // is selected again.
  if (AITurnRunning == 0 && remembered > 0 && remembered <= UnitCount && U(remembered, UnitField::Strength) > 0) {
    CurUnit = static_cast<int16_t>(remembered);
    if (U(remembered, UnitField::Moved) == 0) PickUpStuff();
  }
  CloseBattleLog();
}

}  // namespace game
