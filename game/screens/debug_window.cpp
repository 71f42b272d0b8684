// The debug window: live edits of the running game and the testing tools.

#include "game/screens/debug_window.h"

#include <cmath>
#include <limits>

#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/commands/waiting_command.h"
#include "game/screens/scenario_writer.h"
#include "game/screens/screens.h"
#include "game/screens/unit_editor_window.h"
#include "game/setup/map_loading.h"
#include "game/setup/scenario_state.h"
#include "game/view/battle_effects.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/airfields.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/nations.h"
#include "game/world/objective_fields.h"
#include "game/world/options_state.h"
#include "game/world/side_to_move.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/files/file_numbers.h"
#include "platform/files/paths.h"
#include "platform/ui/program.h"

namespace game {

namespace ui = platform::ui;
namespace basic = platform::basic;
namespace files = platform::files;
using basic::CStr;

// The free set-up switch of the debug window (-1 on); every end of turn clears it.
int16_t FreeSetupMode = 0;

namespace {

constexpr int kDebugWindowLevel = 11;
constexpr int kMapReloadMode = 13;

// The number at the start of a box, halves to the even neighbour (0 when the text does
// not start with a number).
double BoxValue(ui::TextBox& box) {
  // "2.5" gives 2, "3.5" gives 4 and "12 men" gives 12. The result is still a double, so callers
  // check or clamp its range before casting.
  return basic::RoundHalfEven(basic::Val(box.Text()));
}

// Casting a double outside the int32_t range is undefined in C++, so the value is limited first:
// 3000000000 becomes 2147483647. Infinity and NaN become 0, not a limit.
int32_t Clamp32(double v) {
  if (!std::isfinite(v)) return 0;
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(v);
}

// An index outside the table drops the write silently, so a nation or side without an entry needs
// no check by the caller.
template <typename T>
void SetIfThere(basic::Array<T>& a, int i, int32_t v) {
  if (a.InBounds(i)) a(i) = static_cast<T>(v);
}

// The counterpart of SetIfThere for display: a missing entry shows as "0". Widening the element
// first makes CStr format a number even when the table holds bytes.
template <typename T>
std::string ShownValue(const basic::Array<T>& a, int i) {
  return a.InBounds(i) ? CStr(static_cast<long long>(a(i))) : "0";
}

void StyleAction(ui::Label& l, int x, int y, int w, const char* caption) {
  l.Move(x, y, w, 20);
  l.SetCaption(caption);
  l.SetBorderStyle(1);
  l.SetAlignment(ui::vbCenter);
  l.SetBackColor(ui::RGB(236, 232, 216));
}

// The caption sits 2 pixels lower than the box to line up with its text. For x 256 the box runs
// from 388 to 484, which leaves room for the "Save" button at 490.
void StyleField(ui::Label& l, ui::TextBox& t, int x, int y, const char* caption, const char* text) {
  l.Move(x, y + 2, 130, 18);
  l.SetCaption(caption);
  l.SetBackStyle(ui::vbTransparent);
  t.Move(x + 132, y, 96, 20);
  t.SetText(text);
}

}  // namespace

std::string OpponentValuesText() {
  return "Sorry try one of these.\r1 - Buy Cheap\r2 - buy random\r3 - buy elite\r4 - variable "
         "deployment\r"
         "5 - buy tanks\r6 - \r7 - defensive\r8 - objective based\r9 - buy divisions (alt div "
         "movement)";
}

Form11::Form11() : ui::Form("Form11") {
  UI_HANDLE(List1, Click, List1_Click);
  UI_HANDLE(Text5, Change, Text5_Change);
  UI_HANDLE(Command1, Click, Command1_Click);
  UI_HANDLE(Command2, Click, Command2_Click);
  UI_HANDLE(Command3, Click, Command3_Click);
  UI_HANDLE(Command4, Click, Command4_Click);
  UI_HANDLE(Command5, Click, Command5_Click);
  UI_HANDLE(Label2, Click, Label2_Click);
  UI_HANDLE(Label9, Click, Label9_Click);
  UI_HANDLE(Label13, Click, Label13_Click);
  UI_HANDLE(Label15, Click, Label15_Click);
  UI_HANDLE(Label18, Click, Label18_Click);
  UI_HANDLE(Label20, Click, Label20_Click);
  UI_HANDLE_ARRAY(Label21, Click, Label21_Click);
  // Each action label turns bold under the pointer.
  for (ui::Label* l : {&Label2, &Label9, &Label13, &Label15, &Label18, &Label20})
    l->MouseMove.Connect("ActionLabel_MouseMove",
                         [this, l](int, int, float, float) { ActionLabel_MouseMove(*l); });
  // The array's event passes the label's index ahead of the four usual mouse arguments, so the
  // handler takes five and looks the label up by index.
  Label21.Connect(
      &ui::Label::MouseMove, "Label21_MouseMove",
      std::function<void(int, int, int, float, float)>(
          [this](int i, int, int, float, float) { ActionLabel_MouseMove(Label21(i)); }));
}

Form11& DebugWindow() {
  static Form11 window;
  return window;
}

void LoadDebugWindow() {
  DebugWindow().Load();
}

void ShowHoverDebugTables(const std::string& hexText, const std::string& objectiveText) {
  Form11& w = DebugWindow();
  w.Label3.SetCaption(hexText);
  w.Label12.SetCaption(objectiveText);
  w.Show();
}

void Form11::InitializeComponent() {
  SetCaption("Debug Testing Etc");
  SetScaleMode(ui::vbPixels);
  SetBorderStyle(ui::vbFixedToolWindow);
  SetInnerPixelSize(760, 560);
  // The 760-pixel window starts 780 pixels from the right edge of the screen, leaving 20 for its
  // frame and a margin.
  Move((ui::ScreenPixelWidth() - 780) * ui::kTwipsPerPixel, 60 * ui::kTwipsPerPixel);
  SetBackColor(ui::RGB(212, 208, 200));

  Label10.Move(12, 10, 230, 20);
  Label10.SetCaption("Country");
  Label10.SetFontBold(true);
  Label10.SetBackStyle(ui::vbTransparent);
  Text7.Move(12, 34, 230, 20);
  // The text is a placeholder until Form_Load calls nxData, which writes the selected nation's
  // name here.
  Text7.SetText("Text7");
  List1.Move(12, 60, 230, 150);
  StyleField(Label1, Text1, 256, 10, "Production now", "Text1");
  StyleField(Label19, Text10, 256, 34, "Production per Turn", "Text10");
  StyleField(Label16, Text8, 256, 58, "Current Fuel Res", "Text8");
  StyleField(Label17, Text9, 256, 82, "Current Ammo Res", "Text9");
  StyleField(Label22, Text12, 256, 110, "AI ", "Text12");
  Command3.Move(490, 108, 60, 24);
  Command3.SetCaption("Save");
  StyleField(Label4, Text2, 256, 144, "Month (1-12)", "Text2");
  StyleField(Label5, Text3, 256, 168, "Day", "Text3");
  StyleField(Label6, Text4, 256, 192, "Year", "Text4");
  StyleField(Label7, Text5, 256, 222, "Turn", "Text5");
  Label8.Move(570, 10, 170, 18);
  Label8.SetCaption("Free Setup Mode");
  Label8.SetBackStyle(ui::vbTransparent);
  Command1.Move(570, 30, 100, 26);
  Command1.SetCaption("OFF");
  Command4.Move(570, 70, 176, 28);
  Command4.SetCaption("Reset Movement/Combat");
  Command5.Move(570, 104, 176, 28);
  Command5.SetCaption("Load Map Data from Map File");
  StyleField(Label14, Text11, 12, 222, "objective number", "objective");
  // StyleField's usual widths would run under the "Find" button, so label and box are placed
  // again: label 12 to 124, box 124 to 196, button 200 to 242, level with the right edge of the
  // list.
  Label14.Move(12, 224, 112, 18);
  Text11.Move(124, 222, 72, 20);
  Command2.Move(200, 220, 42, 24);
  Command2.SetCaption("Find");

  StyleAction(Label18, 570, 150, 176, " Save Changes ");
  StyleAction(Label9, 570, 176, 176, " Unit Editor ! ");
  StyleAction(Label13, 570, 202, 176, " Ceate New Supply City ! ");
  StyleAction(Label15, 570, 228, 176, " Verify Unit Data ");
  StyleAction(Label20, 570, 254, 176, " Save as New Scenario ");
  StyleAction(Label2, 570, 280, 176, " Save and Close ");
  Label11.Move(12, 256, 130, 18);
  Label11.SetCaption("New Scenario Name");
  Label11.SetBackStyle(ui::vbTransparent);
  Text6.Move(144, 254, 160, 20);
  Text6.SetText("newscen");
  StyleAction(Label21(0), 312, 254, 70, " save ");
  StyleAction(Label21(1), 388, 254, 70, " cancel ");

  Label3.Move(12, 290, 360, 260);
  Label3.SetCaption("Label3");
  Label3.SetBorderStyle(1);
  Label3.SetFontSize(8);
  Label12.Move(384, 312, 362, 238);
  Label12.SetCaption("Objective info");
  Label12.SetBorderStyle(1);
  Label12.SetFontSize(8);
}

void Form11::Form_Load() {
  // This resets the game's own CurNation, not a copy, when it lies beyond the nation table. It
  // comes first because the caption, SelectedNation and the boxes below all follow from it.
  if (CurNation > NationCount) CurNation = 0;
  Label10.SetCaption(NationName.InBounds(CurNation) ? NationName(CurNation) : "");
  SelectedNation = CurNation;
  Text12.SetText(ShownValue(NationAI, SelectedNation));
  nxData();
  Text2.SetText(CStr(static_cast<int>(GameMonth)));
  Text3.SetText(CStr(static_cast<int>(GameDay)));
  Text4.SetText(CStr(static_cast<int>(GameYear)));
  Text5.SetText(CStr(static_cast<int>(TurnNumber)));
  Command1.SetCaption(FreeSetupMode != 0 ? "True" : "False");
  List1.Clear();
  // The rows must keep the order of ActiveNationList, since List1_Click finds the nation by row
  // position alone.
  for (const std::string& item : ListActiveNations()) List1.AddItem(item);
  ShowNameControls(false);
}

// Label2, Label9 and Label13 also close the window through Unload, so DebugLevel is cleared on
// those ways out too.
void Form11::Form_Unload() {
  DebugLevel = 0;
}

// The labels' own handlers only turn bold on. Reaching the bare form is what turns it off, for all
// eight labels at once.
void Form11::Form_MouseMove(int, int, float, float) {
  for (ui::Label* l :
       {&Label2, &Label9, &Label13, &Label15, &Label18, &Label20, &Label21(0), &Label21(1)})
    l->SetFontBold(false);
}

void Form11::ActionLabel_MouseMove(ui::Label& label) {
  label.SetFontBold(true);
}

// The name prompt's four controls change together: hidden on load, shown by Label20 and hidden
// again after either answer.
void Form11::ShowNameControls(bool show) {
  Label11.SetVisible(show);
  Text6.SetVisible(show);
  Label21(0).SetVisible(show);
  Label21(1).SetVisible(show);
}

// Row 0 is ActiveNationList(1). Choosing a nation refills the boxes, so values typed for the
// previous one and not yet saved are lost.
void Form11::List1_Click() {
  const int i = List1.ListIndex();
  if (i < 0 || !ActiveNationList.InBounds(i + 1)) return;
  SelectedNation = ActiveNationList(i + 1);
  nxData();
  Text12.SetText(ShownValue(NationAI, SelectedNation));
}

// PrestigeProduction decides who owns the funds, and with that the index: for nation 4 of side 2,
// mode 0 reads entry 2 of SidePrestige, FuelReserve and AmmoReserve, while mode 1 reads entry 4 of
// Prestige and the same two reserves. With any other mode the three boxes keep their text.
void Form11::nxData() {
  Text7.SetText(NationName.InBounds(SelectedNation) ? NationName(SelectedNation) : "");
  if (PrestigeProduction == 0) {
    const int side = SideOfNation(SelectedNation);
    Text1.SetText(ShownValue(SidePrestige, side));
    Text8.SetText(ShownValue(FuelReserve, side));
    Text9.SetText(ShownValue(AmmoReserve, side));
  } else if (PrestigeProduction == 1) {
    Text1.SetText(ShownValue(Prestige, SelectedNation));
    Text8.SetText(ShownValue(FuelReserve, SelectedNation));
    Text9.SetText(ShownValue(AmmoReserve, SelectedNation));
  }
}

// The window's edits change the game: a person makes them in their phase only. While
// the computer moves, a step of the game lets events run or the game is over, the
// window still shows what it holds.
void Form11::SaveStuff() {
  if (!PersonsPhase()) return;
  if (PrestigeProduction == 0 || PrestigeProduction == 1) {
    // The index must be chosen exactly as in nxData. Otherwise a save would store the values shown
    // for one side or nation under another.
    const int i = PrestigeProduction == 0 ? SideOfNation(SelectedNation) : SelectedNation;
    // A box without a number stores 0, and a negative number passes the clamp unchanged.
    SetIfThere(PrestigeProduction == 0 ? SidePrestige : Prestige, i, Clamp32(BoxValue(Text1)));
    SetIfThere(FuelReserve, i, Clamp32(BoxValue(Text8)));
    SetIfThere(AmmoReserve, i, Clamp32(BoxValue(Text9)));
  }
  // The calendar has 30-day months; a value outside its range leaves that part alone.
  const double day = BoxValue(Text3), month = BoxValue(Text2), year = BoxValue(Text4);
  // Each part is judged alone: day 31 with month 5 keeps the old day but still sets the month. The
  // limits also keep the casts to the narrower types in range.
  if (day >= 1 && day <= 30) GameDay = static_cast<uint8_t>(day);
  if (month >= 1 && month <= 12) GameMonth = static_cast<uint8_t>(month);
  if (year > 0 && year <= 32767) GameYear = static_cast<int16_t>(year);
  ChangeDate();
}

// The banner text is built from the game's date, so this runs after the new date has been stored.
void Form11::ChangeDate() {
  if (MainWindowLoaded()) {
    Form1& main = MainWindow();
    main.Label7.SetCaption(TurnBannerText());
    main.Label7.Refresh();
  }
  // StartYear is only ever raised: with StartYear 1940, a GameYear of 1942 moves it to 1942, while
  // 1939 leaves it at 1940.
  if (GameYear > StartYear) StartYear = GameYear;
}

void Form11::Text5_Change() {
  // The turn follows the box as it is typed; a box emptied or holding no number (on
  // the way to another value) leaves the turn alone rather than setting turn 0, the
  // deployment turn, in the middle of a game.
  if (!PersonsPhase() || !basic::StartsWithNumber(Text5.Text())) return;
  const double v = BoxValue(Text5);
  // Every keystroke counts, so typing 12 sets turn 1 and then turn 12. A typed 0 is accepted, and
  // a number above 32767 leaves the turn as it was.
  if (v >= 0 && v <= 32767) TurnNumber = static_cast<int16_t>(v);
}

void Form11::Command1_Click() {
  if (!PersonsPhase()) return;
  // The switch holds 0 or -1; any value other than 0 turns back to 0.
  FreeSetupMode = static_cast<int16_t>(FreeSetupMode == 0 ? -1 : 0);
  Command1.SetCaption(FreeSetupMode == -1 ? "ON" : "OFF");
}

// The range is tested before the phase: a wrong value brings up the list of choices at any time,
// while a valid one outside a person's phase is dropped without a message. The value is rounded
// first, so 9.4 saves 9 and 9.5 becomes 10 and is refused.
void Form11::Command3_Click() {
  const double n = BoxValue(Text12);
  if (n >= 1 && n <= 9) {
    if (!PersonsPhase()) return;
    SetIfThere(NationAI, SelectedNation, static_cast<int32_t>(n));
    return;
  }
  ui::MsgBox(OpponentValuesText(), ui::vbOKOnly);
}

// Only the view moves, so no phase check is needed. An empty box reads as 0 and does nothing, and
// the range test comes before the cast and the table lookup.
void Form11::Command2_Click() {
  const double n = BoxValue(Text11);
  if (!(n >= 1 && n <= ObjectiveCount)) return;
  const int k = static_cast<int>(n);
  if (!MainWindowLoaded()) return;
  Center_Hex(Objectives(k, ObjectiveField::Col), Objectives(k, ObjectiveField::Row));
  RedrawBuffers();
}

// The marks are cleared for every unit of every side, but the rail points only for the acting
// nation.
void Form11::Command4_Click() {
  if (!PersonsPhase()) return;
  SetIfThere(RailPointsUsed, CurNation, 0);
  UnitOrd.Redim(basic::Dim(0, UnitCount));
  for (int u = 1; u <= UnitCount; ++u) {
    UnitData(u, UnitField::Moved) = 0;
    UnitData(u, UnitField::MovesUsed) = 0;
    UnitData(u, UnitField::Fired) = 0;
    // UnitOrd is refilled from the low byte of BombLoad, so 258 (0x0102) gives 2.
    UnitOrd(u) = static_cast<uint8_t>(UnitData(u, UnitField::BombLoad) & 0xFF);
  }
}

void Form11::Command5_Click() {
  if (!PersonsPhase()) return;
  // Both place-name files are closed before the load, so the failure branch below has to open them
  // again itself.
  files::Close(kHexNameIndexFile);
  files::Close(kHexNameStringFile);
  // The map loader reads into the tables in play; DialogMode 13 is set around the
  // reload as before and given back afterwards, since other procedures read it.
  const int16_t mode = DialogMode;
  // The folder is kept because a failed load must give it back: the path of the place-name files
  // is built from it.
  const std::string folder = ScenarioFolder;
  DialogMode = kMapReloadMode;
  MapReloadInPlace = true;
  std::string error;
  const bool loaded = load_map(error);
  // The flag covers the load_map call alone and is cleared before the result is looked at, so both
  // outcomes go on with it off.
  MapReloadInPlace = false;
  DialogMode = mode;
  if (!loaded) {
    // The map in play stays as it was, in its folder; its place names are opened again.
    ScenarioFolder = folder;
    OpenHexNameFiles(ScenarioFolder + files::SafeName(MapFileName));
    ui::MsgBox(error, ui::vbOKOnly);
    return;
  }
  // The sizes come from ObjectiveCount as it stands after the load, so these tables cannot be
  // sized any earlier.
  ObjectiveSupplied.Redim(basic::Dim(0, ObjectiveCount));
  ObjectiveSupplyFlag.Redim(basic::Dim(0, ObjectiveCount));
  // The airfields come from the terrain just read.
  BuildAirfieldTable();
  BuildOwnAirfieldList();
}

// Placement starts before the window closes. Unloading only clears DebugLevel and does not end the
// command just started.
void Form11::Label13_Click() {
  if (!PersonsPhase()) return;
  StartDepotPlacement();
  Unload();
}

// Unlike Label2, this closes without saving, so edits still in the boxes are dropped.
void Form11::Label9_Click() {
  Unload();
  UnitEditorWindow().Show();
}

void Form11::Label15_Click() {
  ValidateUnits();
}

void Form11::Label18_Click() {
  SaveStuff();
}

// The save comes first because SaveStuff reads the boxes. The window closes even when the phase
// check in SaveStuff has refused the edits.
void Form11::Label2_Click() {
  SaveStuff();
  Unload();
}

// Nothing is written yet. This only asks for a name, and Label21_Click does the writing.
void Form11::Label20_Click() {
  ShowNameControls(true);
}

// Index 0 saves and index 1 cancels. The name prompt closes either way, also when overwriting is
// declined.
void Form11::Label21_Click(int Index) {
  const std::string name = Text6.Text();
  if (Index == 0) {
    // The question names the scenario whose files would be replaced: either file of
    // that name counts.
    bool write = true;
    const std::string scn = NewScenarioPath(name, ".scn"), oob = NewScenarioPath(name, ".oob");
    // "No" is the default button, so a hasty Enter keeps the old files. With an empty .oob path no
    // question is asked, and the name goes to CreateScn as typed.
    if (!oob.empty() && (files::Exists(oob) || files::Exists(scn)))
      write = ui::MsgBox("There is already a file with this name.\rOver write the old file ?",
                         ui::vbYesNo + ui::vbDefaultButton2) == ui::vbYes;
    if (write) CreateScn(name);
  }
  ShowNameControls(false);
}

}  // namespace game
