#pragma once
// The computer opponent's own state: how the nation whose turn runs behaves this turn
// (posture, purchase rule, air threat, fuel shortfall), the parameters of the next
// purchase, the phase in progress and the side-wide progress flag. The control levels
// (PoliticalAI, StrategicAI, TacticalAI, SideIsAI, NationAI) and the accounts
// (Reserves, AirBudget, NavalBudget) live with the nation tables (nation_state.h); the
// per-class unit counts and the stance with the force tallies (ai_searches.h);
// AITurnRunning, AIPhaseCode, PurchaseMode, BuyEngineer and UpgradePricing are also
// declared in opponent.h for the rest of the game.

#include <cstdint>

#include "game/opponent/ai_searches.h"
#include "game/opponent/opponent.h"

namespace game {

// The posture of the nation whose turn runs: 1 to 9, NationAI \ 10 (7 defensive).
extern int16_t AIPosture;
constexpr int kPostureDefensive = 7;
constexpr int kPostureEmbarkation = 9;

// Purchase rules of AIBuyUnitAt (PurchaseMode).
constexpr int kPurchaseCheapest = 0;
constexpr int kPurchaseRandom = 1;
constexpr int kPurchaseBestValue = 2;
constexpr int kPurchasePlannedEntry = 3;
constexpr int kPurchaseEngineer = 4;

// Stances (AIStance).
constexpr int kStanceNormal = 0;
constexpr int kStanceAttack = 1;
constexpr int kStanceDefend = 2;
constexpr int kStancePeace = -1;

// 0 no air threat, 1 far more experienced enemy fighters, 2 too few own fighters.
extern int16_t AirThreat;
// Fuel that the nation's fuel-using units lack for one full move.
extern int32_t FuelShortfall;

// The class the next purchase must buy; -1 lets AIBuyUnitAt roll it.
extern int16_t AIBuyClass;
// The purchase-list entry bought under the planned-entry rule.
extern int16_t PlannedBuyEntry;
// 0: the random-pick and planned-entry purchases may add a ground transport.
extern int16_t TransportChoice;
// One best-value artillery unit plus one cheapest air-defence unit.
extern int16_t GuardUnitsPrice;

// 0 until the first wartime turn of the side to move has ended: the side-wide steps
// run while it is 0.
extern int16_t SideAIPhasesDone;

// Puts the values above, the stance and the unit that last blocked a computer move back
// to where a fresh program starts them. Some of them carry over from one computer turn to the
// next (the transport rule of the last division build-up, the last purchase rule), so
// a new game that kept them would play otherwise than the same game opened first.
void ResetComputerOpponentState();
// Forgets the figures of the last wartime turn, the force tallies per class and the
// counts per world sector: they are of the last game's nations and world, and each turn
// of the computer works them out again before it reads them.
void ForgetComputerTallies();

// Values of AIPhaseCode: the phase in progress, read by the move executor and the unit
// decisions.
constexpr int kPhaseNone = 0;
constexpr int kPhaseGroundAttack = 2;
constexpr int kPhaseArtillery = 4;
constexpr int kPhaseTransport = 7;
constexpr int kPhaseAirAttack = 8;
constexpr int kPhaseRecon = 10;
constexpr int kPhaseAirEscape = 13;
constexpr int kPhaseNavalCombat = 22;
constexpr int kPhaseDivisionBuildUp = 34;
constexpr int kPhaseGuardCities = 35;
constexpr int kPhaseStandingOrders = 60;
constexpr int kPhaseLastOrders = 99;
constexpr int kPhaseEarlyTanks = 101;
constexpr int kPhaseSupplyShipHome = 607;

// The posture code of NationAI: posture x 10 + k; the purchase mode is NationAI mod 3.
inline int PostureOf(int nationAI) { return nationAI / 10; }
inline int PurchaseModeOf(int nationAI) { return nationAI % 3; }

}  // namespace game
