// Form20, the unit command menu of engineers, embarking units, level bombers and
// submarines.

#include "game/commands/unit_menu.h"

#include "game/combat/attack.h"
#include "game/commands/engineering.h"
#include "game/commands/order_display.h"
#include "game/commands/order_state.h"
#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/commands/waiting_command.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/move_cost_rules.h"
#include "game/world/terrain_codes.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"

namespace game {

namespace ui = platform::ui;

namespace {

constexpr platform::gdi::Colour kPlain = 0x00FF00;      // green
// Colour values keep red in the lowest byte, so 0x00FFFF is full red and green, which gives
// yellow; read as red-green-blue it would be cyan.
constexpr platform::gdi::Colour kHighlight = 0x00FFFF;  // yellow

int16_t& U(int unit, UnitField f) { return UnitData(unit, f); }

// A built bridge object: engineer value 1 and maximum strength 1.
bool BridgeObjectOnHex(int col, int row) {
  bool found = false;
  // The callback returns false at the first match, which ends the walk through the stack early.
  WalkStack(FirstUnitInStack(0, col, row), [&](int k) {
    if (U(k, UnitField::EngineerValue) == 1 && U(k, UnitField::MaxStrength) == 1) {
      found = true;
      return false;
    }
    return true;
  });
  return found;
}

// The engineers', altitude and mines menus act for the unit they were opened for, and
// only while it is the current unit, in play, of the side to move, in the same turn: the
// menu's note is taken before the act, so that the act's own end of a waiting command
// does not close the window under its handler. The embark choice only answers the
// boarding's question.
bool MenuMayAct(int mode) {
  if (mode == kMenuEmbarkChoice) return true;
  if (!UnitWindowHolds(UnitWindow::ActionMenu)) return false;
  FinishUnitWindow(UnitWindow::ActionMenu);
  return true;
}

}  // namespace

// The handlers are connected once, in the constructor. The same five labels serve each menu, so
// the click handlers branch on mode_ to find out what a label means.
Form20::Form20() : ui::Form("Form20") {
  UI_HANDLE(Label1, Click, Label1_Click);
  UI_HANDLE(Label2, Click, Label2_Click);
  UI_HANDLE(Label3, Click, Label3_Click);
  UI_HANDLE(Label4, Click, Label4_Click);
  UI_HANDLE(Label5, Click, Label5_Click);
  UI_HANDLE(Label1, MouseMove, Label1_MouseMove);
  UI_HANDLE(Label2, MouseMove, Label2_MouseMove);
  UI_HANDLE(Label3, MouseMove, Label3_MouseMove);
  UI_HANDLE(Label4, MouseMove, Label4_MouseMove);
  UI_HANDLE(Label5, MouseMove, Label5_MouseMove);
}

// Gives the labels the engineer captions as the starting state. The set-up methods change only
// what differs: SetUpEngineer, for example, relies on "Build Bridge" and "Build Air Field" from
// here.
void Form20::InitializeComponent() {
  SetCaption("Engineer");
  SetBorderStyle(ui::vbFixedToolWindow);
  SetInnerPixelSize(1920 / ui::kTwipsPerPixel, 1695 / ui::kTwipsPerPixel);
  SetBackColor(0x203020);
  struct Design {
    ui::Label* label;
    int top;
    const char* caption;
  };
  const Design labels[] = {{&Label1, 240, "Blow up Bridges"},
                           {&Label2, 480, "Build Bridge"},
                           {&Label3, 720, "Build Air Field"},
                           {&Label4, 960, "Road Block"},
                           {&Label5, 1200, "Lay or Clear Mines"}};
  // Each label spans the window, so that its longest caption fits in the font used.
  for (const Design& d : labels) {
    // Positions are in twips: 240 on the left and 60 on the right leave a width of 1620. Rows are
    // 240 apart and 195 high, so neighbouring labels do not overlap.
    d.label->Move(240, d.top, 1920 - 240 - 60, 195);
    d.label->SetCaption(d.caption);
    d.label->SetBackStyle(ui::vbTransparent);
    d.label->SetForeColor(kPlain);
    d.label->SetFontSize(8);
  }
}

// Any number outside 1 to 4 yields Label5, so callers must check the range themselves, as
// HighlightLabel does.
ui::Label& Form20::LabelAt(int k) {
  switch (k) {
    case 1: return Label1;
    case 2: return Label2;
    case 3: return Label3;
    case 4: return Label4;
    default: return Label5;
  }
}

void Form20::Form_Load() {
  LoadPicture("\\graphics\\engineer.gif");
  Cls();
  // Just inside the map picture's top-left corner.
  if (MainWindowLoaded()) {
    Form1& f = MainWindow();
    // The screen position is summed in pixels and converted to twips before the inset of 100 twips
    // is added.
    SetTop((f.ClientScreenY() + f.Picture1.Top()) * ui::kTwipsPerPixel + 100);
    SetLeft((f.ClientScreenX() + f.Picture1.Left()) * ui::kTwipsPerPixel + 100);
  }
  if (DataSetFolder.empty()) DataSetFolder = "default";
  // The clicks test this copy, so a later change of DialogMode does not alter what the labels of
  // an open menu do.
  mode_ = DialogMode;
  switch (DialogMode) {
    case kMenuEngineer: SetUpEngineer(); break;
    case kMenuEmbarkChoice: SetUpEmbark(); break;
    case kMenuAltitude: SetUpMission(); break;
    case kMenuMines: SetUpMines(); break;
    default: break;
  }
}

void Form20::SetUpEngineer() {
  SetCaption("Engineer");
  const int u = CurUnit;
  if (!IsUnit(u)) return;
  const int c = U(u, UnitField::Col), r = U(u, UnitField::Row);
  if (!OnMap(c, r)) return;
  // Layer 0 of a hex holds its terrain and layers 1 to 6 its links in the six directions; one
  // nonzero link is enough for linked.
  const int t = HexLayers(c, r, 0);
  bool linked = false;
  for (int d = 1; d <= 6; ++d) linked = linked || HexLayers(c, r, d) != 0;
  Label4.SetCaption("Build RR");
  if (movement::IsInlandWater(t)) {
    Label1.SetEnabled(linked);
    Label2.SetEnabled(IsEngineer(u) == 1);
  } else {
    // ReadBombDamage leaves its result for this hex in the global BombDamage, so it must run
    // before the test.
    ReadBombDamage(c, r);
    if (BombDamage == 0) {
      Label1.SetEnabled(false);
      Label2.SetEnabled(false);
    } else {
      // This caption is more than display: Label1_Click compares the text to choose between
      // RepairDamage and BlowUpBridges. Change both places together.
      Label1.SetCaption("Repair Damage");
      Label1.SetEnabled(true);
      Label2.SetEnabled(false);
    }
  }
  Label3.SetEnabled(t == kTerrainClear);
  // Always offered off inland water. On inland water it needs a link or a bridge object, so a
  // river hex without links still qualifies once a bridge object stands there.
  Label4.SetEnabled(!movement::IsInlandWater(t) || linked || BridgeObjectOnHex(c, r));
  const bool ammo = U(u, UnitField::Ammo) != 0;
  Label5.SetCaption(ammo ? "Lay Mines" : "Create Obstacle");
  Label5.SetEnabled(true);
  // Without ammunition only the obstacle remains. This step must come last, because it overrides
  // the captions and enabled states chosen above from terrain and damage.
  if (!ammo) {
    Label1.SetCaption("No Explosives");
    for (ui::Label* l : {&Label2, &Label3, &Label4}) l->SetCaption("No Supply");
    for (ui::Label* l : {&Label1, &Label2, &Label3, &Label4}) l->SetEnabled(false);
  }
}

void Form20::SetUpEmbark() {
  SetCaption("Embark");
  Label1.SetCaption("Air Transport");
  Label2.SetCaption("Naval Transport");
  Label1.SetEnabled(true);
  Label2.SetEnabled(true);
  // The click handlers of these three labels have no case for the embark choice, so they are
  // hidden.
  for (ui::Label* l : {&Label3, &Label4, &Label5}) l->SetVisible(false);
}

void Form20::SetUpMission() {
  SetCaption("Mission");
  Label1.SetCaption("High Level");
  Label2.SetCaption("Medium Level");
  Label3.SetCaption("Low Level");
  Label4.SetCaption("Night Mission");
  Label5.SetCaption("Lay Mines");
  for (ui::Label* l : {&Label1, &Label2, &Label3, &Label4}) l->SetEnabled(true);
  const int u = CurUnit;
  if (!IsUnit(u)) return;
  const int c = U(u, UnitField::Col), r = U(u, UnitField::Row);
  Label5.SetEnabled(OnMap(c, r) && HexLayers(c, r, 0) == kTerrainSea && U(u, UnitField::Ammo) >= kSeaMinesAmmo);
  // The mission numbers do not follow the label order: labels 1 to 4 stand for missions 3, 2, 1
  // and 4. The clicks store the same numbers, so both mappings must stay in step. Bold marks the
  // unit's present mission.
  switch (U(u, UnitField::Mission)) {
    case 3: Label1.SetFontBold(true); break;
    case 2: Label2.SetFontBold(true); break;
    case 1: Label3.SetFontBold(true); break;
    case 4: Label4.SetFontBold(true); break;
    default: break;
  }
}

void Form20::SetUpMines() {
  SetCaption("Mines");
  Label1.SetCaption("Lay Mines");
  Label1.SetEnabled(true);
  for (ui::Label* l : {&Label2, &Label3, &Label4, &Label5}) l->SetVisible(false);
}

// Resets all five labels first, which also removes the bold mark of the present mission at the
// first mouse movement over a label. Nothing resets them when the mouse leaves, so the last label
// stays highlighted until another is touched.
void Form20::HighlightLabel(int16_t& k) {
  for (int i = 1; i <= 5; ++i) {
    LabelAt(i).SetFontBold(false);
    LabelAt(i).SetForeColor(kPlain);
  }
  if (k >= 1 && k <= 5) {
    LabelAt(k).SetFontBold(true);
    LabelAt(k).SetForeColor(kHighlight);
  }
}

void Form20::Label1_MouseMove(int, int, float, float) {
  // HighlightLabel takes a non-const reference, so it needs a variable here and cannot be given
  // the number directly.
  int16_t k = 1;
  HighlightLabel(k);
}
void Form20::Label2_MouseMove(int, int, float, float) {
  int16_t k = 2;
  HighlightLabel(k);
}
void Form20::Label3_MouseMove(int, int, float, float) {
  int16_t k = 3;
  HighlightLabel(k);
}
void Form20::Label4_MouseMove(int, int, float, float) {
  int16_t k = 4;
  HighlightLabel(k);
}
void Form20::Label5_MouseMove(int, int, float, float) {
  int16_t k = 5;
  HighlightLabel(k);
}

void Form20::SetMission(int mission) {
  if (IsUnit(CurUnit)) U(CurUnit, UnitField::Mission) = static_cast<int16_t>(mission);
}

void Form20::Label1_Click() {
  if (!MenuMayAct(mode_)) {
    Unload();
    return;
  }
  switch (mode_) {
    case kMenuEngineer: {
      // The unit number is kept in a local because the flags below must reach this unit whatever
      // happens to CurUnit during the work.
      const int u = CurUnit;
      if (!IsUnit(u)) break;
      // The engineers act: a command that waited ends first.
      EndWaitingCommand(WaitingEnd::UnitChange);
      if (Label1.Caption() == "Repair Damage") RepairDamage();
      else BlowUpBridges();
      // Either job uses up both the move and the fire of the unit, which is then deselected before
      // the map is redrawn.
      U(u, UnitField::Moved) = 1;
      U(u, UnitField::Fired) = 1;
      CurUnit = 0;
      RedrawBuffers();
      break;
    }
    case kMenuEmbarkChoice: LastAnswer = 1; break;
    case kMenuAltitude: SetMission(3); break;
    case kMenuMines: Build(kBuildSeaMines); break;
    default: break;
  }
  Unload();
}

void Form20::Label2_Click() {
  if (!MenuMayAct(mode_)) {
    Unload();
    return;
  }
  switch (mode_) {
    case kMenuEngineer: Build(kBuildBridge); break;
    case kMenuEmbarkChoice: LastAnswer = 2; break;
    case kMenuAltitude: SetMission(2); break;
    default: break;
  }
  Unload();
}

void Form20::Label3_Click() {
  if (!MenuMayAct(mode_)) {
    Unload();
    return;
  }
  switch (mode_) {
    case kMenuEngineer: BuildAirfield(); break;
    case kMenuAltitude: SetMission(1); break;
    default: break;
  }
  Unload();
}

void Form20::Label4_Click() {
  if (!MenuMayAct(mode_)) {
    Unload();
    return;
  }
  switch (mode_) {
    case kMenuEngineer:
      // The click does not complete the rail link; it starts a waiting command for the unit.
      // CurUnit is tested again before H_Adj runs.
      StartWaitingCommand(WaitingKind::RailLink, CurUnit);
      if (IsUnit(CurUnit)) H_Adj();
      break;
    case kMenuAltitude: SetMission(4); break;
    default: break;
  }
  Unload();
}

void Form20::Label5_Click() {
  if (!MenuMayAct(mode_)) {
    Unload();
    return;
  }
  switch (mode_) {
    case kMenuEngineer:
      // Ammunition is read again at the click, by the same test that chose the caption: zero
      // builds an obstacle, any other value lays mines.
      if (IsUnit(CurUnit)) Build(U(CurUnit, UnitField::Ammo) != 0 ? kBuildMines : kBuildObstacle);
      break;
    case kMenuAltitude: Build(kBuildSeaMines); break;
    default: break;
  }
  Unload();
}

void Form20::Form_KeyDown(int& KeyCode, int Shift) {
  // The main window gets a copy, so whatever it does to the key code stays there. The caller's
  // code is then set to zero, which marks the key as handled.
  int key = KeyCode;
  if (MainWindowLoaded()) MainWindow().Form_KeyDown(key, Shift);
  KeyCode = 0;
  Unload();
}

Form20& UnitMenuWindow() {
  static Form20 window;
  return window;
}

void ShowForm20(bool modal) {
  Form20& w = UnitMenuWindow();
  // The embark choice takes the window's place: a menu noted for a unit is gone.
  if (DialogMode == kMenuEmbarkChoice) FinishUnitWindow(UnitWindow::ActionMenu);
  // Each menu is built afresh for the DialogMode of this showing.
  w.Unload();
  // Form_Load reads DialogMode during this call, so the caller must set it beforehand. A modal
  // showing returns only after the window closes, when LastAnswer can be read.
  w.Show(modal ? ui::vbModal : ui::vbModeless);
}

void ShowUnitMenuFor(int unit) {
  // OpenUnitWindow must succeed first: it notes the menu for the unit, and MenuMayAct looks for
  // that note at the click.
  if (OpenUnitWindow(UnitWindow::ActionMenu, unit)) ShowForm20(false);
}

void UnloadForm20() { UnitMenuWindow().Unload(); }

}  // namespace game
