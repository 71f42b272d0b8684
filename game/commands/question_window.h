#pragma once
// The question protocol: the caller sets DialogMode (and DialogText), shows the
// question window Form13 modally and reads LastAnswer (1 yes, 0 no) afterwards; a
// question closed without an answer leaves LastAnswer as the caller preset it. The
// message window Form12 shows a text with an OK button until the player closes it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/commands/question_codes.h"
#include "platform/ui/ui.h"

namespace game {

extern int16_t DialogMode;
extern std::string DialogText;
extern int16_t LastAnswer;

// Form13, the question window: the text of the question code, a picture, two picture
// buttons (Label2 no, Label3 yes). The disband question (code 1) disbands CurUnit
// itself on yes.
class Form13 : public platform::ui::Form {
 public:
  Form13();

  platform::ui::Label Label1{this};  // the question
  platform::ui::Image Image1{this};
  platform::ui::Label Label2{this};  // No / Cancel / Reject
  platform::ui::Label Label3{this};  // Yes / OK / Accept

  // Points the disband of code 1 returns, computed while the question is built.
  int16_t RefundPoints = 0;

  void Form_Load() override;
  void Form_Unload() override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void Form_MouseDown(int Button, int Shift, float X, float Y) override;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;
  void Form_MouseUp(int Button, int Shift, float X, float Y) override;
  void Label2_MouseDown(int Button, int Shift, float X, float Y);
  void Label2_MouseUp(int Button, int Shift, float X, float Y);
  void Label3_MouseDown(int Button, int Shift, float X, float Y);
  void Label3_MouseUp(int Button, int Shift, float X, float Y);

  // The disband procedures, acting on CurUnit.
  void DisbandRefund();
  void DisbandMessage(std::string& text);
  void AddUnitToNationPool();

 protected:
  void InitializeComponent() override;

 private:
  void DrawButton(const platform::gdi::Surface* picture, platform::ui::Label& at, bool pressed);
  void DisbandCurrentUnit();
  platform::gdi::Surface yesOwn_, noOwn_;
  const platform::gdi::Surface* yes_ = nullptr;
  const platform::gdi::Surface* no_ = nullptr;
  std::array<int, 3> DragState{};
  int16_t disbandUnit_ = 0;
  int16_t supplyBefore_ = 0;
};

// Form12, the message window: Label2 holds the message, Label1 is the OK button.
class Form12 : public platform::ui::Form {
 public:
  Form12();

  platform::ui::Label Label1{this};  // OK
  platform::ui::Label Label2{this};  // the message

  void Form_Load() override;
  void Form_KeyPress(int& KeyAscii) override;
  void Label1_MouseDown(int Button, int Shift, float X, float Y);
  void Label1_MouseUp(int Button, int Shift, float X, float Y);
  // Fits the message to its place on the panel, in a smaller font where it needs one;
  // a message too long even then grows the panel downward, so that no line (a turn
  // banner's "Turn #") is cut off or drawn off the panel.
  void FitMessage();

 protected:
  void InitializeComponent() override;

 private:
  void DrawOkButton(int row);

  platform::gdi::Surface designPanel_;  // the background picture as loaded
};

// The one question and message window of the program.
Form13& QuestionWindow();
Form12& MessageWindow();

// Shows the question window Form13 modally for DialogMode and DialogText.
void ShowQuestionWindow();
// Shows the message window Form12 with a text: modal (the player closes it) or
// passing (shown and refreshed, the caller unloads it with CloseMessageWindow).
void ShowMessageWindow(std::string_view text, bool modal);
void CloseMessageWindow();
// The texts the message window has shown in this run, oldest first.
const std::vector<std::string>& MessageWindowHistory();

// The text and button kind a question code shows (the code table of the question
// window); the end-of-turn and disband texts are built by the window itself.
enum class QuestionButtons { OkCancel, YesNo, AcceptReject };
QuestionButtons ButtonsForQuestion(int code);

}  // namespace game
