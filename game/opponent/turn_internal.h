#pragma once
// What the parts of the computer's wartime turn share: the figures the preparation
// works out for the rest of the turn, the step trace and small readers.

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/unit_state.h"

namespace game::turn {

// Figures of the wartime turn, worked out by its preparation and read by its phase
// sequence and unit sweeps.
struct WartimeFigures {
  int fighterPrice = 0;
  int infantryPrice = 0;
  int bestInfantryPrice = 0;
  int32_t nationUnits = 0, sideUnits = 0, enemyUnits = 0;
  int32_t sideEconomy = 0, enemyEconomy = 0;
  int homeTotal = 1, homeHeld = 1, homePortsHeld = 0, homeAirfieldsHeld = 0, homeOwned = 0;
  // The airfield survey's last verdict (1 threatened, 0 not), which gates the second
  // pass of the air units home sweep; it starts as the infantry price.
  int airfieldGate = 0;
};
extern WartimeFigures Figures;

// Sizes the per-nation tables that the computer turns keep (funds, accounts, posture
// codes, research, production) to every nation when a loader left one short.
void EnsureNationTables();
// Records a step in the turn trace (when on) with AIPhaseCode and CurNation.
void RecordStep(std::string_view name);
// A caption on the phase line, repainted at once.
void Caption(std::string_view text);

inline int U(int unit, UnitField field) { return std::as_const(UnitData)(unit, field); }
inline int16_t& W(int unit, UnitField field) { return UnitData(unit, field); }
inline bool Alive(int u) { return U(u, UnitField::Strength) > 0; }
inline bool OnTheMap(int u) { return U(u, UnitField::MapPresence) >= 0; }
inline bool Arrived(int u) { return U(u, UnitField::EntryTurn) <= TurnNumber; }
inline bool Free(int u) { return U(u, UnitField::Moved) == 0; }
inline bool LandUnit(int u) { return U(u, UnitField::TargetType) < 2; }
// The class a unit counts as: its organic transport's while mounted, else its own.
int CountedClass(int u);
inline int At(const platform::basic::Array<int16_t>& a, int i) { return a.InBounds(i) ? a(i) : 0; }
inline int At8(const platform::basic::Array<uint8_t>& a, int i) { return a.InBounds(i) ? a(i) : 0; }
inline int32_t At32(const platform::basic::Array<int32_t>& a, int i) { return a.InBounds(i) ? a(i) : 0; }
// ClassPermission of CurNation for the class (0 outside the table).
int MayBuy(int unitClass);
// A 16-bit account of CurNation, read and written with 16-bit wrap-round.
inline int16_t Wrap16(int64_t v) { return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint64_t>(v))); }

// The body of the wartime turn for the loaded map (one window in a world of sectors).
void WartimeBody();
// The accounts of CurNation made whole before the fighter purchase: a negative reserve,
// air or naval budget is paid from the funds; debt is carried, never erased.
void PayOverdrawnAccounts();
// The fighter purchase of the phase sequence: when the nation may and should buy a
// fighter, the funds, the reserves and the naval budget join its air budget until it
// covers the fighter's price, and the air purchase runs.
void FighterPurchase();
// The phase sequence after the preparation; from step 38 when nothingToDo.
void PhaseSequence(bool nothingToDo);
// The unit sweeps of the phase sequence.
void AirfieldSurvey();
void AirUnitsHome();
void LocalAttacks();
void RunAwaySweeps();
void DestinationMoves();
void RegroupSweep();
void TargetSweep();
void AirSweeps();
void FinalAttacks();
// The window loop of a world of sectors: plays the body once per chosen window.
void PlayWorldWindows();
// The choice of the windows from the per-sector counts (sector column, sector row,
// 0..3: own world objectives, enemy world objectives, allied units, enemy units):
// play(left column, top row) for each window in turn; returns the number of windows.
int WalkWorldWindows(const platform::basic::Array<int16_t>& assets, const std::function<void(int, int)>& play);

}  // namespace game::turn
