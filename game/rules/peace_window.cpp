// The Peace Negotiations window: the kind of peace, at most two conditional or three
// unconditional terms, and on closing the peace itself with its recorded terms.

#include "game/rules/peace_window.h"

#include <string>

#include "game/rules/diplomacy.h"
#include "game/rules/strategic_rules.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/war_and_truce.h"
#include "platform/basic/format.h"
#include "platform/basic/random.h"

namespace game {

namespace ui = platform::ui;

namespace {

const uint32_t kText = ui::RGB(236, 232, 208);
const uint32_t kFrameBack = ui::RGB(36, 40, 34);
const char kCR = '\r';

// The position in this list is the kind number. It picks the Option1 button and the Frame2 frame
// and is the value Accepted switches on, so the order of the four words must not change by itself.
const char* const kKinds[] = {"Informal", "Conditional", "Un-Conditional", "Total War"};
// A term's position is added to kTermDisbandQuarter when the peace is recorded: "Pay Reparations",
// at position 2, is stored as kTermDisbandQuarter + 2. A term inserted in the middle would shift
// the meaning of those after it.
const char* const kConditional[] = {
    "Disband 25% of forces", "May Not  Declare War on Victor for 6 Months",
    "Pay Reparations",       "Forces on Loan",
    "Pro-Victor Govt",       "No Trade with Enemies of Victor",
    "Cede Territory"};
// Positions count here as well: Form_Unload records entry i as kTermDisbandHalf + i, and Form_Load
// hides boxes by these numbers.
const char* const kUnconditional[] = {"Disband 50% of Forces",
                                      "Forces on Loan",
                                      "Loser May Not Declare War on Victor for 12 Months",
                                      "Pay Reparations (50% x 30 turns)",
                                      "Cede Territory",
                                      "Access and Garrison Rights",
                                      "Pro-Victor Govt",
                                      "No Trade with Enemies of Victor",
                                      "Austria: Holy Roman Empire Dissolved",
                                      "Austria: Holy Roman Empire Established"};

// Design positions of the four term frames, each showing until a kind is chosen.
struct Box {
  int left, top, width, height;
};
// In pixels, in the order of kKinds. Once a kind is clicked only the width and height still
// matter, because Option1_Click moves the frame beside Frame1.
constexpr Box kFrame2[] = {
    {200, 84, 250, 130}, {460, 84, 250, 196}, {20, 292, 340, 222}, {370, 292, 340, 140}};

// A number outside the name table gives an empty name, so captions can be put together without a
// check at each use.
std::string NationNameOf(int n) {
  return NationName.InBounds(n) ? NationName(n) : std::string();
}

}  // namespace

Form9::Form9() : ui::Form("Form9") {
  UI_HANDLE_ARRAY(Option1, Click, Option1_Click);
  UI_HANDLE_ARRAY(Check1, Click, Check1_Click);
  UI_HANDLE_ARRAY(Check2, Click, Check2_Click);
}

Form9& PeaceWindow() {
  static Form9 window;
  return window;
}

void Form9::InitializeComponent() {
  SetCaption("Peace Negotiations");
  SetScaleMode(ui::vbPixels);
  SetBorderStyle(ui::vbFixedDialog);
  SetInnerPixelSize(720, 520);
  // Half of the space left over on each axis, turned from pixels into twips for the form's own
  // Move. On a screen of 1920 by 1080 the window starts at pixel (600, 280).
  Move((ui::ScreenPixelWidth() - 720) / 2 * ui::kTwipsPerPixel,
       (ui::ScreenPixelHeight() - 520) / 2 * ui::kTwipsPerPixel);
  auto text = [](ui::Label& l, const char* caption, int left, int top, int width, int height) {
    l.SetBackStyle(ui::vbTransparent);
    l.SetForeColor(kText);
    l.SetCaption(caption);
    l.Move(left, top, width, height);
  };
  text(Label1, "Nation 1 Sues Nation 2 for Peace ! ", 20, 12, 680, 30);
  Label1.SetFontSize(14);
  Label1.SetFontBold(true);
  text(Label2, "What terms do you offer ?", 20, 50, 300, 20);
  Frame1.SetCaption("What Terms do you offer ?");
  Frame1.Move(20, 84, 170, 130);
  for (int i = 0; i <= 3; ++i) {
    Option1(i).SetCaption(kKinds[i]);
    Option1(i).Move(10, 24 + 24 * i, 150, 20);
    Frame2(i).SetCaption(kKinds[i]);
    Frame2(i).Move(kFrame2[i].left, kFrame2[i].top, kFrame2[i].width, kFrame2[i].height);
  }
  text(Label4, "Description of Informal Peace", 10, 22, 230, 100);
  Label4.SetWordWrap(true);
  for (int i = 0; i <= 6; ++i) {
    Check1(i).SetCaption(kConditional[i]);
    // Seven rows of 24 pixels: the last box starts at 22 + 24 * 6 = 166 and ends at 186, inside
    // the frame height of 196.
    Check1(i).Move(10, 22 + 24 * i, 236, 20);
  }
  for (int i = 0; i <= 9; ++i) {
    Check2(i).SetCaption(kUnconditional[i]);
    // Ten terms need closer rows: the last box starts at 22 + 19 * 9 = 193 and ends at 211, inside
    // the frame height of 222.
    Check2(i).Move(10, 22 + 19 * i, 326, 18);
  }
  text(Label3, "Description of Total War effects.", 10, 22, 320, 110);
  Label3.SetWordWrap(true);
  text(Label8, "Errors and Messages", 20, 222, 170, 66);
  Label8.SetWordWrap(true);
  text(Label7, "Accepted/Rejected", 540, 34, 170, 30);
  Label7.SetFontSize(14);
  Label7.SetFontBold(true);
}

void Form9::Form_Load() {
  // Informal is the kind until a button is clicked, so closing the window straight away counts as
  // an accepted peace.
  kind_ = 0;
  LoadPicture("\\graphics\\720x520.gif");
  const int L = PeaceNation1, V = PeaceNation2;
  const int R = AllianceSideCount();
  const int sideV = NationSide.InBounds(V) ? NationSide(V) : 0;
  // A nation outside the alliances has a side of its own, numbered AllianceSideCount() plus its
  // nation number: with 4 alliance sides, nation 7 alone is on side 11. The headline then names
  // the nation, otherwise the whole side. Form_Unload uses the same test.
  if (sideV == R + V)
    Label1.SetCaption(NationNameOf(L) + " Sues " + NationNameOf(V) + " for Peace !");
  else
    Label1.SetCaption(NationNameOf(L) + " Sues the " +
                      (SideName.InBounds(sideV) ? SideName(sideV) : std::string()) +
                      " for Peace !");
  Label3.SetCaption(NationNameOf(L) + " will become Fanatic !" + kCR +
                    "Production rate may increase. " + kCR + "Troops may become Tougher." + kCR +
                    "Partisan activity may increase !" + kCR + NationNameOf(L) +
                    " will probably not sue for Peace again.");
  Label4.SetCaption(std::string("Nations cease hostilities.") + kCR +
                    " Territory control remains as it is now." + kCR +
                    "Nations may go back to war at any time.");
  Label7.SetVisible(false);
  Check1(3).SetCaption("blank");
  Check2(1).SetCaption("blank");
  Check1(5).SetCaption("blank");
  // The two Austria terms are offered up to and including 1820.
  if (GameYear > 1820) {
    Check2(8).SetVisible(false);
    Check2(9).SetVisible(false);
  }
  Label8.SetVisible(false);
  Check2(7).SetVisible(false);
  for (auto& c : Check1) c.SetLeft(Check1(0).Left());
  for (auto& c : Check2) c.SetLeft(Check2(0).Left());
  for (auto& f : Frame2) {
    f.SetBackColor(kFrameBack);
    f.SetForeColor(kText);
  }
  Frame1.SetBackColor(kFrameBack);
  Frame1.SetForeColor(kText);
}

// Shows just the frame of the chosen kind, against the right edge of Frame1. Ticks are cleared in
// both arrays because Form_Unload reads both whatever the kind is; a tick left from another kind
// would be recorded too.
void Form9::Option1_Click(int Index) {
  kind_ = Index;
  for (auto& f : Frame2) f.SetVisible(false);
  Frame2(Index).Move(Frame1.Left() + Frame1.Width(), Frame1.Top());
  Frame2(Index).SetVisible(true);
  for (auto& c : Check1) c.SetValue(ui::vbUnchecked);
  for (auto& c : Check2) c.SetValue(ui::vbUnchecked);
  Label8.SetCaption("");
}

// Counts the ticks in boxes 0 to last. At the limit the unticked boxes are disabled while the
// ticked ones stay usable, so taking one tick back brings the count below the limit and enables
// them all again. With a limit of 3 and one tick the message offers 2 more; with two ticks it
// offers 1.
void Form9::LimitTicks(ui::ControlArray<ui::CheckBox>& boxes, int last, int limit) {
  int count = 0;
  for (int i = 0; i <= last; ++i)
    if (boxes(i).Value() == ui::vbChecked) ++count;
  if (count == limit) {
    for (int i = 0; i <= last; ++i)
      if (boxes(i).Value() != ui::vbChecked) boxes(i).SetEnabled(false);
    Label8.SetCaption("You have " + std::to_string(limit) + " selected." + kCR +
                      "De-select one to choose another, " + kCR + "or Close form to continue.");
  } else {
    for (int i = 0; i <= last; ++i) boxes(i).SetEnabled(true);
    Label8.SetCaption(limit - count == 1 ? std::string("1 more selection.")
                                         : platform::basic::Str(limit - count) + " more choices.");
  }
  Label8.SetVisible(true);
}

void Form9::Check1_Click(int) {
  LimitTicks(Check1, 6, 2);
}
void Form9::Check2_Click(int) {
  // Boxes 8 and 9, the Austria pair, are outside this count.
  LimitTicks(Check2, 7, 3);
}

// Decides by kind and shows the verdict in Label7 for kinds 1 and 2. Informal and Conditional are
// accepted without a roll. Total War takes the default branch and returns false, so no peace is
// made.
bool Form9::Accepted() {
  switch (kind_) {
    case 0:
      return true;
    case 1:
      Label7.SetCaption("Accepted");
      Label7.SetVisible(true);
      return true;
    case 2: {
      const int L = PeaceNation1;
      const double x =
          platform::basic::Roll(100) + (PoliticalStatus.InBounds(L) ? PoliticalStatus(L) : 0);
      // The sum must be above -20, so a lower political status of the loser makes refusal
      // likelier. A roll of 50 with a status of -60 gives -10 and is accepted; with -70 it gives
      // exactly -20 and is rejected.
      if (x > -20) {
        Label7.SetCaption("Accepted");
        Label7.SetVisible(true);
        return true;
      }
      Label7.SetCaption("Rejected");
      Label7.SetVisible(true);
      // Painted at once, so that the verdict can be read during the pause before the window goes
      // away.
      Label7.Refresh();
      Pause(1000);
      return false;
    }
    default:
      return false;
  }
}

// Closing the window is what concludes the talks. A refusal returns before any table is touched,
// so the war goes on and no term is stored.
void Form9::Form_Unload() {
  if (!Accepted()) return;
  const int L = PeaceNation1, V = PeaceNation2;
  if (!NationSide.InBounds(L) || !NationSide.InBounds(V)) return;
  const int R = AllianceSideCount();
  // Ends the war between the loser and one victor, then stores a term for each ticked box. Only
  // the ticks are read, not kind_, which is why Option1_Click has to clear them.
  auto recordTerms = [&](int victor) {
    SetAtWar(L, victor, 0);
    for (int i = 0; i <= 6; ++i)
      if (Check1(i).Value() == ui::vbChecked) AppendPeaceTerm(L, victor, kTermDisbandQuarter + i);
    for (int i = 0; i <= 9; ++i)
      if (Check2(i).Value() == ui::vbChecked) AppendPeaceTerm(L, victor, kTermDisbandHalf + i);
  };
  if (NationSide(V) == R + V) {
    recordTerms(V);
  } else {
    // Each nation on the victor's side gets its own peace and its own copy of the terms: three
    // nations and two ticks make six stored terms.
    for (int k = 1; k <= NationCount; ++k)
      if (NationSide(k) == NationSide(V)) recordTerms(k);
  }
}

}  // namespace game
