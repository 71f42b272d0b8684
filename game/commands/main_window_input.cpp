// The main window's keyboard commands: one ordered chain of key tests. Keys act only
// in a person's phase; while the computer moves only the quit keys act, outside a
// person's phase otherwise (after the game's end, say) only the quit keys and those that
// look at the map, and Shift+K (a standing choice of the person) acts at any time.

#include <cmath>
#include <string>

#include "game/commands/unit_panels.h"
#include "game/commands/main_window_services.h"
#include "game/commands/order_display.h"
#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/commands/standing_orders.h"
#include "game/commands/stopwatch.h"
#include "game/commands/turn_sequence.h"
#include "game/commands/unit_commands.h"
#include "game/commands/waiting_command.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/opponent.h"
#include "game/rules/strategic_rules.h"
#include "game/rules/supply.h"
#include "game/setup/game_end.h"
#include "game/setup/game_options_window.h"
#include "game/setup/scenario_state.h"
#include "game/view/display_options.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/strategic_picture.h"
#include "game/view/strategic_view.h"
#include "game/world/buying.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/move_range.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/road_net_distances.h"
#include "game/world/rule_tables.h"
#include "game/world/side_to_move.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"
#include "game/screens/force_windows.h"
#include "game/screens/screens.h"
#include "platform/files/binary_file.h"
#include "platform/ui/constants.h"
#include "platform/ui/message_box.h"
#include "platform/ui/program.h"

