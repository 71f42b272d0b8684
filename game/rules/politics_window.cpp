// The Politics and Diplomacy window: relations of any nation in play, actions carried
// out through the war, alliance and side operations, free states and the report.

#include "game/rules/politics_window.h"

#include <string>
#include <vector>

#include "game/commands/question_window.h"
#include "game/rules/diplomacy.h"
#include "game/rules/strategic_rules.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/war_and_truce.h"
#include "game/world/nations.h"
#include "platform/files/dir.h"
#include "platform/files/paths.h"
#include "platform/files/text_output.h"

namespace game {

namespace ui = platform::ui;

namespace {

const uint32_t kText = ui::RGB(236, 232, 208);
const uint32_t kAction = ui::RGB(250, 226, 150);
const char* const kReportPath = "\\politics.txt";
// The gap between the words of the action sentence: 100 twips.
constexpr int kSentenceGap = 100 / ui::kTwipsPerPixel;

// The position is the row in Label5 and the number Label5_Click keeps in ChosenAction, which
// DoDiplomaticAction switches on. Rows 0 and 6 act at the click and are not kept. The blanks
// around the words show in the action sentence as well.
const char* const kActions[] = {" Clear ",
                                " Declares War on ",
                                "  Allies with ",
                                " Breaks Alliance with ",
                                " Breaks all Alliances ",
                                " Reverts to Neutral State ",
                                " Initiate Action ",
                                " Clear All Countries and Reset Sequence ",
                                " Joins the Allies ",
                                " Joins the Axis "};

// The two main sides have the lowest numbers, so a side up to kAllies is a main side; the alliance
// action relies on that.
constexpr int kAxis = 1;
constexpr int kAllies = 2;

std::string NationNameOf(int n) {
  return NationName.InBounds(n) ? NationName(n) : std::string();
}
std::string SideNameOf(int side) {
  return SideName.InBounds(side) ? SideName(side) : std::string();
}
// Returns 0 for a number outside the table, the same value that makes the report and Form_Load
// pass over a nation.
int SideOf(int n) {
  return NationSide.InBounds(n) ? NationSide(n) : 0;
}

// A nation moves to the Axis or the Allies by hand.
void JoinMainSide(int P, int side) {
  // This writes the side only, no entry of Allied or AtWar. Form_Load makes nations of one side
  // allied and at peace when the window is next loaded.
  NationSide(P) = static_cast<uint8_t>(side);
  // The side is played by people when a person's nation joins it; a computer nation
  // joining does not hand the side's other computer nations to a person.
  if (NationAI.InBounds(P) && NationAI(P) == 0 && SideIsAI.InBounds(side)) SideIsAI(side) = 0;
  // Comes after the new side is stored, because the call is given the nation alone.
  LogSideChange(P);
}

}  // namespace

// Builds the whole report as one string with CR LF line ends. Each nation that has a side gets a
// heading and up to three blocks: enemies, partners on its own side, and allies on other sides.
// Every block is searched once beforehand, so that its blank separating line appears only when a
// name follows.
std::string PoliticalReport() {
  const int R = AllianceSideCount();
  std::string out;
  auto line = [&](const std::string& text) { out += text + "\r\n"; };
  for (int i = 1; i <= NationCount; ++i) {
    const int side = SideOf(i);
    if (side == 0) continue;
    // Side R + i is the nation's own side and gets no bracket. With R = 4, nation 7 on side 11 is
    // listed by name alone, while on side 2 the name of that side follows in brackets.
    line(NationNameOf(i) + (side != R + i ? " [" + SideNameOf(side) + "]" : std::string()));
    bool any = false;
    for (int j = 1; j <= NationCount && !any; ++j) any = AtWar(i, j) != 0;
    if (any) {
      line("");
      for (int j = 1; j <= NationCount; ++j)
        if (AtWar(i, j) != 0) {
          const int sj = SideOf(j);
          line("   " + NationNameOf(j) +
               (sj != R + j ? " [" + SideNameOf(sj) + "] (War)" : std::string(" (War)")));
        }
    }
    any = false;
    // A military alliance is read from the sides, not from Allied.
    for (int j = 1; j <= NationCount && !any; ++j) any = j != i && SideOf(j) == side;
    if (any) {
      line("");
      for (int j = 1; j <= NationCount; ++j)
        if (j != i && SideOf(j) == side) line("   " + NationNameOf(j) + " (Military Alliance) ");
    }
    any = false;
    // A trade alliance is an Allied entry between nations of different sides. The nation itself is
    // left out, since Form_Load marks every nation as its own ally.
    for (int j = 1; j <= NationCount && !any; ++j)
      any = j != i && Allied(i, j) && SideOf(j) != side;
    if (any) {
      line("");
      for (int j = 1; j <= NationCount; ++j)
        if (j != i && Allied(i, j) && SideOf(j) != side)
          line("   " + NationNameOf(j) + " (Trade Alliance) ");
    }
  }
  return out;
}

// List3 to List7 have no handler. They only display, and the row selected in List7 is read when
// Label14 is clicked.
Form15::Form15() : ui::Form("Form15") {
  UI_HANDLE(List1, Click, List1_Click);
  UI_HANDLE(List2, Click, List2_Click);
  UI_HANDLE_ARRAY(Label5, Click, Label5_Click);
  UI_HANDLE(Label12, Click, Label12_Click);
  UI_HANDLE(Label12, MouseMove, Label12_MouseMove);
  UI_HANDLE(Label14, Click, Label14_Click);
}

// Built on the first call and kept until the program ends, so every caller works on the same
// window.
Form15& PoliticsWindow() {
  static Form15 window;
  return window;
}

void ShowPoliticsWindow() {
  // Modal: the caller goes on only after the window is closed.
  PoliticsWindow().Show(ui::vbModal);
}

void Form15::InitializeComponent() {
  SetCaption("Politics and Diplomacy");
  SetScaleMode(ui::vbPixels);
  SetBorderStyle(ui::vbFixedDialog);
  SetInnerPixelSize(720, 520);
  Move((ui::ScreenPixelWidth() - 720) / 2 * ui::kTwipsPerPixel,
       (ui::ScreenPixelHeight() - 520) / 2 * ui::kTwipsPerPixel);
  auto text = [](ui::Label& l, const char* caption, int left, int top, int width, int height,
                 uint32_t colour) {
    l.SetBackStyle(ui::vbTransparent);
    l.SetForeColor(colour);
    l.SetCaption(caption);
    l.Move(left, top, width, height);
  };
  text(Label6, "Primary Nation", 20, 14, 120, 22, kText);
  text(Label8, "Action", 150, 14, 60, 22, kAction);
  text(Label7, "Seconday Nation", 220, 14, 130, 22, kText);
  for (ui::Label* l : {&Label6, &Label8, &Label7}) {
    l->SetFontSize(12);
    l->SetFontBold(true);
    // Each word takes the width of its caption, and ArrangeActionLabels uses these widths to place
    // the next word.
    l->SetAutoSize(true);
  }
  text(Label1, "Primary", 20, 50, 160, 18, kText);
  text(Label2, "Secondary", 190, 50, 160, 18, kText);
  List1.Move(20, 70, 160, 170);
  List2.Move(190, 70, 160, 170);
  for (int i = 0; i <= 9; ++i) {
    // Ten rows of 20 pixels: the last starts at 52 + 20 * 9 = 232 and ends at 250, just above the
    // list headings at 256.
    text(Label5(i), kActions[i], 380, 52 + 20 * i, 320, 18, kAction);
  }
  text(Label3(0), "Allies", 20, 256, 120, 18, kText);
  text(Label4(0), "Enemies", 150, 256, 120, 18, kText);
  text(Label3(1), "Allies", 290, 256, 120, 18, kText);
  text(Label4(1), "Enemies", 420, 256, 120, 18, kText);
  text(Label4(2), "Controlled", 560, 256, 140, 18, kText);
  List3.Move(20, 276, 120, 130);
  List4.Move(150, 276, 120, 130);
  List5.Move(290, 276, 120, 130);
  List6.Move(420, 276, 120, 130);
  List7.Move(560, 276, 140, 130);
  text(Label9, "messages", 20, 418, 520, 20, kAction);
  Label9.SetFontBold(true);
  text(Label10, "Political Status", 20, 450, 120, 18, kText);
  text(Label13, "National Mod", 150, 450, 130, 18, kText);
  text(Label11, "truce restrictions", 290, 450, 250, 18, kText);
  text(Label14, "Declare Free State", 560, 418, 140, 18, kAction);
  text(Label12, "Political Report", 560, 450, 140, 18, kAction);
}

// Both lists get the same items in the same order. The click handlers read row i as
// ActiveNationList(i + 1), so sorting or filtering the items here would select the wrong nation.
void Form15::FillNationLists() {
  const std::vector<std::string> items = ListActiveNations();
  List1.Clear();
  List2.Clear();
  for (const std::string& item : items) {
    List1.AddItem(item);
    List2.AddItem(item);
  }
}

// Clears the earlier choice, fills the lists, brings the relation tables in line with the sides
// and then selects the nation whose turn it is. Opening the window therefore changes game data
// even when no action is taken.
void Form15::Form_Load() {
  DialogMode = kDialogPoliticsWindow;
  PrimaryNation = SecondaryNation = ChosenAction = 0;
  LoadPicture("\\graphics\\720x520.gif");
  FillNationLists();
  // LoadFreeStateList takes a non-const reference, so it is handed a local copy.
  int16_t current = CurNation;
  LoadFreeStateList(current);
  for (int i = 0; i <= 6; ++i) Label5(i).SetFontBold(false);
  // The tables are made consistent before anything is shown: nations of one side are
  // allied and at peace, every nation is its own ally.
  for (int i = 1; i <= NationCount; ++i) {
    SetAtWar(i, i, 0);
    Allied(i, i) = 1;
    // Without this, all nations on side 0 would match one another as if they formed one side and
    // would become allies.
    if (SideOf(i) == 0) continue;
    for (int j = 1; j <= NationCount; ++j)
      if (SideOf(j) == SideOf(i)) {
        // SetAtWar is called for this order of the pair; the outer loop reaches the other order
        // when i and j change places.
        SetAtWar(i, j, 0);
        Allied(i, j) = Allied(j, i) = 1;
      }
  }
  // The table counts from 1 and the list box from 0, so entry k is row k - 1. The loop stops at
  // whichever of the two ends first.
  for (int k = 1; k < ActiveNationList.UBound() + 1 && k - 1 < List1.ListCount(); ++k)
    if (ActiveNationList(k) == CurNation) {
      List1.SetListIndex(k - 1);
      break;
    }
  for (ui::ListBox* l : {&List1, &List2, &List3, &List4, &List5, &List6}) {
    l->SetBackColor(static_cast<uint32_t>(ListBackColor));
    l->SetForeColor(static_cast<uint32_t>(ListForeColor));
  }
  // Set directly as well, so the current nation is the primary one even if it was not found in the
  // list.
  PrimaryNation = CurNation;
}

void Form15::Form_Unload() {
  DialogMode = 0;
}

// The report label turns bold under the pointer; movement over the form itself turns it back.
void Form15::Form_MouseMove(int, int, float, float) {
  Label12.SetFontBold(false);
}
void Form15::Label12_MouseMove(int, int, float, float) {
  Label12.SetFontBold(true);
}

// Makes the clicked nation the primary one and refreshes what depends on it: allies, enemies,
// states it may free, truce and attitude. A click without a selected row changes nothing.
void Form15::List1_Click() {
  const int i = List1.ListIndex();
  if (i < 0 || !ActiveNationList.InBounds(i + 1)) return;
  PrimaryNation = ActiveNationList(i + 1);
  Label6.SetCaption(NationNameOf(PrimaryNation));
  Label7.SetCaption("");
  Label8.SetCaption("");
  Label10.SetCaption("PS: " + std::to_string(PoliticalStatus.InBounds(PrimaryNation)
                                                 ? PoliticalStatus(PrimaryNation)
                                                 : 0));
  // Has to follow the new captions, because the positions are worked out from the label widths.
  ArrangeActionLabels();
  ListWarPrimary();
  ListAlliesPrimary();
  LoadFreeStateList(PrimaryNation);
  TruceRestrictions();
  Label13.SetCaption("National Mod " + std::to_string(NationalMod(PrimaryNation, SecondaryNation)));
}

// The counterpart for the secondary nation. The words need no new arrangement: Label7 is the last
// of the sentence, and its left edge depends only on the two before it.
void Form15::List2_Click() {
  const int i = List2.ListIndex();
  if (i < 0 || !ActiveNationList.InBounds(i + 1)) return;
  SecondaryNation = ActiveNationList(i + 1);
  Label7.SetCaption(NationNameOf(SecondaryNation));
  ListWarSecondary();
  ListAlliesSecondary();
  TruceRestrictions();
  Label13.SetCaption("National Mod " + std::to_string(NationalMod(PrimaryNation, SecondaryNation)));
}

namespace {

// Shared by the four relation lists: adds, in order of nation number, the name of each nation for
// which pred is true.
template <class Pred>
void FillRelationList(ui::ListBox& list, Pred pred) {
  list.Clear();
  for (int j = 1; j <= NationCount; ++j)
    if (pred(j)) list.AddItem(NationName(j));
}

}  // namespace

void Form15::ListAlliesPrimary() {
  const int p = PrimaryNation;
  // The nation itself is skipped, as its own Allied entry is set to 1.
  FillRelationList(List3, [p](int j) { return Allied(p, j) == 1 && j != p; });
}
void Form15::ListAlliesSecondary() {
  const int s = SecondaryNation;
  FillRelationList(List5, [s](int j) { return Allied(s, j) == 1 && j != s; });
}
void Form15::ListWarPrimary() {
  const int p = PrimaryNation;
  FillRelationList(List4, [p](int j) { return AtWar(p, j) == 1; });
}
void Form15::ListWarSecondary() {
  const int s = SecondaryNation;
  FillRelationList(List6, [s](int j) { return AtWar(s, j) == 1; });
}

// An action takes two steps: a click on its row stores it and shows its words, and a click on row
// 6 carries it out. The row clicked last is the bold one.
void Form15::Label5_Click(int Index) {
  switch (Index) {
    case 0:
      Label6.SetCaption("");
      Label7.SetCaption("");
      Label8.SetCaption("");
      break;
    case 6:
      DoDiplomaticAction();
      break;
    case 7:
      // Only stored here; the reset waits for row 6. The nation words are emptied because it
      // concerns no particular pair.
      ChosenAction = 7;
      Label8.SetCaption(kActions[Index]);
      Label6.SetCaption("");
      Label7.SetCaption("");
      break;
    default:
      ChosenAction = static_cast<int16_t>(Index);
      Label8.SetCaption(kActions[Index]);
      // Actions on the primary nation alone hide the secondary word; joining a main side
      // shows it empty.
      Label7.SetVisible(Index != 4 && Index != 5);
      if (Index == 8 || Index == 9) Label7.SetCaption("");
      break;
  }
  ArrangeActionLabels();
  for (auto& l : Label5) l.SetFontBold(false);
  Label5(Index).SetFontBold(true);
}

// Carries out the stored action on the chosen nations. If a nation it needs is missing, nothing is
// done and the message stays empty. In either case the four relation lists are refilled and the
// sentence is emptied.
void Form15::DoDiplomaticAction() {
  Label9.SetCaption("");
  int P = PrimaryNation, S = SecondaryNation;
  // Form_Load sets both choices to 0 for "none", hence the test for at least 1 besides the table
  // bounds.
  const bool pair = NationSide.InBounds(P) && NationSide.InBounds(S) && P >= 1 && S >= 1;
  const bool one = NationSide.InBounds(P) && P >= 1;
  switch (ChosenAction) {
    case 1:
      if (!pair) break;
      PersonDeclaresWar(P, S);
      Label9.SetCaption(NationNameOf(P) + " Declares War on " + NationNameOf(S) + " !");
      break;
    case 2:
      if (!pair) break;
      // Refused when both nations are on main sides: sides 1 and 2 may not ally, sides 2 and 9
      // may.
      if (SideOf(P) <= kAllies && SideOf(S) <= kAllies) {
        Label9.SetCaption("Axis and Allied Countries may NOT ally !");
      } else {
        // Written in both orders, because readers look up the pair either way round. The war is
        // ended with it, so the two are not shown as allies and enemies at once. Their sides stay
        // as they are.
        Allied(P, S) = Allied(S, P) = 1;
        SetAtWar(P, S, 0);
        Label9.SetCaption(NationNameOf(P) + " allies with " + NationNameOf(S) + ".");
      }
      break;
    case 3:
      if (!pair) break;
      // Only the Allied entries change. Two nations still on one side become allies again the next
      // time Form_Load runs.
      Allied(P, S) = Allied(S, P) = 0;
      Label9.SetCaption(NationNameOf(P) + " breaks Alliance with " + NationNameOf(S) + " !");
      break;
    case 4:
      if (!one) break;
      for (int j = 1; j <= NationCount; ++j) Allied(P, j) = Allied(j, P) = 0;
      // The loop also cleared the nation's entry with itself, which has to be 1.
      Allied(P, P) = 1;
      Label9.SetCaption(NationNameOf(P) + " breaks all Alliances.");
      break;
    case 5:
      if (!one) break;
      NationToSide(P);
      Label9.SetCaption(NationNameOf(P) + " goes to peace with all enemies.");
      break;
    case 7:
      ResetNationAlliances();
      break;
    case 8:
      if (!one) break;
      JoinMainSide(P, kAllies);
      Label9.SetCaption(NationNameOf(P) + " joins the Allies !");
      break;
    case 9:
      if (!one) break;
      JoinMainSide(P, kAxis);
      Label9.SetCaption(NationNameOf(P) + " joins the Axis !");
      break;
    default:
      break;
  }
  ListAlliesPrimary();
  ListWarPrimary();
  ListAlliesSecondary();
  ListWarSecondary();
  Label6.SetCaption("");
  Label7.SetCaption("");
  Label8.SetCaption("");
}

// Sets the three words in a row from left to right. Label8 must be placed first, since Label7 is
// measured from it: a Label6 at 20 that is 80 wide puts Label8 at 100 plus the gap.
void Form15::ArrangeActionLabels() {
  Label8.SetLeft(Label6.Left() + Label6.Width() + kSentenceGap);
  Label8.SetTop(Label6.Top());
  Label7.SetLeft(Label8.Left() + Label8.Width() + kSentenceGap);
}

// Shows until when the truce of the chosen pair lasts, and also clears expired entries in both
// directions. On turn 40 an entry of 39 becomes 0 and the label is hidden, while an entry of 40
// still shows.
void Form15::TruceRestrictions() {
  const int P = PrimaryNation, S = SecondaryNation;
  if (!TruceTurn.InBounds(P, S)) return;
  if (TruceTurn(P, S) < TurnNumber) TruceTurn(P, S) = 0;
  if (TruceTurn(S, P) < TurnNumber) TruceTurn(S, P) = 0;
  if (TruceTurn(P, S) == 0) {
    Label11.SetVisible(false);
  } else {
    Label11.SetCaption("Restricted Truce until turn # " + std::to_string(TruceTurn(P, S)));
    Label11.SetVisible(true);
  }
}

// Lists the states the given nation may set free. The war test uses CurNation, not the given
// nation: a state that CurNation is at war with is left out.
void Form15::LoadFreeStateList(int16_t& nation) {
  List7.Clear();
  const int L = nation;
  for (int k = 1; k <= NationCount; ++k) {
    if (k == L || !AtWar.InBounds(CurNation, k) || AtWar(CurNation, k) != 0) continue;
    if (MaySetFree(k, L)) List7.AddItem(NationName(k));
  }
}

void Form15::Label14_Click() {
  if (List7.ListCount() > 0) {
    const std::string text = List7.ListIndex() >= 0 ? List7.List(List7.ListIndex()) : std::string();
    int16_t k = 0;
    // The list holds names only, so the number is found again by name; the first match ends the
    // search.
    for (int n = 1; n <= NationCount && k == 0; ++n)
      if (NationName(n) == text) k = static_cast<int16_t>(n);
    if (k != 0) {
      ui::MsgBox(NationNameOf(PrimaryNation) + " Declares Free State " + NationNameOf(k),
                 ui::vbOKOnly);
      // A copy, so the call cannot change PrimaryNation through its argument.
      int16_t liberator = PrimaryNation;
      CreateFreeState(k, liberator);
      // Creating a state can change which nations are active, so both nation lists are built anew.
      FillNationLists();
    }
  }
  // Runs even when nothing was freed, which brings the list up to date for the present primary
  // nation.
  LoadFreeStateList(PrimaryNation);
}

void Form15::Label12_Click() {
  // The earlier report is removed first, and the new text is then written in one piece.
  platform::files::Kill(kReportPath);
  platform::files::WriteWholeFile(kReportPath, PoliticalReport());
  ui::MsgBox(std::string("Report Saved as ") + platform::files::ToProgramPath(platform::files::Resolve(kReportPath)),
             ui::vbOKOnly);
}

}  // namespace game
