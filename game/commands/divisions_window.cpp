// The divisions window: the unattached units and the groups of the nation acting when it
// opened, as grids of counters. Choosing a unit selects it on the main map; choosing in the group
// grid also marks the group's hexes and shows it on the strategic view. The commands
// found, rename, join and leave groups and set a group's experience.

#include "game/commands/divisions_window.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/commands/command_services.h"
#include "game/commands/main_window_services.h"
#include "game/commands/orders.h"
#include "game/commands/standing_orders.h"
#include "game/commands/unit_panels.h"
#include "game/commands/waiting_command.h"
#include "game/view/bitmap_resources.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/strategic_picture.h"
#include "game/view/strategic_view.h"
#include "game/view/world_view.h"
#include "game/world/engine.h"
#include "game/world/equipment_records.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/nation_state.h"
#include "game/world/rule_tables.h"
#include "game/world/side_to_move.h"
#include "game/world/unit_records.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "game/world/world_sectors.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/gdi/blit.h"

namespace game {

namespace ui = platform::ui;
namespace gdi = platform::gdi;
using platform::basic::CStr;

namespace {

// The window's picks and commands change the current unit: a command that waited for
// its map click ends first, as at any other pick. The window lists units that wait for
// their deployment or arrival or ride aboard a transport as well: such a unit is shown
// but not made current, and the window's commands act only for a pick of a unit in play
// of the side to move, while it stays the current unit. Outside a person's phase (the
// computer moves, a step of the game lets events run, the game is over) the window only
// shows: no pick changes the current unit and no command acts. The command bar is
// decided for what the person then has in hand.

// The unit in hand dropped.
void DropUnit() {
  if (!PersonsPhase()) return;
  EndWaitingCommand(WaitingEnd::UnitChange);
  CurUnit = 0;
  FinishUnitWindow(UnitWindow::DivisionsPick);
  if (MainWindowLoaded()) ButtonStatus();
}

// A row's unit shown on the map as every pick shows it (a carried unit at its carrier's
// hex, one outside a world's loaded window by loading the window that holds it), its hex
// marked, and picked when it is in play of the side to move; any other unit drops the
// unit in hand. A unit that stands on no hex of the window (one waiting for its
// deployment) shows nothing.
void PickRowUnit(int u) {
  if (!PersonsPhase() || !IsUnit(u)) return;
  EndWaitingCommand(WaitingEnd::UnitChange);
  int col = 0, row = 0;
  const bool shown = MainWindowLoaded() && ShowPickedUnit(u, col, row);
  if (UnitInPlay(u) && UnitData(u, UnitField::Side) == CurSide) {
    PickUnit(u, PickShown::InView);
    OpenUnitWindow(UnitWindow::DivisionsPick, u);
  } else {
    DropUnit();
  }
  if (shown) ShowActionHex(col, row);
}

// The pick the window's commands act for, 0 when none holds.
int PickedUnit() {
  return UnitWindowHolds(UnitWindow::DivisionsPick) ? CurUnit : 0;
}

constexpr int kVisibleRows = 7;  // rows beyond the first that the grids show
constexpr int kGroupSlots = 30;  // cells of a group row
constexpr int kLastSharedSlot = 19;
constexpr int kClassDivisionHq = 20;
constexpr int kStrengthW = 16;
constexpr int kStrengthH = 12;
constexpr int kSelectionFrameX = 300;  // the selection marker of the effect sheet
constexpr int kMaxStars = 5;

int F(int u, UnitField f) {
  return UnitData(u, f);
}
std::string UnitNameOf(int u) {
  return TrimRecordString(ReadUnitName(u));
}

std::string EquipmentNameOf(int u) {
  std::string name;
  ReadEquipmentName(F(u, UnitField::Equipment), name);
  return name;
}

// The icon cell of counter n; false for none (0 or less) or a missing sheet.
bool IconCell(int n, int& sx, int& sy) {
  if (n <= 0 || UnitIconsPerRow <= 0 || !UnitIconsDC) return false;
  sx = (n % UnitIconsPerRow) * UnitIconWidth;
  sy = (n / UnitIconsPerRow) * UnitIconHeight;
  return true;
}

void StrengthTile(gdi::Surface& dst, int x, int y, int u) {
  const int s = F(u, UnitField::Strength);
  const int nation = F(u, UnitField::Nation);
  if (!FactorsDC || s < 1) return;
  const int tileRow = NationTileRow.InBounds(nation) ? NationTileRow(nation) : 0;
  gdi::BitBlt(dst, x, y, kStrengthW, kStrengthH, *FactorsDC, kStrengthW * (s - 1),
              kStrengthH * (tileRow + F(u, UnitField::Core)), gdi::SRCCOPY);
}

}  // namespace

bool IsGroupLeaderClass(int u) {
  if (!IsUnit(u)) return false;
  const int cls = F(u, UnitField::Class);
  return cls == kClassArtillery || cls == kClassDivisionHq ||
         UnitTransport(u, TransportField::Class) == kClassArtillery;
}

Form25::Form25() : ui::Form("Form25") {
  UI_HANDLE(Label1, MouseDown, Label1_MouseDown);
  UI_HANDLE(Label2, MouseDown, Label2_MouseDown);
  UI_HANDLE(VScroll1, Change, VScroll1_Change);
  UI_HANDLE(VScroll2, Change, VScroll2_Change);
  UI_HANDLE(HScroll1, Change, HScroll1_Change);
  UI_HANDLE(Command1, Click, Command1_Click);
  UI_HANDLE(Command2, Click, Command2_Click);
  UI_HANDLE(Command3, Click, Command3_Click);
  UI_HANDLE(Command4, Click, Command4_Click);
  UI_HANDLE(Command5, Click, Command5_Click);
}

void Form25::InitializeComponent() {
  SetCaption("Organization");
  SetScaleMode(ui::vbPixels);
  SetInnerPixelSize(745, 512);
  SetBackColor(ui::RGB(44, 48, 40));
  SetForeColor(ui::RGB(232, 228, 210));
  Label1.Move(34, 11, 175, 400);
  VScroll1.Move(14, 11, 15, 401);
  Label2.Move(249, 11, 480, 400);
  VScroll2.Move(235, 12, 16, 400);
  HScroll1.Move(249, 419, 480, 12);
  Label4.Move(40, 424);
  Label5.Move(248, 440);
  Label6.Move(456, 440);
  Label3.Move(600, 440);
  Text1.Move(248, 456, 177, 19);
  Text2.Move(600, 456, 49, 19);
  Command4.Move(32, 440, 200, 22);
  Command3.Move(32, 464, 200, 22);
  Command2.Move(448, 456, 140, 22);
  Command1.Move(248, 480, 177, 22);
  Command5.Move(600, 480, 80, 22);
  for (ui::Label* l : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6}) {
    l->SetBackStyle(ui::vbTransparent);
    l->SetForeColor(ui::RGB(232, 228, 210));
  }
  for (ui::Label* l : {&Label3, &Label4, &Label5, &Label6}) l->SetAutoSize(true);
  Label3.SetCaption("Group Exp");
  Label4.SetCaption("Selected Unit");
  Label5.SetCaption("Div ID");
  Label6.SetCaption("Unit from Div");
  Command1.SetCaption("Rename Div");
  Command2.SetCaption("Detach from Group");
  Command3.SetCaption("Create New Group");
  Command4.SetCaption("Attach to Seclected Group");
  Command5.SetCaption("Set Exp");
}

