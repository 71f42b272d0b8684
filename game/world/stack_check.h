#pragma once
// A check that the stacks and transports are whole, reading only: every hex's stack
// belongs to one side (no two of its units are of nations not allied), every chain
// ends, every placed unit stands in exactly one stack, the one of its own hex and
// layer, and every carried unit is carried by a unit that carries it. It mends
// nothing; the unit-position check (ValidateUnits) runs it and counts what it finds.

#include <string>
#include <utility>
#include <vector>

namespace game {

enum class StackFaultKind {
  StrangersInStack,  // two units of nations not allied share one stack
  InTwoChains,       // a unit listed in two stack chains (or twice in one hangar)
  ChainLoops,        // a chain comes back to a unit it already passed, or links to no unit
  NotInItsOwnStack,  // a unit listed in a stack not of its hex or layer, or a placed unit in none
  CarriedWrongly,    // carried by itself or by a unit that does not carry it
};

struct StackFault {
  StackFaultKind kind;
  int unit = 0;   // the unit found at fault
  int other = 0;  // the unit it is at fault with, 0 none
  std::string text;
};

// Every fault of the stacks, hangars and transport links, in map order then unit order.
std::vector<StackFault> FindStackFaults();
// True when the unit rides a train: it is off the map as a boarded unit, names a rail
// transport as its transport, and that train names it as its passenger. The train's
// word decides, because in a unit that never rode the field that names a transport
// still holds the value its equipment gave it.
bool RidesTrain(int unit);
// The hexes of the map whose ground or air stack has a head, in map order (column by
// column, each from its first row): the whole-map checks walk these, not every hex.
std::vector<std::pair<int, int>> HexesWithStacks();
// The faults' texts, one a line; "" when there are none.
std::string DescribeStackFaults(const std::vector<StackFault>& faults);

}  // namespace game
