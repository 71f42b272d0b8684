#pragma once
// A snapshot of the whole game as the program holds it: every variable the game's
// headers declare (read by a list generated from the headers at build time, so that a
// variable added to a header is read without anyone listing it), the random
// generator's place in its sequence, and the game's work files (the unit names and the
// bomb damage). Two snapshots are compared variable by variable, element by element.
// Pictures and the tests' hooks are not state of the game and are passed over by type.

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace game::testing {

struct GameSnapshot {
  struct Value {
    std::string bytes;
    std::size_t element = 1;  // bytes per element of a table; 0 when its elements vary
    std::string shape;        // the bounds of a table, the value of a single variable
    bool operator==(const Value&) const = default;
  };
  std::map<std::string, Value> values;
  // Variables of a type that holds no state of the game (pictures, hooks).
  std::vector<std::string> passedOver;
};

GameSnapshot TakeGameSnapshot();
// Reads the generated list into s (defined in the generated source).
void CaptureGameGlobals(GameSnapshot& s);
// The variables of the list that hold what the view shows (marked "view state" where
// they are declared): a look may write them, and the game's keeper passes them over.
const std::set<std::string>& ViewStateNames();

// The variables in which now differs from before, but those named in leave, each with
// where it differs ("CurWeather: 2 -> 5", "UnitData(0..67, 0..120): 3 elements from 1,204").
std::vector<std::string> SnapshotDifferences(const GameSnapshot& before, const GameSnapshot& now,
                                             const std::set<std::string>& leave = {});

// A snapshot written to a file and read back whole, so that one taken in another process
// (a fresh program) can be compared with one of this process; false when the file
// cannot be written or read, or is not a whole snapshot.
bool WriteGameSnapshot(const GameSnapshot& s, const std::string& path);
bool ReadGameSnapshot(const std::string& path, GameSnapshot& s);

}  // namespace game::testing