void Form25::Form_Load() {
  SelectedGroup = 0;
  MarkerX = MarkerY = 0;
  WindowScroll = 0;
  ShownNation = CurNation;
  build_mDiv();
  build_mTroops();
  VScroll1.SetLargeChange(kVisibleRows);
  VScroll1.SetSmallChange(1);
  Label1.SetLeft(VScroll1.Left() + VScroll1.Width());
  VScroll2.SetLargeChange(kVisibleRows);
  VScroll2.SetSmallChange(1);
  HScroll1.SetMin(0);
  HScroll1.SetMax(10);
  HScroll1.SetLargeChange(1);
  HScroll1.SetSmallChange(1);
  TroopTop = 1;
  Blit1();
  Blit2();
}

void Form25::build_mTroops() {
  std::vector<int16_t> list;
  for (int c = 0; c <= ClassMax; ++c)
    for (int i = 1; i <= UnitCount; ++i)
      if (F(i, UnitField::Class) == c && F(i, UnitField::Nation) == ShownNation &&
          F(i, UnitField::Strength) >= 1 && F(i, UnitField::DivisionLeader) == 0 &&
          F(i, UnitField::MaxStrength) > 1)
        list.push_back(static_cast<int16_t>(i));
  TroopCount = static_cast<int16_t>(list.size());
  mTroops.Redim(basic::Dim(0, TroopCount));
  for (int k = 1; k <= TroopCount; ++k) mTroops(k) = list[k - 1];
  const int end = TroopCount - kVisibleRows;
  if (end < 1) {
    VScroll1.SetVisible(false);
  } else {
    VScroll1.SetMin(1);
    VScroll1.SetMax(end);
  }
}

