/*
 * Makes each derived sheet by passing the source to the map editor's MakeSeasonalSheet with one
 * fixed rule. No pixel is touched here, so changes to a rule belong there.
 */
#include "sample/art/seasonal_sheets.h"

#include "mapeditor/bitmaps/seasonal_sheets.h"

namespace sample::art {

using mapeditor::MakeSeasonalSheet;
using mapeditor::SeasonalRule;

Surface DarkenSheet(const Surface& s) {
  return MakeSeasonalSheet(s, SeasonalRule::Darken);
}

Surface RedSheet(const Surface& s) {
  return MakeSeasonalSheet(s, SeasonalRule::RedOnly);
}

Surface WinterSheet(const Surface& s) {
  return MakeSeasonalSheet(s, SeasonalRule::Winter);
}

Surface MudSheet(const Surface& s) {
  return MakeSeasonalSheet(s, SeasonalRule::Mud);
}

}  // namespace sample::art
