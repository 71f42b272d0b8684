/*
 * Turns the nations table into an ArtInputs value, keeping the table's order, so that nation n of
 * the counter sheet is the table's entry n - 1.
 */
#include <algorithm>

#include "sample/art/art.h"
#include "sample/nations_table.h"

namespace sample::art {

ArtInputs DefaultArtInputs() {
  ArtInputs in;
  for (const NationEntry& n : kNations) {
    NationArt a;
    a.name = std::string(n.name);
    a.colour1 = n.flagColour1;
    a.colour2 = n.flagColour2;
    a.colour3 = n.flagColour3;
    // The two enumerations list the same layouts in the same order.
    a.flagLayout = static_cast<FlagPattern>(static_cast<int>(n.flagLayout));
    a.counterColour = n.counterColour;
    a.counterText = n.counterText;
    in.nations.push_back(a);
  }
  in.axisCounterColour = kAxisCounterColour;
  in.alliesCounterColour = kAlliesCounterColour;
  int rows = 0;
  // The highest medalRow plus one is the row count, so a highest row of 4 gives 5.
  for (const NationEntry& n : kNations) rows = std::max(rows, n.medalRow + 1);
  in.medalRows = rows;
  return in;
}

}  // namespace sample::art
