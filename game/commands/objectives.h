#pragma once
// Objective control at the start of a scenario and the scenario's bonus prestige.
//
// The bonus-prestige file lies in the folder "scenario" and is named after the
// scenario file with "ppt" in place of its last three characters ("Europe.scn" ->
// "Europe.ppt"). It is an optional text file of items (commas or line ends, items may
// be quoted): a header item, then entries of three items: the turn on which the entry
// applies, the nation that receives the amount (taken to the nearest whole number) and
// the amount added to the nation's funds (may be negative or fractional). Each item's
// value is its leading number, 0 when it has none. An entry cut short by the end of the
// file is ignored.

#include <optional>
#include <string>

namespace platform::files {
class TextInput;
}

namespace game {

// Settles who holds each objective once the units are placed: an objective occupied
// by a surface unit not allied with its owner returns to its home nation or is captured.
void CheckObjectives();
// Credits the first entry of the bonus-prestige file for TurnNumber whose nation belongs
// to CurSide.
void Check_Bonus_Prestige();

// Reads a bonus-prestige file from its header on and credits its first entry for
// TurnNumber whose nation belongs to CurSide.
void ApplyBonusPrestige(platform::files::TextInput& in);

// The program path of the scenario's bonus-prestige file.
std::string BonusPrestigePath();

struct BonusPrestigeEntry {
  double turn = 0;
  double nation = 0;
  double amount = 0;
};
// Reads the next entry after the header has been read; nothing at the end of the file
// or when the file ends inside an entry.
std::optional<BonusPrestigeEntry> ReadBonusPrestigeEntry(platform::files::TextInput& in);

}  // namespace game