namespace game {

namespace ui = platform::ui;

int16_t KamikazeMode = 0;
int16_t ShowLOSBlocking = 0;
int16_t CombinePartner = 0;

namespace {

constexpr int kShift = 1;
// The longest supply line the supply overlay shows.
constexpr int kSupplyRange = 24;

int16_t& U(int u, UnitField f) { return UnitData(u, f); }

void OpenStrategicView() {
  StrategicViewOn = -1;
  StrategicView().Show();
  ZoomMap();
  StrategicView().Blit18();
}

// The quit question; on yes the game is left and the program ends.
void AskQuit(bool computerTurn) {
  if (ui::MsgBox("Do you want to Quit the game ?", ui::vbYesNo) == ui::vbYes) {
    if (StrategicView().IsLoaded()) StrategicView().Unload();
    if (MainWindowLoaded()) MainWindow().Unload();
    ShowTitleWindow();
    ui::End();
    return;
  }
  // During the computer's turn No opens the AI Options; the computer turn that is
  // running goes on with the new settings, no second one starts inside it.
  if (computerTurn) ShowAIOptionsWindow();
}

// Experience of two battalions together, weighted by strength.
int CombinedExperience(int a, int b) {
  const int sa = U(a, UnitField::Strength), sb = U(b, UnitField::Strength);
  const int sum = sa + sb;
  if (sum == 0) return U(a, UnitField::Experience);
  const double weighted = static_cast<double>(U(a, UnitField::Experience)) * sa + static_cast<double>(U(b, UnitField::Experience)) * sb;
  return static_cast<int>(std::nearbyint(weighted / sum));
}

// The partner still qualifies: a living battalion of the unit's hex with the same
// class, nation and organic transport, both in play on the map.
bool CombinablePartner(int a, int b) {
  if (!UnitInPlay(a) || !UnitInPlay(b) || a == b) return false;
  if (U(b, UnitField::Strength) < 1 || U(b, UnitField::MaxStrength) != 5) return false;
  for (UnitField f : {UnitField::Col, UnitField::Row, UnitField::Class, UnitField::Nation, UnitField::OrganicTransport})
    if (U(a, f) != U(b, f)) return false;
  return true;
}

void CombineBattalions() {
  const int a = CurUnit, b = CombinePartner != 0 ? CombinePartner : EquipAvailCount;
  if (!CombinablePartner(a, b)) return;
  const int n = CombinedExperience(a, b);
  const int total = U(a, UnitField::Strength) + U(b, UnitField::Strength);
  DialogText = "Do you want to combine unit # " + std::to_string(a) + "\r and unit # " + std::to_string(b) + "?\r" +
               "New unit strength = " + std::to_string(total) + "\rnew Unit Exp = " + std::to_string(n);
  DialogMode = kQuestionPlain;
  LastAnswer = 0;
  ShowQuestionWindow();
  if (LastAnswer != 1) return;
  U(a, UnitField::Experience) = static_cast<int16_t>(n);
  U(a, UnitField::MaxStrength) = 15;
  U(a, UnitField::Strength) = static_cast<int16_t>(total);
  // The brigade holds what was paid into both battalions.
  AddPaidIntoUnit(a, TakeGiveBackFromUnit(b, PaidIntoUnit(b)));
  RemoveUnitFromHex(b);
  DialogMode = 0;
  U(b, UnitField::Strength) = 0;
  U(a, UnitField::Moved) = 1;
  ShowActionHex(U(a, UnitField::Col), U(a, UnitField::Row));
  NewsKind = 0;
  NewsFlash("New Brigade Formed");
  NewsKind = 0;
  CombinePartner = 0;
}

void SupplyOverlay() {
  const int16_t savedUnit = CurUnit, savedNation = CurNation;
  if (SupplyRule == 2 || SupplyRule == 3) {
    CurUnit = 0;
    platform::files::BinaryFile f;
    if (f.Open("\\ai\\supply.map")) {
      MoveCostMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
      f.GetArray(1, MoveCostMap);
      f.Close();
    }
    OverlayKind = kSupplyRange;
    SetMapViewMode(-1);
    RedrawBuffers();
  } else if (SupplyRule == 4 && IsUnit(CurUnit)) {
    const int u = CurUnit;
    if (U(u, UnitField::Class) == kClassSupply) {
      const int16_t fuel = U(u, UnitField::Fuel);
      const int16_t mode = U(u, UnitField::MoveMode), rate = U(u, UnitField::MoveRate);
      U(u, UnitField::Fuel) = 24;
      U(u, UnitField::MoveMode) = 2;
      U(u, UnitField::MoveRate) = 24;
      ZoneMap();
      OverlayKind = kSupplyRange;
      SetMapViewMode(-1);
      RedrawBuffers();
      // The unit gets back its own movement, not a fixed one.
      U(u, UnitField::Fuel) = fuel;
      U(u, UnitField::MoveMode) = mode;
      U(u, UnitField::MoveRate) = rate;
    }
    if (U(u, UnitField::Class) == kClassFactory) {
      BuildRoadNetDistances(U(u, UnitField::Col), U(u, UnitField::Row), 48);
      OverlayKind = 48;
      SetMapViewMode(-1);
      RedrawBuffers();
    }
  }
  CurUnit = savedUnit;
  CurNation = savedNation;
}

// The X key's supply phase in the middle of a turn: it may change the side's supply
// units, so a command that waited ends first; the phase walks the units with CurUnit
// and may leave another nation acting, so the selection and the acting nation are
// given back afterwards (no selection when the unit is no longer the side's to act).
// A side gets its supply phase once a turn. Under the rules that trace supply (above 1)
// the turn's own phase ran as the side's turn began, and another would count each unit
// out of supply a phase further and stock the supply units again: the key then only
// writes the turn's supply map out again for the overlay (before the first turn there is
// none). Under the other rules the phase marks every unit in supply, which a second
// press leaves as it was.
void SupplyPhaseOnKey() {
  EndWaitingCommand(WaitingEnd::UnitChange);
  if (SupplyRule > 1) {
    if (TurnNumber >= 1 && ScenarioType != 2) WriteSupplyMapDump();
    return;
  }
  const int16_t unit = CurUnit, nation = CurNation;
  SupplyPhase();
  CurNation = nation;
  CurUnit = IsUnit(unit) && U(unit, UnitField::Side) == CurSide && U(unit, UnitField::Strength) > 0 ? unit : 0;
}

void UnitClassDisplay(Form1& f) {
  int d = StrategicDisplay;
  if (d >= 300 && d < 400) d = d - 300 < ClassMax ? d + 1 : 300;
  else d = IsUnit(CurUnit) ? 300 + U(CurUnit, UnitField::Class) : 300;
  LeaveViewAllUnits();
  StrategicDisplay = static_cast<int16_t>(d);
  f.Label3.SetCaption("Displaying Unit Class " + std::to_string(d - 300));
  f.Label3.Refresh();
  OpenStrategicView();
}

// An arrow key moves the view a hex: the person's move of the bar, which pages the world's
// window at the bar's end only in the person's phase.
void StepBar(ui::ScrollBar& bar, int by) {
  const int v = bar.Value() + by;
  const PersonMovesTheBars hands;
  if (v >= bar.Min() && v <= bar.Max()) bar.SetValue(v);
}

}  // namespace

void Form1::Form_KeyDown(int& KeyCode, int Shift) {
  const int key = KeyCode;
  KeyCode = 0;
  // The kamikaze rule is the game's: the person switches it in their own phase, or
  // before the first side moves; never while the computer moves or after the end.
  const bool mayToggle = AITurnRunning == 0 && GameOver == 0 && (CurSide <= 0 || PersonsPhase());
  if (Shift == kShift && key == 'K' && mayToggle) {
    KamikazeMode = KamikazeMode == -1 ? 0 : -1;
    const std::string text = KamikazeMode == -1 ? "Kamikaze Mode ON" : "kamikaze Mode OFF";
    Label3.SetCaption(text);
    Label10.SetCaption(text);
    NewsKind = 0;
    NewsFlash(text);
  }
  if (CurSide <= 0) return;
  if (AITurnRunning == 0 && !PersonsPhase()) {
    // Outside a person's phase (the game is over, a side the computer plays is to move
    // between its phases, or a step of the game lets events run from inside its work) a
    // key changes nothing of the game: the map scrolls, the Strategic View closes, and
    // the quit question is asked; no other key acts.
    switch (key) {
      case ui::vbKeyUp: StepBar(VScroll1, -1); break;
      case ui::vbKeyDown: StepBar(VScroll1, 1); break;
      case ui::vbKeyLeft: StepBar(HScroll1, -1); break;
      case ui::vbKeyRight: StepBar(HScroll1, 1); break;
      case 'Z':
        if (StrategicView().IsLoaded()) StrategicView().Unload();
        StrategicViewOn = 0;
        break;
      case 'Q':
      case ui::vbKeyEscape: AskQuit(false); break;
      default: break;
    }
    return;
  }
  if (AITurnRunning == 0) {
    switch (key) {
      case ui::vbKeySpace: {
        // Space, N and B pick another unit: a command that waited ends first.
        EndWaitingCommand(WaitingEnd::UnitChange);
        // The unit left is done for the turn, when it is one that may act.
        if (CurrentUnitMayAct()) {
          if (U(CurUnit, UnitField::Orders) == kOrdersNone) U(CurUnit, UnitField::Orders) = kOrdersDone;
          if (UnitDone.InBounds(CurUnit)) UnitDone(CurUnit) = 1;
        }
        int16_t step = 1;
        NextUnit(step);
        break;
      }
      case ui::vbKeyUp: StepBar(VScroll1, -1); break;
      case ui::vbKeyDown: StepBar(VScroll1, 1); break;
      case ui::vbKeyLeft: StepBar(HScroll1, -1); break;
      case ui::vbKeyRight: StepBar(HScroll1, 1); break;
      case ui::vbKeyF1: DisplayOptions().Show(); break;
      case ui::vbKeyF2: GameOptionsWindow().Show(ui::vbModal); break;
      case ui::vbKeyF3:
        if (DebugLevel == 0) {
          DebugLevel = 13;
          ui::MsgBox("Debug Mode ON");
        } else {
          DebugLevel = 0;
          ui::MsgBox("Debug Mode OFF");
        }
        break;
      case ui::vbKeyF4:
        DialogMode = 1;
        ShowObjectivesReport();
        break;
      case ui::vbKeyF5: AutoSaveGame(); break;
      case ui::vbKeyF6: ShowDivisionsWindow(); break;
      case ui::vbKeyF11:
        if (PoliticsOn == 0) ShowMessageWindow("Politics Disabled", true);
        if (PoliticsOn == -1) ShowPoliticsWindow();
        break;
      case ui::vbKeyF12:
        DebugLevel = 11;
        LoadDebugWindow();
        break;
      case 'A':
        AirGroundMode();
        LeaveViewAllUnits();
        StrategicDisplay = AirLayerOn == -1 ? 400 : 0;
        OpenStrategicView();
        break;
      case 'B':
        if (Shift == 0) {
          EndWaitingCommand(WaitingEnd::UnitChange);
          int16_t step = -1;
          NextUnit(step);
        } else if (Shift == kShift) {
          if (ui::MsgBox("Break unit down into battalions ?", ui::vbYesNo) == ui::vbYes) ui::MsgBox("Not available yet.");
        }
        break;
      case 'C':
        if (Shift == 0) {
          LeaveViewAllUnits();
          StrategicDisplay = StrategicDisplay == 100 ? 0 : 100;
        } else if (Shift == kShift && NewsKind == 12) {
          EndWaitingCommand(WaitingEnd::UnitChange);
          // Only a unit that may act is combined with its partner.
          if (CurrentUnitMayAct()) CombineBattalions();
        }
        break;
      case 'D':
        if (SupplyRule == 4 && CurUnit == 0) {
          StartDepotPlacement();
        }
        break;
      case 'E': EndButton(); break;
      case 'F':
        if (CurrentUnitMayAct()) {
          U(CurUnit, UnitField::Orders) = kOrdersDone;
          if (UnitDone.InBounds(CurUnit)) UnitDone(CurUnit) = 1;
        }
        break;
      case 'G': DivisionDisplay(); break;
      case 'L':
        ShowLOSBlocking = ShowLOSBlocking == 0 ? -1 : 0;
        ui::MsgBox(std::string("Show LOS Blocking Terrain = ") + (ShowLOSBlocking == -1 ? "True" : "False"));
        break;
      case 'M':
        // Only a unit that may act mounts or dismounts: one aboard a transport, waiting
        // for its deployment or of another side keeps its record as it is.
        if (CurrentUnitMayAct()) {
          // The unit changes: a command that waited for it (or another) ends first.
          EndWaitingCommand(WaitingEnd::UnitChange);
          MountDismount(CurUnit);
          if (IsUnit(CurUnit) && U(CurUnit, UnitField::Moved) == 0) PickUpStuff();
          RedrawBuffers();
        }
        break;
      case 'N': {
        EndWaitingCommand(WaitingEnd::UnitChange);
        int16_t step = 1;
        NextUnit(step);
        break;
      }
      case 'P': PurchaseNewUnit(); break;
      case 'Q':
      case ui::vbKeyEscape: AskQuit(false); break;
      case 'R': ShowRoads(); break;
      case 'S': SupplyOverlay(); break;
      case 'T':
        // The computer opponent's decision chain on the selected unit, timed. Its moves,
        // and the orders it gives other units, are not recorded for the undo: the last
        // move can no longer be given back.
        EndWaitingCommand(WaitingEnd::UnitChange);
        // Only on a unit that may act: one of the side to move that a person plays.
        if (CurrentUnitMayAct()) {
          BlockUndo();
          StartTimer();
          AIRunSelectedUnit();
          HaltTimer();
        }
        break;
      case 'U': UnitClassDisplay(*this); break;
      case 'W':
        if (WeatherRules == 1) RainView();
        break;
      case 'X': SupplyPhaseOnKey(); break;
      case 'Z':
        if (StrategicViewOn == 0) {
          OpenStrategicView();
        } else {
          StrategicViewOn = 0;
          StrategicView().Unload();
        }
        break;
      default: break;
    }
    // A key may have changed the selected unit (a mount, a combination, the decision
    // chain) or the selection: the command bar shows what may be done now, as after a
    // press of a button.
    if (GameOver == 0 && CurSide > 0 && AITurnRunning == 0 && MainWindowLoaded()) ButtonStatus();
  }
  // While the computer moves a key changes nothing of the game (LastAnswer holds the
  // computer's own searches' answers): only the quit question is asked.
  if (AITurnRunning == -1 && (key == 'Q' || key == ui::vbKeyEscape)) AskQuit(true);
}

void Form1::Picture1_MouseUp(int, int, float, float) {}

}  // namespace game
