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
// Puts back the options as the player chose them: the options file's values (read
// without writing it), or, where the program has no options file yet, the values of
// a program just started (all 0). A saved game stores the options it was played with;
// a later game must not inherit them.
void RestorePlayerOptions();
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