void Form25::build_mDiv() {
  std::vector<int16_t> list;
  for (int i = 1; i <= UnitCount; ++i)
    if (F(i, UnitField::Nation) == ShownNation && F(i, UnitField::Strength) > 0 &&
        IsGroupLeaderClass(i))
      list.push_back(static_cast<int16_t>(i));
  DivCount = static_cast<int16_t>(list.size());
  mDiv.Redim(basic::Dim(0, DivCount));
  mDiv(0) = DivCount;
  for (int k = 1; k <= DivCount; ++k) mDiv(k) = list[k - 1];
  const int end = DivCount - kVisibleRows;
  if (end < 1) {
    VScroll2.SetVisible(false);
  } else {
    VScroll2.SetMin(1);
    VScroll2.SetMax(end);
  }
}

void Form25::DrawTroopCounter(int u, int x, int y) {
  gdi::Surface& dst = hDC();
  const int cls = F(u, UnitField::Class);
  int main = F(u, UnitField::Icon), second = 0, third = 0;
  const int carried = F(u, UnitField::Passenger);
  if (cls == kClassGroundTransport && F(u, UnitField::MoveMode) == kMoveModeRail) {
    if (IsUnit(carried)) second = F(carried, UnitField::Icon);
  } else if (cls == kClassGroundTransport) {
    main = UnitTransport(u, TransportField::Icon);
    second = F(u, UnitField::Icon);
  } else if (cls == kClassAirTransport) {
    ReadEquipmentRecord(F(u, UnitField::Equipment));
    main = EqpRec(EquipmentField::Icon);
    third = F(u, UnitField::Icon);
  } else if (cls == kClassNavalTransport && IsUnit(carried)) {
    main = F(carried, UnitField::Icon);
    if (F(carried, UnitField::Passenger) > 0) second = UnitTransport(carried, TransportField::Icon);
    third = F(u, UnitField::Icon);
  } else if (cls != kClassNavalTransport) {
    if (carried > 0) second = UnitTransport(u, TransportField::Icon);
    const int carrier = F(u, UnitField::CarriedBy);
    if (F(u, UnitField::MapPresence) == kCarried && IsUnit(carrier))
      third = F(carrier, UnitField::Icon);
  }
  int sx = 0, sy = 0;
  if (IconCell(main, sx, sy))
    gdi::BitBlt(dst, x, y, UnitIconWidth, UnitIconHeight, *UnitIconsDC, sx, sy, gdi::SRCCOPY);
  StrengthTile(dst, x + 22, y + 36, u);
  if (IconCell(second, sx, sy) && UnitIconsMaskDC) {
    gdi::StretchBlt(dst, x + 60, y, 45, 37, *UnitIconsMaskDC, sx, sy, UnitIconWidth, UnitIconHeight,
                    gdi::SRCAND);
    gdi::StretchBlt(dst, x + 60, y, 45, 37, *UnitIconsDC, sx, sy, UnitIconWidth, UnitIconHeight,
                    gdi::SRCPAINT);
  }
  if (IconCell(third, sx, sy) && UnitIconsMaskDC)
    gdi::StretchBlt(dst, x - 30, y + 10, 36, 30, *UnitIconsMaskDC, sx, sy, UnitIconWidth,
                    UnitIconHeight, gdi::MERGEPAINT);
  const int experience = F(u, UnitField::Experience);
  const int stars = std::min(experience / 100, kMaxStars);
  const int rest = experience - 100 * (experience / 100);
  const int nation = F(u, UnitField::Nation);
  const int medalRow = 12 * (NationMedals.InBounds(nation) ? NationMedals(nation) : 0);
  for (int k = 1; k <= kMaxStars && MedalsDC; ++k) {
    const int h =
        k <= stars ? 12 : static_cast<int>(platform::basic::RoundHalfEven(12.0 * rest / 100));
    if (h > 1)
      gdi::BitBlt(dst, x + 120 + 8 * (k - 1), y + 20, 8, h, *MedalsDC, 0, medalRow, gdi::SRCCOPY);
    if (k > stars) break;
  }
}

