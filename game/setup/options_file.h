#pragma once
// The options file opt_set.txt in the installation folder: 50 lines, for each of the
// 25 options a quoted description line and a value line.

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// Reads the options file, or sets the defaults when it does not exist. A value that is
// missing (a short file) or outside its type's range takes the option's default; a value
// of the type that the option has no rule for becomes the nearest value it has one for
// (a naval and air rule of 2 plays as 1, a supply rule of -3 as 0).
void LoadOptions();
// Replaces the options file with the current values and, when hex weather was just
// switched on while a game is loaded, prepares the weather at once. False when the
// file cannot be written (reported in a message box).
bool SaveSettings();
// The person's options: the options file's values as the program read or last wrote
// them, with what the person changed since in the Game Options window opened from the
// title screen (an option changed there without saving holds for the rest of the run),
// and the half-size units and the computer's experience bonus chosen there. They are
// kept here, one copy for the options file of the installation the program runs from;
// a saved game's or a campaign's options, and a change made in the window during a
// game, never reach them unless the person saves them to the file.
//
// Puts back the person's options (a saved game stores the options it was played with,
// a campaign its own; a later game must not inherit them). Before the program has read
// or written its options file, the file's values (read without writing it), or, where
// there is no file yet, the values of a program just started (all 0).
void RestorePlayerOptions();
// Makes the options now in memory the person's: the title screen's Game Options window
// calls it for each change (LoadOptions and SaveSettings take them by themselves).
void KeepPlayerOptions();
// Drops the person's options held for the options file, so that the next restore reads
// the file anew as a program started afresh would (for a file put there from outside).
void ForgetPlayerOptions();
// The rules a game is played with, as its saved game holds them: every option of the file
// that saved games hold, the half-size units and the computer's experience bonus. The
// installation's own options (sound, disbands, fuel share and the like) are not among
// them: they are the person's whatever game runs.
struct GameOptions {
  std::vector<double> saved;
  int16_t halfSizeUnits = 0;
  int32_t aiExperienceBonus = 0;
};
// The rules of the game running now.
GameOptions TakeGameOptions();
// Makes them the rules of the game again (a campaign's next scenario plays by them).
void PutGameOptions(const GameOptions& options);

// Every option of the file as it stands now, in the file's order, and the same put back:
// a load that is refused gives the program back the options it had before it.
std::vector<double> TakeEveryOption();
void PutEveryOption(const std::vector<double>& values);

// The first option that saved games hold whose current value the game has no rule for,
// as its name and value ("NavalAirRules 2"); empty when every one holds a value of its
// option or 0 (every option's value in a program that has read no options file).
std::string SavedOptionOutOfRange();

}  // namespace game
