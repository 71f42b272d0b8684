#pragma once
// LoadSave ("File Open"), the editor's one file window, in five modes chosen by
// LoadSaveMode: 1 open a map, 2 import a KW set, 3 save the map under a name, 4 choose
// a picture for the Bitmap Utility, 5 choose a nation set. Saving under a name moves
// the hex-name pair with the map and, after a KW set import, places the imported order
// of battle beside the map with a scenario settings file (".scn").

#include <string>
#include <string_view>

#include "platform/ui/buttons.h"
#include "platform/ui/folder_lists.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/text_box.h"

namespace mapeditor {

namespace ui = platform::ui;

class LoadSave : public ui::Form {
 public:
  LoadSave();
  void Form_Load() override;
  void Form_Activate() override;
  void Drive1_Change();
  void Dir1_Change();
  void List1_Click();
  void Command1_Click();  // Load
  void Command2_Click();  // Save
  void Command3_Click();  // Cancel

  ui::DriveListBox Drive1{this};
  ui::DirListBox Dir1{this};
  ui::ListBox List1{this};
  ui::Label Label1{this};
  ui::TextBox Text1{this};
  ui::CommandButton Command1{this};
  ui::CommandButton Command2{this};
  ui::CommandButton Command3{this};

 protected:
  void InitializeComponent() override;

 private:
  void ListFiles();
  void OpenMap(const std::string& folder, std::string name);
  void ChooseNationSet(const std::string& folder, const std::string& name);
  bool activated_ = false;
};

LoadSave& FileDialog();

// Shows the File Open window for a purpose (not modally).
void ShowFileDialog(int mode, std::string_view extension);

// The eight lines of the scenario settings file for a map's base name (the file name
// without its extension), each ended by a carriage return alone.
std::string ScenarioSettingsText(std::string_view baseName);

// The name of the nation set a chosen "nations.txt" belongs to: the folder above the
// folder that holds it ("...\default\nations" -> "default"); "" when the path has
// fewer than two folders.
std::string NationSetOfFolder(std::string_view folder);

}  // namespace mapeditor
