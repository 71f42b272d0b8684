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
// Puts back the options as the player chose them: the options file's values (read
// without writing it), or, where the program has no options file yet, the values of
// a program just started (all 0). A saved game stores the options it was played with;
// a later game must not inherit them.
void RestorePlayerOptions();

}  // namespace game
