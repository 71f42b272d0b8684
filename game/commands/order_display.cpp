// The orders' display steps. The view mode and drawing target are the map view's own
// variables; the hex painting, the overlay copy, the range display, the sounds, the
// explosion and the turn banner are the map view's procedures, run only while the main
// window is loaded and its buffers exist (tests without a window draw nothing). The
// command bar's pictures are painted on the main window; the remaining steps keep the
// state that the orders read back.

#include "game/commands/order_display.h"

#include "game/commands/unit_commands.h"
#include "game/commands/unit_menu.h"
#include "game/commands/unit_panels.h"
#include "game/view/battle_effects.h"
#include "game/view/bitmap_resources.h"
#include "game/view/display_options.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/strategic_picture.h"
#include "game/view/strategic_view.h"
#include "game/world/game_state.h"
#include "game/world/unit_state.h"
#include "platform/gdi/blit.h"

namespace game {

namespace {
int weapon_choice = 0;
std::string orders_line;
std::string expected_losses;
}  // namespace

namespace {
// The main window is up and its two map buffers exist.
bool MapShown() { return MainWindowLoaded() && MapBufferDC && OverlayBufferDC; }
}  // namespace

void SetMapViewMode(int mode) { ViewMode = static_cast<int16_t>(mode); }
int MapViewMode() { return ViewMode; }
void DrawIntoOverlayBuffer() { DrawTargetDC = OverlayBufferDC; }
void DrawIntoMapBuffer() { DrawTargetDC = MapBufferDC; }
void PrintReachableHex(int col, int row) {
  if (MapShown()) Print_Hex2(col, row);
}
void ShowOverlayOnMapPicture() {
  if (MapShown()) BlitPic1();
}
void ShowMoveRangeAgain() {
  if (MapShown() && CurUnit >= 1 && CurUnit <= UnitCount) hilite_hexes();
}

void PlayMoveSound(int unit) {
  if (MainWindowLoaded()) PlayUnitMoveSound(unit);
}
void PlayCombatSound(int unit, int targetType) {
  if (MainWindowLoaded()) PlayUnitCombatSound(unit, targetType);
}
void ShowExplosionAt(int col, int row) {
  if (MapShown()) Explosion(col, row);
}

void ShowWeaponChoice(bool torpedoesChosen) {
  weapon_choice = torpedoesChosen ? 2 : 1;
  if (!MainWindowLoaded()) return;
  Form1& f = MainWindow();
  f.Label11.SetCaption("Bombs");
  f.Label12.SetCaption("Torpedoes");
  f.Label11.SetFontBold(!torpedoesChosen);
  f.Label12.SetFontBold(torpedoesChosen);
  f.Label11.SetVisible(true);
  f.Label12.SetVisible(true);
}
void HideWeaponChoice() {
  weapon_choice = 0;
  if (!MainWindowLoaded()) return;
  MainWindow().Label11.SetVisible(false);
  MainWindow().Label12.SetVisible(false);
}
int WeaponChoiceShown() { return weapon_choice; }
void MarkCoreOrAux(bool core) {
  if (!MainWindowLoaded()) return;
  MainWindow().Label13.SetFontBold(core);
  MainWindow().Label14.SetFontBold(!core);
}
void ClearCoreOrAuxMark() {
  if (!MainWindowLoaded()) return;
  MainWindow().Label13.SetFontBold(false);
  MainWindow().Label14.SetFontBold(false);
}
void SetOrdersLineCaption(std::string_view text) {
  orders_line = text;
  if (MainWindowLoaded()) MainWindow().Label8.SetCaption(text);
}
std::string OrdersLineCaption() { return orders_line; }
void SetExpectedLossesCaption(std::string_view text) {
  expected_losses = text;
  // The computer's own estimates stay off the line while it moves in front of a
  // person: the line keeps the person's side's figures.
  if (!PeoplesViewShown()) SetMessageLine(text);
}
std::string ExpectedLossesCaption() { return expected_losses; }

void ShowUnitActionMenu(bool modal) { ShowForm20(modal); }
void UnloadUnitActionMenu() { UnloadForm20(); }

void AnnounceSideTurn() {
  if (MainWindowLoaded()) ShowTurnBanner();
}
void ShowSideStartLabels(int nation) {
  if (!MainWindowLoaded()) return;
  Form1& f = MainWindow();
  f.Label2.SetCaption(EconomyTextOf(CurSide, nation));
  f.Label7.SetCaption(TurnBannerText());
}
void ClearUnitPanelForNewSide() {
  LastHoverUnit = 0;
  // The Strategic View, left open from the side before, shows this side's own picture:
  // built again at the redraw that follows, its reinforcements and sight settled.
  ForgetStrategicPicture();
  if (!MainWindowLoaded()) return;
  Form1& f = MainWindow();
  for (platform::ui::Label* l : {&f.Label1, &f.Label4, &f.Label6, &f.Label8}) l->SetCaption("");
  // The pictures painted beside them go too: the medals and the transport.
  ClearMedals();
  ClearPassengerSlot();
  f.Label11.SetVisible(false);
  f.Label12.SetVisible(false);
  f.Picture4.Cls();
  if (StackPanelUnits.IsAllocated()) StackPanelUnits.Fill(0);
  uLabel2();
}
void HideUnitInformation() {
  CloseUnitInfoWindow();
  if (MainWindowLoaded()) MainWindow().Label9.SetVisible(false);
}
void ShowStrategicViewWindow() {
  if (MainWindowLoaded()) StrategicView().Show();
}
void UnloadDivisionsWindow() { CloseDivisionsWindow(); }
// The unit filter goes back to every unit when a side's turn ends.
void ResetStrategicDisplay() {
  LeaveViewAllUnits();
  StrategicDisplay = 0;
}
void FocusMapPicture() {
  if (MainWindowLoaded()) MainWindow().Picture1.SetFocus();
}
void PaintCommandButton(int button, bool enabled) {
  if (!MainWindowLoaded() || !ButtonsDC || button < 1 || button > 32) return;
  Form1& f = MainWindow();
  const auto& r = f.Label5(button).Pixels();
  platform::gdi::BitBlt(f.hDC(), r.left, r.top, 36, 24, *ButtonsDC, enabled ? 0 : 72, 24 * (button - 1),
                        platform::gdi::SRCCOPY);
}

void RefreshMainWindow() {
  if (MainWindowLoaded()) MainWindow().Refresh();
}

}  // namespace game
