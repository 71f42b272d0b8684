#pragma once
// The options file opt_set.txt in the installation folder: 50 lines, for each of the
// 25 options a quoted description line and a value line.

namespace game {

// Reads the options file, or sets the defaults when it does not exist. A value that is
// missing (a short file) or outside its option's range takes the option's default.
void LoadOptions();
// Replaces the options file with the current values and, when hex weather was just
// switched on while a game is loaded, prepares the weather at once. False when the
// file cannot be written (reported in a message box).
bool SaveSettings();

}  // namespace game
