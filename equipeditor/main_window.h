#pragma once
// Form1, the equipment editor's main window: one record as a grid of captioned boxes,
// the class, move-mode and nation lists, the icon, the record buttons and the menus
// from which every command starts. Other windows and commands use its controls
// directly.

#include <string>

#include "equipeditor/equipment_fields.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/image_control.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/menu.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/text_box.h"

namespace equipeditor {

namespace ui = platform::ui;

class Form1 : public ui::Form {
 public:
  Form1();

  void Form_Load() override;
  void Form_Unload() override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;

  void Command1_Click();   // Next
  void Command2_Click();   // Prev
  void Command3_Click();   // Write (F5)
  void Command4_Click();   // Clear
  void Command5_Click();   // Read
  void Command6_Click();   // Set Filters
  void Command7_Click();   // Add
  void Command8_Click();   // Change Icon
  void Command9_Click();   // Show All Classes
  void Command10_Click();  // Write Record to Export File
  void Command11_Click();  // Delete
  void Command12_Click();  // Append All to Export File
  void Command13_Click();  // Export Icon
  void Label5_Click();
  void Label6_Click();
  void Label5_MouseMove(int Button, int Shift, float X, float Y);
  void Label6_MouseMove(int Button, int Shift, float X, float Y);
  void List1_Click();
  void List2_Click();
  void List3_Click();
  void List4_Click();

  void OpenFile_Click();
  void SaveText_Click();
  void MakeCSV_Click();
  void CreateEqp_Click();
  void IconList_Click();
  void mText_Click();
  void file_exit_Click();
  void Edit_Copy_Click();
  void Edit_Paste_Click();
  void mCheckStuff_Click();
  void mCreateEQS_Click();
  void mFilter_Click();
  void mPack_Click();
  void mNationUpdate_Click();
  void mAverageFactors_Click();
  void mListUnits_Click();
  void mVnum_Click();

  // The name box takes focus: its trailing blanks go, so typing after the name stays
  // within the 20 characters that are stored.
  void Text1_GotFocus(int Index);

  // Fills the move-mode list and EqpUsesFuel from the move-mode file.
  void LoadList2();

  // Field boxes: Text1(0) the name, Text1(1) to Text1(43) fields 1 to 43.
  ui::ControlArray<ui::TextBox> Text1{this, 0, 43};
  ui::TextBox& FieldBox(EquipmentField field) { return Text1(FieldNumber(field)); }
  ui::ControlArray<ui::Label> Label1{this, 0, 30};  // captions of the name and fields 1-30
  ui::ControlArray<ui::Label> Label3{this, 31, 43}; // captions of fields 31-43
  ui::TextBox Text33{this};                          // the record number
  ui::ListBox List3{this};                           // classes
  ui::ListBox List2{this};                           // move modes
  ui::Label LabelUsedBy{this};
  ui::ListBox List1{this};                           // Country Used By
  ui::Label LabelOrigin{this};
  ui::ListBox List4{this};                           // Country of Origin
  ui::Label Label5{this};                            // Surface
  ui::Label Label6{this};                            // Air
  ui::Label Label9{this};                            // fuel caption
  ui::PictureBox Picture1{this};                     // the icon
  ui::Label Label22{this};                           // icon number
  ui::Label Label2{this};                            // class filter in force
  ui::Label Label21{this};                           // messages and progress
  ui::Label Label10{this};                           // "Torpedo Attack"
  ui::Label Label23{this};                           // "(0=No 1=Yes)"
  ui::Frame Frame1{this};                            // "Extra Stuff"
  ui::LineControl Line1{this};                       // frame around Surface / Air
  ui::LineControl Line2{this};
  ui::LineControl Line3{this};                       // frame around the move modes
  ui::LineControl Line4{this};
  ui::CommandButton Command1{this}, Command2{this}, Command3{this}, Command4{this},
      Command5{this}, Command6{this}, Command7{this}, Command8{this}, Command9{this},
      Command10{this}, Command11{this}, Command12{this}, Command13{this};

  ui::Menu mFile{this};
  ui::Menu OpenFile{this, &mFile};
  ui::Menu SaveText{this, &mFile};
  ui::Menu MakeCSV{this, &mFile};
  ui::Menu CreateEqp{this, &mFile};
  ui::Menu IconList{this, &mFile};
  ui::Menu mText{this, &mFile};
  ui::Menu file_exit{this, &mFile};
  ui::Menu mEdit{this};
  ui::Menu Edit_Copy{this, &mEdit};
  ui::Menu Edit_Paste{this, &mEdit};
  ui::Menu mOptions{this};
  ui::Menu mCheckStuff{this, &mOptions};
  ui::Menu mCreateEQS{this, &mOptions};
  ui::Menu mFilter{this, &mOptions};
  ui::Menu mPack{this, &mOptions};
  ui::Menu mNationUpdate{this, &mOptions};
  ui::Menu mAverageFactors{this, &mOptions};
  ui::Menu mListUnits{this};
  ui::Menu mHelp{this};
  ui::Menu mVnum{this, &mHelp};

 protected:
  void InitializeComponent() override;

 private:
  // True when an equipment file is open; otherwise says so and returns false.
  bool RequireOpenFile();
  void StepRecord(int direction);
};

// The program's windows (created on first use).
Form1& MainWindow();

// The caption of field k's box (1 to 43) and the CSV name of field k (1 to 45).
const char* FieldCaption(int field);

// The box of field k shows a value (box form, with the leading blank).
void SetFieldBox(int field, int value);
inline void SetFieldBox(EquipmentField field, int value) {
  SetFieldBox(FieldNumber(field), value);
}

}  // namespace equipeditor
