#pragma once
// Form8, the Save Game window: saves the running game (DialogMode 0), answers the save
// question when quitting (1), saves an e-mail turn (2) or names the history log at a
// scenario start (3). LastAnswer is 1 afterwards when a file was written; GameOver is
// -1 when the player declined to save on quitting.

#include <string>

#include "platform/ui/ui.h"

namespace game {

class Form8 : public platform::ui::Form {
 public:
  Form8();

  platform::ui::TextBox Text1{this};  // the file name, without folder and extension
  platform::ui::Label Label1{this};   // " Cancel "
  platform::ui::Label Label2{this};   // " NO "
  platform::ui::Label Label3{this};   // " YES " / "Yes" / "OK"
  platform::ui::Label Label4{this};   // " Save "
  platform::ui::Label Label5{this};   // the question line
  platform::ui::Label Label6{this};   // "Filename"

  void Form_Load() override;
  void Form_Unload() override;
  void Form_MouseDown(int Button, int Shift, float X, float Y) override;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;
  void Form_MouseUp(int Button, int Shift, float X, float Y) override;
  void Text1_Change();
  void Label1_Click();
  void Label2_Click();
  void Label3_Click();
  void Label4_Click();

  // The file name in the box (later the full path of the file written).
  const std::string& SaveName() const { return saveName_; }

 protected:
  void InitializeComponent() override;

 private:
  // True, after telling the player, when no file name has been typed.
  bool NameMissing();
  int mode_ = 0;
  std::string saveName_;
  int dragState_[3] = {0, 0, 0};
};

// The one Save Game window of the program.
Form8& SaveWindow();

// The turn text of a file name: the turn number's last three digits ("007").
std::string TurnText(int turn);
// The default name of each mode, as the window proposes it.
std::string DefaultSaveName(int mode);

}  // namespace game
