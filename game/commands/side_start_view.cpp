#include "game/commands/side_start_view.h"

#include <cstdint>

#include "game/commands/main_window_services.h"
#include "game/commands/order_display.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/strategic_picture.h"
#include "game/view/strategic_view.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/side_to_move.h"
#include "game/world/spotting.h"

namespace game {

namespace {

bool PersonPlaysTheSideToMove() { return CurSide >= 1 && CurSide <= SideCount && !SideIsComputer(CurSide); }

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
  // The map is painted whole by the side's sight; the redraw builds the Strategic View's
  // picture again when the window is open.
  RedrawBuffers();
  BlitPic1();
  // The command bar as it is for no unit: nothing lit for the last side's unit.
  ButtonStatus();
}

void ShowSideStartArrivals() {
  if (!PersonPlaysTheSideToMove()) return;
  // The picture was built for the side and turn before its units arrived: it is built
  // again, with them.
  ForgetStrategicPicture();
  if (RebuildTheWatchedStrategicPicture()) StrategicView().FollowMainView();
}

}  // namespace game
