// Wars and sides: a declaration of war with the nations it drags in, a nation joining
// a side, a nation standing alone, and the relation helpers of the diplomacy files.

#include <algorithm>
#include <cmath>
#include <string>

#include "game/commands/main_window_services.h"
#include "game/commands/question_window.h"
#include "game/rules/diplomacy.h"
#include "game/rules/diplomacy_steps.h"
#include "game/rules/strategic_rules.h"
#include "game/world/airfield_fields.h"
#include "game/world/airfields.h"
#include "game/world/carriers.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/transport_pool.h"
#include "game/world/war_and_truce.h"
#include "game/world/objective_fields.h"
#include "game/world/options_state.h"
#include "game/world/unit_state.h"
#include "game/world/zones_of_control.h"
#include "platform/basic/random.h"
#include "platform/files/text_output.h"

namespace game {

namespace diplomacy {

bool IsNation(int n) {
  return n >= 1 && n <= NationCount && NationSide.InBounds(n);
}
int SideOf(int n) {
  return NationSide.InBounds(n) ? NationSide(n) : 0;
}
int OwnSide(int n) {
  return AllianceSideCount() + n;
}
bool OnAllianceSide(int n) {
  const int s = SideOf(n);
  return s >= 1 && s <= AllianceSideCount();
}
bool StandsAlone(int n) {
  return IsNation(n) && SideOf(n) == OwnSide(n);
}

void SetAllied(int a, int b, int value) {
  Allied(a, b) = Allied(b, a) = static_cast<uint8_t>(value);
}

namespace {
int16_t Clamp16(long v) {
  return static_cast<int16_t>(std::clamp<long>(v, INT16_MIN, INT16_MAX));
}
}  // namespace

void AddNationalMod(int x, int y, int delta) {
  if (NationalMod.InBounds(x, y))
    NationalMod(x, y) = Clamp16(static_cast<long>(NationalMod(x, y)) + delta);
}
void AddPoliticalStatus(int n, int delta) {
  if (PoliticalStatus.InBounds(n))
    PoliticalStatus(n) = Clamp16(static_cast<long>(PoliticalStatus(n)) + delta);
}

void ClearTruce(int a, int b) {
  if (TruceTurn.InBounds(a, b) && TruceTurn.InBounds(b, a)) TruceTurn(a, b) = TruceTurn(b, a) = 0;
}

int PoliticalAIOf(int n) {
  return PoliticalAI.InBounds(n) ? PoliticalAI(n) : 0;
}

bool TruceHoldsThrough(int x, int y) {
  return TruceRunsFrom(x, y);
}

int RoundHalfEven(double v) {
  return static_cast<int>(std::nearbyint(v));
}

bool PeoplePlay(int side) {
  return side >= 1 && side <= SideCount && SideIsAI.InBounds(side) && SideIsAI(side) == 0;
}

}  // namespace diplomacy

using namespace diplomacy;

int AllianceSideCount() {
  return SideCount - NationCount;
}

namespace {

// The war message of a declaration: closed by the player when people move, else shown
// for a moment.
void ShowWarMessage(const std::string& text) {
  if (DialogMode == kDialogPoliticsWindow) return;
  if (PeoplePlay(CurSide)) {
    Pause(1000);
    ShowMessageWindow(text, true);
  } else {
    ShowMessageWindow(text, false);
    DialogMode = kDialogWarMessage;
    Pause(2000);
    DialogMode = 0;
    CloseMessageWindow();
  }
}

std::string WarMessage(int a, int b) {
  if (TurnNumber == 0) return NationName(a) + " has Occupied " + NationName(b);
  if (NationProduction.InBounds(a) && NationProduction(a) > 0)
    return NationName(a) + " Declares War on " + NationName(b);
  return NationName(a) + " revolts against " + NationName(b) + " !";
}

void RebuildZOCFor(int nation) {
  if (SideOf(nation) != CurSide) return;
  CurNation = static_cast<int16_t>(nation);
  BuildSpottedZOC();
}

}  // namespace

bool TruceBarsWar(int a, int b) {
  if (!IsNation(a) || !IsNation(b)) return false;
  const int sideB = SideOf(b);
  for (int n = 1; n <= NationCount; ++n)
    if (n != a && (n == b || (sideB != 0 && SideOf(n) == sideB)) && TruceHoldsThrough(a, n))
      return true;
  return false;
}

namespace {
// Set by a person's own declaration for the one DeclareWar it makes.
bool personsDeclaration = false;
}  // namespace

void PersonDeclaresWar(int& a, int& b) {
  struct Reset {
    ~Reset() { personsDeclaration = false; }
  } reset;
  personsDeclaration = true;
  DeclareWar(a, b);
}

void DeclareWar(int& a, int& b) {
  const bool person = personsDeclaration;
  personsDeclaration = false;
  // A nation cannot go to war with itself or with no nation.
  if (a < 0 || a > NationCount || !IsNation(b) || a == b) return;
  // Only a person's own declaration breaks a truce that binds the declarer.
  if (a > 0 && !person && TruceBarsWar(a, b)) return;
  const int16_t entryNation = CurNation;
  const int R = AllianceSideCount();
  const int notedTruce = TruceTurn.InBounds(a, b) ? TruceTurn(a, b) : 0;
  const bool alreadyAtWar = AtWar(a, b) != 0;
  ClearTruce(a, b);
  SetAtWar(a, b, 1);
  // The declaration itself goes into the log in the words of its message; the wars it
  // drags in follow as events of their own.
  if (a > 0 && !alreadyAtWar) AppendDiplomacyRecord(WarMessage(a, b));

  if (a > 0 && PoliticalAIOf(a) == 0) {
    if (notedTruce > TurnNumber && NationAggrieved.InBounds(b)) NationAggrieved(b) = 1;
    if (OnAllianceSide(a)) {
      const int side = SideOf(a);
      for (int n = 1; n <= NationCount; ++n) {
        // A partner on b's own side is left to the side change below; a partner at truce
        // with b is called to no war: the truce is its own, not the declarer's.
        if (SideOf(n) != side || n == b || (n != a && TruceBetween(n, b))) continue;
        if (Allied(b, n)) WriteDiplomacyLog(n, b, kLogBreaksAlliance);
        SetAllied(n, b, 0);
        if (AtWar(b, n) == 0) WriteDiplomacyLog(n, b, kLogDeclaresWar);
        ClearTruce(n, b);
        SetAtWar(n, b, 1);
      }
    }
  }

  if (a > 0 && SideOf(a) == SideOf(b)) {
    const int side = SideOf(a);
    for (int n = 1; n <= NationCount; ++n)
      if (SideOf(n) == side) SetAllied(n, a, 0);
    NationSide(a) = static_cast<uint8_t>(R + a);
    LogSideChange(a);
  }

  if (a > 0) {
    const std::string text = WarMessage(a, b);
    const int sideB = SideOf(b);
    for (int n = 1; n <= NationCount; ++n) {
      if (n == a || (n != b && (sideB == 0 || SideOf(n) != sideB))) continue;
      // The declarer goes to war with b's whole side: a truce that bound a was broken by
      // a person's declaration (or there is none: TruceBarsWar above), and one that binds
      // only the other nation does not hold a.
      if (AtWar(a, n) == 0) WriteDiplomacyLog(a, n, kLogDeclaresWar);
      ClearTruce(a, n);
      SetAtWar(a, n, 1);
      if (Allied(a, n)) WriteDiplomacyLog(a, n, kLogBreaksAlliance);
      SetAllied(a, n, 0);
    }
    ShowWarMessage(text);
  }

  if (a > 0) {
    for (int n = 1; n <= NationCount; ++n)
      if (n != a && AtWar(n, b) == 1 && SideOf(n) != SideOf(a))
        AddNationalMod(n, a, -platform::basic::Roll(6));
    RebuildZOCFor(a);
    RebuildZOCFor(b);
    if (OnAllianceSide(a) && SideOf(b) > R)
      for (int n = 1; n <= NationCount; ++n)
        if (OnAllianceSide(n) && SideOf(n) != SideOf(a) && AtWar(b, n) == 0)
          AddNationalMod(b, n, 1);
  }
  UnitInfoOn = 0;
  CurNation = entryNation;
}

namespace {

// Units, airfields and objectives of nation n follow its side s.
void MoveNationHoldings(int n, int s) {
  for (int u = 1; u <= UnitCount; ++u)
    if (UnitData(u, UnitField::Nation) == n) UnitData(u, UnitField::Side) = static_cast<int16_t>(s);
  for (int r = 1; r <= AirfieldCount && AirfieldTable.InBounds(r, 0); ++r) {
    const int col = AirfieldTable(r, AirfieldField::Col),
              row = AirfieldTable(r, AirfieldField::Row);
    if (OnMap(col, row) && HexOwner(col, row, 0) == n)
      AirfieldTable(r, AirfieldField::Side) = static_cast<int16_t>(s);
  }
  BuildOwnAirfieldList();
  BuildAlliedCarrierList();
  for (int r = 1; r <= ObjectiveCount; ++r)
    if (Objectives(r, ObjectiveField::OwnerNation) == n)
      Objectives(r, ObjectiveField::OwnerSide) = static_cast<int16_t>(s);
}

}  // namespace

void LogSideChange(int n) {
  if (!IsNation(n)) return;
  const int s = SideOf(n);
  const int R = AllianceSideCount();
  platform::files::AppendQuotedLine(
      "\\temp.log", (NationName.InBounds(n) ? NationName(n) : std::string()) + " joins the " +
                        (SideName.InBounds(s) ? SideName(s) : ""));

  for (int i = 1; i <= NationCount; ++i)
    if (SideOf(i) == s) SetAtWar(n, i, 0);

  if (PeoplePlay(s) && PrestigeProduction == 1 && Reserves.InBounds(n) && AirBudget.InBounds(n) &&
      NavalBudget.InBounds(n)) {
    Prestige(n) += Reserves(n);
    Prestige(n) += AirBudget(n);
    Prestige(n) += NavalBudget(n);
    Reserves(n) = AirBudget(n) = NavalBudget(n) = 0;
  }

  if (NationTileRow.InBounds(n) && NationTileRow(n) <= 2 * R) {
    const int old = NationTileRow(n);
    NationTileRow(n) = static_cast<int16_t>(2 * s);
    for (int u = 1; u <= UnitCount; ++u)
      if (UnitData(u, UnitField::Nation) == n && UnitStrengthTile.InBounds(0, u) &&
          UnitStrengthTile(0, u) == old)
        UnitStrengthTile(0, u) = static_cast<uint8_t>(2 * s);
  }

  MoveNationHoldings(n, s);

  // n takes over its partners' wars and the side takes over n's, but for the pairs at
  // truce: they stay at peace, as they are, until the truce ends.
  for (int i = 1; i <= NationCount; ++i) {
    if (SideOf(i) != s || i == n) continue;
    for (int j = 1; j <= NationCount; ++j) {
      if (AtWar(i, j) != 1 || TruceBetween(n, j)) continue;
      if (AtWar(n, j) == 0) WriteDiplomacyLog(n, j, kLogDeclaresWar);
      SetAtWar(n, j, 1);
      if (Allied(n, j)) WriteDiplomacyLog(n, j, kLogBreaksAlliance);
      SetAllied(n, j, 0);
    }
  }

  for (int j = 1; j <= NationCount; ++j) {
    if (AtWar(j, n) != 1) continue;
    for (int k = 1; k <= NationCount; ++k)
      if (SideOf(k) == s && !TruceBetween(j, k)) {
        SetAtWar(j, k, 1);
        SetAllied(j, k, 0);
      }
  }

  for (int i = 1; i <= NationCount; ++i) {
    if (SideOf(i) != s) continue;
    if (Allied(i, n) == 0 && TurnNumber > 0 && i != n) {
      WriteDiplomacyLog(n, i, kLogAllies);
      WriteDiplomacyLog(i, n, kLogAllies);
    }
    SetAllied(i, n, 1);
    SetAtWar(i, n, 0);
  }

  // A nation that moves to its own side brings no transports: adding the own side's
  // counters to themselves would double them.
  const int own = R + n;
  if (s != own && NavalTransportAvailable.InBounds(s) && NavalTransportAvailable.InBounds(own)) {
    NavalTransportAvailable(s) =
        static_cast<int16_t>(NavalTransportAvailable(s) + NavalTransportAvailable(own));
    NavalTransportInUse(s) =
        static_cast<int16_t>(NavalTransportInUse(s) + NavalTransportInUse(own));
    AirTransportAvailable(s) =
        static_cast<int16_t>(AirTransportAvailable(s) + AirTransportAvailable(own));
    AirTransportInUse(s) = static_cast<int16_t>(AirTransportInUse(s) + AirTransportInUse(own));
    // The funds paid into the transports come with them, once.
    MovePoolPaid(own, s);
  }
}

namespace diplomacy {

bool SideChangeMeetsTruce(int n, int s) {
  if (!IsNation(n)) return false;
  for (int i = 1; i <= NationCount; ++i) {
    if (SideOf(i) != s || i == n) continue;
    for (int j = 1; j <= NationCount; ++j)
      if (AtWar(i, j) == 1 && AtWar(n, j) == 0 && SideOf(j) != s && TruceBetween(n, j)) return true;
  }
  for (int j = 1; j <= NationCount; ++j) {
    if (AtWar(j, n) != 1) continue;
    for (int k = 1; k <= NationCount; ++k)
      if (k != n && SideOf(k) == s && AtWar(j, k) == 0 && TruceBetween(j, k)) return true;
  }
  return false;
}

}  // namespace diplomacy

void NationToSide(int n) {
  if (!IsNation(n)) return;
  for (int i = 0; i <= NationCount; ++i) {
    SetAtWar(i, n, 0);
    SetAllied(i, n, 0);
  }
  Allied(n, n) = 1;
  ChangeNationSide(n, OwnSide(n));
}

void ChangeNationSide(int n, int s) {
  if (!IsNation(n) || s < 0 || s > kMaxSides) return;
  NationSide(n) = static_cast<uint8_t>(s);
  MoveNationHoldings(n, s);
}

void ResetNationAlliances() {
  for (int n = 1; n <= NationCount; ++n) NationToSide(n);
  if (SideIsAI.InBounds(1)) SideIsAI(1) = 1;
  if (SideIsAI.InBounds(2)) SideIsAI(2) = 1;
}

}  // namespace game
