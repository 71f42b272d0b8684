#pragma once
// What the rest of the game uses of the force management screens and the debug window.

#include <cstdint>
#include <string>

namespace game {

// The debug window's free set-up switch (-1 on): purchase prices 0, new units placed
// anywhere and not marked moved or fired. Every end of turn clears it.
extern int16_t FreeSetupMode;
// Loads the debug window Form11 without showing it (the F12 key); the next mouse
// move over the map shows it.
void LoadDebugWindow();

// True when the unit-size label of the purchase screen (Label28 of Form5: 0 "10 Point
// Unit", 1 "5 Point Unit", 2 "1 Point Unit") is shown bold, i.e. chosen.
bool PurchaseSizeLabelBold(int index);
// The order windows of the command bar, each shown modally: the unit purchase window
// Form5, the upgrade window Upgrade (for CurUnit) and the casualty viewer Form3.
void ShowPurchaseWindow();
void ShowUpgradeWindow();
void ShowCasualtyWindow();
// The debug window Form11 with the hover readout's tables (its Label3 and Label12),
// shown modeless.
void ShowHoverDebugTables(const std::string& hexText, const std::string& objectiveText);
// Checks every unit against the two per-hex stacks and mends disagreements.
void ValidateUnits();
// Opens the deployment list of the side's units waiting to be placed (mode -1 at turn
// 0 of a campaign, 0 when a scenario opens). Closing it marks the side deployed and,
// at turn 0, hands the deployment to the next side; after the last side it starts the
// game (CurSide 0, EndTurn).
void deploy(int side, int mode);
// The deployment list Form6 of the side to move, rebuilt (BuildMyTroops) and shown
// without blocking: a game saved with the list open reopens it.
void ShowDeploymentList();
// The side to move sees what its deployment list shows it: the hexes of its units and
// its deployment marks, every other hex hidden. A game opened with the list open shows
// it so once its sight is built, so that the units it places are drawn at once.
void ShowDeploymentSight();
// The help window Form19 for DialogMode: the keyboard list (13, or 0) or the weapon
// specifications form (14); modal or beside the map.
void ShowHelpWindow(bool modal);
// The information window Form17, modal: the credits (DialogMode 0) or the help text
// for new players (DialogMode 2).
void ShowInformationWindow();

}  // namespace game
