// The deployment list and the placement of a side's units at a scenario's start.

#include "game/screens/deployment_list.h"

#include <algorithm>
#include <string>

#include "game/commands/campaign_deployment.h"
#include "game/commands/order_display.h"
#include "game/commands/turn_sequence.h"
#include "game/commands/unit_commands.h"
#include "game/commands/waiting_command.h"
#include "game/screens/force_tables.h"
#include "game/screens/force_windows.h"
#include "game/screens/screens.h"
#include "game/screens/unit_counters.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/side_to_move.h"
#include "game/world/spotting.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "platform/ui/program.h"

namespace game {

namespace ui = platform::ui;

namespace {

constexpr int kRows = 3;
const uint32_t kYellow = ui::RGB(255, 255, 0);
const uint32_t kNameColour = ui::RGB(236, 232, 208);

int16_t& U(int u, UnitField f) { return UnitData(u, f); }

// True while the list is being closed because its side or game has changed.
bool closingQuietly = false;

// Rows the list area holds at the counter height (3 with 50-pixel counters).
int VisibleRows(Form6& f) { return std::max(1, f.Label2.Height() / std::max<int>(UnitIconHeight, 1)); }

// The hexes the deploying side sees: those the head of its surface or air stack stands
// on, and its deployment marks (MoveCostMap 1); every other hex is hidden.
void SeeDeploymentHexes(int side) {
  for (int col = 0; col <= MapMaxCol; ++col)
    for (int row = 0; row <= MapMaxRow; ++row) {
      if (!SpotMap.InBounds(1, col, row)) continue;
      SpotMap(1, col, row) = 0;
      const int g = HexGroundUnit(col, row), a = HexAirUnit(col, row);
      if ((IsUnit(g) && U(g, UnitField::Side) == side) || (IsUnit(a) && U(a, UnitField::Side) == side) ||
          (MoveCostMap.InBounds(col, row) && MoveCostMap(col, row) == 1))
        SpotMap(1, col, row) = 1;
    }
}

}  // namespace

Form6::Form6() : ui::Form("Form6") {
  UI_HANDLE(Label1, Click, Label1_Click);
  UI_HANDLE(Label1, MouseMove, Label1_MouseMove);
  UI_HANDLE(VScroll1, Change, VScroll1_Change);
  UI_HANDLE(Label2, MouseDown, Label2_MouseDown);
}

Form6& DeploymentList() {
  static Form6 window;
  return window;
}

void Form6::InitializeComponent() {
  SetCaption("Deployment");
  SetScaleMode(ui::vbPixels);
  SetBorderStyle(ui::vbFixedToolWindow);
  SetInnerPixelSize(312, 213);
  Move((ui::ScreenPixelWidth() - 340) * ui::kTwipsPerPixel, 120 * ui::kTwipsPerPixel);
  SetBackColor(ui::RGB(24, 28, 22));
  SetAutoRedraw(true);
  Label2.SetCaption(" ");
  Label2.SetBackStyle(ui::vbTransparent);
  Label2.Move(16, 16, 257, 153);
  for (int k = 0; k < kRows; ++k) {
    ui::Label& l = Label3(k);
    l.SetCaption("unit name");
    l.SetBackStyle(ui::vbTransparent);
    l.SetForeColor(kNameColour);
    l.SetFontSize(8);
    l.SetAutoSize(true);
    l.Move(76, 56 + 50 * k);
  }
  Label1.SetCaption(" Upgrade Unit ");
  Label1.SetBackStyle(ui::vbTransparent);
  Label1.SetForeColor(kYellow);
  Label1.SetAlignment(ui::vbCenter);
  Label1.Move(112, 176, 90, 20);
}

void Form6::Form_Load() {
  LoadPicture("\\graphics\\312x213.gif");
  VScroll1.Move(Label2.Left() + Label2.Width(), Label2.Top(), 17, Label2.Height());
  VScroll1.SetMin(1);
  VScroll1.SetSmallChange(1);
  VScroll1.SetLargeChange(VisibleRows(*this));
  Label1.SetFontBold(false);
  CurUnit = 0;
  // The list waits for the map's clicks on the marks built before it loads.
  if (!DeploymentWaitsForSide()) StartDeploymentWait();
  Blit2();
}

int Form6::ListedCount() { return MyTroops.IsAllocated() ? MyTroops(0) : 0; }

int Form6::FirstShown() {
  const int last = std::max(1, ListedCount() - VisibleRows(*this) + 1);
  return std::clamp(VScroll1.Value(), 1, last);
}

void Form6::BuildMyTroops() {
  int n = 0;
  for (int u = 1; u <= UnitCount; ++u)
    if (U(u, UnitField::Side) == CurSide && U(u, UnitField::EntryTurn) == -1) ++n;
  MyTroops.Redim(basic::Dim(0, n));
  MyTroops(0) = static_cast<int16_t>(n);
  int k = 0;
  for (int u = 1; u <= UnitCount; ++u)
    if (U(u, UnitField::Side) == CurSide && U(u, UnitField::EntryTurn) == -1) MyTroops(++k) = static_cast<int16_t>(u);
  // The first visible row stays within the list, also when it is shorter than a page.
  VScroll1.SetMin(1);
  VScroll1.SetMax(std::max(1, n - VisibleRows(*this) + 1));
  Blit2();
}

void Form6::Blit2() {
  Cls();
  for (int k = 0; k < kRows; ++k) Label3(k).SetVisible(false);
  const int n = ListedCount();
  const int v = FirstShown();
  const int rows = std::min(VisibleRows(*this), kRows);
  for (int k = 0; k < rows && v + k <= n; ++k) {
    const int u = MyTroops(v + k);
    if (!IsUnit(u)) continue;
    const int x = Label2.Left(), y = Label2.Top() + k * UnitIconHeight;
    DrawUnitRow(hDC(), x, y, u);
    if (u == CurUnit) DrawChosenMark(hDC(), x, y);
    DrawMedalCells(hDC(), x, y, u);
    ui::Label& name = Label3(k);
    name.Move(x + UnitIconWidth, y + 40);
    name.SetCaption(TrimRecordString(ReadUnitName(u)) + (U(u, UnitField::EntryTurn) == 0 ? " (Deployed)" : ""));
    name.SetVisible(true);
  }
  Refresh();
}

void Form6::SetVbar(int unit) {
  const int n = ListedCount();
  for (int i = 1; i <= n; ++i)
    if (MyTroops(i) == unit) {
      VScroll1.SetValue(std::min(i, VScroll1.Max()));
      return;
    }
}

void Form6::VScroll1_Change() { Blit2(); }

void Form6::Label2_MouseDown(int, int, float, float Y) {
  // Rows are picked at the height they are drawn with.
  if (Y < 0) return;
  const int row = static_cast<int>(Y) / std::max<int>(UnitIconHeight, 1);
  if (row >= std::min(VisibleRows(*this), kRows)) return;
  const int i = FirstShown() + row;
  if (i < 1 || i > ListedCount()) return;
  const int u = MyTroops(i);
  // A row is taken up by a person in their phase only.
  if (!PersonsPhase() || !IsUnit(u) || U(u, UnitField::EntryTurn) != -1) return;
  // Choosing a row changes the current unit: a command that waited for another unit
  // ends first.
  EndWaitingCommand(WaitingEnd::UnitChange);
  CurUnit = static_cast<int16_t>(u);
  // The list's buttons act for this unit while it stays the current one.
  OpenUnitWindow(UnitWindow::DeploymentPick, u);
  Blit2();
}

void Form6::Label1_Click() {
  // The button re-equips the waiting unit chosen in the list, only while it is the
  // current unit: a unit taken up otherwise since (the map, the keys, the force
  // review) is no choice of the list, and nothing is re-equipped until a row is chosen.
  if (!UnitWindowHolds(UnitWindow::DeploymentPick)) return;
  UpgradeUnit();
  Blit2();
}

void Form6::Label1_MouseMove(int, int, float, float) { Label1.SetFontBold(true); }

void Form6::Form_MouseMove(int, int, float, float) {
  if (Label1.FontBold()) Label1.SetFontBold(false);
}

void Form6::Form_Unload() {
  // The list leaves the screen before its closing steps run: the next side's list or
  // the first turn's banner are shown without it.
  Hide();
  FinishDeploymentWait();
  CurUnit = 0;
  if (closingQuietly) {
    if (MainWindowLoaded()) SetMapViewMode(0);
    return;
  }
  // The list's own closing drops the selection: a command that waited ends.
  EndWaitingCommand(WaitingEnd::UnitChange);
  // No unit is left waiting past the side's turn 0: what the person did not place stands
  // on the side's deployment hexes, as a side the computer plays places its own.
  if (TurnNumber == 0 && CurSide >= 1 && CurSide <= SideCount) PlaceWaitingUnitsOnDeploymentHexes(CurSide);
  if (SideDeployed.InBounds(CurSide)) SideDeployed(CurSide) = 1;
  if (MainWindowLoaded()) {
    SetMapViewMode(0);
    RedrawBuffers();
  }
  if (TurnNumber > 0) {
    UpdateSpotting(1);
  } else if (TurnNumber == 0) {
    // The deployment goes on in the turn's order: the computer's sides place theirs and
    // the first turn begins, or the next side of people waits for its own list (opened
    // by the map's next hover, once this window is gone).
    GoOnWithCampaignDeployment(false);
  }
}

void deploy(int side, int mode) {
  if (mode == 0) {
    // A scenario opening: the side's units due at the start stand on their hexes.
    for (int u = 1; u <= UnitCount; ++u) {
      if (U(u, UnitField::Side) != side || U(u, UnitField::Strength) <= 0) continue;
      // A unit due on the map, or one that waits for the deployment this opening makes.
      if ((U(u, UnitField::MapPresence) < kOnMap && !UnitWaitsForDeployment(u)) ||
          U(u, UnitField::EntryTurn) > TurnNumber)
        continue;
      if (!OnMap(U(u, UnitField::Col), U(u, UnitField::Row))) continue;
      if (U(u, UnitField::EntryTurn) == -1) U(u, UnitField::EntryTurn) = 0;
      PutUnitInHex(U(u, UnitField::Col), U(u, UnitField::Row), u);
    }
    if (SideDeployed.InBounds(side)) SideDeployed(side) = 1;
    if (DeploymentList().IsLoaded()) DeploymentList().Unload();
    return;
  }
  if (mode != -1) return;
  for (int u = 1; u <= UnitCount; ++u) U(u, UnitField::Spotted) = U(u, UnitField::Side) == side ? 1 : 0;
  // Only the deployment hexes are marked: a range or zone an earlier command left in the
  // cost map is no deployment hex.
  MarkDeploymentHexes(side);
  SeeDeploymentHexes(side);
  OverlayKind = 1;
  SetMapViewMode(-1);
  if (MainWindowLoaded()) RedrawBuffers();
  StartDeploymentWait();
  DeploymentList().BuildMyTroops();
  DeploymentList().Show();
}

void ShowDeploymentList() {
  // The list opens on the marks its rule builds, shown in the overlay view as an opening
  // shows them: never on what the cost map happens to hold (after a load, the map file's
  // layers). The side sees what the opening showed it, so the units it places are drawn
  // at once.
  MarkDeploymentHexes(CurSide);
  SeeDeploymentHexes(CurSide);
  OverlayKind = 1;
  SetMapViewMode(-1);
  if (MainWindowLoaded()) RedrawBuffers();
  StartDeploymentWait();
  DeploymentList().BuildMyTroops();
  DeploymentList().Show();
}

void ShowDeploymentSight() {
  if (!DeploymentWaitsForSide()) return;
  // The marks the list's clicks are judged by, built again by its rule when anything
  // else has been written over them since it opened.
  if (!DeploymentMarksHold()) {
    MarkDeploymentHexes(CurSide);
    NoteDeploymentMarks();
  }
  SeeDeploymentHexes(CurSide);
}

void MarkDeploymentHexes(int side) {
  MoveCostMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  for (int col = 0; col <= MapMaxCol; ++col)
    for (int row = 0; row <= MapMaxRow; ++row) {
      const int owner = HexOwner(col, row, 0);
      if (NationSide.InBounds(owner) && owner > 0 && NationSide(owner) == side &&
          HexGroundUnit(col, row) == 0)
        MoveCostMap(col, row) = 1;
    }
}

void CloseDeploymentListQuietly() {
  if (!DeploymentList().IsLoaded()) return;
  closingQuietly = true;
  try {
    DeploymentList().Unload();
  } catch (...) {
    closingQuietly = false;
    throw;
  }
  closingQuietly = false;
}

void CloseDeploymentList() {
  if (DeploymentList().IsLoaded()) DeploymentList().Unload();
}

void DeploymentUnitPickedUp(int unit) {
  if (!DeploymentList().IsLoaded()) return;
  // The unit taken back from the map is the list's chosen unit.
  if (unit == CurUnit) OpenUnitWindow(UnitWindow::DeploymentPick, unit);
  DeploymentList().SetVbar(unit);
}

void DeploymentClickDone() {
  if (!DeploymentList().IsLoaded()) return;
  DeploymentList().Blit2();
  DeploymentList().Show();
}

}  // namespace game
