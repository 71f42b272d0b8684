#pragma once
// The end of a game and the windows of the title screen's share that the turn
// sequence opens: the AI options window and the save window.

#include <cstdint>

namespace game {

// -1 in a play-by-e-mail game.
extern int16_t EmailGame;

// The end of the game: outside a campaign each side is told its result in the message
// window (": Major victory", ": Minor Victory" or ": Loss"); CurSide is restored. In a
// campaign the sides that count are judged and paid, and the campaign's next scenario
// starts with the surviving core units.
void VictoryStep();
// The campaign judgement of the side CurSide: 1 major victory (every primary objective
// held, the last taken by turn limit), 2 minor victory (taken later), 3 loss; the
// result is shown to the side and returned in result too.
int16_t WhatVictory(int16_t& result, int16_t limit);
// The AI options window Form2, modal: human or computer control per side and nation.
void ShowAIOptionsWindow();
// Variants of the save window (DialogMode).
constexpr int kSaveWindowSave = 0;
constexpr int kSaveWindowExit = 1;
constexpr int kSaveWindowEmail = 2;
constexpr int kSaveWindowHistory = 3;

// The save window Form8, modal, in the variant DialogMode chooses (0 save, 1 exit,
// 2 e-mail save, 3 history file name).
void ShowSaveWindow();
// Shows the title window Form4 (not modal) after the main window has closed.
void ShowTitleWindow();

}  // namespace game