void Form25::DrawGroupCell(int u, int x, int y) {
  gdi::Surface& dst = hDC();
  int sx = 0, sy = 0;
  if (IconCell(F(u, UnitField::Icon), sx, sy))
    gdi::BitBlt(dst, x, y, UnitIconWidth, UnitIconHeight, *UnitIconsDC, sx, sy, gdi::SRCCOPY);
  StrengthTile(dst, x + 22, y + 36, u);
}

void Form25::PaintMarker(int x, int y) {
  if (ExplosionDC)
    gdi::BitBlt(hDC(), x, y, TileWidth, TileHeight, *ExplosionDC, 5 * TileWidth, 0, gdi::SRCPAINT);
  MarkerX = x;
  MarkerY = y;
}

void Form25::RemoveMarker() {
  if (ExplosionMaskDC)
    gdi::BitBlt(hDC(), MarkerX, MarkerY, TileWidth, TileHeight, *ExplosionMaskDC, 5 * TileWidth, 0,
                gdi::SRCAND);
}

void Form25::Blit1() {
  const int x0 = Label1.Left(), y0 = Label1.Top();
  gdi::FillRect(hDC(), x0, y0, Label1.Width(), Label1.Height(), 0x000000);
  if (TroopCount > 0) {
    if (IsUnit(CurUnit) && F(CurUnit, UnitField::DivisionLeader) == 0) {
      for (int p = 1; p <= TroopCount; ++p)
        if (mTroops(p) == CurUnit) {
          const int first = std::min(p, std::max(1, TroopCount - kVisibleRows));
          WindowScroll = 1;
          VScroll1.SetValue(first);
          TroopTop = static_cast<int16_t>(first);
          WindowScroll = 0;
          break;
        }
    }
    const int first = std::max<int>(TroopTop, 1);
    const int last = std::min(first + kVisibleRows, static_cast<int>(TroopCount));
    for (int e = first; e <= last; ++e)
      DrawTroopCounter(mTroops(e), x0, y0 + (e - first) * UnitIconHeight);
  }
  Refresh();
}

void Form25::Blit2() {
  GroupCells.Redim(basic::Dim(0, DivCount), basic::Dim(0, kGroupSlots));
  const int x0 = Label2.Left(), y0 = Label2.Top();
  const int columns = UnitIconWidth > 0 ? Label2.Width() / UnitIconWidth : 0;
  gdi::FillRect(hDC(), x0, y0, Label2.Width(), Label2.Height(), 0x000000);
  const int first = std::max(VScroll2.Value(), 1);
  const int last = std::min(first + kVisibleRows, static_cast<int>(DivCount));
  const int h = HScroll1.Value();
  for (int g = first; g <= last; ++g) {
    const int r = g - first;
    const int L = mDiv(g);
    int slot = 0, column = 0;
    const auto place = [&](int u) {
      GroupCells(r, slot) = static_cast<int16_t>(u);
      if (slot >= h) {
        if (column < columns) {
          DrawGroupCell(u, x0 + column * UnitIconWidth, y0 + r * UnitIconHeight);
          if (u == SelectedGroup && u == L && ExplosionDC)
            gdi::BitBlt(hDC(), x0 + column * UnitIconWidth, y0 + r * UnitIconHeight, TileWidth,
                        TileHeight, *ExplosionDC, kSelectionFrameX, 0, gdi::SRCPAINT);
        }
        ++column;
      }
    };
    if (F(L, UnitField::Nation) == ShownNation && F(L, UnitField::Strength) > 0) {
      place(L);
      ++slot;
    }
    for (int c = 0; c <= ClassMax; ++c)
      for (int i = 1; i <= UnitCount; ++i) {
        if (i == L || F(i, UnitField::Nation) != ShownNation || F(i, UnitField::Class) != c ||
            F(i, UnitField::Strength) <= 0 || F(i, UnitField::DivisionLeader) != L)
          continue;
        place(i);
        if (slot < kLastSharedSlot) ++slot;
      }
  }
  Refresh();
}

