#pragma once
// The unit lines of a new scenario as the scenario writer writes them. An order of
// battle places every unit standing on its hex and knows no unit aboard another, so
// a unit carried by an air or naval transport or riding a train is written standing
// where it can stand: at its carrier's hex, or the nearest hex to it that its kind of
// unit can hold, within the stack limit, in a stack that admits its nation. The
// aircraft of a carrier's hangar stand on the carrier's hex, as the carrier's release
// puts them, whatever the air stack there holds (another hex only when that stack
// holds a nation they may not join).
// The transports keep no passenger: a train or a lasting transport is written empty,
// and a transport that exists only while it carries (the standard transport rule)
// is written as a free row, as it would be once its passenger were put down.

#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct WrittenUnit {
  std::string name;  // the name item, quoted when it must keep leading blanks
  int col = 0, row = 0, strength = 0;
  int transport = 0;        // organic transport equipment number (trans1)
  int carriedByType = 0;    // trans2
};

// The written lines of units 1 to UnitCount. False, with error naming the unit, when
// a carried unit has no hex on the map that it could stand on.
bool PlanWrittenUnits(std::vector<WrittenUnit>& units, std::string& error);

// A text item of the files: commas, double quotes and line ends, which would split
// or end the item, become ';', '\'' and blanks.
std::string ItemText(std::string s);

}  // namespace game
