// The orders' display steps with only the state that the orders read back; the main
// window gives them their pictures when it is built.

#include "game/commands/order_display.h"

namespace game {

namespace {
int view_mode = 0;
int weapon_choice = 0;
std::string orders_line;
std::string expected_losses;
}  // namespace

void SetMapViewMode(int mode) { view_mode = mode; }
int MapViewMode() { return view_mode; }
void DrawIntoOverlayBuffer() {}
void DrawIntoMapBuffer() {}
void PrintReachableHex(int, int) {}
void ShowOverlayOnMapPicture() {}
void ShowMoveRangeAgain() {}

void PlayMoveSound(int) {}
void PlayCombatSound(int, int) {}
void ShowExplosionAt(int, int) {}

void ShowWeaponChoice(bool torpedoesChosen) { weapon_choice = torpedoesChosen ? 2 : 1; }
void HideWeaponChoice() { weapon_choice = 0; }
int WeaponChoiceShown() { return weapon_choice; }
void MarkCoreOrAux(bool) {}
void SetOrdersLineCaption(std::string_view text) { orders_line = text; }
std::string OrdersLineCaption() { return orders_line; }
void SetExpectedLossesCaption(std::string_view text) { expected_losses = text; }
std::string ExpectedLossesCaption() { return expected_losses; }

void ShowUnitActionMenu(bool) {}
void UnloadUnitActionMenu() {}

void AnnounceSideTurn() {}
void HideUnitInformation() {}
void ShowStrategicViewWindow() {}
void UnloadDivisionsWindow() {}
void ResetStrategicDisplay() {}
void FocusMapPicture() {}
void PaintCommandButton(int, bool) {}
void RefreshMainWindow() {}

}  // namespace game
