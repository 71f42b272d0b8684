#include "game/commands/side_start_view.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "game/commands/main_window_services.h"
#include "game/commands/order_display.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/strategic_picture.h"
#include "game/view/strategic_view.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/nation_state.h"
#include "game/world/side_to_move.h"
#include "game/world/map_state.h"
#include "game/world/spotting.h"
#include "game/world/unit_state.h"

namespace game {

namespace {

bool PersonPlaysTheSideToMove() { return CurSide >= 1 && CurSide <= SideCount && !SideIsComputer(CurSide); }

// The hexes of the side's units in play on the loaded map, and of those the nation's.
struct SideHexes {
  std::vector<std::pair<int, int>> all, nations;
};

SideHexes SideUnitHexes(int side, int nation) {
  SideHexes h;
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::Side) != side || !UnitInPlay(u)) continue;
    const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
    if (!OnMap(col, row)) continue;
    h.all.emplace_back(col, row);
    if (UnitData(u, UnitField::Nation) == nation) h.nations.emplace_back(col, row);
  }
  return h;
}

// A side starts with units of its own in view. Where the view shows none (it stands
// where a window's load put it, or where something of the side before was shown), it
// goes to the unit of the acting nation (of the side, when the nation has none on the
// map) around which most of the side's units stand within a view; the first such unit
// where several are as good. Only within the loaded window: the game's own centrings
// load none.
void ShowTheSidesOwnUnits(int nation) {
  const SideHexes h = SideUnitHexes(CurSide, nation);
  for (const auto& [col, row] : h.all)
    if (HexInView(col, row)) return;
  const std::vector<std::pair<int, int>>& candidates = h.nations.empty() ? h.all : h.nations;
  const int halfCols = std::max(ViewCols / 2 - 1, 0), halfRows = std::max(ViewRows / 2 - 1, 0);
  const std::pair<int, int>* best = nullptr;
  int bestCount = 0;
  for (const auto& at : candidates) {
    int count = 0;
    for (const auto& [col, row] : h.all)
      count += std::abs(col - at.first) <= halfCols && std::abs(row - at.second) <= halfRows;
    if (count > bestCount) {
      best = &at;
      bestCount = count;
    }
  }
  if (best) Center_Hex(best->first, best->second);
}

}  // namespace

void ShowSideStart() {
  if (!PersonPlaysTheSideToMove()) return;
  const int nation = ActingNation(CurSide);
  if (nation == 0) return;
  // The sight is the acting nation's, whichever nation of the side is current.
  const int16_t current = CurNation;
  CurNation = static_cast<int16_t>(nation);
  UpdateSpotting(1);
  CurNation = current;
  // The phase line of the side before (a unit of its upkeep out of supply, an attack)
  // goes: what the side's start writes there is its own.
  SetPhaseCaption("");
  ShowSideStartScreen();
}

void ShowSideStartScreen() {
  if (!PersonPlaysTheSideToMove()) return;
  CurUnit = 0;
  // The panel, its stack strip and the Strategic View's picture of the side before go.
  ClearUnitPanelForNewSide();
  const int nation = ActingNation(CurSide);
  if (nation != 0) ShowSideStartLabels(nation);
  if (!MainWindowLoaded()) return;
  // The nations list holds the side's own nations, the acting one among them.
  LoadList1();
  SetMapViewMode(0);
  if (nation != 0) ShowTheSidesOwnUnits(nation);
  // The map is painted whole by the side's sight; the redraw builds the Strategic View's
  // picture again when the window is open.
  RedrawBuffers();
  BlitPic1();
  // The command bar as it is for no unit: nothing lit for the last side's unit.
  ButtonStatus();
}

void ShowTheSidesOwnUnitsInView() {
  if (!PersonPlaysTheSideToMove() || !MainWindowLoaded()) return;
  // The nation that acts (a load gives back the one that acted at the save).
  const int nation = ActingNationFor(CurSide, CurNation);
  if (nation != 0) ShowTheSidesOwnUnits(nation);
}

void ShowSideStartArrivals() {
  if (!PersonPlaysTheSideToMove()) return;
  // The picture was built for the side and turn before its units arrived: it is built
  // again, with them.
  ForgetStrategicPicture();
  if (RebuildTheWatchedStrategicPicture()) StrategicView().FollowMainView();
}

}  // namespace game