void Form25::Label1_MouseDown(int Button, int, float, float Y) {
  if (!PersonsPhase()) return;
  RemoveMarker();
  if (Button == ui::vbLeftButton) {
    const int row = static_cast<int>(Y) / std::max<int>(UnitIconHeight, 1);
    const int entry = std::max<int>(TroopTop, 1) + row;
    if (entry <= TroopCount) {
      const int u = mTroops(entry);
      PickRowUnit(u);
      PaintMarker(Label1.Left(), Label1.Top() + row * UnitIconHeight);
      Label4.SetCaption("Unit # " + CStr(u) + ": " + UnitNameOf(u));
      Label4.SetVisible(true);
      Label6.SetVisible(false);
    }
  } else {
    DropUnit();
    Label4.SetCaption("");
  }
  Refresh();
  ZOrder();
  if (StrategicView().IsLoaded()) StrategicView().Blit18();
  if (IsUnit(CurUnit)) uLabel4(CurUnit);
}

void Form25::Label2_MouseDown(int Button, int, float X, float Y) {
  if (!PersonsPhase()) return;
  Blit2();
  RemoveMarker();
  if (Button == ui::vbLeftButton) {
    const int row = static_cast<int>(Y) / std::max<int>(UnitIconHeight, 1);
    const int col = static_cast<int>(X) / std::max<int>(UnitIconWidth, 1);
    const int g = std::max(VScroll2.Value(), 1) + row;
    if (g <= DivCount) {
      const int leader = mDiv(g);
      Label5.SetCaption("Group # " + CStr(g) + " Name: " + UnitNameOf(leader));
      Text1.SetText(UnitNameOf(leader));
      SelectedGroup = static_cast<int16_t>(leader);
    } else {
      Label5.SetCaption("");
    }
    const int slot = col + HScroll1.Value();
    const int u = GroupCells.InBounds(row, slot) ? GroupCells(row, slot) : 0;
    if (IsUnit(u)) {
      Label6.SetCaption("Unit # " + CStr(u) + ": " + UnitNameOf(u));
      Label6.SetVisible(true);
      PickRowUnit(u);
      Text2.SetText(CStr(F(u, UnitField::Experience)));
      Label4.SetVisible(false);
      PaintMarker(Label2.Left() + col * UnitIconWidth, Label2.Top() + row * UnitIconHeight);
    }
  } else {
    DropUnit();
  }
  if (MainWindowLoaded()) {
    MarkGroupUnits();
    StrategicDisplay = 600;
    ZoomMap();
    RefreshStrategicView();
    StrategicView().Show();
    StrategicDisplay = 0;
  }
  Refresh();
  if (IsUnit(CurUnit)) uLabel4(CurUnit);
}

void Form25::Form_MouseDown(int Button, int, float, float) {
  if (Button == ui::vbRightButton) DropUnit();
}

void Form25::VScroll1_Change() {
  TroopTop = static_cast<int16_t>(VScroll1.Value());
  if (WindowScroll != 0) return;
  DropUnit();
  Blit1();
}

void Form25::VScroll2_Change() {
  Blit2();
}
void Form25::HScroll1_Change() {
  Blit2();
}

void Form25::RebuildAfterCommand() {
  build_mTroops();
  build_mDiv();
  Blit1();
  Blit2();
  DropUnit();
}

// A group the window lists, led by a unit of the side to move: the groups its commands
// act on, whichever nation of the side acts now.
bool Form25::ShowsGroupOfSideToMove(int leader) const {
  if (!IsUnit(leader) || F(leader, UnitField::Side) != CurSide) return false;
  for (int g = 1; g <= DivCount; ++g)
    if (mDiv(g) == leader) return true;
  return false;
}

