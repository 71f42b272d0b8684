// The rule tables of the data folder and the two rule files of the installation
// folder (weather.txt, flags.xy), with the class names, the hex geometry and the
// month names.
#pragma once

#include <array>
#include <filesystem>
#include <string_view>

namespace sample {

// Class names of data\classnames.txt, classes 0 to 19.
const std::array<std::string_view, 20>& ClassNames();
// Names of the movement modes of data\movemode.txt and whether each uses fuel.
struct MoveModeEntry {
  std::string_view name;
  int usesFuel;
};
const std::array<MoveModeEntry, 10>& MoveModes();

// Movement cost of a terrain for a mode and ground condition (0 dry, 1 muddy,
// 2 frozen); 255 impassable, 254 the whole move.
int MoveCost(int terrain, int mode, int groundCondition);
// Attack range of an attacker class against a target class; 255 when it cannot attack.
int AttackRange(int attackerClass, int targetClass);

// Writes data\classes.txt, terrain.txt, movecost.txt, movemode.txt, months.txt,
// cmbtmod.txt, rd.csv, classnames.txt, hex_info.txt, and weather.txt and flags.xy.
void WriteRuleTables(const std::filesystem::path& installFolder);

}  // namespace sample
