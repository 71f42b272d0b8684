#pragma once
// Form25, the divisions window ("Organization"): the unattached units of the nation
// acting when it opened on the left and its groups (divisions) on the right, each a
// grid of counters, with commands to rename a group, detach a unit, found a group,
// attach a unit to the chosen group and set a group's experience. A group is its leader's unit number in
// unit field 66 of every member.

#include <cstdint>

#include "platform/basic/array.h"
#include "platform/ui/ui.h"

namespace game {

class Form25 : public platform::ui::Form {
 public:
  Form25();

  platform::ui::Label Label1{this};  // the unattached grid's area
  platform::ui::VScrollBar VScroll1{this};
  platform::ui::Label Label2{this};  // the group grid's area
  platform::ui::VScrollBar VScroll2{this};
  platform::ui::HScrollBar HScroll1{this};
  platform::ui::Label Label3{this};
  platform::ui::Label Label4{this};
  platform::ui::Label Label5{this};
  platform::ui::Label Label6{this};
  platform::ui::TextBox Text1{this};
  platform::ui::TextBox Text2{this};
  platform::ui::CommandButton Command1{this};
  platform::ui::CommandButton Command2{this};
  platform::ui::CommandButton Command3{this};
  platform::ui::CommandButton Command4{this};
  platform::ui::CommandButton Command5{this};

  // Unattached units (1 to TroopCount) and group leaders (1 to DivCount; entry 0 the
  // count), the unit of each cell of the group grid, and the window's selections.
  platform::basic::Array<int16_t> mTroops;
  int16_t TroopCount = 0;
  platform::basic::Array<int16_t> mDiv;
  int16_t DivCount = 0;
  platform::basic::Array<int16_t> GroupCells;
  int16_t TroopTop = 1;
  int16_t SelectedGroup = 0;
  int32_t MarkerX = 0;
  int32_t MarkerY = 0;
  int16_t WindowScroll = 0;
  // The nation whose units and groups the window lists: the nation acting when it opened.
  // Its lists and grids stay that nation's while another nation of the side acts, and its
  // commands act on what it shows.
  int16_t ShownNation = 0;

  void Form_Load() override;
  void Form_MouseDown(int Button, int Shift, float X, float Y) override;
  void build_mDiv();
  void build_mTroops();
  void Blit1();
  void Blit2();
  void Label1_MouseDown(int Button, int Shift, float X, float Y);
  void Label2_MouseDown(int Button, int Shift, float X, float Y);
  void VScroll1_Change();
  void VScroll2_Change();
  void HScroll1_Change();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();

 protected:
  void InitializeComponent() override;

 private:
  void DrawTroopCounter(int u, int x, int y);
  void DrawGroupCell(int u, int x, int y);
  void PaintMarker(int x, int y);
  void RemoveMarker();
  void RebuildAfterCommand();
  bool ShowsGroupOfSideToMove(int leader) const;
  bool ShowsUnit(int u) const;
  bool CommandActsOn(int unit, int group) const;
};

// The one divisions window of the program.
Form25& DivisionsWindow();

// Whether the unit leads a group: class 4 or 20, or an artillery unit riding its
// transport.
bool IsGroupLeaderClass(int unit);

}  // namespace game
