// Free states: a nation that holds most of another nation's homeland while its enemies
// gain ground there sets that nation free as its ally.

#include <string>

#include "game/commands/question_window.h"
#include "game/rules/diplomacy.h"
#include "game/rules/diplomacy_steps.h"
#include "game/rules/strategic_rules.h"
#include "game/world/error_log.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/war_and_truce.h"
#include "game/world/objective_fields.h"
#include "game/world/platform_services.h"
#include "game/world/spotting.h"
#include "game/world/unit_state.h"
#include "platform/basic/random.h"

namespace game {

using namespace diplomacy;

namespace {

struct HomelandCount {
  int total = 0, held = 0, enemies = 0, friends = 0;
};

// k's home objectives: how many, how many liberator L holds, and the units on them at
// war with CurNation or on CurNation's side.
HomelandCount CountHomeland(int k, int L) {
  HomelandCount c;
  const int C = CurNation;
  for (int r = 1; r <= ObjectiveCount; ++r) {
    if (Objectives(r, ObjectiveField::HomeNation) != k) continue;
    ++c.total;
    if (Objectives(r, ObjectiveField::OwnerNation) == L) ++c.held;
    const int col = Objectives(r, ObjectiveField::Col), row = Objectives(r, ObjectiveField::Row);
    if (!OnMap(col, row)) continue;
    int guard = 0;
    for (int u = HexGroundUnit(col, row); u > 0 && u <= UnitCount && guard <= UnitCount;
         u = UnitData(u, UnitField::NextInStack), ++guard) {
      const int v = UnitData(u, UnitField::Nation);
      if (!IsNation(v)) continue;
      if (IsAtWar(v, C)) ++c.enemies;
      if (SideOf(v) == SideOf(C)) ++c.friends;
    }
  }
  return c;
}

}  // namespace

// Counts of k's homeland for the Politics and Diplomacy window's list of nations that
// liberator L may set free.
bool MaySetFree(int k, int L) {
  const HomelandCount c = CountHomeland(k, L);
  return c.total > 0 && (c.held == c.total || (c.total / 2.0 < c.held && c.friends >= c.enemies));
}

void DeclareFreeState() {
  const int16_t C = CurNation;
  if (!IsNation(C)) return;
  for (int16_t k = 1; k <= NationCount; ++k) {
    if (k == C || AtWar(C, k) || PoliticalAI(k) == 0) continue;
    const HomelandCount c = CountHomeland(k, C);
    if (c.total <= 0 || !(c.total / 2.0 < c.held) || c.enemies <= c.friends ||
        !(c.enemies > c.total / 4.0))
      continue;
    if (platform::basic::Roll(10) != 1 || PoliticalAI(C) == 0) continue;
    // Only a person can close the box; a game the computer plays alone goes on.
    if (PersonPlaysASide())
      ShowMessageBox(NationName(C) + " Declares " + NationName(k) + " Free State");
    int16_t freed = k, liberator = C;
    CreateFreeState(freed, liberator);
    CurNation = C;
  }
}

void CreateFreeState(int16_t& k, int16_t& L) {
  if (!IsNation(k) || !IsNation(L) || k == L) return;
  const int R = AllianceSideCount();
  for (int r = 1; r <= ObjectiveCount; ++r) {
    if (Objectives(r, ObjectiveField::HomeNation) != k ||
        Objectives(r, ObjectiveField::OwnerNation) != L)
      continue;
    Objectives(r, ObjectiveField::OwnerNation) = k;
    const int col = Objectives(r, ObjectiveField::Col), row = Objectives(r, ObjectiveField::Row);
    if (OnMap(col, row)) {
      HexOwner(col, row, 0) = static_cast<uint8_t>(k);
      AddPoliticalStatus(k, HexOwner(col, row, 1));
    }
  }
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::Nation) != k || UnitData(u, UnitField::Strength) <= 0) continue;
    if (UnitData(u, UnitField::MapPresence) < kOnMap) continue;
    const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
    if (!OnMap(col, row)) continue;
    const int o = HexOwner(col, row, 0);
    if (o == k || !IsNation(o) || Allied(o, k) != 1) continue;
    UnitData(u, UnitField::Nation) = static_cast<int16_t>(o);
    if (UnitStrengthTile.InBounds(0, u))
      UnitStrengthTile(0, u) = static_cast<uint8_t>(NationTileRow(o));
  }
  if (AtWar(k, L)) {
    SetAtWar(k, L, 0);
    TruceTurn(k, L) = static_cast<int16_t>(TurnNumber + 30);
  }
  if (OnAllianceSide(k)) NationSide(k) = static_cast<uint8_t>(R + k);
  for (int i = 1; i <= NationCount; ++i) {
    if (i == k || i == L || PoliticalAI(i) == 0 || Allied(i, L) != 1 || Allied(i, k) != 0) continue;
    SetAtWar(k, i, 0);
    Allied(i, k) = 1;
    WriteDiplomacyLog(i, k, kLogAllies);
    Allied(k, i) = 1;
    WriteDiplomacyLog(k, i, kLogAllies);
  }
  if (OnAllianceSide(L)) {
    NationSide(k) = NationSide(L);
    LogSideChange(k);
  } else {
    Allied(k, L) = 1;
    WriteDiplomacyLog(k, L, kLogAllies);
    Allied(L, k) = 1;
    WriteDiplomacyLog(L, k, kLogAllies);
    for (int i = 1; i <= NationCount; ++i) {
      if (i == k || AtWar(i, L) != 1 || TruceHoldsThrough(k, i)) continue;
      if (Allied(k, i)) {
        SetAllied(k, i, 0);
        WriteDiplomacyLog(k, i, kLogBreaksAlliance);
      }
      if (AtWar(k, i) == 0 && !TruceBarsWar(k, i)) {
        int declarer = k, victim = i;
        // The declaration logs itself; its cost in political status is the event's.
        DeclareWar(declarer, victim);
        AddPoliticalStatus(k, -NationWeight(i));
      }
    }
  }
  UpdateSpotting(1);
  NationalMod(k, L) = NationalMod(L, k) = 10;
  AddPoliticalStatus(k, NationWeight(L));
  AddPoliticalStatus(L, NationWeight(k));
  ReparationsTable(k, L, 0) = 0;
  ReparationsTable(k, L, 1) = 0;
}

}  // namespace game
