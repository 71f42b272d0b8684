// The Save Game window and its four uses.

#include "game/setup/save_window.h"

#include "game/commands/question_window.h"
#include "game/setup/game_end.h"
#include "game/setup/saved_game_loading.h"
#include "game/setup/scenario_state.h"
#include "game/setup/title_window.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/platform_services.h"
#include "platform/files/dir.h"
#include "platform/files/paths.h"
#include "platform/files/text_output.h"

namespace game {

namespace ui = platform::ui;
namespace files = platform::files;

namespace {

const uint32_t kButton = ui::RGB(250, 226, 150);
const uint32_t kText = ui::RGB(236, 232, 208);

// A side number outside the name table gives an empty name, so a default file name can still be
// built.
std::string CurrentSideName() {
  return SideName.InBounds(CurSide) ? SideName(CurSide) : std::string();
}

// Asks before an existing file is replaced; true when the file may be written (and
// has been deleted).
bool MayOverwrite(const std::string& path) {
  if (!files::Exists(path)) return true;
  if (ui::MsgBox("Overwrite Existing File ?", ui::vbYesNo) != ui::vbYes) return false;
  files::Kill(path);
  return true;
}

}  // namespace

std::string TurnText(int turn) {
  // Three zeros in front leave enough characters for the cut: 7 becomes "0007" and then "007",
  // while 1234 becomes "0001234" and then "234".
  const std::string t = "000" + std::to_string(turn);
  return t.substr(t.size() - 3);
}

std::string DefaultSaveName(int mode) {
  switch (mode) {
    case kSaveWindowSave:
    case kSaveWindowExit:
      // With ScenarioFile "Kursk.scn", a side named "Axis" and turn 7 this gives "K_Axis007".
      return ScenarioFile.substr(0, 1) + "_" + CurrentSideName() + TurnText(TurnNumber);
    case kSaveWindowEmail:
      return EmailGame == -1 ? CurrentSideName() + TurnText(TurnNumber) : std::string();
    case kSaveWindowHistory: {
      // Drops the last four characters, the length of a dot and a three-letter extension; a
      // shorter name leaves an empty base.
      const std::string base = ScenarioFile.size() >= 4 ? ScenarioFile.substr(0, ScenarioFile.size() - 4) : std::string();
      for (int n = 0;; ++n) {
        const std::string name = base + TurnText(n);
        // Takes the first number whose log does not exist yet, tested under the same SafeName path
        // that Label4_Click writes. At 999 the search ends and the name is returned even if taken,
        // which leaves the decision to MayOverwrite.
        if (!files::Exists("\\history\\" + files::SafeName(name) + ".log") || n >= 999) return name;
      }
    }
    default:
      return {};
  }
}

Form8::Form8() : ui::Form("Form8") {
  UI_HANDLE(Text1, Change, Text1_Change);
  UI_HANDLE(Label1, Click, Label1_Click);
  UI_HANDLE(Label2, Click, Label2_Click);
  UI_HANDLE(Label3, Click, Label3_Click);
  UI_HANDLE(Label4, Click, Label4_Click);
  // Hovering makes a label bold; Form_MouseMove takes it back once the pointer is over the form
  // itself.
  for (ui::Label* l : {&Label1, &Label2, &Label3, &Label4})
    l->MouseMove.Connect("Label_MouseMove", [l](int, int, float, float) { l->SetFontBold(true); });
}

Form8& SaveWindow() {
  static Form8 window;
  return window;
}

void ShowSaveWindow() { SaveWindow().Show(ui::vbModal); }

void Form8::InitializeComponent() {
  SetCaption("Save Game");
  SetScaleMode(ui::vbPixels);
  SetBorderStyle(ui::vbFixedDialog);
  SetInnerPixelSize(312, 213);
  Move((ui::ScreenPixelWidth() - 312) / 2 * ui::kTwipsPerPixel, (ui::ScreenPixelHeight() - 213) / 2 * ui::kTwipsPerPixel);
  SetBackColor(ui::RGB(24, 28, 22));
  auto style = [](ui::Label& l, const char* caption, int left, int top, int width, uint32_t colour) {
    l.SetBackStyle(ui::vbTransparent);
    l.SetForeColor(colour);
    l.SetCaption(caption);
    l.SetFontSize(10);
    l.Move(left, top, width, 20);
  };
  style(Label5, "Save Current Game ?", 20, 24, 272, kText);
  Label5.SetAlignment(ui::vbCenter);
  Label5.SetFontBold(true);
  style(Label6, "Filename", 20, 70, 80, kText);
  Text1.Move(100, 68, 192, 22);
  Text1.SetText("");
  style(Label4, " Save ", 126, 112, 60, kButton);
  style(Label3, " YES ", 30, 160, 70, kButton);
  style(Label2, " NO ", 120, 160, 70, kButton);
  style(Label1, " Cancel ", 210, 160, 80, kButton);
}

void Form8::Form_Load() {
  // DialogMode must be set before the window is shown: the click handlers go by this copy, not by
  // the global.
  mode_ = DialogMode;
  LoadPicture("\\graphics\\312x213.gif");
  for (int& d : dragState_) d = 0;
  switch (mode_) {
    case kSaveWindowSave:
    case kSaveWindowExit:
    case kSaveWindowHistory:
      Label5.SetCaption(mode_ == kSaveWindowHistory ? "Log History File ?" : "Save Current Game ?");
      Label3.SetCaption(mode_ == kSaveWindowSave ? " YES " : "Yes");
      Label2.SetVisible(mode_ != kSaveWindowSave);
      Label1.SetVisible(mode_ != kSaveWindowHistory);
      Label4.SetCaption("Save");
      // The name box and Save stay hidden until Label3_Click reveals them, so these modes take two
      // clicks to write a file.
      Label4.SetVisible(false);
      Label6.SetVisible(false);
      Text1.SetVisible(false);
      break;
    case kSaveWindowEmail:
      Label5.SetCaption("Email Save File Name");
      Label3.SetCaption("OK");
      Label2.SetVisible(false);
      Label4.SetVisible(false);
      Label6.SetVisible(true);
      Text1.SetVisible(true);
      break;
    default:
      break;
  }
  saveName_ = DefaultSaveName(mode_);
  Text1.SetText(saveName_);
}

void Form8::Form_Unload() {
  for (int& d : dragState_) d = 0;
}

// The click handlers read saveName_ and not the box, so each edit has to be copied here.
void Form8::Text1_Change() { saveName_ = Text1.Text(); }

bool Form8::NameMissing() {
  if (!saveName_.empty()) return false;
  ShowMessageBox("Please type a file name.");
  Text1.SetVisible(true);
  Text1.SetFocus();
  return true;
}

void Form8::Label1_Click() { Unload(); }

void Form8::Label2_Click() {
  // Declining a log also clears its path, so no earlier log name stays in force. The save and
  // e-mail modes hide this label, so GameOver is not set from them.
  if (mode_ == kSaveWindowHistory) {
    LastAnswer = 0;
    HistoryLogPath.clear();
  } else {
    GameOver = -1;
  }
  Unload();
}

void Form8::Label3_Click() {
  Text1.SetText(saveName_);
  Text1.SetVisible(true);
  Label4.SetVisible(true);
  Label6.SetVisible(true);
  // The other modes stop here with the name box open and write only on Label4_Click; e-mail mode
  // needs no second click and goes on to write at once.
  if (mode_ != kSaveWindowEmail) return;
  if (NameMissing()) return;
  // A typed name stays one file of the save folder.
  const std::string path = "\\sav\\" + files::SafeName(saveName_) + ".eml";
  if (!MayOverwrite(path)) return;
  EmailGamePath = path;
  Save_Game(EmailGamePath);
  LastAnswer = 1;
  Unload();
}

void Form8::Label4_Click() {
  if (mode_ == kSaveWindowHistory) {
    // Without a name no log file can be made: the window says so and waits for one.
    if (NameMissing()) return;
    const std::string name = files::SafeName(saveName_);
    const std::string path = "\\history\\" + name + ".log";
    if (!MayOverwrite(path)) return;
    HistoryLogPath = name;
    files::TextOutput out;
    if (out.Open(path)) {
      out.WriteItems({name});
      out.Close();
    }
    LastAnswer = 1;
    Unload();
    return;
  }
  if (NameMissing()) return;
  Label4.SetCaption("Saving Game");
  SetMousePointer(ui::vbHourglass);
  // Paints the new caption and pointer now, since the save runs inside this handler and would
  // otherwise hold up the repaint.
  Refresh();
  // From here the member holds a path and no longer the typed name: "K_Axis007" becomes
  // "\sav\K_Axis007.sav", or ends in .eml in an e-mail game.
  saveName_ = "\\sav\\" + files::SafeName(saveName_) + (EmailGame == -1 ? ".eml" : ".sav");
  const bool written = Save_Game(saveName_);
  // A failed save leaves LastAnswer untouched, though the window closes either way.
  if (written) LastAnswer = 1;
  SetMousePointer(ui::vbDefault);
  Unload();
}

void Form8::Form_MouseDown(int, int, float, float) {
  const ui::CursorPoint p = ui::GetCursorPos();
  dragState_[0] = 1;
  // Keeps the distance from cursor to window corner in twips. At 15 twips a pixel, Left 3000 and
  // the cursor at 150 give 750; with the cursor at 160, Form_MouseMove places the window at 2400 +
  // 750 = 3150, ten pixels further right.
  dragState_[1] = Left() - p.x * ui::kTwipsPerPixel;
  dragState_[2] = Top() - p.y * ui::kTwipsPerPixel;
}

void Form8::Form_MouseMove(int, int, float, float) {
  for (ui::Label* l : {&Label1, &Label2, &Label3, &Label4})
    if (l->FontBold()) l->SetFontBold(false);
  if (dragState_[0] == 1) {
    const ui::CursorPoint p = ui::GetCursorPos();
    Move(p.x * ui::kTwipsPerPixel + dragState_[1], p.y * ui::kTwipsPerPixel + dragState_[2]);
  }
}

void Form8::Form_MouseUp(int, int, float, float) { dragState_[0] = 0; }

}  // namespace game
