// The question window Form13, its question codes and the disband it carries out, and
// the message window Form12.

#include "game/commands/question_window.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/combat/losses.h"
#include "game/rules/strategic_rules.h"
#include "game/commands/main_window_services.h"
#include "game/commands/unit_panels.h"
#include "game/commands/waiting_command.h"
#include "game/setup/scenario_state.h"
#include "game/view/bitmap_resources.h"
#include "game/view/map_view.h"
#include "game/world/airfields.h"
#include "game/world/buying.h"
#include "game/world/engine.h"
#include "game/world/equipment_fields.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/terrain_codes.h"
#include "game/world/transport_fields.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"
#include "platform/basic/random.h"
#include "platform/files/dir.h"
#include "platform/files/paths.h"
#include "platform/gdi/blit.h"
#include "platform/ui/pictures.h"
#include "platform/ui/program.h"

namespace game {

namespace ui = platform::ui;
namespace gdi = platform::gdi;
namespace files = platform::files;
namespace basic = platform::basic;

int16_t DialogMode = 0;
std::string DialogText;
int16_t LastAnswer = 0;

namespace {

constexpr int kButtonW = 92;
constexpr int kButtonH = 24;
// The message window's text: the toolkit's usual size, and the smallest it may take to
// keep a longer message on the panel.
constexpr float kMessageFontPoints = 8.25f;
constexpr float kSmallestMessagePoints = 6.0f;
const char kCR[] = "\r";
const char kCRLF[] = "\r\n";

int16_t& U(int unit, UnitField f) { return UnitData(unit, f); }

// A number in the signed form of the game's texts: a leading blank when not negative.
std::string Signed(int v) { return v < 0 ? std::to_string(v) : " " + std::to_string(v); }

int Nearest(double x) { return static_cast<int>(std::nearbyint(x)); }

std::vector<std::string> shownMessages;

}  // namespace

QuestionButtons ButtonsForQuestion(int code) {
  switch (code) {
    case kQuestionAttackNeutral:
    case kQuestionKamikaze:
    case kQuestionCarrierLanding:
    case kQuestionNeutralTerritory: return QuestionButtons::YesNo;
    case kQuestionAlliance:
    case kQuestionMilitaryAlliance: return QuestionButtons::AcceptReject;
    default: return QuestionButtons::OkCancel;
  }
}

// ---------------------------------------------------------------- Form13

Form13::Form13() : ui::Form("Form13") {
  UI_HANDLE(Label2, MouseDown, Label2_MouseDown);
  UI_HANDLE(Label2, MouseUp, Label2_MouseUp);
  UI_HANDLE(Label3, MouseDown, Label3_MouseDown);
  UI_HANDLE(Label3, MouseUp, Label3_MouseUp);
}

void Form13::InitializeComponent() {
  SetCaption("");
  SetBorderStyle(0);
  SetScaleMode(ui::vbPixels);
  SetInnerPixelSize(368, 189);
  SetBackColor(0x000000);
  Label1.Move(152, 40, 191, 90);
  Label1.SetBackStyle(ui::vbTransparent);
  Label1.SetForeColor(0x00FF00);
  Label1.SetWordWrap(true);
  Label1.SetAutoSize(true);
  Image1.Move(22, 37, 114, 100);
  Label2.Move(144, 146, kButtonW, kButtonH);
  Label2.SetBackStyle(ui::vbTransparent);
  Label3.Move(260, 146, kButtonW, kButtonH);
  Label3.SetBackStyle(ui::vbTransparent);
}

void Form13::DrawButton(const gdi::Surface* picture, ui::Label& at, bool pressed) {
  if (picture && !picture->Empty())
    gdi::BitBlt(hDC(), at.Left(), at.Top(), kButtonW, kButtonH, *picture, 0, pressed ? kButtonH : 0, gdi::SRCCOPY);
  else {
    // A missing button picture: a plain framed button with its word, so the
    // question can still be answered.
    const char* word = &at == &Label3 ? (ButtonsForQuestion(DialogMode) == QuestionButtons::YesNo ? "Yes"
                                         : ButtonsForQuestion(DialogMode) == QuestionButtons::AcceptReject ? "Accept"
                                                                                                           : "OK")
                                      : (ButtonsForQuestion(DialogMode) == QuestionButtons::YesNo ? "No"
                                         : ButtonsForQuestion(DialogMode) == QuestionButtons::AcceptReject ? "Reject"
                                                                                                           : "Cancel");
    at.SetCaption(word);
    at.SetAlignment(ui::vbCenter);
    at.SetForeColor(pressed ? 0x00FFFF : 0x00FF00);
    at.SetBorderStyle(1);
  }
}

void Form13::Form_Load() {
  UnitInfoOn = 0;
  DragState = {0, 0, 0};
  if (files::Exists("\\sounds\\message.wav")) PlaySoundEffect("\\sounds\\message.wav");
  SetKeyPreview(true);
  Label2.SetCaption("");
  Label3.SetCaption("");
  if (DialogMode != kQuestionKamikaze) {
    const auto pics = files::Dir("\\graphics\\pics\\*.*");
    if (!pics.empty()) {
      const int n = static_cast<int>(pics.size());
      int k = static_cast<int>(n * basic::Rnd() + 1);
      if (k > n) k = n;
      Image1.LoadPicture("\\graphics\\pics\\" + pics[static_cast<size_t>(k - 1)]);
    }
    Image1.SetLeft((114 - Image1.Width()) / 2 + 22);
    LoadPicture("\\graphics\\blank.gif");
  } else {
    LoadPicture("\\graphics\\kamikaze01.gif");
  }
  Cls();
  SetLeft((ui::ScreenPixelWidth() / 2 - ScaleWidth() / 2) * 15);
  SetTop((ui::ScreenPixelHeight() / 2 - ScaleHeight() / 2) * 15);

  switch (ButtonsForQuestion(DialogMode)) {
    case QuestionButtons::YesNo:
      yesOwn_ = ui::LoadPictureFile("\\graphics\\yesbn.bmp");
      noOwn_ = ui::LoadPictureFile("\\graphics\\nobn.bmp");
      yes_ = &yesOwn_, no_ = &noOwn_;
      break;
    case QuestionButtons::AcceptReject:
      yesOwn_ = ui::LoadPictureFile("\\graphics\\accept.bmp");
      noOwn_ = ui::LoadPictureFile("\\graphics\\reject.bmp");
      yes_ = &yesOwn_, no_ = &noOwn_;
      break;
    case QuestionButtons::OkCancel:
      yes_ = OkButtonDC.get();
      no_ = CancelButtonDC.get();
      break;
  }
  DrawButton(no_, Label2, false);
  DrawButton(yes_, Label3, false);

  std::string s;
  switch (DialogMode) {
    case kQuestionDisband: {
      const int u = CurUnit;
      s = " Are you sure you want to disband " + std::string(kCRLF) + "Unit # " + Signed(u) + " ?" + kCRLF;
      if (u >= 1 && u <= UnitCount) {
        const int mm = U(u, UnitField::MoveMode);
        const int col = U(u, UnitField::Col), row = U(u, UnitField::Row);
        // The supply state is judged for the question only: a No puts it back.
        disbandUnit_ = static_cast<int16_t>(u);
        supplyBefore_ = U(u, UnitField::SupplyState);
        if (mm == kMoveModeAir) {
          int entry = 0;
          const int d = NearestOwnAirfield(col, row, entry);
          U(u, UnitField::SupplyState) = d <= 1 ? 1 : -1;
        } else if (mm == kMoveModeNaval) {
          const int owner = HexOwner(col, row, 0);
          const bool own = owner >= 1 && owner <= NationCount && NationSide(owner) == CurSide;
          U(u, UnitField::SupplyState) = own && HexLayers(col, row, 0) == kTerrainPort ? 1 : -1;
        }
        DisbandMessage(s);
        // The unit aboard goes with its transport, and the person is told so.
        if (const int aboard = UnitLostAboard(u); aboard != 0)
          s += std::string(kCR) + "Unit # " + Signed(aboard) + " aboard is lost with it.";
      }
      break;
    }
    case kQuestionEndTurn:
      s = "Are you sure you want to end your turn ?";
      for (int n = 1; n <= NationCount; ++n)
        if (NationSide(n) == CurSide && NationAI(n) > 0) {
          s += std::string(kCR) + "AI will finish moving AI units.";
          break;
        }
      break;
    case kQuestionSupplyFirst:
    case kQuestionSupplyFirst + 1:
    case kQuestionSupplyFirst + 2:
    case kQuestionSupplyFirst + 3:
    case kQuestionSupplyFirst + 4:
    case kQuestionSupplyLast: s = DialogText + "Cancel Supply or OK to Procede ?"; break;
    case kQuestionMilitaryAlliance: {
      auto nationName = [](int n) { return n >= 1 && n <= NationCount ? NationName(n) : std::string(); };
      auto sideName = [](int s) { return s >= SideName.LBound(1) && s <= SideName.UBound(1) ? SideName(s) : std::string(); };
      s = nationName(PeaceNation1) + kCR + " offers a Military Alliance to " + kCR + sideName(PeaceNation2) + kCR +
          "(move in same sequence)";
      break;
    }
    case kQuestionAttackNeutral:
      s = std::string("This is a neutral unit.") + kCR + "Are you sure you want to attack it ?";
      break;
    case kQuestionKamikaze: s = std::string(kCR) + "   Kamikaze Attack ?" + kCR; break;
    case kQuestionCarrierLanding: s = "Land on Aircraft Carrier ?"; break;
    default: s = DialogText; break;
  }
  Label1.SetCaption(s);
  Refresh();
}

void Form13::Form_Unload() {
  if (disbandUnit_ >= 1 && disbandUnit_ <= UnitCount) UnitData(disbandUnit_, UnitField::SupplyState) = supplyBefore_;
  disbandUnit_ = 0;
  yesOwn_ = gdi::Surface();
  noOwn_ = gdi::Surface();
  yes_ = no_ = nullptr;
}

void Form13::Form_KeyDown(int& KeyCode, int) {
  if (DialogMode == kQuestionEndTurn) {
    Unload();
    // Escape is the player backing out; every other key confirms.
    LastAnswer = KeyCode == ui::vbKeyEscape ? 0 : 1;
  }
  KeyCode = 0;
}

void Form13::Form_MouseDown(int, int, float X, float Y) {
  DragState = {1, static_cast<int>(X), static_cast<int>(Y)};
}
void Form13::Form_MouseMove(int, int, float X, float Y) {
  if (DragState[0] != 1) return;
  const int dx = static_cast<int>(X) - DragState[1], dy = static_cast<int>(Y) - DragState[2];
  if (dx != 0 || dy != 0) Move(Left() + dx * 15, Top() + dy * 15);
}
void Form13::Form_MouseUp(int, int, float, float) { DragState[0] = 0; }

void Form13::Label2_MouseDown(int, int, float, float) {
  DrawButton(no_, Label2, true);
  Refresh();
}
void Form13::Label2_MouseUp(int, int, float, float) {
  LastAnswer = 0;
  Unload();
}
void Form13::Label3_MouseDown(int, int, float, float) {
  DrawButton(yes_, Label3, true);
  Refresh();
}
void Form13::Label3_MouseUp(int, int, float, float) {
  if (DialogMode == kQuestionDisband) {
    DisbandCurrentUnit();
    return;
  }
  LastAnswer = 1;
  Unload();
}

void Form13::DisbandRefund() {
  // The unit's value by the purchase's own price rule, so that it never gives back more
  // than a purchase of it costs; a value beyond the 16-bit refund is cut, not wrapped.
  // Nor more than the funds paid into it and not yet given back: purchase, replacements
  // and upgrades together.
  const int32_t value = std::min(UnitRefundValue(CurUnit), PaidIntoUnit(CurUnit));
  const int32_t r = DisbandOption != 0 ? value / DisbandOption : 0;
  RefundPoints = static_cast<int16_t>(std::clamp<int32_t>(r, INT16_MIN, INT16_MAX));
}

void Form13::DisbandMessage(std::string& text) {
  const int u = CurUnit;
  if (U(u, UnitField::SupplyState) >= 0) {
    DisbandRefund();
    if (RefundPoints > 0) {
      const char* word = PrestigeProduction == 0 ? " prestige points." : PrestigeProduction == 1 ? " production points." : "";
      text += " and regain " + Signed(RefundPoints) + word;
      // Only a refund that waits for the production phases names the turn it comes;
      // under the full-value option the funds come back with the disband.
      if (DisbandOption != 1) text += std::string(kCR) + "On turn " + Signed(TurnNumber + 2) + ".";
    }
  } else {
    RefundPoints = 0;
    const int mm = U(u, UnitField::MoveMode);
    const char* reason = mm == kMoveModeAir     ? "Not on friendly airfield."
                         : mm == kMoveModeNaval ? "Not in friendly port."
                                                : "Unit is currently isolated. ";
    text += std::string(reason) + kCR + "No points will be reclaimed.";
  }
}

void Form13::AddUnitToNationPool() {
  const int u = CurUnit;
  if (ScenarioType != 1 || U(u, UnitField::SupplyState) < 0) return;
  const int n = U(u, UnitField::Nation);
  if (!ReplacementPool.InBounds(n) || !ReplacementExp.InBounds(n)) return;
  const double P = ReplacementPool(n), E = ReplacementExp(n);
  const int s = U(u, UnitField::Strength), x = U(u, UnitField::Experience);
  double t = s + P;
  if (t == 0) t = 1;
  ReplacementPool(n) = static_cast<int32_t>(t);
  ReplacementExp(n) = Nearest(P * E / t + x * s / t);
}

void Form13::DisbandCurrentUnit() {
  const int u = CurUnit;
  if (u < 1 || u > UnitCount) {
    // Nothing left to disband (the unit went away while the question was open).
    Unload();
    return;
  }
  // The unit goes: a command that waited for it (or another) ends first.
  EndWaitingCommand(WaitingEnd::UnitChange);
  // A transport leaves its counters, and its passenger goes with it, in the elimination
  // below, as every lost transport does.
  const int n = U(u, UnitField::Nation);
  // What is given back comes out of what the unit holds paid; the unit leaves holding
  // nothing.
  const int32_t given = DisbandOption == 1 || DisbandOption == 2 ? TakeGiveBackFromUnit(u, RefundPoints) : 0;
  if (UnitPaid.InBounds(u)) UnitPaid(u) = 0;
  if (DisbandOption == 1 && Prestige.InBounds(n)) Prestige(n) += given;
  else if (DisbandOption == 2 && NationRefund.InBounds(n, 1)) NationRefund(n, 1) += given;
  AddUnitToNationPool();
  disbandUnit_ = 0;  // the judged supply state stays with the disbanded unit
  EliminateUnit(CurUnit);
  RedrawBuffers();
  CurUnit = 0;
  // The panel no longer shows the unit, and the funds line shows the refund.
  ShowPanelAfterUnitLeft(u);
  Unload();
}

Form13& QuestionWindow() {
  static Form13 window;
  return window;
}

void ShowQuestionWindow() { QuestionWindow().Show(ui::vbModal); }

// ---------------------------------------------------------------- Form12

Form12::Form12() : ui::Form("Form12") {
  UI_HANDLE(Label1, MouseDown, Label1_MouseDown);
  UI_HANDLE(Label1, MouseUp, Label1_MouseUp);
}

void Form12::InitializeComponent() {
  SetCaption("");
  SetBorderStyle(0);
  SetScaleMode(ui::vbPixels);
  SetInnerPixelSize(122, 113);
  SetBackColor(0x000000);
  Label2.Move(8, 16, 105, 57);
  Label2.SetBackStyle(ui::vbTransparent);
  Label2.SetForeColor(0x00C0C0);
  Label2.SetWordWrap(true);
  Label1.Move(16, 79, kButtonW, kButtonH);
  Label1.SetBackStyle(ui::vbTransparent);
}

void Form12::Form_Load() {
  LoadPicture("\\graphics\\122x113.gif");
  designPanel_ = Picture();
  Cls();
  SetLeft((ui::ScreenPixelWidth() / 2 - ScaleWidth() / 2) * 15);
  SetTop((ui::ScreenPixelHeight() / 2 - ScaleHeight() / 2) * 15);
  DrawOkButton(0);
  Refresh();
}

void Form12::DrawOkButton(int row) {
  if (OkButtonDC && !OkButtonDC->Empty()) {
    gdi::BitBlt(hDC(), Label1.Left(), Label1.Top(), kButtonW, kButtonH, *OkButtonDC, 0, row * kButtonH, gdi::SRCCOPY);
  } else {
    Label1.SetCaption("OK");
    Label1.SetAlignment(ui::vbCenter);
    Label1.SetForeColor(0x00C0C0);
    Label1.SetBorderStyle(1);
  }
}

void Form12::FitMessage() {
  constexpr int kDesignMessageHeight = 57, kDesignHeight = 113, kDesignButtonTop = 79;
  // The band of the panel's text area that is stretched when the panel must grow.
  constexpr int kBandTop = 40, kBandHeight = 20;
  // The message stays on the panel: at the design size when it fits there, else in a
  // smaller font, down to the smallest that is still easy to read.
  Label2.SetFontSize(kMessageFontPoints);
  Label2.SetHeight(kDesignMessageHeight);
  int extra = 0;
  if (!Label2.ShrinkFontToFit(kSmallestMessagePoints)) {
    Label2.SetAutoSize(true);  // with word wrap the label grows to hold every line
    extra = Label2.Height() - kDesignMessageHeight;
    Label2.SetAutoSize(false);
    Label2.SetHeight(kDesignMessageHeight + extra);
  }
  if (extra <= 0 && ScaleHeight() == kDesignHeight) return;
  // A message longer still: the panel grows downward with its text area, the button
  // below it; or a panel grown for an earlier message returns to its design size.
  extra = std::max(extra, 0);
  SetInnerPixelSize(ScaleWidth(), kDesignHeight + extra);
  gdi::Surface panel(ScaleWidth(), kDesignHeight + extra);
  if (!designPanel_.Empty() && designPanel_.Height() >= kDesignHeight) {
    const int w = designPanel_.Width();
    gdi::BitBlt(panel, 0, 0, w, kBandTop, designPanel_, 0, 0, gdi::SRCCOPY);
    gdi::StretchBlt(panel, 0, kBandTop, w, kBandHeight + extra, designPanel_, 0, kBandTop, w, kBandHeight,
                    gdi::SRCCOPY);
    gdi::BitBlt(panel, 0, kBandTop + kBandHeight + extra, w, kDesignHeight - kBandTop - kBandHeight,
                designPanel_, 0, kBandTop + kBandHeight, gdi::SRCCOPY);
  }
  SetPicture(panel);
  Label1.SetTop(kDesignButtonTop + extra);
  SetTop((ui::ScreenPixelHeight() / 2 - ScaleHeight() / 2) * 15);
  DrawOkButton(0);
  Refresh();
}

void Form12::Form_KeyPress(int& KeyAscii) {
  if (KeyAscii != 0) Unload();
}

void Form12::Label1_MouseDown(int, int, float, float) {
  if (OkButtonDC && !OkButtonDC->Empty())
    DrawOkButton(1);
  Refresh();
}
void Form12::Label1_MouseUp(int, int, float, float) { Unload(); }

Form12& MessageWindow() {
  static Form12 window;
  return window;
}

void ShowMessageWindow(std::string_view text, bool modal) {
  shownMessages.emplace_back(text);
  Form12& w = MessageWindow();
  w.Label2.SetCaption(text);
  w.FitMessage();
  if (modal) {
    w.Show(ui::vbModal);
  } else {
    w.Show();
    w.Refresh();
  }
}

void CloseMessageWindow() { MessageWindow().Unload(); }

const std::vector<std::string>& MessageWindowHistory() { return shownMessages; }

}  // namespace game
