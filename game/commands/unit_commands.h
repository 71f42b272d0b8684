#pragma once
// Unit commands of the command bar that the orders provide: disband, rename,
// replacements, upgrade, casualties and purchase, and the panel refresh after
// replacements.

namespace game {

// Asks the disband question for CurUnit; the question window disbands it on yes.
void ConfirmDisband();
// Opens the Name Unit window for CurUnit.
void RenameUnit();
// The Name Unit window Form10, shown modally for CurUnit.
void ShowNameUnitWindow();
// Elite and ordinary replacements for CurUnit.
void EReplacements();
void Replacements();
// Upgrades CurUnit to a newer type.
void UpgradeUnit();
// The casualty report of the side.
void ShowCasualties();
// Opens the purchase of a new unit.
void PurchaseNewUnit();
// Rewrites the unit panel's lines after the unit's strength changed.
void uLabel2();

}  // namespace game
