#pragma once
// What legitimately differs between a game and the same game saved and opened again.
// The title window's own selection, through which the save is opened (the list shown and
// the file chosen in it), and the program's stopwatch and count of hexes the sight walked.
// What the person has in hand and looks at, which an opened game starts afresh with nothing
// in hand: the unit in hand, the selected hex and unit's readouts (the equipment record
// read for them), the depot search made for the unit in hand, the stack panel, the hex of
// the last action shown, the lit buttons, the
// view and overlay modes and the layer shown, the scroll of the map, the range drawn in the
// move-cost map and its mode, the question window's text and last answer. The undo of the
// last move (the variables named Undo...), which a load never gives back, and the person's
// marks of the units checked this turn, which the opening clears. Scratch tables that their
// users fill before they read them: the movement solvers' table of path lengths (which the
// load fills from the map file), and the computer's counts and purchase lists of its last
// phase (its assets in each world sector among them), its figures of the last turn and the
// flag of its attack sweeps.

#include <set>
#include <string>

#include "game/opponent/whole_game_tests/game_snapshot.h"

namespace game::testing {

inline const std::set<std::string> kLoadLeaves = {
    "ListMode",        "SelectedFile",   "StopwatchStart",  "RingHexesWalked",   "SelectedCol",
    "SelectedRow",     "EqpRec",         "EquipmentName",   "StackPanelCol",     "StackPanelRow",
    "StackPanelUnits", "ActionHexCol",   "ActionHexRow",    "ButtonEnabled",     "ViewMode",
    "OverlayKind",     "ScrollCol",      "ScrollRow",       "MoveCostMap",       "DialogText",
    "LastAnswer",      "CurUnit",        "MoveCostMapMode", "UnitDone",          "HexMoveData",
    "AIClassTotals",   "AIClassTotals2", "AIClassTotals3",  "PurchasePricePaid", "OwnClassEntries",
    "EquipAvail",      "EquipAvailName", "EquipAvailCount", "PurchaseClass",     "OfferedLists",
    "Figures",         "FacingFlag",     "SectorAssets",    "AirLayerOn",
    "LastDepotSearch"};

// The variables above and the undo's.
inline std::set<std::string> LoadLeaves(const GameSnapshot& s) {
  std::set<std::string> leave = kLoadLeaves;
  for (const auto& [name, value] : s.values)
    if (name.starts_with("Undo")) leave.insert(name);
  return leave;
}

}  // namespace game::testing
