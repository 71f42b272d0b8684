#pragma once
// Codes of DialogMode for the question window Form13 (answer in LastAnswer, 1 yes).

namespace game {

constexpr int kQuestionPlain = 0;    // yes or no on DialogText
constexpr int kQuestionDisband = 1;  // disband CurUnit, with the refund
constexpr int kQuestionEndTurn = 2;
constexpr int kQuestionAlliance = 3;  // alliance invitation, DialogText
// Supply questions: DialogText then "Cancel Supply or OK to Procede ?".
constexpr int kQuestionSupplyFirst = 4;
constexpr int kQuestionSupplyLast = 9;
constexpr int kQuestionMilitaryAlliance = 10;  // PeaceNation1 offers to side PeaceNation2
constexpr int kQuestionHomeObjective = 12;  // home-nation objective choice
constexpr int kQuestionAttackNeutral = 13;  // an attack on a nation not at war
constexpr int kQuestionKamikaze = 14;
constexpr int kQuestionCarrierLanding = 21;  // "Land on Aircraft Carrier ?"
constexpr int kQuestionNeutralTerritory = 22;

}  // namespace game
