#pragma once
// Form5 "File Open": lists the files of one extension in a folder and hands the chosen
// one to the command that asked: an equipment file is opened with its set's nations
// and icons, a CSV or .kwf file is imported.

#include <string>

#include "platform/ui/buttons.h"
#include "platform/ui/folder_lists.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/text_box.h"

namespace equipeditor {

namespace ui = platform::ui;

class Form5 : public ui::Form {
 public:
  Form5();
  void Form_Load() override;
  void Drive1_Change();
  void Dir1_Change();
  void List1_Click();
  void Command1_Click();  // Load
  void Command3_Click();  // Cancel

  ui::DriveListBox Drive1{this};
  ui::DirListBox Dir1{this};
  ui::ListBox List1{this};
  ui::Label Label1{this};
  ui::TextBox Text1{this};
  ui::CommandButton Command1{this};
  ui::CommandButton Command3{this};

 protected:
  void InitializeComponent() override;

 private:
  void ListFiles();
};

Form5& FileOpenWindow();

// The equipment set's folder of a folder path: everything before "\equipment" (or
// "/equipment") with its separator; "" when the path holds neither.
std::string GameRootOf(const std::string& folder);

}  // namespace equipeditor
