/*
 * Form1 gives tests a window whose handlers append a line to one shared log, so a test can check
 * which events ran, in what order and with what arguments. The constructor connects control events
 * to the private handlers, while InitializeComponent supplies the captions, positions and starting
 * values. Form_Resize is the exception: it only counts. Two public members, changeRepeats and
 * consumeInPreview, let a test switch on re-entrant assignment and key swallowing before it
 * triggers the events.
 */
#pragma once
// Small windows shared by the toolkit's tests.

#include <string>
#include <vector>

#include "platform/ui/ui.h"

namespace uitest {

using namespace platform::ui;

// A window with one of most controls and a log of the handlers that ran.
class Form1 : public Form {
 public:
  // The controls are members with initialisers, so they are already constructed when this body
  // connects their events. Handlers connected with UI_HANDLE_ARRAY take the element's index as an
  // extra first argument.
  Form1() {
    UI_HANDLE(Command1, Click, Command1_Click);
    UI_HANDLE(Text1, Change, Text1_Change);
    UI_HANDLE(Text1, KeyDown, Text1_KeyDown);
    UI_HANDLE(List1, Click, List1_Click);
    UI_HANDLE(HScroll1, Change, HScroll1_Change);
    UI_HANDLE(Check1, Click, Check1_Click);
    UI_HANDLE_ARRAY(Option1, Click, Option1_Click);
    UI_HANDLE(Label1, Click, Label1_Click);
    UI_HANDLE(Label1, MouseMove, Label1_MouseMove);
    UI_HANDLE(Label1, MouseUp, Label1_MouseUp);
    UI_HANDLE_ARRAY(Label5, MouseDown, Label5_MouseDown);
  }

  std::vector<std::string> log;
  int loads = 0;
  int unloads = 0;
  int resizes = 0;
  int changeRepeats = 0;   // Text1_Change assigns again this many times
  bool consumeInPreview = false;

  void Form_Load() override {
    ++loads;
    log.push_back("Form_Load");
  }
  void Form_Unload() override {
    ++unloads;
    log.push_back("Form_Unload");
  }
  void Form_Resize() override { ++resizes; }
  // KeyCode is a reference, so setting it to 0 hands the change back to the caller. The log line
  // comes first and therefore still shows the original key.
  void Form_KeyDown(int& KeyCode, int Shift) override {
    log.push_back("Form_KeyDown " + std::to_string(KeyCode) + " " + std::to_string(Shift));
    if (consumeInPreview) KeyCode = 0;
  }
  void Form_MouseMove(int, int, float X, float Y) override {
    // The casts drop the fraction, so X 12.7 is logged as 12 and log lines can be compared as
    // plain text.
    log.push_back("Form_MouseMove " + std::to_string(static_cast<int>(X)) + "," + std::to_string(static_cast<int>(Y)));
  }

  // A public procedure of the window.
  std::string Greeting() {
    EnsureLoaded();
    return Label1.Caption();
  }

  Label Label1{this};
  ControlArray<Label> Label5{this, 0, 3};
  TextBox Text1{this};
  CommandButton Command1{this};
  ListBox List1{this};
  HScrollBar HScroll1{this};
  CheckBox Check1{this};
  // Keep this above Option1, whose initialiser passes &Frame1 as the container: members are
  // constructed in declaration order. Frame2 and Option9 depend on each other's order in the same
  // way.
  Frame Frame1{this};
  ControlArray<OptionButton> Option1{this, 0, 2, &Frame1};
  Frame Frame2{this};
  OptionButton Option9{this, &Frame2};
  PictureBox Picture1{this};

 protected:
  void InitializeComponent() override {
    SetCaption("Test window");
    SetScaleMode(vbPixels);
    // The window itself is sized in twips, 15 to the pixel, so this is 6000 by 4500 for 400 by 300
    // pixels. The controls below use plain pixel values, matching the scale mode set just before.
    Move(0, 0, 400 * 15, 300 * 15);
    Label1.SetCaption("Hello");
    Label1.Move(10, 10, 80, 20);
    // A step of 40 with a width of 36 leaves gaps of 4 pixels; the label with index 2 starts at x
    // 90.
    for (Label& l : Label5) l.Move(10 + 40 * l.Index(), 40, 36, 24);
    Text1.Move(10, 80, 100, 21);
    Text1.SetText("design");
    Command1.Move(120, 80, 80, 25);
    Command1.SetCaption("&OK");
    List1.Move(10, 110, 100, 80);
    HScroll1.Move(120, 110, 150, 17);
    HScroll1.SetMax(10);
    Check1.Move(120, 130, 80, 17);
    Frame1.Move(210, 10, 150, 90);
    for (OptionButton& o : Option1) o.Move(8, 16 + 20 * o.Index(), 120, 17);
    Option1(0).SetValue(true);
    Frame2.Move(210, 110, 150, 40);
    Option9.Move(8, 16, 120, 17);
    // Option1(0) is switched on as well. The two buttons sit in different frames, which gives
    // tests two separate option groups, each with a choice already made.
    Option9.SetValue(true);
    Picture1.Move(10, 200, 60, 40);
  }

 private:
  void Command1_Click() { log.push_back("Command1_Click"); }
  // The counter drops before the assignment because SetText raises Change again from inside this
  // handler; lowering it first is what ends the recursion. With changeRepeats at 2, "a" grows to
  // "a+" and then "a++".
  void Text1_Change() {
    log.push_back("Text1_Change " + Text1.Text());
    if (changeRepeats > 0) {
      --changeRepeats;
      Text1.SetText(Text1.Text() + "+");
    }
  }
  void Text1_KeyDown(int& KeyCode, int) { log.push_back("Text1_KeyDown " + std::to_string(KeyCode)); }
  void List1_Click() { log.push_back("List1_Click " + std::to_string(List1.ListIndex())); }
  void HScroll1_Change() { log.push_back("HScroll1_Change " + std::to_string(HScroll1.Value())); }
  void Check1_Click() { log.push_back("Check1_Click " + std::to_string(Check1.Value())); }
  void Option1_Click(int Index) { log.push_back("Option1_Click " + std::to_string(Index)); }
  void Label1_Click() { log.push_back("Label1_Click"); }
  void Label1_MouseMove(int, int, float, float) { log.push_back("Label1_MouseMove"); }
  void Label1_MouseUp(int, int, float X, float) { log.push_back("Label1_MouseUp " + std::to_string(static_cast<int>(X))); }
  void Label5_MouseDown(int Index, int Button, int, float, float) {
    log.push_back("Label5_MouseDown " + std::to_string(Index) + " " + std::to_string(Button));
  }
};

}  // namespace uitest
