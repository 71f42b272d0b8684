// The unit panel's text readouts: the economy line, a unit's status lines with its
// medals, the brief readout of the current unit and the full data sheet shown in the
// Unit Info window and copied into Label9.

#include <algorithm>
#include <cmath>
#include <string>

#include "game/commands/main_window_services.h"
#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/commands/unit_info_window.h"
#include "game/commands/unit_panels.h"
#include "game/setup/scenario_state.h"
#include "game/view/bitmap_resources.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/equipment_records.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "platform/basic/format.h"
#include "platform/gdi/blit.h"

namespace game {

namespace ui = platform::ui;
namespace gdi = platform::gdi;
using platform::basic::CStr;
using platform::basic::Str;

namespace {

// A bare carriage return ends each line, both in the label captions and in the text printed in the
// Unit Info window.
constexpr char kCR = '\r';
constexpr gdi::Colour kRed = 0x0000FF;  // &HBBGGRR
constexpr int kMedalWidth = 8;
constexpr int kMedalHeight = 12;
// Five slots of 8 pixels make a ribbon 40 pixels wide. bltMedals writes the 5 and the 40 out as
// plain numbers, so they must change together with these constants.
constexpr int kMedalSlots = 5;

// Where bltMedals drew its ribbon last (-1: nowhere since the window was loaded).
int ribbonX = -1, ribbonY = -1;
// The unit whose status lines uLabel4 wrote last (0: none), and the text it wrote.
int statusLinesUnit = 0;
std::string statusLinesText;

// Paints the last ribbon over with the window's colour.
void EraseRibbon(Form1& f) {
  // The ribbon is erased where it was last drawn, not where Label4 would put it now, since the
  // caption may have changed width since then.
  if (ribbonX >= 0)
    gdi::FillRect(f.hDC(), ribbonX, ribbonY, kMedalSlots * kMedalWidth, kMedalHeight,
                  f.BackColor());
  // Forgetting the place makes a second call do nothing until bltMedals draws again.
  ribbonX = ribbonY = -1;
}

// A unit's field; rows outside the table read as the scratch row would: 0.
int Field(int unit, UnitField f) {
  return UnitData.InBounds(unit, FieldNumber(f)) ? UnitData(unit, f) : 0;
}

// An index outside the table gives an empty name, which the data sheet still writes as a blank
// line.
std::string NameOf(const basic::Array<std::string>& names, int k) {
  return names.InBounds(k) ? names(k) : "";
}

// The names stand in the order of the class numbers, so a new class needs its name at its own
// index and a higher bound in the test. A class outside 0 to 17 gives null, and UnitInfoText then
// leaves the line out.
const char* ClassName(int cls) {
  static const char* const kNames[] = {
      "Infantry",         "Tank",          "Recon",           "Anti-Tank",       "Artillery",
      "Anti-Aircraft",    "Air Defense",   "Fortification",   "Fighter",         "Tactical Bomber",
      "Level Bomber",     "Submarine",     "Lt Capital Ship", "Hv Capital Ship", "Aircraft Carrier",
      "Ground Transport", "Air Transport", "Naval Transport"};
  return cls >= 0 && cls <= 17 ? kNames[cls] : nullptr;
}

std::string EquipmentNameOf(int unit) {
  std::string name;
  ReadEquipmentName(Field(unit, UnitField::Equipment), name);
  return name;
}

}  // namespace

// Besides building the text this pulls the current unit, side and nation back into range, so
// calling it can change shared state. A unit or nation past its count becomes 0, while a side past
// its count becomes the last side.
std::string EconomyText() {
  if (CurUnit > UnitCount) CurUnit = 0;
  if (CurUnit == 0 && UnitData.InBounds(0, FieldNumber(UnitField::Nation)))
    UnitData(0, UnitField::Nation) = 0;
  if (CurSide > SideCount) CurSide = SideCount;
  if (CurNation > NationCount) CurNation = 0;
  return EconomyTextOf(CurSide, CurNation);
}

// Changes no state, and shows 0 for an index outside a table.
std::string EconomyTextOf(int side, int nation) {
  std::string text = "Production: " + Str(Prestige.InBounds(nation) ? Prestige(nation) : 0) + kCR;
  if (SupplyRule == 2 || SupplyRule == 3) {
    // In a game of type 0 the reserves are looked up by side, otherwise by nation: side 1 with
    // nation 3 reads entry 1 in the first case and entry 3 in the second.
    const int k = ScenarioType == 0 ? side : nation;
    text += "Fuel Res: " + Str(FuelReserve.InBounds(k) ? FuelReserve(k) : 0) + kCR;
    text += "Ammo Res: " + Str(AmmoReserve.InBounds(k) ? AmmoReserve(k) : 0);
  }
  // No line break comes before this, so it follows the ammo reserve on the same line, or starts
  // the second line when the supply rule shows no reserves.
  if (ScenarioType > 0 && PoliticsOn == -1)
    text += "   PS: " + Str(PoliticalStatus.InBounds(nation) ? PoliticalStatus(nation) : 0);
  return text;
}

void uLabel2() {
  // The text is built before the window is looked for, so the current unit, side and nation are
  // corrected even when no main window is loaded.
  const std::string text = EconomyText();
  if (!MainWindowLoaded()) return;
  MainWindow().Label2.SetCaption(text);
}

std::string UnitStatusText(int unit) {
  std::string text = "[" + Str(unit) + "] " + ReadUnitName(unit) + "(" +
                     Str(Field(unit, UnitField::Strength)) + "/" +
                     Str(Field(unit, UnitField::MaxStrength)) + ")" + kCR;
  text +=
      "Ammo:" + Str(Field(unit, UnitField::Ammo)) + " Fuel:" + Str(Field(unit, UnitField::Fuel));
  if (Field(unit, UnitField::StackLayer) == kLayerSurface) {
    // A factory's Cost field is shown as its production. Other surface units show entrenchment in
    // whole tens, so 37 reads as 3.
    if (Field(unit, UnitField::Class) == kClassFactory)
      text += " Prod:" + Str(Field(unit, UnitField::Cost));
    else
      text += " Ent:" + Str(Field(unit, UnitField::Entrenchment) / 10);
  } else {
    // Off the surface layer the mission number picks the note; a number not listed, such as 2,
    // adds nothing.
    switch (Field(unit, UnitField::Mission)) {
      case 1:
        text += " Alt: Low";
        break;
      case 3:
        text += " Alt: Hi";
        break;
      case 4:
        text += " Night";
        break;
      case 5:
        text += " Torp";
        break;
      default:
        break;
    }
  }
  text += kCR;
  text += EquipmentNameOf(unit);
  return text;
}

void uLabel4(int unit) {
  // Under supply rule 4 a supply unit is in supply exactly while it holds fuel.
  if (SupplyRule == 4 && unit > 0 && unit <= UnitCount &&
      UnitData(unit, UnitField::Class) == kClassSupply)
    UnitData(unit, UnitField::SupplyState) =
        static_cast<int16_t>(UnitData(unit, UnitField::Fuel) > 0 ? 1 : -1);
  const std::string text = UnitStatusText(unit);
  if (!MainWindowLoaded()) return;
  Form1& f = MainWindow();
  if (PeoplesViewShown() && !UnitShownOnMap(unit)) {
    // The computer moves a unit that the map does not show the people: the panel does
    // not name it either.
    statusLinesUnit = 0;
    f.Label4.SetCaption("");
    ClearMedals();
    return;
  }
  statusLinesUnit = unit;
  // KeepThePanelToWhatTheMapShows compares this text with the caption, so it blanks the label only
  // while it still holds what was written here.
  statusLinesText = text;
  // Only a unit of the current side turns red; the supply state of another side's unit is not
  // given away by the colour.
  const bool outOfSupply =
      Field(unit, UnitField::Side) == CurSide && Field(unit, UnitField::SupplyState) < 0;
  f.Label4.SetForeColor(outOfSupply ? kRed : f.Label1.ForeColor());
  // The caption first: the medals stand beside the text it sizes.
  f.Label4.SetCaption(text);
  bltMedals(unit);
}

void KeepThePanelToWhatTheMapShows() {
  if (!MainWindowLoaded() || !PeoplesViewShown()) return;
  Form1& f = MainWindow();
  // A computer unit that walked out of the people's sight (or a unit that is gone)
  // leaves the status lines and the stack strip as it leaves the map.
  if (statusLinesUnit > 0 && f.Label4.Caption() == statusLinesText &&
      !UnitShownOnMap(statusLinesUnit)) {
    statusLinesUnit = 0;
    f.Label4.SetCaption("");
    ClearMedals();
  }
  // A single unit that is no longer shown is enough to clear the whole strip, so the search stops
  // at the first one.
  bool stale = false;
  if (StackPanelUnits.IsAllocated())
    for (int k = StackPanelUnits.LBound(1) + 1; k <= StackPanelUnits.UBound(1) && !stale; ++k)
      stale = StackPanelUnits(k) > 0 && !UnitShownOnMap(StackPanelUnits(k));
  if (!stale) return;
  // The list is emptied along with the picture, so later checks find no units in a strip that
  // shows none.
  StackPanelUnits.Fill(0);
  f.Picture4.Cls();
  f.Picture4.Refresh();
  ClearPassengerSlot();
}

// The funds line is refreshed in any case. The status lines are blanked only if they were written
// for this unit, and the strip is redrawn for its own hex only if it listed the unit.
void ShowPanelAfterUnitLeft(int unit) {
  uLabel2();
  if (!MainWindowLoaded()) return;
  Form1& f = MainWindow();
  if (statusLinesUnit == unit) {
    statusLinesUnit = 0;
    f.Label4.SetCaption("");
    ClearMedals();
  }
  bool listed = false;
  if (StackPanelUnits.IsAllocated())
    for (int k = StackPanelUnits.LBound(1) + 1; k <= StackPanelUnits.UBound(1) && !listed; ++k)
      listed = StackPanelUnits(k) == unit;
  if (listed) Show_Stack(StackPanelCol, StackPanelRow);
}

// Entrenchment is cut to whole tens and experience to whole hundreds: 250 experience reads as 2,
// and -50 reads as 0.
std::string UnitBriefText(int unit) {
  const std::string name = ReadUnitName(unit);
  std::string text =
      "[" + Str(unit) + "] " + name + "(" + Str(Field(unit, UnitField::Strength)) + ")" + kCR;
  text += "Ammo:" + Str(Field(unit, UnitField::Ammo)) +
          " Fuel:" + Str(Field(unit, UnitField::Fuel)) +
          " Ent:" + Str(Field(unit, UnitField::Entrenchment) / 10) + kCR;
  text += name + " Exp:" + Str(Field(unit, UnitField::Experience) / 100);
  return text;
}

void uLabelBrief(int unit) {
  const std::string text = UnitBriefText(unit);
  if (MainWindowLoaded()) MainWindow().Label1.SetCaption(text);
}

void bltMedals(int unit) {
  if (!MainWindowLoaded()) return;
  Form1& f = MainWindow();
  // Hidden first, so that a negative figure from the unit shown before does not stay beside this
  // one.
  f.Label15.SetVisible(false);
  // Right of the status lines' first line, so that no medal covers their text.
  const int x0 = f.Label4.Left() + f.Label4.Width() + 6;
  const int y = f.Label4.Top() + 2;
  const int experience = Field(unit, UnitField::Experience);
  if (MedalsDC) {
    gdi::Surface& dst = f.hDC();
    // The ribbon of the unit shown before goes first: with a longer name the text now
    // runs over where it stood.
    EraseRibbon(f);
    // Set after EraseRibbon, which resets both values to -1; the next erase relies on them.
    ribbonX = x0;
    ribbonY = y;
    // All five slots are first covered from the top row of the medal picture, then the earned
    // medals are drawn over them.
    for (int i = 1; i <= 5; ++i)
      gdi::BitBlt(dst, x0 + (i - 1) * kMedalWidth, y, kMedalWidth, kMedalHeight, *MedalsDC, 0, 0,
                  gdi::SRCCOPY);
    // Each full hundred earns a medal, up to five. With 250 experience, stars is 2 and rest is 50.
    const int stars = std::min(experience / 100, 5);
    const int rest = experience - (experience / 100) * 100;
    const int nation = Field(unit, UnitField::Nation);
    // Each row of the medal picture is 12 pixels high, so a nation whose entry is 3 reads from
    // pixel row 36. A nation outside the table uses row 0.
    const int sourceRow = (NationMedals.InBounds(nation) ? NationMedals(nation) : 0) * kMedalHeight;
    for (int i = 1; i <= 5; ++i) {
      const int x = x0 + (i - 1) * kMedalWidth;
      if (i <= stars) {
        gdi::BitBlt(dst, x, y, kMedalWidth, kMedalHeight, *MedalsDC, 0, sourceRow, gdi::SRCCOPY);
        continue;
      }
      // The slot after the full medals is filled from the top in proportion to the rest: 50 gives
      // 6 pixels, while 99 gives 12 and is held to 9. A rest of 0 or less draws nothing.
      const int h = std::min(static_cast<int>(std::nearbyint(rest * 0.12)), 9);
      if (h >= 1) gdi::BitBlt(dst, x, y, kMedalWidth, h, *MedalsDC, 0, sourceRow, gdi::SRCCOPY);
      // Only one slot can be partly filled, so the remaining ones keep their background.
      break;
    }
  }
  // Negative experience earns no medals and is shown as a number just right of the five slots,
  // even when no medal picture is loaded.
  if (experience < 0) {
    f.Label15.Move(x0 + 40, y);
    f.Label15.SetCaption(Str(experience));
    f.Label15.SetVisible(true);
  }
}

void ClearMedals() {
  if (!MainWindowLoaded()) return;
  Form1& f = MainWindow();
  EraseRibbon(f);
  f.Label15.SetVisible(false);
  f.Refresh();
}

std::string UnitInfoText(int unit) {
  std::string t;
  auto line = [&t](const std::string& s) { t += s + kCR; };
  line(NameOf(NationName, Field(unit, UnitField::Nation)) + ": " +
       NameOf(SideName, Field(unit, UnitField::Side)));
  std::string number = "Unit # " + Str(unit);
  if (Field(unit, UnitField::DivisionLeader) > 0)
    number += "/" + Str(Field(unit, UnitField::DivisionLeader));
  line(number);
  line(ReadUnitName(unit));
  // For a ground transport the class name comes from its transport record. Only the name uses this
  // value; the bombing line further down tests the unit's own class.
  int cls = Field(unit, UnitField::Class);
  if (cls == kClassGroundTransport &&
      UnitTransport.InBounds(unit, FieldNumber(TransportField::Class)))
    cls = UnitTransport(unit, TransportField::Class);
  if (const char* name = ClassName(cls)) line(name);
  if (Field(unit, UnitField::Core) == kAuxiliaryUnit) line("Aux");
  if (Field(unit, UnitField::Core) == kCoreUnit) line("Core");
  line("Ammo " + Str(Field(unit, UnitField::Ammo)) + "/" + Str(Field(unit, UnitField::MaxAmmo)));
  line("Fuel " + Str(Field(unit, UnitField::Fuel)) + "/" + Str(Field(unit, UnitField::MaxFuel)));
  line("Suppression: " + Str(Field(unit, UnitField::Suppressed)));
  line("Experience: " + Str(Field(unit, UnitField::Experience)));
  line(NameOf(MoveModeNames, Field(unit, UnitField::MoveMode)));
  const int rate = Field(unit, UnitField::MoveRate);
  const int maxStrength = Field(unit, UnitField::MaxStrength);
  const int strength = Field(unit, UnitField::Strength);
  std::string movement = "Movement: " + Str(rate);
  if (Field(unit, UnitField::MoveMode) == kMoveModeNaval && strength < maxStrength) {
    // A damaged naval unit loses one point of movement for each missing strength point, but keeps
    // at least 1. Rate 6 at strength 7 of 10 gives 3, shown with the full rate; at strength 2 it
    // gives 1. A rate of 1 cannot drop, so it is shown plainly.
    const int m = std::max(rate - (maxStrength - strength), 1);
    if (m < rate) movement = "Movement: " + Str(m) + "/" + Str(rate) + " (Damaged)";
  }
  line(movement);
  line("Spotting: " + CStr(Field(unit, UnitField::SpottingRange)));
  line("Range: " + CStr(Field(unit, UnitField::WeaponRange)));
  line("Initiative: " + CStr(Field(unit, UnitField::Initiative)));
  line("Soft Attack:  " + CStr(Field(unit, UnitField::SoftAttack)));
  line("Hard Attack:  " + CStr(Field(unit, UnitField::HardAttack)));
  line("Air Attack:   " + CStr(Field(unit, UnitField::AirAttack)));
  line("Naval Attack: " + CStr(Field(unit, UnitField::NavalAttack)));
  if (Field(unit, UnitField::Class) == kClassLevelBomber)
    line("Bombing: " + Str(Field(unit, UnitField::BombLoad)));
  line("Ground Def:   " + CStr(Field(unit, UnitField::GroundDefence)));
  line("Air Def:      " + CStr(Field(unit, UnitField::AirDefence)));
  line("Close Def:    " + CStr(Field(unit, UnitField::CloseDefence)));
  if (Field(unit, UnitField::TargetType) == kTargetSoft) line("Target type: Soft ");
  if (Field(unit, UnitField::TargetType) == kTargetHard) line("Target type: Hard ");
  line("Supply Condition: " + Str(Field(unit, UnitField::SupplyState)));
  return t;
}

// The text is built once and used twice, printed in the Unit Info window and copied into Label9,
// so the two agree. Without a main window only the first is done.
void Show_UnitInfo(int unit) {
  if (MessageWindow().IsLoaded()) CloseMessageWindow();
  const std::string text = UnitInfoText(unit);
  Form7& w = UnitInfoWindow();
  w.Cls();
  w.Show();
  w.SetCurrentX(4);
  w.SetCurrentY(4);
  w.Print(text);
  w.Refresh();
  if (!MainWindowLoaded()) return;
  // Label9 lies where the Unit Info window lies, on the main window's pixel grid.
  Form1& f = MainWindow();
  // Dividing by 15 turns the window's position into pixels, the unit of the picture's bounds: a
  // Left of 1500 becomes 100.
  const int wx = w.Left() / 15, wy = w.Top() / 15;
  const auto pic = f.Picture1.FormPixels();
  // Each axis is judged alone: a position left of or above the map picture goes to 0, any other is
  // kept. With the picture starting at 60, 40 becomes 0 and 100 stays 100.
  f.Label9.Move(wx < pic.left ? 0 : wx, wy < pic.top ? 0 : wy);
  f.Label9.SetCaption(text);
  f.Label9.Refresh();
}

}  // namespace game
