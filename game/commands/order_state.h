#pragma once
// State of the main window's unit orders: the hex of the last map action, the move in
// progress and its undo snapshot, and the pending boarding and unloading clicks.

#include <cstdint>

#include "game/commands/main_window_services.h"

namespace game {

// Passenger types (unit field PassengerType): troops that may fly.
constexpr int kPassengerAirLanding = 2;
constexpr int kPassengerParachute = 3;
// Missions of aircraft (unit field Mission): altitudes of level bombers and torpedoes.
constexpr int kMissionLow = 1;
constexpr int kMissionHigh = 3;
constexpr int kMissionHighest = 4;
constexpr int kMissionTorpedoes = 5;

// The hex of the last map action (the clicked hex; after a pick, the unit's hex).
extern int16_t ActionHexCol;
extern int16_t ActionHexRow;
// The hex that the unit being moved left (kept for the undo).
extern int16_t SelectedCol;
extern int16_t SelectedRow;

// The undo snapshot of the selected unit: fired, entrenchment, moves used, fuel and the
// nation's rail points used.
extern int16_t UndoFired;
extern int16_t UndoEntrench;
extern int16_t UndoMovesUsed;
extern int16_t UndoFuel;
extern int16_t UndoRailPoints;

// The unit whose fields the undo snapshot above was taken from.
extern int16_t UndoSnapshotUnit;

// -1 while a boarding (EmbarkPending) or an unloading (DisembarkPending) waits for its
// map click; MoveCostMap then holds 1 on the hexes that complete it.
extern int16_t EmbarkPending;
extern int16_t DisembarkPending;
// The home-nation objective choice in progress (-1) and the hexes left to choose.
extern int16_t HexChoosingMode;
extern int16_t HexesToChoose;

// Sets the command-bar buttons to the states the main window loads with: the help
// button and buttons 5, 6, 13 to 17, 20, 25 to 30 and 32 enabled, all others disabled.
void ResetCommandBar();

}  // namespace game
