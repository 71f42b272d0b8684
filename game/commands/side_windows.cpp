#include "game/commands/side_windows.h"

#include "game/commands/order_display.h"
#include "game/commands/question_window.h"
#include "game/commands/unit_panels.h"
#include "game/screens/casualty_window.h"
#include "game/screens/debug_window.h"
#include "game/screens/force_windows.h"
#include "game/screens/unit_editor_window.h"
#include "game/view/display_options.h"
#include "game/view/map_view.h"
#include "game/view/strategic_view.h"

namespace game {

namespace {

void CloseIfLoaded(platform::ui::Form& window) {
  if (window.IsLoaded()) window.Unload();
}

}  // namespace

void CloseSideWindows(WaitingEnd why) {
  if (why != WaitingEnd::SideChange && why != WaitingEnd::GameReplaced) return;
  // What the side saw of its own forces, losses and units, and what it left open to act
  // for them: the next side or game reads and acts only through windows it opens itself.
  CloseReportWindows();
  CloseIfLoaded(CasualtyWindow());
  HideUnitInformation();
  CloseDivisionsWindow();
  // The debug window holds the figures of the moment it opened (funds, date, a nation
  // chosen); written back later they would undo what the turn's end changed.
  CloseIfLoaded(UnitEditorWindow());
  CloseIfLoaded(DebugWindow());
  if (MessageWindow().IsLoaded() && !MessageWindow().IsModal()) CloseMessageWindow();
  if (why != WaitingEnd::GameReplaced) return;
  // The Strategic View stays open from one side to the next (its picture is built again
  // for the next side of people as the map is drawn for it); the next game is another
  // map, and opens its own.
  CloseIfLoaded(StrategicView());
  StrategicViewOn = 0;
  CloseIfLoaded(DisplayOptions());
}

}  // namespace game
