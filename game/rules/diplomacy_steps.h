#pragma once
// What the files of the diplomacy phase share: small relation helpers and the later
// steps of the phase, each in the file of its concern.

#include <cstdint>

#include "platform/basic/array.h"

namespace game {

namespace diplomacy {

// Nations 1 to NationCount; 0 and numbers outside the tables are no nation.
bool IsNation(int n);
int SideOf(int n);
int OwnSide(int n);
// On one of the alliance sides 1 to R.
bool OnAllianceSide(int n);
// Stands alone on its own side R + n.
bool StandsAlone(int n);
void SetAllied(int a, int b, int value);
// x's attitude towards y changed by delta, kept within 16 bits.
void AddNationalMod(int x, int y, int delta);
void AddPoliticalStatus(int n, int delta);
// True when nation n's move to side s would bring a pair at truce into a war: n and an
// enemy of its new partners, or an enemy of n and a new partner (the wars a side change
// carries over, which leave such a pair at peace).
bool SideChangeMeetsTruce(int n, int s);
// Ends the truce of a pair both ways.
void ClearTruce(int a, int b);
// PoliticalAI of a nation, 0 (people decide) outside the table.
int PoliticalAIOf(int n);
// A truce from x to y that still holds on this turn (the turn t itself included).
bool TruceHoldsThrough(int x, int y);
// Rounds half to even, as the game's arithmetic does.
int RoundHalfEven(double v);
// Whether people play the side (a side outside 1 to SideCount has no players).
bool PeoplePlay(int side);

// The record of wars declared in this phase, (0..NationCount)².
using WarRecord = platform::basic::Array<int16_t>;

// Steps 16 and 17: lone computer nations join, human-led nations are invited.
void JoinAndInviteSteps();
// Step 18: alliance offers.
void AllianceOfferStep();
// Step 19: alliances broken when attitudes sour.
void BrokenAllianceStep();
// Step 20: computer declarations of war on the acting nation.
void WarDeclarationStep(WarRecord& record);
// Steps 21 and 22: pending terms emptied; surrender of the acting nation's enemies.
void SurrenderStep(const WarRecord& record);
// Step 23: home objectives and the collected terms applied.
void PeaceStep();

}  // namespace diplomacy

}  // namespace game
