// The Game Options window: rows of choices for the game options, their styling from
// the current values, the numeric boxes, saving to the options file and the transport
// conversion on closing.

#include "game/setup/game_options_window.h"

#include <cmath>
#include <limits>

#include "game/setup/options_file.h"
#include "game/view/main_window.h"
#include "game/world/buying.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/transport_pool.h"
#include "game/world/transports.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"
#include "game/world/world_sectors.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"

namespace game {

namespace ui = platform::ui;

// NavalTransport as Form_Load found it. Closing compares against it, so switching the rule back
// and forth while the window is open converts nothing.
uint8_t NavalTransportAtOpen = 0;
// The same for NavalAirRules: only a difference between opening and closing rebuilds the transport
// arrays.
int16_t NavalAirRulesAtOpen = 0;

namespace {

const uint32_t kCurrent = ui::RGB(255, 255, 0);
const uint32_t kOther = ui::RGB(0, 255, 0);
const uint32_t kTitle = ui::RGB(0, 255, 0);
const uint32_t kOlive = ui::RGB(192, 192, 0);
constexpr int kFirstChoiceX = 250;

// Top of a text row in pixels. Band 1 is at 16; from band 2 the rows are 25 apart and 5 below
// their divider line, so band 2 is at 45 and band 19 at 470.
int BandTop(int band) { return band == 1 ? 16 : 40 + 25 * (band - 2) + 5; }

// The number of a box's text: its leading number, halves to the even neighbour, kept
// within 16 bits.
int16_t WholeNumber(const std::string& text) {
  // The limits are checked while the value is still a double, because casting one outside the
  // range of int16_t is undefined. With the default rounding mode 2.5 gives 2 and 3.5 gives 4, and
  // 70000 becomes 32767.
  const double v = std::nearbyint(platform::basic::Val(text));
  if (v > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  if (v < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  return static_cast<int16_t>(v);
}

void Style(ui::Label& l, bool current) {
  l.SetForeColor(current ? kCurrent : kOther);
  l.SetFontBold(current);
}

// Styles the choices first..last of a row with choice `current` as current (none when
// outside the row).
void StyleRow(Form14::LabelArray& row, int first, int current) {
  // Starting at first keeps the title in element 0 out of the styling, in rows that have one.
  for (int i = first; i <= row.UBound(); ++i) Style(row(i), i == current);
}

// A row whose value picks its choice; a value without a choice leaves the row's look.
void StyleRowIfChoice(Form14::LabelArray& row, int first, int current) {
  if (current < first || current > row.UBound()) return;
  StyleRow(row, first, current);
}

// Packs a row from left to right, each label one pixel after the end of the one before; the first
// choice stays where it is. A label at 250 that is 40 wide puts the next at 291. It has to run
// after styling, because bold text changes the width of an auto-sized label.
void Reflow(Form14::LabelArray& row, int first) {
  for (int i = first + 1; i <= row.UBound(); ++i) row(i).SetLeft(row(i - 1).Left() + row(i - 1).Width() + 1);
}

}  // namespace

// Ties each row of labels to one global option. The setters are plain function pointers, so they
// capture nothing and can write only globals; the window's own follow-up work is in Choice. Rows
// that start at 1 have their title in element 0, and clicks on it are ignored. Such rows mostly
// store index - 1 and rows that start at 0 store the index itself. ShowOptionSettings must apply
// the reverse mapping, or a click would highlight the wrong choice.
Form14::Form14() : ui::Form("Form14") {
  auto connect = [this](LabelArray& row, int first, void (*set)(int)) {
    row.Connect(&ui::Label::Click, "Label_Click", [this, &row, first, set](int index) {
      if (index < first) return;
      Choice(row, index, set);
    });
  };
  connect(Label1, 1, [](int i) { ShowUnspotted = static_cast<uint8_t>(i - 1); });
  connect(Label5, 0, [](int i) { SupplyRule = static_cast<int16_t>(i); });
  connect(Label8, 1, [](int i) { PrestigeProduction = static_cast<int16_t>(i - 1); });
  connect(Label11, 0, [](int i) { AutoSave = static_cast<int16_t>(i); });
  // The row captioned "Simple AI" is kept in NavalEmbarkation, and ShowOptionSettings reads it
  // back from there.
  connect(Label7, 1, [](int i) { NavalEmbarkation = static_cast<int16_t>(i - 1); });
  connect(Label16, 0, [](int i) { WeatherRules = static_cast<uint8_t>(i); });
  connect(Label31, 1, [](int i) { Partisans = static_cast<int16_t>(i - 1); });
  connect(Label32, 1, [](int i) { TrainingPenalty = static_cast<int16_t>(i - 1); });
  connect(Label18, 0, [](int i) { CombatOverruns = static_cast<int16_t>(i); });
  connect(Label34, 1, [](int i) { ResearchOption = static_cast<int16_t>(i - 1); });
  connect(Label35, 1, [](int i) { HalfSizeUnits = static_cast<int16_t>(i - 1); });
  // Unlike the other rows that start at 1, this one stores the index unchanged, so DisbandOption
  // is set to 1 or 2 and not to 0 or 1.
  connect(Label19, 1, [](int i) { DisbandOption = static_cast<int16_t>(i); });
  connect(Label21, 1, [](int i) { AiWar = static_cast<int16_t>(i - 1); });
  connect(Label22, 1, [](int i) { NavalAirRules = static_cast<int16_t>(i - 1); });
  connect(Label24, 1, [](int i) { SoundEffects = static_cast<int16_t>(i - 1); });
  connect(Label25, 0, [](int i) { AlliedEquipmentPurchase = static_cast<int16_t>(i); });
  connect(Label33, 0, [](int i) { LendLease = static_cast<int16_t>(i); });
  connect(Label9, 1, [](int i) { ReplacementRule = static_cast<int16_t>(i - 1); });
  connect(Label10, 1, [](int i) { CombatSystem = static_cast<int16_t>(i - 1); });
  connect(Label28, 1, [](int i) { NewUnitPlacement = static_cast<int16_t>(i - 1); });
  connect(Label29, 1, [](int i) { RailMovementRule = static_cast<int16_t>(i - 1); });
  // The two naval transport choices are single labels and not an array, so they bypass Choice and
  // repeat its last two steps themselves.
  Label13.Click.Connect("Label13_Click", [this] {
    NavalTransport = 0;
    ShowOptionSettings();
    OptionChanged();
  });
  Label14.Click.Connect("Label14_Click", [this] {
    NavalTransport = 1;
    ShowOptionSettings();
    OptionChanged();
  });
  UI_HANDLE(Label27, Click, Label27_Click);
  UI_HANDLE(Text1, Change, Text1_Change);
  UI_HANDLE(Text3, Change, Text3_Change);
  UI_HANDLE(Text4, Change, Text4_Change);
  Label27.MouseMove.Connect("Label27_MouseMove", [this](int, int, float, float) { Label27.SetFontBold(true); });
}

// The window is built at the first call, and every later call returns the same one.
Form14& GameOptionsWindow() {
  static Form14 window;
  return window;
}

// The option is written first, since everything after it reads the new value back from the
// globals. The row is recognised by its address, which works because the handlers pass the member
// arrays by reference.
void Form14::Choice(LabelArray& row, int index, void (*set)(int)) {
  set(index);
  if (&row == &Label5) {
    // With supply rule 0 (" None ") the percentage of production gained as fuel cannot be edited.
    Label20.SetEnabled(SupplyRule != 0);
    Text1.SetEnabled(SupplyRule != 0);
  }
  if (&row == &Label22) Text2.SetText(std::to_string(NavalSpeedMultiplier));
  ShowOptionSettings();
  OptionChanged();
}

// Hands the options to KeepPlayerOptions only while the main window is not loaded, so a change
// made during play goes no further from here than the running option values.
void Form14::OptionChanged() {
  if (!MainWindowLoaded()) KeepPlayerOptions();
}

void Form14::InitializeComponent() {
  SetCaption("Game Options");
  SetScaleMode(ui::vbPixels);
  SetBorderStyle(ui::vbFixedSingle);
  SetInnerPixelSize(720, 520);
  // The form's own position is given in twips, whereas its controls are placed in pixels under the
  // scale mode set above. On a screen 1920 pixels wide the left edge lands at pixel 600.
  Move((ui::ScreenPixelWidth() - 720) / 2 * ui::kTwipsPerPixel, (ui::ScreenPixelHeight() - 520) / 2 * ui::kTwipsPerPixel);
  SetBackColor(ui::vbBlack);
  SetFontBold(true);
  auto title = [](ui::Label& l, const char* caption, int band, int left, uint32_t colour = kTitle) {
    l.SetBackStyle(ui::vbTransparent);
    l.SetAutoSize(true);
    l.SetForeColor(colour);
    l.SetFontBold(false);
    l.SetCaption(caption);
    l.Move(left, BandTop(band));
  };
  auto choices = [](LabelArray& row, int first, std::initializer_list<const char*> captions, int band, int left) {
    int i = first;
    for (const char* c : captions) {
      ui::Label& l = row(i++);
      l.SetBackStyle(ui::vbTransparent);
      l.SetAutoSize(true);
      l.SetForeColor(kCurrent);
      l.SetFontBold(true);
      l.SetCaption(c);
      l.Move(left, BandTop(band));
      // A provisional spacing: Reflow later closes most rows up to the real widths of their
      // labels.
      left += 90;
    }
  };
  title(Label1(0), "Show Unspotted Units ?", 1, 10);
  choices(Label1, 1, {" No ", " Yes "}, 1, kFirstChoiceX);
  choices(Label11, 0, {" AutoSave OFF ", " Auto Save ON "}, 1, 460);
  title(Label4, "Supply Rules", 2, 10);
  // The fifth rule draws supply from supply units (depots) rather than from the map; it
  // is chosen here like the others, under the name of what it uses.
  choices(Label5, 0, {" None ", " LQ Standard ", "City Hexes", "Advanced", " Depots "}, 2, kFirstChoiceX);
  title(Label8(0), "New Builds", 3, 10);
  choices(Label8, 1, {" Prestige ", " Production ", " Factories (test)"}, 3, kFirstChoiceX);
  title(Label12, "Naval/Air Transport", 4, 10);
  // Styled by hand as choices would do it, because that helper takes only label arrays.
  for (ui::Label* l : {&Label13, &Label14}) {
    l->SetBackStyle(ui::vbTransparent);
    l->SetAutoSize(true);
    l->SetForeColor(kCurrent);
    l->SetFontBold(true);
  }
  Label13.SetCaption(" Standard");
  Label13.Move(kFirstChoiceX, BandTop(4));
  Label14.SetCaption(" Stay on Map ");
  Label14.Move(kFirstChoiceX + 90, BandTop(4));
  title(Label7(0), "Simple AI", 5, 10);
  choices(Label7, 1, {"NO", "YES"}, 5, kFirstChoiceX);
  title(Label15, "Weather Rules", 6, 10, kOlive);
  choices(Label16, 0, {" No ", " Yes "}, 6, 120);
  title(Label31(0), "Partisans ?", 6, 260);
  choices(Label31, 1, {" No ", " Yes "}, 6, 350);
  title(Label32(0), "Training Time", 6, 480);
  choices(Label32, 1, {" No ", " Yes "}, 6, 590);
  title(Label17(0), "Over Runs", 7, 10);
  choices(Label18, 0, {" No ", " Yes "}, 7, 120);
  title(Label34(0), "R/D Option", 7, 260);
  Label34(1).SetBackStyle(ui::vbTransparent);
  choices(Label34, 1, {"No ", "Yes"}, 7, 350);
  // This row is not in the Reflow list of ShowOptionSettings, so its second choice is placed here,
  // at 385 in place of the 440 that choices gave it.
  Label34(2).SetLeft(385);
  title(Label35(0), "Half-Size Units ?", 7, 480);
  choices(Label35, 1, {"No", "Yes"}, 7, 610);
  title(Label19(0), "Dis-Banding Units", 8, 10, kOlive);
  choices(Label19, 1, {" Recover Full Value ", " Recover Half with Delay "}, 8, kFirstChoiceX);
  title(Label21(0), "Allow AI Neutrals to Declare War and Alliances", 9, 10);
  choices(Label21, 1, {" No ", " Yes "}, 9, 330);
  title(Label22(0), "Naval and Air Rules", 10, 10);
  choices(Label22, 1, {" Standard", " Optional "}, 10, kFirstChoiceX);
  Label22(2).SetToolTipText("New Experimental Rules");
  title(Label6, "unused", 10, 480, ui::RGB(0, 192, 0));
  Text2.Move(540, BandTop(10) - 3, 60, 21);
  title(Label24(0), "Sound Effects", 11, 10);
  choices(Label24, 1, {" OFF ", " ON "}, 11, kFirstChoiceX);
  title(Label20, "Percentage of Production Gained as Fuel", 12, 10, kOlive);
  Text1.Move(330, BandTop(12) - 3, 60, 21);
  title(Label23(0), "AI Bonus", 13, 10);
  title(Label23(1), "Production", 13, kFirstChoiceX);
  Label23(1).SetToolTipText("Nothing Fancy !");
  Text3.Move(kFirstChoiceX + 90, BandTop(13) - 3, 60, 21);
  title(Label23(2), "Experience Bonus", 13, 430);
  Label23(2).SetToolTipText("Takes longer for AI to do it's turn.");
  Text4.Move(560, BandTop(13) - 3, 60, 21);
  title(Label26, "Allied Equipment Purchase", 14, 10, kOlive);
  choices(Label25, 0, {" None ", " Limited ", " Full "}, 14, kFirstChoiceX);
  title(Label3, "Lendlease Fuel Exchange ?", 14, 440, kOlive);
  choices(Label33, 0, {" No ", " Yes "}, 14, 620);
  title(Label9(0), "Replacements / Re-Supply", 15, 10, kOlive);
  choices(Label9, 1, {" Standard ", " Incremental "}, 15, kFirstChoiceX);
  Label9(2).SetToolTipText("1 point replacements and 1 turn fuel per click.");
  title(Label10(0), "Combat System", 16, 10);
  choices(Label10, 1, {" Standard ", " Optional ", " Stack Combat"}, 16, kFirstChoiceX);
  title(Label28(0), "New Unit Placement", 17, 10);
  choices(Label28, 1, {" Standard ", " Home Nation Hexes "}, 17, kFirstChoiceX);
  title(Label29(0), "Rail Movement", 18, 10);
  choices(Label29, 1, {" Rail Points ", " Rail Units-Stay on Map"}, 18, kFirstChoiceX);
  title(Label27, " Save to Options File ", 19, 10);
  title(Label2, "", 19, 250, ui::vbWhite);  // the message line, empty until there is one
  title(Label30, "Settings Saved", 19, 600);
  for (int k = 0; k <= 17; ++k) {
    Line1(k).SetBorderColor(ui::RGB(0, 96, 0));
    Line1(k).SetY1(40 + 25 * k);
    Line1(k).SetY2(40 + 25 * k);
  }
}

void Form14::Form_Load() {
  LoadPicture("\\graphics\\720x520.gif");
  // Raised to at least 1 before the box is filled, so the box shows the corrected multiplier.
  if (NavalSpeedMultiplier < 1) NavalSpeedMultiplier = 1;
  ShowOptionSettings();
  Text1.SetText(std::to_string(FuelPercentage));
  Text2.SetText(std::to_string(NavalSpeedMultiplier));
  Text3.SetText(platform::basic::WriteNumber(AiSetting));
  Text4.SetText(std::to_string(AiExperienceBonus));
  // These copies must be taken before the user can click anything, as Form_Unload decides from
  // them what to convert.
  NavalTransportAtOpen = NavalTransport;
  NavalAirRulesAtOpen = NavalAirRules;
  WeatherRulesAtOpen = WeatherRules;
  if (ScenarioType == 0) {
    for (int i = 0; i <= 2; ++i) {
      Label8(i).SetEnabled(false);
      Label21(i).SetEnabled(false);
    }
    // Only " Yes " is disabled, so weather rules that are on can still be switched off here but
    // not on again.
    Label16(1).SetEnabled(false);
  }
  Label30.SetVisible(false);
  for (auto& line : Line1) {
    line.SetX1(7);
    line.SetX2(712);
  }
  // The corrections of the opening (the speed multiplier, the fuel share) hold as the
  // boxes show them.
  OptionChanged();
}

// Redraws all choices from the option globals, so it can be called after any change without
// knowing which one. Styling comes first and the spacing last, because the highlighted choice is
// bold and therefore wider. A value outside a row clears the highlight where StyleRow is used and
// keeps the earlier look where StyleRowIfChoice is used.
void Form14::ShowOptionSettings() {
  StyleRow(Label5, 0, SupplyRule);
  StyleRow(Label10, 1, CombatSystem + 1);
  StyleRowIfChoice(Label11, 0, AutoSave);
  StyleRow(Label8, 1, PrestigeProduction + 1);
  StyleRow(Label16, 0, WeatherRules);
  StyleRow(Label25, 0, AlliedEquipmentPurchase);
  // In these rows and the three below, any value other than 0 counts as the second choice: a
  // ReplacementRule of 3 highlights " Incremental ".
  for (LabelArray* row : {&Label9, &Label28, &Label29})
    StyleRow(*row, 1, (row == &Label9 ? ReplacementRule : row == &Label28 ? NewUnitPlacement : RailMovementRule) == 0 ? 1 : 2);
  StyleRow(Label31, 1, Partisans == 0 ? 1 : 2);
  StyleRow(Label34, 1, ResearchOption == 0 ? 1 : 2);
  StyleRow(Label35, 1, HalfSizeUnits == 0 ? 1 : 2);
  StyleRowIfChoice(Label1, 1, ShowUnspotted + 1);
  if (NavalTransport <= 1) {
    Style(Label13, NavalTransport == 0);
    Style(Label14, NavalTransport == 1);
  }
  StyleRowIfChoice(Label18, 0, CombatOverruns);
  StyleRowIfChoice(Label19, 1, DisbandOption);
  StyleRowIfChoice(Label21, 1, AiWar + 1);
  StyleRowIfChoice(Label24, 1, SoundEffects + 1);
  StyleRowIfChoice(Label22, 1, NavalAirRules + 1);
  StyleRowIfChoice(Label7, 1, NavalEmbarkation + 1);
  StyleRowIfChoice(Label32, 1, TrainingPenalty + 1);
  StyleRowIfChoice(Label33, 0, LendLease);
  Style(Label23(1), true);
  Style(Label23(2), false);
  // The multiplier box and its label appear only under the optional naval and air rules.
  Label6.SetVisible(NavalAirRules == 1);
  Text2.SetVisible(NavalAirRules == 1);
  // Each pair holds a row and its first choice; a title in element 0 is neither moved nor used for
  // the spacing.
  for (auto [row, first] : {std::pair<LabelArray*, int>{&Label1, 1}, {&Label5, 0}, {&Label8, 1}, {&Label7, 1},
                            {&Label16, 0}, {&Label31, 1}, {&Label32, 1}, {&Label18, 0}, {&Label35, 1},
                            {&Label19, 1}, {&Label21, 1}, {&Label22, 1}, {&Label24, 1}, {&Label25, 0},
                            {&Label33, 0}, {&Label9, 1}, {&Label10, 1}, {&Label28, 1}, {&Label29, 1}})
    Reflow(*row, first);
  // Label11 and the Label13 and Label14 pair are outside the list and get the same one-pixel gap
  // here.
  Label11(1).SetLeft(Label11(0).Left() + Label11(0).Width() + 1);
  Label14.SetLeft(Label13.Left() + Label13.Width() + 1);
}

// The pointer has left Label27 when the form itself gets the movement, so the bold set by that
// label's own handler is taken back. The test spares a font change on every movement.
void Form14::Form_MouseMove(int, int, float, float) {
  if (Label27.FontBold()) Label27.SetFontBold(false);
}

void Form14::Label27_Click() {
  SaveSettings();
  Label30.SetVisible(true);
  // Paints the label at once, before the pause; otherwise it could be hidden again without having
  // been drawn.
  Label30.Refresh();
  Pause(100);
  Label30.SetVisible(false);
}

void Form14::Text1_Change() {
  int16_t v = WholeNumber(Text1.Text());
  // Any negative entry becomes 1, while 0 is kept: "-5" stores 1 and "0" stores 0. The text in the
  // box is left as typed.
  if (v < 0) v = 1;
  FuelPercentage = v;
  OptionChanged();
}

void Form14::Text3_Change() {
  // Stored with its fraction and without a range check, unlike the two boxes that go through
  // WholeNumber.
  AiSetting = static_cast<float>(platform::basic::Val(Text3.Text()));
  OptionChanged();
}

void Form14::Text4_Change() {
  AiExperienceBonus = WholeNumber(Text4.Text());
  OptionChanged();
}

// Works only when the rule changed to 0 (" Standard") since the window opened. The counters of
// each side are cleared and then counted again from the living ships: every ship adds to the
// available ones, a loaded ship also to those in use. Loaded ships stay on the map, empty ones are
// absorbed into the pool. A side with three ships, one of them loaded, ends with 3 available, 1 in
// use and two ships removed.
void Form14::ConvertNavalTransports() {
  // To the stay-on-map rule the pools keep their transports: emptying them would lose
  // the transports that exist only there, as no unit is made for them.
  if (NavalTransport == NavalTransportAtOpen || NavalTransport != 0) return;
  for (int s = 1; s <= SideCount; ++s) {
    if (NavalTransportInUse.InBounds(s)) NavalTransportInUse(s) = 0;
    if (NavalTransportAvailable.InBounds(s)) NavalTransportAvailable(s) = 0;
    // The pool is counted again from the ships: it holds what they were paid.
    if (PoolPaidFitsSides()) TransportPoolPaid(s, static_cast<int>(PoolKind::Naval)) = 0;
  }
  Label2.SetCaption("Changing Naval Naval Transport units. Please wait.");
  Label2.Refresh();
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::Class) != kClassNavalTransport || UnitData(u, UnitField::Strength) < 1) continue;
    const int nation = UnitData(u, UnitField::Nation);
    // A nation outside the table gives side 0, and the bounds test that follows decides whether
    // the ship is skipped.
    const int side = NationSide.InBounds(nation) ? NationSide(nation) : 0;
    if (!NavalTransportAvailable.InBounds(side)) continue;
    if (ScenarioType == 2 && UnitData(u, UnitField::MapPresence) == -2)
      LoadSectorForHex(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row));
    ++NavalTransportAvailable(side);
    if (UnitData(u, UnitField::Passenger) >= 1) {
      ++NavalTransportInUse(side);
    } else {
      // What the ship holds paid goes into the pool with it.
      AddPaidIntoPool(side, kClassNavalTransport, TakeGiveBackFromUnit(u, UnitRefundValue(u)));
      // The refund value is taken above, while the ship still has its strength and its place on
      // the map.
      RemoveUnitFromHex(u);
      // Strength 0 marks the ship as gone; the test at the top of this loop would pass over it in
      // a later conversion, so it is not counted twice.
      UnitData(u, UnitField::Strength) = 0;
    }
  }
}

// The order matters: transport arrays are rebuilt first if the naval and air rules changed in a
// game under way, then the conversion counts the ships, and the options are handed on last, with
// the multiplier again at least 1.
void Form14::Form_Unload() {
  if (TurnNumber > 0 && NavalAirRules != NavalAirRulesAtOpen) {
    Label2.SetCaption("Re-Loading Naval Transport units from File. Please wait.");
    Label2.Refresh();
    RebuildTransportArrays();
  }
  ConvertNavalTransports();
  if (NavalSpeedMultiplier < 1) NavalSpeedMultiplier = 1;
  OptionChanged();
}

}  // namespace game
