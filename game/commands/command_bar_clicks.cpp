// Clicks on the main window's command bar and unit-panel labels: the pressed and
// released button pictures, the gate that lets only active buttons act, each button's
// command, and the end-of-game check after every release.

#include <string>

#include "game/commands/main_window_services.h"
#include "game/commands/map_clicks.h"
#include "game/screens/force_windows.h"
#include "game/commands/order_display.h"
#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/commands/standing_orders.h"
#include "game/commands/turn_sequence.h"
#include "game/commands/unit_commands.h"
#include "game/commands/unit_panels.h"
#include "game/commands/waiting_command.h"
#include "game/opponent/opponent.h"
#include "game/screens/force_tables.h"
#include "game/screens/screens.h"
#include "game/setup/game_end.h"
#include "game/view/bitmap_resources.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/strategic_view.h"
#include "game/view/view_settings.h"
#include "game/world/game_state.h"
#include "game/world/side_to_move.h"
#include "game/world/hex_stacks.h"
#include "game/world/nation_state.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"
#include "platform/gdi/blit.h"

namespace game {

namespace gdi = platform::gdi;
namespace ui = platform::ui;

int16_t ShowHexNames = 0;

namespace {


void DrawButtonCell(Form1& f, int index, int cellX) {
  const auto& r = f.Label5(index).Pixels();
  if (index == 0) {
    if (HelpButtonDC) gdi::BitBlt(f.hDC(), r.left, r.top, 36, 24, *HelpButtonDC, cellX, 0, gdi::SRCCOPY);
  } else if (ButtonsDC) {
    gdi::BitBlt(f.hDC(), r.left, r.top, 36, 24, *ButtonsDC, cellX, 24 * (index - 1), gdi::SRCCOPY);
  }
  f.Refresh();
}

}  // namespace

namespace {

// The commands of the bar that act on the current unit.
bool ActsOnCurrentUnit(int index) {
  switch (index) {
    case 2: case 3: case 4: case 7: case 8: case 9: case 10: case 11: case 29: case 30: case 31:
      return true;
    default:
      return false;
  }
}

}  // namespace

void RunCommandButton(int index) {
  Form1& f = MainWindow();
  // Only a unit that may act takes them: one of the side to move, in play, in a person's
  // phase. A unit aboard a transport acts only through its transport's unloading, a unit
  // waiting for its deployment only through the deployment list (whose own button
  // re-equips it), another side's unit never.
  if (ActsOnCurrentUnit(index) && IsUnit(CurUnit) && !CurrentUnitMayAct()) return;
  switch (index) {
    case 0:
      DialogMode = 13;
      ShowHelpWindow(false);
      break;
    case 1: UndoMove(); break;
    case 2:
      EndWaitingCommand(WaitingEnd::UnitChange);
      MountDismount(CurUnit);
      PickUpStuff();
      break;
    case 3: EmbarkDisembark(); break;
    case 4: UpgradeUnit(); break;
    case 5: AirGroundMode(); break;
    case 6:
      LabelByte = LabelByte + 1 > 1 ? 0 : LabelByte + 1;
      f.Label5(6).SetToolTipText(LabelByte == 0 ? "Show Terrain" : "Show Terrain and Units");
      RedrawBuffers();
      break;
    case 7: ConfirmDisband(); break;
    case 8: RenameUnit(); break;
    case 9:
      EReplacements();
      uLabel2();
      break;
    case 10: SupplyUnit(1); break;
    case 11:
      Replacements();
      uLabel2();
      break;
    case 12:
      DialogMode = 0;
      ShowSaveWindow();
      if (MainWindowLoaded()) {
        MainWindow().Show();
        MainWindow().Picture1.SetFocus();
      }
      break;
    case 13: {
      int16_t step = 1;
      NextUnit(step);
      break;
    }
    case 14: ShowHexNames = ShowHexNames == 0 ? -1 : 0; break;
    case 15:
      UnitInfoOn = UnitInfoOn == 0 ? -1 : 0;
      if (UnitInfoOn == 0) CloseUnitInfoWindow();
      break;
    case 16: {
      int key = 90;
      f.Form_KeyDown(key, 0);
      break;
    }
    case 17:
      DialogMode = 0;
      ShowReviewWindow();
      break;
    case 18: ShowCasualties(); break;
    case 19:
      EndWaitingCommand(WaitingEnd::UnitChange);
      CurUnit = 0;
      deploy(CurSide, -1);
      break;
    case 20: PurchaseNewUnit(); break;
    case 25: EndButton(); break;
    case 26: ExitButton(); break;
    case 27: ToggleHexOutlines(); break;
    case 28:
      DialogMode = 1;
      AIoptions();
      DialogMode = 0;
      break;
    case 29:
      // The Go To waits for its destination; the unit's orders become 12 meanwhile.
      StartWaitingCommand(WaitingKind::TargetHex, CurUnit);
      ShowMessageWindow("Click target hex.", false);
      break;
    case 30:
      if (IsUnit(CurUnit)) {
        UnitData(CurUnit, UnitField::Orders) = kOrdersHold;
        int c = UnitData(CurUnit, UnitField::Col), r = UnitData(CurUnit, UnitField::Row);
        if (ScenarioType == 2) {
          c += static_cast<int16_t>(SectorCol * SectorWidth);
          r += static_cast<int16_t>(SectorRow * SectorHeight);
        }
        UnitData(CurUnit, UnitField::DestCol) = static_cast<int16_t>(c);
        UnitData(CurUnit, UnitField::DestRow) = static_cast<int16_t>(r);
      }
      break;
    case 31: AutoMoveSelected(); break;
    case 32: {
      int16_t step = -1;
      NextUnit(step);
      break;
    }
    default: break;  // 21 to 24 have no command
  }
}

void Form1::Label5_MouseDown(int Index, int, int, float, float) {
  if (Index < 0 || Index > 32) return;
  CloseReportWindows();
  if (Index == 0) DrawButtonCell(*this, 0, 36);
  else if (ButtonEnabled[Index] == -1) DrawButtonCell(*this, Index, 36);
}

void Form1::Label5_MouseUp(int Index, int, int, float, float) {
  if (Index < 0 || Index > 32) return;
  if (CurSide <= 0 || AITurnRunning != 0) return;
  // A command runs only in a person's phase: a press that arrives while a step of the
  // game (a side's start) lets events run, or while a side nobody plays is to move, does
  // nothing. Once the game is over any press returns to the title screen; no command
  // runs.
  if (GameOver == 0 && !PersonsPhase()) return;
  // The press acts by the bar decided now for the unit selected now, whichever way it was
  // selected (a window's row, a load) and whatever bar was drawn last: the same game
  // answers a press the same way.
  if (GameOver == 0 && Index != 0) ButtonStatus();
  if (GameOver == 0 && (ButtonEnabled[Index] == -1 || Index == 0)) {
    DrawButtonCell(*this, Index, 0);
    RunCommandButton(Index);
  }
  if (TurnNumber > ScenarioTurns + 1) GameOver = -1;
  if (GameOver == 0) {
    ButtonStatus();
  } else {
    if (StrategicView().IsLoaded()) StrategicView().Unload();
    if (MainWindowLoaded()) MainWindow().Unload();
    ShowTitleWindow();
  }
}

void Form1::List1_Click() {
  const int k = List1.ListIndex();
  if (k < 0) return;
  // Only a nation of the side to move, in a person's phase, becomes the acting one.
  const int n = static_cast<int>(List1.ItemData(k));
  if (!PersonsPhase() || !NationOfSideToMove(n)) return;
  // Another nation acts: a command that waited ends first, and a purchase is given back
  // into the side's funds before they pass to the nation chosen.
  EndWaitingCommand(WaitingEnd::UnitChange);
  if (ScenarioType == 0 && CurSide >= SidePrestige.LBound(1) && CurSide <= SidePrestige.UBound(1))
    SidePrestige(CurSide) = Prestige(CurNation);
  ChooseActingNation(n);
  if (ScenarioType == 0 && CurSide >= SidePrestige.LBound(1) && CurSide <= SidePrestige.UBound(1)) {
    Prestige(CurNation) = SidePrestige(CurSide);
    SidePrestige(CurSide) = 0;
  }
  // The economy line is the acting nation's, whether or not a unit of it is picked next.
  Label2.SetCaption(EconomyTextOf(CurSide, CurNation));
  Picture1.SetFocus();
  CurUnit = 0;
  int16_t step = 1;
  NextUnit(step);
}

}  // namespace game
