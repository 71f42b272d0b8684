// The AI Options window: the control tables SideIsAI, NationAI and the three levels of
// every nation, set by side or by nation.

#include "game/setup/ai_options_window.h"

#include <algorithm>

#include "game/commands/question_window.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/nation_control.h"
#include "game/world/error_log.h"
#include "game/setup/game_end.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"

namespace game {

namespace ui = platform::ui;

namespace {

const uint32_t kText = ui::RGB(236, 232, 208);
const uint32_t kButton = ui::RGB(250, 226, 150);
const uint32_t kFrameBack = ui::RGB(36, 40, 34);

// A nation number outside the table belongs to no side, so callers need no bounds check of their
// own.
bool SideOfNation(int n, int side) { return NationSide.InBounds(n) && NationSide(n) == side; }

// Where there are more sides than nations, the sides past the two alliances stand one
// for each nation, side s for nation s + NationCount - SideCount. A nation that plays in
// an alliance leaves its own side empty: that side is the alliance's (0 for any other
// side).
int AllianceOfEmptySide(int side) {
  if (side <= 2 || NationCount >= SideCount) return 0;
  // With 6 nations and 8 sides, side 5 stands for nation 5 + 6 - 8 = 3. If nation 3 now has side 1
  // and no nation has side 5, the result is 1.
  const int nation = side + NationCount - SideCount;
  if (nation < 1 || nation > NationCount || !NationSide.InBounds(nation)) return 0;
  const int alliance = NationSide(nation);
  if (alliance < 1 || alliance == side) return 0;
  // One nation still on the side is enough to keep it in use, with a control of its own to show.
  for (int n = 1; n <= NationCount; ++n)
    if (SideOfNation(n, side)) return 0;
  return alliance;
}

}  // namespace

Form2::Form2() : ui::Form("Form2") {
  UI_HANDLE(List1, Click, List1_Click);
  UI_HANDLE(List2, Click, List2_Click);
  UI_HANDLE_ARRAY(Label2, Click, Label2_Click);
  UI_HANDLE_ARRAY(Label3, Click, Label3_Click);
  UI_HANDLE(Label4, Click, Label4_Click);
  UI_HANDLE(Label5, Click, Label5_Click);
  UI_HANDLE(Label6, Click, Label6_Click);
  UI_HANDLE_ARRAY(Option1, Click, Option1_Click);
  UI_HANDLE_ARRAY(Option2, Click, Option2_Click);
  UI_HANDLE_ARRAY(Option3, Click, Option3_Click);
  auto bold = [](ui::Label* l) {
    l->MouseMove.Connect("Label_MouseMove", [l](int, int, float, float) { l->SetFontBold(true); });
  };
  for (auto& l : Label2) bold(&l);
  for (auto& l : Label3) bold(&l);
  bold(&Label4);
}

Form2& AIOptionsWindow() {
  static Form2 window;
  return window;
}

void ShowAIOptionsWindow() {
  // Show is modal and returns only after the window has closed, so this value from before can be
  // compared with the one after the changes. The map is redrawn only if people began or ceased to
  // play a side.
  const bool peoplePlayed = PersonPlaysASide();
  AIOptionsWindow().Show(ui::vbModal);
  // During a game the map turns at once to what the people now see.
  if (TurnNumber > 0 && PersonPlaysASide() != peoplePlayed) ShowThePeoplesView();
}

void Form2::InitializeComponent() {
  SetCaption("A I Options");
  SetScaleMode(ui::vbPixels);
  SetBorderStyle(ui::vbFixedDialog);
  SetInnerPixelSize(600, 380);
  // The form is placed in twips although its inside is measured in pixels, hence the factor. On a
  // screen of 1024 by 768 the corner comes to 212, 194 pixels, which centres the window.
  Move((ui::ScreenPixelWidth() - 600) / 2 * ui::kTwipsPerPixel, (ui::ScreenPixelHeight() - 380) / 2 * ui::kTwipsPerPixel);
  SetBackColor(ui::RGB(24, 28, 22));
  auto style = [](ui::Label& l, const char* caption, int left, int top, int width, uint32_t colour) {
    l.SetBackStyle(ui::vbTransparent);
    l.SetForeColor(colour);
    l.SetCaption(caption);
    l.Move(left, top, width, 18);
  };
  style(Label1(0), "Coalitions", 16, 14, 160, kText);
  style(Label1(1), "Countries", 192, 14, 160, kText);
  Label1(0).SetFontBold(true);
  Label1(1).SetFontBold(true);
  List1.Move(16, 34, 160, 200);
  List2.Move(192, 34, 160, 200);
  // The index of these labels is the value that gets stored: 0 for human, 1 for AI. Label3(2) is
  // the exception, a command for the whole side of the selected country. Reordering the labels
  // would change what the click handlers write.
  style(Label2(0), "Human", 16, 240, 70, kButton);
  style(Label2(1), "AI", 100, 240, 70, kButton);
  Label2(0).SetToolTipText("Click to watch units move.");
  Label2(1).SetToolTipText("Click to hide this Side's moves.");
  style(Label3(0), " Human ", 192, 240, 70, kButton);
  style(Label3(1), "AI", 276, 240, 70, kButton);
  style(Label3(2), "All AI", 192, 262, 70, kButton);
  Label3(0).SetToolTipText("Click for Human to control this Country.");
  Label3(1).SetToolTipText("Click for Computer to control this Country.");
  Label3(2).SetToolTipText("Click for Computer to control this Country.");
  Frame1.SetCaption("Setting Values for selected Country");
  Frame1.Move(368, 10, 220, 290);
  Frame1.SetBackColor(kFrameBack);
  Frame1.SetForeColor(kText);
  const char* titles[3] = {"Political Leader", "Strategic Commander", "Tactical Command"};
  const int tops[3] = {22, 106, 190};
  const int heights[3] = {80, 80, 96};
  ui::Label* notes[3] = {&Label12(0), &Label12(1), &Label12(2)};
  const char* noteTexts[3] = {"(Declarations of War, Allicance, etc.)", "(Budget Allocations, Unit Construction)",
                              "(Unit Movement, and Combat)"};
  for (int i = 0; i < 3; ++i) {
    Frame3(i).SetCaption(titles[i]);
    Frame3(i).Move(8, tops[i], 204, heights[i]);
    // Each note stands in its own level frame; the container is set at every load, since
    // a load starts the controls again from their design values.
    notes[i]->SetContainer(&Frame3(i));
    notes[i]->SetBackStyle(ui::vbTransparent);
    notes[i]->SetCaption(noteTexts[i]);
    notes[i]->SetFontSize(7);
    notes[i]->Move(8, 18, 192, 14);
  }
  // Here too the button's index is the level written to the table: Option1 for PoliticalAI,
  // Option2 for StrategicAI, Option3 for TacticalAI, where 2 means the split between core and
  // auxiliary units.
  Option1(0).SetCaption("Human");
  Option1(1).SetCaption("AI");
  Option2(0).SetCaption("Human");
  Option2(1).SetCaption("AI");
  Option3(0).SetCaption("Human control all");
  Option3(1).SetCaption("AI control all");
  Option3(2).SetCaption("Core-Human Aux-AI");
  Option3(2).SetToolTipText("Human move Core units. AI move AUX units.");
  for (int i = 0; i < 2; ++i) {
    Option1(i).Move(8, 36 + 20 * i, 180, 18);
    Option2(i).Move(8, 36 + 20 * i, 180, 18);
  }
  for (int i = 0; i < 3; ++i) Option3(i).Move(8, 34 + 20 * i, 180, 18);
  style(Label5, " Play by Email ", 16, 320, 130, kButton);
  style(Label6, " History File ", 16, 344, 130, kButton);
  style(Label7, "Click me for Help", 420, 320, 160, kText);
  style(Label4, "Done", 420, 344, 160, kButton);
}

void Form2::Form_Load() {
  // countryMap_ turns a row of List2 into a nation: entry 0 holds the number of rows and entry r
  // the nation in the r-th row. The size allows for every nation being listed, and it must be set
  // before LoadLists writes to it.
  countryMap_.assign(static_cast<size_t>(NationCount) + 1, 0);
  selectedSide_ = 0;
  selectedNation_ = 0;
  // Before the first turn the political and strategic levels are taken from the side's control, a
  // side outside the table counting as human. The tactical level is only raised for an AI nation,
  // never lowered. In a running game the levels stay as they were set.
  if (TurnNumber == 0) {
    for (int n = 1; n <= NationCount; ++n) {
      const int side = NationSide(n);
      const int computer = SideIsAI.InBounds(side) && SideIsAI(side) != 0 ? 1 : 0;
      PoliticalAI(n) = static_cast<uint8_t>(computer);
      StrategicAI(n) = static_cast<uint8_t>(computer);
      if (NationAI(n) > 0) TacticalAI(n) = 1;
    }
  }
  LoadPicture("\\graphics\\720x520.gif");
  LoadLists();
  for (auto& f : Frame3) {
    f.SetBackColor(kFrameBack);
    f.SetForeColor(kText);
  }
  for (auto& l : Label12) l.SetForeColor(kText);
  // The option buttons keep their own light face, with dark text on it.
  for (auto* arr : {&Option1, &Option2})
    for (auto& o : *arr) o.SetForeColor(ui::vbBlack);
  for (auto& o : Option3) o.SetForeColor(ui::vbBlack);
  Label5.SetVisible(TurnNumber == 0);
  Label6.SetVisible(TurnNumber == 0);
  // Selecting the row runs List1_Click, which narrows the countries to the current side. Without a
  // current nation the list keeps the countries of all sides.
  if (CurNation > 0 && CurSide >= 1 && CurSide <= List1.ListCount()) List1.SetListIndex(CurSide - 1);
}

// However the window is closed, NationAI is worked out again here, so ShowAIOptionsWindow sees the
// final control when Show returns.
void Form2::Form_Unload() {
  RecomputeNationAI();
  selectedSide_ = 0;
  selectedNation_ = 0;
  countryMap_.clear();
}

void Form2::Form_MouseMove(int, int, float, float) {
  for (ui::Label* l : {&Label2(0), &Label2(1), &Label3(0), &Label3(1), &Label4})
    if (l->FontBold()) l->SetFontBold(false);
}

std::string Form2::SideRowText(int side) {
  // A nation's own side that it left for an alliance names the alliance, whose row holds
  // the nation's control, instead of a control of its own.
  if (const int alliance = AllianceOfEmptySide(side); alliance > 0)
    return SideName(side) + " ( " + SideName(alliance) + " )";
  return SideName(side) + (SideIsAI(side) == 0 ? " H" : " AI");
}

std::string Form2::NationRowText(int nation) {
  return NationName(nation) + (NationAI(nation) == 0 ? " H" : " AI");
}

void Form2::LoadLists() {
  LoadSideList();
  List2.Clear();
  int rows = 0;
  for (int n = 1; n <= NationCount; ++n) {
    // A nation without a side is left out, so rows and nation numbers can differ. With 4 nations
    // and the third on no side, the map becomes 3, 1, 2, 4, 0 and row 3 is nation 4.
    if (NationSide(n) <= 0) continue;
    List2.AddItem(NationRowText(n));
    countryMap_[static_cast<size_t>(++rows)] = n;
  }
  countryMap_[0] = rows;
}

void Form2::LoadSideList() {
  List1.Clear();
  for (int s = 1; s <= SideCount; ++s) List1.AddItem(SideRowText(s));
}

void Form2::List1_Click() {
  const int row = List1.ListIndex();
  if (row < 0) {
    List2.Clear();
    selectedSide_ = 0;
    return;
  }
  const int side = row + 1;
  Label2(0).SetFontBold(SideIsAI(side) == 0);
  Label2(1).SetFontBold(SideIsAI(side) != 0);
  // The countries are reloaded only for a different side. selectedSide_ is set before the load
  // because LoadNationList may select a row, and List2_Click then compares sides; with the old
  // value there the two handlers would call each other again.
  if (side != selectedSide_) {
    selectedSide_ = side;
    LoadNationList(side);
  }
}

void Form2::LoadNationList(int side) {
  List2.Clear();
  std::fill(countryMap_.begin(), countryMap_.end(), 0);
  int rows = 0;
  for (int n = 1; n <= NationCount; ++n) {
    if (!SideOfNation(n, side)) continue;
    List2.AddItem(NationRowText(n));
    countryMap_[static_cast<size_t>(++rows)] = n;
    // Each match overwrites the last, so a side with a single nation leaves that one selected.
    // With several, the row selection below makes List2_Click choose the first; with none, the
    // earlier selection stays.
    selectedNation_ = n;
  }
  // The count has to be stored before a row is selected, since List2_Click turns away rows beyond
  // it.
  countryMap_[0] = rows;
  if (rows > 1) List2.SetListIndex(0);
  uFrame1();
}

void Form2::List2_Click() {
  const int row = List2.ListIndex();
  if (row < 0 || row + 1 > countryMap_[0]) return;
  selectedNation_ = countryMap_[static_cast<size_t>(row + 1)];
  const int side = NationSide(selectedNation_);
  // Control by single country is offered only under a human side. For an AI side the Human and AI
  // labels of the country are hidden.
  const bool human = SideIsAI.InBounds(side) && SideIsAI(side) == 0;
  Label3(0).SetVisible(human);
  Label3(1).SetVisible(human);
  if (human) {
    Label3(0).SetFontBold(NationAI(selectedNation_) == 0);
    Label3(1).SetFontBold(NationAI(selectedNation_) == 1);
  }
  if (side != selectedSide_ && side >= 1 && side <= List1.ListCount()) List1.SetListIndex(side - 1);
  uFrame1();
}

// Shows the selected nation's three levels in the option buttons. The values are set silently so
// that filling the frame does not run the Option click handlers, which would write to the tables.
void Form2::uFrame1() {
  const int n = selectedNation_;
  if (n < 1 || n > NationCount) return;
  Frame1.SetCaption(NationName(n));
  // There are just two strategic buttons, so a higher level is cut to 1 in the table itself. A
  // political level above 1 or a tactical one above 2 is left alone and selects no button.
  if (StrategicAI(n) > 1) StrategicAI(n) = 1;
  if (PoliticalAI(n) <= 1) Option1(PoliticalAI(n)).SetValueSilently(true);
  Option2(StrategicAI(n)).SetValueSilently(true);
  if (TacticalAI(n) <= 2) Option3(TacticalAI(n)).SetValueSilently(true);
}

// Sets a whole side to human (0) or AI (1): the side, each of its nations and all three levels of
// each, replacing any finer settings made before.
void Form2::Label2_Click(int Index) {
  const int side = selectedSide_;
  if (side < 1 || side > SideCount) return;
  SideIsAI(side) = static_cast<int16_t>(Index);
  for (int n = 1; n <= NationCount; ++n) {
    if (!SideOfNation(n, side)) continue;
    NationAI(n) = static_cast<int16_t>(Index);
    PoliticalAI(n) = StrategicAI(n) = TacticalAI(n) = static_cast<uint8_t>(Index);
  }
  Label2(Index).SetFontBold(true);
  Label2(1 - Index).SetFontBold(false);
  // The row's text carries the H or AI mark and must be written anew. The row is selected silently
  // and LoadNationList called directly, because List1_Click would not reload a side that is
  // already selected.
  List1.SetList(side - 1, SideRowText(side));
  List1.SetListIndexSilently(side - 1);
  LoadNationList(side);
}

void Form2::Label3_Click(int Index) {
  const int n = selectedNation_;
  if (n < 1 || n > NationCount) return;
  const int side = NationSide(n);
  // All AI covers every nation on the selected country's side but leaves SideIsAI as it is.
  if (Index == 2) {
    for (int k = 1; k <= NationCount; ++k) {
      if (!SideOfNation(k, side)) continue;
      NationAI(k) = 1;
      PoliticalAI(k) = StrategicAI(k) = TacticalAI(k) = 1;
    }
  } else {
    NationAI(n) = static_cast<int16_t>(Index);
    PoliticalAI(n) = StrategicAI(n) = TacticalAI(n) = static_cast<uint8_t>(Index);
    // A human country cannot stand under an AI side, so the side turns human with it. Its other
    // nations keep their own control, and setting a country to AI does not change the side.
    if (NationAI(n) == 0 && SideIsAI.InBounds(side) && SideIsAI(side) != 0) {
      SideIsAI(side) = 0;
      if (side >= 1 && side <= List1.ListCount()) List1.SetList(side - 1, SideRowText(side));
    }
  }
  for (int i = 0; i <= 1; ++i) Label3(i).SetFontBold(i == Index);
  // LoadNationList clears the list and picks a nation itself. The row is therefore noted first,
  // and afterwards the nation and its row are put back, silently so that List2_Click does not run.
  const int row = List2.ListIndex();
  LoadNationList(side);
  selectedNation_ = n;
  uFrame1();
  if (row >= 0 && row < List2.ListCount()) List2.SetListIndexSilently(row);
}

// Works in one direction only: when all three levels are 0 the nation becomes human, while a level
// above 0 leaves NationAI as it was. Callers check selectedNation_ first, as it is used here as an
// index without a test.
void Form2::AfterLevelChange() {
  const int n = selectedNation_;
  if (PoliticalAI(n) == 0 && StrategicAI(n) == 0 && TacticalAI(n) == 0) NationAI(n) = 0;
}

void Form2::Option1_Click(int Index) {
  if (selectedNation_ < 1 || selectedNation_ > NationCount) return;
  PoliticalAI(selectedNation_) = static_cast<uint8_t>(Index);
  AfterLevelChange();
}

void Form2::Option2_Click(int Index) {
  if (selectedNation_ < 1 || selectedNation_ > NationCount) return;
  StrategicAI(selectedNation_) = static_cast<uint8_t>(Index);
  AfterLevelChange();
}

void Form2::Option3_Click(int Index) {
  if (selectedNation_ < 1 || selectedNation_ > NationCount) return;
  TacticalAI(selectedNation_) = static_cast<uint8_t>(Index);
  // Either kind of computer movement, all units or auxiliaries only, makes the nation an AI
  // nation. The tactical level is then not 0, so AfterLevelChange does not undo this.
  if (Index == 1 || Index == 2) NationAI(selectedNation_) = 1;
  AfterLevelChange();
}

void Form2::Label4_Click() { Unload(); }

void Form2::Label5_Click() {
  // -1 is Basic's value for true. It is set before Unload, so it already holds when the window's
  // closing steps run.
  EmailGame = -1;
  Unload();
}

void Form2::Label6_Click() {
  DialogMode = kSaveWindowHistory;
  ShowSaveWindow();
}

}  // namespace game