// A unit the window shows: a row of its unattached grid, a group it lists, or a member
// of such a group as the group grid draws it (of the window's nation, with strength).
bool Form25::ShowsUnit(int u) const {
  if (!IsUnit(u)) return false;
  for (int e = 1; e <= TroopCount; ++e)
    if (mTroops(e) == u) return true;
  for (int g = 1; g <= DivCount; ++g) {
    const int leader = mDiv(g);
    if (leader == u) return true;
    if (leader != 0 && F(u, UnitField::DivisionLeader) == leader &&
        F(u, UnitField::Nation) == ShownNation && F(u, UnitField::Strength) > 0)
      return true;
  }
  return false;
}

// The one check of the five commands: a person acts in their phase, on a unit the window
// shows (0: the command needs none) that belongs to no group the window does not list,
// and on the group the command changes (0: none besides the unit's own), one the window
// lists led by a unit of the side to move. A command with neither acts on nothing.
bool Form25::CommandActsOn(int unit, int group) const {
  if (!PersonsPhase() || (unit == 0 && group == 0)) return false;
  if (unit != 0) {
    if (!ShowsUnit(unit) || F(unit, UnitField::Side) != CurSide) return false;
    const int own = F(unit, UnitField::DivisionLeader);
    if (own != 0 && own != unit && !ShowsGroupOfSideToMove(own)) return false;
  }
  return group == 0 || ShowsGroupOfSideToMove(group);
}

void Form25::Command1_Click() {
  // A group the window shows is renamed, leader and members whatever their nation.
  if (SelectedGroup == 0 || !CommandActsOn(0, SelectedGroup)) return;
  const std::string name = Text1.Text();
  WriteUnitName(SelectedGroup, name);
  for (int u = 1; u <= UnitCount; ++u)
    if (F(u, UnitField::DivisionLeader) == SelectedGroup) WriteUnitName(u, name);
}

void Form25::Command2_Click() {
  // The unit leaves its group.
  const int picked = PickedUnit();
  if (picked == 0 || !CommandActsOn(picked, 0)) return;
  WriteUnitName(picked, EquipmentNameOf(picked));
  UnitData(picked, UnitField::DivisionLeader) = 0;
  RebuildAfterCommand();
}

void Form25::Command3_Click() {
  // The unit leaves its group to lead a group of its own.
  const int picked = PickedUnit();
  if (picked == 0 || !CommandActsOn(picked, 0)) return;
  UnitData(picked, UnitField::DivisionLeader) = picked;
  RebuildAfterCommand();
}

void Form25::Command4_Click() {
  const int picked = PickedUnit();
  if (picked == 0 || SelectedGroup == 0 || !CommandActsOn(picked, SelectedGroup)) return;
  // A group that has been named passes its name on; one that still carries its
  // equipment's name leaves the unit its own.
  const std::string leaderName = ReadUnitName(SelectedGroup);
  if (TrimRecordString(leaderName) != TrimRecordString(EquipmentNameOf(SelectedGroup)))
    WriteUnitName(picked, leaderName);
  UnitData(picked, UnitField::DivisionLeader) = SelectedGroup;
  RebuildAfterCommand();
}

void Form25::Command5_Click() {
  const int picked = PickedUnit();
  if (picked == 0) return;
  const int D = IsGroupLeaderClass(picked) ? picked : F(picked, UnitField::DivisionLeader);
  if (!CommandActsOn(picked, D)) return;
  // The experience field holds 16 bits: a typed value beyond them is held at its end.
  const double typed = platform::basic::RoundHalfEven(platform::basic::Val(Text2.Text()));
  const int16_t value = static_cast<int16_t>(std::clamp(typed, -32768.0, 32767.0));
  if (D == 0) {
    // An unattached unit is a group of its own: only it takes the value.
    UnitData(picked, UnitField::Experience) = value;
    KeepStrengthWithinMaximum(picked);
    return;
  }
  const int side = F(picked, UnitField::Side);
  for (int u = 1; u <= UnitCount; ++u)
    if (F(u, UnitField::Side) == side && F(u, UnitField::DivisionLeader) == D) {
      UnitData(u, UnitField::Experience) = value;
      KeepStrengthWithinMaximum(u);
    }
}

Form25& DivisionsWindow() {
  static Form25 window;
  return window;
}

void ShowDivisionsWindow() {
  DivisionsWindow().Show();
}

void CloseDivisionsWindow() {
  if (DivisionsWindow().IsLoaded()) DivisionsWindow().Unload();
}

}  // namespace game
