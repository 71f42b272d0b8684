// The display options window and its drawing procedures on the strategic picture.

#include "game/view/display_options.h"

#include <algorithm>
#include <vector>

#include "game/view/bitmap_resources.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/strategic_picture.h"
#include "game/view/strategic_view.h"
#include "game/view/view_internal.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/rule_tables.h"
#include "game/world/side_to_move.h"
#include "game/world/unit_state.h"
#include "platform/files/binary_file.h"
#include "platform/files/dir.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/draw.h"

namespace game {

namespace ui = platform::ui;
namespace gdi = platform::gdi;
namespace files = platform::files;
using namespace view;

namespace {

// Turns choices in the options window into marks on the strategic picture. A choice is recorded in
// StrategicDisplay: 0 is the default, 300 plus the class, 400 plus the kind, 500 plus the state,
// 600 the division, and kViewAllUnitsDisplay every side's units. The drawing procedures start from
// LoadStrategicMap and mark the units that pass their test. "View ALL Units" also overwrites the
// spotting data, so Label7_Click saves it first, and the other choices call LeaveViewAllUnits to
// restore it before they change StrategicDisplay or draw.
constexpr const char* kClassCaptions[18] = {
    "Infantry",      "Tank",          "Recon",        "Anti-Tank",       "Artillery",     "Anti-Aircraft",
    "Air Defence",   "Forts",         "Fighters",     "Tac Bombers",     "Level Bombers", "Submarines",
    "DD / CL",       "CA / BB",       "CV",           "Ground Transport", "Air Transport", "Naval Transport"};
constexpr const char* kKindCaptions[3] = {"Air Units", "Naval Units", "Ground Units"};
// The order is fixed by the case numbers in Show500, since the label index becomes the state
// number there.
constexpr const char* kStateCaptions[9] = {"Not Moved", "Moved",     "Not Fired",      "Fired",  "Out of Supply",
                                           "Attacking", "Defending", "Under-Strength", "Damaged"};
constexpr int kStateTops[9] = {2025, 2280, 2520, 2760, 3000, 3240, 3480, 3720, 3975};
const char* const kReconPath = "\\recon.tmp";

bool Own(int u) { return Unit(u, UnitField::Side) == CurSide; }
// A unit counts as present once its entry turn has come: with EntryTurn 5 it is absent in turn 4
// and present from turn 5, if it has strength left and its MapPresence is not negative.
bool Present(int u) {
  return Unit(u, UnitField::Strength) >= 1 && Unit(u, UnitField::EntryTurn) <= TurnNumber && Unit(u, UnitField::MapPresence) >= 0;
}
// Looks at the spotting map under the unit's hex, not at the unit's own Spotted field.
bool SpottedHex(int u, int value = 1) { return Spot(1, Unit(u, UnitField::Col), Unit(u, UnitField::Row)) == value; }
int TransportClassOf(int u) {
  return Transport(u, TransportField::Class);
}

}  // namespace

platform::basic::Array<int16_t> SpottedBeforeViewAll;

// Leaves the "View ALL Units" display: the spotting map from recon.tmp and the units'
// spotted fields as they were. Every way out of the display comes through here.
void LeaveViewAllUnits() {
  // The test reads StrategicDisplay, so callers must call this before storing the new display
  // number; afterwards it would return without restoring anything. It leaves StrategicDisplay
  // itself unchanged.
  if (StrategicDisplay != kViewAllUnitsDisplay) return;
  files::BinaryFile f;
  if (SpotMap.IsAllocated() && f.OpenReadOnly(kReconPath)) {
    f.GetArray(1, SpotMap);
    f.Close();
  }
  // The bounds test ends the loop at the end of the saved list, so units numbered beyond it keep
  // their present field.
  for (int u = 1; u <= UnitCount && SpottedBeforeViewAll.InBounds(u); ++u)
    UnitData(u, UnitField::Spotted) = SpottedBeforeViewAll(u);
  SpottedBeforeViewAll.Erase();
}

// Drops both halves of the saved sight without writing them back, unlike LeaveViewAllUnits,
// because they belong to the game being replaced.
void ForgetViewAllUnits() {
  SpottedBeforeViewAll.Erase();
  files::Kill(kReconPath);
}

bool ViewAllUnitsOwnSight(platform::basic::Array<uint8_t>& spots, std::vector<int16_t>& spotted) {
  // The saved list must cover exactly the present units, otherwise its entries could not be
  // matched to them.
  if (StrategicDisplay != 700 || !SpotMap.IsAllocated() || !SpottedBeforeViewAll.IsAllocated() ||
      SpottedBeforeViewAll.UBound() != UnitCount)
    return false;
  files::BinaryFile f;
  // The map holds one byte per element, so a complete record is exactly Count() bytes long. The
  // checks come before the first write to spots or spotted, so both are untouched when false is
  // returned.
  if (!f.OpenReadOnly(kReconPath) || f.Lof() != static_cast<int64_t>(SpotMap.Count())) return false;
  // The copy gives spots the map's bounds; GetArray then replaces its values with the saved ones.
  spots = SpotMap;
  f.GetArray(1, spots);
  // One entry more than UnitCount, so that the index is the unit number; entry 0 stays 0.
  spotted.assign(static_cast<size_t>(UnitCount) + 1, 0);
  for (int u = 1; u <= UnitCount; ++u) spotted[static_cast<size_t>(u)] = SpottedBeforeViewAll(u);
  return true;
}

ZoomOpt::ZoomOpt() : ui::Form("ZoomOpt") {
  UI_HANDLE(Label1, Click, Label1_Click);
  UI_HANDLE_ARRAY(Label3, Click, Label3_Click);
  UI_HANDLE_ARRAY(Label4, Click, Label4_Click);
  UI_HANDLE_ARRAY(Label5, Click, Label5_Click);
  UI_HANDLE(Label6, Click, Label6_Click);
  UI_HANDLE(Label7, Click, Label7_Click);
  auto bold = [this](ui::Label* l) {
    // The lambda keeps a pointer to its label, which stays valid because the labels are members of
    // this form.
    l->MouseMove.Connect("Label_MouseMove", [this, l](int, int, float, float) { Highlight(l); });
  };
  bold(&Label1);
  bold(&Label6);
  bold(&Label7);
  for (auto& l : Label3) bold(&l);
  for (auto& l : Label4) bold(&l);
  for (auto& l : Label5) bold(&l);
}

ZoomOpt& DisplayOptions() {
  // Built on the first call and kept until the program ends, so callers share one window and its
  // state.
  static ZoomOpt window;
  return window;
}

void ZoomOpt::InitializeComponent() {
  SetCaption("Strategic Map Display Options");
  SetBorderStyle(ui::vbFixedToolWindow);
  // The layout is given in twips, while this call takes pixels, hence the division.
  SetInnerPixelSize(3870 / ui::kTwipsPerPixel, 6000 / ui::kTwipsPerPixel);
  Move(2400, 1200);
  SetBackColor(ui::RGB(44, 48, 40));
  auto style = [](ui::Label& l, const char* caption, int left, int top, int width) {
    l.SetBackStyle(ui::vbTransparent);
    l.SetForeColor(ui::RGB(232, 228, 210));
    l.SetCaption(caption);
    l.Move(left, top, width, 240);
  };
  style(Label8(0), "Select Units to Display", 240, 120, 3500);
  style(Label8(1), "Or Cycle with Next Unit Button", 240, 480, 3500);
  for (int i = 0; i < 3; ++i) style(Label4(i), kKindCaptions[i], 105, 1080 + 240 * i, 1900);
  for (int i = 0; i < 9; ++i) style(Label5(i), kStateCaptions[i], 105, kStateTops[i], 1900);
  style(Label6, "Division", 105, 4545, 1900);
  style(Label7, "View ALL Units", 105, 5040, 1900);
  Label7.SetToolTipText("View Spotted and Un-Spotted Units.");
  style(Label1, "Reset Default", 105, 5505, 1900);
  style(Label2, "Class", 2280, 1080, 1500);
  Label2.SetFontBold(true);
  // The caption index is the class number that Label3_Click hands to ShowClass, so reordering
  // captions would change what a label selects. Label i sits at 1320 + 240 * i, the last one at
  // 5400.
  for (int i = 0; i < 18; ++i) style(Label3(i), kClassCaptions[i], 2280, 1320 + 240 * i, 1560);
  Label3(12).SetToolTipText("Destroyers and Light Cruisers");
  Label3(13).SetToolTipText("Cruisers and Battleships");
  Label3(14).SetToolTipText("Aircraft Carriers");
  Label8(0).SetFontBold(true);
  Label8(1).SetFontBold(true);
}

// Makes one choice label bold and the others plain; a null label, passed when the pointer is over
// the form itself, makes them all plain. The headings Label2 and Label8 are left out and keep
// their bold face.
void ZoomOpt::Highlight(ui::Label* label) {
  for (ui::Label* l : {&Label1, &Label6, &Label7}) l->SetFontBold(l == label);
  for (auto& l : Label3) l.SetFontBold(&l == label);
  for (auto& l : Label4) l.SetFontBold(&l == label);
  for (auto& l : Label5) l.SetFontBold(&l == label);
}

void ZoomOpt::Form_MouseMove(int, int, float, float) { Highlight(nullptr); }

// Every choice of the window is the side to move's display: it marks the side's own
// units and those it has spotted, and "View ALL Units" lifts the side's sight until the
// display is left. The window stays open while the computer moves and after the game's
// end, and its labels then change nothing: the computer's sight stays its own, and the
// person sees no picture drawn from it.
void ZoomOpt::Label3_Click(int Index) {
  if (!PersonsPhase()) return;
  // Comes before the drawing so that ShowClass tests the side's own sight, not the lifted one.
  LeaveViewAllUnits();
  int16_t cls = static_cast<int16_t>(Index);
  ShowClass(cls);
  StrategicDisplay = static_cast<int16_t>(300 + Index);
}

void ZoomOpt::Label4_Click(int Index) {
  if (!PersonsPhase()) return;
  LeaveViewAllUnits();
  StrategicDisplay = static_cast<int16_t>(400 + Index);
  // Index 2 also gets the naval mode here, but ShowGround takes no mode, so the value is not used
  // then.
  int16_t mode = Index == 0 ? kMoveModeAir : kMoveModeNaval;
  if (Index == 2) ShowGround();
  else ShowAirNav(mode);
}

void ZoomOpt::Label5_Click(int Index) {
  if (!PersonsPhase()) return;
  LeaveViewAllUnits();
  // Must be set before Show500, which derives the state to mark from it.
  StrategicDisplay = static_cast<int16_t>(500 + Index);
  Show500();
}

void ZoomOpt::Label6_Click() {
  if (!PersonsPhase()) return;
  LeaveViewAllUnits();
  ShowDiv();
  StrategicDisplay = 600;
}

void ZoomOpt::Label7_Click() {
  if (!PersonsPhase()) return;
  // A second click must not save again: the sight is already lifted, and the lifted values would
  // replace the side's own in the record.
  if (StrategicDisplay == kViewAllUnitsDisplay) return;
  files::BinaryFile f;
  if (SpotMap.IsAllocated() && f.Open(kReconPath)) {
    f.PutArray(1, SpotMap);
    f.Close();
  }
  // Bounds from 0 to UnitCount let the unit number serve as index; entry 0 is not filled by the
  // loop.
  SpottedBeforeViewAll.Redim(platform::basic::Dim(0, UnitCount));
  for (int u = 1; u <= UnitCount; ++u) SpottedBeforeViewAll(u) = UnitData(u, UnitField::Spotted);
  StrategicDisplay = kViewAllUnitsDisplay;
  ShowAll();
}

void ZoomOpt::Label1_Click() {
  if (!PersonsPhase()) return;
  LeaveViewAllUnits();
  // Set before ZoomMap, so that the redraw finds the default display.
  StrategicDisplay = 0;
  // The picture is drawn again by the default display and the side's own sight: no
  // marker of a unit "View ALL Units" showed stays on it.
  ZoomMap();
  if (StrategicView().IsLoaded()) StrategicView().Blit18();
}

void Show500() {
  LoadStrategicMap();
  // The display number carries the state: 504 gives 4, out of supply.
  const int s = StrategicDisplay - 500;
  for (int u = 1; u <= UnitCount; ++u) {
    if (!Own(u) || !Present(u)) continue;
    const int strength = Unit(u, UnitField::Strength), maxStrength = Unit(u, UnitField::MaxStrength);
    const int mode = Unit(u, UnitField::MoveMode);
    // A move mode outside the table counts as using no fuel.
    const bool usesFuel = MoveModeUsesFuel.InBounds(mode) && MoveModeUsesFuel(mode) > 0;
    const bool transportAmmo = Transport(u, TransportField::MaxAmmo) > 0;
    bool mark = false;
    switch (s) {
      case 0: mark = Unit(u, UnitField::Moved) == 0; break;
      case 1: mark = Unit(u, UnitField::Moved) == 1; break;
      case 2: mark = Unit(u, UnitField::Fired) == 0; break;
      case 3: mark = Unit(u, UnitField::Fired) == 1; break;
      case 4:
        // Empty fuel alone does not count: the unit must move by a mode that uses fuel or have a
        // transport with an ammunition capacity. A unit with neither may stand at fuel 0 and still
        // be in supply.
        mark = Unit(u, UnitField::SupplyState) < 0 || Unit(u, UnitField::Ammo) == 0 ||
               (Unit(u, UnitField::Fuel) == 0 && (usesFuel || transportAmmo));
        break;
      case 5: mark = Unit(u, UnitField::Orders) == kOrdersGoTo; break;
      case 6: mark = Unit(u, UnitField::Orders) == kOrdersHold; break;
      case 7: mark = strength < maxStrength; break;
      // Damage is measured against a fixed level, 5 for units with a maximum of 5 and 10
      // otherwise. A unit of maximum 15 at strength 12 is under strength but not damaged; at 9 it
      // is both. Units with a maximum of 1 are left out.
      case 8: mark = maxStrength > 1 && strength < (maxStrength == 5 ? 5 : 10); break;
      default: break;
    }
    if (mark) MarkUnit(u);
  }
  ViewBox();
}

void ShowAirNav(int16_t& mode) {
  LoadStrategicMap();
  gdi::Surface& s = MainWindow().Picture2.hDC();
  for (int u = 1; u <= UnitCount; ++u) {
    // Carriers are picked by class, so the air display shows them although the mode test below
    // would not select them by an air mode.
    if (mode == kMoveModeAir && Unit(u, UnitField::Class) == kClassCarrier && Unit(u, UnitField::Strength) >= 1 &&
        Unit(u, UnitField::EntryTurn) <= TurnNumber && (Own(u) || SpottedHex(u)))
      MarkUnit(u);
    if (Present(u) && Unit(u, UnitField::MoveMode) == mode) {
      if (Own(u) || SpottedHex(u)) MarkUnit(u);
      else if (SpottedHex(u, 2)) gdi::FillRect(s, Unit(u, UnitField::Col), Unit(u, UnitField::Row), 6, 6, 0);
    }
  }
  MainWindow().Picture2.CommitImage();
  ViewBox();
}

void ShowGround() {
  LoadStrategicMap();
  for (int u = 1; u <= UnitCount; ++u) {
    if (Unit(u, UnitField::MapPresence) < 0) continue;
    if (Own(u)) {
      if (Present(u) && Unit(u, UnitField::StackLayer) == kLayerSurface && Unit(u, UnitField::MoveMode) != kMoveModeNaval) MarkUnit(u);
    } else if (SpottedHex(u) && Unit(u, UnitField::Strength) >= 1) {
      MarkUnit(u);
    }
  }
  ViewBox();
}

void ShowClass(int16_t& cls) {
  LoadStrategicMap();
  for (int u = 1; u <= UnitCount; ++u) {
    if (!Present(u)) continue;
    const bool hasTransport = Unit(u, UnitField::OrganicTransport) >= 1;
    const bool ownClass = Unit(u, UnitField::Class) == cls || (hasTransport && TransportClassOf(u) == cls);
    if (Own(u) && Unit(u, UnitField::Class) == kClassNavalTransport) {
      // For a naval transport this field is used as a unit number, that of the unit it carries.
      // Asking for infantry therefore marks a ship whose unit t is infantry, and also one whose
      // unit t has an organic transport of the class asked for.
      const int t = Unit(u, UnitField::OrganicTransport);
      if (t >= 1 && (cls == kClassNavalTransport || Unit(t, UnitField::Class) == cls || TransportClassOf(t) == cls))
        MarkUnit(u);
    } else if (Own(u)) {
      if (ownClass) MarkUnit(u);
    } else if (Unit(u, UnitField::Side) > 0) {
      if (SpottedHex(u) && ownClass) MarkUnit(u);
    }
  }
  ViewBox();
}

void ShowDiv() {
  const int leader = Unit(CurUnit, UnitField::DivisionLeader);
  // Without a division the procedure returns before LoadStrategicMap, so the picture keeps its
  // present marks.
  if (leader <= 0) return;
  LoadStrategicMap();
  for (int u = 1; u <= UnitCount; ++u)
    if (Own(u) && Present(u) && Unit(u, UnitField::DivisionLeader) == leader) MarkUnit(u);
  ViewBox();
}

void ShowAll() {
  // Writes over the side's sight without saving it; Label7_Click must have stored the map and the
  // Spotted fields beforehand, or LeaveViewAllUnits has nothing to restore.
  for (int col = 0; col <= MapMaxCol; ++col)
    for (int row = 0; row <= MapMaxRow; ++row)
      if (SpotMap.InBounds(1, col, row)) SpotMap(1, col, row) = 1;
  LoadStrategicMap();
  for (int u = 1; u <= UnitCount; ++u) {
    if (!Present(u)) continue;
    UnitData(u, UnitField::Spotted) = 1;
    MarkUnit(u);
  }
}

void ShowRoads() {
  LoadStrategicMap();
  ViewBox();
}

void ViewBox() {
  ui::PictureBox& p = MainWindow().Picture2;
  // Called before the rectangle is drawn, so the new rectangle is not part of what is committed.
  p.CommitImage();
  // A view scrolled past the upper or left edge has a negative origin; the box then starts at 0
  // and keeps its full size, so ScrollCol -1 with 20 columns gives 0 to 20.
  const int x1 = std::max<int>(ScrollCol, 0), y1 = std::max<int>(ScrollRow, 0);
  gdi::Box(p.hDC(), x1, y1, x1 + ViewCols, y1 + ViewRows, 0);
}

}  // namespace game
