#pragma once
// The display steps of the orders and the turn sequence: the view mode and drawing
// target, the range display, sounds and effects, labels of the unit panel, the unit
// menus, the command-bar pictures and the turn banner. They keep the state the orders
// read back and draw only while the main window is loaded.

#include <string>
#include <string_view>

namespace game {

// The map view mode: 0 normal view, -1 overlay view (the move range or placement marks).
void SetMapViewMode(int mode);
int MapViewMode();
// Where hex drawing goes: the overlay buffer or the normal map buffer.
void DrawIntoOverlayBuffer();
void DrawIntoMapBuffer();
// Draws a hex into the overlay buffer, marked reachable when its MoveCostMap value lies
// from 1 to OverlayKind.
void PrintReachableHex(int col, int row);
// Copies the overlay buffer onto the map picture (offset by one hex step) and refreshes it.
void ShowOverlayOnMapPicture();
// Shows the selected unit's remaining move range again (rebuilds and paints it).
void ShowMoveRangeAgain();

// Sounds and animations of a unit.
void PlayMoveSound(int unit);
void PlayCombatSound(int unit, int targetType);
void ShowExplosionAt(int col, int row);

// The weapon choice of an aircraft (two labels "Bombs" and "Torpedoes"): hidden, or
// shown with the current choice bold.
void ShowWeaponChoice(bool torpedoesChosen);
void HideWeaponChoice();
// 0 hidden, 1 bombs chosen, 2 torpedoes chosen.
int WeaponChoiceShown();
// The core and auxiliary marks of the unit panel: which of the two is bold, or
// neither (a unit that shows no mark leaves none of an earlier unit's).
void MarkCoreOrAux(bool core);
void ClearCoreOrAuxMark();
// The orders line of the unit panel.
void SetOrdersLineCaption(std::string_view text);
std::string OrdersLineCaption();
// The expected-losses line (also the economy line and short messages).
void SetExpectedLossesCaption(std::string_view text);
std::string ExpectedLossesCaption();

// Menus of the unit action window (DialogMode).
constexpr int kMenuEngineer = 0;
constexpr int kMenuEmbarkChoice = 1;  // LastAnswer 1 air, 2 naval transport
constexpr int kMenuAltitude = 10;
constexpr int kMenuMines = 11;

// The unit action menu (engineer actions, mission altitude, mine laying, the embark
// choice), built for DialogMode; modal or modeless.
void ShowUnitActionMenu(bool modal);
void UnloadUnitActionMenu();

// Shows the hangar deck window of the aircraft carrier CurUnit, not modal.
void ShowHangarDeckWindow();

// The turn banner of the side to move (date, side, turn; for a human side the sound
// and the message window).
void AnnounceSideTurn();
// The economy line of the side to move with the figures of its nation `nation`, and the
// date line with the side and its turn, before its start shows anything else.
void ShowSideStartLabels(int nation);
// Empties the unit panel and the stack strip and shows the new side's own production
// and reserves: nothing of the side that moved before stays in view (the Strategic View
// left open builds its picture again for the new side at the next redraw).
void ClearUnitPanelForNewSide();
// Closes the unit information (its label and window).
void HideUnitInformation();
// Shows the strategic view window again, modeless.
void ShowStrategicViewWindow();
// Unloads the divisions window.
void UnloadDivisionsWindow();
// The unit filter of the strategic map and of Next back to its default.
void ResetStrategicDisplay();
// Gives the map picture the keyboard focus.
void FocusMapPicture();
// Paints command-bar button i (1 to 32) in its enabled or disabled look.
void PaintCommandButton(int button, bool enabled);
// Refreshes the main window after the command bar was painted.
void RefreshMainWindow();

}  // namespace game
