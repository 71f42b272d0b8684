#pragma once
// The end of a game and the windows of the title screen's share that the turn
// sequence opens: the AI options window and the save window.

#include <cstdint>

namespace game {

// -1 in a play-by-e-mail game.
extern int16_t EmailGame;

// The end of the game: outside a campaign each side is told its result in the message
// window (": Major victory", ": Minor Victory" or ": Loss"); CurSide is restored.
void VictoryStep();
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
