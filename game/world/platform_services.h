#pragma once
// The few services of the user interface that the world model uses directly: a plain
// message box with an OK button, an asynchronous sound and a short wait.

#include <string>
#include <string_view>
#include <vector>

namespace game {

// A plain message box (OK button, the program's title), modal.
void ShowMessageBox(std::string_view text);
// Starts playing a WAV file asynchronously; a missing file is silent.
void PlayWaveAsync(std::string_view program_path);
// The texts of the message boxes shown so far in this run, oldest first (the game's
// diagnostics and the tests read them).
const std::vector<std::string>& MessageBoxHistory();
// Forgets the texts shown so far (a long run of inputs, as in fuzzing, would keep them all).
void ClearMessageBoxHistory();

}  // namespace game
