#pragma once
// The purchase list of the acting nation: the unit types CurNation may buy now, with
// prices and research bonuses applied, from the list files (.eqs) of the equipment set.

#include <cstdint>
#include <string>

#include "game/world/equipment_fields.h"
#include "platform/basic/array.h"

namespace game {

// Columns of a purchase entry (EquipAvail, ChosenPurchase, ChosenTransport) besides the
// equipment fields 1 to 30.
enum class PurchaseColumn : int {
  TransportEquipment = 0,  // ChosenPurchase only: the chosen transport's equipment number
  Equipment = 31,          // the entry's equipment number
  Last = 31,
};

// (column 0..31, entry 0..EquipAvailCount): columns 1..30 the equipment fields as
// offered, under their EquipmentField numbers (for a carrier, BombLoad holds its
// capacity), then PurchaseColumn::Equipment.
extern platform::basic::Array<int16_t> EquipAvail;
extern platform::basic::Array<std::string> EquipAvailName;
extern int16_t EquipAvailCount;
// Per class: ClassPermission(CurNation, class) at the end of the nation's own list.
extern platform::basic::Array<int16_t> OwnClassEntries;
// Per nation: 1 when its list is offered to CurNation as captured equipment.
extern platform::basic::Array<int16_t> OfferedLists;

// The special equipment numbers of the set (generic.eqs, in file order).
extern int16_t GenericEqp1;
extern int16_t GenericEqp2;
extern int16_t UprisingEqp;
extern int16_t GenericEqp4;
extern int16_t BridgeEqp;
extern int16_t BuildEqp2;
extern int16_t BuildEqp3;
extern int16_t BuildEqp4;
extern int16_t GenericEqp9;
extern int16_t GenericIcon;
// True for the bridging and building special types (BridgeEqp, BuildEqp2 to BuildEqp4,
// GenericEqp9): units of these types hold a maximum strength of 1.
bool IsSpecialEquipment(int equipment);

// Empties the list and CurNation's class counts.
void ClearPurchaseList();
// Adds a list for CurNation: mode 0 its own, 1 an allied nation's, 2 a captured one's.
void LoadNationEquipment(int mode, int nation);
// Adds the allied and captured lists of CurNation.
void BuildPurchaseLists();
// Rebuilds OfferedLists for CurNation.
void MarkCapturedEquipmentNations();
// Makes sure the equipment file exists and reads generic.eqs.
void LoadEquipmentBasics();

}  // namespace game
