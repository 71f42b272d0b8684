#pragma once
// Creating, refitting and counting units of the unit table.

#include <string>

namespace game {

// Builds NewUnit (and NewTransport when transportEquipment >= 1) for a unit of
// CurNation and places it through PutNewUnitDown.
void CreateNewUnit(int equipment, int transportEquipment, int col, int row);
// Refits a unit with an equipment record, its fuel and ammunition drawn on the reserves
// of the unit's own nation (its side in a game of type 0).
void ApplyEquipmentToUnit(int unit, int equipment);
// Copies the equipment record's values into the unit's record (the copy fields), and
// nothing else: no supplies are drawn or given back.
void CopyEquipmentRecordToUnit(int unit, int equipment);
// What a unit's equipment holds: its own maximum fuel (ammunition), or its organic
// transport's when larger. The two records change places when the unit mounts, so the
// limits are the same mounted or not.
int FuelLimit(int unit);
int AmmoLimit(int unit);
// Under the supply-unit rule a supply unit's fuel and ammunition are the stocks it hands
// out, not what its vehicles carry.
bool HoldsSupplyStocks(int unit);
// Lowers the unit's fuel and ammunition to what its present equipment holds, after a
// change of equipment or transport; never raises them.
void KeepSuppliesWithinEquipment(int unit);
// Every write that gives a unit fuel or ammunition goes through these: the unit gets
// the value, but never more than its equipment holds (a supply unit's stocks under the
// supply-unit rule excepted).
void SetFuelWithinEquipment(int unit, int fuel);
void SetAmmoWithinEquipment(int unit, int ammo);
// Replacements fill a unit up to the smaller of its maximum strength and this cap.
inline constexpr int kReplacementCap = 10;
// The strength a unit may reach: its maximum strength, and for a unit whose maximum
// reaches the replacement cap, the cap plus one point per hundred experience (what
// elite replacements give).
int StrengthLimit(int unit);
// Every write that gives a unit strength, or that lowers its maximum strength or its
// experience, goes through these: a unit's strength never exceeds StrengthLimit, whoever
// changes either side of it. The first gives the unit the value, but never more than it
// may hold; the second lowers the strength to what the unit may hold after its maximum
// or its experience changed, and never raises it.
void SetStrengthWithinMaximum(int unit, int strength);
void KeepStrengthWithinMaximum(int unit);
// What the unit holds above its maxima (fuel, ammunition, strength), as one line
// naming the unit; "" when it holds nothing above them or is not in play.
std::string SuppliesAboveMaxima(int unit);
// Refreshes fields 61 and 62 and the strength-figure entries from the unit's record.
void InitUnitFromEquipment(int unit);
// Conversion of older saved games: units turned into naval transports in place get
// their own record back and embark on a separate transport.
void ReequipMismatchedUnits();
// Counts the core and auxiliary units in play per side.
void CountCoreAuxUnits();
// World scenarios: lifts the units of the window being left onto world coordinates.
// Each unit keeps its stack link (field 0): the units of a stack lifted still name each
// other in their order, which the next load of a window holding their hex gives them.
void UnitsArriving();
// value (at most 10) divided by the unit's stars (field 10 \ 100, at least 1), to the
// nearest whole number (halves to even), at least 1.
int ScaleByExperience(int value, int unit);

}  // namespace game
